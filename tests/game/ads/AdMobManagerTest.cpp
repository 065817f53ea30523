/*
 * Drives an AdMobManager component against the local ad SDK in stepped engine time and checks what
 * rewarded, interstitial and banner requests answer, and when. A test prepares the SDK singleton
 * or the settings first, then attaches and initialises an adapter and steps frames until callbacks
 * arrive. Results are read from three places: the values the callbacks record, the SDK's counts of
 * loads and shows, and the captured log. Because the SDK and settings are shared by the whole
 * process, the fixture resets both around each test.
 */
#include "game/ads/AdMobManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/LocalAdMobSdk.h"
#include "game/analytics/ServiceStandIn.h"
#include "tests/game/ads/AdTestSupport.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Ads::AdManagerSettings;
using Plumwick::Ads::AdMobManager;
using Plumwick::Ads::AdScript;
using Plumwick::Ads::BannerPosition;
using Plumwick::Ads::InitState;
using Plumwick::Ads::LocalAdMobSdk;
using Plumwick::Ads::RewardedAdResult;
using Plumwick::Ads::RewardTiming;
using Plumwick::Testing::StepUntil;

class AdMobManagerTest : public ::testing::Test {
protected:
    // Reset on both sides, so neither a test run earlier in the process nor this one can leave
    // scripts, unit ids or counts behind.
    void SetUp() override {
        LocalAdMobSdk::Instance().ResetForTests();
        AdManagerSettings::ResetForTests();
    }
    void TearDown() override {
        LocalAdMobSdk::Instance().ResetForTests();
        AdManagerSettings::ResetForTests();
    }

    LocalAdMobSdk& Sdk() { return LocalAdMobSdk::Instance(); }

    // Builds settings afresh, replaces just the Android rewarded list and makes the result
    // current. The tests call it before the adapter's Init, so the adapter starts with the list
    // under test. An empty vector is a valid argument and stands for a missing list.
    void UseRewardedUnits(std::vector<std::string> ids) {
        auto settings = std::make_shared<AdManagerSettings>(AdManagerSettings::FromSettings());
        settings->_adMobAndroidRewardedAdUnitIds = std::move(ids);
        AdManagerSettings::SetCurrent(settings);
    }

    // Each call creates another object, so a test that calls it repeatedly has to destroy the
    // earlier adapter itself. The three frames give the SDK's start answer time to arrive; a
    // caller can expect InitState::Initialized afterwards. The `false` asks for no banner at the
    // start.
    AdMobManager& Start(bool initializeInterstitialAd = true) {
        auto& adapter = Engine::SceneObject::Create("Ads").AddComponent<AdMobManager>();
        adapter.Init(BannerPosition::BottomCenter, false, initializeInterstitialAd);
        _engine.Frames(3);
        return adapter;
    }

    // Declared before the engine and so destroyed after it, which keeps the sink alive while the
    // engine member is torn down.
    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
};

// Error texts count from zero in the configured list, while RewardedIndex counts from one in the
// cleaned list. For {"a", "", "a", "b"} the errors name elements 1 and 2, and the survivors "a"
// and "b" get indices 1 and 2. A list that was empty from the start logs a different message from
// one that cleaning emptied.
TEST_F(AdMobManagerTest, TheRewardedUnitListIsCleanedOfEmptyAndRepeatedIds) {
    const struct {
        const char* name;
        std::vector<std::string> configured;
        std::vector<std::string> units;
        std::vector<std::string> errors;
    } cases[] = {
        {"empty and repeated entries",
         {"a", "", "a", "b"},
         {"a", "b"},
         {"adMobAndroidRewardedAdUnitIds 1. Element is EMPTY!!!",
          "adMobAndroidRewardedAdUnitIds 2. Element is used BEFORE!!!"}},
        {"no list", {}, {}, {"AdMobRewardedAdUnitIds is EMPTY"}},
        {"only empty entries",
         {"", ""},
         {},
         {"adMobAndroidRewardedAdUnitIds 0. Element is EMPTY!!!",
          "adMobAndroidRewardedAdUnitIds 1. Element is EMPTY!!!",
          "_tempAdMobRewardedAdUnitIds is EMPTY or NULL"}},
        {"one unit", {"x"}, {"x"}, {}},
    };
    for (const auto& c : cases) {
        // The errors are compared as a complete list, so lines from the previous case must be
        // gone.
        _log.Clear();
        UseRewardedUnits(c.configured);
        AdMobManager& adapter = Start();
        ASSERT_EQ(adapter.InitializationState(), InitState::Initialized) << c.name;
        std::vector<std::string> units;
        for (size_t i = 0; i < adapter.RewardedAdElements().size(); ++i) {
            units.push_back(adapter.RewardedAdElements()[i]->RewardedAdUnitId());
            EXPECT_EQ(adapter.RewardedAdElements()[i]->RewardedIndex(), static_cast<int>(i) + 1) << c.name;
        }
        EXPECT_EQ(units, c.units) << c.name;
        EXPECT_EQ(_log.Lines(Engine::LogSeverity::Error), c.errors) << c.name;
        // The old adapter goes, and a frame passes, before the next case creates its own.
        Engine::Destroy(adapter.GetSceneObject());
        _engine.Frame();
    }
}

// The reward is scripted at 0.5 s and the close at 1.0 s. Without a reward the adapter holds its
// answer one more second, giving Cancelled at 2.0 s. A reward that follows the close ends that
// wait early, so the answer comes at about 1.0 s. A failed display answers at once.
TEST_F(AdMobManagerTest, RewardedOutcomesAnswerOnceAndACloseWaitsOneSecondForALateReward) {
    const struct {
        const char* name;
        RewardTiming reward;
        bool displayFails;
        RewardedAdResult expected;
        double answerSeconds;  // after the show was asked for; the ad closes at 1 s
    } cases[] = {
        {"reward, then close", RewardTiming::WhileShown, false, RewardedAdResult::Rewarded, 0.5},
        {"close without reward", RewardTiming::Never, false, RewardedAdResult::Cancelled, 2.0},
        {"display failed", RewardTiming::WhileShown, true, RewardedAdResult::FailedToDisplay, 0.0},
        {"reward after close", RewardTiming::AfterClose, false, RewardedAdResult::Rewarded, 1.0},
    };
    UseRewardedUnits({"r"});
    AdMobManager& adapter = Start();
    for (const auto& c : cases) {
        AdScript script;
        script.reward = c.reward;
        script.rewardAfterSeconds = 0.5;
        script.closeAfterSeconds = 1.0;
        script.displayFails = c.displayFails;
        Sdk().Scripts().Set("r", script);
        // One adapter serves all the cases, so from the second case on this waits for a new
        // advertisement to replace the one just used. The limit is in engine time.
        ASSERT_TRUE(StepUntil(
            _engine, [&] { return adapter.IsRewardedReady(); }, 70.0))
            << c.name;
        // Lists rather than single values, so a second answer for the same show would be noticed.
        std::vector<RewardedAdResult> answers;
        std::vector<double> times;
        const double asked = Engine::Time::RealtimeSinceStartupAsDouble();
        adapter.ShowRewardedAd([&](RewardedAdResult result) {
            answers.push_back(result);
            times.push_back(Engine::Time::RealtimeSinceStartupAsDouble() - asked);
        });
        // Runs well past the latest expected answer at 2.0 s, leaving time for a wrong second one
        // to turn up.
        _engine.RunFor(4.0);
        // Must stop the test on failure, because the next line reads times[0].
        ASSERT_EQ(answers, std::vector<RewardedAdResult>{c.expected}) << c.name;
        EXPECT_NEAR(times[0], c.answerSeconds, 0.1) << c.name;
    }
}

TEST_F(AdMobManagerTest, RefusalsBeforeStartAndWithoutAnInterstitial) {
    auto& early = Engine::SceneObject::Create("Early").AddComponent<AdMobManager>();
    std::vector<RewardedAdResult> rewarded;
    // Init has not been called and no frame is stepped before the check, so the refusal has to
    // reach the callback within the call itself.
    early.ShowRewardedAd([&](RewardedAdResult result) { rewarded.push_back(result); });
    EXPECT_EQ(rewarded, std::vector<RewardedAdResult>{RewardedAdResult::NotLoaded}) << "not NotInitialized";

    // Started without an interstitial, the adapter must answer each of the three requests with
    // false, and none of them may trigger a load.
    AdMobManager& adapter = Start(false);
    std::vector<bool> shown;
    for (int i = 0; i < 3; ++i) {
        adapter.ShowInterstitial([&](bool s) { shown.push_back(s); });
        _engine.Frames(2);
    }
    EXPECT_EQ(shown, std::vector<bool>(3, false));
    EXPECT_EQ(Sdk().LoadRequests(AdManagerSettings::Current().AdMobInterstitialAdUnitId()), 0);
}

// Unit "a" stays loading for 100 s, so readiness within 5 s can come from "b" alone. The show
// passes over "a" and uses "b". Asking "a" to load again must not add a request while its first is
// pending, hence a count of 1.
TEST_F(AdMobManagerTest, TheFirstReadyUnitShowsAndTheOnesBeforeItAreAskedToLoad) {
    AdScript slow;
    slow.loadDelaySeconds = 100.0;
    Sdk().Scripts().Set("a", slow);
    UseRewardedUnits({"a", "b"});
    AdMobManager& adapter = Start();
    ASSERT_TRUE(StepUntil(
        _engine, [&] { return adapter.IsRewardedReady(); }, 5.0));
    std::vector<RewardedAdResult> answers;
    adapter.ShowRewardedAd([&](RewardedAdResult result) { answers.push_back(result); });
    _engine.RunFor(4.0);
    EXPECT_EQ(Sdk().Shows("b"), 1);
    EXPECT_EQ(Sdk().Shows("a"), 0);
    EXPECT_EQ(Sdk().LoadRequests("a"), 1) << "its load is still in flight";
    EXPECT_EQ(answers, std::vector<RewardedAdResult>{RewardedAdResult::Rewarded});
}

TEST_F(AdMobManagerTest, CallbacksFromTheSdksThreadsAreHandledOnTheMainThread) {
    // Set before Init, so the SDK's start answer already comes from a worker thread.
    Sdk().StandIn().SetAnswerThread(Plumwick::Analytics::AnswerThread::Worker);
    auto& adapter = Engine::SceneObject::Create("Ads").AddComponent<AdMobManager>();
    adapter.Init(BannerPosition::BottomCenter, false, true);
    // Steps with FrameAfterPendingJobs, since answers now come from another thread. The cap of 600
    // frames turns a lost callback into a failed check instead of an endless loop.
    const auto frameUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) {
            Engine::Runtime::FrameAfterPendingJobs();
        }
        return done();
    };
    ASSERT_TRUE(frameUntil([&] { return adapter.IsInterstitialReady(); }));
    std::vector<bool> answers;
    bool onMain = false;
    adapter.ShowInterstitial([&](bool shown) {
        answers.push_back(shown);
        // Recorded inside the callback, because the test body itself runs on the main thread and
        // would prove nothing.
        onMain = Engine::MainThreadQueue::IsMainThread();
    });
    EXPECT_TRUE(frameUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(onMain);
}

// An exception from the SDK must not escape the adapter: it is logged with the name of the request
// and the exception type, and the load is tried again later.
TEST_F(AdMobManagerTest, ALoadThatThrowsIsLoggedAndRetried) {
    Sdk().StandIn().SetFailure(Plumwick::Analytics::StandInFailure::Throws);
    AdMobManager& adapter = Start();
    EXPECT_TRUE(_log.Contains(
        "RequestInterstitialAd() --> std::runtime_error: the fallback ad network was told to fail"));
    // The failure is lifted before the retry falls due; the 3 s limit then leaves one second
    // beyond the 2 s delay.
    Sdk().StandIn().SetFailure(Plumwick::Analytics::StandInFailure::None);
    EXPECT_TRUE(StepUntil(
        _engine, [&] { return adapter.IsInterstitialReady() && adapter.IsRewardedReady(); }, 3.0))
        << "both retried after 2 s";
}

TEST_F(AdMobManagerTest, ALoadAnswerForADestroyedAdapterIsDropped) {
    auto& adapter = Engine::SceneObject::Create("Ads").AddComponent<AdMobManager>();
    // The order matters: answers are held before Init, the adapter is destroyed while its start
    // answer is pending, and the answer is released afterwards. A load count of zero shows that
    // the late answer did not carry on with the start.
    Sdk().StandIn().HoldAnswers(true);
    adapter.Init(BannerPosition::BottomCenter, false, true);
    _engine.Frames(2);
    Engine::Destroy(adapter.GetSceneObject());
    _engine.Frame();
    Sdk().StandIn().HoldAnswers(false);
    _engine.Frames(3);
    EXPECT_EQ(Sdk().LoadRequests(AdManagerSettings::Current().AdMobInterstitialAdUnitId()), 0)
        << "the start answer found no adapter, so nothing was loaded";
}

TEST_F(AdMobManagerTest, ABannerIsCreatedHiddenShownOnAskAndCreatedAgainAfterDestroy) {
    auto& adapter = Engine::SceneObject::Create("Ads").AddComponent<AdMobManager>();
    int loaded = 0;
    // Subscribed before Init so that the first load is counted too.
    adapter.BannerViewLoaded.Subscribe([&] { ++loaded; });
    adapter.Init(BannerPosition::TopCenter, true, true);
    _engine.Frames(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(adapter.IsBannerViewVisible) << "a loaded banner waits hidden";
    EXPECT_TRUE(adapter.TryShowBannerView());
    EXPECT_TRUE(adapter.IsBannerViewVisible);

    adapter.DestroyBannerView();
    EXPECT_FALSE(adapter.IsBannerViewVisible);
    // With no banner left, the call returns false but also starts a new load, which is why the
    // count reaches 2 a few frames later and the next call succeeds.
    EXPECT_FALSE(adapter.TryShowBannerView()) << "asks for a new banner";
    _engine.Frames(3);
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(adapter.TryShowBannerView());
}

}  // namespace
