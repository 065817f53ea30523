#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collision2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The square, let go, falls hard; a ball it hits after falling far enough from where it was let go
// breaks, a lower hit only thuds. Every ball broken wins.
class Level236 final : public MainLevelBase {
public:
    static constexpr const char* TAG_THUD = "CustomTag1";

    struct Ball {
        // Its object is the ball, switched off when it breaks.
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Engine::ParticleSystem> ExplodeEffect;
    };

    // Audio & Haptics
    std::string _hitWithoutBreakSFX = "93_Thud_Place_Set";
    std::string _breakBallSFX = "60_Break_Scifi_Hit";
    std::vector<Ball> _balls;
    // Square refs
    Engine::Ref<AnimationTrigger> _squareOutline;
    Engine::Ref<Tools::DraggerWithPhysics> _dragger;
    Engine::Ref<Engine::Rigidbody2D> _rigibody;
    Engine::Ref<Tools::TriggerEmitter> _squareTriggerEmitter;

    // Fall of the square needed to break a ball, world units.
    static constexpr float BREAK_DROP = 2.5f;

    int DestroyedBallsCount() const { return _destroyedBallsCount; }

protected:
    void Start() override;

private:
    void OnPickUp();
    void OnRelease();
    void OnSquareHit(const Engine::Collision2D& collision);
    void OnBallHit(Ball& ball, const Engine::Collision2D& collision);
    void PlayThud();
    void PlayOutline();

    // Not read by the hit rule: a hit while held counts from the last release too.
    bool _isFalling = false;
    // Zero until the first release.
    float _fallStartY = 0.0f;
    int _milestonesPassed = 0;
    int _destroyedBallsCount = 0;
};

}  // namespace Plumwick::Levels
