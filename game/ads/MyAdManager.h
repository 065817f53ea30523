#pragma once

#include "engine/scene/Event.h"

namespace Plumwick::Ads {

// The game's advertisement manager over the mediation manager, pacing and the rewarded flow. This
// stand-in starts the mediation manager with the music mute hook and shows no advertisements, so
// the watched counts never change. Main thread.
class MyAdManager final {
public:
    MyAdManager() = delete;

    // Returns at once.
    static void Init();
    static bool IsInitialized();
    // The new total of rewarded advertisements watched, each time it is stored.
    static Engine::Event<int>& OnWatchedRewardedCountChanged();

    static void ResetForTests();
};

}  // namespace Plumwick::Ads
