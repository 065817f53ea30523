/*
 * Gives the statistics record a local file processor and leaves loading and saving to the base
 * class, as there is no legacy data to take over.
 */
#include "game/common/SaveData/StatisticsSaveData.h"

#include <utility>

#include "core/SaveSystem/LocalSaveDataProcessor.h"

Engine::Task<> StatisticsSaveData::InitAsync(
    std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>
        jsonSerializerAdapter) {
    return InitInternalAsync(
        std::make_unique<
            KerboStudio::Core::Utilities::SaveSystem::LocalSaveDataProcessor<StatisticsSaveDataContainer>>(),
        FILE_NAME, std::move(jsonSerializerAdapter));
}

// These definitions match the extern declarations in the header; without them, users of the header
// would fail to link.
template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::StatisticsSaveDataTypes::StatisticsSaveDataContainer>;
template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::StatisticsSaveData, ::StatisticsSaveDataTypes::StatisticsSaveDataContainer>;
