#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"  // Group() hands it out: users need the whole type
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandlers.h"

namespace Engine {

class Graphic;

// The listeners of a toggle's value; each gets the new value.
class ToggleEvent final : public UiEvent<bool> {};

// An on/off selectable; a click flips it. In a group at most one member is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    // Shown while the toggle is on (the check mark).
    Ref<Graphic> graphic;
    // Raised only when the value changes, whether by a click or by SetIsOn.
    ToggleEvent onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* Group() const;
    // Leaves the old group and joins the new one (null: none).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& pointer) override;
    void OnSubmit(const BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    // Shows the check mark as the value says, also when it was assigned after the toggle was made.
    void Start() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    void InternalToggle();
    void ShowGraphic();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
};

}  // namespace Engine
