/*
 * Free functions through which the offers reach the running game: the monetization record, level
 * progress, the coin count and the log. A missing service becomes a std::logic_error in the reads
 * that cannot do without it, so a rule can handle every such gap in one catch. RunAndLogFailure
 * supplies that catch for a step that nobody awaits.
 */
#include "game/offers/OfferRecord.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/common/Levels/ILevelProgress.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/SaveData/AdsRemovedState.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"

namespace Plumwick::Offers {

std::shared_ptr<Economy::MonetizationSaveData> OfferRecord() {
    GameServices* services = GameServices::Instance();
    SaveManagerService* saves = services != nullptr ? services->SaveManagerService() : nullptr;
    return saves != nullptr ? saves->GetMonetizationSaveData() : nullptr;
}

std::shared_ptr<Economy::MonetizationSaveData> RequireOfferRecord() {
    return Economy::RequireMonetizationRecord();
}

Levels::ILevelProgress& RequireLevelManager() {
    GameServices* services = GameServices::Instance();
    Levels::ILevelProgress* levels = services != nullptr ? services->LevelProgress() : nullptr;
    if (levels == nullptr) {
        throw std::logic_error("no level manager");
    }
    return *levels;
}

Engine::Task<int32_t> FlashPackShownLevelNoAsync() {
    Levels::ILevelProgress& levels = RequireLevelManager();
    Engine::Task<int32_t> reachedRead = levels.GetReachedLevelNoAsync();
    const int32_t reached = co_await reachedRead;
    // With level 12 reached and level 15 opened directly this gives 15; with 12 reached and level
    // 5 replayed it gives 12. The level in play is read after the await, so it is the one current
    // when the reached level arrives.
    co_return std::max(reached, levels.CurrentLevelId());
}

Engine::Task<Economy::MonetizationSaveDataContainer*> ReadOfferRecordAsync() {
    // Held in the coroutine's frame so that the record outlives the wait. The result is a bare
    // pointer and passes on no ownership.
    const std::shared_ptr<Economy::MonetizationSaveData> record = RequireOfferRecord();
    Engine::Task<Economy::MonetizationSaveDataContainer*> read = record->GetDataContainerAsync();
    Economy::MonetizationSaveDataContainer* container = co_await read;
    if (container == nullptr) {
        throw std::logic_error("the monetization record has no data");
    }
    co_return container;
}

Engine::Task<> ChangeOfferRecordAsync(std::function<void(Economy::MonetizationSaveDataContainer&)> change) {
    const std::shared_ptr<Economy::MonetizationSaveData> record = RequireOfferRecord();
    Engine::Task<bool> save = record->SaveAsync(std::move(change));
    co_await save;
}

Engine::Task<int32_t> CoinCountAsync() {
    GameServices* services = GameServices::Instance();
    DataManager* data = services != nullptr ? services->DataManager() : nullptr;
    if (data == nullptr) {
        throw std::logic_error("no data manager");
    }
    Engine::Task<int32_t> read = data->GetCoinCountAsync();
    co_return co_await read;
}

int32_t CurrentLevelHintCount() {
    // A missing level manager still throws here; the 0 below covers only a manager that knows no
    // level id.
    const std::optional<std::string>& levelId = RequireLevelManager().CurrentLevelID();
    if (!levelId) {
        return 0;
    }
    return static_cast<int32_t>(LocalizationHelper::GetLocalizedHintList(*levelId).size());
}

void LogOfferFailure(const char* scriptName, const char* methodName, const std::string& failure) {
    Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo(scriptName, methodName, failure).ToString());
}

void RunAndLogFailure(Engine::Task<> step, const char* scriptName, const char* methodName) {
    // The lambda captures nothing and takes everything as parameters: parameters are moved or
    // copied into the coroutine's frame, while captures would die with the temporary lambda at the
    // end of this statement. The two names are copied as pointers only, so their text must last
    // until the step ends, as string literals do.
    [](Engine::Task<> running, const char* script, const char* method) -> Engine::Task<> {
        std::string failure;
        try {
            co_await running;
            co_return;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        LogOfferFailure(script, method, failure);
    }(std::move(step), scriptName, methodName)
                                                                              .Forget();
}

void LogOfferClaimed(const char* offerName, const char* typeName, int32_t offerType) {
    switch (offerType) {
        case 0:
            Engine::Log::Info(std::string(offerName) + " claimed: AdsPack");
            return;
        case 1:
            Engine::Log::Info(std::string(offerName) + " claimed: CoinPack");
            return;
        default:
            Engine::Log::Warning(std::string("Unknown ") + typeName + ": " + std::to_string(offerType));
    }
}

}  // namespace Plumwick::Offers
