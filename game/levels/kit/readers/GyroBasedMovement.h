#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
}  // namespace Engine

// Pushes the 2D body on this object the way the device is tilted.
class GyroBasedMovement final : public Engine::Component {
public:
    Engine::Event<Engine::Collider2D&> onCollisionEnter2D;
    float forceMultiplier = 10.0f;
    // On: a phone held upright does not push the body down (gravity does that).
    bool useGravity = false;
    // Tilts shorter than this (in g, across the screen) push nothing.
    float deadZone = 0.0f;

    // The push of one physics step for an accelerometer reading.
    glm::vec2 ForceFor(const glm::vec3& acceleration) const;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

private:
    Engine::Ref<Engine::Rigidbody2D> _body;
};
