/*
 * Joins two sources of permission knowledge: the engine's live state, and a saved record of what
 * was asked and granted. GetAskStateAsync reads only the live state. The two Mark methods get the
 * record through RequiredRecord and throw when it is absent, while GetPermissionsDataAsync goes
 * through Record and returns null instead. A write changes the loaded container in place and then
 * awaits SaveAsync.
 */
#include "game/levels/framework/PermissionQuery.h"

#include <memory>
#include <stdexcept>

#include "engine/device/Permissions.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"

namespace Plumwick {
namespace {

// Null at whichever link is absent: the services, the save manager or the record itself.
std::shared_ptr<PermissionsSaveData> Record() {
    GameServices* services = GameServices::Instance();
    SaveManagerService* saves = services != nullptr ? services->SaveManagerService() : nullptr;
    return saves != nullptr ? saves->GetPermissionsSaveData() : nullptr;
}

std::shared_ptr<PermissionsSaveData> RequiredRecord() {
    std::shared_ptr<PermissionsSaveData> record = Record();
    if (record == nullptr) {
        throw std::logic_error("PermissionQuery: the permissions record is not loaded");
    }
    return record;
}

}  // namespace

// There is no default case, so None, Storage and a value outside the list all end at nullopt.
std::optional<Engine::PermissionKind> ToPermissionKind(AskingPermissionType type) {
    switch (type) {
        case AskingPermissionType::Camera:
            return Engine::PermissionKind::Camera;
        case AskingPermissionType::Microphone:
            return Engine::PermissionKind::Microphone;
        case AskingPermissionType::Notifications:
            return Engine::PermissionKind::Notifications;
        case AskingPermissionType::Location:
            return Engine::PermissionKind::Location;
        case AskingPermissionType::Pedometer:
            return Engine::PermissionKind::Pedometer;
        case AskingPermissionType::None:
        case AskingPermissionType::Storage:
            break;
    }
    return std::nullopt;
}

Engine::Task<AskState> PermissionQuery::GetAskStateAsync(AskingPermissionType type) {
    const std::optional<Engine::PermissionKind> kind = ToPermissionKind(type);
    // Storage, for example, maps to nullopt and so reports Granted without the engine being
    // queried.
    if (!kind) {
        co_return AskState::Granted;
    }
    switch (Engine::Permissions::GetState(*kind)) {
        case Engine::PermissionState::Granted:
            co_return AskState::Granted;
        case Engine::PermissionState::NotDetermined:
            co_return AskState::NotDetermined;
        case Engine::PermissionState::DeniedOrRestricted:
            break;
    }
    // A state that none of the cases returned for counts as a refusal, not as consent.
    co_return AskState::DeniedOrRestricted;
}

Engine::Task<> PermissionQuery::MarkAskedAsync(AskingPermissionType type) {
    // The local shared pointer keeps the record alive across both awaits.
    const std::shared_ptr<PermissionsSaveData> record = RequiredRecord();
    PermissionsSaveData::PermissionsSaveDataContainer* data = co_await record->GetDataContainerAsync();
    bool* flag = nullptr;
    switch (type) {
        case AskingPermissionType::Camera:
            flag = &data->AskedPermissions.Camera;
            break;
        case AskingPermissionType::Microphone:
            flag = &data->AskedPermissions.Microphone;
            break;
        case AskingPermissionType::Location:
            flag = &data->AskedPermissions.Location;
            break;
        case AskingPermissionType::Pedometer:
            flag = &data->AskedPermissions.Pedometer;
            break;
        // Notifications lands here too, although it has an engine kind: the flag stays null and
        // nothing is saved.
        default:
            break;
    }
    if (flag != nullptr) {
        *flag = true;
        co_await record->SaveAsync();
    }
}

Engine::Task<> PermissionQuery::MarkLocationGrantedAsync() {
    const std::shared_ptr<PermissionsSaveData> record = RequiredRecord();
    PermissionsSaveData::PermissionsSaveDataContainer* data = co_await record->GetDataContainerAsync();
    data->GrantedPermissions.Location = true;
    co_await record->SaveAsync();
}

Engine::Task<PermissionsSaveData::PermissionsSaveDataContainer*> PermissionQuery::GetPermissionsDataAsync() {
    const std::shared_ptr<PermissionsSaveData> record = Record();
    if (record == nullptr) {
        co_return nullptr;
    }
    co_return co_await record->GetDataContainerAsync();
}

}  // namespace Plumwick
