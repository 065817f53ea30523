/*
 * Each physics step pushes the body found in Start in proportion to the tilt, and skips the step
 * without a body or a reading.
 */
#include "game/levels/kit/readers/GyroBasedMovement.h"

#include <glm/geometric.hpp>

#include "engine/device/Accelerometer.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

glm::vec2 GyroBasedMovement::ForceFor(const glm::vec3& acceleration) const {
    // The dead zone is tested on the full tilt, before useGravity drops a negative y. With the
    // defaults and useGravity on, (0.5, -0.9) gives (5, 0).
    if (deadZone > glm::length(glm::vec2(acceleration.x, acceleration.y))) {
        return glm::vec2(0.0f);
    }
    const float y = useGravity && acceleration.y < 0.0f ? 0.0f : acceleration.y;
    return glm::vec2(acceleration.x, y) * forceMultiplier;
}

void GyroBasedMovement::Start() {
    _body = GetComponent<Engine::Rigidbody2D>();
}

void GyroBasedMovement::FixedUpdate() {
    Engine::Rigidbody2D* body = _body.Get();
    const std::optional<glm::vec3> reading = Engine::Accelerometer::Reading();
    if (body == nullptr || !reading) {
        return;
    }
    body->AddForce(ForceFor(*reading));
}

void GyroBasedMovement::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    onCollisionEnter2D.Invoke(collision.GetCollider());
}
