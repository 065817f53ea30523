/*
 * Runs a typed-answer level from the events of its input field. Selecting and deselecting swap the
 * caret and the placeholder, while the end of an edit locks the field and judges the text. A right
 * answer leaves it locked and chains the bar's fill, the shape's animation and Win; a wrong one
 * clears the text and unlocks it after a delay.
 */
#include "game/levels/101-200/Level122/Level122.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/InputFieldDropAnimation.h"
#include "core/UI/MobileCaret.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace Plumwick::Levels {

void Level122::Start() {
    if (AnimationTrigger* shape = _shapeAnimTrigger.Get()) {
        // Stays hidden until the bar is full; the fill's completion handler turns it back on.
        shape->GetSceneObject().SetActive(false);
    }
    SetCaretShown(false);
    if (Engine::InputField* field = _inputField.Get()) {
        Listen(field->onSelect, &Level122::OnSelected);
        Listen(field->onDeselect, &Level122::OnDeselected);
        Listen(field->onEndEdit, &Level122::OnEndEdit);
    }
}

// Switches just the caret's image on or off, and does nothing if the caret or its image is
// missing.
void Level122::SetCaretShown(bool shown) {
    if (MobileCaret* caret = _mobileCaret.Get()) {
        if (Engine::Image* image = caret->caretImage.Get()) {
            image->SetEnabled(shown);
        }
    }
}

void Level122::OnSelected(const std::string&) {
    SetCaretShown(true);
    if (Engine::InputField* field = _inputField.Get()) {
        if (Engine::Graphic* placeholder = field->Placeholder()) {
            placeholder->GetSceneObject().SetActive(false);
        }
    }
}

void Level122::OnDeselected(const std::string&) {
    SetCaretShown(false);
    if (Engine::InputField* field = _inputField.Get()) {
        if (Engine::Graphic* placeholder = field->Placeholder()) {
            placeholder->GetSceneObject().SetActive(true);
        }
    }
}

// The text as typed, not trimmed: " 85" is not the answer.
void Level122::OnEndEdit(const std::string& text) {
    Engine::InputField* field = _inputField.Get();
    if (field == nullptr) {
        return;
    }
    // Locked before the text is judged, so no new edit can begin during the fill or the penalty.
    // An edit that ends empty is also a wrong answer and locks the field.
    field->SetInteractable(false);
    if (text == CORRECT_ANSWER) {
        Engine::Image* fill = _fillImage.Get();
        if (fill == nullptr) {
            return;
        }
        // The tween's callbacks outlive this call, so they hold a Ref and check it on each use; if
        // the image is gone, the getter reports 1, the end value.
        const Engine::Ref<Engine::Image> image = fill;
        Engine::Tweens::To<float>(
            *fill, [image] { return image ? image->FillAmount() : 1.0f; },
            [image](const float& amount) {
                if (Engine::Image* alive = image.Get()) {
                    alive->SetFillAmount(amount);
                }
            },
            1.0f, FILL_SECONDS)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([this] {
                if (AnimationTrigger* shape = _shapeAnimTrigger.Get()) {
                    // Start switched this object off, so it is made active before its animation is
                    // triggered.
                    shape->GetSceneObject().SetActive(true);
                    shape->TriggerAnimation();
                }
                Win(1.0f, 2.0f);
            });
        return;
    }
    // The letters drop while the field still holds the typed text; clearing it comes after.
    if (InputFieldDropAnimation* drop = _dropAnimation.Get()) {
        drop->DropLetters();
    }
    field->SetText("");
    const Engine::Ref<Engine::InputField> locked = field;
    // The unlock runs later, when the field may no longer exist, hence the Ref and the check.
    ExtensionMethods::WaitAndDo(*this, WRONG_LOCK_SECONDS, [locked] {
        if (Engine::InputField* alive = locked.Get()) {
            alive->SetInteractable(true);
        }
    });
}

}  // namespace Plumwick::Levels
