/*
 * Hands out the managers held by the service locator and starts them one after another.
 * InitializeAsync loads the save records, gives the managers their access to them through
 * HandOverRecords, and only then runs the managers' own start steps. The achievement components
 * are looked up on demand and may be missing, while a manager fetched through Required must be
 * set. The callbacks installed for the wallet and the shop find their targets when they are
 * called.
 */
#include "game/common/Services/GameServices.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "game/common/Levels/LevelSceneSet.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Managers/HapticManager.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/Managers/SettingsSaveDataAccess.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/SaveData/SettingsSaveData.h"
#include "game/common/SaveData/WalletSaveData.h"
#include "game/common/Services/AchievementProgressController.h"
#include "game/common/Services/AchievementService.h"
#include "game/common/UI/UIManager.h"
#include "game/dailygift/DailyGiftService.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/IapRunner.h"
#include "game/levels/framework/FeaturePermissionManager.h"
#include "game/levels/framework/FirstLevelAutoOpenManager.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/LevelManager.h"
#include "game/notifications/MyNotificationManager.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/purchase/IAPCatalogItems.h"
#include "game/shell/Services/NotificationSettingsAccess.h"
#include "game/shell/UI/NavigationService.h"
#include "game/shell/UI/Panels/IAPPanelController.h"

namespace Plumwick {
namespace {

// Turns a missing reference into a logic_error that names the manager, instead of a null
// dereference further on. The check happens when its step is reached, so the steps before it have
// already run.
template <class T>
T& Required(T* manager, const char* name) {
    if (manager == nullptr) {
        throw std::logic_error(std::string("GameServices --> ") + name + " is not set");
    }
    return *manager;
}

}  // namespace

NavigationService* GameServices::NavigationService() const {
    return navigationService.Get();
}
UIManager* GameServices::UIManager() const {
    return _uiManager.Get();
}
Levels::LevelManager* GameServices::LevelManager() const {
    return _levelManager.Get();
}
// The level manager itself, seen through its progress interface; null when no level manager is
// set.
Levels::ILevelProgress* GameServices::LevelProgress() const {
    return LevelManager();
}
// Comes from the panel class's own Instance(), not from a reference held here.
Levels::IHintPanel* GameServices::CurrentHintPanel() {
    return ::HintPanelController::Instance();
}
Economy::EconomyManager* GameServices::EconomyManager() const {
    return _economyManager.Get();
}
// The same object as EconomyManager() returns, seen through its coin interface.
Economy::ICoinEconomy* GameServices::CoinEconomy() const {
    return _economyManager.Get();
}
DataManager* GameServices::DataManager() const {
    return _dataManager.Get();
}
Levels::FirstLevelAutoOpenManager* GameServices::FirstLevelAutoOpenManager() const {
    return _firstLevelAutoOpenManager.Get();
}
FeaturePermissionManager* GameServices::FeaturePermissionManager() const {
    return _featurePermissionManager.Get();
}
AudioManager* GameServices::AudioManager() const {
    return _audioManager.Get();
}
::HapticManager* GameServices::HapticManager() const {
    return _hapticManager.Get();
}
SaveManagerService* GameServices::SaveManagerService() const {
    return _saveManagerService.Get();
}
Analytics::MyNotificationManager* GameServices::MyNotificationManager() const {
    return _myNotificationManager.Get();
}
Economy::IapRunner* GameServices::IapRunner() const {
    return _IAPRunner.Get();
}
DailyGiftService* GameServices::DailyGiftService() const {
    return _dailyGiftService.Get();
}

// Keeps the component once found and searches again on later calls only while there is none. Null
// is a possible answer, so callers must test for it.
AchievementService* GameServices::AchievementService() {
    if (_achievementService.Get() == nullptr) {
        _achievementService = GetSceneObject().GetComponentInChildren<Plumwick::AchievementService>(true);
        if (_achievementService.Get() == nullptr) {
            Engine::Log::Warning(
                "[GameServices] AchievementService is missing on GameServices object or children!");
        }
    }
    return _achievementService.Get();
}

AchievementProgressController* GameServices::AchievementProgressController() {
    if (_achievementProgressController.Get() == nullptr) {
        _achievementProgressController =
            GetSceneObject().GetComponentInChildren<Plumwick::AchievementProgressController>(true);
        if (_achievementProgressController.Get() == nullptr) {
            Engine::Log::Warning(
                "[GameServices] AchievementProgressController is missing on GameServices object or "
                "children!");
        }
    }
    return _achievementProgressController.Get();
}

// Runs between the loading of the records and the managers' start steps, so that each manager has
// its record before it starts.
void GameServices::HandOverRecords(Plumwick::SaveManagerService& saves) {
    // Without a settings record none of these managers is given one. Audio, haptics and
    // localization share one access object; notifications get a view of their own, which refers to
    // the record without owning it.
    if (const std::shared_ptr<SettingsSaveData>& settings = saves.GetSettingsSaveData()) {
        const auto access = std::make_shared<SettingsSaveDataAccess>(*settings);
        Plumwick::AudioManager::SetSettingsRecord(access);
        ::HapticManager::SetSettingsRecord(access);
        // LocalizationStartupApplier::InitAsync throws when it finds no settings record, so it
        // depends on this call.
        LocalizationHelper::SetSettingsRecord(access);
        Analytics::MyNotificationManager::SetSettingsAccess(
            std::make_shared<NotificationSettingsAccess>(*settings));
    }
    if (Plumwick::DataManager* data = DataManager()) {
        // The provider captures a Ref, not the plain reference, and asks for the wallet on each
        // call; when the Ref yields null, so does the provider. The pointer it returns carries no
        // ownership.
        Engine::Ref<Plumwick::SaveManagerService> savesRef(&saves);
        data->SetWalletProvider([savesRef]() -> Economy::WalletSaveData* {
            Plumwick::SaveManagerService* service = savesRef.Get();
            return service != nullptr ? service->GetWalletSaveData().get() : nullptr;
        });
        // Nested under the data manager check: without a data manager the economy manager gets
        // neither it nor the shop opener.
        if (Economy::EconomyManager* economy = EconomyManager()) {
            economy->SetDataManager(data);
            // A balance too small for a price asks the shop.
            economy->SetShopOpener([]() -> Engine::Task<> {
                // This lambda is a coroutine that captures nothing, so it needs no closure to stay
                // alive across its awaits. It finds the locator and the UI manager anew on each
                // call, and throws when either is missing.
                GameServices* services = GameServices::Instance();
                Plumwick::UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
                if (ui == nullptr) {
                    throw std::logic_error("GameServices: no UI manager to open the shop");
                }
                Engine::Task<Plumwick::IAPPanelController*> shopPanel = ui->IAPPanelController();
                Plumwick::IAPPanelController* shop = co_await shopPanel;
                shop->Show(true);
            });
        }
    }
}

// Each awaited step finishes before the next begins. A throw ends the start-up there, and what the
// earlier steps did is not undone.
Engine::Task<> GameServices::InitializeAsync() {
    // Hold the object across the awaits: the locator lives for the run, but a test may end it.
    Engine::Ref<GameServices> self(this);
    Plumwick::SaveManagerService& saves = Required(SaveManagerService(), "SaveManagerService");
    // The legacy purchase carry-over walks the runner's catalogue while the records load.
    const Economy::IapRunner* iapRunner = IapRunner();
    // With no runner or no catalogue the records load without any product ids being passed on.
    if (iapRunner != nullptr && iapRunner->CatalogItems() != nullptr) {
        saves.SetLegacyCatalogProductIds(iapRunner->CatalogItems()->ProductIds());
    }
    co_await saves.InitAsync(_levelSceneSet);
    HandOverRecords(saves);

    // Achievements are optional: a miss logs a warning and the start-up moves on.
    if (Plumwick::AchievementService* achievements = AchievementService()) {
        co_await achievements->InitializeAsync();
    }
    if (Plumwick::AchievementProgressController* progress = AchievementProgressController()) {
        co_await progress->Initialize();
    }

    Required(UIManager(), "UIManager").Init();
    co_await Required(DataManager(), "DataManager").InitializeAsync();
    co_await Required(HapticManager(), "HapticManager").InitAsync();
    co_await Required(AudioManager(), "AudioManager").InitAsync();
    // A step set here replaces the service's own Initialize, which is a plain call with nothing
    // awaited.
    if (flashPackOfferInitialize) {
        co_await flashPackOfferInitialize();
    } else {
        Offers::FlashPackOfferService::Initialize();
    }
    // The default is a static call, so it runs whether or not _myNotificationManager is set.
    if (notificationManagerInitAsync) {
        co_await notificationManagerInitAsync();
    } else {
        co_await Analytics::MyNotificationManager::InitAsync();
    }
    // A set step wins even when a runner is held; otherwise the runner starts itself, and with
    // neither the start-up ends with a log line, not an error.
    if (iapRunnerInitAsync) {
        co_await iapRunnerInitAsync();
    } else if (Economy::IapRunner* iap = IapRunner()) {
        co_await iap->InitAsync();
    } else {
        Engine::Log::Info("[GameServices] IapRunner is a stand-in; nothing to start");
    }
}

}  // namespace Plumwick
