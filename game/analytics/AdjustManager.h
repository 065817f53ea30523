#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/ServiceCallLog.h"
#include "engine/scene/Event.h"
#include "game/analytics/FirebaseEventManager.h"

namespace Plumwick::Analytics {

struct AdjustAttribution;

// Attribution. Starts the attribution SDK with its first session held back until the consent flow
// ends the hold (or a watchdog does, 50 s on), and turns the install's attribution into analytics
// events and user properties, then re-fetches remote configuration until it confirms the properties.
// That confirmation is kept, so later launches skip the step. No log line carries a token or an id.
// Main thread.
class AdjustManager final {
public:
    using SendEventFunction =
        std::function<void(std::string_view, std::vector<FirebaseEventManager::Parameter>)>;
    using FetchFunction = std::function<Engine::Task<>()>;
    using UserPropertyFunction = std::function<bool()>;

    AdjustManager() = delete;

    // The setting holding the attribution app token (12 lower-case letters and digits).
    static constexpr const char* APP_TOKEN_SETTING = "ATTRIBUTION_APP_TOKEN";
    static constexpr const char* NETWORK_NAME_KEY = "com.kerbo.adjustNetworkName";
    static constexpr const char* IS_USER_PROPERTY_SET_IN_CLIENT_KEY = "com.kerbo.isUserPropertySetInClient";

    // The watchdog looks every WATCHDOG_STEP_SECONDS of game time and ends the hold itself after
    // WATCHDOG_STEPS looks.
    static constexpr float WATCHDOG_STEP_SECONDS = 5.0f;
    static constexpr int WATCHDOG_STEPS = 10;
    static constexpr int FIREBASE_POLL_MILLISECONDS = 200;
    static constexpr int FIREBASE_WAIT_LIMIT_MILLISECONDS = 20000;
    // The SDK's device id is awaited this long; past it the events go out without it.
    static constexpr int ADID_WAIT_LIMIT_MILLISECONDS = 10000;
    static constexpr int REFETCH_ATTEMPTS = 4;
    static constexpr size_t MAX_EVENT_NAME_LENGTH = 40;
    static constexpr size_t MAX_USER_PROPERTY_LENGTH = 36;

    // With a blank token or any function missing: one error line and nothing starts.
    static void Init(std::string_view appToken, SendEventFunction sendEvent, FetchFunction fetchRemoteConfig,
                     UserPropertyFunction isUserPropertySet);
    static bool IsInitialized();
    // Raised once, right after the SDK was started.
    static Engine::Event<>& OnInitialized();
    // (network, campaign): for subscribers; nothing raises it.
    static Engine::Event<std::string, std::string>& OnLogAttribution();

    // Ends the SDK's first-session delay. The consent flow and the watchdog may both call it.
    static void EndFirstSessionDelay();
    static bool IsFirstSessionDelayEnded();

    // The first cleaned network name of this install, when one was stored.
    static std::optional<std::string> NetworkName();
    // Stores the name only when none is stored yet.
    static void SetNetworkName(std::string_view name);
    static bool IsUserPropertySetInClient();
    // Stored and saved at once.
    static void SetIsUserPropertySetInClient(bool set);

    // Why a token from the attribution service is unusable: it is `length` lower-case letters and
    // digits. Never repeats the value.
    static std::optional<std::string> TokenProblem(std::string_view value, size_t length);

    // The delivered network without "Installs" and without spaces.
    static std::string CleanNetworkName(std::string_view network);
    // At most `maxCharacters` characters (not bytes) of `text`.
    static std::string Truncate(std::string_view text, size_t maxCharacters);
    // The parameters of "c_adjust_attribution", in order.
    static std::vector<FirebaseEventManager::Parameter> GetAttributionParameters(
        const AdjustAttribution& attribution, std::string_view adid);
    // The attribution step; completes when its events, properties and re-fetches are done.
    static Engine::Task<> LogAttributionAndSetUserPropertyAsync(std::optional<AdjustAttribution> attribution);

    // The attribution SDK stand-in's record, logs/attribution.jsonl.
    static const Engine::ServiceCallLog& CallLog();
    // Tests only: not started, no functions, no handlers, the SDK stand-in reset.
    static void ResetForTests();
};

}  // namespace Plumwick::Analytics
