/*
 * Builds the canvases, cameras and images that UI tests start from, and measures the area of a
 * mesh. The functions are static and keep no state; what they create goes into the engine's scene,
 * so a test needs a running engine before it calls them.
 */
#pragma once

#include <cmath>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace Plumwick::Testing {

// Small builders for the UI core tests: canvases, images placed by centre and size.
struct UiCoreTestScene {
    static Engine::Canvas& OverlayCanvas(const std::string& name = "Canvas") {
        Engine::RectTransform& rect = Engine::RectTransform::Create(name);
        Engine::Canvas& canvas = rect.GetSceneObject().AddComponent<Engine::Canvas>();
        rect.GetSceneObject().AddComponent<Engine::GraphicRaycaster>();
        return canvas;
    }

    // The tag is what marks this as the main camera; the object's name plays no part in that.
    static Engine::Camera& MainCamera(const glm::vec3& position = {0.0f, 0.0f, -10.0f}) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Main Camera");
        object.SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<Engine::Camera>();
    }

    // An image centred `offset` from its parent's centre.
    static Engine::Image& ImageAt(const std::string& name, Engine::Transform& parent, glm::vec2 offset,
                                  glm::vec2 size) {
        Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(offset);
        return rect.GetSceneObject().AddComponent<Engine::Image>();
    }

    // Adds half the cross product of each triangle, made positive so that winding does not matter.
    // A 10 x 4 quad gives 20 + 20 = 40. Depth is ignored, triangles that overlap count twice, and
    // a mesh without indices gives 0.
    static float Area(const Engine::UiMesh& mesh) {
        float area = 0.0f;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
            const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
            const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
};

}  // namespace Plumwick::Testing
