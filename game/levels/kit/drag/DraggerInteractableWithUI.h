#pragma once

#include <glm/vec3.hpp>

#include "game/levels/kit/drag/DraggerBase.h"

namespace Plumwick::Tools {

// A drag tool that may also be dragged while the finger is over UI, when allowed. It clamps to the
// bounds box before either kind of move, and moves the transform when the object has no body.
class DraggerInteractableWithUI final : public DraggerBase {
public:
    static constexpr glm::vec3 FINGER_OFFSET{0.0f, 1.0f, 0.0f};

    bool allowDragOverUI = false;

    DraggerInteractableWithUI() = default;
    DraggerInteractableWithUI(const DraggerInteractableWithUI& other) = default;

    void SetAllowDragOverUI(bool allow) { allowDragOverUI = allow; }

protected:
    bool AcceptsPointer() const override { return allowDragOverUI || !IsMouseOverUI(); }
    bool ClampsBeforeBodyMove() const override { return true; }
    bool RequiresBodyForBodyMove() const override { return false; }
    glm::vec3 FingerOffsetValue() const override { return FINGER_OFFSET; }
};

}  // namespace Plumwick::Tools
