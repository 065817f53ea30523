/*
 * Watches the level being played and opens the fail offer once enough time has passed. A level
 * start cancels earlier work and starts a check loop; each pass tests the level, eligibility, time
 * and blocking screens, then awaits the popup or banner flow to its end before the loop pauses.
 * One cancellation source ends the loop, and a second, linked to the loop's token, ends the flow
 * in progress. A level's unload or win cancels both and hides the popups. Most awaits may outlast
 * the level or the manager, so conditions are tested again afterwards and an Engine::Ref shows
 * whether the manager still exists.
 */
#include "game/offers/FailOfferManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/LevelFlowEvents.h"
#include "game/common/Events/LevelUnloadedEvent.h"
#include "game/common/Events/LevelWinEvent.h"
#include "game/common/Levels/IHintPanel.h"
#include "game/common/Levels/ILevelProgress.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/MilestoneOfferService.h"
#include "game/offers/Popups/FailOfferCountdownPopupController.h"
#include "game/offers/Popups/FailOfferPopupController.h"

namespace Plumwick::Offers {
namespace {

using GameEvents::GameplayEvents;
using GameEvents::Gameplay::LevelUnloadedEvent;
using GameEvents::Gameplay::LevelWinEvent;

constexpr const char* SCRIPT_NAME = "FailOfferManager";
constexpr float FALLBACK_AVERAGE_SECONDS = 60.0f;
constexpr int BLOCK_POLL_MILLISECONDS = 100;

void LogError(const char* method, const std::string& failure) {
    Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo(SCRIPT_NAME, method, failure).ToString());
}

// Null while the services do not exist, so callers test the result before using it.
UIManager* Ui() {
    GameServices* services = GameServices::Instance();
    return services != nullptr ? services->UIManager() : nullptr;
}

Levels::ILevelProgress* Levels() {
    GameServices* services = GameServices::Instance();
    return services != nullptr ? services->LevelProgress() : nullptr;
}

bool IsLevelPlaying() {
    Levels::ILevelProgress* levels = Levels();
    return levels != nullptr && levels->IsCurrentLevelPlaying();
}

// A screen that was never made counts as not shown, and asking does not make it.
bool IsShown(const UIManager& ui, UIControllerID id) {
    const KerboStudio::Core::UI::UIControllerBase* controller = ui.GetUIIfInstantiated(id);
    return controller != nullptr && controller->IsVisible();
}

// Closes the screen T when it has been made and is on screen; one never made is not loaded.
template <class T, class Hide>
Engine::Task<> HideIfShownAsync(const char* method, Hide hide) {
    // Failures end here as a log line, so trouble in hiding one popup does not keep
    // CloseBothPopupsAsync from going on to the other.
    std::string failure;
    try {
        UIManager* ui = Ui();
        T* screen = ui != nullptr ? ui->GetUIIfInstantiated<T>() : nullptr;
        if (screen != nullptr && screen->IsVisible()) {
            co_await hide(*screen);
        }
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    if (!failure.empty()) {
        LogError(method, failure);
    }
}

// Ties the work to application exit as well, so a loop or flow does not run on while the app shuts
// down.
Engine::CancellationTokenSource LinkedWithExit(const Engine::CancellationToken& token) {
    return Engine::CancellationTokenSource::CreateLinkedTokenSource(token, Engine::ApplicationExitToken());
}

}  // namespace

bool FailOfferManager::ShouldStartFlow(FailOfferUIType uiType, float elapsed, float threshold) const {
    if (uiType == FailOfferUIType::Popup && usePrePopupCountdown) {
        // The countdown runs before the offer, so the flow starts earlier by its length: with a
        // threshold of 60 s and a countdown of 5 s it starts at 55 s. A threshold of 3 s would
        // give -2 and is raised to 0.
        return elapsed >= std::max(0.0f, threshold - static_cast<float>(prePopupCountdownSeconds));
    }
    return elapsed >= threshold;
}

bool FailOfferManager::IsFailOfferBlockedByOpenUI() {
    if (const UIManager* ui = Ui()) {
        if (IsShown(*ui, UIControllerID::IngameSettingsPanel) ||
            IsShown(*ui, UIControllerID::LevelMenuPanel) || IsShown(*ui, UIControllerID::IAPPanel)) {
            return true;
        }
    }
    // Asked even when there is no UI manager, since the hint panel is reached through the
    // services.
    const Levels::IHintPanel* hints = GameServices::CurrentHintPanel();
    return hints != nullptr && hints->IsHintPanelOpen();
}

void FailOfferManager::OnEnable() {
    ListenWhileEnabled(Levels::LevelFlowEvents::OnLevelStarted(), &FailOfferManager::HandleLevelStarted);
    ListenWhileEnabled<GameplayEvents>(&FailOfferManager::HandleLevelCompleted);
    ListenWhileEnabled<GameplayEvents>(&FailOfferManager::HandleLevelWin);
}

// Only cancels and does not wait. A popup flow stopped during its countdown still hides the
// countdown, through FinishFlowAsync.
void FailOfferManager::OnDisable() {
    StopCheckLoop();
    CancelPopupFlow();
}

void FailOfferManager::HandleLevelStarted(int32_t levelNo) {
    HandleLevelStartedAsync(levelNo).Forget();
}

void FailOfferManager::HandleLevelCompleted(const LevelUnloadedEvent&) {
    HandleLevelCompletedAsync().Forget();
}

// Winning and unloading lead to the same cleanup. When both arrive for one level, the second finds
// the sources already reset and hides only what is still visible.
void FailOfferManager::HandleLevelWin(const LevelWinEvent&) {
    HandleLevelCompletedAsync().Forget();
}

Engine::Task<> FailOfferManager::HandleLevelStartedAsync(int32_t levelNo) {
    try {
        StopCheckLoop();
        CancelPopupFlow();
        // A cancelled flow clears this flag only when it unwinds, which may be later. Left set, it
        // would make the new level's first check return at once.
        _isFlowRunning = false;
        // Comes before the loop starts, so that its first check reads the state of this level and
        // not of the one before.
        FailOfferService::ResetForLevel(levelNo);
        _checkLoopCancellationTokenSource.emplace();
        RunCheckLoopAsync(_checkLoopCancellationTokenSource->Token()).Forget();
    } catch (const std::exception& error) {
        LogError("HandleLevelStartedAsync", Engine::Log::FullText(error));
    }
    // The only coroutine keyword in this body; without it the function would be an ordinary one
    // that returns no Task.
    co_return;
}

Engine::Task<> FailOfferManager::HandleLevelCompletedAsync() {
    std::string failure;
    try {
        _isFlowRunning = false;
        co_await StopAndCloseAsync();
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    if (!failure.empty()) {
        LogError("HandleLevelCompletedAsync", failure);
    }
}

Engine::Task<> FailOfferManager::StopAndCloseAsync() {
    // Both are cancelled before the first await, so that no check or flow goes on to open a popup
    // while the others are being hidden.
    StopCheckLoop();
    CancelPopupFlow();
    co_await CloseBothPopupsAsync();
}

Engine::Task<> FailOfferManager::CloseBothPopupsAsync() {
    co_await CloseFailOfferCountdownPopupIfVisibleAsync();
    co_await CloseFailOfferPopupIfVisibleAsync();
}

Engine::Task<> FailOfferManager::CloseFailOfferCountdownPopupIfVisibleAsync() {
    return HideIfShownAsync<FailOfferCountdownPopupController>(
        "CloseFailOfferCountdownPopupIfVisibleAsync",
        [](FailOfferCountdownPopupController& countdown) { return countdown.HideAsync(); });
}

Engine::Task<> FailOfferManager::CloseFailOfferPopupIfVisibleAsync() {
    return HideIfShownAsync<FailOfferPopupController>(
        "CloseFailOfferPopupIfVisibleAsync",
        [](FailOfferPopupController& popup) { return popup.HideAsync(FailOfferCloseReason::System); });
}

Engine::Task<> FailOfferManager::RunCheckLoopAsync(Engine::CancellationToken token) {
    // The token comes by value and the linked source lives in this coroutine, because
    // StopCheckLoop resets the manager's own source while the loop may be suspended.
    Engine::Ref<FailOfferManager> self(this);
    Engine::CancellationTokenSource linked = LinkedWithExit(token);
    const Engine::CancellationToken loopToken = linked.Token();
    std::string failure;
    try {
        while (!loopToken.IsCancellationRequested()) {
            // Awaited, so one loop never has two checks at once, and the pause is counted from the
            // end of a check, including any offer it showed.
            co_await CheckFailOfferAsync(loopToken);
            FailOfferManager* manager = self.Get();
            if (manager == nullptr) {
                co_return;
            }
            // An interval of 0.5 s becomes 500 ms. Negative values are raised to 0, which also
            // keeps them away from -1, the value used further down for a delay without end.
            const int interval = static_cast<int>(manager->checkIntervalSeconds * 1000.0f);
            co_await Engine::Delay(std::max(interval, 0), loopToken);
        }
    } catch (const Engine::OperationCanceledException&) {
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    if (!failure.empty()) {
        LogError("RunCheckLoopAsync", failure);
    }
}

// False has two meanings: with no level playing, everything is stopped and closed; with a blocking
// screen open, only this pass is given up and the loop tries again after its interval.
Engine::Task<bool> FailOfferManager::MayCheckOnAsync() {
    if (!IsLevelPlaying()) {
        // The loop ends itself this way once the level is no longer played.
        co_await StopAndCloseAsync();
        co_return false;
    }
    co_return !IsFailOfferBlockedByOpenUI();
}

// Runs one pass. The quick tests come first, and after each await that can suspend, the level and
// the manager are tested again, because either may have gone in the meantime. Returning early
// leaves the loop running unless MayCheckOnAsync has stopped it.
Engine::Task<> FailOfferManager::CheckFailOfferAsync(Engine::CancellationToken parentToken) {
    Engine::Ref<FailOfferManager> self(this);
    std::string failure;
    try {
        if (_isFlowRunning) {
            co_return;
        }
        Engine::Task<bool> before = MayCheckOnAsync();
        if (!co_await before) {
            co_return;
        }
        // Not null here, since MayCheckOnAsync gives true only while the level progress exists and
        // reports a level in play.
        const int32_t levelNo = Levels()->CurrentLevelId();
        if (levelNo <= 0 || !IsLevelPlaying() || MilestoneOfferService::IsMilestoneLevel(levelNo)) {
            co_return;
        }
        const bool eligible = co_await FailOfferService::IsEligibleAsync(levelNo, false);
        if (!eligible || !IsLevelPlaying() || !self) {
            co_return;
        }
        const FailOfferUIType uiType = FailOfferService::GetUIType();
        const float average = Levels()->GetCurrentLevelAverageDurationSeconds(FALLBACK_AVERAGE_SECONDS);
        const float elapsed = FailOfferService::GetElapsedSeconds();
        const float threshold = FailOfferService::GetThresholdTime(average);
        if (!ShouldStartFlow(uiType, elapsed, threshold) || FlashPackOfferService::IsPopupOpen()) {
            co_return;
        }
        const FailOfferType offerType = co_await FailOfferService::GetOfferTypeAsync();
        if (!self) {
            co_return;
        }
        // Asked a second time because a settings, shop or hint screen may have opened while the
        // offer type was awaited.
        Engine::Task<bool> after = MayCheckOnAsync();
        if (!co_await after) {
            co_return;
        }
        // Set only once every test has passed; FinishFlowAsync clears it when the flow ends.
        _isFlowRunning = true;
        CancelPopupFlow();
        // Linked to the loop's token, so stopping the loop also stops the flow, while
        // CancelPopupFlow stops the flow alone.
        _popupFlowCancellationTokenSource.emplace(LinkedWithExit(parentToken));
        const Engine::CancellationToken flowToken = _popupFlowCancellationTokenSource->Token();
        if (uiType == FailOfferUIType::Popup) {
            co_await ShowPopupFlowAsync(offerType, uiType, flowToken);
        } else {
            co_await ShowBannerFlowAsync(offerType, uiType, flowToken);
        }
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    if (!failure.empty()) {
        LogError("CheckFailOfferAsync", failure);
        // Clears the flag after a failure, so that a later pass is not turned away by the guard at
        // the top.
        if (FailOfferManager* manager = self.Get()) {
            manager->_isFlowRunning = false;
        }
    }
}

Engine::Task<> FailOfferManager::ShowPopupFlowAsync(FailOfferType offerType, FailOfferUIType uiType,
                                                    Engine::CancellationToken token) {
    // True asks for the countdown to be hidden on cancellation; the banner flow passes false, as
    // it plays none.
    return FinishFlowAsync(PopupFlowStepsAsync(offerType, uiType, token), "ShowPopupFlowAsync", true);
}

Engine::Task<> FailOfferManager::ShowBannerFlowAsync(FailOfferType offerType, FailOfferUIType uiType,
                                                     Engine::CancellationToken token) {
    return FinishFlowAsync(OpenOfferAsync(offerType, uiType, token), "ShowBannerFlowAsync", false);
}

Engine::Task<> FailOfferManager::PopupFlowStepsAsync(FailOfferType offerType, FailOfferUIType uiType,
                                                     Engine::CancellationToken token) {
    Engine::Ref<FailOfferManager> self(this);
    if (!IsLevelPlaying() || IsFailOfferBlockedByOpenUI()) {
        co_return;
    }
    if (usePrePopupCountdown) {
        const int32_t seconds = prePopupCountdownSeconds;
        if (token.IsCancellationRequested() || !IsLevelPlaying() || Ui() == nullptr) {
            co_return;
        }
        FailOfferCountdownPopupController* countdown = co_await Ui()->FailOfferCountdownPopupController();
        // Fetching the screen can suspend, so the token, the level and the manager are all tested
        // again before the countdown starts.
        if (countdown == nullptr || token.IsCancellationRequested() || !IsLevelPlaying() || !self) {
            co_return;
        }
        co_await WaitCountdownUnlessBlockedAsync(*countdown, seconds, token);
        // The wait swallows the cancellation of its own polling delay. Throwing here carries a
        // cancelled flow to FinishFlowAsync, which then hides the countdown.
        token.ThrowIfCancellationRequested();
    }
    if (!IsLevelPlaying() || IsFailOfferBlockedByOpenUI()) {
        // A countdown broken off by a blocking screen ends without an offer.
        co_await CloseBothPopupsAsync();
        co_return;
    }
    co_await OpenOfferAsync(offerType, uiType, token);
}

// The last stage of both flows. The conditions are tested before the popup is fetched, to avoid a
// needless fetch, and again afterwards, because they may have changed meanwhile.
Engine::Task<> FailOfferManager::OpenOfferAsync(FailOfferType offerType, FailOfferUIType uiType,
                                                Engine::CancellationToken token) {
    Engine::Ref<FailOfferManager> self(this);
    if (token.IsCancellationRequested() || !IsLevelPlaying() || IsFailOfferBlockedByOpenUI() ||
        Ui() == nullptr) {
        co_return;
    }
    FailOfferPopupController* popup = co_await Ui()->FailOfferPopupController();
    if (popup != nullptr && !token.IsCancellationRequested() && IsLevelPlaying() &&
        !IsFailOfferBlockedByOpenUI() && self) {
        co_await ShowFailOfferAndHandleCloseAsync(*popup, offerType, uiType, token);
    }
}

Engine::Task<> FailOfferManager::FinishFlowAsync(Engine::Task<> steps, const char* method,
                                                 bool closeCountdownOnCancel) {
    Engine::Ref<FailOfferManager> self(this);
    std::string failure;
    // C++ does not allow co_await inside a catch handler, so the handler only notes the
    // cancellation and the countdown is hidden after the try block.
    bool canceled = false;
    try {
        co_await steps;
    } catch (const Engine::OperationCanceledException&) {
        canceled = true;
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    if (canceled && closeCountdownOnCancel) {
        co_await CloseFailOfferCountdownPopupIfVisibleAsync();
    }
    if (!failure.empty()) {
        LogError(method, failure);
    }
    // Reached after success, cancellation and logged failure alike, so that none of them leaves
    // the flag set and blocks later checks.
    if (FailOfferManager* manager = self.Get()) {
        manager->_isFlowRunning = false;
    }
}

Engine::Task<> FailOfferManager::ShowFailOfferAndHandleCloseAsync(FailOfferPopupController& popupController,
                                                                  FailOfferType offerType,
                                                                  FailOfferUIType uiType,
                                                                  Engine::CancellationToken token) {
    Engine::Ref<FailOfferManager> self(this);
    Engine::Ref<FailOfferPopupController> popupRef(&popupController);
    const bool shown = co_await popupController.ShowAsync(offerType, uiType);
    token.ThrowIfCancellationRequested();
    // Fetched again through the Ref, because the popup may have been destroyed while it was being
    // shown and the reference parameter would then dangle.
    FailOfferPopupController* popup = popupRef.Get();
    if (!shown) {
        // Nothing went on screen (the popup logged why): as a dismissal, so the offer is tried
        // again only after a full threshold, and the level still counts as one without an offer.
        FailOfferService::ResetTimer();
        co_return;
    }
    if (popup == nullptr) {
        co_return;
    }
    Engine::Task<FailOfferCloseReason> closeTask = popup->WaitUntilClosedAsync();
    // Finishes only through the token, which lets WhenAny wake up either when the popup closes or
    // when the flow is cancelled.
    Engine::Task<> endless = Engine::Delay(-1, token);
    static_cast<void>(co_await Engine::WhenAny(std::vector<Engine::Task<>>{closeTask, endless}));
    endless.Forget();
    // WhenAny's result is discarded, so the token is asked directly. Cancellation wins even if the
    // popup closed at the same time, and then nothing is recorded.
    token.ThrowIfCancellationRequested();
    if (!closeTask.IsCompleted()) {
        co_return;
    }
    const FailOfferCloseReason reason = closeTask.Result();
    // Recorded after the close and for each reason, so a flow cancelled while the popup is open
    // does not reach it.
    FailOfferService::MarkShown(uiType);
    switch (reason) {
        case FailOfferCloseReason::UserDismiss:
            // Time starts again from zero, so a dismissed offer needs a full threshold before it
            // can return. A close by the system leaves the timer alone.
            FailOfferService::ResetTimer();
            break;
        case FailOfferCloseReason::Claim:
            FailOfferService::MarkClaimed();
            if (FailOfferManager* manager = self.Get()) {
                // Called from inside a check that the loop is awaiting. This cancels the flow's
                // token too, but no step after this point tests it.
                manager->StopCheckLoop();
            }
            break;
        case FailOfferCloseReason::System:
            break;
    }
}

Engine::Task<> FailOfferManager::WaitCountdownUnlessBlockedAsync(
    FailOfferCountdownPopupController& countdownPopupController, int32_t seconds,
    Engine::CancellationToken token) {
    // A child source of the flow's token: cancelling it breaks off the countdown and the polling,
    // while the flow's own token stays uncancelled, so the caller can tell a blocking screen from
    // a cancelled flow.
    Engine::CancellationTokenSource linked =
        Engine::CancellationTokenSource::CreateLinkedTokenSource(token, Engine::CancellationToken::None());
    Engine::Task<> countdown = countdownPopupController.PlayCountdownAsync(seconds, linked.Token());
    try {
        while (!countdown.IsCompleted()) {
            if (IsFailOfferBlockedByOpenUI()) {
                linked.Cancel();
                break;
            }
            // A blocking screen is noticed at the next poll, about 100 ms later at most; the end
            // of the countdown is seen with the same delay.
            co_await Engine::Delay(BLOCK_POLL_MILLISECONDS, linked.Token());
        }
    } catch (const Engine::OperationCanceledException&) {
    }
    // Awaited on every path, so the countdown has finished before the caller goes on, and a
    // failure inside it surfaces here.
    co_await countdown;
}

// Does nothing when no loop has a source, so callers need not check first. Cancel comes before the
// reset, since dropping the source alone would not ask the loop to stop.
void FailOfferManager::StopCheckLoop() {
    if (_checkLoopCancellationTokenSource.has_value()) {
        _checkLoopCancellationTokenSource->Cancel();
        _checkLoopCancellationTokenSource.reset();
    }
}

// Leaves `_isFlowRunning` as it is; the flow clears it on unwinding, or the level handlers do so
// themselves.
void FailOfferManager::CancelPopupFlow() {
    if (_popupFlowCancellationTokenSource.has_value()) {
        _popupFlowCancellationTokenSource->Cancel();
        _popupFlowCancellationTokenSource.reset();
    }
}

}  // namespace Plumwick::Offers
