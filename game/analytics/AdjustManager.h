#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/ServiceCallLog.h"
#include "game/analytics/FirebaseEventManager.h"

namespace Plumwick::Analytics {

// Attribution. This stand-in records its start in logs/attribution.jsonl (never the token) and
// sends no attribution events. Main thread.
class AdjustManager final {
public:
    using SendEventFunction = std::function<void(std::string_view, std::vector<FirebaseEventManager::Parameter>)>;
    using FetchFunction = std::function<Engine::Task<>()>;
    using UserPropertyFunction = std::function<bool()>;

    AdjustManager() = delete;

    // The setting holding the attribution app token (12 lower-case letters and digits).
    static constexpr const char* APP_TOKEN_SETTING = "ATTRIBUTION_APP_TOKEN";

    // With a blank token or any function missing: one error line and nothing starts.
    static void Init(std::string_view appToken, SendEventFunction sendEvent, FetchFunction fetchRemoteConfig,
                     UserPropertyFunction isUserPropertySet);
    static bool IsInitialized();

    // The consent flow ends the first-session delay once advertisements may be requested.
    static void EndFirstSessionDelay();
    static bool IsFirstSessionDelayEnded();

    static const Engine::ServiceCallLog& CallLog();
    static void ResetForTests();
};

}  // namespace Plumwick::Analytics
