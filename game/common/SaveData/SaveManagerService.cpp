/*
 * Brings up the game's save records in two awaited phases, initialising them and then loading
 * them. One JSON serializer is requested over the bus and shared by the records, so a failure
 * there ends start-up before a record exists. The records initialise as one group, and loading
 * begins after that whole group has finished. The getters then hand out the same shared pointers
 * that were filled in here.
 */
#include "game/common/SaveData/SaveManagerService.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/RequestBus/RequestBus.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapterRequest.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/common/Levels/LevelSceneSet.h"
#include "game/common/SaveData/AchievementSaveData.h"
#include "game/common/SaveData/DailyGiftSaveData.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/PermissionsSaveData.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/common/SaveData/SettingsSaveData.h"
#include "game/common/SaveData/StatisticsSaveData.h"
#include "game/common/SaveData/WalletSaveData.h"

namespace Plumwick {

using KerboStudio::Core::Messaging::RequestBus;
using KerboStudio::Core::Utilities::LogInfo;
using KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapter;
using KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapterRequest;

SaveManagerService::SaveManagerService() = default;
SaveManagerService::~SaveManagerService() = default;

Engine::Task<> SaveManagerService::InitAsync(std::shared_ptr<const Levels::LevelSceneSet> levelSceneSet) {
    std::shared_ptr<const JsonSerializerAdapter> adapter;
    try {
        // The bus returns a pointer to a mutable adapter; holding it as a pointer to const keeps
        // the records from changing the serializer they share.
        adapter = RequestBus::Request<JsonSerializerAdapterRequest, std::shared_ptr<JsonSerializerAdapter>>(
            JsonSerializerAdapterRequest{});
    } catch (...) {
        const std::string message = "Couldn't get JsonSerializerAdapter reference! --> " +
                                    Engine::Log::FullText(std::current_exception());
        Engine::Log::Error(LogInfo("SaveManagerService", "InitAsync", message).ToString());
        // Rethrowing fails the task with the same exception, so the code below never runs with an
        // adapter that was not obtained.
        throw;
    }

    _settingsSaveData = std::make_shared<SettingsSaveData>();
    _monetizationSaveData = std::make_shared<Economy::MonetizationSaveData>();
    // The ids are handed on before this record is initialised or loaded, so that its carry-over
    // can already use them.
    _monetizationSaveData->SetLegacyCatalogProductIds(_legacyCatalogProductIds);
    _permissionsSaveData = std::make_shared<PermissionsSaveData>();
    _progressionSaveData = std::make_shared<ProgressionSaveData>();
    _statisticsSaveData = std::make_shared<StatisticsSaveData>();
    _walletSaveData = std::make_shared<Economy::WalletSaveData>();
    _dailyGiftSaveData = std::make_shared<DailyGiftSaveData>();
    _achievementSaveData = std::make_shared<AchievementSaveData>();

    std::vector<Engine::Task<>> inits;
    inits.push_back(_settingsSaveData->InitAsync(adapter));
    inits.push_back(_monetizationSaveData->InitAsync(adapter));
    inits.push_back(_permissionsSaveData->InitAsync(adapter));
    // The scene set is given up here and must not be used further down; adapter is passed without
    // a move because later calls still need it.
    inits.push_back(_progressionSaveData->InitAsync(adapter, std::move(levelSceneSet)));
    inits.push_back(_statisticsSaveData->InitAsync(adapter));
    inits.push_back(_walletSaveData->InitAsync(adapter));
    inits.push_back(_dailyGiftSaveData->InitAsync(adapter));
    inits.push_back(_achievementSaveData->InitAsync(adapter));
    Engine::Task<> initAll = Engine::WhenAll(std::move(inits));
    // Loading goes through the processor a record is given while initialising, so no load may
    // start before this wait ends.
    co_await initAll;

    Engine::Task<> load = LoadGameDataAsync();
    co_await load;
}

// Not a coroutine: it calls LoadAsync on the records at once and returns the combined task for the
// caller to await. The record pointers are used unchecked, so InitAsync must have created them
// first.
Engine::Task<> SaveManagerService::LoadGameDataAsync() {
    std::vector<Engine::Task<>> loads;
    loads.push_back(_settingsSaveData->LoadAsync());
    loads.push_back(_monetizationSaveData->LoadAsync());
    loads.push_back(_permissionsSaveData->LoadAsync());
    loads.push_back(_progressionSaveData->LoadAsync());
    loads.push_back(_statisticsSaveData->LoadAsync());
    loads.push_back(_walletSaveData->LoadAsync());
    loads.push_back(_dailyGiftSaveData->LoadAsync());
    loads.push_back(_achievementSaveData->LoadAsync());
    return Engine::WhenAll(std::move(loads));
}

}  // namespace Plumwick
