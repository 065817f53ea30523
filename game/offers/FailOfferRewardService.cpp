#include "game/offers/FailOfferRewardService.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelSupplierBase.h"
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

std::function<int32_t(const std::string&)>& HintCountProvider() {
    static std::function<int32_t(const std::string&)> s_provider;
    return s_provider;
}

Levels::LevelManager& RequireLevelManager() {
    GameServices* services = GameServices::Instance();
    Levels::LevelManager* levels = services != nullptr ? services->LevelManager() : nullptr;
    if (levels == nullptr) {
        throw std::logic_error("no level manager");
    }
    return *levels;
}

}  // namespace

void FailOfferRewardService::SetHintCountProvider(std::function<int32_t(const std::string&)> provider) {
    HintCountProvider() = std::move(provider);
}

Engine::Task<> FailOfferRewardService::ApplyRewardAsync(FailOfferType offerType) {
    std::string failure;
    try {
        Levels::LevelManager& levels = RequireLevelManager();
        const int32_t levelNo = levels.CurrentLevelId();
        switch (offerType) {
            case FailOfferType::FreeSkip: {
                const std::shared_ptr<ProgressionSaveData> record = RequireProgression();
                Engine::Task<bool> save = record->SaveAsync(
                    [levelNo](ProgressionSaveData::ProgressionSaveDataContainer& container) {
                        container.LevelInfos[levelNo].HasFreeSkip = true;
                    });
                co_await save;
                co_return;
            }
            case FailOfferType::FreeHint: {
                const std::string levelId = levels.GetLevelID(levelNo);
                const int32_t hints = HintCountProvider() ? HintCountProvider()(levelId) : 0;
                if (hints <= 0) {
                    Engine::Log::Warning("[FailOfferRewardService] FreeHint: no hints known for level " +
                                         levelId);
                }
                Levels::LevelSupplierBase* supplier = levels.CurrentLevelSupplier();
                if (supplier == nullptr) {
                    throw std::logic_error("no level supplier");
                }
                Engine::Task<int32_t> unlockedRead = supplier->GetUnlockedHintCountAsync(levelNo);
                const int32_t unlocked = co_await unlockedRead;
                for (int32_t hintNo = unlocked + 1; hintNo <= hints; ++hintNo) {
                    co_await supplier->UnlockHintAsync(levelNo, hintNo, false);
                }
                co_return;
            }
        }
        Engine::Log::Warning(std::string(SCRIPT_NAME) +
                             " -> Unknown offer type: " + std::to_string(static_cast<int>(offerType)));
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Engine::Log::Error(
        KerboStudio::Core::Utilities::LogInfo(SCRIPT_NAME, "ApplyRewardAsync", failure).ToString());
}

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
