#include "game/levels/201-300/Level201/Level201.h"

#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// Nothing selected. Inside a selection change the event system is clearing it already (and would
// refuse the call).
void ClearSelection() {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (events != nullptr && !events->AlreadySelecting()) {
        events->SetSelectedGameObject(nullptr);
    }
}

void TweenColor(Engine::Image* image, const Engine::Color& color) {
    if (image != nullptr) {
        Engine::UiTweens::ToColor(*image, color, Level201::COLOR_DURATION).SetEase(Engine::Ease::OutQuad);
    }
}

}  // namespace

void Level201::Start() {
    if (Engine::InputField* field = inputField.Get()) {
        _startScale = field->GetTransform().LocalScale();
    }
    if (Engine::Image* background = _inputBackgroundParent.Get()) {
        _defaultInputColor = background->GetColor();
    }
    if (Engine::Image* border = _inputBorderImage.Get()) {
        _defaultBorderColor = border->GetColor();
    }
    Unsubscribe();
    if (Engine::InputField* field = inputField.Get()) {
        field->onValueChanged.Subscribe(*this, &Level201::OnValueChanged);
        field->onEndEdit.Subscribe(*this, &Level201::ResultCheck);
        field->onSelect.Subscribe(*this, &Level201::OnSelectInput);
        field->onDeselect.Subscribe(*this, &Level201::OnDeselectInput);
    }
}

void Level201::OnDestroy() {
    Unsubscribe();
}

void Level201::Unsubscribe() {
    if (Engine::InputField* field = inputField.Get()) {
        field->onValueChanged.Unsubscribe(*this, &Level201::OnValueChanged);
        field->onEndEdit.Unsubscribe(*this, &Level201::ResultCheck);
        field->onSelect.Unsubscribe(*this, &Level201::OnSelectInput);
        field->onDeselect.Unsubscribe(*this, &Level201::OnDeselectInput);
    }
}

void Level201::SetCaretShown(bool shown) {
    if (MobileCaret* caret = mobileCaret.Get()) {
        caret->SetCaretShown(shown);
    }
}

// Clearing the selection ends the edit, which already judges the text; the processing flag makes
// the second check do nothing.
void Level201::OnValueChanged(const std::string& text) {
    const Engine::InputField* field = inputField.Get();
    if (field == nullptr || field->CharacterLimit() <= 0 ||
        static_cast<int>(Engine::Utf8::Decode(text).size()) != field->CharacterLimit()) {
        return;
    }
    ClearSelection();
    ResultCheck(text);
}

void Level201::OnSelectInput(const std::string&) {
    if (_isProcessing) {
        // The event system refuses a new selection while it is still selecting this field.
        ExtensionMethods::WaitAndDo(*this, 0.0f, [] { ClearSelection(); });
        return;
    }
    SetCaretShown(true);
    Engine::InputField* field = inputField.Get();
    if (field == nullptr) {
        return;
    }
    Engine::Transform& transform = field->GetTransform();
    Engine::Tweens::Kill(transform);
    const Engine::Ref<Engine::Transform> target(&transform);
    const glm::vec3 grown = _startScale * SCALE_FACTOR;
    Engine::TransformTweens::Scale(transform, _startScale / SCALE_FACTOR, SCALE_DURATION)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([target, grown] {
            if (Engine::Transform* alive = target.Get()) {
                Engine::TransformTweens::Scale(*alive, grown, SCALE_DURATION).SetEase(Engine::Ease::InQuad);
            }
        });
}

void Level201::OnDeselectInput(const std::string&) {
    SetCaretShown(false);
    if (Engine::InputField* field = inputField.Get()) {
        Engine::Transform& transform = field->GetTransform();
        Engine::Tweens::Kill(transform);
        Engine::TransformTweens::Scale(transform, _startScale, SCALE_DURATION).SetEase(Engine::Ease::InQuad);
    }
}

// Exact text: " 70" and "70 " are wrong.
void Level201::ResultCheck(const std::string& text) {
    if (_isProcessing || text.empty()) {
        return;
    }
    _isProcessing = true;
    SetCaretShown(false);
    // The selection goes before the field is switched off: a switched-off field would miss its
    // deselection and refuse the next one.
    ClearSelection();
    if (Engine::InputField* field = inputField.Get()) {
        field->SetEnabled(false);
    }
    if (text == CORRECT_ANSWER) {
        LevelComplete();
    } else {
        HandleWrongAnswer();
    }
}

void Level201::LevelComplete() {
    Kit::PlaySoundOnce(correctSFX);
    PlayHaptic(HapticPresetType::Success);
    if (Tools::AutoColorTween* tween = _inputBackgroundAutoColor.Get()) {
        tween->ChangeInitialColor(correctColor, false);
    }
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    if (Engine::Image* border = _inputBorderImage.Get()) {
        sequence.Append(
            Engine::UiTweens::ToColor(*border, correctColor, COLOR_DURATION).SetEase(Engine::Ease::OutQuad));
    }
    if (Engine::Image* background = _inputBackgroundParent.Get()) {
        sequence.Append(Engine::UiTweens::ToColor(*background, correctColor, COLOR_DURATION)
                            .SetEase(Engine::Ease::OutQuad));
    }
    sequence.SetTarget(*this).OnComplete([this] {
        if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
            drop->AnimateCorrectEffect();
        }
        ExtensionMethods::WaitAndDo(*this, WIN_WAIT_SECONDS,
                                    [this] { Win(WIN_COLOR_DELAY_SECONDS, WIN_DELAY_SECONDS); });
    });
}

void Level201::HandleWrongAnswer() {
    Kit::PlaySoundOnce(wrongSFX);
    PlayHaptic(HapticPresetType::Failure);
    TweenColor(_inputBackgroundParent.Get(), wrongInputColor);
    TweenColor(_inputBorderImage.Get(), wrongInputBorderColor);
    if (InputFieldDropAnimation* drop = dropAnimation.Get()) {
        drop->DropLetters();
    }
    if (Engine::InputField* field = inputField.Get()) {
        field->SetText("");
    }
    ExtensionMethods::WaitAndDo(*this, WRONG_HOLD_SECONDS, [this] {
        const auto reopen = [this] {
            if (Engine::InputField* field = inputField.Get()) {
                field->SetEnabled(true);
            }
            _isProcessing = false;
        };
        TweenColor(_inputBackgroundParent.Get(), _defaultInputColor);
        if (Engine::Image* border = _inputBorderImage.Get()) {
            Engine::UiTweens::ToColor(*border, _defaultBorderColor, COLOR_DURATION)
                .SetEase(Engine::Ease::OutQuad)
                .OnComplete(reopen);
        } else {
            reopen();
        }
    });
}

}  // namespace Plumwick::Levels
