/*
 * Runs the two interstitial and rewarded adapters, MaxAdManagerNefta and MaxAdManagerW3, against
 * the local ad SDKs in a headless engine. A test scripts how an ad unit answers (fill, revenue,
 * display failure), starts an adapter, steps simulated time until units are loaded and then shows
 * an ad. The outcome is read from three sides: the answers given to the caller, the mute callbacks
 * collected by the fixture, and the per-unit counters of the SDK. SDKs and settings are
 * process-wide singletons, so scripts go in after a reset and before the adapter starts loading.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Utilities/CoroutineManager.h"
#include "engine/scene/SceneObject.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/LocalMaxSdk.h"
#include "game/ads/LocalNeftaSdk.h"
#include "game/ads/MaxAdManagerNefta.h"
#include "game/ads/MaxAdManagerW3.h"
#include "tests/game/ads/AdTestSupport.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using namespace Plumwick::Ads;
using AdState = MaxAdManagerNefta::AdState;
using Level = MaxAdManagerW3::InterstitialAdLevel;
using Plumwick::Testing::StepUntil;

class MaxAdManagerVariantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bidding-insight variant retries on the shared routine host, which an earlier engine's
        // quit in this process switched off.
        KerboStudio::KerboLibs::Utilities::CoroutineManager::OnSubsystemRegistration();
        // Settings and scripts may still hold what an earlier test in this process set, so
        // clearing them at the end of a test alone would not be enough.
        Reset();
    }
    void TearDown() override { Reset(); }
    // Also called between the cases of a table test, where leftover scripts or show counters would
    // change the next case's numbers.
    static void Reset() {
        LocalMaxSdk::Instance().ResetForTests();
        LocalNeftaSdk::Instance().ResetForTests();
        AdManagerSettings::ResetForTests();
    }

    LocalMaxSdk& Sdk() { return LocalMaxSdk::Instance(); }
    // The id is read from the current settings on each call, so it follows a reset or a replaced
    // settings object.
    static std::string UnitA() { return AdManagerSettings::Current().MaxInterstitialAdUnitId(); }
    static std::string UnitB() { return AdManagerSettings::Current().MaxInterstitialAdUnitIdB(); }

    // Adds the adapter to a new scene object and initialises it with the same arguments for both
    // adapter types. The returned reference is good only as long as that scene object lives. Mute
    // changes land in _mutes in call order, so a full show reads as true, then false.
    template <class Adapter>
    Adapter& Start() {
        auto& adapter = Engine::SceneObject::Create("Ads").AddComponent<Adapter>();
        adapter.Init(
            BannerPosition::BottomCenter, false, true, std::nullopt,
            [this](bool muted) { _mutes.push_back(muted); }, true, false);
        return adapter;
    }

    // Looks at the interstitial pair only; the rewarded units have requests of their own and need
    // a separate check.
    static bool BothReady(const MaxAdManagerNefta& adapter) {
        return adapter.InterstitialRequestA()->State == AdState::Ready &&
               adapter.InterstitialRequestB()->State == AdState::Ready;
    }

    // Declared ahead of the engine, so the sink exists before the engine is built and is destroyed
    // after it; lines written during engine start and shutdown still find it.
    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    std::vector<bool> _mutes;
};

// German and French number formats use a decimal comma, so text made with the process locale could
// read 0,1500. The fourth decimal is rounded, not cut: 0.123456 becomes 0.1235.
TEST_F(MaxAdManagerVariantsTest, TheBidFloorIsSentWithFourDecimalsAndAPointWhateverTheLanguage) {
    const struct {
        double floor;
        const char* text;
    } cases[] = {{0.15, "0.1500"}, {1.0, "1.0000"}, {0.123456, "0.1235"}, {12.5, "12.5000"}, {0.0, "0.0000"}};
    // Copied into a string because the pointer from setlocale may be overwritten by the next
    // setlocale call.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    for (const char* locale : {"C", "de_DE.UTF-8", "fr_FR.UTF-8", "ar_EG.UTF-8"}) {
        // A null result means that the machine lacks this locale. The active locale is then
        // unchanged, so the case is skipped instead of testing the previous one twice.
        if (std::setlocale(LC_ALL, locale) == nullptr) {
            continue;
        }
        for (const auto& c : cases) {
            EXPECT_EQ(MaxAdManagerNefta::FloorText(c.floor), c.text) << locale;
        }
    }
    // The locale belongs to the whole process. The loop above uses EXPECT, which does not leave
    // the test on a mismatch, so this line is still reached after a failed comparison.
    std::setlocale(LC_ALL, before.c_str());

    MaxAdManagerNefta& adapter = Start<MaxAdManagerNefta>();
    ASSERT_TRUE(StepUntil(
        _engine, [&] { return BothReady(adapter); }, 5.0));
    // Read only after both units are ready, when the load that carried the parameters has
    // certainly been made.
    const auto parameters = Sdk().UnitState(UnitA()).extraParameters;
    EXPECT_EQ(parameters.at(MaxAdManagerNefta::BID_FLOOR_KEY), "0.1500");
    EXPECT_EQ(parameters.at(MaxAdManagerNefta::DISABLE_AUTO_RETRIES_KEY), "true");
    EXPECT_FALSE(_log.Contains(UnitA())) << "no ad unit id in a log line";
    EXPECT_FALSE(_log.Contains(AdManagerSettings::Current().NeftaAppId())) << "no app id in a log line";
}

TEST_F(MaxAdManagerVariantsTest, TheUnitWithTheHigherRevenueIsShownAndATieShowsA) {
    const struct {
        double revenueA;
        double revenueB;
        bool showsB;
    } cases[] = {{0.02, 0.02, false}, {0.02, 0.03, true}, {0.05, 0.01, false}};
    for (const auto& c : cases) {
        // Clears the show counters too, which is why the checks below can expect exactly 0 or 1
        // per case.
        Reset();
        AdScript a;
        a.revenue = c.revenueA;
        AdScript b;
        b.revenue = c.revenueB;
        Sdk().Scripts().Set(UnitA(), a);
        Sdk().Scripts().Set(UnitB(), b);
        MaxAdManagerNefta& adapter = Start<MaxAdManagerNefta>();
        ASSERT_TRUE(StepUntil(
            _engine, [&] { return BothReady(adapter); }, 5.0));
        std::vector<bool> answers;
        adapter.ShowInterstitial([&](bool shown) { answers.push_back(shown); });
        const auto& shown = c.showsB ? adapter.InterstitialRequestB() : adapter.InterstitialRequestA();
        // No frame runs between the show call and this check, so the state change and the cleared
        // revenue must both happen inside ShowInterstitial.
        EXPECT_EQ(shown->State, AdState::Shown);
        EXPECT_EQ(shown->Revenue, 0.0) << "no revenue until it loads again";
        // Long enough for the ad to open, close and answer. The one-element comparison that
        // follows covers the value and also that there was no second answer.
        _engine.RunFor(3.0);
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_EQ(Sdk().UnitState(UnitA()).shows, c.showsB ? 0 : 1) << c.revenueA << " vs " << c.revenueB;
        EXPECT_EQ(Sdk().UnitState(UnitB()).shows, c.showsB ? 1 : 0) << c.revenueA << " vs " << c.revenueB;
        EXPECT_TRUE(StepUntil(
            _engine, [&] { return BothReady(adapter); }, 5.0))
            << "the shown unit loads again";
        // Each case starts an adapter of its own. The old one is destroyed and a frame is run, so
        // that the next case has the ad units to itself.
        Engine::Destroy(adapter.GetSceneObject());
        _engine.Frame();
    }
}

// Only unit B gets a script, with revenue 0.5, which makes it the better-paid unit and therefore
// the one to be shown.
TEST_F(MaxAdManagerVariantsTest, ARewardedAdvertisementOfEitherUnitPaysOutOnceAndMutesWhileOnScreen) {
    const std::string unitB = AdManagerSettings::Current().MaxRewardedAdUnitIdB();
    AdScript richer;
    richer.revenue = 0.5;
    Sdk().Scripts().Set(unitB, richer);
    MaxAdManagerNefta& adapter = Start<MaxAdManagerNefta>();
    ASSERT_TRUE(StepUntil(
        _engine,
        [&] {
            return adapter.RewardedRequestA()->State == AdState::Ready &&
                   adapter.RewardedRequestB()->State == AdState::Ready;
        },
        5.0));
    // The rewarded unit B carries a floor of its own, 0.2500, unlike the 0.1500 sent for
    // interstitial unit A.
    EXPECT_EQ(Sdk().UnitState(unitB).extraParameters.at(MaxAdManagerNefta::BID_FLOOR_KEY), "0.2500");
    std::vector<RewardedAdResult> answers;
    adapter.ShowRewardedAd([&](RewardedAdResult result) { answers.push_back(result); });
    _engine.RunFor(3.0);
    EXPECT_EQ(answers, std::vector<RewardedAdResult>{RewardedAdResult::Rewarded});
    EXPECT_EQ(Sdk().UnitState(unitB).shows, 1) << "the richer unit";
    // Exactly one mute and one unmute, in this order; a missing second entry would leave the game
    // silent after the ad.
    EXPECT_EQ(_mutes, (std::vector<bool>{true, false}));
}

// With the insight answer delayed by half a second, the few frames below fall inside the wait,
// which makes the order of the two units visible.
TEST_F(MaxAdManagerVariantsTest, AtStartUnitBWaitsForUnitAsFirstInsightAnswer) {
    LocalNeftaSdk::Instance().StandIn().SetAnswerDelay(0.5);
    MaxAdManagerNefta& adapter = Start<MaxAdManagerNefta>();
    _engine.Frames(3);
    EXPECT_EQ(adapter.InterstitialRequestA()->State, AdState::LoadingWithInsights);
    // B is still Idle, not loading: it has made no request while A's first answer is open. Once
    // that answer is in, both get to Ready.
    EXPECT_EQ(adapter.InterstitialRequestB()->State, AdState::Idle);
    EXPECT_TRUE(StepUntil(
        _engine, [&] { return BothReady(adapter); }, 5.0));
}

// Both units get the failing script, so the result does not depend on which of them is picked.
TEST_F(MaxAdManagerVariantsTest, AUnitWhoseDisplayFailedLoadsAgain) {
    AdScript failing;
    failing.displayFails = true;
    Sdk().Scripts().Set(UnitA(), failing);
    Sdk().Scripts().Set(UnitB(), failing);
    MaxAdManagerNefta& adapter = Start<MaxAdManagerNefta>();
    ASSERT_TRUE(StepUntil(
        _engine, [&] { return BothReady(adapter); }, 5.0));
    std::vector<bool> answers;
    adapter.ShowInterstitial([&](bool shown) { answers.push_back(shown); });
    _engine.Frames(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The game is muted before the display is known to work, so the failure path has to unmute
    // again.
    EXPECT_EQ(_mutes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(StepUntil(
        _engine, [&] { return BothReady(adapter); }, 5.0))
        << "no unit stays Shown";
}

// High and Medium never fill, so a pass has to walk through both before Main loads. The test
// follows that pass and the one started after the ad closes.
TEST_F(MaxAdManagerVariantsTest, TheWaterfallFallsToMainAndAClosedInterstitialReloadsFromHigh) {
    // A private copy is changed and then made current. This must come before the adapter starts,
    // since the unit ids are used from its first load on.
    auto settings = std::make_shared<AdManagerSettings>(AdManagerSettings::FromSettings());
    settings->_maxIosInterstitialAdHighUnitId = "high";
    settings->_maxIosInterstitialAdMediumUnitId = "medium";
    settings->_maxIosInterstitialAdMainUnitId = "main";
    AdManagerSettings::SetCurrent(settings);
    AdScript never;
    never.fill = false;
    Sdk().Scripts().Set("high", never);
    Sdk().Scripts().Set("medium", never);

    MaxAdManagerW3& adapter = Start<MaxAdManagerW3>();
    // Three frames are enough for the whole fall from High through Medium to Main.
    _engine.Frames(3);
    EXPECT_EQ(adapter.Element(Level::Main)->InterstitialLoadState, LoadState::Loaded);
    EXPECT_EQ(adapter.Element(Level::High)->InterstitialLoadState, LoadState::NotLoaded);
    // The three ids are joined with commas in waterfall order, without spaces.
    EXPECT_EQ(Sdk().ExtraParameter("disable_b2b_ad_unit_ids"), "high,medium,main");
    ASSERT_TRUE(adapter.IsInterstitialReady());

    std::vector<bool> answers;
    adapter.ShowInterstitial([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(Sdk().UnitState("main").shows, 1);
    // Taken while the ad is on screen, as the baseline. One more request after closing shows that
    // High is asked first again, even though Main was the unit that filled.
    const int highLoads = Sdk().UnitState("high").loadRequests;
    _engine.RunFor(3.0);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(_mutes, (std::vector<bool>{true, false}));
    EXPECT_EQ(Sdk().UnitState("high").loadRequests, highLoads + 1) << "the next pass starts at High";
    // Main is loaded once more because High and Medium still have no fill in the second pass.
    EXPECT_EQ(adapter.Element(Level::Main)->InterstitialLoadState, LoadState::Loaded);
}

}  // namespace
