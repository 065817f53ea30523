/*
 * Ties one field's select and deselect events to its scale, and asks a callback given by the
 * caller whether the level is busy. Bind comes first and records the resting scale; from then on
 * the events drive the pulse, while the caret changes only when the owner calls UpdateCaret. After
 * Unbind, UpdateCaret does nothing.
 */
#include "game/levels/kit/answer/SubmittedFieldFocus.h"

#include <string>
#include <utility>

#include "core/UI/MobileCaret.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "game/levels/kit/answer/AnswerFieldPulse.h"

namespace Plumwick::Levels {

void SubmittedFieldFocus::Bind(Engine::Component& owner, Engine::InputField& field,
                               std::function<bool()> busy) {
    Unbind();
    _owner = &owner;
    _field = &field;
    _busy = std::move(busy);
    _startScale = field.GetTransform().LocalScale();
    _select = field.onSelect.Listen([this](const std::string&) { OnSelect(); });
    _deselect = field.onDeselect.Listen([this](const std::string&) { OnDeselect(); });
}

void SubmittedFieldFocus::Unbind() {
    // Both listeners hold this object's address, so they must go before it does. _owner and _busy
    // may stay, as nothing reads them without a field.
    _select.Reset();
    _deselect.Reset();
    _field = nullptr;
}

void SubmittedFieldFocus::UpdateCaret(MobileCaret* caret) const {
    const Engine::InputField* field = _field.Get();
    if (caret != nullptr && field != nullptr) {
        // A callback that was not set counts as not busy; calling an empty std::function would
        // throw.
        caret->SetCaretShown(field->IsFocused() && !(_busy && _busy()));
    }
}

void SubmittedFieldFocus::OnSelect() {
    Engine::InputField* field = _field.Get();
    if (field == nullptr) {
        return;
    }
    if (_busy && _busy()) {
        if (Engine::Component* owner = _owner.Get()) {
            const Engine::Ref<Engine::InputField> fieldRef(field);
            ExtensionMethods::WaitAndDo(*owner, 0.0f, [fieldRef] {
                if (Engine::InputField* selected = fieldRef.Get()) {
                    selected->ReleaseSelection();
                }
            });
        }
        return;
    }
    PulseSelectedField(field->GetTransform(), _startScale);
}

void SubmittedFieldFocus::OnDeselect() {
    if (Engine::InputField* field = _field.Get()) {
        SettleDeselectedField(field->GetTransform(), _startScale);
    }
}

}  // namespace Plumwick::Levels
