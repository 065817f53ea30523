/*
 * Plays scripted advertisements. AdScriptBook guards the scripts with a mutex, and PresentAd turns
 * one script into a placeholder with a timed reward and close. Its timers and close action share
 * one heap state, so a close that comes first cancels a reward still waiting.
 */
#include "game/ads/AdStandIn.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/app/Runtime.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/ads/AdPlaceholder.h"
#include "game/analytics/ServiceStandIn.h"

namespace Plumwick::Ads {
namespace {

// Takes `action` by value so the coroutine frame owns it; the caller has returned by the time the
// delay ends.
Engine::Task<> RunLater(int milliseconds, std::function<void()> action) {
    co_await Engine::Delay(milliseconds);
    action();
}

}  // namespace

void AdScriptBook::SetDefault(const AdScript& script) {
    const std::lock_guard lock(_mutex);
    _default = script;
}

void AdScriptBook::Set(const std::string& adUnitId, const AdScript& script) {
    const std::lock_guard lock(_mutex);
    _units[adUnitId] = script;
}

AdScript AdScriptBook::For(const std::string& adUnitId) const {
    const std::lock_guard lock(_mutex);
    const auto found = _units.find(adUnitId);
    return found != _units.end() ? found->second : _default;
}

bool AdScriptBook::TakeLoadFill(const std::string& adUnitId) {
    const std::lock_guard lock(_mutex);
    auto found = _units.find(adUnitId);
    // A reference, so the countdown below is kept. Units without their own script share the
    // default's counter: at 2, one failed load each of two such units uses it up.
    AdScript& script = found != _units.end() ? found->second : _default;
    if (script.loadFailures > 0) {
        --script.loadFailures;
        return false;
    }
    return script.fill;
}

void AdScriptBook::Reset() {
    const std::lock_guard lock(_mutex);
    _default = AdScript{};
    _units.clear();
}

void AnswerOnMainThread(Analytics::ServiceStandIn& standIn, std::function<void()> answer) {
    standIn.Answer([answer = std::move(answer)]() mutable {
        if (Engine::MainThreadQueue::IsMainThread()) {
            answer();
        } else {
            // Moving the answer out leaves the lambda empty, so it can post once.
            Engine::MainThreadQueue::Post(std::move(answer));
        }
    });
}

void AfterUnscaledSeconds(double seconds, std::function<void()> action) {
    // Rounds up so the action is not early: 0.0001 s waits 1 ms. Zero and negative times give 0.
    const int milliseconds = seconds > 0.0 ? static_cast<int>(std::ceil(seconds * 1000.0)) : 0;
    RunLater(milliseconds, std::move(action)).Forget();
}

void PresentAd(const std::string& title, const AdScript& script, bool rewarded, ShownAdCallbacks callbacks) {
    struct Shown {
        bool closed = false;
        ShownAdCallbacks callbacks;
    };
    auto shown = std::make_shared<Shown>();
    shown->callbacks = std::move(callbacks);
    const bool rewardAfterClose = rewarded && script.reward == RewardTiming::AfterClose;
    // Runs before the panel exists. Like the other callbacks it is moved out before the call, so
    // it cannot run twice.
    if (auto displayed = std::exchange(shown->callbacks.displayed, {})) {
        displayed();
    }
    AdPlaceholder& placeholder = AdPlaceholder::Show(title, [shown, rewardAfterClose] {
        shown->closed = true;
        if (auto hidden = std::exchange(shown->callbacks.hidden, {})) {
            hidden();
        }
        // Comes after `hidden`, so the receiver learns of the close before the late payout.
        if (rewardAfterClose) {
            if (auto reward = std::exchange(shown->callbacks.reward, {})) {
                reward();
            }
        }
    });
    if (rewarded && script.reward == RewardTiming::WhileShown) {
        // With the default 1 s, a headless close at 2 s leaves time for the reward; a player
        // closing at 0.5 s forfeits it.
        AfterUnscaledSeconds(script.rewardAfterSeconds, [shown] {
            if (shown->closed) {
                return;
            }
            if (auto reward = std::exchange(shown->callbacks.reward, {})) {
                reward();
            }
        });
    }
    std::optional<double> closeAfter = script.closeAfterSeconds;
    if (!closeAfter && Engine::Runtime::Options().headless) {
        closeAfter = AdScript::HEADLESS_CLOSE_SECONDS;
    }
    if (closeAfter) {
        // The player may close the panel before the timer ends; the Ref is then null and nothing
        // happens.
        const Engine::Ref<AdPlaceholder> target(&placeholder);
        AfterUnscaledSeconds(*closeAfter, [target] {
            if (AdPlaceholder* open = target.Get()) {
                open->Close();
            }
        });
    }
}

}  // namespace Plumwick::Ads
