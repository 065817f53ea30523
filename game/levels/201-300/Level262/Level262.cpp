/*
 * Listens to one dial and wins the level when its angle comes down to the minimum. A press stores
 * the starting angle and re-arms the whoosh, and each angle change is first checked for that
 * feedback, then for the win.
 */
#include "game/levels/201-300/Level262/Level262.h"

#include <algorithm>
#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/gesture/Rotator.h"

namespace Plumwick::Levels {

// Wraps the difference into 0 to 360, then moves the upper half below zero: 350 to 10 gives 20, 10
// to 350 gives -20, and exactly 180 stays 180.
float Level262::ShortestSignedDifference(float from, float to) {
    const float difference = to - from;
    float a = std::clamp(difference - 360.0f * std::floor(difference / 360.0f), 0.0f, 360.0f);
    if (a > 180.0f) {
        a -= 360.0f;
    }
    return a;
}

void Level262::Start() {
    if (Tools::Rotator* dial = rotator.Get()) {
        dial->onRotate.Subscribe([this](float angle) { OnRotatorAngleChanged(angle); });
        dial->onPress.Subscribe([this] { OnRotatorPress(); });
        dial->onRelease.Subscribe([this] { OnRotatorRelease(); });
    }
}

void Level262::OnRotatorPress() {
    if (const Tools::Rotator* dial = rotator.Get()) {
        _pressStartAngle = dial->Angle();
    }
    _moveFeedbackPlayed = false;
}

void Level262::OnRotatorRelease() {
    _moveFeedbackPlayed = false;
}

void Level262::OnRotatorAngleChanged(float angle) {
    // Measured from the press, not summed up, so jitter below the threshold stays silent.
    if (!_moveFeedbackPlayed &&
        std::abs(ShortestSignedDifference(_pressStartAngle, angle)) >= moveFeedbackAngleThreshold) {
        _moveFeedbackPlayed = true;
        Kit::PlaySoundOnce(moveWhooshShortSfx);
        PlayHaptic(HapticPresetType::SoftImpact);
    }
    Tools::Rotator* dial = rotator.Get();
    if (dial == nullptr || angle > dial->minAngle) {
        return;
    }
    // Turned off before the effects and the win, so the dial stops taking part once it has reached
    // the end.
    dial->isActive = false;
    Kit::PlaySoundOnce(thudPlaceSetSfx);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (AnimationTrigger* animation = animationTrigger.Get()) {
        animation->TriggerAnimation();
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
