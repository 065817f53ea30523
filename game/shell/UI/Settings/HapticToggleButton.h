#pragma once

#include "game/shell/UI/Settings/SettingsToggleButton.h"

namespace Plumwick {

// The haptics switch.
class HapticToggleButton final : public SettingsToggleButton {
public:
    static constexpr const char* ANALYTICS_TYPE = "haptic";

protected:
    // Tells the levels, reports the new state, then flips the stored setting.
    void ChangeState(SettingsToggleButtonState newState) override;
};

}  // namespace Plumwick
