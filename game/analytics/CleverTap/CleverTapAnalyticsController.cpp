/*
 * Turns game events into CleverTap events and profile properties. Initialize subscribes handlers
 * to the given sources, then launches the SDK, logs the user in, updates the daily streak and
 * releases identifiers that came too early. Attribution ids take their own path:
 * OnAdjustInitialized asks for them, and PushIdentifiers holds them until consent and then until
 * the launch. The level handlers share the start time, bulb count, fails and hints that
 * OnLevelCompleted combines into one event. OnDestroy runs the unsubscribe actions that Initialize
 * gathered.
 */
#include "game/analytics/CleverTap/CleverTapAnalyticsController.h"

#include <exception>
#include <utility>

#include "engine/content/Formatters.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/analytics/CleverTap/LocalCleverTapSdk.h"
#include "game/analytics/StoreProduct.h"

namespace CleverTapController::Runtime {
namespace {

using Kerbo::Purchase::Core::Product;
using Kerbo::Purchase::Core::ProductType;

// A missing getter gives a value of none, which keeps "not known" apart from a real 0.
CleverTapValue IntOrNone(const std::function<int()>& getter) {
    return getter ? CleverTapValue(static_cast<int64_t>(getter())) : CleverTapValue();
}

// Whole seconds of game time (cut toward zero), held at the cap.
int64_t CappedSeconds(double from, double to) {
    const int64_t seconds = static_cast<int64_t>(to - from);
    return seconds >= CleverTapAnalyticsController::MAX_SECONDS ? CleverTapAnalyticsController::MAX_SECONDS
                                                                : seconds;
}

std::string ItemId(const std::string& productId) {
    // Keeps what follows the last dot: "shop.pack.bulbs10" gives "bulbs10". An id without a dot is
    // used whole.
    const size_t dot = productId.rfind('.');
    return dot == std::string::npos ? productId : productId.substr(dot + 1);
}

}  // namespace

void CleverTapAnalyticsController::Awake() {
    // Keeps the object across scene loads, so its subscriptions and level records last beyond the
    // scene it was made in.
    Engine::DontDestroyOnLoad(GetSceneObject());
}

void CleverTapAnalyticsController::OnDestroy() {
    // The list is moved out first, so an action that reaches back into this controller cannot
    // disturb the loop, and a second call finds nothing to run.
    std::vector<std::function<void()>> actions = std::move(_unsubscribeActions);
    _unsubscribeActions.clear();
    for (const std::function<void()>& action : actions) {
        action();
    }
}

ICleverTapSdk& CleverTapAnalyticsController::Sdk() {
    // Chosen anew at each call, so a change of _sdk takes effect at the next use.
    return _sdk != nullptr ? *_sdk : LocalCleverTapSdk::Instance();
}

template <typename... Args, typename Handler>
void CleverTapAnalyticsController::Subscribe(const EventSource<Args...>& source, Handler handler) {
    // A source without a subscribe function is skipped, so the caller may leave out events it does
    // not have.
    if (source.subscribe) {
        source.subscribe(typename EventSource<Args...>::Handler(handler));
    }
}

void CleverTapAnalyticsController::Initialize(CleverTapConfig config, std::string currentLanguage,
                                              CleverTapGetters getters,
                                              const CleverTapEventSources& sources) {
    _config = std::move(config);
    _currentLanguage = std::move(currentLanguage);
    _getBulbCount = std::move(getters.coinCount);
    _getCurrentLevel = std::move(getters.currentLevel);
    _getIsVip = std::move(getters.isVip);
    // Kept in a local because it is asked twice, once before the launch and once after it.
    const std::function<bool()> isAttributionStarted = std::move(getters.isAttributionStarted);

    Subscribe(sources.attributionStarted, [this] { OnAdjustInitialized(); });
    // Attribution may have started before this controller subscribed, and the event would then not
    // reach it, so the state is asked as well. Subscribing first leaves no gap between the two,
    // and the guard in OnAdjustInitialized absorbs a double report.
    if (isAttributionStarted && isAttributionStarted()) {
        OnAdjustInitialized();
    }
    Subscribe(sources.attributionLogged, [this](const std::string& network, const std::string& campaign) {
        OnLogAttribution(network, campaign);
    });
    // These handlers hold a bare this, so they must not be called once the controller is gone. The
    // attribution answers, which cannot be unsubscribed, go through a Ref instead.
    Subscribe(sources.countryFound, [this](const std::string& country) { OnGetCountryInfo(country); });
    Subscribe(sources.levelStarted, [this](int32_t level) { OnLevelStarted(level); });
    Subscribe(sources.levelCompleted, [this](int32_t level) { OnLevelCompleted(level); });
    Subscribe(sources.levelFailed, [this](int32_t level) { OnLevelFailed(level); });
    Subscribe(sources.hintUsed, [this](int32_t level) { OnHintUsed(level); });
    Subscribe(sources.levelSkipped, [this](int32_t level) { OnSkipLevel(level); });
    Subscribe(sources.productPurchased, [this](const Product* product) { OnPurchaseCompleted(product); });
    Subscribe(sources.rewardedWatched, [this](const std::string& name) { OnRewardedWatched(name); });
    Subscribe(sources.interstitialClosed, [this] { OnInterstitialAdDisplayed(); });
    Subscribe(sources.shopOpened, [this] { OnShopScreenOpened(); });
    Subscribe(sources.successScreenOpened, [this] { OnSuccessScreenOpened(); });
    Subscribe(sources.vipPopupOpened, [this] { OnVipPopupOpened(); });
    Subscribe(sources.settingsOpened, [this] { OnSettingsOpened(); });
    Subscribe(sources.otherGamesOpened, [this] { OnOtherGamesOpened(); });

    // The unsubscribe side only needs a handler of the right kind.
    auto addUnsubscribe = [this](const auto& source) {
        if (source.unsubscribe) {
            // The function is copied into the action because sources belongs to the caller and may
            // be gone by the time OnDestroy runs.
            _unsubscribeActions.push_back([unsubscribe = source.unsubscribe] { unsubscribe({}); });
        }
    };
    addUnsubscribe(sources.attributionStarted);
    addUnsubscribe(sources.attributionLogged);
    addUnsubscribe(sources.countryFound);
    addUnsubscribe(sources.levelStarted);
    addUnsubscribe(sources.levelCompleted);
    addUnsubscribe(sources.levelFailed);
    addUnsubscribe(sources.hintUsed);
    addUnsubscribe(sources.levelSkipped);
    addUnsubscribe(sources.productPurchased);
    addUnsubscribe(sources.rewardedWatched);
    addUnsubscribe(sources.interstitialClosed);
    addUnsubscribe(sources.shopOpened);
    addUnsubscribe(sources.successScreenOpened);
    addUnsubscribe(sources.vipPopupOpened);
    addUnsubscribe(sources.settingsOpened);
    addUnsubscribe(sources.otherGamesOpened);

    // When reading a credential throws, _initialized stays false, so identifiers that arrive later
    // are only queued.
    try {
        InitializeCleverTap();
    } catch (const std::exception& error) {
        // An unset credential: the subscriptions stay, nothing is launched.
        Engine::Log::Error(error.what());
        return;
    }
    // Makes up for the OnAdjustInitialized call above, which came before the launch and so could
    // not set the parameter.
    if (isAttributionStarted && isAttributionStarted()) {
        SetAdjustGlobalPartnerParameter();
    }
}

void CleverTapAnalyticsController::InitializeCleverTap() {
    // All three are read before the launch, so one that throws stops it before the SDK is touched.
    const std::string& accountId = _config.AccountId();
    const std::string& token = _config.Token();
    const std::string& region = _config.Region();
    Sdk().LaunchWithCredentialsForRegion(accountId, token, region);
    // Set before the queue is emptied, so identifiers allowed from here on go straight to the SDK
    // instead of into the list.
    _initialized = true;
    Sdk().EnableDeviceNetworkInfoReporting(true);
    LogUserProperties();
    SetStreakDays();
    // The exchange empties the member and gives the loop a list of its own, so nothing added
    // meanwhile can upset the iteration. The queued ids go out after the login, in the order they
    // came.
    for (const std::map<std::string, std::string>& properties : std::exchange(_pushesBeforeLaunch, {})) {
        Sdk().ProfilePush(properties);
    }
}

void CleverTapAnalyticsController::LogUserProperties() {
    // No Identity is given here; it follows through OnAdjustGetAdId once the attribution id is
    // known and allowed.
    Sdk().OnUserLogin({
        {"AppVersion", Engine::DeviceInfo::AppVersion()},
        {"Language", _currentLanguage},
        {"CurrentLevel", IntOrNone(_getCurrentLevel)},
        {"VIPUser", _getIsVip ? CleverTapValue(_getIsVip()) : CleverTapValue()},
        {"Bulbs", IntOrNone(_getBulbCount)},
        {"Platform", Engine::DeviceInfo::Platform()},
        {"Device", Engine::DeviceInfo::DeviceModel()},
    });
}

void CleverTapAnalyticsController::SetStreakDays() {
    // Only calendar days are compared: an open at 23:50 and the next at 00:10 count as two
    // consecutive days.
    const Engine::DateTime today = Engine::Clock::LocalNow().Date();
    // An unreadable date comes back as the current time, which would look like an open earlier
    // today. Each comparison below therefore tests readable first.
    const auto [stored, readable] = Utilities::TryGetDateTimeValue(KEY_LAST_OPEN_DATE);
    const Engine::DateTime lastOpen = stored.ToLocalTime().Date();
    if (readable && lastOpen == today) {
        return;
    }
    if (readable && lastOpen.AddDays(1) == today) {
        // The day is stored and saved before the counter is raised, so one day cannot be counted
        // twice.
        Utilities::SetDateTimeValue(KEY_LAST_OPEN_DATE, today);
        // A missing counter reads as 1, the first day, so the second day in a row gives 2; a
        // stored 4 becomes 5.
        const int streak = Engine::PlayerPrefs::GetInt(KEY_STREAK_DAYS, 1) + 1;
        Engine::PlayerPrefs::SetInt(KEY_STREAK_DAYS, streak);
        Engine::PlayerPrefs::Save();
        Sdk().RecordEvent("c_streak_maintained", {{"streak_days", int64_t{streak}}});
        return;
    }
    if (readable && lastOpen > today) {
        // The device clock went back: the streak waits for the stored day to come round.
        return;
    }
    // First open, an unreadable date, or a gap of two days or more: the streak starts again.
    Utilities::SetDateTimeValue(KEY_LAST_OPEN_DATE, today);
    // A restart sends no event, so the first c_streak_maintained of a new streak carries 2.
    Engine::PlayerPrefs::SetInt(KEY_STREAK_DAYS, 1);
    Engine::PlayerPrefs::Save();
}

void CleverTapAnalyticsController::OnAdjustInitialized() {
    // Both the event and the direct check in Initialize lead here. The first one wins, so the ids
    // are asked for once.
    if (_hasAdjustInitializedFired) {
        return;
    }
    _hasAdjustInitializedFired = true;
    // The answers may come after this controller is gone.
    const Engine::Ref<CleverTapAnalyticsController> self(this);
    if (_attribution.getAdid) {
        _attribution.getAdid([self](const std::string& adid) {
            if (CleverTapAnalyticsController* controller = self.Get()) {
                controller->OnAdjustGetAdId(adid);
            }
        });
    }
    if (_attribution.getGoogleAdId) {
        _attribution.getGoogleAdId([self](const std::string& googleAdId) {
            if (CleverTapAnalyticsController* controller = self.Get()) {
                controller->OnGetGoogleAdId(googleAdId);
            }
        });
    }
    // Before the launch this is left to Initialize, which calls it once the SDK can give its id.
    if (_initialized) {
        SetAdjustGlobalPartnerParameter();
    }
}

void CleverTapAnalyticsController::SetAdjustGlobalPartnerParameter() {
    if (_hasSetAdjustGlobalParameterFired) {
        return;
    }
    // Set before the consent wait, so a second call during that wait does not queue the same
    // action again.
    _hasSetAdjustGlobalParameterFired = true;
    if (!_attribution.addGlobalPartnerParameter) {
        return;
    }
    const Engine::Ref<CleverTapAnalyticsController> self(this);
    // The CleverTap id is read when the action runs, not when it is queued, and nothing happens if
    // the controller has gone by then.
    WhenIdentifiersAllowed([self] {
        if (CleverTapAnalyticsController* controller = self.Get()) {
            controller->_attribution.addGlobalPartnerParameter("clevertapId",
                                                               controller->Sdk().ProfileGetCleverTapID());
        }
    });
}

void CleverTapAnalyticsController::WhenIdentifiersAllowed(std::function<void()> action) {
    // Without a consent function the action runs at once, inside this call.
    if (_attribution.whenIdentifiersAllowed) {
        _attribution.whenIdentifiersAllowed(std::move(action));
    } else {
        action();
    }
}

void CleverTapAnalyticsController::PushIdentifiers(std::map<std::string, std::string> properties) {
    const Engine::Ref<CleverTapAnalyticsController> self(this);
    // Two gates in a fixed order: consent decides when this runs, and only then is the launch
    // checked. The lambda owns its copy of the properties because it may run long after the caller
    // returned.
    auto push = [self, properties = std::move(properties)] {
        CleverTapAnalyticsController* controller = self.Get();
        if (controller == nullptr) {
            return;
        }
        // An id that answers before the launch would be dropped by the SDK: it waits for the launch.
        if (!controller->_initialized) {
            // InitializeCleverTap sends these out once the launch is done.
            controller->_pushesBeforeLaunch.push_back(properties);
            return;
        }
        controller->Sdk().ProfilePush(properties);
    };
    WhenIdentifiersAllowed(std::move(push));
}

void CleverTapAnalyticsController::OnAdjustGetAdId(const std::string& adid) {
    // The same id fills two properties: the profile's Identity and an entry under its own name.
    PushIdentifiers({{"Identity", adid}, {"AdjustAdId", adid}});
}

void CleverTapAnalyticsController::OnGetGoogleAdId(const std::string& googleAdId) {
    PushIdentifiers({{"GoogleAdId", googleAdId}});
}

void CleverTapAnalyticsController::OnGetIdfa(const std::string& idfa) {
    PushIdentifiers({{"IDFA", idfa}});
}

void CleverTapAnalyticsController::OnLogAttribution(const std::string& networkName,
                                                    const std::string& campaignName) {
    Sdk().ProfilePush({{"AcquisitionType", networkName}, {"Campaign", campaignName}});
}

void CleverTapAnalyticsController::OnGetCountryInfo(const std::string& country) {
    Sdk().ProfilePush({{"Country", country}});
}

void CleverTapAnalyticsController::OnLevelStarted(int32_t levelNumber) {
    // Start 7, fail 7, start 7 sends one c_level_start. The start time and bulb count of the first
    // try stay, so time_spent at completion covers both tries. Another level after a fail is a new
    // start.
    if (_isLevelFailed && levelNumber == _lastStartedLevel) {
        // A retry after a fail is no new start.
        _isLevelFailed = false;
        return;
    }
    _isLevelFailed = false;
    _lastStartedLevel = levelNumber;
    // Stays empty without a getter, so bulb_used is later sent as none rather than as a false 0.
    _levelStartBulbCount = _getBulbCount ? std::optional<int>(_getBulbCount()) : std::nullopt;
    _levelStartTime = Engine::Time::TimeSinceStart();
    Sdk().RecordEvent("c_level_start", {{"level_number", int64_t{levelNumber}}});
}

void CleverTapAnalyticsController::OnLevelFailed(int32_t levelNumber) {
    // Sends no event. The flag lets OnLevelStarted recognise a retry, while the count and the
    // latest fail time wait for OnLevelCompleted.
    _isLevelFailed = true;
    _levelFailCount[levelNumber] += 1;
    _levelLastFailTime[levelNumber] = Engine::Time::TimeSinceStart();
}

void CleverTapAnalyticsController::OnHintUsed(int32_t levelNumber) {
    // Remembered for the hint_used value of OnLevelCompleted. A set is enough there, since it only
    // asks whether the level had a hint.
    _levelsWithHintsUsed.insert(levelNumber);
    Sdk().RecordEvent("c_hint_used", {{"level_number", int64_t{levelNumber}},
                                      {"hint_used_number", _levelsWithHintsUsed.contains(levelNumber)}});
}

void CleverTapAnalyticsController::OnLevelCompleted(int32_t levelNumber) {
    const double now = Engine::Time::TimeSinceStart();
    const std::optional<int> owned = _getBulbCount ? std::optional<int>(_getBulbCount()) : std::nullopt;
    // Looked up with find because operator[] would add an entry for a level that was never failed.
    const auto fails = _levelFailCount.find(levelNumber);
    const auto lastFail = _levelLastFailTime.find(levelNumber);
    // Started at 100.0 s with 8 bulbs, last failed at 130.5 s, completed at 160.9 s with 6 left:
    // time_spent is 60, bulb_used 2, fail_count 1 and fail_time_spent 30, as long as the cap is
    // higher. A negative bulb_used means that bulbs were gained on the way. The fail time runs
    // from the start to the last fail.
    Sdk().RecordEvent("c_level_complete",
                      {
                          {"level_number", int64_t{levelNumber}},
                          {"time_spent", CappedSeconds(_levelStartTime, now)},
                          {"hint_used", _levelsWithHintsUsed.contains(levelNumber)},
                          {"bulb_used", _levelStartBulbCount && owned
                                            ? CleverTapValue(int64_t{*_levelStartBulbCount - *owned})
                                            : CleverTapValue()},
                          {"bulb_owned", owned ? CleverTapValue(int64_t{*owned}) : CleverTapValue()},
                          {"fail_count", int64_t{fails == _levelFailCount.end() ? 0 : fails->second}},
                          {"fail_time_spent", lastFail == _levelLastFailTime.end()
                                                  ? int64_t{0}
                                                  : CappedSeconds(_levelStartTime, lastFail->second)},
                      });
}

void CleverTapAnalyticsController::OnSkipLevel(int32_t levelNumber) {
    Sdk().RecordEvent("c_level_skip", {{"level_number", int64_t{levelNumber}}});
}

void CleverTapAnalyticsController::OnPurchaseCompleted(const Product* product) {
    if (product == nullptr) {
        Engine::Log::Warning("CleverTap: a purchase without a product is not recorded");
        return;
    }
    const std::string itemId = ItemId(product->definition.id);
    // Other purchases share one event and carry the item as a parameter. A subscription puts the
    // item into the event name instead, so "vip_weekly" is recorded as "c_iap_vip_weekly".
    if (product->definition.type != ProductType::Subscription) {
        Sdk().RecordEvent("c_iap_purchase", {{"item_id", itemId}});
        return;
    }
    CleverTapProperties parameters;
    // With no date function, or no dates for this product, the event still goes out, just without
    // parameters.
    if (const auto dates = _subscriptionDates ? _subscriptionDates(*product) : std::nullopt) {
        parameters.emplace_back("subscription_start_date", Engine::Formatters::FormatDateTime(dates->first));
        parameters.emplace_back("subscription_end_date", Engine::Formatters::FormatDateTime(dates->second));
    }
    Sdk().RecordEvent("c_iap_" + itemId, parameters);
}

void CleverTapAnalyticsController::RecordWithLevel(const char* eventName) {
    // The level is read at the moment of the event and sent as none when there is no getter.
    Sdk().RecordEvent(eventName, {{"level_number", IntOrNone(_getCurrentLevel)}});
}

void CleverTapAnalyticsController::OnRewardedWatched(const std::string& eventName) {
    // Recorded before the name is checked, so that an unnamed ad still counts.
    Sdk().RecordEvent("c_Rewarded_Total");
    if (eventName.empty()) {
        // The shop's rewarded button names no event; an event without a name is no event.
        Engine::Log::Warning("CleverTap: a rewarded ad without an event name counts only in the total");
        return;
    }
    RecordWithLevel(eventName.c_str());
}

// Initialize ties this to interstitialClosed, so the event is recorded when the ad has closed, not
// when it appears.
void CleverTapAnalyticsController::OnInterstitialAdDisplayed() {
    RecordWithLevel("c_interstitial");
}
void CleverTapAnalyticsController::OnShopScreenOpened() {
    Sdk().RecordEvent("c_Screen_Shop");
}
// Carries the current level, unlike the shop, VIP, settings and other-games screens, which are
// recorded by name alone.
void CleverTapAnalyticsController::OnSuccessScreenOpened() {
    RecordWithLevel("c_Screen_EndGame");
}
void CleverTapAnalyticsController::OnVipPopupOpened() {
    Sdk().RecordEvent("c_Screen_VIP");
}
void CleverTapAnalyticsController::OnSettingsOpened() {
    Sdk().RecordEvent("c_Screen_Settings");
}
void CleverTapAnalyticsController::OnOtherGamesOpened() {
    Sdk().RecordEvent("c_Screen_TryOtherGames");
}

// The second value tells whether the first came from storage. A missing key and a text that does
// not parse are treated alike: the current time and false.
std::pair<Engine::DateTime, bool> Utilities::TryGetDateTimeValue(const char* key) {
    if (Engine::PlayerPrefs::HasKey(key)) {
        if (const std::optional<Engine::DateTime> value =
                Engine::Formatters::ParseRoundTrip(Engine::PlayerPrefs::GetString(key))) {
            return {*value, true};
        }
    }
    return {Engine::Clock::LocalNow(), false};
}

void Utilities::SetDateTimeValue(const char* key, const Engine::DateTime& value) {
    // Written in the round-trip format because TryGetDateTimeValue parses exactly that; another
    // format would read back as no date and restart the streak.
    Engine::PlayerPrefs::SetString(key, Engine::Formatters::FormatRoundTrip(value));
    Engine::PlayerPrefs::Save();
}

}  // namespace CleverTapController::Runtime
