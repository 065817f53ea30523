/*
 * Each physics step turns the accelerometer reading into a force on the body found in Start, then
 * limits the body's speed. Without a body or a reading the step does nothing, the speed cap
 * included.
 */
#include "game/levels/kit/readers/GForceGyroBasedMovement.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/device/Accelerometer.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

// The push grows with the square of the tilt past the dead zone. With the defaults, a tilt of
// 0.525 gives t = 0.5 and a force of 0.25 * 10 = 2.5. Tilts beyond 1 g push no harder.
glm::vec2 GForceGyroBasedMovement::ForceFor(const glm::vec3& acceleration) const {
    const float y = useGravity && acceleration.y < 0.0f ? 0.0f : acceleration.y;
    const glm::vec2 tilt(acceleration.x, y);
    const float m = glm::length(tilt);
    if (m < deadZone) {
        return glm::vec2(0.0f);
    }
    const float t = std::clamp((m - deadZone) / (1.0f - deadZone), 0.0f, 1.0f);
    const glm::vec2 direction = m > 0.00001f ? tilt / m : glm::vec2(0.0f);
    return direction * (t * t) * forceMultiplier;
}

void GForceGyroBasedMovement::Start() {
    _body = GetComponent<Engine::Rigidbody2D>();
}

void GForceGyroBasedMovement::FixedUpdate() {
    Engine::Rigidbody2D* body = _body.Get();
    const std::optional<glm::vec3> reading = Engine::Accelerometer::Reading();
    if (body == nullptr || !reading) {
        return;
    }
    body->AddForce(ForceFor(*reading));
    const glm::vec2 velocity = body->Velocity();
    const float speed = glm::length(velocity);
    // Scales both axes alike, so the direction of travel is kept.
    if (speed > maxSpeed) {
        body->SetVelocity(velocity / speed * maxSpeed);
    }
}

void GForceGyroBasedMovement::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    onCollisionEnter2D.Invoke(collision.GetCollider());
}
