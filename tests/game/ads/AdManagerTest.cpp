/*
 * Tests how ad requests are shared out between a mediation network and a fallback, and how the
 * router built on top of that behaves. The routing and interval functions are tested alone with
 * fake networks that answer at once, so no engine is needed for them. The AdManager tests then
 * start the real router with chosen networks, raise events on its adapter or on the SDK, and check
 * the gate, the relayed events and what reaches analytics. Router, settings and the analytics hook
 * are global, so the fixture resets them around each test.
 */
#include "game/ads/AdManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/AdMobManager.h"
#include "game/ads/MaxAdManager.h"
#include "game/ads/MaxAdManagerNefta.h"
#include "game/ads/MaxSdk.h"
#include "game/analytics/FirebaseSdk.h"
#include "game/analytics/LocalFirebaseSdk.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Ads::AdManager;
using Plumwick::Ads::AdManagerSettings;
using Plumwick::Ads::AdNetworkRoute;
using Plumwick::Ads::IntervalPasses;
using Plumwick::Ads::MaxAdInfo;
using Plumwick::Ads::RewardedAdResult;
using Plumwick::Ads::RouteInterstitial;
using Plumwick::Ads::RouteRewarded;
using Plumwick::Analytics::AnalyticsParameter;

// A network that answers every show at once with a fixed value and counts what it was asked.
struct FakeNetwork {
    // An empty optional leaves the matching callback in the route unset, which is how the routing
    // functions recognise a network they cannot use. This differs from false, which is a usable
    // network that showed nothing.
    std::optional<bool> interstitial;  // none: not usable
    std::optional<RewardedAdResult> rewarded;
    int asked = 0;

    // The callbacks capture this object, so it has to outlive the route made from it. Both kinds
    // of request raise the same `asked` counter.
    AdNetworkRoute Route() {
        AdNetworkRoute route;
        if (interstitial) {
            route.showInterstitial = [this](std::function<void(bool)> answer) {
                ++asked;
                answer(*interstitial);
            };
        }
        if (rewarded) {
            route.showRewarded = [this](std::function<void(RewardedAdResult)> answer) {
                ++asked;
                answer(*rewarded);
            };
        }
        return route;
    }
};

TEST(AdRoutingTest, InterstitialsGoToTheMediationFirstAndFallThroughOnlyWhenNoneWasShown) {
    struct Case {
        std::optional<bool> mediation;
        std::optional<bool> fallback;
        bool shown;
        int fallbackAsked;
        // Only an interstitial shown by the fallback is stamped by the routing. One shown by the
        // mediation gets its time when it closes, through the router's own event handling.
        int fallbackStamps;
    };
    // A missing mediation is treated like one that showed nothing: both pass the request on. A
    // missing fallback ends it with false, and nobody is asked.
    const Case cases[] = {
        {true, true, true, 0, 0},
        {false, true, true, 1, 1},
        {false, false, false, 1, 0},
        {false, std::nullopt, false, 0, 0},
        {std::nullopt, true, true, 1, 1},
        {std::nullopt, false, false, 1, 0},
        {std::nullopt, std::nullopt, false, 0, 0},
    };
    for (const Case& c : cases) {
        FakeNetwork mediation{c.mediation, std::nullopt};
        FakeNetwork fallback{c.fallback, std::nullopt};
        int stamps = 0;
        // A list rather than a single flag, so that a missing or a second answer also fails the
        // comparison.
        std::vector<bool> answers;
        RouteInterstitial(
            mediation.Route(), fallback.Route(), [&stamps] { ++stamps; },
            [&answers](bool shown) { answers.push_back(shown); });
        SCOPED_TRACE(testing::Message() << "mediation " << (c.mediation ? std::to_string(*c.mediation) : "-")
                                        << ", fallback " << (c.fallback ? std::to_string(*c.fallback) : "-"));
        EXPECT_EQ(answers, std::vector<bool>{c.shown}) << "answered once";
        EXPECT_EQ(fallback.asked, c.fallbackAsked);
        EXPECT_EQ(stamps, c.fallbackStamps) << "only a fallback interstitial is stamped here";
    }
    // An empty callback is allowed.
    FakeNetwork mediation{false, std::nullopt};
    FakeNetwork fallback{true, std::nullopt};
    // Here the mediation refuses and the fallback shows, so both the stamp and the answer would be
    // called; each of them may be empty.
    RouteInterstitial(mediation.Route(), fallback.Route(), {}, {});
    EXPECT_EQ(fallback.asked, 1);
}

TEST(AdRoutingTest, RewardedRequestsFallThroughOnEveryRefusalButNotOnAShownAdvertisement) {
    using R = RewardedAdResult;
    struct Case {
        std::optional<R> mediation;
        std::optional<R> fallback;
        R result;
        int fallbackAsked;
    };
    // Rewarded and Cancelled both mean that an ad was on screen, so they are final; the other
    // results move on to the fallback. The last network asked decides the result: NotInitialized
    // followed by Cancelled gives Cancelled, while NotLoaded with no fallback stays NotLoaded.
    // With neither network the answer is FailedToDisplay.
    const Case cases[] = {
        {R::Rewarded, R::Rewarded, R::Rewarded, 0},
        {R::Cancelled, R::Rewarded, R::Cancelled, 0},
        {R::NotLoaded, R::NotLoaded, R::NotLoaded, 1},
        {R::NotLoaded, R::Rewarded, R::Rewarded, 1},
        {R::NotInitialized, R::Cancelled, R::Cancelled, 1},
        {R::FailedToDisplay, R::FailedToLoad, R::FailedToLoad, 1},
        {R::FailedToLoad, R::Rewarded, R::Rewarded, 1},
        {R::NotLoaded, std::nullopt, R::NotLoaded, 0},
        {std::nullopt, R::NotLoaded, R::NotLoaded, 1},
        {std::nullopt, R::Rewarded, R::Rewarded, 1},
        {std::nullopt, std::nullopt, R::FailedToDisplay, 0},
    };
    for (const Case& c : cases) {
        FakeNetwork mediation{std::nullopt, c.mediation};
        FakeNetwork fallback{std::nullopt, c.fallback};
        std::vector<R> answers;
        RouteRewarded(mediation.Route(), fallback.Route(),
                      [&answers](R result) { answers.push_back(result); });
        SCOPED_TRACE(testing::Message()
                     << "mediation "
                     << (c.mediation ? Plumwick::Ads::RewardedAdResultName(*c.mediation) : "-")
                     << ", fallback "
                     << (c.fallback ? Plumwick::Ads::RewardedAdResultName(*c.fallback) : "-"));
        EXPECT_EQ(answers, std::vector<R>{c.result}) << "answered once";
        EXPECT_EQ(fallback.asked, c.fallbackAsked);
    }
}

TEST(AdRoutingTest, TheIntervalGateOpensExactlyAtTheInterval) {
    struct Case {
        double now;
        double last;
        int interval;
        bool passes;
    };
    // The bound is inclusive: 130 - 100 = 30 passes an interval of 30 and 29.5 does not. A last
    // close of 0 stands for no close yet, so 5 s after 0 passes although 5 is less than 30.
    const Case cases[] = {
        {129.5, 100.0, 30, false}, {130.0, 100.0, 30, true}, {200.0, 100.0, 30, true},
        {100.5, 100.0, 0, true},   {5.0, 0.0, 30, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntervalPasses(c.now, c.last, c.interval), c.passes)
            << c.now << " after a close at " << c.last << " with interval " << c.interval;
    }
}

// Captures what reaches the analytics SDK directly.
class RecordingAnalytics final : public Plumwick::Analytics::IFirebaseAnalyticsSdk {
public:
    struct Logged {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };
    std::vector<Logged> logged;
    // When set, logging throws, which lets a test check that the router carries on without
    // analytics.
    bool fail = false;

    // The callback is dropped without being called, so code waiting for the dependency check gets
    // no answer from this recorder.
    void CheckAndFixDependenciesAsync(std::function<void(Plumwick::Analytics::DependencyStatus)>) override {}
    void SetReportUncaughtExceptionsAsFatal(bool) override {}
    // Forwards to the other overload, so events without parameters are recorded, or fail, in the
    // same way.
    void LogEvent(std::string_view name) override { LogEvent(name, {}); }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
        if (fail) {
            throw std::runtime_error("analytics down");
        }
        // Name and parameters are copied, since the view and the reference need not stay valid
        // after the call.
        logged.push_back({std::string(name), parameters});
    }
    void SetUserProperty(std::string_view, std::string_view) override {}
};

class AdManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdManager::ResetForTests();
        AdManagerSettings::ResetForTests();
        // The SDK is given a plain pointer to a fixture member, so TearDown has to put the local
        // implementation back before that member is destroyed.
        Plumwick::Analytics::FirebaseSdk::SetAnalyticsForTests(&_analytics);
    }
    void TearDown() override {
        AdManager::ResetForTests();
        AdManagerSettings::ResetForTests();
        Plumwick::Analytics::FirebaseSdk::SetAnalyticsForTests(
            &Plumwick::Analytics::LocalFirebaseAnalytics::Instance());
    }

    AdManager& Start(bool useMax, bool useAdMob, AdManager::BoolGetter shouldShow = {},
                     AdManager::IntGetter interval = {}) {
        // Works on a copy of the shipped settings and changes only the two network switches, so
        // the unit ids stay as the game has them and the shared settings are left alone.
        auto settings = std::make_shared<AdManagerSettings>(AdManagerSettings::FromSettings());
        settings->_isUseMaxAndroid = useMax;
        settings->_isUseAdMobAndroid = useAdMob;
        AdManager& router = AdManager::Instance();
        // The getters are handed over as callables, so a test can change their answers after Init.
        // Leaving out `shouldShow` or `interval` passes an empty one.
        router.Init(
            settings, Plumwick::Ads::BannerPosition::BottomCenter, std::nullopt, [] { return false; },
            [] { return false; }, {}, std::move(shouldShow), std::move(interval), [](bool) {}, false);
        return router;
    }

    Plumwick::Testing::HeadlessEngine _engine;
    RecordingAnalytics _analytics;
};

TEST_F(AdManagerTest, BeforeInitEveryRequestIsRefused) {
    AdManager& router = AdManager::Instance();
    EXPECT_EQ(&router, &AdManager::Instance()) << "one router";
    EXPECT_EQ(router.GetSceneObject().Name(), "AdManager");
    std::vector<bool> interstitials;
    // No frame is stepped before the checks below, so a refusal has to reach the callback within
    // the call itself; a caller is not left waiting.
    router.ShowInterstitial([&interstitials](bool shown) { interstitials.push_back(shown); });
    std::vector<RewardedAdResult> rewarded;
    router.ShowRewardedAd([&rewarded](RewardedAdResult result) { rewarded.push_back(result); });
    EXPECT_EQ(interstitials, std::vector<bool>{false});
    EXPECT_EQ(rewarded, std::vector<RewardedAdResult>{RewardedAdResult::FailedToDisplay});
    EXPECT_FALSE(router.IsRewardedAdReady());
    EXPECT_FALSE(router.IsInterstitialAdReady());
}

TEST_F(AdManagerTest, AttachesOnlyTheNetworksTheSettingsUse) {
    struct Case {
        bool useMax;
        bool useAdMob;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}}) {
        // Starts from a fresh router, because adapters attached for the previous case would
        // otherwise still be found on the object.
        AdManager::ResetForTests();
        AdManager& router = Start(c.useMax, c.useAdMob);
        Engine::SceneObject& object = router.GetSceneObject();
        EXPECT_EQ(object.GetComponent<Plumwick::Ads::MaxAdManager>() != nullptr, c.useMax);
        EXPECT_EQ(object.GetComponent<Plumwick::Ads::AmazonAdManager>() != nullptr, c.useMax);
        EXPECT_EQ(object.GetComponent<Plumwick::Ads::AdMobManager>() != nullptr, c.useAdMob);
        EXPECT_EQ(object.GetComponent<Plumwick::Ads::MaxAdManagerNefta>(), nullptr)
            << "the bidding-insight variant needs the remote flag";
        EXPECT_EQ(router.CanUseMax(), c.useMax);
        EXPECT_EQ(router.CanUseAdMob(), c.useAdMob);
    }
}

TEST_F(AdManagerTest, TheGettersCloseTheGateBeforeTheInterval) {
    // Captured by reference, so the change further down reaches the gate without a second Init.
    // That shows the getter is asked at each check.
    bool allow = false;
    AdManager& router = Start(
        false, false, [&allow] { return allow; }, [] { return 30; });
    EXPECT_FALSE(router.ShouldShowInterstitial());
    allow = true;
    EXPECT_TRUE(router.ShouldShowInterstitial()) << "no interstitial closed yet";
    // Moves the clock on from 0 before the stamp, because IntervalPasses reads a last close of 0
    // as no close at all and would leave the gate open.
    _engine.Frames(2);
    router.ResetInterstitialShownTime();
    // The getter still allows it, so the refusal can only come from the 30 s interval, which has
    // just begun.
    EXPECT_FALSE(router.ShouldShowInterstitial()) << "one just closed";
}

TEST_F(AdManagerTest, MediatedRevenueIsLoggedDirectlyAsAnImpression) {
    AdManager& router = Start(true, false);
    int relayed = 0;
    router.MaxAdRevenuePaid.Subscribe([&relayed] { ++relayed; });
    const MaxAdInfo info{"Local", "unit-7", "INTER", 0.0125};
    // Raises the adapter's event by hand, which takes the same path through the router as a paid
    // impression without an ad having to be loaded or shown.
    router.MediationAdapter()->AdRevenuePaid.Invoke("unit-7", info);
    ASSERT_EQ(_analytics.logged.size(), 1u);
    EXPECT_EQ(_analytics.logged[0].name, "ad_impression");
    // The comparison covers order and value types as well: revenue is passed on as a number, while
    // platform and currency are fixed texts that do not come from the ad info.
    EXPECT_EQ(_analytics.logged[0].parameters, (std::vector<AnalyticsParameter>{{"ad_platform", "AppLovin"},
                                                                                {"ad_source", "Local"},
                                                                                {"ad_unit_name", "unit-7"},
                                                                                {"ad_format", "INTER"},
                                                                                {"value", 0.0125},
                                                                                {"currency", "USD"}}));
    EXPECT_EQ(relayed, 1);

    // The recorder now throws inside the router's handler. The exception must not escape Invoke or
    // keep subscribers from hearing about the revenue, so the relay count still goes from 1 to 2.
    _analytics.fail = true;
    router.MediationAdapter()->AdRevenuePaid.Invoke("unit-7", info);
    EXPECT_EQ(relayed, 2) << "raised also when logging failed";
}

TEST_F(AdManagerTest, EveryMediatedCloseStampsTheTimeAndIsRelayedOnce) {
    AdManager& router = Start(true, false, {}, [] { return 60; });
    int closed = 0;
    router.InterstitialAdClosed.Subscribe([&closed] { ++closed; });
    _engine.Frames(2);
    // The gate has to be open here, or the refusal at the end would not prove that the close
    // caused it.
    ASSERT_TRUE(router.ShouldShowInterstitial());
    // The event is raised at the SDK although the router showed nothing, so the stamp depends on
    // the close alone and not on who asked for the ad.
    Plumwick::Ads::MaxSdk().Interstitial.OnAdHiddenEvent.Invoke("unit", MaxAdInfo{});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(router.ShouldShowInterstitial()) << "the interval runs from the close";
}

}  // namespace
