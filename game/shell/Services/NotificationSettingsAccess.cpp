/*
 * Reads and writes one flag of the settings record; a save changes only Notifications.Enabled and
 * passes on the record's own result.
 */
#include "game/shell/Services/NotificationSettingsAccess.h"

#include "game/common/SaveData/SettingsSaveData.h"

namespace Plumwick {

Engine::Task<bool> NotificationSettingsAccess::ReadEnabledAsync() {
    const auto* container = co_await _record.GetDataContainerAsync();
    co_return container->Notifications.Enabled;
}

Engine::Task<bool> NotificationSettingsAccess::SaveEnabledAsync(bool enabled) {
    co_return co_await _record.SaveAsync(
        [enabled](auto& container) { container.Notifications.Enabled = enabled; });
}

}  // namespace Plumwick
