/*
 * Keeps the notification switch in step with the notification manager, both after a press and when
 * the status changes elsewhere.
 */
#include "game/shell/UI/Settings/NotificationToggleButton.h"

#include "game/notifications/MyNotificationManager.h"

namespace Plumwick {

using Analytics::MyNotificationManager;

void NotificationToggleButton::OnEnable() {
    SettingsToggleButton::OnEnable();
    KeepWhileEnabled(MyNotificationManager::OnNotificationStatusChanged().Listen(
        [this](bool isAllowed) { OnNotificationStatusChanged(isAllowed); }));
}

void NotificationToggleButton::OnDisable() {
    SettingsToggleButton::OnDisable();
}

void NotificationToggleButton::ChangeState(SettingsToggleButtonState /*newState*/) {
    // A pending permission request answers later, through OnNotificationStatusChanged.
    MyNotificationManager::ReverseNotificationStatus().Forget();
    // The press has already shown the requested state; this puts back what the manager holds now,
    // so a switch-on still awaiting permission shows Off.
    ApplyState(ToSettingsToggleButtonState(MyNotificationManager::IsNotificationsAllowed()));
}

void NotificationToggleButton::OnNotificationStatusChanged(bool isAllowed) {
    const SettingsToggleButtonState state = ToSettingsToggleButtonState(isAllowed);
    ApplyState(state);
    // Reported here and not in ChangeState, so a refused request is not logged as a switch to On.
    SendSettingsEvent(ANALYTICS_TYPE, state);
}

}  // namespace Plumwick
