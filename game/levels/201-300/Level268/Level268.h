#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/ToucherClicks.h"

class AnimationTrigger;

namespace Engine {
class ParticleSystem;
}

namespace Plumwick::Tools {
class AutoColorTween;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Balls switched on and off by touch: exactly the target balls on wins, and the others burst.
class Level268 final : public MainLevelBase {
public:
    struct BallData {
        // None: the ball cannot be switched.
        Engine::Ref<Tools::Toucher> toucher;
        Engine::Ref<Tools::AutoColorTween> colorTween;
        Engine::Ref<::AnimationTrigger> tapEffect;
        // Played when the ball comes on, and for targets at the win.
        Engine::Ref<::AnimationTrigger> successRingEffect;
        std::vector<Engine::Ref<::AnimationTrigger>> explodeEffects;
        Engine::Ref<Engine::ParticleSystem> explodeParticleEffect;
        bool isTarget = false;
        // On; the scene sets the starting state.
        bool isActive = false;
        bool isRemoved = false;
    };

    static constexpr float SWITCH_SECONDS = 0.5f;
    static constexpr float WIN_COLOR_DELAY_SECONDS = 0.5f;
    static constexpr float WIN_DELAY_SECONDS = 2.0f;

    // Every ball on exactly when it is a target.
    static bool IsSolved(const std::vector<BallData>& balls);

    // Balls
    std::vector<BallData> balls;
    Engine::Color activeColor{1.0f, 0.85f, 0.2f, 1.0f};
    Engine::Color inactiveColor{0.4f, 0.4f, 0.45f, 1.0f};
    // Audio
    std::string light_Switch_SFX;

    bool IsCompleted() const { return _isCompleted; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandleBallTouched(BallData& ball);
    void CompleteLevel();

    bool _isCompleted = false;
    Kit::ToucherClicks _clicks;
};

}  // namespace Plumwick::Levels
