/*
 * Flips an on/off value, keeps the check graphic in step with it and tells the toggle's group.
 * Clicks, submits and SetIsOn all end in Set, which writes the value, lets an active group adjust
 * it, then updates the graphic and raises onValueChanged. Membership follows enabling: OnEnable
 * registers the toggle and OnDisable unregisters it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

ToggleGroup* Toggle::Group() const {
    return _group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get(); old != nullptr) {
        old->UnregisterToggle(*this);
    }
    _group = group;
    // An inactive toggle only stores the group here; OnEnable registers it later.
    if (group != nullptr && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (_isOn) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::OnPointerClick(const PointerEventData& /*pointer*/) {
    InternalToggle();
}

void Toggle::OnSubmit(const BaseEventData& /*eventData*/) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get(); group != nullptr) {
        group->RegisterToggle(*this);
        if (_isOn && group->IsActiveAndEnabled()) {
            group->NotifyToggleOn(*this);
        }
    }
    ShowGraphic();
}

void Toggle::Start() {
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = _group.Get(); group != nullptr) {
        group->UnregisterToggle(*this);
    }
    Selectable::OnDisable();
}

void Toggle::Set(bool value, bool notify) {
    const bool before = _isOn;
    _isOn = value;
    ToggleGroup* group = _group.Get();
    // _isOn is already written, so AnyTogglesOn counts the new value. Without allowSwitchOff,
    // switching off the only member that is on finds none on and sets it back to true; before is
    // true as well, so nothing is raised. Other members go off, and their listeners run, before
    // this toggle's own.
    if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The last member that is on may not go off unless the group allows it.
        if (_isOn || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
            _isOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    if (_isOn == before) {
        return;
    }
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(_isOn);
    }
}

void Toggle::InternalToggle() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    SetIsOn(!_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* check = graphic.Get(); check != nullptr) {
        check->SetEnabled(_isOn);
    }
}

}  // namespace Engine
