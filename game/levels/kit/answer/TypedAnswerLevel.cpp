#include "game/levels/kit/answer/TypedAnswerLevel.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/content/CultureInfo.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {
namespace {

constexpr float COLOR_SECONDS = 1.0f;
constexpr float RESTORE_SECONDS = 0.2f;
constexpr float WIN_DELAY_SECONDS = 1.5f;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string ToLower(std::string_view text) {
    return Engine::CultureInfo::CurrentCulture()->ToLower(text);
}

}  // namespace

TypedAnswerLevel::Verdict TypedAnswerLevel::Judge(std::string_view typed, std::string_view answer) {
    const std::string entry = ToLower(Trimmed(typed));
    if (entry.empty()) {
        return Verdict::Empty;
    }
    return entry == ToLower(answer) ? Verdict::Right : Verdict::Wrong;
}

void TypedAnswerLevel::Start() {
    Unsubscribe();
    correctAnswer = ResolveAnswer();
    if (Tools::Toucher* submit = submitButtonToucher.Get()) {
        submit->onClick.Subscribe(*this, &TypedAnswerLevel::OnSubmitClicked);
    }
}

void TypedAnswerLevel::OnDestroy() {
    Unsubscribe();
}

void TypedAnswerLevel::Unsubscribe() {
    if (Tools::Toucher* submit = submitButtonToucher.Get()) {
        submit->onClick.Unsubscribe(*this, &TypedAnswerLevel::OnSubmitClicked);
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
    switch (Judge(field->Text(), correctAnswer)) {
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

void TypedAnswerLevel::SetSubmitEnabled(bool enabled) {
    if (Tools::Toucher* submit = submitButtonToucher.Get()) {
        submit->SetEnabled(enabled);
        submit->isActive = enabled;
    }
}

void TypedAnswerLevel::OnRightAnswer() {
    SetSubmitEnabled(false);
    for (const Engine::Ref<Tools::AutoColorTween>& item : changingColorItemsOnSuccess) {
        if (Tools::AutoColorTween* tween = item.Get()) {
            tween->PlayColorTween(winColor, COLOR_SECONDS, true);
        }
    }
    if (Tools::AutoColorTween* tween = inputFieldColorTween.Get()) {
        tween->PlayColorTween(winColorInputField, COLOR_SECONDS, true);
    }
    if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
        drop->AnimateCorrectEffect();
    }
    Win(0.0f, WIN_DELAY_SECONDS);
}

void TypedAnswerLevel::OnWrongAnswer() {
    SetSubmitEnabled(false);
    if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
        drop->DropLetters();
    }
    if (Engine::InputField* field = inputField.Get()) {
        field->SetText("");
    }
    for (const Engine::Ref<Tools::AutoColorTween>& item : changingColorItemsOnSuccess) {
        if (Tools::AutoColorTween* tween = item.Get()) {
            tween->PlayColorTween(failColor, COLOR_SECONDS, true);
        }
    }
    if (Tools::AutoColorTween* tween = inputFieldColorTween.Get()) {
        tween->PlayColorTween(failColorInputField, COLOR_SECONDS, true);
    }
    ExtensionMethods::WaitAndDo(*this, WRONG_LOCK_SECONDS, [this] {
        for (const Engine::Ref<Tools::AutoColorTween>& item : changingColorItemsOnSuccess) {
            if (Tools::AutoColorTween* tween = item.Get()) {
                tween->PlayColorTweenBackward(false, RESTORE_SECONDS);
            }
        }
        if (Tools::AutoColorTween* tween = inputFieldColorTween.Get()) {
            tween->PlayColorTweenBackward(false, RESTORE_SECONDS);
        }
        SetSubmitEnabled(true);
    });
    PlayHaptic(HapticPresetType::Failure);
    if (!wrongSFX.empty()) {
        Engine::Audio::PlaySound(wrongSFX);
    }
}

}  // namespace Plumwick::Levels
