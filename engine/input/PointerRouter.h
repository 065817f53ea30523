#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/input/PointerEventData.h"
#include "engine/input/PointerRaycaster.h"

namespace Engine {

// Sends pointer events to the topmost object under each pointer, once a frame at the input stage
// (after Input has read the frame's events). Registered raycasters are asked first, highest
// priority first (among equal priorities the one added last), and the first that hits anything
// decides; only when none does are the 2D colliders under the main camera asked (primary pointer
// only): skipping layer "Ignore Raycast", topmost by the sorting key of the collider's sorting group
// or renderer, then by depth nearest the camera, then the newest object.
//
// Per pointer and frame: exit/enter when the object under it changes; scroll when the wheel turned
// (the mouse); down on a press; begin-drag and drag while held; on release click (only over the
// object pressed), then up (to the pressed object, wherever the pointer is), then end-drag. See
// PointerHandlers.h for who receives them.
class PointerRouter final {
public:
    // The raycaster must be removed before it is destroyed. Adding it again changes its priority.
    static void AddRaycaster(PointerRaycaster& raycaster, int priority = 0);
    static void RemoveRaycaster(PointerRaycaster& raycaster);

    // Hits of every registered raycaster at the screen point, in the order they are asked.
    static std::vector<PointerHit> RaycastAll(const glm::vec2& screenPosition);
    // Any registered raycaster hits an object on layer "UI" at the primary pointer's position, or
    // at the pointer with that id (false when that pointer is not on the screen).
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(int pointerId);
};

namespace detail {
struct PointerRouting final {
    static void Route();
    static void Reset();
};
}  // namespace detail

}  // namespace Engine
