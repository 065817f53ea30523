/*
 * Drives a level through its life: picks the supplier for the language, turns a level number into
 * an id and a scene, opens it, and runs the success or skip flow when it ends. Starts pass through
 * StartLevelInternal or StartLevelAfterPermissionAsync into OpenLevelAsync, where _isLevelLoading
 * admits one open at a time. FinishLevel starts a detached flow that records the result, unloads
 * the scene, makes offers and shows the success layout under a task overlay hold. Level numbers
 * are positions in the supplier's order, while level ids name entries of the scene set. After
 * waits the flows test a Ref to the manager, since it may be gone.
 */
#include "game/levels/framework/LevelManager.h"

#include <cctype>
#include <charconv>
#include <exception>
#include <stdexcept>

#include "core/UIManager/LayoutControllerBase.h"
#include "core/UIManager/PanelControllerBase.h"
#include "core/Utilities/LogInfo.h"
#include "engine/content/Localization.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/HintUnlockedEvent.h"
#include "game/common/Events/LevelCompletedEvent.h"
#include "game/common/Events/LevelFlowEvents.h"
#include "game/common/Events/LevelSkippedEvent.h"
#include "game/common/Events/LevelStartedEvent.h"
#include "game/common/Levels/LevelId.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/AchievementProgressController.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/IDailyGiftPanel.h"
#include "game/common/UI/IGameplayLayout.h"
#include "game/common/UI/ILevelEndCoinRewardPanel.h"
#include "game/common/UI/ILevelSuccesLayout.h"
#include "game/common/UI/TaskOverlayController.h"
#include "game/common/UI/UIManager.h"
#include "game/common/Utilities/GameTime.h"
#include "game/common/Utilities/Guid.h"
#include "game/levels/framework/FeaturePermissionManager.h"
#include "game/levels/framework/LevelBase.h"
#include "game/levels/framework/LevelOrderApplier.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/MainLevelSupplier.h"
#include "game/levels/framework/SceneTransitionManager.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/LevelEndOfferManager.h"
#include "game/offers/LevelEndOfferService.h"
#include "game/offers/MilestoneOfferManager.h"

namespace Plumwick::Levels {
namespace {

using KerboStudio::Core::Utilities::LogInfo;

// Level starts are not held here; OnLevelStarted passes on the event of LevelFlowEvents.
struct Notifications {
    Engine::Event<int32_t> levelCompleted;
    Engine::Event<> successScreenOpened;
    Engine::Event<int32_t> levelSkipped;
    Engine::Event<int32_t> levelFailed;
};

Notifications& S() {
    // Created on first use, so a listener can register before any manager exists.
    static Notifications notifications;
    return notifications;
}

// For flows that cannot go on without the UI; the exception ends the flow at the point where its
// caller catches or logs it.
Plumwick::UIManager& RequiredUIManager() {
    GameServices* services = GameServices::Instance();
    Plumwick::UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
    if (ui == nullptr) {
        throw std::logic_error("LevelManager: no UI manager");
    }
    return *ui;
}

// Turns a controller that came back null into an exception naming it, so the flows can use the
// result as a reference and handle failed loads in one place.
template <class T>
T& Required(T* controller, const char* name) {
    if (controller == nullptr) {
        throw std::runtime_error(std::string("LevelManager: ") + name + " could not be loaded");
    }
    return *controller;
}

// The finish flows' hold on the task overlay, which blocks input until they are done.
Engine::Task<Guid> HoldTaskOverlayAsync() {
    Plumwick::TaskOverlayController& overlay =
        Required(co_await RequiredUIManager().TaskOverlayController(), "the task overlay");
    Guid callerId;
    overlay.Show(callerId, true, false);
    // The caller must keep this id and pass it to ReleaseOverlay. If anything above throws, the
    // caller's optional stays empty and there is nothing to release.
    co_return callerId;
}

LevelSupplierBase* RequiredSupplier(LevelSupplierBase* supplier) {
    if (supplier == nullptr) {
        throw std::logic_error("no level supplier");
    }
    return supplier;
}

// Gives back a flow's hold on the task overlay, looked up afresh: it may have gone with the scene.
void ReleaseOverlay(const std::optional<Guid>& callerId) {
    GameServices* services = GameServices::Instance();
    if (!callerId || services == nullptr || services->UIManager() == nullptr) {
        return;
    }
    if (auto* overlay = services->UIManager()->GetUIIfInstantiated<Plumwick::TaskOverlayController>()) {
        overlay->Hide(*callerId);
    }
}

}  // namespace

Engine::Event<int32_t>& LevelManager::OnLevelStarted() {
    return LevelFlowEvents::OnLevelStarted();
}
Engine::Event<int32_t>& LevelManager::OnLevelCompleted() {
    return S().levelCompleted;
}
Engine::Event<>& LevelManager::OnSuccessScreenOpened() {
    return S().successScreenOpened;
}
Engine::Event<int32_t>& LevelManager::OnLevelSkipped() {
    return S().levelSkipped;
}
Engine::Event<int32_t>& LevelManager::OnLevelFailed() {
    return S().levelFailed;
}

LevelBase* LevelManager::CurrentLevelController() const {
    return _currentLevelController.Get();
}

LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

// The success flag and the events are static and outlive a manager. Left alone, a flag still set
// would make the next run refuse level starts, and old listeners would still be called.
void LevelManager::ForgetRunState() {
    s_isSuccessScreenOpen = false;
    LevelFlowEvents::OnLevelStarted().RemoveAllListeners();
    S().levelCompleted.RemoveAllListeners();
    S().successScreenOpened.RemoveAllListeners();
    S().levelSkipped.RemoveAllListeners();
    S().levelFailed.RemoveAllListeners();
    SceneTransitionManager::ForgetLevelScene();
}

void LevelManager::OnEnable() {
    // A language change may be reported by both sources. Refreshing twice gives the same supplier
    // and the same clamped level, so the two need no coordination.
    KeepWhileEnabled(
        LocalizationHelper::OnLanguageChanged().Listen([this](const std::string&) { RefreshAndClamp(); }));
    KeepWhileEnabled(Engine::Localization::SelectedLocaleChanged().Listen(
        [this](const Engine::Locale&) { RefreshAndClamp(); }));
    Engine::Ref<LevelManager> self(this);
    // Remote configuration that was ready before this component answers at once.
    KeepWhileEnabled(Analytics::FirebaseRemoteConfigManager::OnInitialized().Listen([self] {
        if (LevelManager* manager = self.Get()) {
            manager->OnRemoteConfigReadyAsync().Forget();
        }
    }));
}

Engine::Task<> LevelManager::OnRemoteConfigReadyAsync() {
    Engine::Ref<LevelManager> self(this);
    co_await ApplyRemoteLevelOrderIfAnyAsync();
    // The new order can change the number of levels, so the supplier and the current level are
    // brought in line with it.
    if (self.Get() != nullptr) {
        RefreshAndClamp();
    }
}

// The suppliers need the progression record, which exists once the records are loaded.
bool LevelManager::EnsureSuppliers() {
    // The main supplier doubles as the mark that everything below has been built, so later calls
    // return at once.
    if (_mainLevelSupplierAndroid != nullptr) {
        return true;
    }
    if (_saveManagerService == nullptr || _saveManagerService->GetProgressionSaveData() == nullptr) {
        return false;
    }
    const std::shared_ptr<::ProgressionSaveData> progression = _saveManagerService->GetProgressionSaveData();
    GameServices* services = GameServices::Instance();
    const std::shared_ptr<const LevelSceneSet> sceneSet =
        services != nullptr ? services->_levelSceneSet : nullptr;
    _mainLevelSupplierAndroid =
        MainLevelSupplier::ForGroup(LevelOrderTables::LanguageGroup::English, sceneSet, progression);
    _globalLevelSupplierAndroid =
        MainLevelSupplier::ForGroup(LevelOrderTables::LanguageGroup::Global, sceneSet, progression);
    // The applier receives raw pointers, so both suppliers must stay in place for as long as it is
    // used.
    _levelOrderApplier = std::make_unique<LevelOrderApplier>(
        _mainLevelSupplierAndroid.get(), _globalLevelSupplierAndroid.get(), progression.get());
    return true;
}

Engine::Task<> LevelManager::ApplyRemoteLevelOrderIfAnyAsync() {
    // Without the progression record this does nothing; the next start or supplier request tries
    // again.
    if (!EnsureSuppliers()) {
        co_return;
    }
    co_await _levelOrderApplier->ApplyRemoteLevelOrderIfAnyAsync();
}

void LevelManager::RefreshSupplierByLanguage() {
    // Cleared first, so that when the suppliers cannot be built yet the level counts fall back to
    // the default instead of using an old choice.
    _currentLevelSupplier = nullptr;
    if (!EnsureSuppliers()) {
        return;
    }
    const std::string code = LocalizationHelper::CurrentLanguageCode();
    // Accepts exactly two letters in either case: "EN" selects the English order, while a longer
    // code such as "en-US" selects the global one.
    const bool english = code.size() == 2 && std::tolower(static_cast<unsigned char>(code[0])) == 'e' &&
                         std::tolower(static_cast<unsigned char>(code[1])) == 'n';
    LevelSupplierBase* chosen = english ? static_cast<LevelSupplierBase*>(_mainLevelSupplierAndroid.get())
                                        : static_cast<LevelSupplierBase*>(_globalLevelSupplierAndroid.get());
    // If the supplier for the language is missing, the other one serves, so the result is null
    // just when both are missing.
    if (chosen == nullptr) {
        chosen = _mainLevelSupplierAndroid != nullptr
                     ? static_cast<LevelSupplierBase*>(_mainLevelSupplierAndroid.get())
                     : static_cast<LevelSupplierBase*>(_globalLevelSupplierAndroid.get());
    }
    _currentLevelSupplier = chosen;
}

void LevelManager::RefreshAndClamp() {
    RefreshSupplierByLanguage();
    const int32_t total = TotalLevelCount();
    // A current level of 120 becomes 100 when the new order has 100 levels. Zero means not known
    // yet and is left for CurrentLevelId to work out.
    if (_currentLevelId > 0 && _currentLevelId > total) {
        _currentLevelId = total;
    }
}

LevelSupplierBase* LevelManager::CurrentLevelSupplier() {
    // This getter can start work: it applies the level order if that has not happened and is not
    // under way. Once the frozen order has been tried, it waits for remote configuration instead
    // of starting again on each call. The apply is not awaited, so the caller gets the supplier as
    // it is now.
    if (_levelOrderApplier != nullptr && !_levelOrderApplier->RemoteOrderApplied() &&
        !_levelOrderApplier->IsApplyingRemoteOrder() &&
        (Analytics::FirebaseRemoteConfigManager::IsInitialized() ||
         !_levelOrderApplier->HasTriedFrozenOrderBeforeRemoteConfig())) {
        Engine::Log::Info("[LevelOrder] Getter triggering level order apply.");
        ApplyRemoteLevelOrderIfAnyAsync().Forget();
    }
    if (_currentLevelSupplier == nullptr) {
        RefreshSupplierByLanguage();
    }
    return _currentLevelSupplier;
}

int32_t LevelManager::TotalLevelCount() const {
    // Reads the member and not CurrentLevelSupplier, so asking for the count does not start a
    // level order apply.
    return _currentLevelSupplier != nullptr ? _currentLevelSupplier->TotalLevelCount()
                                            : DEFAULT_TOTAL_LEVEL_COUNT;
}

int32_t LevelManager::TotalLevelCountEn() const {
    return _mainLevelSupplierAndroid != nullptr ? _mainLevelSupplierAndroid->TotalLevelCount()
                                                : DEFAULT_TOTAL_LEVEL_COUNT;
}

int32_t LevelManager::TotalLevelCountGlobal() const {
    return _globalLevelSupplierAndroid != nullptr ? _globalLevelSupplierAndroid->TotalLevelCount()
                                                  : DEFAULT_TOTAL_LEVEL_COUNT;
}

Engine::Task<int32_t> LevelManager::GetReachedLevelNoAsync() {
    LevelSupplierBase* supplier = CurrentLevelSupplier();
    // With no supplier yet, the first level counts as the one reached.
    if (supplier == nullptr) {
        co_return 1;
    }
    co_return co_await supplier->GetReachedLevelNoAsync();
}

std::string LevelManager::SupplierName() const {
    if (_currentLevelSupplier == nullptr) {
        return "none";
    }
    return _currentLevelSupplier == _mainLevelSupplierAndroid.get() ? "MainLevelSupplierAndroid"
                                                                    : "GlobalLevelSupplierAndroid";
}

std::string LevelManager::GetLevelID(int32_t levelNo, LevelType) {
    LevelSupplierBase* supplier = CurrentLevelSupplier();
    return supplier != nullptr ? supplier->GetLevelID(levelNo) : std::string();
}

std::optional<LevelSceneSet::SceneReference> LevelManager::GetSceneReference(int32_t levelNo,
                                                                             std::string& levelId) {
    levelId = GetLevelID(levelNo);
    // An empty id and "-1" are reported separately, so the log tells a missing id from a wrong
    // entry in the order list.
    if (levelId.empty()) {
        Engine::Log::Error("LevelID is null/empty for levelNo:" + std::to_string(levelNo) +
                           " (Supplier:" + SupplierName() + ")");
        return std::nullopt;
    }
    if (levelId == "-1") {
        Engine::Log::Error("Invalid levelID for levelNo:" + std::to_string(levelNo) +
                           ". Check supplier order list. (Supplier:" + SupplierName() + ")");
        return std::nullopt;
    }
    return GetSceneReferenceOfId(levelId);
}

// Checked before anything is unloaded: an id that leads nowhere must not leave the player
// without the level they were in.
std::optional<LevelSceneSet::SceneReference> LevelManager::GetSceneReferenceOfId(const std::string& levelId) {
    const LevelInfo info = ParseLevelTypeAndIDNo(levelId);
    // ParseLevelTypeAndIDNo returns 0 for an id it cannot read, so this one test covers malformed,
    // zero and negative ids.
    if (info.IDNo <= 0) {
        Engine::Log::Error("Parsed invalid IDNo:" + std::to_string(info.IDNo) + " from levelID:'" + levelId +
                           "' (Supplier:" + SupplierName() + ")");
        return std::nullopt;
    }
    LevelSupplierBase* supplier = CurrentLevelSupplier();
    const LevelSceneSet* sceneSet = supplier != nullptr ? supplier->levelSceneSet.get() : nullptr;
    // Without a scene set this is an empty list, kept alive by the reference, and the size check
    // below then reports 0 entries.
    const auto& entries = sceneSet != nullptr ? sceneSet->LevelMetadatas()
                                              : std::vector<std::optional<LevelSceneSet::LevelMetadata>>{};
    if (info.IDNo > static_cast<int32_t>(entries.size())) {
        Engine::Log::Error("No scene for levelID:'" + levelId + "': the scene set has " +
                           std::to_string(entries.size()) + " entries (Supplier:" + SupplierName() + ")");
        return std::nullopt;
    }
    // Ids count from 1 and the list from 0: id 7 reads index 6. The two checks above keep the
    // index in range.
    const std::optional<LevelSceneSet::LevelMetadata>& entry = entries[static_cast<size_t>(info.IDNo - 1)];
    if (!entry || !entry->SceneReference().RuntimeKeyIsValid()) {
        Engine::Log::Error("No scene for levelID:'" + levelId +
                           "': its scene set entry is empty (Supplier:" + SupplierName() + ")");
        return std::nullopt;
    }
    return entry->SceneReference();
}

float LevelManager::GetAverageDurationSeconds(int32_t idNo, float fallback) {
    LevelSupplierBase* supplier = CurrentLevelSupplier();
    return supplier != nullptr ? supplier->GetAverageDurationSeconds(idNo, fallback) : fallback;
}

float LevelManager::GetCurrentLevelAverageDurationSeconds(float fallback) {
    // Durations are looked up by level id, which can differ from the position in the order, so the
    // id string comes first and the level number is used when it is absent or not a number.
    if (_currentLevelID) {
        if (const std::optional<int32_t> idNo = LevelId::TryParse(*_currentLevelID)) {
            return GetAverageDurationSeconds(*idNo, fallback);
        }
    }
    return GetAverageDurationSeconds(CurrentLevelId(), fallback);
}

int32_t LevelManager::CurrentLevelId() {
    // While no level is set, the number is taken from the first run of digits in the active
    // scene's name: "Level12_b3" gives 12. The result is kept, so the name is not read again.
    if (_currentLevelId == 0) {
        if (const Engine::Scene* active = Engine::SceneManager::ActiveScene()) {
            const std::string& name = active->Name();
            size_t first = 0;
            while (first < name.size() && std::isdigit(static_cast<unsigned char>(name[first])) == 0) {
                ++first;
            }
            size_t last = first;
            while (last < name.size() && std::isdigit(static_cast<unsigned char>(name[last])) != 0) {
                ++last;
            }
            int32_t number = 0;
            // A name without digits, or a number too large for int32_t, leaves the level at 0, and
            // the next call tries again.
            if (last > first &&
                std::from_chars(name.data() + first, name.data() + last, number).ec == std::errc()) {
                _currentLevelId = number;
            }
        }
    }
    return _currentLevelId;
}

// The type is Main in both results; a number of 0 tells the caller that the id could not be read.
LevelInfo LevelManager::ParseLevelTypeAndIDNo(std::string_view levelId) {
    const std::optional<int32_t> number = LevelId::TryParse(levelId);
    if (!number) {
        Engine::Log::Error("ParseLevelTypeAndIDNo --> levelID format is wrong!");
        return LevelInfo{LevelType::Main, 0};
    }
    return LevelInfo{LevelType::Main, *number};
}

// ---- Starting ----

Engine::Task<bool> LevelManager::StartLevelAsync(int32_t levelNo) {
    // Starts by number, by id and by reached level are refused while the success screen is open.
    // StartNextLevelAsync has no such check, so it can move on from that screen.
    if (s_isSuccessScreenOpen) {
        co_return false;
    }
    co_return co_await StartLevelInternal(levelNo);
}

Engine::Task<bool> LevelManager::StartLevelAsync(const std::string& levelId) {
    if (s_isSuccessScreenOpen) {
        co_return false;
    }
    LevelSupplierBase* supplier = CurrentLevelSupplier();
    // Without a supplier the number is 0, which StartLevelInternal rejects as below 1.
    const int32_t levelNo = supplier != nullptr ? supplier->GetLevelNo(levelId) : 0;
    co_return co_await StartLevelInternal(levelNo);
}

void LevelManager::StartLatestReachedLevel() {
    if (s_isSuccessScreenOpen) {
        return;
    }
    Engine::Ref<LevelManager> self(this);
    // The Ref is passed as a parameter and not captured: a coroutine copies its parameters into
    // its frame, while captures would die with this temporary lambda at the end of the statement,
    // before the waits are over.
    [](Engine::Ref<LevelManager> manager) -> Engine::Task<> {
        try {
            if (LevelManager* live = manager.Get()) {
                const int32_t reached = co_await live->GetReachedLevelNoAsync();
                if (LevelManager* still = manager.Get()) {
                    co_await still->StartLevelInternal(reached);
                }
            }
        } catch (const std::exception& error) {
            Engine::Log::Error(LogInfo("LevelManager", "StartLatestReachedLevel", error.what()).ToString());
        }
    }(self)
                                                 .Forget();
}

Engine::Task<> LevelManager::StartNextLevelAsync() {
    Engine::Ref<LevelManager> self(this);
    // Applied before the comparison below, because the remote order can change how many levels
    // there are.
    co_await ApplyRemoteLevelOrderIfAnyAsync();
    if (self.Get() == nullptr) {
        co_return;
    }
    const int32_t next = CurrentLevelId() + 1;
    if (next <= TotalLevelCount()) {
        co_await StartLevelInternal(next);
        co_return;
    }
    // Reached after the last level: with 100 levels and level 100 finished, the next number 101 is
    // past the end.
    KerboStudio::Core::UI::PanelControllerBase& comingSoon =
        Required(co_await RequiredUIManager().ComingSoonPanel(), "the coming-soon panel");
    comingSoon.Show();
}

Engine::Task<bool> LevelManager::StartLevelInternal(int32_t levelNo) {
    // The flag is set in OpenLevelAsync, which tests it again, because another start can begin its
    // open during the waits below.
    if (_isLevelLoading) {
        co_return false;
    }
    Engine::Ref<LevelManager> self(this);
    _hintUsedInCurrentLevel = false;
    co_await ApplyRemoteLevelOrderIfAnyAsync();
    if (self.Get() == nullptr) {
        co_return false;
    }
    // Checked after the order has been applied, so the number is measured against the current
    // count.
    if (levelNo < 1 || levelNo > TotalLevelCount()) {
        Engine::Log::Error("Level no is invalid : " + std::to_string(levelNo));
        co_return false;
    }
    // Stored before the permission check, so that SkipPendingStartLevelViaFinishLevel knows which
    // level was asked for even if it does not open.
    _pendingStartLevelNo = levelNo;
    _currentLevelId = levelNo;
    _currentLevelID = GetLevelID(levelNo);

    const std::optional<int32_t> parsedIdNo = LevelId::TryParse(*_currentLevelID);
    if (!parsedIdNo) {
        // Nothing could open, so nothing is announced.
        Engine::Log::Error("Level ID is not number!");
        co_return false;
    }
    const int32_t idNo = *parsedIdNo;
    Engine::Log::Info("Geçerli sayı! Integer değeri: " + std::to_string(idNo));

    GameServices* services = GameServices::Instance();
    FeaturePermissionManager* permissions =
        services != nullptr ? services->FeaturePermissionManager() : nullptr;
    bool handledByPermissionFlow = false;
    if (permissions != nullptr) {
        // Clears the mark of an earlier start, which would otherwise make this one skip its own
        // open.
        permissions->ResetHandledLevelOpen();
        const bool mayGoOn = co_await permissions->CheckPermissionAsync(levelNo, idNo);
        if (!mayGoOn || self.Get() == nullptr) {
            co_return false;
        }
        // Fetched again, since the services may have changed during the wait.
        FeaturePermissionManager* still = GameServices::Instance() != nullptr
                                              ? GameServices::Instance()->FeaturePermissionManager()
                                              : nullptr;
        handledByPermissionFlow = still != nullptr && still->DidHandleLevelOpen;
    }
    // If the permission flow has handled the open, doing it here as well would load the scene and
    // announce the start a second time. StartLevelAfterPermissionAsync is the entry that does both
    // steps without another permission check.
    if (!handledByPermissionFlow) {
        const bool opened = co_await OpenLevelAsync(_currentLevelId);
        if (self.Get() == nullptr || !opened) {
            // A refused open (another one running, or no scene) announces no start.
            co_return false;
        }
        TriggerLevelStartEvents(levelNo);
    }
    co_return true;
}

Engine::Task<bool> LevelManager::StartLevelAfterPermissionAsync(int32_t levelNo) {
    Engine::Ref<LevelManager> self(this);
    // The number is not range-checked here; GetSceneReference inside the open fails for one that
    // leads to no scene.
    const bool opened = co_await OpenLevelAsync(levelNo);
    if (self.Get() == nullptr || !opened) {
        co_return false;
    }
    TriggerLevelStartEvents(levelNo);
    co_return true;
}

void LevelManager::TriggerLevelStartEvents(int32_t levelNo) {
    // Called after a successful open, so listeners find the level's scene loaded and the gameplay
    // layout active. The gameplay event goes out first, then the supplier's report, then the level
    // flow event.
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::LevelStartedEvent(levelNo));
    if (LevelSupplierBase* supplier = CurrentLevelSupplier()) {
        supplier->SendLevelStartEvent(levelNo);
    }
    LevelFlowEvents::OnLevelStarted().Invoke(levelNo);
}

Engine::Task<bool> LevelManager::OpenLevelAsync(int32_t levelNo) {
    if (_isLevelLoading) {
        co_return false;
    }
    // Set before the first wait, so a second open that arrives during the load returns false.
    _isLevelLoading = true;
    Engine::Ref<LevelManager> self(this);
    // Keeps an exception until the loading flag has been cleared; thrown on directly, it would
    // leave the flag set and block later opens.
    std::exception_ptr failure;
    bool opened = false;
    try {
        std::string levelId;
        const std::optional<LevelSceneSet::SceneReference> scene = GetSceneReference(levelNo, levelId);
        // With no scene for the number, nothing is unloaded and the result is false.
        if (scene) {
            co_await UnloadLevelSceneAsync();
            Engine::Scene* loaded = co_await SceneTransitionManager::LoadSceneAsync(scene->RuntimeKey);
            if (self.Get() == nullptr) {
                co_return false;
            }
            if (loaded == nullptr) {
                throw std::runtime_error("the level scene '" + scene->RuntimeKey + "' could not be loaded");
            }
            // Set again here because StartLevelAfterPermissionAsync comes in with a number that
            // has not been stored by this class's start path.
            _currentLevelId = levelNo;
            _currentLevelID = levelId;
            _currentLevelController = nullptr;
            // Takes the first level component in root order. If the scene has none, the controller
            // stays null and UnloadLevelSceneAsync skips its close call.
            for (Engine::SceneObject* root : loaded->RootObjects()) {
                if (LevelBase* level = root->GetComponentInChildren<LevelBase>(true)) {
                    _currentLevelController = level;
                    break;
                }
            }
            _isCurrentLevelPlaying = true;

            Plumwick::UIManager& ui = RequiredUIManager();
            KerboStudio::Core::UI::LayoutControllerBase& home =
                Required(co_await ui.HomeLayout(), "the home layout");
            Plumwick::IGameplayLayout& gameplay =
                Required(co_await ui.GameplayLayout(), "the gameplay layout");
            gameplay.Init();
            co_await home.NavigateToAsync(&gameplay);

            // The gift panel has its own try block because it is an extra: if it fails, that is
            // logged and the level still counts as opened.
            try {
                if (Plumwick::IDailyGiftPanel* dailyGift = co_await ui.DailyGiftPanel()) {
                    co_await dailyGift->TryShowAtLevelStartAsync(_currentLevelId);
                }
            } catch (const std::exception& error) {
                Engine::Log::Error(LogInfo("LevelManager", "DailyGiftAutoOpen", error.what()).ToString());
            }
            Offers::FlashPackOfferService::Evaluate(_currentLevelId);
            opened = true;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The manager may have been destroyed during a wait, so the flag is written just when it still
    // exists.
    if (self.Get() != nullptr) {
        _isLevelLoading = false;
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return opened;
}

Engine::Task<> LevelManager::UnloadLevelSceneAsync() {
    // Must come before the unload, while the component can still be reached: it marks the level as
    // over and gives back the overlay hold that a win took.
    if (LevelBase* level = _currentLevelController.Get()) {
        level->OnLevelClosed();
    }
    Engine::Ref<LevelManager> self(this);
    co_await SceneTransitionManager::UnloadLevelSceneAsync();
    if (self.Get() != nullptr) {
        _isCurrentLevelPlaying = false;
    }
}

// ---- Finishing ----

void LevelManager::FinishLevel(LevelFinishStatus status) {
    // The flow is started but not awaited, so the two notifications below do not wait for its end,
    // and both go out for a skip as well. Fail has no flow: it throws before either notification
    // is raised.
    if (status == LevelFinishStatus::Skip) {
        LevelSkipAsync().Forget();
    } else if (status == LevelFinishStatus::Success) {
        LevelSuccessAsync().Forget();
    } else {
        throw std::out_of_range("status");
    }
    S().levelCompleted.Invoke(CurrentLevelId());
    S().successScreenOpened.Invoke();
}

Engine::Task<> LevelManager::LevelSuccessAsync() {
    Engine::Ref<LevelManager> self(this);
    // Read once before the waits, so that the whole flow speaks of the same level even if the
    // current one changes.
    const int32_t levelNo = CurrentLevelId();
    std::optional<Guid> overlayCaller;
    try {
        // Taken before the scene is unloaded. The level's own hold ends with its close, and this
        // second one keeps input blocked until the success screen is ready.
        overlayCaller = co_await HoldTaskOverlayAsync();
        LevelSupplierBase* supplier = RequiredSupplier(CurrentLevelSupplier());
        // The win is given to the supplier ahead of the scene unload, the advertisement and the
        // offers, so a failure in those cannot keep it from being recorded.
        co_await supplier->SucceedLevelAsync(levelNo);
        co_await supplier->SetLevelStatusAsync(levelNo, LevelStatus::Completed);
        if (self.Get() == nullptr) {
            co_return;
        }
        if (GameServices* services = GameServices::Instance()) {
            if (AchievementProgressController* achievements = services->AchievementProgressController()) {
                // Not awaited, so achievements do not hold up the flow. The hint flag is passed
                // now, before another start resets it.
                achievements->OnLevelCompleted(levelNo, _hintUsedInCurrentLevel).Forget();
            }
        }
        co_await GameTime::WaitSecondsAsync(0.2);
        if (self.Get() == nullptr) {
            co_return;
        }
        co_await UnloadLevelSceneAsync();
        Ads::MyAdManager::NotifyLevelCompletedSuccess();
        const bool interstitialShown = co_await Ads::MyAdManager::ShowInterstitialAsync();
        // The advertisement may outlast the flow that asked for it.
        if (self.Get() == nullptr) {
            co_return;
        }
        // Whether an interstitial was shown decides which of the two reward settings applies.
        const int32_t reward = co_await GetLevelEndRewardCoinAmountAsync(interstitialShown);
        const bool milestoneShown = co_await Offers::MilestoneOfferManager::TryShowAsync(levelNo);
        // At most one of the two offers is tried to its end per level: when the milestone offer
        // was shown, the level-end offer is moved to a later level.
        if (milestoneShown) {
            Offers::LevelEndOfferService::DeferToNextEligibleLevel(levelNo);
        } else {
            co_await Offers::LevelEndOfferManager::TryShowAsync(levelNo);
        }
        if (self.Get() == nullptr) {
            co_return;
        }
        co_await OpenSuccessAfterAdReturnAsync(reward > 0, reward);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
    // Also reached after a logged failure above, so listeners still hear that the level was
    // completed and the overlay hold is given back.
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::LevelCompletedEvent(levelNo));
    ReleaseOverlay(overlayCaller);
}

Engine::Task<> LevelManager::OpenSuccessAfterAdReturnAsync(bool hasLevelEndReward, int32_t coinAmount) {
    Plumwick::UIManager& ui = RequiredUIManager();
    try {
        Plumwick::ILevelSuccesLayout& success =
            Required(co_await ui.LevelSuccesLayout(), "the success layout");
        // Filled in before the navigation, so the layout has its reward data when it appears.
        success.Init(false, hasLevelEndReward, coinAmount);
        co_await success.NavigateFromActiveLayoutAsync();
        // Only a shown success screen refuses level starts, so a failure here cannot block them.
        s_isSuccessScreenOpen = true;
    } catch (...) {
        // Clears the flag so levels can be started, then passes the exception on to
        // LevelSuccessAsync, which logs it.
        s_isSuccessScreenOpen = false;
        throw;
    }
    if (hasLevelEndReward && coinAmount >= 1) {
        Plumwick::ILevelEndCoinRewardPanel& rewardPanel =
            Required(co_await ui.LevelEndCoinRewardPanel(), "the level-end reward panel");
        rewardPanel.Init(coinAmount);
        // Not awaited: the success flow goes on and releases the overlay while the reward is still
        // playing.
        rewardPanel.PlayRewardAsync().Forget();
    }
}

Engine::Task<int32_t> LevelManager::GetLevelEndRewardCoinAmountAsync(bool interstitialShown) {
    const int32_t levelNo = CurrentLevelId();
    // A missing setting throws into the catch below, so a configuration problem is logged and
    // costs the reward of 0 coins instead of stopping the success flow.
    try {
        const ::RewardConfig config = Shell::FRCController::GetRewardConfig();
        if (interstitialShown) {
            if (!config.postInterstitialReward) {
                throw std::runtime_error("the reward configuration has no postInterstitialReward");
            }
            // A negative amount pays 0; the start level and the interval play no part after an
            // interstitial.
            co_return std::max(0, config.postInterstitialReward->coinAmount);
        }
        if (!config.levelEndReward) {
            throw std::runtime_error("the reward configuration has no levelEndReward");
        }
        const ::LevelEndReward& reward = *config.levelEndReward;
        if (reward.coinAmount < 1 || levelNo < reward.startLevel) {
            co_return 0;
        }
        const int32_t since = levelNo - reward.startLevel;
        // With start level 5 and interval 3, level 11 is 6 past the start, leaves remainder 0 and
        // pays, while level 12 leaves 1 and gets nothing. An interval of 0 would divide by zero;
        // it makes the start level the one level that pays.
        const int32_t remainder = reward.interval == 0 ? since : since % reward.interval;
        co_return remainder == 0 ? reward.coinAmount : 0;
    } catch (const std::exception& error) {
        Engine::Log::Error(
            LogInfo("LevelManager", "GetLevelEndRewardCoinAmountAsync", error.what()).ToString());
    }
    co_return 0;
}

// Resembles the success flow, but shows no interstitial and gives no reward. It does not set the
// success screen flag either, so starts by number remain possible from the layout it opens.
Engine::Task<> LevelManager::LevelSkipAsync() {
    Engine::Ref<LevelManager> self(this);
    const int32_t levelNo = CurrentLevelId();
    std::optional<Guid> overlayCaller;
    try {
        Plumwick::UIManager& ui = RequiredUIManager();
        overlayCaller = co_await HoldTaskOverlayAsync();
        LevelSupplierBase* supplier = RequiredSupplier(CurrentLevelSupplier());
        co_await supplier->SkipLevelAsync(levelNo);
        co_await supplier->SetLevelStatusAsync(levelNo, LevelStatus::Skipped);
        if (self.Get() == nullptr) {
            co_return;
        }
        // Both skip notifications go out before the scene is unloaded and carry the number read at
        // the start of the flow.
        GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::LevelSkippedEvent(levelNo));
        S().levelSkipped.Invoke(levelNo);
        co_await UnloadLevelSceneAsync();
        if (co_await Offers::MilestoneOfferManager::TryShowAsync(levelNo)) {
            Offers::LevelEndOfferService::DeferToNextEligibleLevel(levelNo);
        } else {
            co_await Offers::LevelEndOfferManager::TryShowAsync(levelNo);
        }
        Plumwick::IGameplayLayout& gameplay = Required(co_await ui.GameplayLayout(), "the gameplay layout");
        Plumwick::ILevelSuccesLayout& success =
            Required(co_await ui.LevelSuccesLayout(), "the success layout");
        // The layout is set up for a skipped level with no reward and 0 coins.
        success.Init(true, false, 0);
        co_await gameplay.NavigateToAsync(&success);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
    // Runs after a logged failure too, so input does not stay blocked by this flow's hold.
    ReleaseOverlay(overlayCaller);
}

void LevelManager::SkipPendingStartLevelViaFinishLevel() {
    SkipPendingStartLevelAsync().Forget();
}

Engine::Task<> LevelManager::SkipPendingStartLevelAsync() {
    Engine::Ref<LevelManager> self(this);
    try {
        // The requested level comes first: with 8 pending and 7 current, 8 is skipped. With
        // neither known, the reached level is used.
        int32_t levelNo = _pendingStartLevelNo > 0 ? _pendingStartLevelNo : _currentLevelId;
        if (levelNo <= 0) {
            levelNo = co_await GetReachedLevelNoAsync();
        }
        if (self.Get() == nullptr) {
            co_return;
        }
        // FinishLevel and the skip flow read the number through CurrentLevelId, so it must be in
        // place before the call below.
        _currentLevelId = levelNo;
        _currentLevelID = GetLevelID(levelNo);
        // Forgotten once used, so a later skip does not pick the same request again.
        _pendingStartLevelNo = -1;
        FinishLevel(LevelFinishStatus::Skip);
    } catch (const std::exception& error) {
        Engine::Log::Error(
            LogInfo("LevelManager", "SkipPendingStartLevelViaFinishLevel", error.what()).ToString());
    }
}

// ---- Hints ----

void LevelManager::UnlockHint(int32_t hintNo, bool isFromHintPanel) {
    UnlockHintAsync(hintNo, isFromHintPanel).Forget();
}

Engine::Task<> LevelManager::UnlockHintAsync(int32_t hintNo, bool isFromHintPanel) {
    try {
        // Set before the wait, so a level finished while the unlock is still running counts as one
        // with a hint. StartLevelInternal resets it for the next level.
        _hintUsedInCurrentLevel = true;
        LevelSupplierBase* supplier = CurrentLevelSupplier();
        if (supplier == nullptr) {
            throw std::logic_error("no level supplier");
        }
        co_await supplier->UnlockHintAsync(CurrentLevelId(), hintNo, isFromHintPanel);
        // Raised after the supplier has finished, so listeners are not told of an unlock that
        // failed with an exception.
        GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::HintUnlockedEvent(hintNo));
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("LevelManager", "UnlockHint", error.what()).ToString());
    }
}

Engine::Task<int32_t> LevelManager::GetUnlockedHintCountAsync() {
    LevelSupplierBase* supplier = CurrentLevelSupplier();
    // With no supplier no unlocks are known, so the count is 0.
    if (supplier == nullptr) {
        co_return 0;
    }
    co_return co_await supplier->GetUnlockedHintCountAsync(CurrentLevelId());
}

}  // namespace Plumwick::Levels
