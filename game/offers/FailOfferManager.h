#pragma once

#include <cstdint>
#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "game/offers/FailOfferService.h"

namespace Plumwick {
class FailOfferCountdownPopupController;
class FailOfferPopupController;
}  // namespace Plumwick

namespace Plumwick::GameEvents::Gameplay {
struct LevelUnloadedEvent;
struct LevelWinEvent;
}  // namespace Plumwick::GameEvents::Gameplay

namespace Plumwick::Offers {

// Puts the fail offer on screen while a level is played: a check every checkIntervalSeconds asks
// the rules whether the offer is due, and a due offer runs one flow (a short countdown, then the
// popup; or the banner at once). A dismissal restarts the level's offer timer, a claim ends the
// checks for the level, a level end closes both screens. It never grants goods. Main thread.
class FailOfferManager final : public Engine::Component {
public:
    float checkIntervalSeconds = 1.0f;
    // Popup Countdown Settings: the popup form is preceded by a countdown of this many seconds.
    bool usePrePopupCountdown = true;
    int32_t prePopupCountdownSeconds = 5;

    // The popup form with its countdown starts early, so that the offer itself opens about when
    // the threshold is reached; every other form starts at the threshold.
    bool ShouldStartFlow(FailOfferUIType uiType, float elapsed, float threshold) const;
    // The in-game settings, level menu or shop panel is on screen, or the hint panel is open.
    static bool IsFailOfferBlockedByOpenUI();

    bool IsCheckLoopRunning() const { return _checkLoopCancellationTokenSource.has_value(); }
    bool IsFlowRunning() const { return _isFlowRunning; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleLevelStarted(int32_t levelNo);
    void HandleLevelCompleted(const GameEvents::Gameplay::LevelUnloadedEvent& gameEvent);
    void HandleLevelWin(const GameEvents::Gameplay::LevelWinEvent& gameEvent);
    Engine::Task<> HandleLevelStartedAsync(int32_t levelNo);
    Engine::Task<> HandleLevelCompletedAsync();
    Engine::Task<> RunCheckLoopAsync(Engine::CancellationToken token);
    Engine::Task<> CheckFailOfferAsync(Engine::CancellationToken parentToken);
    Engine::Task<> ShowPopupFlowAsync(FailOfferType offerType, FailOfferUIType uiType,
                                      Engine::CancellationToken token);
    Engine::Task<> ShowBannerFlowAsync(FailOfferType offerType, FailOfferUIType uiType,
                                       Engine::CancellationToken token);
    Engine::Task<> PopupFlowStepsAsync(FailOfferType offerType, FailOfferUIType uiType,
                                       Engine::CancellationToken token);
    // The offer itself, once nothing stands in its way; its close is handled as it comes.
    Engine::Task<> OpenOfferAsync(FailOfferType offerType, FailOfferUIType uiType,
                                  Engine::CancellationToken token);
    // Ends a flow: quietly on a cancellation, logged on any other failure; the flow is over either way.
    Engine::Task<> FinishFlowAsync(Engine::Task<> steps, const char* method, bool closeCountdownOnCancel);
    Engine::Task<> ShowFailOfferAndHandleCloseAsync(FailOfferPopupController& popupController,
                                                    FailOfferType offerType, FailOfferUIType uiType,
                                                    Engine::CancellationToken token);
    Engine::Task<> WaitCountdownUnlessBlockedAsync(
        FailOfferCountdownPopupController& countdownPopupController, int32_t seconds,
        Engine::CancellationToken token);
    static Engine::Task<> CloseFailOfferPopupIfVisibleAsync();
    static Engine::Task<> CloseFailOfferCountdownPopupIfVisibleAsync();
    static Engine::Task<> CloseBothPopupsAsync();
    // False when a check must stop: a blocking screen is open, or the level is no longer played
    // (then the loop and the flow end and both screens close).
    Engine::Task<bool> MayCheckOnAsync();
    // Ends the loop and the flow, then closes both screens.
    Engine::Task<> StopAndCloseAsync();
    void StopCheckLoop();
    void CancelPopupFlow();

    std::optional<Engine::CancellationTokenSource> _checkLoopCancellationTokenSource;
    std::optional<Engine::CancellationTokenSource> _popupFlowCancellationTokenSource;
    bool _isFlowRunning = false;
};

}  // namespace Plumwick::Offers
