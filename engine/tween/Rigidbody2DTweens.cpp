/*
 * Builds tweens whose getters read a body's position or rotation and whose setters pass the new
 * value to its move calls, with the body as target. The single-axis moves share one helper, where
 * axis 0 is x and 1 is y.
 */
#include "engine/tween/Rigidbody2DTweens.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

// The body is held by pointer: the tween checks its target before every use.
Tweener<float> AxisMove(Rigidbody2D& body, int axis, float end, float duration) {
    Rigidbody2D* b = &body;
    return Tweens::To<float>(
        body, [b, axis] { return b->Position()[axis]; },
        [b, axis](const float& value) {
            // The other axis is read from the body at each write, so movement along it since the
            // tween began is not reset.
            glm::vec2 position = b->Position();
            position[axis] = value;
            b->MovePosition(position);
        },
        end, duration);
}

}  // namespace

Tweener<glm::vec2> Rigidbody2DTweens::Move(Rigidbody2D& body, const glm::vec2& end, float duration) {
    Rigidbody2D* b = &body;
    return Tweens::To<glm::vec2>(
        body, [b] { return b->Position(); }, [b](const glm::vec2& value) { b->MovePosition(value); }, end,
        duration);
}

Tweener<float> Rigidbody2DTweens::MoveX(Rigidbody2D& body, float end, float duration) {
    return AxisMove(body, 0, end, duration);
}

Tweener<float> Rigidbody2DTweens::MoveY(Rigidbody2D& body, float end, float duration) {
    return AxisMove(body, 1, end, duration);
}

Tweener<float> Rigidbody2DTweens::Rotate(Rigidbody2D& body, float endDegrees, float duration) {
    Rigidbody2D* b = &body;
    // Degrees are interpolated as a plain number, so full turns count: from 0 to 720 the body goes
    // round twice.
    return Tweens::To<float>(
        body, [b] { return b->Rotation(); }, [b](const float& degrees) { b->MoveRotation(degrees); },
        endDegrees, duration);
}

}  // namespace Engine
