/*
 * Checks what callers pass, then hands it to one shared backend that holds the channels and the
 * scheduled set. The backend is created on first use unless one was set before, and stays until it
 * is replaced or dropped. A channel has to be registered before a notification is sent on it.
 */
#include "engine/device/LocalNotifications.h"

#include <stdexcept>
#include <utility>

#include "engine/app/Runtime.h"
#include "engine/device/DesktopNotificationsBackend.h"
#include "engine/device/ScriptedNotificationsBackend.h"

namespace Engine {
namespace {

std::shared_ptr<LocalNotificationsBackend> s_backend;

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannelInfo& channel) {
    if (channel.id.empty()) {
        throw std::invalid_argument("channel.id: must not be empty");
    }
    Backend().RegisterChannel(channel);
}

void LocalNotifications::Send(const LocalNotification& notification) {
    if (notification.channelId.empty()) {
        throw std::invalid_argument("notification.channelId: must not be empty");
    }
    if (notification.id < 0) {
        throw std::invalid_argument("notification.id: must not be negative");
    }
    // The argument checks above come first, so a malformed notification throws without creating a
    // backend.
    LocalNotificationsBackend& backend = Backend();
    // Asked of the backend in use, since no list of channels is kept here.
    if (!backend.HasChannel(notification.channelId)) {
        throw std::logic_error("LocalNotifications: channel " + notification.channelId +
                               " is not registered");
    }
    backend.Send(notification);
}

void LocalNotifications::Cancel(int32_t id) {
    Backend().Cancel(id);
}

void LocalNotifications::CancelAll() {
    Backend().CancelAll();
}

std::vector<LocalNotification> LocalNotifications::Scheduled() {
    return Backend().Scheduled();
}

std::optional<LocalNotification> LocalNotifications::LaunchIntent() {
    return Backend().LaunchIntent();
}

ScriptedNotificationsBackend& LocalNotifications::UseScriptedBackend() {
    auto scripted = std::make_shared<ScriptedNotificationsBackend>();
    // Taken before the move empties the pointer. The shared pointer owns the object, so the
    // reference is good only while that backend stays installed.
    ScriptedNotificationsBackend& reference = *scripted;
    SetBackend(std::move(scripted));
    return reference;
}

void LocalNotifications::UseDesktopBackend() {
    SetBackend(std::make_shared<DesktopNotificationsBackend>());
}

void LocalNotifications::UseDefaultBackend() {
    // Nothing is created here; the next call that needs a backend picks one again.
    s_backend.reset();
}

void LocalNotifications::SetBackend(std::shared_ptr<LocalNotificationsBackend> backend) {
    if (backend == nullptr) {
        throw std::invalid_argument("backend: must not be null");
    }
    s_backend = std::move(backend);
}

LocalNotificationsBackend& LocalNotifications::Backend() {
    if (s_backend == nullptr) {
        // The options are read only once the runtime is booted; before that the scripted backend
        // is chosen.
        if (Runtime::IsBooted() && !Runtime::Options().headless) {
            s_backend = std::make_shared<DesktopNotificationsBackend>();
        } else {
            s_backend = std::make_shared<ScriptedNotificationsBackend>();
        }
    }
    return *s_backend;
}

}  // namespace Engine
