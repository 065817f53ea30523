/*
 * Runs a keypad puzzle whose answer comes from the local date. Start fixes the answer and wires
 * the pad; a button press appends to the input field, and the field's change event leads to
 * CheckResult, which calls LevelWin on an exact match. Presses never judge the entry themselves,
 * so the field's text is the one state that decides the win. LevelReset works on the same field,
 * fading its text out and emptying it after a delay.
 */
#include "game/levels/201-300/Level205/Level205.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/text/Utf8.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// Counts decoded characters rather than bytes, so a multi-byte character counts once.
size_t Length(const std::string& text) {
    return Engine::Utf8::Decode(text).size();
}

}  // namespace

// Nothing is padded, so the result has two or three digits: Wednesday the 5th gives "53".
std::string Level205::AnswerFor(const Engine::DateTime& date) {
    return std::to_string(date.Day()) + std::to_string(date.DayOfWeek());
}

void Level205::Start() {
    // Comes first because both the length limit and the comparison read _answer; while it is
    // empty, no digit would be accepted.
    CalculateAnswer();
    SetupButtons();
}

void Level205::OnDestroy() {
    // The click handlers capture this, so they must not outlive the level.
    _clicks.Clear();
}

// Read once: a level started before midnight keeps the day it started on.
void Level205::CalculateAnswer() {
    _answer = AnswerFor(Engine::Clock::LocalNow());
}

void Level205::SetupButtons() {
    if (Engine::InputField* field = _inputField.Get()) {
        Listen(field->onValueChanged, &Level205::CheckResult);
    }
    _clicks.Clear();
    for (size_t i = 0; i < _buttons.size(); ++i) {
        if (Tools::Toucher* toucher = _buttons[i].Toucher.Get()) {
            // Captures the index and looks the button up on each click, so the handler holds no
            // reference into the vector's storage.
            _clicks.Replace(*toucher, [this, i] { OnButtonClicked(_buttons[i]); });
        }
    }
    if (Tools::Toucher* reset = _resetToucher.Get()) {
        _clicks.Replace(*reset, [this] { LevelReset(); });
    }
}

// A full display still clicks but takes no more digits.
void Level205::OnButtonClicked(const LevelButton& button) {
    Kit::PlaySoundOnce(buttonClickSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    if (::AnimationTrigger* trigger = button.AnimationTrigger.Get()) {
        trigger->TriggerAnimation();
    }
    Engine::InputField* field = _inputField.Get();
    // With the answer "185", a third digit is accepted and a fourth ignored. The length is checked
    // before appending, so each Value should be a single digit to keep within the limit.
    if (field != nullptr && Length(field->Text()) < Length(_answer)) {
        field->SetText(field->Text() + std::to_string(button.Value));
    }
}

void Level205::CheckResult(const std::string& text) {
    // The whole text must match: "18" does not win when the answer is "185".
    if (!IsOver() && text == _answer) {
        LevelWin();
    }
}

void Level205::LevelWin() {
    if (Engine::InputField* field = _inputField.Get()) {
        field->SetEnabled(false);
    }
    for (const LevelButton& button : _buttons) {
        if (Tools::Toucher* toucher = button.Toucher.Get()) {
            toucher->isActive = false;
        }
    }
    if (Tools::Toucher* reset = _resetToucher.Get()) {
        reset->isActive = false;
    }
    // Runs when the fade completes, or at once if there is no image, so the win is reported either
    // way.
    const auto celebrate = [this] {
        if (Tools::AutoColorTween* tween = _inputImageAutoColorTween.Get()) {
            if (const Engine::Image* image = _inputFieldImage.Get()) {
                // Read after the fade, so the color tween starts from what the image shows by
                // then.
                tween->ChangeInitialColor(image->GetColor(), false);
            }
        }
        if (::AnimationTrigger* success = _inputFieldSuccessTrigger.Get()) {
            success->TriggerAnimation();
        }
        if (InputFieldDropAnimation* drop = _inputFieldDropAnimation.Get()) {
            drop->AnimateCorrectEffect();
        }
        Win(WIN_COLOR_DELAY_SECONDS, WIN_DELAY_SECONDS);
    };
    if (Engine::Image* image = _inputFieldImage.Get()) {
        Engine::UiTweens::Fade(*image, 1.0f, WIN_FADE_SECONDS).OnComplete(celebrate);
    } else {
        celebrate();
    }
}

// Digits keyed during the fade are wiped with the rest.
void Level205::LevelReset() {
    Kit::PlaySoundOnce(resetSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (::AnimationTrigger* outline = _resetOutlineTrigger.Get()) {
        outline->TriggerAnimation();
    }
    Engine::InputField* field = _inputField.Get();
    Engine::UIText* text = field != nullptr ? field->TextComponent() : nullptr;
    if (text == nullptr) {
        return;
    }
    Engine::UiTweens::Fade(*text, 0.0f, RESET_FADE_SECONDS);
    // The field is looked up again when the wait of 0.5 + 0.5 = 1 second ends, since it may be
    // gone by then.
    const Engine::Ref<Engine::InputField> fieldRef(field);
    ExtensionMethods::WaitAndDo(*this, RESET_FADE_SECONDS + RESET_WAIT_SECONDS, [fieldRef] {
        if (Engine::InputField* alive = fieldRef.Get()) {
            // Emptied while still transparent, so the old digits do not flash back. The alpha must
            // then return to 1, or newly keyed digits would stay invisible.
            alive->SetText("");
            if (Engine::UIText* label = alive->TextComponent()) {
                Engine::Color color = label->GetColor();
                color.a = 1.0f;
                label->SetColor(color);
            }
        }
    });
}

}  // namespace Plumwick::Levels
