#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class GyroBasedMovement;

namespace Engine {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Tilt the phone to roll the coloured balls into their own gates, one colour after another in the
// set order. A ball in a gate out of turn freezes them all, and everything starts over.
class Level255 final : public MainLevelBase {
public:
    enum class BallColor { Blue = 0, Yellow = 1, Red = 2 };

    struct BallData {
        BallColor color = BallColor::Blue;
        Engine::Ref<Tools::TriggerEmitter> gateTrigger;
        Engine::Ref<Tools::AutoColorTween> gateColorTween;
        Engine::Ref<GyroBasedMovement> movement;
        Engine::Ref<Engine::Rigidbody2D> rb;
        Engine::Ref<Engine::Transform> ballTransform;
        Engine::Ref<Engine::SceneObject> ballRoot;
        Engine::Ref<Tools::AutoColorTween> ballColorTween;
        Engine::Ref<Tools::TraceMaker> ballTraceMaker;
        std::vector<Engine::Ref<AnimationTrigger>> successEffects;
        std::vector<Engine::Ref<AnimationTrigger>> failEffects;
        Engine::Ref<Engine::ParticleSystem> failParticleEffect;
        glm::vec3 initialPosition{0.0f};
    };

    // What a ball entering a gate means, given the colours accepted so far.
    enum class GateVerdict { Ignored, Accepted, Failed };
    static GateVerdict Judge(BallColor ball, BallColor gate, const std::vector<BallColor>& order,
                             int orderIndex, const std::set<BallColor>& completed);

    // Order
    std::vector<BallColor> correctOrder{BallColor::Blue, BallColor::Yellow, BallColor::Red};
    // Balls
    std::vector<BallData> balls;
    // Feedback: unscaled seconds.
    float correctDelay = 0.2f;
    // Audio
    std::string break_Scifi_Hit_SFX;
    std::string space_Explosion_Poof_SFX;
    // Fail/Reset: unscaled seconds.
    float resetDelay = 0.25f;

    bool IsResolving() const { return _isResolving; }
    int CurrentOrderIndex() const { return _currentOrderIndex; }

protected:
    void Start() override;

private:
    BallData* GetBallFromCollider(const Engine::Collider2D& collider);
    void HandleGateTrigger(BallData& gateOwner, Engine::Collider2D& collider);
    void ResolveCorrectBall(BallData& ball, BallData& gateOwner);
    void FailAll(BallData& enteringBall);
    void FailReset();

    std::set<BallColor> _completedColors;
    int _currentOrderIndex = 0;
    bool _isResolving = false;
};

}  // namespace Plumwick::Levels
