/*
 * Runs the label as two coroutines. Refresh asks whether the offer is active and either starts a
 * new count or empties the text, and Tick rewrites the text until the time is gone or its token is
 * cancelled. The cancellation source exists while a count is current, which is also what IsTicking
 * reports. Both coroutines can outlive the component, so they reach it through a Ref that they ask
 * again after waiting.
 */
#include "game/offers/OfferCountdownLabel.h"

#include <exception>

#include "core/Utilities/LogInfo.h"
#include "engine/content/Formatters.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIText.h"

namespace Plumwick::Offers {
namespace {

constexpr int TICK_MILLISECONDS = 1000;
constexpr const char* RUN_OUT = "00:00:00";

}  // namespace

std::string OfferCountdownLabel::FormatHMS(std::chrono::seconds remaining) {
    return Engine::Formatters::FormatHoursMinutesSeconds(
        std::chrono::duration_cast<Engine::Ticks>(remaining));
}

void OfferCountdownLabel::OnEnable() {
    ListenWhileEnabled(StateChanged(), &OfferCountdownLabel::Refresh);
    // The event tells only of later changes, so the state at enabling needs its own look.
    Refresh();
}

void OfferCountdownLabel::OnDisable() {
    StopTimer();
}

void OfferCountdownLabel::StopTimer() {
    // Cancelling ends the running Tick through its token, and the reset makes IsTicking false.
    // With no count running this does nothing, so it may be called repeatedly.
    if (_cancellationTokenSource.has_value()) {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource.reset();
    }
}

void OfferCountdownLabel::Refresh() {
    RefreshAsync().Forget();
}

Engine::Task<> OfferCountdownLabel::RefreshAsync() {
    Engine::Ref<OfferCountdownLabel> self(this);
    // Copied before the first wait, so the failure line below needs nothing from a component that
    // may be gone by then.
    const std::string script = ScriptName();
    std::string failure;
    try {
        if (!timerText) {
            co_return;
        }
        if (!GetSceneObject().ActiveInHierarchy()) {
            StopTimer();
            co_return;
        }
        const bool active = co_await IsOfferActiveAsync();
        OfferCountdownLabel* label = self.Get();
        if (label == nullptr) {
            co_return;
        }
        if (active) {
            // One count at a time: the latest refresh decides.
            label->StopTimer();
            // A fresh source for each count, since the previous Tick still holds the token that
            // was just cancelled.
            label->_cancellationTokenSource.emplace();
            label->Tick(label->_cancellationTokenSource->Token()).Forget();
        } else {
            if (Engine::UIText* text = label->timerText.Get()) {
                text->SetText("");
            }
            label->StopTimer();
        }
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    if (!failure.empty()) {
        Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo(script, "Refresh", failure).ToString());
    }
}

Engine::Task<> OfferCountdownLabel::Tick(Engine::CancellationToken token) {
    Engine::Ref<OfferCountdownLabel> self(this);
    const std::string script = ScriptName();
    const bool logsCancellation = LogsCancellation();
    // Either the label's own stop or the application's exit ends the count, even in the middle of
    // the delay.
    Engine::CancellationTokenSource linked =
        Engine::CancellationTokenSource::CreateLinkedTokenSource(token, Engine::ApplicationExitToken());
    std::string failure;
    std::string cancellation;
    try {
        while (true) {
            OfferCountdownLabel* label = self.Get();
            if (label == nullptr) {
                co_return;
            }
            const std::chrono::seconds remaining = co_await label->GetRemainingOfferTimeAsync();
            // The count may have been stopped or replaced during the wait. Leaving here keeps an
            // old Tick from writing over the newer text.
            linked.Token().ThrowIfCancellationRequested();
            label = self.Get();
            if (label == nullptr) {
                co_return;
            }
            if (remaining <= std::chrono::seconds::zero()) {
                if (Engine::UIText* text = label->timerText.Get()) {
                    // Written before the state is evaluated again, because that raises the state
                    // change whose Refresh empties the text and stops the timer.
                    text->SetText(RUN_OUT);
                }
                label->ReevaluateStateAndNotify();
                co_return;
            }
            if (Engine::UIText* text = label->timerText.Get()) {
                text->SetText(FormatHMS(remaining));
            }
            // The remaining time is asked for anew each turn rather than counted down, so late
            // wake-ups do not add up.
            co_await Engine::Delay(TICK_MILLISECONDS, linked.Token());
        }
    } catch (const Engine::OperationCanceledException& canceled) {
        cancellation = canceled.what();
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    if (!failure.empty()) {
        Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo(script, "Tick", failure).ToString());
    } else if (logsCancellation && !cancellation.empty()) {
        Engine::Log::Info(KerboStudio::Core::Utilities::LogInfo(script, "Tick", cancellation).ToString());
    }
}

}  // namespace Plumwick::Offers
