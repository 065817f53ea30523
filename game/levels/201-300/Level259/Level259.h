#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The ball stays put and the player drags the maze around it: a wall touching the ball bursts it and
// the maze slides home; the goal reaching it launches the ball and wins.
class Level259 final : public MainLevelBase {
public:
    static constexpr const char* WALL_TAG = "CustomTag1";
    static constexpr const char* GOAL_TAG = "CustomTag2";

    // Audio & Haptics
    std::string _explodeSFX = "45_Poof_Explosion_Pop";
    std::string _launchSFX = "167_Launch_Boost";
    // Level References: the maze's transform rests at the world origin.
    Engine::Ref<Tools::Dragger> _levelWallsDragger;
    // Ball Refs
    Engine::Ref<Tools::TriggerEmitter> _ballTrigger;
    Engine::Ref<Engine::SpriteRenderer> _ballSprite;
    Engine::Ref<Engine::ParticleSystem> _explodeParticles;
    Engine::Ref<AnimationTrigger> _ballOutlineAnimation;

    bool IsLevelComplete() const { return _isLevelComplete; }

protected:
    void Start() override;

private:
    void OnBallTriggerEnter(Engine::Collider2D& other);
    void BallDeath();
    void LevelReset();
    void LevelComplete();
    void SetInputActive(bool active);

    bool _isLevelComplete = false;
};

}  // namespace Plumwick::Levels
