#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on; without allowSwitchOff also at least one.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool allow);

    bool AnyTogglesOn() const;
    // The members that are on and active.
    std::vector<Toggle*> ActiveToggles() const;
    // The first active member that is on, or null.
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);

    // Toggles join and leave through Toggle::SetGroup and their enable/disable.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other member off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    // Without allowSwitchOff: turns the first member on when none is, and leaves one on when several are.
    void EnsureValidState();

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engine
