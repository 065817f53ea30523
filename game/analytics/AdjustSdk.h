#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Plumwick::Analytics {

// What the attribution SDK knows of how the player came to install the game.
struct AdjustAttribution final {
    std::string TrackerToken;
    std::string TrackerName;
    std::string Network;
    std::string Campaign;
    std::string Adgroup;
    std::string Creative;
    std::string ClickLabel;
    std::string CostType;
    std::optional<double> CostAmount;
    std::string CostCurrency;
    std::string FbInstallReferrer;
};

enum class AdjustEnvironment { Sandbox, Production };
enum class AdjustLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

// The SDK's start-up settings; each switch is off unless set.
struct AdjustConfig final {
    std::string AppToken;
    AdjustEnvironment Environment = AdjustEnvironment::Sandbox;
    bool AllowSuppressLogLevel = false;
    AdjustLogLevel LogLevel = AdjustLogLevel::Info;
    bool SendInBackground = false;
    bool LaunchDeferredDeeplink = false;
    bool PreinstallTracking = false;
    bool AdServices = false;
    bool IdfaReading = false;
    bool SkanAttribution = false;
    // The first session waits until EndFirstSessionDelay.
    bool FirstSessionDelay = false;
    // Called, on any thread, whenever the SDK has a new attribution.
    std::function<void(const AdjustAttribution&)> AttributionChanged;
};

// One attribution event: its token and partner parameters in the order added.
struct AdjustEvent final {
    std::string EventToken;
    std::vector<std::pair<std::string, std::string>> PartnerParameters;

    explicit AdjustEvent(std::string eventToken) : EventToken(std::move(eventToken)) {}
    void AddPartnerParameter(std::string key, std::string value) {
        PartnerParameters.emplace_back(std::move(key), std::move(value));
    }
};

// The attribution SDK as the game calls it. Answers arrive through callbacks, possibly on another
// thread, possibly later. Any thread.
class IAdjustSdk {
public:
    virtual ~IAdjustSdk() = default;

    virtual void InitSdk(AdjustConfig config) = 0;
    virtual void EndFirstSessionDelay() = 0;
    // The current attribution; none before the SDK has one.
    virtual void GetAttribution(std::function<void(std::optional<AdjustAttribution>)> answer) = 0;
    // The SDK's own device id (the ad id).
    virtual void GetAdid(std::function<void(std::string)> answer) = 0;
    // The platform's advertising id.
    virtual void GetGoogleAdId(std::function<void(std::string)> answer) = 0;
    // Raises when the event cannot be tracked.
    virtual void TrackEvent(const AdjustEvent& event) = 0;
    // Sent with every later event.
    virtual void AddGlobalPartnerParameter(std::string key, std::string value) = 0;
};

// The attribution SDK in use: the local stand-in unless a test puts another in.
class AdjustSdk final {
public:
    AdjustSdk() = delete;

    static IAdjustSdk& Instance();
    // Nothing, or null, puts the stand-in back. The SDK must outlive its use.
    static void SetForTests(IAdjustSdk* sdk);
};

}  // namespace Plumwick::Analytics
