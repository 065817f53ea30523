/*
 * Takes a typed number and judges it when the field loses its selection or when the text reaches
 * the character limit. Both ways end in OnInputDeselected, where _isProcessing lets one entry
 * through at a time. A right answer disables the field and wins; a wrong one drops the letters,
 * flashes the images and opens the field again after a delay.
 */
#include "game/levels/101-200/Level186/Level186.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf8.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace Plumwick::Levels {

void Level186::Start() {
    SetCaretShown(false);
    if (Engine::InputField* field = _inputField.Get()) {
        Listen(field->onSelect, &Level186::OnInputSelected);
        Listen(field->onDeselect, &Level186::OnInputDeselected);
        Listen(field->onValueChanged, &Level186::OnInputValueChanged);
    }
}

void Level186::SetCaretShown(bool shown) {
    if (MobileCaret* caret = _mobileCaret.Get()) {
        caret->SetCaretShown(shown);
    }
}

void Level186::OnInputSelected(const std::string&) {
    SetCaretShown(true);
    Engine::InputField* field = _inputField.Get();
    if (field == nullptr) {
        return;
    }
    Engine::Transform& transform = field->GetTransform();
    // Ends a pulse still running and returns to the rest size, so quick repeated selections don't
    // start from an enlarged scale and add up.
    Engine::Tweens::Kill(transform);
    const glm::vec3 rest{FIELD_SCALE, FIELD_SCALE, FIELD_SCALE};
    transform.SetLocalScale(rest);
    Engine::TransformTweens::Scale(transform, rest + glm::vec3{PULSE_AMOUNT, PULSE_AMOUNT, 0.0f},
                                   PULSE_SECONDS)
        .SetLoops(2, Engine::LoopType::Yoyo);
}

void Level186::OnInputValueChanged(const std::string& text) {
    Engine::InputField* field = _inputField.Get();
    // The limit is compared with decoded characters, not bytes. A limit of zero or less turns this
    // automatic entry off, and the text cleared after a fail has length 0, so it never counts as a
    // full entry.
    if (field == nullptr || field->CharacterLimit() <= 0 ||
        static_cast<int>(Engine::Utf8::Decode(text).size()) != field->CharacterLimit()) {
        return;
    }
    // Releasing the selection may judge the text through the deselect event already; the
    // processing flag keeps the entry from being judged twice.
    field->DeactivateInputField();
    field->ReleaseSelection();
    OnInputDeselected(field->Text());
}

// Exact text: " 20" and "020" are wrong.
void Level186::OnInputDeselected(const std::string&) {
    const Engine::InputField* field = _inputField.Get();
    // Leaving an empty field is not a wrong answer, so the player may select and deselect it
    // freely.
    if (field == nullptr || _isProcessing || field->Text().empty()) {
        return;
    }
    // Stays set after a win; after a wrong answer only the retry callback clears it.
    _isProcessing = true;
    if (field->Text() == std::to_string(_targetValue)) {
        LevelComplete();
    } else {
        FailCondition();
    }
}

void Level186::LevelComplete() {
    if (_isLevelComplete) {
        return;
    }
    _isLevelComplete = true;
    for (const Engine::Ref<AnimationTrigger>& outline : _outlineAnimations) {
        if (AnimationTrigger* trigger = outline.Get()) {
            trigger->TriggerAnimation();
        }
    }
    if (Engine::InputField* field = _inputField.Get()) {
        field->SetEnabled(false);
    }
    Win(WIN_COLOR_DELAY_SECONDS, WIN_DELAY_SECONDS);
}

void Level186::FailCondition() {
    SetCaretShown(false);
    const Engine::Ref<Engine::InputField> fieldRef = _inputField;
    const Engine::Ref<InputFieldDropAnimation> dropRef = _dropAnimation;
    // The letters must drop before SetText empties the field, or the drop would begin with no text
    // in it. The references are checked again when the delay ends.
    ExtensionMethods::WaitAndDo(*this, DROP_DELAY_SECONDS, [fieldRef, dropRef] {
        if (InputFieldDropAnimation* drop = dropRef.Get()) {
            drop->DropLetters();
        }
        if (Engine::InputField* field = fieldRef.Get()) {
            field->SetText("");
            field->SetEnabled(false);
        }
    });
    for (const Engine::Ref<Engine::Image>& item : _inputAreaImages) {
        if (Engine::Image* image = item.Get()) {
            Engine::UiTweens::ColorKeepAlpha(*image, _failColor, FLASH_SECONDS)
                .SetLoops(2, Engine::LoopType::Yoyo);
        }
    }
    // This must run later than the drop above. In the reverse order the drop would disable the
    // field after it was enabled here, and nothing would enable it again.
    ExtensionMethods::WaitAndDo(*this, RETRY_SECONDS, [this] {
        if (Engine::InputField* field = _inputField.Get()) {
            field->SetEnabled(true);
        }
        SetCaretShown(true);
        _isProcessing = false;
    });
}

}  // namespace Plumwick::Levels
