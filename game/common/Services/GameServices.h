#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Utilities/SingletonBehaviour.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

// The managers are only named here; a file that uses one includes its header.
class HapticManager;
namespace Plumwick {
class AchievementProgressController;
class AchievementService;
class AudioManager;
class DailyGiftService;
class DataManager;
class FeaturePermissionManager;
class NavigationService;
class SaveManagerService;
class UIManager;
}  // namespace Plumwick
namespace Plumwick::Analytics {
class MyNotificationManager;
}
namespace Plumwick::Economy {
class EconomyManager;
class ICoinEconomy;
class IapRunner;
}  // namespace Plumwick::Economy
namespace Plumwick::Levels {
class FirstLevelAutoOpenManager;
class IHintPanel;
class ILevelProgress;
class LevelManager;
class LevelSceneSet;
}  // namespace Plumwick::Levels

namespace Plumwick {

// The game's service locator: holds every manager for the run and starts them in one fixed order.
class GameServices final : public SingletonBehaviour<GameServices> {
public:
    // A start-up step run in place of a manager's own start; tests set them to follow the order.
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
    // Steps 8 to 10 of the start order (flash pack offers, notifications, purchases). Empty steps
    // initialise FlashPackOfferService and start MyNotificationManager and the IapRunner (when one
    // is set).
    StartStep flashPackOfferInitialize;
    StartStep notificationManagerInitAsync;
    StartStep iapRunnerInitAsync;

    static GameServices* Instance() { return SingletonBehaviour<GameServices>::Instance(); }

    Plumwick::NavigationService* NavigationService() const;
    Plumwick::UIManager* UIManager() const;
    Levels::LevelManager* LevelManager() const;
    // The level manager as the folders below the level framework see it; none when LevelManager is.
    Levels::ILevelProgress* LevelProgress() const;
    // The gameplay layout's hint panel controller, as HintPanelController::Instance finds it (a
    // warning and none while there is no controller).
    static Levels::IHintPanel* CurrentHintPanel();
    Economy::EconomyManager* EconomyManager() const;
    // The same manager, for the folders that stand below the economy.
    Economy::ICoinEconomy* CoinEconomy() const;
    Plumwick::DataManager* DataManager() const;
    Levels::FirstLevelAutoOpenManager* FirstLevelAutoOpenManager() const;
    Plumwick::FeaturePermissionManager* FeaturePermissionManager() const;
    Plumwick::AudioManager* AudioManager() const;
    ::HapticManager* HapticManager() const;
    Plumwick::SaveManagerService* SaveManagerService() const;
    Analytics::MyNotificationManager* MyNotificationManager() const;
    Economy::IapRunner* IapRunner() const;
    Plumwick::DailyGiftService* DailyGiftService() const;
    // Looked up on this object and its children while missing; each miss logs a warning.
    Plumwick::AchievementService* AchievementService();
    Plumwick::AchievementProgressController* AchievementProgressController();

    // Once, by the start-up. Nothing is caught: the first failing step fails the task.
    Engine::Task<> InitializeAsync();

private:
    // The managers that keep their state in a record get it once the records are loaded.
    void HandOverRecords(Plumwick::SaveManagerService& saves);

    Engine::Ref<Plumwick::AchievementService> _achievementService;
    Engine::Ref<Plumwick::AchievementProgressController> _achievementProgressController;
};

}  // namespace Plumwick
