#include "game/offers/FailOfferRewardService.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/shell/SaveData/ProgressionSaveData.h"
#include "game/shell/SaveData/SaveManagerService.h"
#include "game/shell/Services/GameServices.h"

namespace Plumwick::Offers {

namespace {

constexpr const char* SCRIPT_NAME = "FailOfferRewardService";

std::shared_ptr<ProgressionSaveData> RequireProgression() {
    GameServices* services = GameServices::Instance();
    SaveManagerService* saves = services != nullptr ? services->SaveManagerService() : nullptr;
    std::shared_ptr<ProgressionSaveData> record =
        saves != nullptr ? saves->GetProgressionSaveData() : nullptr;
    if (record == nullptr) {
        throw std::logic_error("no progression record");
    }
    return record;
}

}  // namespace

Engine::Task<bool> FailOfferRewardService::HasFreeSkipForLevelAsync(int32_t levelNo) {
    std::string failure;
    try {
        const std::shared_ptr<ProgressionSaveData> record = RequireProgression();
        Engine::Task<ProgressionSaveData::ProgressionSaveDataContainer*> read =
            record->GetDataContainerAsync();
        const ProgressionSaveData::ProgressionSaveDataContainer* container = co_await read;
        if (container == nullptr) {
            throw std::logic_error("the progression record has no data");
        }
        const auto entry = container->LevelInfos.find(levelNo);
        co_return entry != container->LevelInfos.end() && entry->second.HasFreeSkip;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Engine::Log::Error(
        KerboStudio::Core::Utilities::LogInfo(SCRIPT_NAME, "HasFreeSkipForLevelAsync", failure).ToString());
    co_return false;
}

Engine::Task<> FailOfferRewardService::ConsumeFreeSkipForLevelAsync(int32_t levelNo) {
    const std::shared_ptr<ProgressionSaveData> record = RequireProgression();
    Engine::Task<bool> save =
        record->SaveAsync([levelNo](ProgressionSaveData::ProgressionSaveDataContainer& container) {
            const auto entry = container.LevelInfos.find(levelNo);
            if (entry != container.LevelInfos.end()) {
                entry->second.HasFreeSkip = false;
            }
        });
    if (!co_await save) {
        // The flag is cleared in memory either way, so this run cannot use the skip twice.
        Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo(SCRIPT_NAME, "ConsumeFreeSkipForLevelAsync",
                                                                 "the progression record could not be saved")
                               .ToString());
    }
}

}  // namespace Plumwick::Offers
