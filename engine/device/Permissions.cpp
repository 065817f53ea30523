/*
 * Forwards permission queries, requests and settings jumps to the backend that Device holds. The
 * notification variants are the general calls made for the Notifications kind, with the answer
 * converted to the notification side's types. Both settings jumps also mark the shared
 * DeviceSession, which keeps the state of the trip between calls.
 */
#include "engine/device/Permissions.h"

#include "engine/device/Device.h"
#include "engine/device/DeviceBackend.h"
#include "engine/device/DeviceSession.h"

namespace Engine {

PermissionState Permissions::GetState(PermissionKind kind) {
    return Device::Backend().GetPermission(kind);
}

Task<PermissionState> Permissions::RequestAsync(PermissionKind kind) {
    return Device::Backend().RequestPermissionAsync(kind);
}

namespace {

void NoteSettingsOpened() {
    auto& session = detail::DeviceSession::Get();
    session.settingsOpen = true;
    // Cleared so that an earlier trip to the settings does not count as this one.
    session.leftForSettings = false;
}

}  // namespace

void Permissions::OpenAppSettings() {
    // Marked before the backend call, so the session already shows the trip when the app is sent
    // away.
    NoteSettingsOpened();
    Device::Backend().OpenAppSettings();
}

NotificationPermissionStatus Permissions::NotificationPermissionToPost() {
    return NotificationPermissionStatusOf(GetState(PermissionKind::Notifications));
}

NotificationPermissionRequest Permissions::RequestNotificationPermission() {
    return NotificationPermissionRequest(RequestAsync(PermissionKind::Notifications));
}

void Permissions::OpenNotificationSettings() {
    NoteSettingsOpened();
    Device::Backend().OpenNotificationSettings();
}

Event<>& Permissions::OnReturnedFromSettings() {
    static Event<> s_returned;
    return s_returned;
}

}  // namespace Engine
