#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/content/Locale.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/common/Events/LevelType.h"
#include "game/common/Levels/ILevelProgress.h"
#include "game/common/Levels/LevelSceneSet.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelSupplierBase.h"

namespace Plumwick {
class SaveManagerService;
}

namespace Plumwick::Levels {

class LevelBase;
class LevelOrderApplier;
class MainLevelSupplier;

// The parsed form of a level id.
struct LevelInfo final {
    LevelType Type = LevelType::Main;
    int32_t IDNo = 0;
};

// The level flow: which order is played (by language), every way a level is started, the opening
// of its scene over the gameplay layout, and its end (success or skip) up to the success screen.
// One for the run, held by the service locator. Main thread only.
class LevelManager : public Engine::Component, public ILevelProgress {
public:
    // Until the level orders are read, the reached level is clamped into 1..this.
    static constexpr int32_t DEFAULT_TOTAL_LEVEL_COUNT = 300;

    // Raised with the level number as the last step of a start's announcement.
    static Engine::Event<int32_t>& OnLevelStarted();
    // Raised by FinishLevel (success and skip) with the current level number, then OnSuccessScreenOpened.
    static Engine::Event<int32_t>& OnLevelCompleted();
    static Engine::Event<>& OnSuccessScreenOpened();
    static Engine::Event<int32_t>& OnLevelSkipped();
    // Never raised: no level ends in failure.
    static Engine::Event<int32_t>& OnLevelFailed();

    LevelManager();
    ~LevelManager() override;

    // Where the progression record and the scene set come from; none reads as a new player.
    void SetSaveManagerService(SaveManagerService* saveManagerService) {
        _saveManagerService = saveManagerService;
    }

    // False at once while the success screen is marked open.
    virtual Engine::Task<bool> StartLevelAsync(int32_t levelNo);
    Engine::Task<bool> StartLevelAsync(const std::string& levelId);
    // Opens the level the permission flow held back once its permission is granted, with the start
    // events.
    virtual Engine::Task<bool> StartLevelAfterPermissionAsync(int32_t levelNo);
    // The level being started becomes the current one and is finished as skipped.
    virtual void SkipPendingStartLevelViaFinishLevel();
    // Not awaited; errors are caught and logged.
    virtual void StartLatestReachedLevel();
    // The level after the current one, or the coming-soon panel after the last.
    virtual Engine::Task<> StartNextLevelAsync();
    // Success runs the success flow, Skip the skip flow; anything else throws std::out_of_range.
    virtual void FinishLevel(LevelFinishStatus status);
    virtual Engine::Task<> UnloadLevelSceneAsync();
    Engine::Task<bool> StartLevelInternal(int32_t levelNo);
    Engine::Task<bool> OpenLevelAsync(int32_t levelNo);

    // Records an unlocked hint of the current level; fire-and-forget.
    void UnlockHint(int32_t hintNo, bool isFromHintPanel) override;
    Engine::Task<int32_t> GetUnlockedHintCountAsync() override;

    // The reached level number (1-based), clamped into 1..TotalLevelCount.
    Engine::Task<int32_t> GetReachedLevelNoAsync() override;
    virtual int32_t TotalLevelCount() const;
    virtual int32_t TotalLevelCountEn() const;
    virtual int32_t TotalLevelCountGlobal() const;
    // The supplier of the current language group; null before the records are loaded.
    LevelSupplierBase* CurrentLevelSupplier() override;
    void RefreshSupplierByLanguage();

    std::string GetLevelID(int32_t levelNo, LevelType type = LevelType::Main) override;
    // The scene of the level at a number, with its id handed back; none (and an error line) when
    // the number's id does not lead to a scene.
    std::optional<LevelSceneSet::SceneReference> GetSceneReference(int32_t levelNo, std::string& levelId);
    float GetAverageDurationSeconds(int32_t idNo, float fallback);
    float GetCurrentLevelAverageDurationSeconds(float fallback) override;

    static void SetSuccessScreenOpen(bool isOpen) { s_isSuccessScreenOpen = isOpen; }
    static bool IsSuccessScreenOpen() { return s_isSuccessScreenOpen; }

    // The id of the level being played; none before the first start.
    const std::optional<std::string>& CurrentLevelID() const override { return _currentLevelID; }
    LevelType CurrentLevelType() const { return LevelType::Main; }
    // The level number being played; while 0, the first run of digits in the active scene's name
    // (kept once found; 0 when it has none).
    int32_t CurrentLevelId() override;
    void SetCurrentLevelNo(int32_t levelNo) { _currentLevelId = levelNo; }
    bool IsCurrentLevelPlaying() const override { return _isCurrentLevelPlaying; }
    int32_t PendingStartLevelNo() const { return _pendingStartLevelNo; }
    bool IsLevelStarted() const { return _isLevelStarted; }
    void SetLevelStarted(bool started) { _isLevelStarted = started; }
    LevelBase* CurrentLevelController() const;

    // A decimal id; anything else logs "ParseLevelTypeAndIDNo --> levelID format is wrong!" and
    // gives Main with 0.
    static LevelInfo ParseLevelTypeAndIDNo(std::string_view levelId);

    // Forgets the run's static state: the success screen's flag, the listeners of the level events
    // and the loaded level scene. Part of the game's run-state reset.
    static void ForgetRunState();

protected:
    void OnEnable() override;

    int32_t _currentLevelId = 0;
    std::optional<std::string> _currentLevelID;

private:
    bool EnsureSuppliers();
    void RefreshAndClamp();
    Engine::Task<> ApplyRemoteLevelOrderIfAnyAsync();
    Engine::Task<> OnRemoteConfigReadyAsync();
    std::optional<LevelSceneSet::SceneReference> GetSceneReferenceOfId(const std::string& levelId);
    void TriggerLevelStartEvents(int32_t levelNo);
    Engine::Task<> LevelSuccessAsync();
    Engine::Task<> LevelSkipAsync();
    Engine::Task<> SkipPendingStartLevelAsync();
    Engine::Task<> UnlockHintAsync(int32_t hintNo, bool isFromHintPanel);
    Engine::Task<int32_t> GetLevelEndRewardCoinAmountAsync(bool interstitialShown);
    Engine::Task<> OpenSuccessAfterAdReturnAsync(bool hasLevelEndReward, int32_t coinAmount);
    std::string SupplierName() const;

    static inline bool s_isSuccessScreenOpen = false;
    SaveManagerService* _saveManagerService = nullptr;
    std::unique_ptr<MainLevelSupplier> _mainLevelSupplierAndroid;
    std::unique_ptr<MainLevelSupplier> _globalLevelSupplierAndroid;
    std::unique_ptr<LevelOrderApplier> _levelOrderApplier;
    LevelSupplierBase* _currentLevelSupplier = nullptr;
    Engine::Ref<LevelBase> _currentLevelController;
    bool _isCurrentLevelPlaying = false;
    bool _isLevelStarted = false;
    bool _hintUsedInCurrentLevel = false;
    bool _isLevelLoading = false;
    int32_t _pendingStartLevelNo = -1;
};

}  // namespace Plumwick::Levels
