#pragma once

#include "engine/device/LocalNotificationsBackend.h"
#include "engine/device/NotificationSetFile.h"

namespace Engine {

// The desktop has no notification tray of ours: the set is kept in the data folder and each change
// is one log line (when and on which channel, never the text). Nothing ever opens the game from a
// notification here.
class DesktopNotificationsBackend final : public LocalNotificationsBackend {
public:
    void RegisterChannel(const NotificationChannelInfo& channel) override { _set.RegisterChannel(channel); }
    bool HasChannel(const std::string& channelId) override { return _set.HasChannel(channelId); }
    void Send(const LocalNotification& notification) override;
    void Cancel(int32_t id) override;
    void CancelAll() override;
    std::vector<LocalNotification> Scheduled() override { return _set.Pending(); }
    std::optional<LocalNotification> LaunchIntent() override { return std::nullopt; }

private:
    NotificationSetFile _set;
};

}  // namespace Engine
