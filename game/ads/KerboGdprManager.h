#pragma once

#include <functional>

#include "engine/content/ServiceCallLog.h"
#include "engine/scene/Component.h"

namespace Plumwick::Ads {

// The consent flow. This stand-in answers as for a region where no consent form is needed:
// advertisements may be requested as soon as the consent information is updated. Main thread.
class KerboGdprManager final : public Engine::Component {
public:
    using InitAdManager = std::function<void()>;

    static constexpr const char* OBJECT_NAME = "KerboGdprManager";
    static constexpr const char* DO_NOT_SELL_KEY = "com.kerbogdpr.doNotSell";

    // The one in the loaded scenes, else one made on a new object that survives scene loads.
    static KerboGdprManager& Instance();

    // Updates the consent information and, once advertisements may be requested, runs the callback
    // path: initAdManager, then the end of the attribution first-session delay. That path runs at
    // most once per process.
    void Init(InitAdManager initAdManager);

    // The player's do-not-sell choice: 1 under the key; absent reads as may sell.
    static bool IsDoNotSell();

    static const Engine::ServiceCallLog& CallLog();
    // Tests only: lets the callback path run again.
    static void ResetForTests();

private:
    void RunCallbackPath();

    InitAdManager _initAdManager;
};

}  // namespace Plumwick::Ads
