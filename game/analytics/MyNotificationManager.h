#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "engine/content/ServiceCallLog.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/analytics/INotificationSettingsAccess.h"

namespace Plumwick::Analytics {

// Local notifications (daily gift and re-engagement), switched on and off by the player and kept in
// the settings record. This stand-in records what it would schedule or cancel in
// logs/notifications.jsonl. Main thread.
class MyNotificationManager final : public Engine::Component {
public:
    static MyNotificationManager* Instance();

    // Where the on/off flag is kept; without one the flag starts on and is not stored.
    static void SetSettingsAccess(std::shared_ptr<INotificationSettingsAccess> settingsAccess);

    // Reads the stored flag and schedules (on) or cancels (off) the notifications.
    static Engine::Task<> InitAsync();
    // Valid after InitAsync.
    static bool IsNotificationsAllowed();
    // A new value is stored, applied, raised and logged; the same value does nothing.
    static void SetNotificationsAllowed(bool allowed);
    // On: off at once. Off: asks for the permission and switches on only when it is granted.
    static Engine::Task<> ReverseNotificationStatus();
    static Engine::Event<bool>& OnNotificationStatusChanged();

    static const Engine::ServiceCallLog& CallLog();
    static void ResetForTests();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Plumwick::Analytics
