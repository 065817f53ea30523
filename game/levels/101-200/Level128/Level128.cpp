/*
 * Runs a clock puzzle in which tapping a digit steps it up. Each tap goes through OnDigitClicked,
 * which changes the digit, lowers the other half if hours and minutes have become equal, and then
 * tests for a win. Digits stay within 1 to 9 once Start has initialized them, and changing a value
 * doesn't redraw it, so UpdateText has to follow.
 */
#include "game/levels/101-200/Level128/Level128.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {

int Level128::Next(int value) {
    return value + 1 >= 10 ? 1 : value + 1;
}

int Level128::Wrap(int value) {
    if (value < 1) {
        return 9;
    }
    return value >= 10 ? 1 : value;
}

void Level128::HourDigit::Initialize() {
    digitValue = _defaultValue;
    UpdateText();
}

void Level128::HourDigit::Increment() {
    digitValue = Next(digitValue);
}

void Level128::HourDigit::SetValue(int value) {
    digitValue = Wrap(value);
}

void Level128::HourDigit::UpdateText() const {
    if (Engine::TextRenderer* label = hourDigitText.Get()) {
        label->SetText(std::to_string(digitValue));
    }
}

void Level128::Start() {
    // The other methods use indices 0 to 3 directly. With any other count no tap is hooked up, so
    // they are not reached.
    if (hourDigits.size() != DIGIT_COUNT) {
        Engine::Log::Error("Digit count must be 4 for HH:MM format.");
        return;
    }
    SetupLevel();
}

void Level128::OnDestroy() {
    // The click handlers hold a plain pointer to this level, so they are dropped before it goes
    // away.
    _clicks.Clear();
}

void Level128::SetupLevel() {
    for (size_t index = 0; index < hourDigits.size(); ++index) {
        HourDigit& digit = hourDigits[index];
        digit.Initialize();
        if (Tools::Toucher* toucher = digit.hourToucher.Get()) {
            const int tapped = static_cast<int>(index);
            _clicks.Replace(*toucher, [this, tapped] { OnDigitClicked(tapped); });
        }
    }
}

void Level128::OnDigitClicked(int index) {
    if (_isLevelCompleted) {
        return;
    }
    Kit::PlaySoundOnce(hitSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    HourDigit& digit = hourDigits[static_cast<size_t>(index)];
    digit.Increment();
    digit.UpdateText();
    // Comes before the win test because it can change two of the digits that test compares.
    CheckAndResolveCollision(index);
    CheckWin();
}

void Level128::CheckAndResolveCollision(int tappedIndex) {
    const int hours = hourDigits[0].digitValue * 10 + hourDigits[1].digitValue;
    const int minutes = hourDigits[2].digitValue * 10 + hourDigits[3].digitValue;
    if (hours != minutes) {
        return;
    }
    if (!bounceSFX.empty()) {
        // The bounce sound replaces the tap sound that has just started. With no bounce sound set,
        // the tap sound plays on.
        Engine::Audio::StopAllOfSound(hitSFX);
        Kit::PlaySoundOnce(bounceSFX);
    }
    // The tapped half keeps its new value and the other gives way: tapping the last digit of 12:11
    // makes 12:12, and the hours drop to give 11:12.
    if (tappedIndex >= 2) {
        DecreaseSide(0, 1);
    } else {
        DecreaseSide(2, 3);
    }
}

void Level128::DecreaseSide(int tensIndex, int onesIndex) {
    HourDigit& tens = hourDigits[static_cast<size_t>(tensIndex)];
    HourDigit& ones = hourDigits[static_cast<size_t>(onesIndex)];
    const int before[] = {tens.digitValue, ones.digitValue};
    const int lowered = tens.digitValue * 10 + ones.digitValue - 1;
    tens.SetValue(lowered > 9 ? lowered / 10 : 9);
    // A zero is shown as 9 because the clock has no 0: 23 becomes 22, but 21 gives 20 and so 29.
    // The ones digit changes either way, so the halves differ afterwards.
    const int remainder = lowered % 10;
    ones.SetValue(remainder == 0 ? 9 : remainder);
    tens.UpdateText();
    ones.UpdateText();
    if (tens.digitValue != before[0]) {
        AnimateBounce(tens);
    }
    if (ones.digitValue != before[1]) {
        AnimateBounce(ones);
    }
    PlayHaptic(HapticPresetType::Warning);
}

void Level128::AnimateBounce(const HourDigit& digit) const {
    const Tools::Toucher* toucher = digit.hourToucher.Get();
    if (toucher == nullptr) {
        return;
    }
    Engine::Transform& transform = toucher->GetTransform();
    // The new bounce is relative to the current scale, so an earlier one is ended before it
    // starts. Two yoyo loops grow the digit for 0.2 seconds and shrink it for another 0.2.
    Engine::Tweens::Kill(transform, true);
    Engine::TransformTweens::Scale(transform, bounceAmount, bounceDuration)
        .SetRelative()
        .SetLoops(2, Engine::LoopType::Yoyo);
}

void Level128::CheckWin() {
    // The outer digits must match and so must the inner ones, as in 12:21.
    if (hourDigits[0].digitValue != hourDigits[3].digitValue ||
        hourDigits[1].digitValue != hourDigits[2].digitValue) {
        return;
    }
    // Set at once, so taps during the short wait before Win change nothing.
    _isLevelCompleted = true;
    for (HourDigit& digit : hourDigits) {
        if (Tools::Toucher* toucher = digit.hourToucher.Get()) {
            toucher->isActive = false;
        }
    }
    ExtensionMethods::WaitAndDo(*this, WIN_DELAY, [this] {
        if (AnimationTrigger* outline = _completeTextOutlineAnim.Get()) {
            outline->TriggerAnimation();
        }
        Win(1.0f, 2.5f);
    });
}

}  // namespace Plumwick::Levels
