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

void Permissions::OpenAppSettings() {
    auto& session = detail::DeviceSession::Get();
    session.settingsOpen = true;
    session.leftForSettings = false;
    Device::Backend().OpenAppSettings();
}

Event<>& Permissions::OnReturnedFromSettings() {
    static Event<> s_returned;
    return s_returned;
}

}  // namespace Engine
