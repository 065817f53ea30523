/*
 * Runs the cycle of a level answered in one text field: typing or ending the edit leads to
 * ResultCheck, which shuts the field and goes on to the win or to the wrong-answer feedback.
 * `_isProcessing` gates the cycle: it is set when a text is taken for judging and cleared only at
 * the end of the wrong-answer path, so a solved level stays shut. Start must record the resting
 * scale and colours before an effect changes them, because later effects return to them. Any of
 * the referenced widgets may be missing; the steps that need it are skipped.
 */
#include "game/levels/kit/answer/FieldAnswerLevel.h"

#include <utility>

#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/content/CultureInfo.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/kit/answer/AnswerFieldPulse.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {

// The answer is copied into a string, so the view passed in need not outlive the call.
FieldAnswerLevel::FieldAnswerLevel(std::string_view correctAnswer, std::string wrongSound,
                                   FieldAnswerRules rules)
    : wrongSFX(std::move(wrongSound)), _correctAnswer(correctAnswer), _rules(rules) {}

void FieldAnswerLevel::Start() {
    if (Engine::InputField* field = inputField.Get()) {
        _startScale = field->GetTransform().LocalScale();
    }
    if (Engine::Image* background = _inputBackgroundParent.Get()) {
        _defaultInputColor = background->GetColor();
    }
    if (Engine::Image* border = _inputBorderImage.Get()) {
        _defaultBorderColor = border->GetColor();
    }
    ShowCaret(false);
    // Taken off first, so that each handler is on the field once even if Start runs again.
    Unsubscribe();
    if (Engine::InputField* field = inputField.Get()) {
        field->onValueChanged.Subscribe(*this, &FieldAnswerLevel::OnValueChanged);
        field->onEndEdit.Subscribe(*this, &FieldAnswerLevel::OnEndEdit);
        field->onSelect.Subscribe(*this, &FieldAnswerLevel::OnSelectInput);
        field->onDeselect.Subscribe(*this, &FieldAnswerLevel::OnDeselectInput);
    }
}

void FieldAnswerLevel::OnDestroy() {
    Unsubscribe();
}

// Mirrors the four subscriptions in Start; a handler added there has to be removed here too, or
// the field could call into a destroyed level.
void FieldAnswerLevel::Unsubscribe() {
    if (Engine::InputField* field = inputField.Get()) {
        field->onValueChanged.Unsubscribe(*this, &FieldAnswerLevel::OnValueChanged);
        field->onEndEdit.Unsubscribe(*this, &FieldAnswerLevel::OnEndEdit);
        field->onSelect.Unsubscribe(*this, &FieldAnswerLevel::OnSelectInput);
        field->onDeselect.Unsubscribe(*this, &FieldAnswerLevel::OnDeselectInput);
    }
}

void FieldAnswerLevel::ShowCaret(bool shown) {
    if (MobileCaret* caret = mobileCaret.Get()) {
        caret->SetCaretShown(shown);
    }
}

void FieldAnswerLevel::OnValueChanged(const std::string& text) {
    const Engine::InputField* field = inputField.Get();
    // Counts decoded characters, not bytes: "né" is 3 bytes but 2 characters, so it fills a limit
    // of 2. Without a positive limit, typing never triggers a judgement and only the end of the
    // edit does.
    if (field != nullptr && field->CharacterLimit() > 0 &&
        static_cast<int>(Engine::Utf8::Decode(text).size()) == field->CharacterLimit()) {
        ResultCheck(text);
    }
}

void FieldAnswerLevel::OnEndEdit(const std::string& text) {
    ResultCheck(text);
}

void FieldAnswerLevel::OnSelectInput(const std::string&) {
    Engine::InputField* field = inputField.Get();
    if (field == nullptr) {
        return;
    }
    // While an answer is being handled, the selection is given straight back, with no caret and no
    // pulse.
    if (_isProcessing) {
        field->ReleaseSelection();
        return;
    }
    ShowCaret(true);
    PulseSelectedField(field->GetTransform(), _startScale);
}

void FieldAnswerLevel::OnDeselectInput(const std::string&) {
    ShowCaret(false);
    if (Engine::InputField* field = inputField.Get()) {
        SettleDeselectedField(field->GetTransform(), _startScale);
    }
}

void FieldAnswerLevel::ResultCheck(const std::string& text) {
    // An edit that ends with nothing typed is not a wrong answer: the field stays open and no
    // feedback runs.
    if (_isProcessing || text.empty()) {
        return;
    }
    // Set before the selection is released and the text cleared, since either can call back into
    // OnEndEdit or OnValueChanged and the same answer would be judged twice.
    _isProcessing = true;
    ShowCaret(false);
    if (Engine::InputField* field = inputField.Get()) {
        // Switched off as not interactable rather than disabled, and only once the selection is
        // gone: a disabled field would not hear a deselection still to come (after a submit), would
        // stay selected in its own eyes and refuse the next tap.
        ReleaseSelectionOf(*field);
        field->SetInteractable(false);
    }
    if (IsCorrect(text)) {
        LevelComplete();
    } else {
        HandleWrongAnswer();
    }
}

bool FieldAnswerLevel::IsCorrect(const std::string& text) const {
    // No trimming: a space around the answer makes it wrong.
    if (_rules.lowerCased) {
        // Only the typed text is lowered, so the member's answer must itself be lower case: "Worm"
        // as the answer could never match.
        return Engine::CultureInfo::DeviceCulture()->ToLower(text) == _correctAnswer;
    }
    return text == _correctAnswer;
}

void FieldAnswerLevel::LevelComplete() {
    Kit::PlaySoundOnce(correctSFX);
    PlayHaptic(HapticPresetType::Success);
    // Runs when the background's fade ends, 0.5 seconds after the answer, or at once when there is
    // no background. The border's colour is therefore read at that moment, not when the answer was
    // judged.
    auto finish = [this] {
        if (Tools::AutoColorTween* autoColor = _inputAutoColor.Get()) {
            if (const Engine::Image* border = _inputBorderImage.Get()) {
                autoColor->ChangeInitialColor(border->GetColor(), false);
            }
        }
        if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
            drop->AnimateCorrectEffect();
        }
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    };
    Engine::Image* background = _inputBackgroundParent.Get();
    if (background == nullptr) {
        finish();
        return;
    }
    Engine::UiTweens::Fade(*background, 1.0f, COLOR_DURATION)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete(std::move(finish));
}

void FieldAnswerLevel::HandleWrongAnswer() {
    Kit::PlaySoundOnce(wrongSFX);
    PlayHaptic(_rules.wrongHaptic);
    if (Engine::Image* background = _inputBackgroundParent.Get()) {
        Engine::UiTweens::ToColor(*background, wrongInputColor, COLOR_DURATION)
            .SetEase(Engine::Ease::OutQuad);
    }
    if (Engine::Image* border = _inputBorderImage.Get()) {
        Engine::UiTweens::ToColor(*border, wrongBorderInputColor, COLOR_DURATION)
            .SetEase(Engine::Ease::OutQuad);
    }
    // Called while the field still holds the wrong text; the clearing has to come after it.
    if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
        drop->DropLetters();
    }
    if (Engine::InputField* field = inputField.Get()) {
        field->SetText("");
    }
    // The hold runs alongside the 0.5 second tween to red, so the full red shows for about 1.5
    // seconds. The colours start back at 2.0 seconds, and with a border the field opens again at
    // 2.5.
    ExtensionMethods::WaitAndDo(*this, WRONG_HOLD_SECONDS, [this] {
        auto reopen = [this] {
            if (Engine::InputField* field = inputField.Get()) {
                field->SetInteractable(true);
                // A tap on the shut field left the UI holding it as selected, unfocused; let go, so
                // that the next tap selects and focuses it.
                field->ReleaseSelection();
            }
            // Cleared last, so that a callback caused by the release above still meets the closed
            // gate.
            _isProcessing = false;
        };
        if (Engine::Image* background = _inputBackgroundParent.Get()) {
            Engine::UiTweens::ToColor(*background, _defaultInputColor, COLOR_DURATION)
                .SetEase(Engine::Ease::OutQuad);
        }
        // The border's tween carries the reopening, as it lasts as long as the background's. With
        // no border there is no tween to wait for, and the field opens at the 2 second mark.
        Engine::Image* border = _inputBorderImage.Get();
        if (border == nullptr) {
            reopen();
            return;
        }
        Engine::UiTweens::ToColor(*border, _defaultBorderColor, COLOR_DURATION)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete(std::move(reopen));
    });
}

}  // namespace Plumwick::Levels
