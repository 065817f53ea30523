/*
 * Declares a statistics record that uses the common save machinery without adding fields or load
 * steps of its own. The container names what goes into the JSON, and the class ties it to a file
 * name and an initialisation step that must precede loading.
 */
#pragma once

#include <memory>
#include <tuple>

#include "core/SaveSystem/ISaveDataContainer.h"
#include "core/SaveSystem/SaveData.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonMembers.h"
#include "engine/async/Task.h"

namespace StatisticsSaveDataTypes {

struct StatisticsSaveDataContainer final : KerboStudio::Core::Utilities::SaveSystem::ISaveDataContainer {
    static constexpr auto JsonMembers() {
        using KerboStudio::Core::Utilities::Serialization::JsonProperty;
        // AppVersion comes from the base container. A statistic added to this struct needs its own
        // entry here to become part of the stored JSON.
        return std::tuple{JsonProperty("AppVersion", &StatisticsSaveDataContainer::AppVersion)};
    }
};

}  // namespace StatisticsSaveDataTypes

// Holds only the version stamp, in "StatisticsSaveData".
class StatisticsSaveData final
    : public KerboStudio::Core::Utilities::SaveSystem::SaveData<
          StatisticsSaveData, StatisticsSaveDataTypes::StatisticsSaveDataContainer> {
public:
    using StatisticsSaveDataContainer = StatisticsSaveDataTypes::StatisticsSaveDataContainer;

    // Identifies the stored file, so changing it would leave existing data behind.
    static constexpr const char* FILE_NAME = "StatisticsSaveData";

    StatisticsSaveData() = default;

    Engine::Task<> InitAsync(
        std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>
            jsonSerializerAdapter);
};

// Instantiated once, in StatisticsSaveData.cpp.
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::StatisticsSaveDataTypes::StatisticsSaveDataContainer>;
extern template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::StatisticsSaveData, ::StatisticsSaveDataTypes::StatisticsSaveDataContainer>;
