/*
 * Ties the permissions record to its local file and, when the load finds no data, fills the
 * container from integer preference keys. Control runs from InitAsync, which supplies the
 * processor, to LoadInternalAsync, which awaits it and may call the migration.
 */
#include "game/common/SaveData/PermissionsSaveData.h"

#include <utility>

#include "core/SaveSystem/LocalSaveDataProcessor.h"
#include "engine/content/PlayerPrefs.h"

using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using KerboStudio::Core::Utilities::SaveSystem::LocalSaveDataProcessor;

Engine::Task<> PermissionsSaveData::InitAsync(
    std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>
        jsonSerializerAdapter) {
    return InitInternalAsync(std::make_unique<LocalSaveDataProcessor<PermissionsSaveDataContainer>>(),
                             FILE_NAME, std::move(jsonSerializerAdapter));
}

Engine::Task<FileOperationResult> PermissionsSaveData::LoadInternalAsync() {
    Engine::Task<FileOperationResult> load = _saveDataProcessor->LoadAsync();
    const FileOperationResult result = co_await load;
    // Only a missing record triggers the takeover; with any other result the old keys are not
    // read. The caller still receives NoData afterwards.
    if (result == FileOperationResult::NoData) {
        MigrateLegacyPreferences();
    }
    co_return result;
}

// Changes the container in memory and starts no save itself. A missing key reads as 0 and so as
// false. Location is the one permission with a granted key; the others carry over only whether
// they were asked.
void PermissionsSaveData::MigrateLegacyPreferences() {
    PermissionsSaveDataContainer& container = DataContainer();
    container.AskedPermissions.Camera = Engine::PlayerPrefs::GetInt(LEGACY_ASKED_CAMERA_KEY, 0) > 0;
    container.AskedPermissions.Microphone = Engine::PlayerPrefs::GetInt(LEGACY_ASKED_MICROPHONE_KEY, 0) > 0;
    container.AskedPermissions.Location = Engine::PlayerPrefs::GetInt(LEGACY_ASKED_LOCATION_KEY, 0) > 0;
    container.AskedPermissions.Pedometer = Engine::PlayerPrefs::GetInt(LEGACY_ASKED_PEDOMETER_KEY, 0) > 0;
    container.GrantedPermissions.Location = Engine::PlayerPrefs::GetInt(LEGACY_GRANTED_LOCATION_KEY, 0) > 0;
}

template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::PermissionsSaveDataTypes::PermissionsSaveDataContainer>;
template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::PermissionsSaveData, ::PermissionsSaveDataTypes::PermissionsSaveDataContainer>;
