/*
 * Pointer clicks and submits both end in Press, which raises onClick only while the button is
 * active, enabled and interactable.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData& /*pointer*/) {
    Press();
}

void Button::OnSubmit(const BaseEventData& /*eventData*/) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick.Invoke();
}

}  // namespace Engine
