#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandlers.h"

namespace Engine {

// The listeners of a button's click.
class ButtonClickedEvent final : public UiEvent<> {};

// A selectable that raises onClick when a press is released over it, or on submit, while it is
// interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    ButtonClickedEvent onClick;

    void OnPointerClick(const PointerEventData& pointer) override;
    void OnSubmit(const BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace Engine
