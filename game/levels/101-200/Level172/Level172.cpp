/*
 * Runs counters that taps switch on and off while a repeating tick adds each active counter's step
 * to its value. A tick first steps the counters in list order, resets everything if one passes the
 * threshold, and otherwise checks for the win. Taps and ticks share the slots, and a flag per
 * slot, matched by index, keeps a counter from being tapped again while its pulse runs. Start has
 * to fill in the slots and flags before it listens for taps and starts the tick. Once the level
 * has ended, taps, resets and ticks return without effect.
 */
#include "game/levels/101-200/Level172/Level172.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float PULSE_GROWTH = 1.1f;
// One way only: out and back take 0.2 s, and for that long the tapped button ignores further taps.
constexpr float PULSE_HALF_SECONDS = 0.1f;

// Searches from the tapped object down through its children, because the tween sits on the
// counter's face and not beside the Toucher. Null when the slot has no Toucher or no such tween is
// found.
Tools::AutoColorTween* ColorTweenOf(const Level172::ButtonSlot& slot) {
    const Tools::Toucher* toucher = slot.Toucher.Get();
    return toucher != nullptr ? toucher->GetSceneObject().GetComponentInChildren<Tools::AutoColorTween>(true)
                              : nullptr;
}

// The end-of-level colour change starts from the colour on screen.
void KeepSpriteColorForTheEnd(const Level172::ButtonSlot& slot) {
    Tools::AutoColorTween* tween = ColorTweenOf(slot);
    if (const Engine::SpriteRenderer* sprite = slot.ButtonSprite.Get();
        tween != nullptr && sprite != nullptr) {
        tween->ChangeInitialColor(sprite->GetColor(), false);
    }
}

void TriggerRing(const Level172::ButtonSlot& slot) {
    if (AnimationTrigger* ring = slot.RingAnimation.Get()) {
        ring->TriggerAnimation();
    }
}

}  // namespace

void Level172::Start() {
    // Sized before any listener exists, as OnButtonClick indexes it without a range check.
    _slotAnimating.assign(buttonSlots.size(), false);
    for (size_t i = 0; i < buttonSlots.size(); ++i) {
        ButtonSlot& slot = buttonSlots[i];
        if (const Tools::Toucher* toucher = slot.Toucher.Get()) {
            // The resting scale, taken before any pulse; pulses start from it and a reset returns
            // to it.
            slot.BaseScale = toucher->GetSceneObject().GetTransform().LocalScale();
        }
        if (slot.DefaultValue == 0) {
            // The third slot (i = 2) with 0 starts at 3 and steps by 3. This must come before the
            // value is copied from it.
            slot.DefaultValue = static_cast<int>(i) + 1;
        }
        slot.Value = slot.DefaultValue;
        slot.IsActive = false;
        // Set at once and not faded, so that the colour kept for the end two lines below is
        // already the inactive one.
        ApplyVisuals(slot, true);
        ShowValue(slot);
        KeepSpriteColorForTheEnd(slot);
        if (Tools::Toucher* toucher = slot.Toucher.Get()) {
            // The listener holds the index, so the slots must keep their number and order after
            // Start.
            Keep(toucher->onClick.Listen([this, i] { OnButtonClick(i); }));
        }
    }
    if (Tools::Toucher* reset = resetButton.Get()) {
        Keep(reset->onClick.Listen([this] { OnResetClick(); }));
    }
    StartTick();
}

void Level172::StartTick() {
    _tickRunning = true;
    // Hosted by the level: it ends with the level's scene.
    _tick = InvokeRepeating([this] { Tick(); }, TickInterval, TickInterval);
}

// The flag is cleared as well as the routine stopped, so a Tick that still gets called returns at
// once.
void Level172::StopTick() {
    _tickRunning = false;
    StopCoroutine(_tick);
}

void Level172::OnButtonClick(size_t index) {
    if (_levelEnded || _slotAnimating[index]) {
        return;
    }
    Kit::PlaySoundOnce(counterHitSfx);
    PlayHaptic(HapticPresetType::LightImpact);
    // Held until the pulse completes; each way out of this method, and ResetAll, has to release it
    // or the counter would stay deaf to taps.
    _slotAnimating[index] = true;
    ButtonSlot& slot = buttonSlots[index];
    slot.IsActive = !slot.IsActive;
    ApplyVisuals(slot, false);
    Tools::Toucher* toucher = slot.Toucher.Get();
    // With nothing to pulse no completion would come, so the flag is released here. The counter
    // has still been switched.
    if (toucher == nullptr) {
        _slotAnimating[index] = false;
        return;
    }
    // Remembers what this tap did, since a win during the pulse clears IsActive before the
    // completion runs.
    const bool switchedOn = slot.IsActive;
    Pulse(toucher->GetSceneObject().GetTransform(), slot.BaseScale, [this, index, switchedOn] {
        if (switchedOn) {
            TriggerRing(buttonSlots[index]);
        }
        _slotAnimating[index] = false;
    });
}

void Level172::OnResetClick() {
    // A counter switched on and off again before a tick leaves the level in its initial state, so
    // the button does nothing then either.
    if (_levelEnded || _resetAnimating || IsInitialState()) {
        return;
    }
    _resetAnimating = true;
    if (Tools::Toucher* reset = resetButton.Get()) {
        Engine::Transform& transform = reset->GetSceneObject().GetTransform();
        // Read at each press, which works because the flag above rules out a running pulse;
        // otherwise an enlarged scale could be taken for the resting one.
        _resetBaseScale = transform.LocalScale();
        Pulse(transform, _resetBaseScale, [this] { _resetAnimating = false; });
    } else {
        _resetAnimating = false;
    }
    ResetAll();
}

void Level172::Tick() {
    if (_levelEnded || !_tickRunning) {
        return;
    }
    ++_tickCount;
    for (ButtonSlot& slot : buttonSlots) {
        if (!slot.IsActive) {
            continue;
        }
        slot.Value += slot.DefaultValue;
        ShowValue(slot);
        // Exactly 100 is still allowed: a counter stepping by 2 from 98 stays at 100 and resets
        // everything on the next tick, at 102.
        if (slot.Value > OverflowThreshold) {
            // The counters after this one are not stepped in this tick.
            ResetAll();
            return;
        }
        TriggerRing(slot);
    }
    // Judged once all counters are stepped, so several reaching 12 in the same tick count
    // together.
    CheckWin();
}

// Puts every counter back to off and its starting number, cutting running pulses short. The tick
// is left running, so the next one comes at its usual time.
void Level172::ResetAll() {
    Kit::PlaySoundOnce(errorDudHitSfx);
    PlayHaptic(HapticPresetType::Warning);
    // The pulses killed below never reach the completion that would clear these flags.
    _slotAnimating.assign(buttonSlots.size(), false);
    for (ButtonSlot& slot : buttonSlots) {
        if (Tools::Toucher* toucher = slot.Toucher.Get()) {
            Engine::Transform& transform = toucher->GetSceneObject().GetTransform();
            // A killed pulse runs no completion step.
            Engine::Tweens::Kill(transform);
            // Killing leaves the scale wherever the pulse had got to.
            transform.SetLocalScale(slot.BaseScale);
        }
        slot.IsActive = false;
        slot.Value = slot.DefaultValue;
        ApplyVisuals(slot, false);
        ShowValue(slot);
    }
}

// Both parts are needed: a counter just switched on still shows its starting number, and one
// switched off after a tick no longer does.
bool Level172::IsInitialState() const {
    for (const ButtonSlot& slot : buttonSlots) {
        if (slot.IsActive || slot.Value != slot.DefaultValue) {
            return false;
        }
    }
    return true;
}

void Level172::CheckWin() {
    if (_levelEnded) {
        return;
    }
    for (const ButtonSlot& slot : buttonSlots) {
        // Only the number counts, so a counter switched off at 12 is as good as one still on.
        if (slot.Value != WinTarget) {
            return;
        }
    }
    _levelEnded = true;
    StopTick();
    for (ButtonSlot& slot : buttonSlots) {
        slot.IsActive = false;
        if (Engine::TextRenderer* label = slot.Label.Get()) {
            // A fade from a recent tap may still be running and would compete with the new one for
            // the label's colour.
            Engine::Tweens::Kill(*label);
            Engine::RendererTweens::ToColor(*label, activeTextColor, colorTweenDuration);
        }
        // Taken again here because a face may be active, inactive or halfway through a fade at the
        // moment of the win.
        KeepSpriteColorForTheEnd(slot);
    }
    for (const ButtonSlot& slot : buttonSlots) {
        TriggerRing(slot);
    }
    Win(0.5f, 2.0f);
}

void Level172::ApplyVisuals(const ButtonSlot& slot, bool instant) const {
    const Engine::Color& buttonColor = slot.IsActive ? activeButtonColor : inactiveButtonColor;
    const Engine::Color& textColor = slot.IsActive ? activeTextColor : inactiveTextColor;
    if (Engine::SpriteRenderer* sprite = slot.ButtonSprite.Get()) {
        // Stopped even for an instant change, or a running fade would overwrite the colour just
        // set.
        Engine::Tweens::Kill(*sprite);
        if (instant) {
            sprite->SetColor(buttonColor);
        } else {
            Engine::RendererTweens::ToColor(*sprite, buttonColor, colorTweenDuration);
        }
    }
    if (Engine::TextRenderer* label = slot.Label.Get()) {
        Engine::Tweens::Kill(*label);
        if (instant) {
            label->SetColor(textColor);
        } else {
            Engine::RendererTweens::ToColor(*label, textColor, colorTweenDuration);
        }
    }
}

void Level172::ShowValue(const ButtonSlot& slot) const {
    if (Engine::TextRenderer* label = slot.Label.Get()) {
        label->SetText(std::to_string(slot.Value));
    }
}

// Kills any running pulse and starts over from the base, so growth never builds up. A base of 1
// goes to 1.1 and, on the second yoyo loop, back to 1; onComplete runs after both loops.
void Level172::Pulse(Engine::Transform& transform, const glm::vec3& base, std::function<void()> onComplete) {
    Engine::Tweens::Kill(transform);
    transform.SetLocalScale(base);
    Engine::TransformTweens::Scale(transform, base * PULSE_GROWTH, PULSE_HALF_SECONDS)
        .SetEase(Engine::Ease::InOutSine)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .OnComplete(std::move(onComplete));
}

}  // namespace Plumwick::Levels
