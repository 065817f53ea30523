#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData& pointer) {
    // A press that turned into a drag of something else (the scroll rect around the button) is
    // that drag's, not a click.
    if (pointer.dragging) {
        return;
    }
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
