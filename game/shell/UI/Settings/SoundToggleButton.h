#pragma once

#include "game/shell/UI/Settings/SettingsToggleButton.h"

namespace Plumwick {

// The sound-effects switch.
class SoundToggleButton final : public SettingsToggleButton {
public:
    static constexpr const char* ANALYTICS_TYPE = "sound";

protected:
    // Tells the levels, reports the new state, then flips the stored setting.
    void ChangeState(SettingsToggleButtonState newState) override;
};

}  // namespace Plumwick
