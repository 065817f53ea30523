#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Utilities/SingletonBehaviour.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/analytics/MyNotificationManager.h"
#include "game/dailygift/DailyGiftService.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/IapRunner.h"
#include "game/levels/framework/FeaturePermissionManager.h"
#include "game/levels/framework/FirstLevelAutoOpenManager.h"
#include "game/levels/framework/LevelManager.h"
#include "game/shell/Managers/AudioManager.h"
#include "game/shell/Managers/DataManager.h"
#include "game/shell/Managers/HapticManager.h"
#include "game/shell/SaveData/SaveManagerService.h"
#include "game/shell/Services/AchievementProgressController.h"
#include "game/shell/Services/AchievementService.h"
#include "game/shell/UI/NavigationService.h"
#include "game/shell/UI/UIManager.h"

namespace Plumwick::Levels {
class LevelSceneSet;
}

namespace Plumwick {

// The game's service locator: holds every manager for the run and starts them in one fixed order.
class GameServices final : public SingletonBehaviour<GameServices> {
public:
    // A manager whose own feature has not landed yet: start-up calls its step through this.
    using StartStep = std::function<Engine::Task<>()>;

    // Designer references, set when the home scene is built.
    Engine::Ref<Plumwick::NavigationService> navigationService;
    Engine::Ref<Plumwick::UIManager> _uiManager;
    Engine::Ref<Levels::LevelManager> _levelManager;
    Engine::Ref<Economy::EconomyManager> _economyManager;
    Engine::Ref<Plumwick::DataManager> _dataManager;
    Engine::Ref<Levels::FirstLevelAutoOpenManager> _firstLevelAutoOpenManager;
    Engine::Ref<Plumwick::FeaturePermissionManager> _featurePermissionManager;
    Engine::Ref<Plumwick::AudioManager> _audioManager;
    Engine::Ref<::HapticManager> _hapticManager;
    Engine::Ref<Plumwick::SaveManagerService> _saveManagerService;
    Engine::Ref<Analytics::MyNotificationManager> _myNotificationManager;
    Engine::Ref<Economy::IapRunner> _IAPRunner;
    Engine::Ref<Plumwick::DailyGiftService> _dailyGiftService;
    std::shared_ptr<const Levels::LevelSceneSet> _levelSceneSet;
    // Steps 8 to 10 of the start order (flash pack offers, notifications, purchases). An empty flash
    // pack step logs that the service is a stand-in; empty notification and purchase steps start
    // MyNotificationManager and the IapRunner (when one is set).
    StartStep flashPackOfferInitialize;
    StartStep notificationManagerInitAsync;
    StartStep iapRunnerInitAsync;

    static GameServices* Instance() { return SingletonBehaviour<GameServices>::Instance(); }

    Plumwick::NavigationService* NavigationService() const { return navigationService.Get(); }
    Plumwick::UIManager* UIManager() const { return _uiManager.Get(); }
    Levels::LevelManager* LevelManager() const { return _levelManager.Get(); }
    Economy::EconomyManager* EconomyManager() const { return _economyManager.Get(); }
    Plumwick::DataManager* DataManager() const { return _dataManager.Get(); }
    Levels::FirstLevelAutoOpenManager* FirstLevelAutoOpenManager() const {
        return _firstLevelAutoOpenManager.Get();
    }
    Plumwick::FeaturePermissionManager* FeaturePermissionManager() const { return _featurePermissionManager.Get(); }
    Plumwick::AudioManager* AudioManager() const { return _audioManager.Get(); }
    ::HapticManager* HapticManager() const { return _hapticManager.Get(); }
    Plumwick::SaveManagerService* SaveManagerService() const { return _saveManagerService.Get(); }
    Analytics::MyNotificationManager* MyNotificationManager() const { return _myNotificationManager.Get(); }
    Economy::IapRunner* IapRunner() const { return _IAPRunner.Get(); }
    Plumwick::DailyGiftService* DailyGiftService() const { return _dailyGiftService.Get(); }
    // Looked up on this object and its children while missing; each miss logs a warning.
    Plumwick::AchievementService* AchievementService();
    Plumwick::AchievementProgressController* AchievementProgressController();

    // Once, by the start-up. Nothing is caught: the first failing step fails the task.
    Engine::Task<> InitializeAsync();

private:
    // The managers that keep their state in a record get it once the records are loaded.
    void HandOverRecords(Plumwick::SaveManagerService& saves);
    static Engine::Task<> RunStep(const StartStep& step, const char* standInName);

    Engine::Ref<Plumwick::AchievementService> _achievementService;
    Engine::Ref<Plumwick::AchievementProgressController> _achievementProgressController;
};

}  // namespace Plumwick
