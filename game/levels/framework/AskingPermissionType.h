#pragma once

#include <cstdint>
#include <optional>

#include "engine/device/PermissionKind.h"

namespace Plumwick {

// The device permission a level needs before it opens.
enum class AskingPermissionType : int32_t {
    None = 0,
    Camera = 1,
    Microphone = 2,
    Notifications = 3,
    Location = 4,
    Storage = 5,
    Pedometer = 6
};

// What asking would lead to: nothing, the system dialog, or only the app's settings page.
enum class AskState : int32_t { Granted = 0, NotDetermined = 1, DeniedOrRestricted = 2 };

// The engine's permission of a type; none for types this platform never asks for (None, Storage).
std::optional<Engine::PermissionKind> ToPermissionKind(AskingPermissionType type);

}  // namespace Plumwick
