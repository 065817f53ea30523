#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/device/LocalNotificationsBackend.h"
#include "engine/device/NotificationSetFile.h"

namespace Engine {

// The test and headless backend: keeps the set as the desktop does, and the test says which
// notification (if any) opened the app, or that reading it fails.
class ScriptedNotificationsBackend final : public LocalNotificationsBackend {
public:
    void SetLaunchIntent(std::optional<LocalNotification> notification) {
        _launchIntent = std::move(notification);
    }
    // LaunchIntent throws std::runtime_error with this message.
    void FailLaunchIntent(std::string message) { _launchFailure = std::move(message); }
    // Every notification sent, in order, cancelled ones included.
    const std::vector<LocalNotification>& Sent() const { return _sent; }
    int CancelAllCount() const { return _cancelAllCount; }

    void RegisterChannel(const NotificationChannelInfo& channel) override { _set.RegisterChannel(channel); }
    bool HasChannel(const std::string& channelId) override { return _set.HasChannel(channelId); }
    void Send(const LocalNotification& notification) override;
    void Cancel(int32_t id) override { _set.Remove(id); }
    void CancelAll() override;
    std::vector<LocalNotification> Scheduled() override { return _set.Pending(); }
    std::optional<LocalNotification> LaunchIntent() override;

private:
    NotificationSetFile _set;
    std::optional<LocalNotification> _launchIntent;
    std::optional<std::string> _launchFailure;
    std::vector<LocalNotification> _sent;
    int _cancelAllCount = 0;
};

}  // namespace Engine
