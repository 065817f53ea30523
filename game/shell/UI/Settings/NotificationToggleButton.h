#pragma once

#include "engine/scene/Event.h"
#include "game/shell/UI/Settings/SettingsToggleButton.h"

namespace Plumwick {

// The local-notifications switch. It shows what the notification manager holds rather than what
// was asked for: switching on waits for the system's permission, and a refusal leaves it Off.
// While enabled it reports every switch of notifications, wherever it was made.
class NotificationToggleButton final : public SettingsToggleButton {
public:
    static constexpr const char* ANALYTICS_TYPE = "notification";

protected:
    void OnEnable() override;
    void OnDisable() override;
    void ChangeState(SettingsToggleButtonState newState) override;

private:
    void OnNotificationStatusChanged(bool isAllowed);
};

}  // namespace Plumwick
