#pragma once

#include <functional>
#include <string>

#include "core/Timers/IKerboCountdown.h"

namespace KerboStudio::KerboLibs::Countdown {

// Subscription to a countdown by id, also before it exists: true when it existed and the handler
// was added at once; false when the handler will be added to every countdown later initialised
// under that id (a countdown made again under the id is subscribed again).
class KerboCountdownHelper final {
public:
    KerboCountdownHelper() = delete;

    static bool SubscribeOnStart(const std::string& id, IKerboCountdown::Handler handler);
    static bool SubscribeOnPause(const std::string& id, IKerboCountdown::Handler handler);
    static bool SubscribeOnResume(const std::string& id, IKerboCountdown::Handler handler);
    static bool SubscribeOnEnd(const std::string& id, IKerboCountdown::Handler handler);
    static bool SubscribeOnRemainingTimeChange(const std::string& id,
                                               IKerboCountdown::RemainingTimeHandler handler);

private:
    static bool Subscribe(const std::string& id, std::function<void(IKerboCountdown&)> action);
};

}  // namespace KerboStudio::KerboLibs::Countdown
