/*
 * Wins a placeholder level with interstitials enabled and checks what happens between the win and
 * the success screen. One test records a timeline, fed by level events and by a look at the scene
 * on each poll, and compares it whole for both music settings. The other snapshots the log and the
 * stored count at the moment the new count is announced, because that order cannot be read back
 * afterwards. Both wait for an interstitial to be ready before solving the level, and both start
 * from reset ad managers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/EventBus/EventBus.h"
#include "core/SafeValues/PreferenceExtensions.h"
#include "engine/content/ServiceCallLog.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdPlaceholder.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/KerboGdprManager.h"
#include "game/ads/LocalAdMobSdk.h"
#include "game/ads/LocalMaxSdk.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/analytics/LocalFirebaseSdk.h"
#include "game/common/Events/LevelCompletedEvent.h"
#include "game/common/Events/LevelUnloadedEvent.h"
#include "game/common/Managers/AudioManager.h"
#include "game/levels/framework/LevelManager.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"
#include "tests/support/PlaceholderLevel.h"

namespace {

using KerboStudio::Core::Messaging::EventBus;
using KerboStudio::KerboLibs::AntiCheat::Core::PreferenceExtensions;
using Plumwick::AudioManager;
using Plumwick::Ads::MyAdManager;
using Plumwick::Levels::LevelManager;
using Plumwick::Testing::LevelHarness;
using namespace Plumwick::GameEvents::Gameplay;

// The success flow's steps as a player meets them, with the music switch at each.
struct Timeline {
    // Each entry is a step's name followed by the music state at that moment, such as "success
    // screen, music on".
    std::vector<std::string> steps;
    // The last state seen by Look, kept so that it can record changes rather than states.
    bool adOnScreen = false;
    bool successScreen = false;

    // Reads the music switch at the time of the call, so a step must be added as it happens, not
    // collected and added later.
    void Add(const std::string& step) {
        steps.push_back(step + (AudioManager::MusicStatus() ? ", music on" : ", music off"));
    }
    void OnUnloaded(const LevelUnloadedEvent&) { Add("level closed"); }
    void OnCompleted(const LevelCompletedEvent&) { Add("level completed"); }
    // Called every frame: what appeared or went since the last one.
    void Look() {
        const Engine::SceneObject* placeholder =
            Engine::SceneObject::Find(Plumwick::Ads::AdPlaceholder::OBJECT_NAME);
        // A placeholder that is missing and one that is inactive both count as no advertisement on
        // screen.
        const bool adNow = placeholder != nullptr && placeholder->ActiveInHierarchy();
        // Only a change is recorded, so an interstitial that stays up for many frames gives one
        // "shown" and one "closed".
        if (adNow != adOnScreen) {
            adOnScreen = adNow;
            Add(adNow ? "interstitial shown" : "interstitial closed");
        }
        // Recorded once and not cleared when the screen closes. As the advertisement is looked at
        // first, a close and a success screen found in the same look are listed in that order.
        if (!successScreen && LevelManager::IsSuccessScreenOpen()) {
            successScreen = true;
            Add("success screen");
        }
    }
};

// A level won with interstitials switched back on from level 1, the ad networks fresh.
class InterstitialLevelTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // The ad managers and local SDKs keep their state for the whole process, so watched counts and
    // pacing would otherwise carry over into the next test.
    static void Reset() {
        MyAdManager::ResetForTests();
        Plumwick::Ads::AdManager::ResetForTests();
        Plumwick::Ads::AppOpenAdManager::ResetForTests();
        Plumwick::Ads::KerboGdprManager::ResetForTests();
        Plumwick::Ads::LocalMaxSdk::Instance().ResetForTests();
        Plumwick::Ads::LocalAdMobSdk::Instance().ResetForTests();
        Plumwick::Analytics::FirebaseEventManager::ResetForTests();
    }

    static LevelHarness::Options Options() {
        LevelHarness::Options options = LevelHarness::Level(1);
        // The config's value is itself JSON held in a string, hence the escaped inner quotes. The
        // start level of 0 lets level 1 show an interstitial.
        options.remoteConfigJson = R"({"interstitial_config_android": "{\"startLevel\":0}"})";
        // The placeholder has to be registered as level 1 before the game boots and loads that
        // level.
        options.beforeBoot = [] { Plumwick::Testing::RegisterPlaceholderLevel(1); };
        return options;
    }
};

// The interstitial stands between the closed level and the success screen, and music is off only
// while it shows.
class InterstitialOnSuccessTest : public InterstitialLevelTest, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        // The subscriptions name the timeline, a member of this fixture, so they must end before
        // the fixture is destroyed.
        EventBus::Unsubscribe(&_timeline, &Timeline::OnUnloaded);
        EventBus::Unsubscribe(&_timeline, &Timeline::OnCompleted);
        InterstitialLevelTest::TearDown();
    }

    Timeline _timeline;
};

TEST_P(InterstitialOnSuccessTest, ComesBetweenTheClosedLevelAndTheSuccessScreenWithTheMusicHeldOff) {
    const bool musicOn = GetParam();
    LevelHarness harness(Options());
    // Solving the level before an interstitial has loaded would leave nothing to show. The wait
    // gives up after 30 s.
    ASSERT_TRUE(Plumwick::Testing::RunUntil(
        harness, [] { return MyAdManager::IsInterstitialAdReady(); }, 30.0));
    if (AudioManager::MusicStatus() != musicOn) {
        AudioManager::SetMusicStatus(musicOn);
    }
    // Subscribed before the level is solved, or its closing could be missed.
    EventBus::Subscribe(&_timeline, &Timeline::OnUnloaded);
    EventBus::Subscribe(&_timeline, &Timeline::OnCompleted);

    harness.Get("PlaceholderLevel").GetComponent<Plumwick::Testing::PlaceholderLevel>()->Solve();
    ASSERT_TRUE(Plumwick::Testing::RunUntil(
        harness,
        [&] {
            // Looking inside the condition samples the scene each time the condition is polled, so
            // short-lived steps are caught.
            _timeline.Look();
            // Tests for a prefix, because the music state follows the step's name. Completion is
            // the last expected step, so the wait ends there.
            return !_timeline.steps.empty() && _timeline.steps.back().rfind("level completed", 0) == 0;
        },
        30.0))
        << ::testing::PrintToString(_timeline.steps);

    // The music state expected at each step but the interstitial itself. With music on this shows
    // it being held off and restored; with music off it must not come back on.
    const std::string after = musicOn ? ", music on" : ", music off";
    EXPECT_EQ(_timeline.steps, (std::vector<std::string>{
                                   "level closed" + after,
                                   "interstitial shown, music off",
                                   "interstitial closed" + after,
                                   "success screen" + after,
                                   "level completed" + after,
                               }));
    EXPECT_EQ(MyAdManager::WatchedInterstitialCount(), 1);
    EXPECT_FALSE(Plumwick::Ads::AppOpenAdManager::IsWatchingAds());
}

INSTANTIATE_TEST_SUITE_P(MusicSwitch, InterstitialOnSuccessTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("MusicOn") : std::string("MusicOff");
                         });

// After an interstitial that was shown and closed: "c_ad_interstitial_total", the watched count
// stored and announced, "c_ad_interstitial" with the four-digit level number, and the next one
// allowed only an interval (60 s by default) after the close.
TEST_F(InterstitialLevelTest, AShownInterstitialIsCountedBetweenItsTwoEventsAndPacesTheNext) {
    LevelHarness harness(Options());
    ASSERT_TRUE(Plumwick::Testing::RunUntil(
        harness, [] { return MyAdManager::IsInterstitialAdReady(); }, 30.0));
    const Engine::ServiceCallLog analytics(Plumwick::Analytics::LocalFirebaseAnalytics::SERVICE_NAME);
    // Reads the log anew at each call, so the same helper gives the events before, during and
    // after the announcement. Records that are not events may lack a name and get an empty one.
    const auto eventNames = [&analytics] {
        std::vector<std::string> names;
        for (const auto& record : analytics.Records()) {
            const std::string name = record.value("name", "");
            if (record.at("call") == "event" && name.rfind("c_ad_interstitial", 0) == 0) {
                names.push_back(name);
            }
        }
        return names;
    };
    ASSERT_TRUE(eventNames().empty());

    // What was true at the instant of the announcement: the new count, the stored one, the events
    // logged so far and the time.
    struct Announcement {
        int count;
        int stored;
        std::vector<std::string> eventsBefore;
        double at;
    };
    std::vector<Announcement> announced;
    MyAdManager::OnWatchedInterstitialCountChanged().Subscribe([&](int count) {
        announced.push_back(
            {count,
             PreferenceExtensions::GetFromPreferences<int>(MyAdManager::WATCHED_INTERSTITIAL_COUNT_KEY, -1),
             eventNames(), Engine::Time::RealtimeSinceStartupAsDouble()});
    });
    harness.Get("PlaceholderLevel").GetComponent<Plumwick::Testing::PlaceholderLevel>()->Solve();
    ASSERT_TRUE(Plumwick::Testing::RunUntil(
        harness, [] { return LevelManager::IsSuccessScreenOpen(); }, 30.0));

    // One interstitial must give one announcement; the checks below read the first entry.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].count, 1);
    EXPECT_EQ(announced[0].stored, 1) << "stored before it is announced";
    // The second event must be missing here and present in the next check, which places the
    // announcement between the two.
    EXPECT_EQ(announced[0].eventsBefore, std::vector<std::string>{"c_ad_interstitial_total"});
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"c_ad_interstitial_total", "c_ad_interstitial"}));
    for (const auto& record : analytics.Records()) {
        if (record.at("call") != "event") {
            continue;
        }
        if (record.at("name") == "c_ad_interstitial_total") {
            EXPECT_TRUE(record.at("parameters").empty());
        } else if (record.at("name") == "c_ad_interstitial") {
            // The level number is sent as text padded to four digits, so level 1 is "0001".
            EXPECT_EQ(record.at("parameters"), nlohmann::json::parse(R"([{"name":"level","value":"0001"}])"));
        }
    }
    // The interval counts from the close, when the count is announced: an announcement at 12.5 s
    // allows the next interstitial at 72.5 s. The small tolerance covers rounding only.
    EXPECT_NEAR(MyAdManager::NextInterstitialAllowedTime(), announced[0].at + 60.0, 1e-6);
    EXPECT_FALSE(MyAdManager::ShouldShowInterstitial()) << "the next one waits for the interval";
}

}  // namespace
