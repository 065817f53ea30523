#pragma once

#include "engine/async/Task.h"
#include "game/notifications/INotificationSettingsAccess.h"

namespace Plumwick {

class SettingsSaveData;

// The notification manager's flag in the shell's settings record. The record must outlive this
// view (the save manager owns it for the run).
class NotificationSettingsAccess final : public Analytics::INotificationSettingsAccess {
public:
    explicit NotificationSettingsAccess(SettingsSaveData& record) : _record(record) {}

    Engine::Task<bool> ReadEnabledAsync() override;
    Engine::Task<bool> SaveEnabledAsync(bool enabled) override;

private:
    SettingsSaveData& _record;
};

}  // namespace Plumwick
