#pragma once

#include <functional>

#include "engine/content/ServiceCallLog.h"

namespace Plumwick::Ads {

// The mediation advertisement manager. Its mute hook is called with true as a full-screen
// advertisement begins and with false when it has gone; this stand-in shows none, so it keeps the
// hook and never calls it. Main thread.
class AdManager final {
public:
    using AudioMuteStateSetter = std::function<void(bool)>;

    AdManager() = delete;

    // An empty action is kept as none; the mediation manager skips a missing one.
    static void Init(AudioMuteStateSetter audioMuteStateSetter);
    static bool IsInitialized();
    static const AudioMuteStateSetter& MuteStateSetter();

    static const Engine::ServiceCallLog& CallLog();
    static void ResetForTests();
};

}  // namespace Plumwick::Ads
