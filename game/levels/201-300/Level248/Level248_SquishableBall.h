#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {
class CircleCollider2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace Engine

namespace Plumwick::Levels {

// A small ball under the bar's right end: the bar landing on it squashes it flat in three steps,
// its collider shrinking along, until it bursts.
class Level248_SquishableBall final : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> ballExploveParticle;
    std::string ballSquishExplodeCreakSfx;
    float stage1Duration = 0.25f;
    float stage2Duration = 0.25f;
    float stage3Duration = 0.2f;
    glm::vec3 scaleStage1{1.15f, 0.75f, 1.0f};
    glm::vec3 scaleStage2{1.35f, 0.45f, 1.0f};
    glm::vec3 scaleStage3{1.5f, 0.15f, 1.0f};

    // Raised once the ball has burst.
    Engine::Event<> OnDeactivated;

    void SetBar(Engine::Rigidbody2D* bar);
    bool IsSquishing() const { return _squishing; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

private:
    void Burst();

    Engine::Ref<Engine::Rigidbody2D> barRigidbody;
    bool _squishing = false;
    glm::vec3 _initialScale{1.0f};
    float _initialRadius = 0.0f;
    Engine::Ref<Engine::CircleCollider2D> _circle;
};

}  // namespace Plumwick::Levels
