/*
 * Declares the permissions record: a container of plain flags with the names they are serialized
 * under, and the save class that loads it. The flags start as false, and the load override can
 * replace them from the older preference keys before the load result is returned.
 */
#pragma once

#include <memory>
#include <tuple>

#include "core/SaveSystem/FileOperationResult.h"
#include "core/SaveSystem/ISaveDataContainer.h"
#include "core/SaveSystem/SaveData.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonMembers.h"
#include "engine/async/Task.h"

namespace PermissionsSaveDataTypes {

// Defined ahead of the save class because that class names it as a template argument of its own
// base, where a nested type could not yet be used.
struct PermissionsSaveDataContainer final : KerboStudio::Core::Utilities::SaveSystem::ISaveDataContainer {
    struct AskedPermissionsData final {
        bool Camera = false;
        bool Microphone = false;
        bool Location = false;
        bool Pedometer = false;

        // Pairs each stored name with its field. The text is separate from the C++ name, so a
        // field can be renamed in code while its stored name stays the same; a new field has to be
        // listed here too.
        static constexpr auto JsonMembers() {
            using KerboStudio::Core::Utilities::Serialization::JsonProperty;
            return std::tuple{JsonProperty("Camera", &AskedPermissionsData::Camera),
                              JsonProperty("Microphone", &AskedPermissionsData::Microphone),
                              JsonProperty("Location", &AskedPermissionsData::Location),
                              JsonProperty("Pedometer", &AskedPermissionsData::Pedometer)};
        }
    };

    // Holds location alone, so for the other three permissions the record tells whether they were
    // asked but not the answer.
    struct GrantedPermissionsData final {
        bool Location = false;

        static constexpr auto JsonMembers() {
            using KerboStudio::Core::Utilities::Serialization::JsonProperty;
            return std::tuple{JsonProperty("Location", &GrantedPermissionsData::Location)};
        }
    };

    AskedPermissionsData AskedPermissions;
    GrantedPermissionsData GrantedPermissions;

    // AppVersion is inherited from the base container and has to be listed here along with the
    // container's own fields. The two sections are nested objects described by their own
    // JsonMembers.
    static constexpr auto JsonMembers() {
        using KerboStudio::Core::Utilities::Serialization::JsonProperty;
        return std::tuple{
            JsonProperty("AppVersion", &PermissionsSaveDataContainer::AppVersion),
            JsonProperty("AskedPermissions", &PermissionsSaveDataContainer::AskedPermissions),
            JsonProperty("GrantedPermissions", &PermissionsSaveDataContainer::GrantedPermissions)};
    }
};

}  // namespace PermissionsSaveDataTypes

// The device permissions the player was asked for and granted, in "PermissionsSaveData". On a
// device without the file the previous generation's preference keys are taken over.
class PermissionsSaveData final
    : public KerboStudio::Core::Utilities::SaveSystem::SaveData<
          PermissionsSaveData, PermissionsSaveDataTypes::PermissionsSaveDataContainer> {
public:
    using PermissionsSaveDataContainer = PermissionsSaveDataTypes::PermissionsSaveDataContainer;

    static constexpr const char* FILE_NAME = "PermissionsSaveData";
    // These keys must match what is already stored on devices; a changed key would simply read as
    // its default, false.
    static constexpr const char* LEGACY_ASKED_CAMERA_KEY = "perm_asked_Camera";
    static constexpr const char* LEGACY_ASKED_MICROPHONE_KEY = "perm_asked_Microphone";
    static constexpr const char* LEGACY_ASKED_LOCATION_KEY = "perm_asked_Location";
    static constexpr const char* LEGACY_ASKED_PEDOMETER_KEY = "perm_asked_Pedometer";
    static constexpr const char* LEGACY_GRANTED_LOCATION_KEY = "location_permission_granted";

    PermissionsSaveData() = default;

    Engine::Task<> InitAsync(
        std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>
            jsonSerializerAdapter);

protected:
    // Runs the processor's load and adds the migration on NoData; the result is passed on
    // unchanged.
    Engine::Task<KerboStudio::Core::Utilities::SaveSystem::FileOperationResult> LoadInternalAsync() override;

private:
    // Overwrites all five flags, so it must run only when no record was loaded.
    void MigrateLegacyPreferences();
};

// Instantiated once, in PermissionsSaveData.cpp.
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::PermissionsSaveDataTypes::PermissionsSaveDataContainer>;
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::PermissionsSaveData, ::PermissionsSaveDataTypes::PermissionsSaveDataContainer>;
