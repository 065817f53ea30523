/*
 * Drives a CleverTapAnalyticsController against an SDK double that keeps its calls in memory, and
 * checks the launches, logins, events and profile pushes that come out. The fixture builds the
 * controller on a scene object and hands it the double; a test then calls Initialize, plays game
 * events through the handlers and compares what was recorded. Two tables feed the parameterised
 * tests: one maps game events to recorded events, the other maps a stored last-open date and count
 * to a daily streak. The streak lives in PlayerPrefs, which outlasts a single controller, so the
 * stored values have to be in place before Initialize. Attribution ids travel through a fake
 * exchange whose answers and consent the test releases by hand.
 */
#include "game/analytics/CleverTap/CleverTapAnalyticsController.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Formatters.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "game/analytics/CleverTap/CleverTapSdk.h"
#include "game/purchase/StoreTypes.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using CleverTapController::Runtime::AttributionExchange;
using CleverTapController::Runtime::CleverTapAnalyticsController;
using CleverTapController::Runtime::CleverTapConfig;
using CleverTapController::Runtime::CleverTapEventSources;
using CleverTapController::Runtime::CleverTapGetters;
using CleverTapController::Runtime::CleverTapProperties;
using CleverTapController::Runtime::CleverTapValue;
using CleverTapController::Runtime::ICleverTapSdk;
using Kerbo::Purchase::Core::Product;
using Kerbo::Purchase::Core::ProductType;

// An event sent by name alone and one sent with an empty list look the same here: both have empty
// parameters.
struct RecordedEvent {
    std::string name;
    CleverTapProperties parameters;
};

// Keeps every call in memory, in order.
class RecordingSdk final : public ICleverTapSdk {
public:
    // The views are copied into owned strings because they need not outlive the call. Joining them
    // with bars lets one comparison check all three values and their order, as in "ACC-1|tok|eu1".
    void LaunchWithCredentialsForRegion(std::string_view accountId, std::string_view token,
                                        std::string_view region) override {
        launches.push_back(std::string(accountId) + "|" + std::string(token) + "|" + std::string(region));
    }
    void EnableDeviceNetworkInfoReporting(bool enabled) override { networkInfo = enabled; }
    void OnUserLogin(const CleverTapProperties& profile) override { logins.push_back(profile); }
    void RecordEvent(std::string_view name) override { events.push_back({std::string(name), {}}); }
    void RecordEvent(std::string_view name, const CleverTapProperties& parameters) override {
        events.push_back({std::string(name), parameters});
    }
    void ProfilePush(const std::map<std::string, std::string>& properties) override {
        pushes.push_back(properties);
    }
    // A fixed id, so that the attribution test can recognise it when it comes back as the
    // "clevertapId" partner parameter.
    std::string ProfileGetCleverTapID() override { return "clevertap-user"; }

    std::vector<std::string> launches;
    bool networkInfo = false;
    std::vector<CleverTapProperties> logins;
    std::vector<RecordedEvent> events;
    // One map per push, so the number of pushes and their order are checked, while the order of
    // keys inside a push does not matter.
    std::vector<std::map<std::string, std::string>> pushes;
    bool pushedBeforeLaunch = false;
};

CleverTapConfig Credentials() {
    // The blanks around the region and after the account are deliberate: the launch test expects
    // them gone. The last two values differ from the first ones, so a launch built from the wrong
    // pair would show.
    return CleverTapConfig(" eu1 ", "ACC-1 ", "tok", "test-acc", "test-tok");
}

// Goes through int64_t so that a literal such as 5 is compared as a 64-bit integer and not as some
// other kind of number or a bool.
CleverTapValue Int(int64_t value) {
    return value;
}

// The named parameter of an event; fails the test when it is absent.
CleverTapValue Parameter(const RecordedEvent& event, const std::string& name) {
    // Searches from the front, so with a repeated name the first entry is the one compared.
    for (const auto& [key, value] : event.parameters) {
        if (key == name) {
            return value;
        }
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so a value must still be
    // returned. That value has no content and would equal an expected CleverTapValue(); the
    // recorded failure is what keeps an absent parameter from passing as an empty one.
    ADD_FAILURE() << event.name << " has no parameter " << name;
    return {};
}

class CleverTapAnalyticsControllerTest : public ::testing::Test {
protected:
    // A launch writes the last-open date and the streak count. Without this wipe the result of one
    // test would depend on which tests ran before it.
    void SetUp() override { Engine::PlayerPrefs::DeleteAll(); }

    // The component belongs to its scene object, so callers get a reference and must not delete
    // it. Repeated calls give separate controllers that share the one _sdk, which the streak test
    // uses to play a second launch.
    CleverTapAnalyticsController& Make() {
        CleverTapAnalyticsController& controller =
            Engine::SceneObject::Create("CleverTap").AddComponent<CleverTapAnalyticsController>();
        // The double is handed over as a plain pointer and stays owned by the fixture. It has to
        // be set before Initialize, which already launches and logs in through it.
        controller.SetSdk(&_sdk);
        return controller;
    }

    // Launched with a coin getter over `coins` and the current level 12.
    CleverTapAnalyticsController& Launched(CleverTapEventSources sources = {}) {
        CleverTapAnalyticsController& controller = Make();
        // The coin getter reads the member when it is called, so a test that changes `coins`
        // halfway changes the balance the controller sees next. The level is fixed at 12, which is
        // why ad and success-screen events expect that number.
        controller.Initialize(Credentials(), "English",
                              {[this] { return coins; }, [] { return 12; }, [] { return false; }, {}},
                              sources);
        // A launch can record an event of its own, such as the streak one. Clearing here means
        // that indexes and counts in the tests start at the first event they cause themselves;
        // launches and logins are kept.
        _sdk.events.clear();
        return controller;
    }

    // Declared before the engine, so it is built first and destroyed last and is there for
    // anything logged while the engine starts or stops.
    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    RecordingSdk _sdk;
    // The balance at the start of a test. A level started at 100 and completed at 80 reports 20
    // used and 80 owned.
    int coins = 100;
};

TEST_F(CleverTapAnalyticsControllerTest, LaunchLogsThePlayerInWithTrimmedCredentials) {
    CleverTapAnalyticsController& controller = Make();
    controller.Initialize(Credentials(), "English",
                          {[] { return 40; }, [] { return 3; }, [] { return false; }, {}}, {});
    EXPECT_TRUE(controller.IsInitialized());
    // The account "ACC-1 " and the region " eu1 " arrive without their blanks, and the account
    // comes before the token although the region is the first argument of the config.
    ASSERT_EQ(_sdk.launches, std::vector<std::string>{"ACC-1|tok|eu1"});
    EXPECT_TRUE(_sdk.networkInfo);
    // An assertion and not an expectation, because the lines below index the first login.
    ASSERT_EQ(_sdk.logins.size(), 1u);
    std::vector<std::string> names;
    for (const auto& [name, value] : _sdk.logins[0]) {
        names.push_back(name);
    }
    // Pins the order as well as the names. The checks by index below rely on it: 1 is Language, 2
    // CurrentLevel, 3 VIPUser and 4 Bulbs.
    EXPECT_EQ(names, (std::vector<std::string>{"AppVersion", "Language", "CurrentLevel", "VIPUser", "Bulbs",
                                               "Platform", "Device"}));
    EXPECT_EQ(_sdk.logins[0][1].second, CleverTapValue(std::string("English")));
    EXPECT_EQ(_sdk.logins[0][2].second, Int(3));
    EXPECT_EQ(_sdk.logins[0][3].second, CleverTapValue(false));
    EXPECT_EQ(_sdk.logins[0][4].second, Int(40));
    // No credential reaches the log.
    EXPECT_FALSE(_log.Contains("ACC-1"));
    // This looks for the three letters anywhere in the captured text, so a log message with the
    // lower-case word "token" would fail it too.
    EXPECT_FALSE(_log.Contains("tok"));
}

TEST_F(CleverTapAnalyticsControllerTest, MissingGettersGiveValuesWithoutContent) {
    CleverTapAnalyticsController& controller = Make();
    controller.Initialize(Credentials(), "English", {}, {});
    ASSERT_EQ(_sdk.logins.size(), 1u);
    // Indexes 2, 3 and 4 are CurrentLevel, VIPUser and Bulbs. A missing getter leaves the property
    // in the profile with a value without content; it is neither dropped nor turned into 0 or
    // false.
    EXPECT_EQ(_sdk.logins[0][2].second, CleverTapValue());
    EXPECT_EQ(_sdk.logins[0][3].second, CleverTapValue());
    EXPECT_EQ(_sdk.logins[0][4].second, CleverTapValue());
    _sdk.events.clear();
    controller.OnLevelStarted(4);
    controller.OnLevelCompleted(4);
    ASSERT_EQ(_sdk.events.size(), 2u);
    // The coins used are a difference of two balances. With no getter there is nothing to
    // subtract, and the event must say so with an empty value and not claim 0.
    EXPECT_EQ(Parameter(_sdk.events[1], "bulb_used"), CleverTapValue());
    EXPECT_EQ(Parameter(_sdk.events[1], "bulb_owned"), CleverTapValue());
    controller.OnInterstitialAdDisplayed();
    EXPECT_EQ(Parameter(_sdk.events.back(), "level_number"), CleverTapValue());
}

TEST_F(CleverTapAnalyticsControllerTest, AnUnsetCredentialSubscribesButLaunchesNothing) {
    int subscribed = 0;
    CleverTapEventSources sources;
    // Just these two sources get a subscribe function. The others stay empty, so Initialize must
    // also cope with sources that cannot be subscribed to.
    sources.levelStarted.subscribe = [&](auto) { ++subscribed; };
    sources.otherGamesOpened.subscribe = [&](auto) { ++subscribed; };
    CleverTapAnalyticsController& controller = Make();
    // The token is two blanks, which trimming turns into an empty text, so it counts as not set
    // although the account and region are fine.
    controller.Initialize(CleverTapConfig("eu1", "ACC", "  ", "", ""), "English", {}, sources);
    EXPECT_FALSE(controller.IsInitialized());
    // Subscribing does not depend on the credentials: both handlers are registered even though the
    // launch is refused.
    EXPECT_EQ(subscribed, 2);
    EXPECT_TRUE(_sdk.launches.empty());
    EXPECT_TRUE(_sdk.logins.empty());
    // A refused launch leaves no date behind, so it does not count as a day in the streak.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(CleverTapAnalyticsController::KEY_LAST_OPEN_DATE));
    EXPECT_TRUE(_log.Contains("CleverTap: Production Token is not set"));
}

// One game event (or a short story of them) in, the events it records out.
struct EventCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // Gets the balance by reference, so that a row can spend coins between two events.
    std::function<void(CleverTapAnalyticsController&, Plumwick::Testing::HeadlessEngine&, int& coins)> play;
    // The complete list in order: an extra event fails the row just as a missing one does.
    std::vector<std::string> recorded;
    // Checked against the last event alone, and other parameters it carries are not reported. An
    // empty list is stricter: it demands that the last event has no parameters at all.
    std::vector<std::pair<std::string, CleverTapValue>> lastParameters;
};

const Product& TestProduct(const char* id, ProductType type = ProductType::Consumable) {
    // The rows pass the address of the product on, so it has to outlive this call. A std::map
    // keeps references to its elements valid when others are inserted. Asking for the same id
    // again reuses the object and overwrites its type.
    static std::map<std::string, Product> products;
    Product& product = products[id];
    product.definition.id = id;
    product.definition.type = type;
    return product;
}

// Each row plays on a freshly launched controller with 100 coins and current level 12, so rows can
// be added or moved without affecting one another.
const EventCase EVENT_CASES[] = {
    {"LevelStart",
     [](auto& c, auto&, int&) { c.OnLevelStarted(5); },
     {"c_level_start"},
     {{"level_number", Int(5)}}},
    {"CompleteAfterTwoFails",
     [](auto& c, auto& engine, int&) {
         // A little past each whole second: frame steps add up to a hair under it otherwise.
         c.OnLevelStarted(7);
         // The time of both failed tries adds up: 20.05 + 30.05 = 50.1 gives fail_time_spent 50.
         // The last 25.05 seconds bring the total to 75.15, hence time_spent 75. The fails
         // themselves record nothing, which is why the row lists two events.
         engine.RunFor(20.05);
         c.OnLevelFailed(7);
         c.OnLevelStarted(7);  // the retry is no new start
         engine.RunFor(30.05);
         c.OnLevelFailed(7);
         engine.RunFor(25.05);
         c.OnLevelCompleted(7);
     },
     {"c_level_start", "c_level_complete"},
     {{"level_number", Int(7)},
      {"time_spent", Int(75)},
      {"fail_count", Int(2)},
      {"fail_time_spent", Int(50)},
      {"hint_used", false}}},
    {"LongLevelIsCapped",
     [](auto& c, auto& engine, int&) {
         c.OnLevelStarted(2);
         // Played for 700 seconds but reported as 600, the upper limit of time_spent.
         engine.RunFor(700.0);
         c.OnLevelCompleted(2);
     },
     {"c_level_start", "c_level_complete"},
     {{"time_spent", Int(600)}, {"fail_count", Int(0)}, {"fail_time_spent", Int(0)}}},
    {"CoinsSpentOnTheLevel",
     [](auto& c, auto&, int& coins) {
         c.OnLevelStarted(3);
         // Changed after the start, because the start is what remembers the balance: 100 - 80
         // gives bulb_used 20, and bulb_owned is the balance at completion. Lowering it before the
         // start would give 0 used.
         coins = 80;
         // Besides recording its own event, the hint is remembered for the level and turns
         // hint_used to true in the completion; the row without a hint expects false there.
         c.OnHintUsed(3);
         c.OnLevelCompleted(3);
     },
     {"c_level_start", "c_hint_used", "c_level_complete"},
     {{"bulb_used", Int(20)}, {"bulb_owned", Int(80)}, {"hint_used", true}}},
    {"HintUsed",
     [](auto& c, auto&, int&) { c.OnHintUsed(9); },
     {"c_hint_used"},
     {{"level_number", Int(9)}, {"hint_used_number", true}}},
    {"Skip", [](auto& c, auto&, int&) { c.OnSkipLevel(4); }, {"c_level_skip"}, {{"level_number", Int(4)}}},
    {"ItemAfterTheLastDot",
     [](auto& c, auto&, int&) { c.OnPurchaseCompleted(&TestProduct("com.game.coins3")); },
     {"c_iap_purchase"},
     {{"item_id", std::string("coins3")}}},
    {"ItemWithoutDots",
     [](auto& c, auto&, int&) { c.OnPurchaseCompleted(&TestProduct("noads")); },
     {"c_iap_purchase"},
     {{"item_id", std::string("noads")}}},
    {"Subscription",
     [](auto& c, auto&, int&) {
         // The product type picks the event: a subscription gives "c_iap_vip" with its two dates
         // in place of "c_iap_purchase" with an item id.
         c.OnPurchaseCompleted(&TestProduct("com.game.vip", ProductType::Subscription));
     },
     {"c_iap_vip"},
     {{"subscription_start_date", std::string("03/07/2025 14:05:09")},
      {"subscription_end_date", std::string("04/07/2025 14:05:09")}}},
    {"Rewarded",
     [](auto& c, auto&, int&) { c.OnRewardedWatched("daily_gift_rewarded"); },
     {"c_Rewarded_Total", "daily_gift_rewarded"},
     {{"level_number", Int(12)}}},
    {"RewardedWithoutAName", [](auto& c, auto&, int&) { c.OnRewardedWatched(""); }, {"c_Rewarded_Total"}, {}},
    {"Interstitial",
     [](auto& c, auto&, int&) { c.OnInterstitialAdDisplayed(); },
     {"c_interstitial"},
     {{"level_number", Int(12)}}},
    {"SuccessScreen",
     [](auto& c, auto&, int&) { c.OnSuccessScreenOpened(); },
     {"c_Screen_EndGame"},
     {{"level_number", Int(12)}}},
    {"Screens",
     [](auto& c, auto&, int&) {
         c.OnShopScreenOpened();
         c.OnVipPopupOpened();
         c.OnSettingsOpened();
         c.OnOtherGamesOpened();
     },
     {"c_Screen_Shop", "c_Screen_VIP", "c_Screen_Settings", "c_Screen_TryOtherGames"},
     {}},
};

class CleverTapEventTest : public CleverTapAnalyticsControllerTest,
                           public ::testing::WithParamInterface<EventCase> {};

TEST_P(CleverTapEventTest, RecordsItsEvents) {
    const EventCase& row = GetParam();
    CleverTapAnalyticsController& controller = Launched();
    // Set before the row plays, since the purchase handler needs the dates at that moment. They
    // are fixed values, so the expected texts do not depend on the day the test runs.
    controller.SetSubscriptionDates([](const Product&) {
        // The fields run year, month, day, hour, minute, second. March 7 is expected as
        // "03/07/2025 14:05:09", with the month first; a day above 12 would not reveal swapped
        // fields as clearly.
        return std::optional(std::pair(Engine::DateTime::FromFields(2025, 3, 7, 14, 5, 9),
                                       Engine::DateTime::FromFields(2025, 4, 7, 14, 5, 9)));
    });
    row.play(controller, _engine, coins);
    std::vector<std::string> names;
    for (const RecordedEvent& event : _sdk.events) {
        names.push_back(event.name);
    }
    // Stops the test on a mismatch, because the loop below reads the last event, and calling
    // back() on an empty vector is undefined.
    ASSERT_EQ(names, row.recorded);
    for (const auto& [name, value] : row.lastParameters) {
        EXPECT_EQ(Parameter(_sdk.events.back(), name), value) << name;
    }
    if (row.lastParameters.empty() && !_sdk.events.empty()) {
        EXPECT_TRUE(_sdk.events.back().parameters.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Handlers, CleverTapEventTest, ::testing::ValuesIn(EVENT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CleverTapAnalyticsControllerTest, ARetryKeepsTheFirstStartsTimeAndCoins) {
    CleverTapAnalyticsController& controller = Launched();
    controller.OnLevelStarted(6);
    _engine.RunFor(10.05);
    // The balance falls before the retry, so the two candidate starts differ: counted from the
    // first start 100 - 90 gives 10 used, counted from the retry it would be 0.
    coins = 90;
    controller.OnLevelFailed(6);
    controller.OnLevelStarted(6);
    _engine.RunFor(5.05);
    controller.OnLevelCompleted(6);
    ASSERT_EQ(_sdk.events.size(), 2u);
    // 10.05 seconds before the fail and 5.05 after the retry make 15.1, reported as 15. Restarting
    // the clock at the retry would give 5.
    EXPECT_EQ(Parameter(_sdk.events[1], "time_spent"), Int(15));
    EXPECT_EQ(Parameter(_sdk.events[1], "bulb_used"), Int(10));
    // A start of another level after a fail is a new start.
    controller.OnLevelFailed(6);
    controller.OnLevelStarted(8);
    // The last event so far was the completion of level 6, so this name can appear at the back
    // only if level 8 recorded a start of its own.
    EXPECT_EQ(_sdk.events.back().name, "c_level_start");
}

// Stored last-open date (days before today, none, or an unreadable text) and streak to what a
// launch stores and records.
struct StreakCase {
    const char* name;
    std::optional<int> storedDaysAgo;
    const char* storedText;  // used without storedDaysAgo; nullptr for no value
    // Without a value the key is not written at all, which is a different case from a stored 0.
    std::optional<int> storedStreak;
    int expectedStreak;
    bool maintained;
};

// A date of yesterday adds one to the count (4 becomes 5), and a missing count is taken as 1, so
// it becomes 2. A date of today keeps the count. A gap of three days, no date or an unreadable
// date restarts at 1, even when 7 was stored.
const StreakCase STREAK_CASES[] = {
    {"FirstLaunch", std::nullopt, nullptr, std::nullopt, 1, false},
    {"UnreadableDate", std::nullopt, "yesterday-ish", 7, 1, false},
    {"Yesterday", 1, nullptr, 4, 5, true},
    {"YesterdayWithoutCount", 1, nullptr, std::nullopt, 2, true},
    {"Today", 0, nullptr, 4, 4, false},
    {"GapRestarts", 3, nullptr, 4, 1, false},
};

class CleverTapStreakTest : public CleverTapAnalyticsControllerTest,
                            public ::testing::WithParamInterface<StreakCase> {};

TEST_P(CleverTapStreakTest, LaunchUpdatesTheStreak) {
    const StreakCase& row = GetParam();
    const Engine::DateTime today = Engine::Clock::LocalNow().Date();
    if (row.storedDaysAgo) {
        // A time of day other than midnight: only the date counts.
        Engine::PlayerPrefs::SetString(
            CleverTapAnalyticsController::KEY_LAST_OPEN_DATE,
            Engine::Formatters::FormatRoundTrip(today.AddDays(-*row.storedDaysAgo).AddSeconds(3600 * 5.5)));
    } else if (row.storedText != nullptr) {
        // Written as it stands, so the launch meets a key that exists but does not parse; the row
        // expects it to behave like a first launch.
        Engine::PlayerPrefs::SetString(CleverTapAnalyticsController::KEY_LAST_OPEN_DATE, row.storedText);
    }
    if (row.storedStreak) {
        Engine::PlayerPrefs::SetInt(CleverTapAnalyticsController::KEY_STREAK_DAYS, *row.storedStreak);
    }
    // The streak is worked out inside Initialize, so the date and count above had to be stored
    // first. The getters are left out because no streak value comes from them.
    Make().Initialize(Credentials(), "English", {}, {});

    EXPECT_EQ(Engine::PlayerPrefs::GetInt(CleverTapAnalyticsController::KEY_STREAK_DAYS), row.expectedStreak);
    const auto stored = Engine::Formatters::ParseRoundTrip(
        Engine::PlayerPrefs::GetString(CleverTapAnalyticsController::KEY_LAST_OPEN_DATE));
    ASSERT_TRUE(stored.has_value());
    // Compares calendar days and not moments, so a stored form with a time of day or an offset
    // would still match.
    EXPECT_EQ(stored->ToLocalTime().Date(), today);
    if (row.maintained) {
        ASSERT_EQ(_sdk.events.size(), 1u);
        EXPECT_EQ(_sdk.events[0].name, "c_streak_maintained");
        EXPECT_EQ(Parameter(_sdk.events[0], "streak_days"), Int(row.expectedStreak));
    } else {
        // A restart or an unchanged count is stored silently; the event is reserved for a streak
        // that has grown.
        EXPECT_TRUE(_sdk.events.empty());
    }

    // A second launch on the same day changes nothing.
    _sdk.events.clear();
    // A new controller on the same preferences stands for a restart of the game. It finds today's
    // date, left by the first launch, and so takes the path of the "Today" row whatever the row
    // stored at first.
    Make().Initialize(Credentials(), "English", {}, {});
    EXPECT_TRUE(_sdk.events.empty());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(CleverTapAnalyticsController::KEY_STREAK_DAYS), row.expectedStreak);
}

INSTANTIATE_TEST_SUITE_P(Streak, CleverTapStreakTest, ::testing::ValuesIn(STREAK_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CleverTapAnalyticsControllerTest, StoredDateIsTheRoundTripFormOfTheLocalDay) {
    Make().Initialize(Credentials(), "English", {}, {});
    // Compares the whole text, which the streak test does not: the date is stored at midnight,
    // without the time of the launch.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(CleverTapAnalyticsController::KEY_LAST_OPEN_DATE),
              Engine::Formatters::FormatRoundTrip(Engine::Clock::LocalNow().Date()));
}

// The attribution SDK of a test: answers when told to.
struct FakeAttribution {
    // Requests are kept unanswered, so a test can count them and choose the moment and the order
    // of the answers.
    std::vector<std::function<void(const std::string&)>> adidRequests;
    std::vector<std::function<void(const std::string&)>> googleRequests;
    std::vector<std::pair<std::string, std::string>> partnerParameters;
    std::vector<std::function<void()>> waitingForConsent;
    // Read each time an action arrives. Setting it later does not run the actions already waiting;
    // the test has to call those itself.
    bool consentSettled = false;

    AttributionExchange Exchange() {
        // The four functions are, in order, the adid request, the Google id request, the partner
        // parameter setter and the consent gate. They hold a pointer to this fake, so it must
        // still exist whenever the controller calls them.
        return {[this](auto callback) { adidRequests.push_back(std::move(callback)); },
                [this](auto callback) { googleRequests.push_back(std::move(callback)); },
                [this](const std::string& key, const std::string& value) {
                    partnerParameters.emplace_back(key, value);
                },
                [this](std::function<void()> action) {
                    if (consentSettled) {
                        action();
                    } else {
                        waitingForConsent.push_back(std::move(action));
                    }
                }};
    }
};

TEST_F(CleverTapAnalyticsControllerTest, AttributionStartedBeforeLaunchExchangesIdsOnce) {
    FakeAttribution attribution;
    std::function<void()> attributionStarted;
    CleverTapEventSources sources;
    // Keeps the controller's handler, so the test can report a start at a moment of its choosing.
    sources.attributionStarted.subscribe = [&](auto handler) { attributionStarted = handler; };
    CleverTapAnalyticsController& controller = Make();
    // Has to come before Initialize: the getter already says that attribution has started, so the
    // ids are requested during the launch.
    controller.SetAttributionExchange(attribution.Exchange());
    CleverTapGetters getters;
    getters.isAttributionStarted = [] { return true; };
    controller.Initialize(Credentials(), "English", getters, sources);

    EXPECT_EQ(attribution.adidRequests.size(), 1u);
    EXPECT_EQ(attribution.googleRequests.size(), 1u);
    // A later start report exchanges nothing again.
    attributionStarted();
    EXPECT_EQ(attribution.adidRequests.size(), 1u);

    // The ids reach the profile, and this user's id reaches attribution, only once consent allows.
    attribution.adidRequests[0]("adid-1");
    attribution.googleRequests[0]("gaid-1");
    EXPECT_TRUE(_sdk.pushes.empty());
    EXPECT_TRUE(attribution.partnerParameters.empty());
    // The actions run in the order they were parked. The adid was answered before the Google id,
    // so its push is expected first.
    for (const auto& action : attribution.waitingForConsent) {
        action();
    }
    ASSERT_EQ(attribution.partnerParameters.size(), 1u);
    EXPECT_EQ(attribution.partnerParameters[0],
              (std::pair<std::string, std::string>("clevertapId", "clevertap-user")));
    ASSERT_EQ(_sdk.pushes.size(), 2u);
    // The adid is pushed under two keys in a single push, once as itself and once as the Identity
    // of the profile.
    EXPECT_EQ(_sdk.pushes[0],
              (std::map<std::string, std::string>{{"AdjustAdId", "adid-1"}, {"Identity", "adid-1"}}));
    EXPECT_EQ(_sdk.pushes[1], (std::map<std::string, std::string>{{"GoogleAdId", "gaid-1"}}));
    EXPECT_FALSE(_log.Contains("adid-1"));
}

TEST_F(CleverTapAnalyticsControllerTest, IdsAnsweredBeforeTheLaunchArePushedAfterIt) {
    // Answers inside the request itself, before the launch has returned. The last two functions
    // are empty, so there is no partner setter and no consent gate to call.
    AttributionExchange answersAtOnce{
        [](auto callback) { callback("adid-3"); },
        [](auto callback) { callback("gaid-3"); },
        {},
        {},
    };
    CleverTapAnalyticsController& controller = Make();
    controller.SetAttributionExchange(answersAtOnce);
    CleverTapGetters getters;
    getters.isAttributionStarted = [] { return true; };
    controller.Initialize(Credentials(), "English", getters, {});
    // Both ids get through: answers that come early are not lost, and an absent gate holds nothing
    // back.
    EXPECT_EQ(_sdk.pushes.size(), 2u);
    EXPECT_FALSE(_sdk.pushedBeforeLaunch);
}

TEST_F(CleverTapAnalyticsControllerTest, AttributionStartedLaterSetsThePartnerParameterThen) {
    FakeAttribution attribution;
    attribution.consentSettled = true;
    std::function<void()> attributionStarted;
    CleverTapEventSources sources;
    sources.attributionStarted.subscribe = [&](auto handler) { attributionStarted = handler; };
    CleverTapAnalyticsController& controller = Make();
    controller.SetAttributionExchange(attribution.Exchange());
    controller.Initialize(Credentials(), "English", {}, sources);
    // Consent is already settled, so the missing start report is the one thing holding the
    // exchange back here.
    EXPECT_TRUE(attribution.partnerParameters.empty());
    attributionStarted();
    EXPECT_EQ(attribution.partnerParameters.size(), 1u);
    attribution.adidRequests[0]("adid-2");
    // With consent settled the push follows the answer at once. It stays at one because the Google
    // request was not answered.
    EXPECT_EQ(_sdk.pushes.size(), 1u);
}

TEST_F(CleverTapAnalyticsControllerTest, ProfilePushesOfCountryAndAttribution) {
    CleverTapAnalyticsController& controller = Launched();
    controller.OnGetCountryInfo("DE");
    // Both values travel in one push, so the two calls make two pushes and not three.
    controller.OnLogAttribution("Organic", "spring");
    ASSERT_EQ(_sdk.pushes.size(), 2u);
    EXPECT_EQ(_sdk.pushes[0], (std::map<std::string, std::string>{{"Country", "DE"}}));
    EXPECT_EQ(_sdk.pushes[1],
              (std::map<std::string, std::string>{{"AcquisitionType", "Organic"}, {"Campaign", "spring"}}));
}

TEST_F(CleverTapAnalyticsControllerTest, DestroyingTheControllerRunsEveryUnsubscribeInOrder) {
    std::vector<std::string> calls;
    CleverTapEventSources sources;
    sources.levelStarted.unsubscribe = [&](auto) { calls.push_back("levelStarted"); };
    sources.shopOpened.unsubscribe = [&](auto) { calls.push_back("shopOpened"); };
    sources.otherGamesOpened.unsubscribe = [&](auto) { calls.push_back("otherGamesOpened"); };
    CleverTapAnalyticsController& controller = Launched(sources);
    // The frame that follows lets the destruction take effect. The controller reference must not
    // be used after this.
    Engine::Destroy(controller.GetSceneObject());
    _engine.Frame();
    // These three sources have an unsubscribe function and the others are empty, so teardown has
    // to skip the empty ones and still keep the order.
    EXPECT_EQ(calls, (std::vector<std::string>{"levelStarted", "shopOpened", "otherGamesOpened"}));
}

}  // namespace
