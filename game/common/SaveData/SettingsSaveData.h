/*
 * Describes the settings record: a container split into audio, haptics, notifications and
 * localization, and the class that stores it. Each part lists its own JSON members, and the
 * container's list nests those parts next to the version. Loading fills the container; if no file
 * is found, the class's load override fills it from the legacy keys instead. The member
 * initialisers are what a player has when neither source supplies a value.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "core/SaveSystem/FileOperationResult.h"
#include "core/SaveSystem/ISaveDataContainer.h"
#include "core/SaveSystem/SaveData.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonMembers.h"
#include "engine/async/Task.h"

namespace Plumwick {

namespace SettingsSaveDataTypes {

// Aggregates the parts into one record, so the settings are saved and loaded together. AppVersion
// is inherited from the base.
struct SettingsSaveDataContainer final : KerboStudio::Core::Utilities::SaveSystem::ISaveDataContainer {
    struct AudioSettingsData final {
        bool EnableSoundFX = true;
        bool EnableMusic = true;

        // Pairs each stored key with its member. The string is what ties existing files to the
        // field: the C++ member can be renamed freely, but a changed string no longer matches data
        // already written.
        static constexpr auto JsonMembers() {
            using KerboStudio::Core::Utilities::Serialization::JsonProperty;
            return std::tuple{JsonProperty("EnableSoundFX", &AudioSettingsData::EnableSoundFX),
                              JsonProperty("EnableMusic", &AudioSettingsData::EnableMusic)};
        }
    };

    struct HapticSettingsData final {
        // Off by default, unlike sound, music and notifications; the fallback used in the
        // migration has to stay in step with this.
        bool Enabled = false;

        static constexpr auto JsonMembers() {
            using KerboStudio::Core::Utilities::Serialization::JsonProperty;
            return std::tuple{JsonProperty("Enabled", &HapticSettingsData::Enabled)};
        }
    };

    struct NotificationSettingsData final {
        bool Enabled = true;

        static constexpr auto JsonMembers() {
            using KerboStudio::Core::Utilities::Serialization::JsonProperty;
            return std::tuple{JsonProperty("Enabled", &NotificationSettingsData::Enabled)};
        }
    };

    struct LocalizationSettingsData final {
        // None until a language was chosen or migrated; none is not written.
        std::optional<std::string> AppLanguageCode;

        static constexpr auto JsonMembers() {
            using KerboStudio::Core::Utilities::Serialization::JsonProperty;
            return std::tuple{JsonProperty("AppLanguageCode", &LocalizationSettingsData::AppLanguageCode)};
        }
    };

    AudioSettingsData Audio;
    HapticSettingsData Haptics;
    NotificationSettingsData Notifications;
    LocalizationSettingsData Localization;

    // The inherited AppVersion has to be listed here like the container's own fields. A new
    // settings part needs an entry here as well as its own JsonMembers.
    static constexpr auto JsonMembers() {
        using KerboStudio::Core::Utilities::Serialization::JsonProperty;
        return std::tuple{JsonProperty("AppVersion", &SettingsSaveDataContainer::AppVersion),
                          JsonProperty("Audio", &SettingsSaveDataContainer::Audio),
                          JsonProperty("Haptics", &SettingsSaveDataContainer::Haptics),
                          JsonProperty("Notifications", &SettingsSaveDataContainer::Notifications),
                          JsonProperty("Localization", &SettingsSaveDataContainer::Localization)};
    }
};

}  // namespace SettingsSaveDataTypes

// The player's settings, in "SettingsSaveData". On a device without the file the previous
// generation's preference keys are taken over (written with the record's next save).
class SettingsSaveData final : public KerboStudio::Core::Utilities::SaveSystem::SaveData<
                                   SettingsSaveData, SettingsSaveDataTypes::SettingsSaveDataContainer> {
public:
    using SettingsSaveDataContainer = SettingsSaveDataTypes::SettingsSaveDataContainer;

    // Names the stored record; with a different name, existing settings would not be found and
    // loading would turn to the legacy keys.
    static constexpr const char* FILE_NAME = "SettingsSaveData";
    // The legacy keys must keep the exact spelling under which the values were stored, since a
    // lookup under another spelling yields the fallback. They are read here and never written.
    static constexpr const char* LEGACY_SOUND_KEY = "com.kerbo.soundStatus";
    static constexpr const char* LEGACY_MUSIC_KEY = "com.kerbo.musicStatus";
    static constexpr const char* LEGACY_HAPTIC_KEY = "com.kerbo.hapticStatus";
    static constexpr const char* LEGACY_NOTIFICATION_KEY = "com.kerbo.notificationStatus";
    static constexpr const char* LEGACY_LANGUAGE_CODE_KEY = "kerbo.qlLegacy.languageCode";

    SettingsSaveData() = default;

    Engine::Task<> InitAsync(
        std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>
            jsonSerializerAdapter);

protected:
    // Replaces the plain load step so that the migration runs before the load's result reaches the
    // caller.
    Engine::Task<KerboStudio::Core::Utilities::SaveSystem::FileOperationResult> LoadInternalAsync() override;

private:
    // Overwrites the container's settings in memory and does not save, so it belongs only after a
    // load that found no data.
    void MigrateLegacyPreferences();
};

}  // namespace Plumwick

// Instantiated once, in SettingsSaveData.cpp.
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::Plumwick::SettingsSaveDataTypes::SettingsSaveDataContainer>;
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::Plumwick::SettingsSaveData, ::Plumwick::SettingsSaveDataTypes::SettingsSaveDataContainer>;
