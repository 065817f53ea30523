/*
 * Tests the app-open advertisement logic at three levels. The safe-exit and watching flags run on
 * a bare async loop, the decision on returning to the app is checked as a plain function over a
 * table of inputs, and the started manager runs over the local SDK with a clock that can jump
 * hours ahead. The manager keeps its state in statics, so both fixtures reset it. The table test
 * needs no fixture, because DecideOnReturn gets everything through its argument.
 */
#include "game/ads/AppOpenAdManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/content/Formatters.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/LocalAdMobSdk.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Ads::AppOpenAdManager;
using Plumwick::Ads::AppOpenReturnDecision;
using Plumwick::Ads::AppOpenReturnInputs;
using Plumwick::Ads::LocalAdMobSdk;
using Plumwick::Testing::AsyncLoop;

class AppOpenAdManagerTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the loop still exists while the manager
    // is reset.
    void TearDown() override { AppOpenAdManager::ResetForTests(); }
    AsyncLoop _loop;
};

TEST_F(AppOpenAdManagerTest, ASafeExitWithoutDelayStaysSet) {
    EXPECT_FALSE(AppOpenAdManager::IsSafeExit());
    AppOpenAdManager::SetSafeExit(0.0f);
    // At 60 steps a second this is 10 s; a delay of zero means that no reset is scheduled, however
    // long the wait.
    AsyncLoop::Steps(600);
    EXPECT_TRUE(AppOpenAdManager::IsSafeExit());
}

// Looks on both sides of the 1.5 s delay: 84 steps are 1.4 s with the flag still set, and 12 more
// make 1.6 s with the flag cleared.
TEST_F(AppOpenAdManagerTest, ADelayClearsTheFlagWhenItHasPassed) {
    AppOpenAdManager::SetSafeExit(1.5f);
    AsyncLoop::Steps(84);  // 1.4 s
    EXPECT_TRUE(AppOpenAdManager::IsSafeExit());
    AsyncLoop::Steps(12);
    EXPECT_FALSE(AppOpenAdManager::IsSafeExit());
}

// The first call would clear the flag at 1 s. Running to 2 s shows that the second call cancelled
// that reset.
TEST_F(AppOpenAdManagerTest, ANewSafeExitStopsAPendingAutoResetAndIsLogged) {
    Plumwick::Testing::CapturingLogSink log;
    AppOpenAdManager::SetSafeExit(1.0f);
    AppOpenAdManager::SetSafeExit(0.0f);
    AsyncLoop::Steps(120);  // 2 s
    EXPECT_TRUE(AppOpenAdManager::IsSafeExit()) << "the older reset must not clear the newer exit";
    EXPECT_TRUE(log.Contains("IsSafeExit: True"));
}

TEST_F(AppOpenAdManagerTest, TheWatchingFlagFollowsItsSetter) {
    EXPECT_FALSE(AppOpenAdManager::IsWatchingAds());
    AppOpenAdManager::SetWatchingAdsStatus(true);
    EXPECT_TRUE(AppOpenAdManager::IsWatchingAds());
    AppOpenAdManager::SetWatchingAdsStatus(false);
    EXPECT_FALSE(AppOpenAdManager::IsWatchingAds());
}

// Several cases break two rules at once to pin down their order: not initialised wins over
// disabled, disabled over background, background over watching, and watching over safe exit. Both
// time limits let the exact value through. The time away is 100 - 50 = 50 s, so an interval of 51
// refuses and 50 shows. The last advertisement is 100 - 20 = 80 s old, so a cooldown of 81 refuses
// and 80 shows.
TEST(AppOpenReturnTest, FollowsTheFirstRuleThatApplies) {
    struct Case {
        const char* what;
        AppOpenReturnInputs inputs;
        AppOpenReturnDecision decision;
    };
    // Back at 100 s after leaving at 50 s; the last advertisement closed at 20 s.
    const auto with = [](auto change) {
        // Each case starts from inputs that lead to Show, and `change` sets just the fields that
        // the case is about.
        AppOpenReturnInputs inputs;
        inputs.now = 100.0;
        inputs.lastExitTime = 50.0;
        inputs.lastAdShownTime = 20.0;
        change(inputs);
        return inputs;
    };
    using D = AppOpenReturnDecision;
    const Case cases[] = {
        {"no getters at all", with([](auto&) {}), D::Show},
        {"not initialised", with([](auto& i) { i.initialized = false, i.shouldShowAppOpenAd = false; }),
         D::NotInitialized},
        {"master switch off", with([](auto& i) { i.shouldShowAppOpenAd = false, i.foreground = false; }),
         D::Disabled},
        {"returns switched off", with([](auto& i) { i.shouldShowOnResume = false; }), D::Disabled},
        {"returns switched on", with([](auto& i) { i.shouldShowOnResume = true; }), D::Show},
        {"to the background", with([](auto& i) { i.foreground = false, i.watchingAds = true; }),
         D::NotForeground},
        {"another advertisement on screen", with([](auto& i) { i.watchingAds = true, i.safeExit = true; }),
         D::WatchingAds},
        {"after a safe exit", with([](auto& i) { i.safeExit = true, i.safeExitIntervalSeconds = 60; }),
         D::SafeExit},
        {"away just under the safe-exit time", with([](auto& i) { i.safeExitIntervalSeconds = 51; }),
         D::ReturnedTooFast},
        {"away exactly the safe-exit time", with([](auto& i) { i.safeExitIntervalSeconds = 50; }), D::Show},
        {"just inside the cooldown", with([](auto& i) { i.onResumeShowIntervalSeconds = 81; }),
         D::InCooldown},
        {"at the end of the cooldown", with([](auto& i) { i.onResumeShowIntervalSeconds = 80; }), D::Show},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Plumwick::Ads::DecideOnReturn(c.inputs), c.decision) << c.what;
    }
}

// The manager started over the local fallback network, whose app-open advertisements close after
// the headless time.
class AppOpenAdvertisementTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Resets the manager, the SDK with its counts, and the settings, so that a test's expected
    // shows and loads start from zero.
    static void Reset() {
        AppOpenAdManager::ResetForTests();
        LocalAdMobSdk::Instance().ResetForTests();
        Plumwick::Ads::AdManagerSettings::ResetForTests();
    }

    struct Policy {
        bool onStart = false;
        int hoursBetweenStarts = 24;
    };
    // The getters capture the policy by value, because the manager keeps them after a temporary
    // such as {true, 24} is gone. Those passed as {} stay unset. The event callback captures the
    // fixture, and the reset in TearDown comes before `events` is destroyed.
    void Init(const Policy& policy) {
        AppOpenAdManager::Init([] { return true; }, [policy] { return policy.onStart; }, {},
                               [policy] { return policy.hoursBetweenStarts; }, {}, {},
                               [this](const std::string& name) { events.push_back(name); });
    }
    static int Shows() { return LocalAdMobSdk::Instance().Shows(AppOpenAdManager::AppOpenAdUnitId()); }
    static int Loads() { return LocalAdMobSdk::Instance().LoadRequests(AppOpenAdManager::AppOpenAdUnitId()); }
    // Until the held advertisement is loaded and any shown one has closed.
    void Settle() { _engine.RunFor(3.0); }
    // To the background and back after `seconds` away.
    void LeaveAndReturn(double seconds = 5.0) {
        // Pausing stands for leaving the app and unpausing for the return. The final Settle gives
        // a shown advertisement time to close before the test counts.
        Engine::Application::SetPaused(true);
        _engine.RunFor(seconds);
        Engine::Application::SetPaused(false);
        Settle();
    }
    // A new run of the app over the same preferences.
    void Restart(const Policy& policy) {
        // Resets the manager alone. The SDK's counts and the stored date survive, so Shows() keeps
        // adding up across restarts.
        AppOpenAdManager::ResetForTests();
        events.clear();
        Init(policy);
        Settle();
    }

    Plumwick::Testing::HeadlessEngine _engine;
    Plumwick::Testing::CapturingLogSink log;
    std::vector<std::string> events;
};

// With a 24-hour policy, a restart after 23 hours shows nothing and leaves the count at 1. One
// more hour brings the total just past 24, and the count becomes 2.
TEST_F(AppOpenAdvertisementTest, TheStartUpAdvertisementShowsAgainOnlyWhenItsHoursHavePassed) {
    Init({true, 24});
    Settle();
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{AppOpenAdManager::SHOW_ONSTART_EVENT_NAME,
                                                AppOpenAdManager::AD_IMPRESSION_EVENT_NAME}));
    // The date is stored as text in local time. The tolerance of 5000 ms covers the 3 s that
    // Settle stepped.
    const auto stored = Engine::Formatters::ParseDateTime(
        Engine::PlayerPrefs::GetString(AppOpenAdManager::LAST_SHOWN_DATE_KEY), Engine::DateTimeKind::Local);
    ASSERT_TRUE(stored.has_value());
    EXPECT_LE(std::abs((Engine::Clock::LocalNow() - *stored).count()), 5000) << "the local time of the show";
    EXPECT_EQ(Loads(), 2) << "the next one is loaded at the close";

    Engine::Clock::JumpForward(23LL * 3600 * 1000);
    Restart({true, 24});
    EXPECT_EQ(Shows(), 1) << "within the hours";

    Engine::Clock::JumpForward(3600LL * 1000);
    Restart({true, 24});
    EXPECT_EQ(Shows(), 2);
}

// The three returns build on each other: the first is refused because of the watching flag, the
// second because of the safe exit, and the third shows because that safe exit has been used up.
TEST_F(AppOpenAdvertisementTest, AReturnShowsNoneOverAnotherAdvertisementOrAfterASafeExitWhichItConsumes) {
    Init({});
    Settle();
    ASSERT_EQ(Shows(), 0) << "no start-up advertisement asked for";

    AppOpenAdManager::SetWatchingAdsStatus(true);
    LeaveAndReturn();
    EXPECT_EQ(Shows(), 0);
    EXPECT_TRUE(log.Contains("Player is already watching ads, do not show the app open ad."));
    AppOpenAdManager::SetWatchingAdsStatus(false);

    // A zero delay schedules no reset, so if the flag is clear afterwards, the return itself
    // cleared it.
    AppOpenAdManager::SetSafeExit(0.0f);
    LeaveAndReturn();
    EXPECT_EQ(Shows(), 0);
    EXPECT_FALSE(AppOpenAdManager::IsSafeExit());

    LeaveAndReturn();
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{AppOpenAdManager::SHOW_ONRESUME_EVENT_NAME,
                                                AppOpenAdManager::AD_IMPRESSION_EVENT_NAME}));
}

TEST_F(AppOpenAdvertisementTest, AnAdvertisementHeldForFourHoursIsNotShown) {
    Init({});
    Settle();
    // The advertisement was loaded during Settle, so after this jump it is at least as old as its
    // permitted lifetime.
    Engine::Clock::JumpForward(AppOpenAdManager::AD_LIFETIME_HOURS * 3600LL * 1000);
    LeaveAndReturn();
    EXPECT_EQ(Shows(), 0);
    EXPECT_TRUE(log.Contains("App open ad cannot be shown!"));
    EXPECT_TRUE(events.empty());
}

TEST_F(AppOpenAdvertisementTest, ASecondInitIsRefusedAndLogged) {
    Init({});
    // This policy would show at the start with no hours to wait. No show and a single load prove
    // that the second call changed nothing.
    Init({true, 0});
    Settle();
    EXPECT_EQ(Shows(), 0) << "the first policy stays";
    EXPECT_EQ(Loads(), 1);
    EXPECT_TRUE(log.Contains("AppOpenAdManager --> already initialized!"));
}

}  // namespace
