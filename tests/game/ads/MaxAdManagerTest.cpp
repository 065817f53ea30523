/*
 * Drives MaxAdManager against LocalMaxSdk, whose advertisements follow an AdScript set for each ad
 * unit, and steps a headless engine to let loads, shows and closes happen. The tests compare the
 * order of mute calls and answers, the calls the SDK recorded, and the load state afterwards.
 * LocalMaxSdk and AdManagerSettings are shared by the whole process, so they are reset around each
 * test. A script that should shape the first load has to be set before Init, while one that shapes
 * a show can be set after the advertisement has loaded.
 */
#include "game/ads/MaxAdManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/UI/ScalableButton.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/AdPlaceholder.h"
#include "game/ads/LocalMaxSdk.h"
#include "game/ads/MaxSdk.h"
#include "tests/game/ads/AdTestSupport.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using nlohmann::json;
using Plumwick::Ads::AdManagerSettings;
using Plumwick::Ads::AdPlaceholder;
using Plumwick::Ads::AdScript;
using Plumwick::Ads::BannerPosition;
using Plumwick::Ads::InitState;
using Plumwick::Ads::LoadState;
using Plumwick::Ads::LocalMaxSdk;
using Plumwick::Ads::MaxAdManager;
using Plumwick::Ads::RewardedAdResult;
using Plumwick::Ads::RewardTiming;
using Plumwick::Testing::StepUntil;

// SetUp creates the adapter but does not initialize it, so a test can set scripts, or check
// refusals, before calling Start or Init.
class MaxAdManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalMaxSdk::Instance().ResetForTests();
        AdManagerSettings::ResetForTests();
        // The scene object owns the component; _adapter only points to it and dangles once that
        // object is destroyed.
        _adapter = &Engine::SceneObject::Create("Ads").AddComponent<MaxAdManager>();
    }
    void TearDown() override {
        LocalMaxSdk::Instance().ResetForTests();
        AdManagerSettings::ResetForTests();
    }

    LocalMaxSdk& Sdk() { return LocalMaxSdk::Instance(); }
    std::string InterstitialUnit() const { return AdManagerSettings::Current().MaxInterstitialAdUnitId(); }
    std::string RewardedUnit() const { return AdManagerSettings::Current().MaxRewardedAdUnitId(); }

    // Initializes without a banner; the banner test calls Init itself with that flag set. Three
    // frames are enough for the SDK to start and for loads without a scripted delay to finish, so
    // tests may show an advertisement right after this.
    void Start(bool initializeInterstitialAd = true, bool hasUserConsent = true, bool doNotSell = false) {
        _adapter->Init(
            BannerPosition::BottomCenter, false, initializeInterstitialAd, std::nullopt,
            [this](bool muted) { _calls.push_back(muted ? "mute" : "unmute"); }, hasUserConsent, doNotSell);
        _engine.Frames(3);
    }

    // The calls of the SDK's record, without their service member.
    std::vector<json> SdkCalls() const {
        std::vector<json> calls;
        // Each record is copied, so erasing a member leaves the record itself alone.
        for (json record : LocalMaxSdk::Instance().StandIn().CallLog().Records()) {
            record.erase("service");
            calls.push_back(record);
        }
        return calls;
    }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    MaxAdManager* _adapter = nullptr;
    // Holds the mute calls and, in some tests, the answers too, so that one list shows their order
    // relative to each other.
    std::vector<std::string> _calls;
};

TEST_F(MaxAdManagerTest, StartUpCallsTheSdkInOrderWithTheConsentAndDoNotSellAnswers) {
    const struct {
        bool consent;
        bool doNotSell;
    } cases[] = {{true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        LocalMaxSdk::Instance().ResetForTests();
        // Each case must begin with an empty call record, since calls[0] is expected to be the
        // first call of this case's adapter.
        std::filesystem::remove_all(_engine.DataDir() / "logs");
        auto& adapter = Engine::SceneObject::Create("Ads").AddComponent<MaxAdManager>();
        // Stays -1 if Initialized is never raised, so a missing event fails the check as well.
        int loadsBeforeInitialized = -1;
        // Subscribed before Init so the event cannot be missed. One interstitial and one rewarded
        // request add up to the expected 2.
        adapter.Initialized.Subscribe([&] {
            loadsBeforeInitialized = Sdk().UnitState(InterstitialUnit()).loadRequests +
                                     Sdk().UnitState(RewardedUnit()).loadRequests;
        });
        adapter.Init(BannerPosition::BottomCenter, false, true, std::nullopt, {}, c.consent, c.doNotSell);
        // Different arguments on purpose: if this call had an effect, a second initializeSdk would
        // show up in the record.
        adapter.Init(BannerPosition::TopLeft, true, true, std::nullopt, {}, true, true);
        _engine.Frames(3);

        const std::vector<json> calls = SdkCalls();
        // The checks below index up to calls[5], so a shorter record has to stop the test here.
        ASSERT_GE(calls.size(), 6u);
        EXPECT_EQ(calls[0], (json{{"call", "setHasUserConsent"}, {"value", c.consent}}));
        EXPECT_EQ(calls[1], (json{{"call", "setDoNotSell"}, {"value", c.doNotSell}}));
        EXPECT_EQ(calls[2], (json{{"call", "setCreativeDebuggerEnabled"}, {"value", false}}));
        EXPECT_EQ(calls[3], (json{{"call", "initializeSdk"}, {"adUnits", 0}}));
        EXPECT_EQ(calls[4], (json{{"call", "load"}, {"format", "INTER"}}));
        EXPECT_EQ(calls[5], (json{{"call", "load"}, {"format", "REWARDED"}}));
        int starts = 0;
        for (const json& call : calls) {
            starts += call.at("call") == "initializeSdk" ? 1 : 0;
        }
        EXPECT_EQ(starts, 1) << "a second Init does nothing";
        EXPECT_EQ(loadsBeforeInitialized, 2) << "both loads are asked for before Initialized";
        EXPECT_EQ(adapter.InitializationState(), InitState::Initialized);
        Engine::Destroy(adapter.GetSceneObject());
        _engine.Frame();
    }
}

// The place of the answer depends on what decides it. A reward answers at once, between mute and
// unmute, while a close without reward unmutes first and then answers Cancelled. A failed display
// never mutes, and a reward that follows the close does not change the Cancelled already given.
TEST_F(MaxAdManagerTest, RewardedOutcomesAnswerOnce) {
    const struct {
        const char* name;
        RewardTiming reward;
        bool displayFails;
        RewardedAdResult expected;
        std::vector<std::string> calls;
    } cases[] = {
        {"reward, then close",
         RewardTiming::WhileShown,
         false,
         RewardedAdResult::Rewarded,
         {"mute", "Rewarded", "unmute"}},
        {"close without reward",
         RewardTiming::Never,
         false,
         RewardedAdResult::Cancelled,
         {"mute", "unmute", "Cancelled"}},
        {"display failed",
         RewardTiming::WhileShown,
         true,
         RewardedAdResult::FailedToDisplay,
         {"FailedToDisplay"}},
        {"reward after close",
         RewardTiming::AfterClose,
         false,
         RewardedAdResult::Cancelled,
         {"mute", "unmute", "Cancelled"}},
    };
    Start();
    for (const auto& c : cases) {
        AdScript script;
        script.reward = c.reward;
        script.rewardAfterSeconds = 0.5;
        script.closeAfterSeconds = 1.0;
        script.displayFails = c.displayFails;
        // The previous case ends with the next advertisement already loaded, yet displayFails
        // still takes effect, so the show obeys the script in force when it happens.
        Sdk().Scripts().Set(RewardedUnit(), script);
        // A show without a loaded advertisement would be answered NotLoaded and hide the outcome
        // under test, so the case stops if none becomes ready.
        ASSERT_TRUE(StepUntil(
            _engine, [&] { return _adapter->IsRewardedReady(); }, 70.0))
            << c.name;
        _calls.clear();
        // A list rather than a single value, so that a second answer to the same show would be
        // noticed.
        std::vector<RewardedAdResult> answers;
        _adapter->ShowRewardedAd([&](RewardedAdResult result) {
            answers.push_back(result);
            _calls.push_back(Plumwick::Ads::RewardedAdResultName(result));
        });
        // Long enough for the reward at 0.5 seconds, the close at 1.0 and the reload that follows.
        _engine.RunFor(4.0);
        EXPECT_EQ(answers, std::vector<RewardedAdResult>{c.expected}) << c.name;
        EXPECT_EQ(_calls, c.calls) << c.name << ": the mute setter around the show";
        EXPECT_EQ(_adapter->RewardedLoadState(), LoadState::Loaded) << c.name << ": loaded again";
    }
}

// Unlike a rewarded advertisement, an interstitial mutes when it is requested, so a failed display
// has to unmute again before it answers false.
TEST_F(MaxAdManagerTest, AnInterstitialMutesAtTheRequestAndAnswersShownAtTheClose) {
    const struct {
        const char* name;
        bool displayFails;
        std::vector<std::string> calls;
    } cases[] = {
        {"shown and closed", false, {"mute", "unmute", "true"}},
        {"display failed", true, {"mute", "unmute", "false"}},
    };
    Start();
    for (const auto& c : cases) {
        AdScript script;
        script.displayFails = c.displayFails;
        script.closeAfterSeconds = 1.0;
        Sdk().Scripts().Set(InterstitialUnit(), script);
        ASSERT_TRUE(StepUntil(
            _engine, [&] { return _adapter->IsInterstitialReady(); }, 70.0))
            << c.name;
        _calls.clear();
        // The SDK counts shows over the whole test, so each case compares the difference: 1 for a
        // completed show, 0 for a failed display.
        const int showsBefore = Sdk().UnitState(InterstitialUnit()).shows;
        bool placeholderUp = false;
        _adapter->ShowInterstitial([&](bool shown) { _calls.push_back(shown ? "true" : "false"); });
        // One frame is well short of the scripted close at 1.0 second, so the placeholder of a
        // successful show must still be up.
        _engine.Frame();
        placeholderUp = Engine::FindObjectOfType<AdPlaceholder>() != nullptr;
        _engine.RunFor(2.0);
        EXPECT_EQ(_calls, c.calls) << c.name;
        EXPECT_EQ(placeholderUp, !c.displayFails) << c.name;
        EXPECT_EQ(Sdk().UnitState(InterstitialUnit()).shows - showsBefore, c.displayFails ? 0 : 1) << c.name;
    }
}

TEST_F(MaxAdManagerTest, RevenueOfAShownAdvertisementIsPassedOnUnchanged) {
    AdScript paying;
    paying.revenue = 0.0123;
    Sdk().Scripts().Set(RewardedUnit(), paying);
    Start();
    std::vector<Plumwick::Ads::MaxAdInfo> paid;
    _adapter->AdRevenuePaid.Subscribe([&](const std::string& unit, const Plumwick::Ads::MaxAdInfo& info) {
        EXPECT_EQ(unit, RewardedUnit());
        paid.push_back(info);
    });
    // An empty callback is allowed; the show and its revenue event go ahead without anyone to
    // answer.
    _adapter->ShowRewardedAd({});
    _engine.RunFor(3.0);
    ASSERT_EQ(paid.size(), 1u);
    // Compared exactly, because the amount must pass through without arithmetic. A detour through
    // float would already change 0.0123 and fail here.
    EXPECT_EQ(paid[0].Revenue, 0.0123);
    EXPECT_EQ(paid[0].AdFormat, "REWARDED");
    EXPECT_EQ(paid[0].AdUnitIdentifier, RewardedUnit());
    EXPECT_EQ(paid[0].NetworkName, LocalMaxSdk::NETWORK_NAME);
}

TEST_F(MaxAdManagerTest, TheCloseButtonEndsAShownInterstitial) {
    AdScript script;
    // Far longer than the few frames this test runs, so only the button can end the show.
    script.closeAfterSeconds = 60.0;
    Sdk().Scripts().Set(InterstitialUnit(), script);
    Start();
    std::vector<bool> answers;
    _adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown); });
    _engine.Frame();
    AdPlaceholder* placeholder = Engine::FindObjectOfType<AdPlaceholder>();
    ASSERT_NE(placeholder, nullptr);
    ASSERT_NE(placeholder->CloseButton(), nullptr);
    // The click leads to the placeholder's removal, so the pointer must not be used after the
    // following frames.
    placeholder->CloseButton()->onClick.Invoke();
    _engine.Frames(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Engine::FindObjectOfType<AdPlaceholder>(), nullptr);
}

TEST_F(MaxAdManagerTest, RefusalsBeforeAndDuringSetUp) {
    std::vector<RewardedAdResult> answers;
    // Refusals are answered inside the call itself, which is why the answer is checked without
    // stepping a frame.
    _adapter->ShowRewardedAd([&](RewardedAdResult result) { answers.push_back(result); });
    EXPECT_EQ(answers, std::vector<RewardedAdResult>{RewardedAdResult::NotInitialized});
    EXPECT_TRUE(_log.Contains("ShowRewardedAd() --> NotInitialized!"));

    AdScript slow;
    // Start steps only three frames, so with this delay the rewarded load is still under way when
    // the show is asked for.
    slow.loadDelaySeconds = 5.0;
    Sdk().Scripts().Set(RewardedUnit(), slow);
    Start();
    answers.clear();
    _adapter->ShowRewardedAd([&](RewardedAdResult result) { answers.push_back(result); });
    EXPECT_EQ(answers, std::vector<RewardedAdResult>{RewardedAdResult::NotLoaded});
    EXPECT_EQ(Sdk().UnitState(RewardedUnit()).loadRequests, 1) << "a load in flight is not asked for twice";
}

TEST_F(MaxAdManagerTest, WithoutTheInterstitialEveryShowIsRefusedAndNothingLoads) {
    Start(false);
    std::vector<bool> answers;
    for (int i = 0; i < 3; ++i) {
        _adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown); });
    }
    _engine.Frames(3);
    // Each refused show still gets its own answer, so a caller waiting on the callback is not left
    // hanging.
    EXPECT_EQ(answers, std::vector<bool>(3, false));
    // One message at start-up plus three shows makes 4.
    EXPECT_EQ(
        _log.Count("MaxAdManager --> InitializeInterstitialAds() --> InitializeInterstitialAd is : False"),
        4u)
        << "once at start-up and once per show";
    EXPECT_EQ(Sdk().UnitState(InterstitialUnit()).loadRequests, 0);
}

TEST_F(MaxAdManagerTest, BannerSetUpAgainAfterDestroyAndATransparentDefaultColour) {
    _adapter->Init(BannerPosition::TopCenter, true, true, std::nullopt, {}, true, false);
    _engine.Frames(3);
    EXPECT_TRUE(_adapter->TryShowBanner());
    _adapter->DestroyBanner();
    // A destroyed banner is not gone for good: this try reports false, and after a few frames the
    // next one succeeds without another Init.
    EXPECT_FALSE(_adapter->TryShowBanner()) << "set up again, not loaded yet";
    _engine.Frames(3);
    EXPECT_TRUE(_adapter->TryShowBanner());

    std::vector<json> colours;
    for (const json& record : LocalMaxSdk::Instance().StandIn().CallLog().Records()) {
        if (record.at("call") == "setBannerBackgroundColor") {
            colours.push_back(record.at("color"));
        }
    }
    // The background colour is sent again for each set-up, once for the first banner and once for
    // the one after DestroyBanner. Init was given no colour, so the default applies: white with an
    // alpha of 0.
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0], (json{1.0, 1.0, 1.0, 0.0}));
}

TEST_F(MaxAdManagerTest, AnSdkThatThrowsIsLoggedAndAnsweredNeverThrownToTheCaller) {
    Start();
    ASSERT_TRUE(StepUntil(
        _engine, [&] { return _adapter->IsInterstitialReady(); }, 5.0));
    Sdk().StandIn().SetFailure(Plumwick::Analytics::StandInFailure::Throws);
    std::vector<bool> answers;
    // The exception is raised after the mute, so the adapter must catch it, unmute and answer
    // false before the call returns; otherwise the game would stay silent.
    EXPECT_NO_THROW(_adapter->ShowInterstitial([&](bool shown) { answers.push_back(shown); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(_calls, (std::vector<std::string>{"mute", "unmute"}));
    EXPECT_TRUE(
        _log.Contains("MaxAdManager --> ShowInterstitial() --> the mediation SDK was told to fail its show"));

    // The reload it asked for raised too, so it is retried like a failed load.
    Sdk().StandIn().SetFailure(Plumwick::Analytics::StandInFailure::None);
    // The state already reads Loading while the retry is pending, and the retry has to succeed
    // within 3 seconds now that the SDK works again.
    EXPECT_EQ(_adapter->InterstitialLoadState(), LoadState::Loading);
    EXPECT_TRUE(StepUntil(
        _engine, [&] { return _adapter->IsInterstitialReady(); }, 3.0));
}

TEST_F(MaxAdManagerTest, AnswersThatArriveAfterTheAdapterIsGoneAreDropped) {
    Start();
    ASSERT_TRUE(StepUntil(
        _engine, [&] { return _adapter->IsRewardedReady(); }, 5.0));
    int answers = 0;
    _adapter->ShowRewardedAd([&](RewardedAdResult) { ++answers; });
    // Held after the show has begun, so the reward and close reports pile up while the adapter
    // still exists.
    Sdk().StandIn().HoldAnswers(true);
    _engine.RunFor(3.0);
    Engine::Destroy(_adapter->GetSceneObject());
    _engine.Frame();
    // Releases the held reports once the component is destroyed. They must neither reach it nor
    // call the caller's callback, so the count stays 0.
    Sdk().StandIn().HoldAnswers(false);
    _engine.RunFor(3.0);
    EXPECT_EQ(answers, 0);
}

}  // namespace
