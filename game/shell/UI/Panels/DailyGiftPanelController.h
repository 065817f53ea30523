#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/UIManager/PanelControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/common/UI/IDailyGiftPanel.h"
#include "game/dailygift/DailyGiftState.h"

namespace Engine {
class Button;
class CancellationToken;
class CancellationTokenSource;
class SceneObject;
class UIText;
class UiParticleEmitter;
}  // namespace Engine

namespace Plumwick {

class CoinPanel;
class DailyGiftRewardButton;

// The daily gift: one button per day, the ready or waiting text and the countdown to the next
// gift. The ready day's button offers the plain claim or the multiplied one after a rewarded
// advertisement; a claim holds every day button for 900 ms after it ends, and whatever way it ends
// the panel can claim again. The close button and the back key close it.
class DailyGiftPanelController final : public KerboStudio::Core::UI::PanelControllerBase,
                                       public IDailyGiftPanel {
public:
    static constexpr int CLAIM_LOCK_MILLISECONDS = 900;
    static constexpr const char* REWARDED_AD_EVENT_NAME = "daily_gift_rewarded";

    // Reward Buttons: day 1 first.
    std::vector<Engine::Ref<DailyGiftRewardButton>> rewardButtons;
    // Texts
    Engine::Ref<Engine::UIText> titleText;
    Engine::Ref<Engine::UIText> descriptionText;
    Engine::Ref<Engine::UIText> dailyGiftIsReadyText;
    Engine::Ref<Engine::UIText> timerText;
    // Close
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::UiParticleEmitter> coinParticles;
    Engine::Ref<CoinPanel> coinPanel;

    DailyGiftPanelController() = default;
    DailyGiftPanelController(const DailyGiftPanelController&) = default;

    // The bare card (title and close button), for a game without its content.
    static void BuildTemplate(Engine::SceneObject& root);

    using PanelControllerBase::Show;
    void Show() override;
    // Shows the panel when the daily gift's automatic opening answers yes at this level start; its
    // errors reach the caller.
    Engine::Task<> TryShowAtLevelStartAsync(int32_t currentLevelNo) override;

    void OnBackButtonSignalReceived() override;

    // "HH:MM:SS"; hours go on past 24.
    static std::string FormatHMS(std::chrono::seconds time);

    const DailyGiftState& LastState() const { return _lastState; }
    bool IsClaiming() const { return _isClaiming; }

protected:
    // The close button and the day buttons, wired once when the controller is created.
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseButtonClicked();
    void RefreshAsyncWrapper();
    static Engine::Task<> RefreshAsync(Engine::Ref<DailyGiftPanelController> self);
    void RefreshText(bool isReady);
    void StartTimer();
    void StopTimer();
    static Engine::Task<> TickTimer(Engine::Ref<DailyGiftPanelController> self,
                                    Engine::CancellationToken token);
    void OnRewardButtonClicked(int32_t clickedIndex);
    static Engine::Task<> OpenChoiceAsync(Engine::Ref<DailyGiftPanelController> self, int32_t clickedIndex);
    void OnRewardedAnswer(int32_t clickedIndex, bool rewarded);
    static Engine::Task<> ClaimRewardAsync(Engine::Ref<DailyGiftPanelController> self, int32_t rewardIndex,
                                           bool useRewardedMultiplier);
    void RefreshRewardButtonsInteractable(bool interactable);

    DailyGiftState _lastState;
    bool _isClaiming = false;
    // A rewarded advertisement for the day is on its way; day clicks wait for its answer.
    bool _isWaitingForRewardedAd = false;
    std::shared_ptr<Engine::CancellationTokenSource> _timerCancellationTokenSource;
};

}  // namespace Plumwick
