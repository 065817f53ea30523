/*
 * Attaches handlers to countdowns by id, whether or not the countdown exists yet. Each public
 * method wraps its handler in an action that makes the matching Add call, and Subscribe either
 * runs that action now or ties it to the manager's initialisation event. The tokens are dropped,
 * so a handler added here cannot be removed through this class.
 */
#include "core/Timers/KerboCountdownHelper.h"

#include <memory>
#include <utility>

#include "core/Timers/KerboCountdownManager.h"

namespace KerboStudio::KerboLibs::Countdown {

bool KerboCountdownHelper::SubscribeOnStart(const std::string& id, IKerboCountdown::Handler handler) {
    // The handler is copied into each Add call, not moved, because the action may run for several
    // countdowns.
    return Subscribe(
        id, [handler = std::move(handler)](IKerboCountdown& countdown) { countdown.AddOnStart(handler); });
}

bool KerboCountdownHelper::SubscribeOnPause(const std::string& id, IKerboCountdown::Handler handler) {
    return Subscribe(
        id, [handler = std::move(handler)](IKerboCountdown& countdown) { countdown.AddOnPause(handler); });
}

bool KerboCountdownHelper::SubscribeOnResume(const std::string& id, IKerboCountdown::Handler handler) {
    return Subscribe(
        id, [handler = std::move(handler)](IKerboCountdown& countdown) { countdown.AddOnResume(handler); });
}

bool KerboCountdownHelper::SubscribeOnEnd(const std::string& id, IKerboCountdown::Handler handler) {
    return Subscribe(
        id, [handler = std::move(handler)](IKerboCountdown& countdown) { countdown.AddOnEnd(handler); });
}

bool KerboCountdownHelper::SubscribeOnRemainingTimeChange(const std::string& id,
                                                          IKerboCountdown::RemainingTimeHandler handler) {
    return Subscribe(id, [handler = std::move(handler)](IKerboCountdown& countdown) {
        countdown.AddOnRemainingTimeChange(handler);
    });
}

bool KerboCountdownHelper::Subscribe(const std::string& id, std::function<void(IKerboCountdown&)> action) {
    // This lookup also loads the saved countdowns on first use, so it has to come before the
    // decision to wait.
    if (const auto countdown = KerboCountdownManager::GetCountdown(id)) {
        action(*countdown);
        return true;
    }
    // Never removed, so a countdown made again under the same id is subscribed again.
    KerboCountdownManager::OnCountdownInitialized().Subscribe(
        [id, action = std::move(action)](IKerboCountdown& countdown) {
            // The event is raised for every countdown, so others are filtered out by id.
            if (countdown.ID() == id) {
                action(countdown);
            }
        });
    return false;
}

}  // namespace KerboStudio::KerboLibs::Countdown
