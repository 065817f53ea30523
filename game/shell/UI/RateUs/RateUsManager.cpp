/*
 * Listens for completed levels and turns a matching one into a rating popup. The event handler
 * starts a task that checks the saved rated flag and the remote level list; if both allow it, a
 * coroutine waits for the UI manager, loads the popup, shows it and activates it. The routine
 * handle and the in-progress flag keep a new request out while a show is running, and EndShow
 * clears both on each way out.
 */
#include "game/shell/UI/RateUs/RateUsManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/RemoteConfig/FRCExtensions.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/shell/UI/Popups/RateUsPopupController.h"

namespace Plumwick {
namespace {

using GameEvents::GameplayEvents;

// A failed step is reported by its own line; the fault itself is marked seen so it is not logged
// again when the task goes.
template <class T>
void MarkObserved(const Engine::Task<T>& task) {
    // Result rethrows the task's failure, and reading it is what marks the failure as seen. Call
    // this only on a completed task.
    try {
        task.Result();
    } catch (...) {
    }
}

// Null while either the services or their UI manager do not exist yet, so callers can simply poll
// it.
UIManager* ReadyUIManager() {
    GameServices* services = GameServices::Instance();
    return services != nullptr ? services->UIManager() : nullptr;
}

}  // namespace

void RateUsManager::OnEnable() {
    ListenWhileEnabled<GameplayEvents>(&RateUsManager::OnLevelCompleted);
}

// A stopped routine never reaches its own EndShow, so the state is cleared here; otherwise the
// prompt would stay blocked after the component is enabled again.
void RateUsManager::OnDisable() {
    if (_showRoutine) {
        StopCoroutine(_showRoutine);
    }
    EndShow();
}

void RateUsManager::OnLevelCompleted(const GameEvents::Gameplay::LevelCompletedEvent& levelCompleted) {
    HandleLevelCompletedAsync(levelCompleted.LevelNo).Forget();
}

Engine::Task<> RateUsManager::HandleLevelCompletedAsync(int levelNo) {
    if (_isShowingInProgress || _showRoutine) {
        co_return;
    }
    // The component may be destroyed or disabled during the wait. The reference is tested before
    // IsActiveAndEnabled, which must not be called on a destroyed object.
    const Engine::Ref<RateUsManager> self(this);
    const bool show = co_await ShouldShowRateUsPopupAsync(levelNo);
    if (!show || !self || !IsActiveAndEnabled()) {
        co_return;
    }
    const Engine::RoutineHandle handle = StartCoroutine(ShowRoutine());
    // A routine that ended inside its first step has already cleared the fields; keeping its
    // handle would block every later prompt.
    _showRoutine = handle.IsRunning() ? handle : Engine::RoutineHandle{};
}

Engine::Task<bool> RateUsManager::ShouldShowRateUsPopupAsync(int levelNo) {
    try {
        GameServices* services = GameServices::Instance();
        SaveManagerService* saves = services != nullptr ? services->SaveManagerService() : nullptr;
        const std::shared_ptr<Economy::MonetizationSaveData> record =
            saves != nullptr ? saves->GetMonetizationSaveData() : nullptr;
        // Thrown only to reach the catch below, so a missing record is logged and answers false
        // like other errors.
        if (!record) {
            throw std::logic_error("the monetization record is not loaded");
        }
        const Economy::MonetizationSaveDataContainer* data = co_await record->GetDataContainerAsync();
        if (data->RateUs.IsGameRated) {
            co_return false;
        }
        const std::vector<int> levels =
            Shell::FRCExtensions::ParseToIntList(&Shell::FRCController::RateUsLevels());
        // With a list of 5 and 12, completing level 12 asks and level 13 does not; an empty list
        // never asks.
        co_return std::find(levels.begin(), levels.end(), levelNo) != levels.end();
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo(SCRIPT_NAME, "ShouldShowRateUsPopupAsync", error.what())
                .ToString());
    }
    co_return false;
}

Engine::Routine RateUsManager::ShowRoutine() {
    _isShowingInProgress = true;
    float elapsed = 0.0f;
    // Readiness is tested before the timeout. With frames of 0.5 s, elapsed reads 0, 0.5, 1.0, 1.5
    // and 2.0, so the fifth failed check gives up. Unscaled time keeps the limit working while the
    // game is paused.
    while (ReadyUIManager() == nullptr) {
        if (elapsed >= UI_MANAGER_WAIT_TIMEOUT) {
            Engine::Log::Warning("[RateUsManager] UIManager is not ready. Rate Us popup could not be shown.");
            EndShow();
            co_return;
        }
        elapsed += Engine::Time::UnscaledDeltaTime();
        co_yield Engine::Wait::NextFrame();
    }

    // Nothing yields between the loop's last check and this call, so the manager is still there.
    Engine::Task<RateUsPopupController*> request = ReadyUIManager()->RateUsPopupController();
    while (!request.IsCompleted()) {
        co_yield Engine::Wait::NextFrame();
    }
    if (!request.IsCompletedSuccessfully()) {
        MarkObserved(request);
        Engine::Log::Error("[RateUsManager] Failed to load RateUsPopupController addressable.");
        EndShow();
        co_return;
    }
    RateUsPopupController* const loaded = request.Result();
    if (loaded == nullptr) {
        Engine::Log::Error("[RateUsManager] RateUsPopupController returned null.");
        EndShow();
        co_return;
    }

    const Engine::Ref<RateUsPopupController> popup(loaded);
    popup->Show();
    Engine::Task<> activation = popup->SetActivationStateAsync(true);
    while (!activation.IsCompleted()) {
        co_yield Engine::Wait::NextFrame();
    }
    // A failed activation is only logged; the routine still ends normally, so a later level can
    // ask again.
    if (!activation.IsCompletedSuccessfully()) {
        MarkObserved(activation);
        Engine::Log::Error("[RateUsManager] Failed to activate Rate Us popup.");
    }
    EndShow();
}

void RateUsManager::EndShow() {
    _showRoutine = {};
    _isShowingInProgress = false;
}

}  // namespace Plumwick
