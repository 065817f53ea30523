#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Plumwick {
class AchievementSaveData;
class SettingsSaveData;
}  // namespace Plumwick
namespace Plumwick::Economy {
class MonetizationSaveData;
class WalletSaveData;
}  // namespace Plumwick::Economy
namespace Plumwick::Levels {
class LevelSceneSet;
}
class DailyGiftSaveData;
class PermissionsSaveData;
class ProgressionSaveData;
class StatisticsSaveData;

namespace Plumwick {

// Creates, owns and starts the game's eight save records for the whole run. The service locator
// awaits InitAsync before any other manager starts; the records stay null until then and are never
// replaced. Main thread.
class SaveManagerService final : public Engine::Component {
public:
    SaveManagerService();
    ~SaveManagerService() override;

    // Once per run: gets one serializer over the request bus (its failure is logged and rethrown,
    // and no record is made), creates the records, initialises all of them, then loads all of them.
    // A record that fails to initialise or load fails the task once the others have ended; a load
    // that comes back Failed or NoData does not, and leaves that record at its defaults.
    Engine::Task<> InitAsync(std::shared_ptr<const Levels::LevelSceneSet> levelSceneSet);
    // The purchase runner's catalogue product ids for the monetization record's legacy carry-over;
    // set before InitAsync (none: no catalogue, nothing carried over).
    void SetLegacyCatalogProductIds(std::optional<std::vector<std::string>> productIds) {
        _legacyCatalogProductIds = std::move(productIds);
    }
    // Loads the eight records together; their results are not inspected.
    Engine::Task<> LoadGameDataAsync();

    const std::shared_ptr<SettingsSaveData>& GetSettingsSaveData() const { return _settingsSaveData; }
    const std::shared_ptr<Economy::MonetizationSaveData>& GetMonetizationSaveData() const {
        return _monetizationSaveData;
    }
    const std::shared_ptr<PermissionsSaveData>& GetPermissionsSaveData() const {
        return _permissionsSaveData;
    }
    const std::shared_ptr<ProgressionSaveData>& GetProgressionSaveData() const {
        return _progressionSaveData;
    }
    const std::shared_ptr<StatisticsSaveData>& GetStatisticsSaveData() const { return _statisticsSaveData; }
    const std::shared_ptr<Economy::WalletSaveData>& GetWalletSaveData() const { return _walletSaveData; }
    const std::shared_ptr<DailyGiftSaveData>& GetDailyGiftSaveData() const { return _dailyGiftSaveData; }
    const std::shared_ptr<AchievementSaveData>& GetAchievementSaveData() const {
        return _achievementSaveData;
    }

private:
    std::optional<std::vector<std::string>> _legacyCatalogProductIds;
    std::shared_ptr<SettingsSaveData> _settingsSaveData;
    std::shared_ptr<Economy::MonetizationSaveData> _monetizationSaveData;
    std::shared_ptr<PermissionsSaveData> _permissionsSaveData;
    std::shared_ptr<ProgressionSaveData> _progressionSaveData;
    std::shared_ptr<StatisticsSaveData> _statisticsSaveData;
    std::shared_ptr<Economy::WalletSaveData> _walletSaveData;
    std::shared_ptr<DailyGiftSaveData> _dailyGiftSaveData;
    std::shared_ptr<AchievementSaveData> _achievementSaveData;
};

}  // namespace Plumwick
