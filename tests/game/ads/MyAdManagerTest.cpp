/*
 * Checks when an interstitial may open and how MyAdManager answers, counts and flags the ads it is
 * asked to show. The two gate functions are tested as plain tables of inputs and results, without
 * an engine. The MyAdManager tests need more: the managers are static, so they are reset around
 * each test, and the stored counts need a serializer on the request bus. The refusal tests leave
 * AdManager uninitialised, while the last test initialises it directly and follows a rewarded ad
 * from load to payout.
 */
#include "game/ads/MyAdManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/RequestBus/RequestBus.h"
#include "core/SafeValues/PreferenceExtensions.h"
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderAES256.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapterRequest.h"
#include "core/SaveSystem/Utilities/Zip/GZip.h"
#include "engine/content/PlayerPrefs.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/LocalAdMobSdk.h"
#include "game/ads/LocalMaxSdk.h"
#include "tests/core/SaveSystem/TestSaveRecord.h"
#include "tests/game/ads/AdTestSupport.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using KerboStudio::KerboLibs::AntiCheat::Core::PreferenceExtensions;
using Plumwick::Ads::AdManager;
using Plumwick::Ads::AdManagerSettings;
using Plumwick::Ads::AppOpenAdManager;
using Plumwick::Ads::InterstitialGateInputs;
using Plumwick::Ads::InterstitialGatePasses;
using Plumwick::Ads::MyAdManager;
using Plumwick::Ads::NextAllowedAfterRewarded;
using Plumwick::Ads::RewardedAdResult;

// All conditions must hold together, so each row changes as little as possible from inputs that
// pass. The reached level has to be above the start level: with start level 5, level 5 is refused
// and level 6 passes.
TEST(InterstitialGateTest, FollowsTheLevelCountAndTimeRules) {
    // The default configuration: start level 5, reopen after 1 level.
    struct Case {
        const char* what;
        InterstitialGateInputs inputs;
        bool passes;
    };
    // Builds the inputs for one row: time 200, reached level 6, and the struct's defaults for the
    // rest. The given change runs last, so it can override these two as well.
    const auto with = [](auto change) {
        InterstitialGateInputs inputs;
        inputs.now = 200.0;
        inputs.reachedLevel = 6;
        change(inputs);
        return inputs;
    };
    // Level -4 with start level 0 passes because the level is raised to 1, and 1 is above 0. After
    // 3 watched interstitials with reopen after 1, one completed level is refused and two pass,
    // unless one was already shown in this run. The time limit is inclusive: 159.9 is too early
    // for 160.0, while 160.0 itself passes.
    const Case cases[] = {
        {"reached level 5", with([](auto& i) { i.reachedLevel = 5; }), false},
        {"reached level 6, never saw one", with([](auto&) {}), true},
        {"a level below 1 counts as 1", with([](auto& i) { i.reachedLevel = -4, i.startLevel = 0; }), true},
        {"seen 3, first success of the run",
         with([](auto& i) { i.watchedInterstitialCount = 3, i.levelsCompletedSinceOpen = 1; }), false},
        {"seen 3, second success of the run",
         with([](auto& i) { i.watchedInterstitialCount = 3, i.levelsCompletedSinceOpen = 2; }), true},
        {"seen 3, one shown this run already",
         with([](auto& i) { i.watchedInterstitialCount = 3, i.firstShownThisRun = true; }), true},
        {"reopen after -3 passes at once",
         with([](auto& i) { i.watchedInterstitialCount = 3, i.reopenAfterXLevels = -3; }), true},
        {"before the next allowed time", with([](auto& i) { i.now = 159.9, i.nextAllowedTime = 160.0; }),
         false},
        {"at the next allowed time", with([](auto& i) { i.now = 160.0, i.nextAllowedTime = 160.0; }), true},
        {"ads removed mid-run", with([](auto& i) { i.adsRemoved = true; }), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InterstitialGatePasses(c.inputs), c.passes) << c.what;
    }
}

// The block time is added to the later of now and the planned time, unless that time is already
// far enough away. At now = 100 with block 120, a planned 150 becomes 270 and a past 80 becomes
// 220, but 300 stays, being later than 220. A block of 900 adds just 600, giving 750 from 150, and
// a negative block adds nothing.
TEST(InterstitialGateTest, ARewardedPayoutPushesTheNextInterstitialBack) {
    struct Case {
        double next;
        int block;
        double expected;
    };
    // At now = 100 s.
    const Case cases[] = {
        {150.0, 120, 270.0}, {300.0, 120, 300.0}, {80.0, 120, 220.0}, {100.0, 120, 220.0},
        {150.0, 900, 750.0}, {80.0, -5, 100.0},   {150.0, -5, 150.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(NextAllowedAfterRewarded(100.0, c.next, c.block), c.expected)
            << "next " << c.next << ", block " << c.block;
    }
}

// Supplies what MyAdManager expects from the game's start-up, as far as these tests need it: a
// headless engine and a handler for serializer requests. The networks are left unstarted unless a
// test starts them itself.
class MyAdManagerTest : public ::testing::Test {
protected:
    using RequestBus = KerboStudio::Core::Messaging::RequestBus;
    using AdapterRequest = KerboStudio::Core::Utilities::Serialization::JsonSerializerAdapterRequest;

    // The safe counts need the serializer the start-up registers.
    void SetUp() override {
        Reset();
        // A handler left on the bus by other tests is taken out first, so that the one registered
        // next is the one that answers.
        RequestBus::Unregister<AdapterRequest>();
        RequestBus::Register<AdapterRequest, AdapterRequest::Response>([](AdapterRequest) {
            using namespace KerboStudio::Core::Utilities;
            // Built anew for each request, with encryption under the test key and compression.
            // Counts written in one part of a test are readable later because the key is the same
            // each time.
            return std::make_shared<Serialization::JsonSerializerAdapter>(
                std::make_shared<Encryption::CryptoProviderAES256>(
                    Encryption::EncryptionKeyProviderAES256(Plumwick::Testing::TestAesKey())),
                std::make_shared<Compression::GZip>());
        });
    }
    void TearDown() override {
        // The managers are reset while the serializer is still registered; the handler goes last.
        Reset();
        RequestBus::Unregister<AdapterRequest>();
    }
    // These managers keep their state for the life of the process, so without this a count, a
    // subscriber or an initialised network could reach the next test.
    static void Reset() {
        MyAdManager::ResetForTests();
        AdManager::ResetForTests();
        AppOpenAdManager::ResetForTests();
        AdManagerSettings::ResetForTests();
        Plumwick::Ads::LocalMaxSdk::Instance().ResetForTests();
    }

    Plumwick::Testing::HeadlessEngine _engine;
};

// MyAdManager counts as initialised even when it could not start the networks, so IsInitialized on
// it says nothing about whether ads can be shown.
TEST_F(MyAdManagerTest, InitWithoutThePurchaseLayerLeavesTheNetworksUnstarted) {
    MyAdManager::Init();
    // Gives a start that is put off to a later frame the chance to happen before its absence is
    // checked.
    _engine.Frames(3);
    EXPECT_TRUE(MyAdManager::IsInitialized());
    EXPECT_FALSE(AdManager::IsInitialized()) << "the ad-free state could not be read, so nothing started";
}

// A subscriber may read the stored count as soon as it is told of a change, so the write has to
// come before the event. The second half checks that both counts are read back after a restart.
TEST_F(MyAdManagerTest, TheWatchedCountsSurviveARestartAndAreStoredBeforeTheyAreAnnounced) {
    std::vector<int> storedWhenAnnounced;
    // Records what the preferences hold at the moment of the event. With a late write this would
    // be the fallback -1 and not 4.
    MyAdManager::OnWatchedRewardedCountChanged().Subscribe([&storedWhenAnnounced](int) {
        storedWhenAnnounced.push_back(
            PreferenceExtensions::GetFromPreferences<int>(MyAdManager::WATCHED_REWARDED_COUNT_KEY, -1));
    });
    EXPECT_EQ(MyAdManager::WatchedRewardedCount(), 0);
    MyAdManager::SetWatchedRewardedCount(4);
    MyAdManager::SetWatchedInterstitialCount(7);
    // One entry only: setting the interstitial count to 7 raises no event for the rewarded count.
    EXPECT_EQ(storedWhenAnnounced, std::vector<int>{4});

    Engine::PlayerPrefs::Load();  // as a new run reads the file
    // Drops the counts held in memory, so the values read next have to come from the preferences.
    MyAdManager::ResetForTests();
    EXPECT_EQ(MyAdManager::WatchedRewardedCount(), 4);
    EXPECT_EQ(MyAdManager::WatchedInterstitialCount(), 7);
}

// A refusal still has to answer the caller, and exactly once, but it must not raise the watched
// event or add to the count. The flag checked last must not stay set, as it tells the app-open ads
// that another ad is being watched.
TEST_F(MyAdManagerTest, ARefusedRewardedAdvertisementPaysNothingAndClearsTheWatchingFlag) {
    std::vector<RewardedAdResult> results;
    int watched = 0;
    MyAdManager::OnRewardedWatched().Subscribe([&watched](const std::string&) { ++watched; });
    MyAdManager::ShowRewardedAd([&results](RewardedAdResult result) { results.push_back(result); }, "x");
    // No frame has run since the request, so the refusal is answered within the call itself.
    EXPECT_EQ(results, std::vector<RewardedAdResult>{RewardedAdResult::FailedToDisplay})
        << "no network started";
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(MyAdManager::WatchedRewardedCount(), 0);
    EXPECT_FALSE(AppOpenAdManager::IsWatchingAds());
}

TEST_F(MyAdManagerTest, ARefusedInterstitialAnswersFalseAndCountsNothing) {
    const bool shown = [] {
        // Starts as true, so a callback that is never called fails the test just like a wrong
        // answer. The local is captured by reference and read on return, so the answer has to come
        // before ShowInterstitial returns.
        bool answer = true;
        MyAdManager::ShowInterstitial([&answer](bool value) { answer = value; });
        return answer;
    }();
    EXPECT_FALSE(shown);
    EXPECT_EQ(MyAdManager::WatchedInterstitialCount(), 0);
    EXPECT_FALSE(AppOpenAdManager::IsWatchingAds());
}

TEST_F(MyAdManagerTest, ARewardedAdvertisementThroughTheNetworksPaysOutOnceAndCountsIt) {
    // Starts the networks directly, without MyAdManager::Init, which leaves them unstarted when
    // the ad-free state cannot be read.
    AdManager::Instance().Init(
        std::make_shared<const AdManagerSettings>(AdManagerSettings::Current()),
        Plumwick::Ads::BannerPosition::BottomCenter, std::nullopt, [] { return false; }, [] { return false; },
        {}, {}, {}, [](bool) {}, false);
    // Waits in simulated time for the first rewarded ad to load. ASSERT ends the test here, since
    // a show without a loaded ad would only test the refusal again.
    ASSERT_TRUE(Plumwick::Testing::StepUntil(
        _engine, [] { return AdManager::Instance().IsRewardedAdReady(); }, 30.0));
    std::vector<RewardedAdResult> results;
    std::vector<std::string> watched;
    MyAdManager::OnRewardedWatched().Subscribe(
        [&watched](const std::string& name) { watched.push_back(name); });
    MyAdManager::ShowRewardedAd([&results](RewardedAdResult result) { results.push_back(result); },
                                "daily_gift_rewarded");
    // Set as soon as the request is accepted, before a frame has run.
    EXPECT_TRUE(AppOpenAdManager::IsWatchingAds()) << "while it is on screen";
    ASSERT_TRUE(Plumwick::Testing::StepUntil(
        _engine, [&results] { return !results.empty(); }, 10.0));
    // Runs on well past the first answer, so that a second payout or a late event would show up in
    // the comparisons below.
    _engine.Frames(240);
    EXPECT_EQ(results, std::vector<RewardedAdResult>{RewardedAdResult::Rewarded});
    // The placement name given by the caller arrives unchanged in the event.
    EXPECT_EQ(watched, std::vector<std::string>{"daily_gift_rewarded"});
    EXPECT_EQ(MyAdManager::WatchedRewardedCount(), 1);
    EXPECT_FALSE(AppOpenAdManager::IsWatchingAds());
}

}  // namespace
