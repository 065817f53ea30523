#pragma once

namespace Engine {

enum class PermissionKind { Camera, Microphone, Location, Pedometer, Notifications };

// What asking for a permission would lead to: nothing to ask, the system dialog, or only the
// app's settings page.
enum class PermissionState { Granted, NotDetermined, DeniedOrRestricted };

}  // namespace Engine
