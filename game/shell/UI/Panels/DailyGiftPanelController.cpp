/*
 * Shows the daily gift's state and leads the player through a claim. RefreshAsync is the central
 * step: it reads the service's state, updates buttons and texts, and starts or stops the
 * countdown. A click on the current reward opens a choice popup, which leads to a plain claim or
 * to a rewarded ad and then a claim. Two flags, _isClaiming and _isWaitingForRewardedAd, block a
 * second attempt meanwhile. The coroutines hold a Ref to the panel and check it after waits,
 * because the panel can be destroyed in between.
 */
#include "game/shell/UI/Panels/DailyGiftPanelController.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "core/UI/ScalableButton.h"
#include "core/Utilities/LogInfo.h"
#include "engine/async/CancellationToken.h"
#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UiParticleEmitter.h"
#include "game/ads/MyAdManager.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/common/UI/UIManager.h"
#include "game/dailygift/DailyGiftService.h"
#include "game/economy/CoinPanel.h"
#include "game/shell/UI/Panels/DailyGiftRewardButton.h"
#include "game/shell/UI/Popups/DailyGiftRewardChoicePopupController.h"

namespace Plumwick {
namespace {

using KerboStudio::Core::Utilities::LogInfo;

constexpr const char* SCRIPT = "DailyGiftPanelController";
constexpr const char* TABLE = "GeneralStringTable";
constexpr const char* TITLE_KEY = "Screens_DailyGift";
constexpr glm::vec2 CARD_SIZE{900.0f, 980.0f};

// Looked up anew on each use; null when the locator or the service is absent, which callers treat
// as nothing to do.
DailyGiftService* Service() {
    GameServices* services = GameServices::Instance();
    return services != nullptr ? services->DailyGiftService() : nullptr;
}

void SetShown(const Engine::Ref<Engine::UIText>& text, bool shown) {
    if (Engine::UIText* live = text.Get()) {
        live->GetSceneObject().SetActive(shown);
    }
}

// Gives 0 when the list is absent or too short: with three configured rewards, index 2 gives the
// third amount and index 3 gives 0.
int32_t RewardOf(const Shell::DailyGiftRemoteConfig& config, size_t index) {
    return config.rewards && index < config.rewards->size() ? (*config.rewards)[index] : 0;
}

}  // namespace

void DailyGiftPanelController::BuildTemplate(Engine::SceneObject& root) {
    DailyGiftPanelController* panel = nullptr;
    ShellUi::ModalFrame frame =
        ShellUi::BuildModalFrame(root, Engine::DottedName<DailyGiftPanelController>(), panel, CARD_SIZE);
    const ShellUi::CardHeader header = ShellUi::AddCardHeader(*frame.card, TABLE, TITLE_KEY);
    // Only these two references come from the header; methods that use the panel's other
    // references skip those that are empty.
    panel->titleText = header.title;
    panel->closeButton = header.closeButton;
}

void DailyGiftPanelController::OnInit() {
    PanelControllerBase::OnInit();
    // Every level start requests the panel; made with its object on, it would count as shown.
    GetSceneObject().SetActive(false);
    if (Engine::Button* button = closeButton.Get()) {
        button->onClick.AddListener(this, &DailyGiftPanelController::OnCloseButtonClicked);
    }
    for (size_t i = 0; i < rewardButtons.size(); ++i) {
        if (DailyGiftRewardButton* button = rewardButtons[i].Get()) {
            // Each callback keeps its own copy of the position. It also holds a plain this, so it
            // must not run after the panel is destroyed.
            const int32_t index = static_cast<int32_t>(i);
            button->Initialize([this, index] { OnRewardButtonClicked(index); });
        }
    }
}

void DailyGiftPanelController::OnEnable() {
    PanelControllerBase::OnEnable();
    if (DailyGiftService* service = Service()) {
        // Keeps an open panel current when the gift changes through something other than its own
        // claim.
        ListenWhileEnabled(service->OnDailyGiftChanged, &DailyGiftPanelController::RefreshAsyncWrapper);
    }
}

void DailyGiftPanelController::OnDisable() {
    // Ends the countdown loop, which would otherwise go on reading the service for a disabled
    // panel.
    StopTimer();
    PanelControllerBase::OnDisable();
}

void DailyGiftPanelController::Show() {
    PanelControllerBase::Show();
    // Follows the base Show because StartTimer does nothing while the object is inactive in the
    // hierarchy.
    RefreshAsyncWrapper();
    if (CoinPanel* coins = coinPanel.Get()) {
        coins->GetSceneObject().SetActive(true);
    }
}

Engine::Task<> DailyGiftPanelController::TryShowAtLevelStartAsync(int32_t currentLevelNo) {
    DailyGiftService* service = Service();
    if (service == nullptr) {
        co_return;
    }
    // Taken before the await, since this may be gone when the service answers; only self is used
    // afterwards.
    const Engine::Ref<DailyGiftPanelController> self(this);
    Engine::Task<bool> asking = service->TryConsumeAutoOpenAtLevelStartAsync(currentLevelNo);
    const bool open = co_await asking;
    if (open && self.Get() != nullptr) {
        self->Show();
    }
}

void DailyGiftPanelController::OnBackButtonSignalReceived() {
    ClosePanel();
}

void DailyGiftPanelController::OnCloseButtonClicked() {
    ClosePanel();
}

void DailyGiftPanelController::RefreshAsyncWrapper() {
    RefreshAsync(Engine::Ref<DailyGiftPanelController>(this)).Forget();
}

Engine::Task<> DailyGiftPanelController::RefreshAsync(Engine::Ref<DailyGiftPanelController> self) {
    DailyGiftService* service = Service();
    if (service == nullptr || self.Get() == nullptr) {
        co_return;
    }
    Engine::Task<DailyGiftState> reading = service->GetStateAsync();
    const DailyGiftState state = co_await reading;
    // Fetched again after the await; the check at the top says nothing about the panel's life
    // after the wait.
    DailyGiftPanelController* panel = self.Get();
    if (panel == nullptr) {
        co_return;
    }
    // OnRewardButtonClicked judges clicks against this copy, so it has to match what the buttons
    // show.
    panel->_lastState = state;
    const Shell::DailyGiftRemoteConfig config = service->RewardConfig();
    for (size_t i = 0; i < panel->rewardButtons.size(); ++i) {
        if (DailyGiftRewardButton* button = panel->rewardButtons[i].Get()) {
            button->Setup(RewardOf(config, i));
            // Either flag counts as busy, so a refresh set off by the service during a claim or an
            // ad still tells the buttons so.
            button->Refresh(static_cast<int32_t>(i), state.CurrentRewardIndex, state.IsReady,
                            panel->_isClaiming || panel->_isWaitingForRewardedAd);
        }
    }
    panel->RefreshText(state.IsReady);
    SetShown(panel->descriptionText, !state.IsReady);
    SetShown(panel->dailyGiftIsReadyText, state.IsReady);
    if (state.IsReady) {
        panel->StopTimer();
        if (Engine::UIText* timer = panel->timerText.Get()) {
            timer->SetText("");
        }
    } else {
        // Restarts the countdown on each refresh; StartTimer cancels the previous loop first, so
        // two never keep running side by side.
        panel->StartTimer();
    }
}

// The title and the countdown exclude each other: a ready gift shows the title, a waiting one the
// time.
void DailyGiftPanelController::RefreshText(bool isReady) {
    SetShown(timerText, !isReady);
    SetShown(titleText, isReady);
}

void DailyGiftPanelController::StartTimer() {
    StopTimer();
    if (!GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    _timerCancellationTokenSource = std::make_shared<Engine::CancellationTokenSource>();
    TickTimer(Engine::Ref<DailyGiftPanelController>(this), _timerCancellationTokenSource->Token()).Forget();
}

void DailyGiftPanelController::StopTimer() {
    if (_timerCancellationTokenSource) {
        // Cancelled before it is dropped: the running loop holds its own token and still sees the
        // cancellation. A second call finds no source and does nothing.
        _timerCancellationTokenSource->Cancel();
        _timerCancellationTokenSource.reset();
    }
}

Engine::Task<> DailyGiftPanelController::TickTimer(Engine::Ref<DailyGiftPanelController> self,
                                                   Engine::CancellationToken token) {
    // Cancelled by whichever comes first, StopTimer or the application's exit.
    Engine::CancellationTokenSource linked =
        Engine::CancellationTokenSource::CreateLinkedTokenSource(token, Engine::ApplicationExitToken());
    try {
        while (true) {
            // Service and panel are checked in each round, since either may have gone during the
            // one-second wait.
            DailyGiftService* service = Service();
            if (service == nullptr || self.Get() == nullptr) {
                co_return;
            }
            Engine::Task<std::chrono::seconds> reading = service->GetRemainingTimeAsync();
            const std::chrono::seconds remaining = co_await reading;
            // StopTimer may have run while the time was being read; without this check a stopped
            // loop could still write over the text.
            linked.Token().ThrowIfCancellationRequested();
            DailyGiftPanelController* panel = self.Get();
            if (panel == nullptr) {
                co_return;
            }
            if (remaining.count() <= 0) {
                if (Engine::UIText* timer = panel->timerText.Get()) {
                    timer->SetText("00:00:00");
                }
                // Drops this loop's own source before refreshing. If the state is still not ready,
                // RefreshAsync starts a new loop with a new source, and this one ends.
                panel->StopTimer();
                Engine::Task<> refresh = RefreshAsync(self);
                co_await refresh;
                co_return;
            }
            if (Engine::UIText* timer = panel->timerText.Get()) {
                timer->SetText(FormatHMS(remaining));
            }
            // The token ends the wait at once on a stop, without using up the rest of the second.
            Engine::Task<> wait = Engine::Delay(1000, linked.Token());
            co_await wait;
        }
    } catch (const Engine::OperationCanceledException& cancelled) {
        Engine::Log::Info(LogInfo(SCRIPT, "TickTimer", cancelled.what()).ToString());
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo(SCRIPT, "TickTimer", error.what()).ToString());
    }
}

// 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05". Negative times become
// "00:00:00". Hours are not wrapped at a day, so 360000 seconds give "100:00:00".
std::string DailyGiftPanelController::FormatHMS(std::chrono::seconds time) {
    const long long total = std::max<long long>(0, time.count());
    const long long hours = total / 3600;
    const long long minutes = std::clamp<long long>((total / 60) % 60, 0, 59);
    const long long seconds = std::clamp<long long>(total % 60, 0, 59);
    char text[32];
    std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", hours, minutes, seconds);
    return text;
}

void DailyGiftPanelController::OnRewardButtonClicked(int32_t clickedIndex) {
    // A click counts only on the current reward, when it is ready and no claim or ad is under way.
    if (_isClaiming || _isWaitingForRewardedAd || !_lastState.IsReady ||
        clickedIndex != _lastState.CurrentRewardIndex) {
        return;
    }
    OpenChoiceAsync(Engine::Ref<DailyGiftPanelController>(this), clickedIndex).Forget();
}

Engine::Task<> DailyGiftPanelController::OpenChoiceAsync(Engine::Ref<DailyGiftPanelController> self,
                                                         int32_t clickedIndex) {
    DailyGiftService* service = Service();
    GameServices* services = GameServices::Instance();
    UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
    if (service == nullptr || ui == nullptr) {
        co_return;
    }
    // These amounts are only for display in the popup; the claim later passes the service just the
    // multiplier flag, not a number.
    const Shell::DailyGiftRemoteConfig config = service->RewardConfig();
    const int32_t normalAmount = RewardOf(config, static_cast<size_t>(clickedIndex));
    const int32_t rewardedAmount =
        DailyGiftService::PaidAmount(normalAmount, config.rewardedMultiplier, true);
    Engine::Task<DailyGiftRewardChoicePopupController*> request = ui->DailyGiftRewardChoicePopupController();
    DailyGiftRewardChoicePopupController* popup = co_await request;
    if (popup == nullptr || self.Get() == nullptr) {
        co_return;
    }
    // The callbacks can run long after this coroutine has ended, so they hold self and check it
    // again.
    popup->Show(
        normalAmount, rewardedAmount,
        [self, clickedIndex] {
            if (self.Get() != nullptr) {
                ClaimRewardAsync(self, clickedIndex, false).Forget();
            }
        },
        [self, clickedIndex] {
            DailyGiftPanelController* panel = self.Get();
            if (panel == nullptr || panel->_isClaiming || panel->_isWaitingForRewardedAd) {
                return;
            }
            // Set before the ad is requested: if the answer came during the call, setting it
            // afterwards would leave the panel waiting for good.
            panel->_isWaitingForRewardedAd = true;
            panel->RefreshRewardButtonsInteractable(false);
            // The network may answer more than once, or after the panel closed: only the first
            // answer counts.
            auto answered = std::make_shared<bool>(false);
            Ads::MyAdManager::ShowRewardedAd(
                [self, clickedIndex, answered](Ads::RewardedAdResult result) {
                    // The flag is shared through a pointer, so copies of this callback see the
                    // same value.
                    if (*answered) {
                        return;
                    }
                    *answered = true;
                    if (DailyGiftPanelController* live = self.Get()) {
                        live->OnRewardedAnswer(clickedIndex, result == Ads::RewardedAdResult::Rewarded);
                    }
                },
                REWARDED_AD_EVENT_NAME);
        });
}

void DailyGiftPanelController::OnRewardedAnswer(int32_t clickedIndex, bool rewarded) {
    // Cleared for both outcomes, so the refresh after a claim or a refused reward no longer
    // reports a pending ad.
    _isWaitingForRewardedAd = false;
    if (rewarded) {
        ClaimRewardAsync(Engine::Ref<DailyGiftPanelController>(this), clickedIndex, true).Forget();
        return;
    }
    _isClaiming = false;
    RefreshAsyncWrapper();
}

Engine::Task<> DailyGiftPanelController::ClaimRewardAsync(Engine::Ref<DailyGiftPanelController> self,
                                                          int32_t rewardIndex, bool useRewardedMultiplier) {
    DailyGiftPanelController* panel = self.Get();
    // No await lies between this check and setting the flag, so a second call on the same thread
    // cannot slip in.
    if (panel == nullptr || panel->_isClaiming) {
        co_return;
    }
    panel->_isClaiming = true;
    panel->RefreshRewardButtonsInteractable(false);
    // The flag is released on every way out, so a failed claim never locks the panel for the run.
    try {
        if (Engine::UiParticleEmitter* particles = panel->coinParticles.Get()) {
            particles->Play();
        }
        // Stays empty for an index out of range or a missing button; the claim is made all the
        // same.
        Engine::Ref<Engine::RectTransform> from;
        if (rewardIndex >= 0 && static_cast<size_t>(rewardIndex) < panel->rewardButtons.size()) {
            if (DailyGiftRewardButton* button =
                    panel->rewardButtons[static_cast<size_t>(rewardIndex)].Get()) {
                from = button->Root();
            }
        }
        if (DailyGiftService* service = Service()) {
            Engine::Task<bool> claim = service->TryClaimAsync(from, useRewardedMultiplier);
            // The answer is not used: the refresh below reads the state again, whether or not the
            // claim succeeded.
            co_await claim;
        }
        // Keeps the claim lock for a while after the service has answered, so quick further clicks
        // are ignored.
        Engine::Task<> hold = Engine::Delay(CLAIM_LOCK_MILLISECONDS);
        co_await hold;
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo(SCRIPT, "ClaimRewardAsync", error.what()).ToString());
    }
    // The earlier pointer may be stale after the awaits.
    panel = self.Get();
    if (panel == nullptr) {
        co_return;
    }
    // Has to come before the refresh, which would otherwise still pass the buttons a busy state.
    panel->_isClaiming = false;
    try {
        Engine::Task<> refresh = RefreshAsync(self);
        co_await refresh;
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo(SCRIPT, "ClaimRewardAsync", error.what()).ToString());
    }
}

// A quick switch without reading the state; the next RefreshAsync sets the buttons up again in
// full.
void DailyGiftPanelController::RefreshRewardButtonsInteractable(bool interactable) {
    for (const Engine::Ref<DailyGiftRewardButton>& button : rewardButtons) {
        if (DailyGiftRewardButton* live = button.Get()) {
            live->SetInteractable(interactable);
        }
    }
}

}  // namespace Plumwick
