#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/DateTime.h"
#include "game/analytics/CleverTap/CleverTapConfig.h"

namespace Kerbo::Purchase::Core {
struct Product;
}

namespace CleverTapController::Runtime {

class ICleverTapSdk;

// A game event source as a pair: `subscribe` adds the handler to the event, `unsubscribe` removes it
// again. Either may be missing.
template <typename... Args>
struct EventSource final {
    using Handler = std::function<void(Args...)>;
    std::function<void(Handler)> subscribe;
    std::function<void(Handler)> unsubscribe;
};

// The game's events the controller listens to, in the order they are subscribed.
struct CleverTapEventSources final {
    EventSource<> attributionStarted;
    EventSource<const std::string&, const std::string&> attributionLogged;  // network, campaign
    EventSource<const std::string&> countryFound;
    EventSource<int32_t> levelStarted;
    EventSource<int32_t> levelCompleted;
    EventSource<int32_t> levelFailed;
    EventSource<int32_t> hintUsed;
    EventSource<int32_t> levelSkipped;
    EventSource<const Kerbo::Purchase::Core::Product*> productPurchased;
    EventSource<const std::string&> rewardedWatched;  // the event name of the rewarded ad
    EventSource<> interstitialClosed;
    EventSource<> shopOpened;
    EventSource<> successScreenOpened;
    EventSource<> vipPopupOpened;
    EventSource<> settingsOpened;
    EventSource<> otherGamesOpened;
};

// What the controller reads of the game; each getter may be missing.
struct CleverTapGetters final {
    std::function<int()> coinCount;
    std::function<int()> currentLevel;
    std::function<bool()> isVip;
    std::function<bool()> isAttributionStarted;
};

// The attribution SDK's side of the identifier exchange. Missing operations are skipped.
struct AttributionExchange final {
    std::function<void(std::function<void(const std::string&)>)> getAdid;
    std::function<void(std::function<void(const std::string&)>)> getGoogleAdId;
    std::function<void(const std::string&, const std::string&)> addGlobalPartnerParameter;
    // Runs the action once the player's consent allows identifiers to leave the device (at once
    // without it): the ids go to the profile, and this user's id to attribution, only then.
    std::function<void(std::function<void()>)> whenIdentifiersAllowed;
};

// A subscription's purchase and expiry dates, as the purchase layer reports them.
using SubscriptionDates = std::function<std::optional<std::pair<Engine::DateTime, Engine::DateTime>>(
    const Kerbo::Purchase::Core::Product&)>;

// Feeds the profile-and-event analytics: launches the SDK, logs the player in, keeps the day streak,
// turns game events into its events and exchanges identifiers with attribution. Knows nothing of the
// game beyond what Initialize hands it. Main thread, apart from the identifier callbacks.
class CleverTapAnalyticsController final : public Engine::Component {
public:
    static constexpr const char* KEY_LAST_OPEN_DATE = "last_open_date";
    static constexpr const char* KEY_STREAK_DAYS = "streak_days";
    // Level times are sent in whole seconds up to this cap.
    static constexpr int MAX_SECONDS = 600;

    // Before Initialize; the run's local SDK otherwise.
    void SetSdk(ICleverTapSdk* sdk) { _sdk = sdk; }
    void SetAttributionExchange(AttributionExchange exchange) { _attribution = std::move(exchange); }
    void SetSubscriptionDates(SubscriptionDates dates) { _subscriptionDates = std::move(dates); }

    void Initialize(CleverTapConfig config, std::string currentLanguage, CleverTapGetters getters,
                    const CleverTapEventSources& sources);
    bool IsInitialized() const { return _initialized; }

    void OnAdjustInitialized();
    void OnLogAttribution(const std::string& networkName, const std::string& campaignName);
    void OnGetCountryInfo(const std::string& country);
    void OnLevelStarted(int32_t levelNumber);
    void OnLevelCompleted(int32_t levelNumber);
    void OnLevelFailed(int32_t levelNumber);
    void OnHintUsed(int32_t levelNumber);
    void OnSkipLevel(int32_t levelNumber);
    void OnPurchaseCompleted(const Kerbo::Purchase::Core::Product* product);
    void OnRewardedWatched(const std::string& eventName);
    void OnInterstitialAdDisplayed();
    void OnShopScreenOpened();
    void OnSuccessScreenOpened();
    void OnVipPopupOpened();
    void OnSettingsOpened();
    void OnOtherGamesOpened();
    void OnGetIdfa(const std::string& idfa);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void InitializeCleverTap();
    void LogUserProperties();
    void SetStreakDays();
    void SetAdjustGlobalPartnerParameter();
    void OnAdjustGetAdId(const std::string& adid);
    void OnGetGoogleAdId(const std::string& googleAdId);
    void PushIdentifiers(std::map<std::string, std::string> properties);
    void WhenIdentifiersAllowed(std::function<void()> action);
    void RecordWithLevel(const char* eventName);
    ICleverTapSdk& Sdk();

    template <typename... Args, typename Handler>
    void Subscribe(const EventSource<Args...>& source, Handler handler);

    ICleverTapSdk* _sdk = nullptr;
    AttributionExchange _attribution;
    SubscriptionDates _subscriptionDates;

    CleverTapConfig _config;
    std::string _currentLanguage;
    std::function<int()> _getBulbCount;
    std::function<int()> _getCurrentLevel;
    std::function<bool()> _getIsVip;
    std::optional<int> _levelStartBulbCount;
    double _levelStartTime = 0.0;
    int32_t _lastStartedLevel = 0;
    bool _isLevelFailed = false;
    std::set<int32_t> _levelsWithHintsUsed;
    std::map<int32_t, int> _levelFailCount;
    std::map<int32_t, double> _levelLastFailTime;
    bool _initialized = false;
    bool _hasSetAdjustGlobalParameterFired = false;
    bool _hasAdjustInitializedFired = false;
    std::vector<std::function<void()>> _unsubscribeActions;
    std::vector<std::map<std::string, std::string>> _pushesBeforeLaunch;
};

// Dates kept in the engine's preference store in the round-trip form.
class Utilities final {
public:
    // The stored value and true; now (local) and false when the key is absent or does not parse.
    static std::pair<Engine::DateTime, bool> TryGetDateTimeValue(const char* key);
    // Stores the value in the round-trip form and saves the store.
    static void SetDateTimeValue(const char* key, const Engine::DateTime& value);
};

}  // namespace CleverTapController::Runtime
