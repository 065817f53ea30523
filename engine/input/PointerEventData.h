#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// What a raycaster found under a screen point.
struct PointerHit {
    Ref<SceneObject> object;
    // The point hit, in world space (for UI, wherever its raycaster puts it).
    glm::vec3 worldPosition{0.0f};
    // Depth from the camera; smaller is nearer.
    float distance = 0.0f;
};

// One pointer at the moment a pointer event is delivered. Screen pixels from the bottom left.
struct PointerEventData {
    // The finger id of a touch, or Input::MOUSE_POINTER_ID.
    int pointerId = 0;
    bool isPrimary = false;
    glm::vec2 position{0.0f};
    // Movement since the last frame.
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    // What lies under the pointer now (empty object when nothing does).
    PointerHit currentHit;
    // The object that took the press, while one lasts.
    Ref<SceneObject> pressTarget;
    // Any UI object (layer "UI") lies under the pointer: a release over UI still reaches the
    // collider that was pressed, marked so.
    bool isPointerOverUI = false;
    bool dragging = false;
};

}  // namespace Engine
