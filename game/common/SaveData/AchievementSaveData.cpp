/*
 * Sets up the achievement record with a local save processor and holds the one instantiation of
 * its save templates.
 */
#include "game/common/SaveData/AchievementSaveData.h"

#include <utility>

#include "core/SaveSystem/LocalSaveDataProcessor.h"

namespace Plumwick {

Engine::Task<> AchievementSaveData::InitAsync(
    std::shared_ptr<const KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter>
        jsonSerializerAdapter) {
    return InitInternalAsync(
        std::make_unique<
            KerboStudio::Core::Utilities::SaveSystem::LocalSaveDataProcessor<AchievementSaveDataContainer>>(),
        FILE_NAME, std::move(jsonSerializerAdapter));
}

}  // namespace Plumwick

// These pair with the extern declarations in the header. Without them, files that use the record
// would have no definitions to link to.
template class KerboStudio::Core::Utilities::SaveSystem::SaveDataProcessor<
    ::Plumwick::AchievementSaveDataTypes::AchievementSaveDataContainer>;
template class KerboStudio::Core::Utilities::SaveSystem::SaveData<
    ::Plumwick::AchievementSaveData, ::Plumwick::AchievementSaveDataTypes::AchievementSaveDataContainer>;
