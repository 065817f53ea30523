/*
 * Turns presses on the buttons into progress through the expected order. Awake ties each toucher
 * to OnButtonPressed, which sends the press to Correct or Wrong by comparing the button's number
 * with the entry at the current index. Correct moves the index on and wins at the end of the
 * order; Wrong marks the button and schedules ResetLevel, which takes the index back to 0.
 */
#include "game/levels/201-300/Level242/Level242.h"

#include <glm/gtc/quaternion.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// An effect that is not set is passed over, so a button works without one.
void Trigger(const Engine::Ref<::AnimationTrigger>& fx) {
    if (::AnimationTrigger* trigger = fx.Get()) {
        trigger->TriggerAnimation();
    }
}

void ShowCracks(const Level242::NumberButton& button, bool shown) {
    if (Engine::SceneObject* cracks = button.cracks.Get()) {
        cracks->SetActive(shown);
    }
}

}  // namespace

// Bound before the level starts, as the buttons are wired when the component is made.
void Level242::Awake() {
    _clicks.Clear();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (Tools::Toucher* toucher = buttons[i].toucher.Get()) {
            // The index is captured instead of a reference to the button, because a vector that
            // grows may move its elements.
            _clicks.Replace(*toucher, [this, i] { OnButtonPressed(buttons[i]); });
        }
    }
}

void Level242::OnDestroy() {
    // The handlers hold a bare pointer to this level, so they are dropped before it goes away.
    _clicks.Clear();
}

void Level242::SequenceComplete() {
    WinTriggerAnimations();
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

void Level242::Fail() {
    ResetLevel();
}

void Level242::OnButtonPressed(NumberButton& button) {
    // After a win the index equals the order's length, so the check for a finished level also
    // keeps the lookup below within bounds.
    if (IsOver() || button.broken) {
        return;
    }
    // With no order there is no first number to expect.
    if (correctOrder.empty()) {
        Engine::Log::Error("Level242: correctOrder is empty, the press is ignored.");
        return;
    }
    if (button.number == correctOrder[static_cast<size_t>(_currentIndex)]) {
        Correct(button);
    } else {
        Wrong(button);
    }
}

void Level242::Correct(NumberButton& button) {
    // Raised before the length check: with 3, 7, 5, 8 the fourth right press makes it 4 and wins.
    ++_currentIndex;
    Trigger(button.ringFx);
    Trigger(button.buttonShapeFx);
    if (_currentIndex >= static_cast<int>(correctOrder.size())) {
        SequenceComplete();
    }
    Kit::PlaySoundOnce(counterHit_SFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level242::Wrong(NumberButton& button) {
    // Set at once, so more taps on this button are ignored until the reset.
    button.broken = true;
    ShowCracks(button, true);
    if (Engine::Transform* tr = button.tr.Get()) {
        Engine::TransformTweens::ShakeRotation(*tr, SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO,
                                               SHAKE_RANDOMNESS, true, Engine::ShakeRandomnessMode::Full);
    }
    // The delayed call may come after the level is gone; the reference then gives null and nothing
    // is reset.
    const Engine::Ref<Level242> self(this);
    Engine::Tweens::DelayedCall(
        RESET_AFTER,
        [self] {
            if (Level242* level = self.Get()) {
                level->ResetLevel();
            }
        },
        true);
    Kit::PlaySoundOnce(staticWrong_SFX);
    PlayHaptic(HapticPresetType::Warning);
}

void Level242::ResetLevel() {
    _currentIndex = 0;
    // Covers the whole set, because several buttons may have been broken before the reset comes.
    for (NumberButton& button : buttons) {
        button.broken = false;
        ShowCracks(button, false);
        if (Engine::Transform* tr = button.tr.Get()) {
            tr->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        if (Tools::AutoColorTween* tween = button.buttonShapeColorTween.Get()) {
            tween->PlayColorTweenBackward(false, RESET_COLOR_SECONDS);
        }
    }
}

// Plays on every button, including those outside the order, such as 1 and 4.
void Level242::WinTriggerAnimations() {
    for (NumberButton& button : buttons) {
        if (Tools::AutoColorTween* tween = button.buttonShapeColorTween.Get()) {
            tween->ChangeInitialColor(buttonColor, false);
        }
        Trigger(button.buttonShapeFx);
        Trigger(button.ringFx);
    }
    for (const Engine::Ref<::AnimationTrigger>& fx : winFXs) {
        Trigger(fx);
    }
}

}  // namespace Plumwick::Levels
