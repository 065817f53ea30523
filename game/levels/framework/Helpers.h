#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"

namespace Plumwick {

// The pointer operations behind the level kit's tools: the main camera, whether the primary
// pointer is over UI, and the pointer's world point.
class Helpers final {
public:
    Helpers() = delete;

    // Looked up once and kept for the run; looked up again only while the kept camera is gone
    // (destroyed or never found), so a tool never reaches a dead camera.
    static Engine::Camera* MainCamera();
    // Any UI raycaster hits an object on the layer named "UI" at the primary pointer's position;
    // UI on other layers does not count.
    static bool IsMouseOverUI();
    // The primary pointer's screen position as a world point (x, y) through MainCamera; (0, 0)
    // without a main camera.
    static glm::vec2 GetMousePos();

private:
    static inline Engine::Ref<Engine::Camera> s_mainCamera;
    static inline std::optional<int> s_uiLayer;
};

}  // namespace Plumwick
