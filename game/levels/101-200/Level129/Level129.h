#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class ClipPlayer;
class Collider2D;
class ParticleSystem;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TraceMaker;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Taps hop the circle up past the obstacles to the goal; the obstacles stand in the way until the
// plug goes into the socket and sets them moving.
class Level129 final : public MainLevelBase {
public:
    // World units of one hop, and its seconds.
    static constexpr float HOP_HEIGHT = 1.0f;
    static constexpr float HOP_SECONDS = 1.0f;
    static constexpr float RESPAWN_SECONDS = 1.0f;
    static constexpr float POWER_ON_DELAY_SECONDS = 0.1f;

    Engine::Ref<Tools::Toucher> _circle;
    Engine::Ref<AnimationTrigger> _circleAnimation;
    Engine::Ref<Tools::TraceMaker> _circleTraceMaker;
    Engine::Ref<Engine::ParticleSystem> _circleExplodeParticle;
    Engine::Ref<Tools::TriggerEmitter> _circleTriggerEmitter;
    Engine::Ref<Tools::TriggerEmitter> _electricBox;
    Engine::Ref<Tools::Dragger> _power;
    Engine::Ref<Engine::ClipPlayer> _obstacleAnimator;

    const glm::vec3& CircleStartPosition() const { return _circleStartPosition; }

protected:
    void Start() override;

private:
    void OnCirclePressed();
    void OnCircleTriggerEntered(Engine::Collider2D& other);
    void OnPowerEntered(Engine::Collider2D& other);
    void OnPowerExited(Engine::Collider2D& other);
    void SetObstacleSpeed(float speed);

    glm::vec3 _circleStartPosition{0.0f};
};

}  // namespace Plumwick::Levels
