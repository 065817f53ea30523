/*
 * Connects the settings record to local file storage and fills it from old preference keys when
 * there is no stored file. Initialising hands a processor to the base class; loading later reads
 * through that processor and decides from its result whether to migrate.
 */
#include "game/common/SaveData/SettingsSaveData.h"

#include <utility>

#include "core/SaveSystem/LocalSaveDataProcessor.h"
#include "engine/content/PlayerPrefs.h"

namespace Plumwick {

using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using KerboStudio::Core::Utilities::SaveSystem::LocalSaveDataProcessor;

Engine::Task<> SettingsSaveData::InitAsync(
    std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>
        jsonSerializerAdapter) {
    return InitInternalAsync(std::make_unique<LocalSaveDataProcessor<SettingsSaveDataContainer>>(), FILE_NAME,
                             std::move(jsonSerializerAdapter));
}

Engine::Task<FileOperationResult> SettingsSaveData::LoadInternalAsync() {
    Engine::Task<FileOperationResult> load = _saveDataProcessor->LoadAsync();
    const FileOperationResult result = co_await load;
    // A Failed result does not migrate, so old preferences are not mistaken for settings that
    // exist but could not be read. NoData is still returned after a migration.
    if (result == FileOperationResult::NoData) {
        MigrateLegacyPreferences();
    }
    co_return result;
}

void SettingsSaveData::MigrateLegacyPreferences() {
    SettingsSaveDataContainer& container = DataContainer();
    // The fallbacks for missing keys match the container's defaults: a missing sound key gives 1 >
    // 0, so on, while a missing haptic key gives 0 > 0, so off.
    container.Audio.EnableSoundFX = Engine::PlayerPrefs::GetInt(LEGACY_SOUND_KEY, 1) > 0;
    container.Audio.EnableMusic = Engine::PlayerPrefs::GetInt(LEGACY_MUSIC_KEY, 1) > 0;
    container.Haptics.Enabled = Engine::PlayerPrefs::GetInt(LEGACY_HAPTIC_KEY, 0) > 0;
    container.Notifications.Enabled = Engine::PlayerPrefs::GetInt(LEGACY_NOTIFICATION_KEY, 1) > 0;
    container.Localization.AppLanguageCode = Engine::PlayerPrefs::GetString(LEGACY_LANGUAGE_CODE_KEY, "");
}

}  // namespace Plumwick

template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::Plumwick::SettingsSaveDataTypes::SettingsSaveDataContainer>;
template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::Plumwick::SettingsSaveData, ::Plumwick::SettingsSaveDataTypes::SettingsSaveDataContainer>;
