#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
}  // namespace Engine

// Tilt push that ramps up from the dead zone to a full 1 g tilt and caps the body's speed.
class GForceGyroBasedMovement final : public Engine::Component {
public:
    Engine::Event<Engine::Collider2D&> onCollisionEnter2D;
    float forceMultiplier = 10.0f;
    bool useGravity = false;
    float deadZone = 0.05f;
    // Units per second.
    float maxSpeed = 5.0f;

    glm::vec2 ForceFor(const glm::vec3& acceleration) const;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

private:
    Engine::Ref<Engine::Rigidbody2D> _body;
};
