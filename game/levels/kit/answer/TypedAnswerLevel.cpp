/*
 * Judges the text typed into one field and plays the feedback, by one of two routes that the rules
 * pick. With the submit button, a click goes through Judge straight to the feedback, and switching
 * the button off keeps further answers out. With the field intake, value changes and edit ends
 * meet in ResultCheck, which sets _isProcessing, shuts the field and picks the feedback;
 * ReopenField undoes both after a wrong answer. Start must run first: it resolves the answer,
 * subscribes to the events and records the scale and colours that the feedback returns to.
 */
#include "game/levels/kit/answer/TypedAnswerLevel.h"

#include <utility>

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/content/CultureInfo.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/answer/AnswerFieldPulse.h"

namespace Plumwick::Levels {
namespace {

using Intake = TypedAnswerRules::Intake;
using Casing = TypedAnswerRules::Casing;
using FieldLock = TypedAnswerRules::FieldLock;
using Focus = TypedAnswerRules::Focus;

// The submit button's feedback.
constexpr float BUTTON_COLOR_SECONDS = 1.0f;
constexpr float BUTTON_RESTORE_SECONDS = 0.2f;
constexpr float BUTTON_WIN_DELAY_SECONDS = 1.5f;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Narrows the view without copying, so the result points into the caller's text and is valid no
// longer than that text. " 12 " becomes "12", and a text of blanks alone becomes empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// TypedLowerCased leaves the answer as it stands, so the answer must be lower-case already:
// against "Worm", the entry "WORM" becomes "worm" and does not match. BothLowerCased puts both
// sides through one culture.
bool Matches(std::string_view entry, std::string_view answer, Casing casing) {
    switch (casing) {
        case Casing::AsTyped:
            return entry == answer;
        case Casing::TypedLowerCased:
            return Engine::CultureInfo::DeviceCulture()->ToLower(entry) == answer;
        case Casing::BothLowerCased: {
            const auto culture = Engine::CultureInfo::CurrentCulture();
            return culture->ToLower(entry) == culture->ToLower(answer);
        }
    }
    return false;
}

// Nothing selected. Inside a selection change the event system is clearing it already (and would
// refuse the call).
void ClearSelection() {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (events != nullptr && !events->AlreadySelecting()) {
        events->SetSelectedGameObject(nullptr);
    }
}

}  // namespace

// With trimming and BothLowerCased, " Worm " against "worm" is Right and a lone space is Empty.
// Without trimming, the lone space is compared like any other text.
TypedAnswerLevel::Verdict TypedAnswerLevel::Judge(std::string_view typed, std::string_view answer,
                                                  const TypedAnswerRules& rules) {
    const std::string_view entry = rules.trimmed ? Trimmed(typed) : typed;
    if (entry.empty()) {
        return Verdict::Empty;
    }
    return Matches(entry, answer, rules.casing) ? Verdict::Right : Verdict::Wrong;
}

TypedAnswerLevel::TypedAnswerLevel(std::string_view correctAnswer, std::string wrongSound,
                                   TypedAnswerRules rules)
    : wrongSFX(std::move(wrongSound)), _correctAnswer(correctAnswer), _rules(rules) {}

void TypedAnswerLevel::Start() {
    if (_rules.intake == Intake::SubmitButton) {
        _correctAnswer = ResolveAnswer();
        if (Tools::Toucher* submit = submitButtonToucher.Get()) {
            Listen(submit->onClick, &TypedAnswerLevel::OnSubmitClicked);
        }
        // With this intake the field's own events go unheard, so typing or leaving the field
        // judges nothing and the focus rules have no effect.
        return;
    }
    _correctAnswer = ResolveAnswer();
    if (Engine::InputField* field = inputField.Get()) {
        _startScale = field->GetTransform().LocalScale();
    }
    if (Engine::Image* background = _inputBackgroundParent.Get()) {
        _defaultInputColor = background->GetColor();
    }
    if (Engine::Image* border = _inputBorderImage.Get()) {
        _defaultBorderColor = border->GetColor();
    }
    if (_rules.focus == Focus::LateCaret) {
        if (Engine::InputField* field = inputField.Get()) {
            _focus.Bind(*this, *field, [this] { return _isProcessing; });
        }
    } else {
        ShowCaret(false);
    }
    if (Engine::InputField* field = inputField.Get()) {
        Listen(field->onValueChanged, &TypedAnswerLevel::OnValueChanged);
        Listen(field->onEndEdit, &TypedAnswerLevel::OnEndEdit);
        if (_rules.focus == Focus::PulseAndCaret) {
            Listen(field->onSelect, &TypedAnswerLevel::OnSelectInput);
            Listen(field->onDeselect, &TypedAnswerLevel::OnDeselectInput);
        }
    }
}

// After the field and its caret have placed themselves for the frame.
void TypedAnswerLevel::LateUpdate() {
    if (_rules.focus == Focus::LateCaret) {
        _focus.UpdateCaret(mobileCaret.Get());
    }
}

void TypedAnswerLevel::OnDestroy() {
    // _focus keeps its own subscriptions to the field, and its callback points into this level, so
    // they must end with the level.
    _focus.Unbind();
}

void TypedAnswerLevel::ShowCaret(bool shown) {
    if (MobileCaret* caret = mobileCaret.Get()) {
        caret->SetCaretShown(shown);
    }
}

void TypedAnswerLevel::OnSubmitClicked() {
    if (AnimationTrigger* trigger = submitButtonTrigger.Get()) {
        trigger->TriggerAnimation();
    }
    const Engine::InputField* field = inputField.Get();
    if (field == nullptr) {
        return;
    }
    // An empty entry returns before the button is shut, so the player can type and press again at
    // once.
    switch (Judge(field->Text(), _correctAnswer, _rules)) {
        case Verdict::Empty:
            return;
        case Verdict::Wrong:
            OnWrongAnswer();
            return;
        case Verdict::Right:
            OnRightAnswer();
            return;
    }
}

void TypedAnswerLevel::OnValueChanged(const std::string& text) {
    const Engine::InputField* field = inputField.Get();
    // With a limit of 4, the fourth character gets the text judged without the edit having to end.
    // A limit of 0 turns this off, leaving the judging to OnEndEdit.
    if (_rules.judgeAtCharacterLimit && field != nullptr && field->CharacterLimit() > 0 &&
        static_cast<int>(Engine::Utf8::Decode(text).size()) == field->CharacterLimit()) {
        ResultCheck(text);
    }
}

// Judges a text short of the limit as well: leaving the field at "1" when the answer is "12"
// counts as wrong. A text already judged on its last character is turned away by the busy flag.
void TypedAnswerLevel::OnEndEdit(const std::string& text) {
    ResultCheck(text);
}

void TypedAnswerLevel::OnSelectInput(const std::string&) {
    Engine::InputField* field = inputField.Get();
    if (field == nullptr) {
        return;
    }
    if (_isProcessing) {
        if (_rules.lock == FieldLock::None) {
            // The open field is being selected, and the event system refuses to let go inside that.
            const Engine::Ref<Engine::InputField> selected(field);
            ExtensionMethods::WaitAndDo(*this, 0.0f, [selected] {
                if (Engine::InputField* alive = selected.Get()) {
                    alive->ReleaseSelection();
                }
            });
        } else {
            field->ReleaseSelection();
        }
        return;
    }
    ShowCaret(true);
    PulseSelectedField(field->GetTransform(), _startScale, _rules.selectDip, _rules.selectSwell);
}

// Runs even while _isProcessing is set: ResultCheck lets go of the field when the level is already
// busy, and the field still has to come back from its swollen scale.
void TypedAnswerLevel::OnDeselectInput(const std::string&) {
    ShowCaret(false);
    if (Engine::InputField* field = inputField.Get()) {
        SettleDeselectedField(field->GetTransform(), _startScale);
    }
}

// ResultCheck has dropped empty texts by now but passes the text on untrimmed, so an override that
// needs trimming must do it itself.
bool TypedAnswerLevel::IsCorrect(const std::string& text) {
    return Judge(text, _correctAnswer, _rules) == Verdict::Right;
}

void TypedAnswerLevel::ResultCheck(const std::string& text) {
    // After a right answer the default feedback does not clear the flag, so a solved level judges
    // nothing more; after a wrong one ReopenField clears it.
    if (_isProcessing || (_rules.trimmed ? Trimmed(text) : std::string_view(text)).empty()) {
        return;
    }
    // Set first: letting go of the field may end its edit once more.
    _isProcessing = true;
    if (_rules.focus == Focus::PulseAndCaret) {
        ShowCaret(false);
    }
    if (Engine::InputField* field = inputField.Get()) {
        // Only once the selection is gone: a field shut before it would not hear the deselection
        // still to come (after a submit), would stay selected in its own eyes and refuse the next
        // tap. Left enabled, it hears even a late one; a disabled one needs the whole UI let go.
        if (_rules.lock == FieldLock::Disabled) {
            ClearSelection();
            field->SetEnabled(false);
        } else {
            ReleaseSelectionOf(*field);
            if (_rules.lock == FieldLock::NotInteractable) {
                field->SetInteractable(false);
            }
        }
    }
    if (IsCorrect(text)) {
        OnRightAnswer();
    } else {
        OnWrongAnswer();
    }
}

void TypedAnswerLevel::ReopenField() {
    if (Engine::InputField* field = inputField.Get()) {
        if (_rules.lock == FieldLock::Disabled) {
            field->SetEnabled(true);
        } else if (_rules.lock == FieldLock::NotInteractable) {
            field->SetInteractable(true);
            // A tap on the shut field left the UI holding it as selected, unfocused; let go, so
            // that the next tap selects and focuses it.
            field->ReleaseSelection();
        }
    }
    // Cleared last, so that an edit end raised by letting go of the field above is still refused
    // by ResultCheck.
    _isProcessing = false;
}

void TypedAnswerLevel::OnRightAnswer() {
    if (_rules.intake == Intake::SubmitButton) {
        ShowRightWithSubmitButton();
    } else {
        ShowRightOnFramedField();
    }
}

// With the field intake, an override has to reach ReopenField in the end; otherwise _isProcessing
// stays set and later answers are dropped.
void TypedAnswerLevel::OnWrongAnswer() {
    if (_rules.intake == Intake::SubmitButton) {
        ShowWrongWithSubmitButton();
    } else {
        ShowWrongOnFramedField();
    }
}

void TypedAnswerLevel::ShowRightOnFramedField() {
    Kit::PlaySoundOnce(correctSFX);
    PlayHaptic(HapticPresetType::Success);
    // Runs when the fade ends, or directly if there is no background. With the fade, Win is called
    // about 0.5 s after the answer is judged, and the border's colour is read at that moment.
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

void TypedAnswerLevel::ShowWrongOnFramedField() {
    Kit::PlaySoundOnce(wrongSFX);
    PlayHaptic(_rules.wrongHaptic);
    if (Engine::Image* background = _inputBackgroundParent.Get()) {
        Engine::UiTweens::ToColor(*background, wrongInputColor, COLOR_DURATION)
            .SetEase(Engine::Ease::OutQuad);
    }
    if (Engine::Image* border = _inputBorderImage.Get()) {
        Engine::UiTweens::ToColor(*border, WrongBorderColor(), COLOR_DURATION).SetEase(Engine::Ease::OutQuad);
    }
    // The letters drop while the text is still in the field. Clearing it afterwards cannot count
    // as an answer, as the busy flag is set and an empty text is refused anyway.
    if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
        drop->DropLetters();
    }
    if (Engine::InputField* field = inputField.Get()) {
        field->SetText("");
    }
    // The wait runs alongside the 0.5 s turn to red, so full red lasts about 1.5 s of the 2.0 s.
    // The colours then take 0.5 s to return, and the field opens about 2.5 s after the wrong
    // answer.
    ExtensionMethods::WaitAndDo(*this, WRONG_HOLD_SECONDS, [this] {
        if (Engine::Image* background = _inputBackgroundParent.Get()) {
            Engine::UiTweens::ToColor(*background, _defaultInputColor, COLOR_DURATION)
                .SetEase(Engine::Ease::OutQuad);
        }
        Engine::Image* border = _inputBorderImage.Get();
        // Without a border there is no tween to wait for, so the field opens at 2.0 s, while the
        // background is still on its way back.
        if (border == nullptr) {
            ReopenField();
            return;
        }
        Engine::UiTweens::ToColor(*border, _defaultBorderColor, COLOR_DURATION)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete([this] { ReopenField(); });
    });
}

void TypedAnswerLevel::SetSubmitEnabled(bool enabled) {
    if (Tools::Toucher* submit = submitButtonToucher.Get()) {
        submit->SetEnabled(enabled);
        submit->isActive = enabled;
    }
}

void TypedAnswerLevel::ShowRightWithSubmitButton() {
    // The right-answer path does not turn the button on again, so a solved level cannot be
    // submitted twice.
    SetSubmitEnabled(false);
    for (const Engine::Ref<Tools::AutoColorTween>& item : changingColorItemsOnSuccess) {
        if (Tools::AutoColorTween* tween = item.Get()) {
            tween->PlayColorTween(winColor, BUTTON_COLOR_SECONDS, true);
        }
    }
    if (Tools::AutoColorTween* tween = inputFieldColorTween.Get()) {
        tween->PlayColorTween(winColorInputField, BUTTON_COLOR_SECONDS, true);
    }
    if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
        drop->AnimateCorrectEffect();
    }
    Win(0.0f, BUTTON_WIN_DELAY_SECONDS);
}

void TypedAnswerLevel::ShowWrongWithSubmitButton() {
    SetSubmitEnabled(false);
    if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
        drop->DropLetters();
    }
    if (Engine::InputField* field = inputField.Get()) {
        field->SetText("");
    }
    for (const Engine::Ref<Tools::AutoColorTween>& item : changingColorItemsOnSuccess) {
        if (Tools::AutoColorTween* tween = item.Get()) {
            tween->PlayColorTween(failColor, BUTTON_COLOR_SECONDS, true);
        }
    }
    if (Tools::AutoColorTween* tween = inputFieldColorTween.Get()) {
        tween->PlayColorTween(failColorInputField, BUTTON_COLOR_SECONDS, true);
    }
    // The fail colours are reached after 1.0 s and stay for 0.5 s. At 1.5 s they start back and
    // the button works again, 0.2 s before the colours have returned.
    ExtensionMethods::WaitAndDo(*this, WRONG_LOCK_SECONDS, [this] {
        for (const Engine::Ref<Tools::AutoColorTween>& item : changingColorItemsOnSuccess) {
            if (Tools::AutoColorTween* tween = item.Get()) {
                tween->PlayColorTweenBackward(false, BUTTON_RESTORE_SECONDS);
            }
        }
        if (Tools::AutoColorTween* tween = inputFieldColorTween.Get()) {
            tween->PlayColorTweenBackward(false, BUTTON_RESTORE_SECONDS);
        }
        SetSubmitEnabled(true);
    });
    PlayHaptic(_rules.wrongHaptic);
    if (!wrongSFX.empty()) {
        Engine::Audio::PlaySound(wrongSFX);
    }
}

}  // namespace Plumwick::Levels
