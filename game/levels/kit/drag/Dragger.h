#pragma once

#include <glm/vec3.hpp>

#include "game/levels/kit/drag/DraggerBase.h"

namespace Plumwick::Tools {

// The kit's drag tool: the object follows the finger that pressed its collider, along the chosen
// axes, inside the bounds box, and may glide back to its return point on release. Press and drag
// frames over UI are ignored.
class Dragger final : public DraggerBase {
public:
    Dragger() = default;
    Dragger(const Dragger& other) = default;

    // Added to the grab offset when `useFingerOffset`, on every axis.
    const glm::vec3& FingerOffset() const { return _fingerOffset; }
    void SetFingerOffset(const glm::vec3& offset) { _fingerOffset = offset; }

protected:
    bool AcceptsPointer() const override { return !IsMouseOverUI(); }
    bool ClampsBeforeBodyMove() const override { return false; }
    bool RequiresBodyForBodyMove() const override { return true; }
    glm::vec3 FingerOffsetValue() const override { return _fingerOffset; }

private:
    glm::vec3 _fingerOffset{0.0f, 1.0f, 0.0f};
};

}  // namespace Plumwick::Tools
