/*
 * Lets buttons switch lines on and off until the enabled lines match the wanted pattern. Start
 * connects each toucher to its line's index and collects the animations found under the button. A
 * click flips the line, plays the sound for its new state and then compares the lines with their
 * targets. The first match locks the buttons, schedules the closing animations and reports the
 * win.
 */
#include "game/levels/001-100/Level87/Level87.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

constexpr float GREEN_SECONDS = 1.0f;

}  // namespace

void Level87::LineColorChanger::Init() {
    // Emptied first, so calling Init again does not list an animation twice. Without a toucher the
    // list stays empty and nothing drops at the win.
    ButtonFallingAnimations.clear();
    if (Tools::Toucher* toucher = ButtonToucher.Get()) {
        for (Engine::TweenAnimation* animation :
             toucher->GetSceneObject().GetComponentsInChildren<Engine::TweenAnimation>(false)) {
            ButtonFallingAnimations.emplace_back(animation);
        }
    }
}

// Plays the line's one colour tween forwards to enable it and backwards to disable it; the outer
// animation runs only on enabling. The flag flips even when the tween is missing, so the puzzle
// does not depend on the visuals.
void Level87::LineColorChanger::ChangeLineStatus() {
    Tools::AutoColorTween* tween = LineColorTween.Get();
    if (!isLineEnabled) {
        if (tween != nullptr) {
            tween->PlayColorTween(0.0f, true);
        }
        isLineEnabled = true;
        if (AnimationTrigger* outer = LineOuterAnimationTrigger.Get()) {
            outer->TriggerAnimation();
        }
        return;
    }
    if (tween != nullptr) {
        tween->PlayColorTweenBackward(true);
    }
    isLineEnabled = false;
}

void Level87::Start() {
    for (size_t i = 0; i < lineColorChangers.size(); ++i) {
        LineColorChanger& line = lineColorChangers[i];
        if (Tools::Toucher* toucher = line.ButtonToucher.Get()) {
            // The listener keeps an index that OnButtonClicked uses without a range check, so
            // lineColorChangers must not shrink after Start.
            Keep(toucher->onClick.Listen([this, i] { OnButtonClicked(i); }));
        }
        line.Init();
    }
}

void Level87::OnButtonClicked(size_t index) {
    LineColorChanger& line = lineColorChangers[index];
    line.ChangeLineStatus();
    // Must follow ChangeLineStatus, since the sound is picked by the new state.
    PlaySound(line);
    CheckWin();
}

void Level87::PlaySound(const LineColorChanger& line) const {
    Engine::Audio::PlaySound(line.isLineEnabled ? boost_On_SFX : boost_Off_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level87::CheckWin() {
    // A line that should stay off counts as much as one that should be on: with targets on, off,
    // on, enabling the three lines does not win.
    const bool matching = std::all_of(
        lineColorChangers.begin(), lineColorChangers.end(),
        [](const LineColorChanger& line) { return line.isLineEnabled == line.ShouldEnableForWin; });
    if (!matching || _won) {
        return;
    }
    _won = true;
    // Done before the delay, so a late tap cannot change the solved pattern while the closing
    // animations wait.
    DisableTouchers();
    ExtensionMethods::WaitAndDo(*this, DROP_DELAY, [this] {
        // Goes over the whole list, including lines that are off in the solution, so they get the
        // green colour and the drop too.
        for (const LineColorChanger& line : lineColorChangers) {
            if (Tools::AutoColorTween* tween = line.LineColorTween.Get()) {
                tween->ChangeFinalColor(greenColor);
                tween->ChangeInitialColor(LevelTextColor());
                tween->ChangeTweenTime(GREEN_SECONDS);
            }
            for (const Engine::Ref<Engine::TweenAnimation>& drop : line.ButtonFallingAnimations) {
                if (Engine::TweenAnimation* animation = drop.Get()) {
                    animation->Play();
                }
            }
            if (AnimationTrigger* outer = line.LineOuterAnimationTrigger.Get()) {
                outer->TriggerAnimation();
            }
        }
    });
    // Called at once, so its delays run alongside DROP_DELAY and not after it.
    Win(1.0f, 2.0f);
}

void Level87::DisableTouchers() {
    for (const LineColorChanger& line : lineColorChangers) {
        if (Tools::Toucher* toucher = line.ButtonToucher.Get()) {
            toucher->SetEnabled(false);
        }
    }
}

}  // namespace Plumwick::Levels
