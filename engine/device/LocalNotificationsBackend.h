#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/device/LocalNotification.h"

namespace Engine {

// Where local notifications go: the phone's notification service, the desktop's stored set, a
// test's script. Main thread.
class LocalNotificationsBackend {
public:
    virtual ~LocalNotificationsBackend() = default;

    virtual void RegisterChannel(const NotificationChannelInfo& channel) = 0;
    virtual bool HasChannel(const std::string& channelId) = 0;
    // The channel is registered and the id not negative (LocalNotifications checks).
    virtual void Send(const LocalNotification& notification) = 0;
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAll() = 0;
    // Still to fire, earliest first (by id for the same time).
    virtual std::vector<LocalNotification> Scheduled() = 0;
    // The notification that opened the app in this run, none otherwise. May throw when the system's
    // answer cannot be read.
    virtual std::optional<LocalNotification> LaunchIntent() = 0;
};

}  // namespace Engine
