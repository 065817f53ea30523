#pragma once

#include <glm/vec2.hpp>

#include "engine/tween/Tweener.h"

namespace Engine {

class Rigidbody2D;

// Tween shortcuts that drive a 2D body rather than its transform: each update hands the value to
// MovePosition / MoveRotation, so the body moves at the next physics step with its contacts on the
// way. The body is the target (Tweens::Kill(body) ends them). Run them with
// SetUpdate(TweenUpdateType::PhysicsStep) to move once per step.
class Rigidbody2DTweens final {
public:
    Rigidbody2DTweens() = delete;

    static Tweener<glm::vec2> Move(Rigidbody2D& body, const glm::vec2& end, float duration);
    static Tweener<float> MoveX(Rigidbody2D& body, float end, float duration);
    static Tweener<float> MoveY(Rigidbody2D& body, float end, float duration);
    // To an angle about z in degrees, without wrapping (from 350 to 10 turns back 340 degrees).
    static Tweener<float> Rotate(Rigidbody2D& body, float endDegrees, float duration);
};

}  // namespace Engine
