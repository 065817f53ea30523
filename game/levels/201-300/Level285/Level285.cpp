/*
 * Turns shaking into the growth of a circle. Each frame until the win, Update first lets
 * HandleShakeMechanic grow the circle or time the pause, then derives the question's colour from
 * the same multiplier. _currentScaleMultiplier is the progress: 1 is none, _targetScaleMultiplier
 * wins. The circle's own scale just follows it, so the shrink tween can run on after the progress
 * is gone.
 */
#include "game/levels/201-300/Level285/Level285.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/device/Accelerometer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float TEXT_RESTORE_SECONDS = 0.3f;
constexpr float TEXT_WHITE_SECONDS = 0.5f;
constexpr float SHRINK_SECONDS = 0.5f;
constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 2.5f;
const Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

bool Level285::IsShaking(const glm::vec3& acceleration, float threshold) {
    // Squared, so the default 2 g² is a length of about 1.41 g against the 1 g of a phone at rest.
    return glm::dot(acceleration, acceleration) >= threshold;
}

// Taken before any growth, since later sizes are multiples of this scale and a reset returns to
// it. With a reference unset, the defaults from the header stay.
void Level285::Start() {
    if (const Engine::Transform* circle = _circleTransform.Get()) {
        _initialScale = circle->LocalScale();
    }
    if (const Engine::UIText* text = _questionText.Get()) {
        _initialTextColor = text->GetColor();
    }
}

void Level285::Update() {
    if (_isLevelCompleted) {
        return;
    }
    HandleShakeMechanic(Engine::Time::DeltaTime());
    CheckTextColorProgress();
}

// With the default speed of 0.25 per second, going from 1 to 3 takes 8 seconds of shaking. Pauses
// shorter than the cooldown add nothing but cost nothing.
void Level285::HandleShakeMechanic(float deltaTime) {
    if (IsShaking(Engine::Accelerometer::Acceleration(), _shakeThreshold)) {
        _timeSinceLastShake = 0.0f;
        if (!_isGrowSoundPlaying) {
            Kit::PlaySoundOnce(_growLoopSFX);
            _isGrowSoundPlaying = true;
        }
        // A shrink still running would write to the same scale and fight the growth.
        if (_shrinkTween.IsActive()) {
            _shrinkTween.Kill();
        }
        _currentScaleMultiplier =
            std::min(_currentScaleMultiplier + deltaTime * _growthSpeed, _targetScaleMultiplier);
        if (Engine::Transform* circle = _circleTransform.Get()) {
            circle->SetLocalScale(_initialScale * _currentScaleMultiplier);
        }
        if (_currentScaleMultiplier >= _targetScaleMultiplier) {
            CompleteLevelSequence();
        }
        return;
    }
    _timeSinceLastShake += deltaTime;
    // The rumble ends on the first quiet frame, while the progress lasts until the cooldown has
    // passed.
    StopGrowLoop();
    // The multiplier is back at 1 after a reset, so LosesProgress turns false and the stop sound
    // and haptic do not repeat on each quiet frame.
    if (LosesProgress(_timeSinceLastShake, _shakeCooldown, _currentScaleMultiplier)) {
        ResetShakeProgress();
    }
}

void Level285::StopGrowLoop() {
    if (_isGrowSoundPlaying) {
        Engine::Audio::StopAllOfSound(_growLoopSFX);
        _isGrowSoundPlaying = false;
    }
}

void Level285::ResetShakeProgress() {
    Kit::PlaySoundOnce(_growStopSFX);
    PlayHaptic(HapticPresetType::Failure);
    // Progress drops at once; the circle takes SHRINK_SECONDS to show it.
    _currentScaleMultiplier = 1.0f;
    if (_isTextWhite) {
        if (Engine::UIText* text = _questionText.Get()) {
            Engine::UiTweens::ToColor(*text, _initialTextColor, TEXT_RESTORE_SECONDS);
        }
        _isTextWhite = false;
    }
    if (Engine::Transform* circle = _circleTransform.Get()) {
        _shrinkTween = Engine::TransformTweens::Scale(*circle, _initialScale, SHRINK_SECONDS)
                           .SetEase(Engine::Ease::OutBounce);
    }
}

void Level285::CheckTextColorProgress() {
    // With a target of 3, a multiplier of 2 gives (2 - 1) / (3 - 1) * 100 = 50, which meets the
    // default percentage. The target must not be 1, or this divides by zero.
    const float progress = (_currentScaleMultiplier - 1.0f) / (_targetScaleMultiplier - 1.0f) * 100.0f;
    if (_isTextWhite || _colorChangePercentage > progress) {
        return;
    }
    _isTextWhite = true;
    if (Engine::UIText* text = _questionText.Get()) {
        Engine::UiTweens::ToColor(*text, WHITE, TEXT_WHITE_SECONDS).SetEase(Engine::Ease::OutQuad);
    }
}

void Level285::CompleteLevelSequence() {
    // Update returns early once the level is completed, so the rumble has to be stopped here.
    StopGrowLoop();
    _isLevelCompleted = true;
    if (AnimationTrigger* outline = _outlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
