#pragma once

#include "engine/async/Task.h"
#include "game/common/SaveData/PermissionsSaveData.h"
#include "game/levels/framework/AskingPermissionType.h"

namespace Plumwick {

// The platform's permission states and the record of what the player was asked.
class PermissionQuery final {
public:
    PermissionQuery() = delete;

    // The engine's permission service decides, so no level opens a sensor without the player's
    // consent; types this platform never asks for are Granted.
    static Engine::Task<AskState> GetAskStateAsync(AskingPermissionType type);
    // Camera, microphone, location and pedometer keep an asked flag; other types change nothing.
    static Engine::Task<> MarkAskedAsync(AskingPermissionType type);
    static Engine::Task<> MarkLocationGrantedAsync();
    // Null while the records are not loaded.
    static Engine::Task<PermissionsSaveData::PermissionsSaveDataContainer*> GetPermissionsDataAsync();
};

}  // namespace Plumwick
