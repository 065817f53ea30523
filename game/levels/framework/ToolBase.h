#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Collider2D;
}  // namespace Engine

namespace Plumwick::Tools {

// The common base of the level kit's interactive tools. Levels switch a tool's input off through
// `isActive`; the component itself stays enabled.
class ToolBase : public Engine::Component {
public:
    // The tools of the kit are listed under this prefix in the editor's component menu.
    static constexpr const char* COMPONENT_MENU_PREFIX = "QL Tools/";

    // Master switch: an inactive tool ignores input and raises no events.
    bool isActive = true;

    static Engine::Camera* MainCamera();
    // The primary pointer is over an object on the layer "UI".
    static bool IsMouseOverUI();
    // The primary pointer as a world point (x, y) through the main camera.
    static glm::vec2 GetMousePosition();

protected:
    // What a tool's scene set-up needs: the object's 2D collider made a trigger (a box when it has
    // none); its body, when it has one, made kinematic; or a kinematic body added when it has none
    // (an existing body is left as it is).
    Engine::Collider2D& EnsureTriggerCollider();
    void MakeBodyKinematic();
    void AddKinematicBodyWhenMissing();

    ToolBase() = default;
    ToolBase(const ToolBase&) = default;
};

}  // namespace Plumwick::Tools
