#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Transform;
class UIText;
}  // namespace Engine

namespace Plumwick::Levels {

// Shaking the phone grows a circle while a low rumble plays; a pause of half a second loses the
// progress. Halfway the question turns white, and three times its size wins.
class Level285 final : public MainLevelBase {
public:
    std::string _growLoopSFX = "11_Hold_Sub_Bass";
    std::string _growStopSFX = "112_Sub_Bass_Transition_Short";
    // Scale multiple gained per second of shaking.
    float _growthSpeed = 0.25f;
    float _targetScaleMultiplier = 3.0f;
    // Squared length of the acceleration, in g², from which a frame counts as shaking.
    float _shakeThreshold = 2.0f;
    // Progress, in percent, at which the question turns white.
    float _colorChangePercentage = 50.0f;
    // Seconds without shaking that lose the progress.
    float _shakeCooldown = 0.5f;
    Engine::Ref<Engine::UIText> _questionText;
    Engine::Ref<AnimationTrigger> _outlineAnimation;
    Engine::Ref<Engine::Transform> _circleTransform;

    // Whether an acceleration (in g) counts as shaking.
    static bool IsShaking(const glm::vec3& acceleration, float threshold);
    // Whether a pause of `quietSeconds` loses the progress made so far.
    static bool LosesProgress(float quietSeconds, float cooldown, float scaleMultiplier) {
        return quietSeconds >= cooldown && scaleMultiplier > 1.0f;
    }

    float CurrentScaleMultiplier() const { return _currentScaleMultiplier; }
    bool IsTextWhite() const { return _isTextWhite; }
    bool IsGrowSoundPlaying() const { return _isGrowSoundPlaying; }
    bool IsLevelCompleted() const { return _isLevelCompleted; }

protected:
    void Start() override;
    void Update() override;

private:
    void HandleShakeMechanic(float deltaTime);
    void ResetShakeProgress();
    void CheckTextColorProgress();
    void CompleteLevelSequence();
    void StopGrowLoop();

    float _currentScaleMultiplier = 1.0f;
    float _timeSinceLastShake = 0.0f;
    glm::vec3 _initialScale{1.0f};
    Engine::Color _initialTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _isLevelCompleted = false;
    bool _isTextWhite = false;
    bool _isGrowSoundPlaying = false;
    Engine::Tween _shrinkTween;
};

}  // namespace Plumwick::Levels
