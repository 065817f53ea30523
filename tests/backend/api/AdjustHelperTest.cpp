/*
 * Tests how `AdjustHelper` asks the attribution SDK for ids and campaign data and what it keeps in
 * the player preferences. A scripted fake stands in for the SDK and counts each ask, so a test can
 * tell a cached answer from a fresh one. Waits between retries pass on the virtual clock, which
 * `Finish` drives frame by frame. Each case starts from empty preferences, because that is where
 * the cache lives.
 */
#include "backend/api/AdjustHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/content/PlayerPrefs.h"
#include "tests/backend/api/FakeAttributionSdk.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Kerbo::Api::AdjustHelper;
using Kerbo::Utils::AttributionRecord;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::FakeAttributionSdk;

constexpr const char* AD_ID_MISSING = "AdjustAdId could not be retrieved after retries.";

// The SDK in use and the preferences are process-wide. The fake is installed as the members are
// built, before the constructor body runs, and is taken out of use again in the destructor.
class AdjustHelperTest : public ::testing::Test {
protected:
    AdjustHelperTest() { Engine::detail::PlayerPrefsControl::Reset(); }
    ~AdjustHelperTest() override {
        Kerbo::Utils::AttributionSdk::Set(nullptr);
        Engine::detail::PlayerPrefsControl::Reset();
    }

    // Half-second frames: the ad id's waits pass on the virtual clock.
    template <typename T>
    static T Finish(const Engine::Task<T>& task) {
        // Two hundred steps of half a second give a task 100 virtual seconds. A task that is stuck
        // then fails the test instead of hanging it.
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) {
            AsyncLoop::Step(0.5);
        }
        EXPECT_TRUE(task.IsCompleted()) << "still pending";
        return task.Result();
    }

    AsyncLoop loop;
    CapturingLogSink log;
    std::shared_ptr<FakeAttributionSdk> sdk = FakeAttributionSdk::Install();
};

TEST_F(AdjustHelperTest, TheAdIdIsAskedUpToTenTimesAndCachedOnceItComes) {
    const std::optional<std::string> none;
    // `answers` is the fake's script, in which the last entry repeats, and `asks` is how often the
    // SDK must have been called in the end.
    struct Case {
        const char* name;
        std::optional<std::string> cached;
        std::vector<std::optional<std::string>> answers;
        std::string expected;
        int asks;
    };
    // An empty text and no answer both count as a miss. In the late case asks 1 and 2 miss and ask
    // 3 brings "id-3". A script of one empty text misses all ten times and gives an empty id.
    const Case cases[] = {
        {"cached: the SDK is not asked", "kept-id", {std::string("fresh")}, "kept-id", 0},
        {"at once", none, {std::string("id-1")}, "id-1", 1},
        {"late: two empty answers first", none, {std::string(), none, std::string("id-3")}, "id-3", 3},
        {"on the tenth ask",
         none,
         {none, none, none, none, none, none, none, none, none, std::string("id-10")},
         "id-10",
         10},
        {"never within ten tries", none, {std::string()}, "", 10},
        {"no answer but none", none, {none}, "", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset the id stored by one case would answer the next one without any ask.
        Engine::detail::PlayerPrefsControl::Reset();
        log.Clear();
        if (c.cached) {
            AdjustHelper::SetAdjustAdId(*c.cached);
        }
        sdk->adIds.assign(c.answers.begin(), c.answers.end());
        sdk->adIdAsks = 0;

        const Engine::Task<std::string> id = AdjustHelper::GetCachedOrFetchAdjustIdAsync();
        EXPECT_EQ(Finish(id), c.expected);
        EXPECT_EQ(sdk->adIdAsks, c.asks);
        EXPECT_EQ(AdjustHelper::AdjustAdId(), c.expected) << "cached only once obtained";
        // A failed fetch must leave the key unset, since a stored empty id could be taken for a
        // real one.
        EXPECT_EQ(Engine::PlayerPrefs::HasKey(AdjustHelper::AdjustAdIdPpKey), !c.expected.empty());
        EXPECT_EQ(log.Count(AD_ID_MISSING), c.expected.empty() ? 1u : 0u);
    }
}

TEST_F(AdjustHelperTest, WithoutAnIdTheNextCallAsksAgain) {
    sdk->adIds = {std::string()};
    EXPECT_EQ(Finish(AdjustHelper::GetCachedOrFetchAdjustIdAsync()), "");
    sdk->adIds = {std::string("id-late")};
    EXPECT_EQ(Finish(AdjustHelper::GetCachedOrFetchAdjustIdAsync()), "id-late");
    // Ten asks of the first call, which all missed, plus one that succeeded at once.
    EXPECT_EQ(sdk->adIdAsks, 11);
}

TEST_F(AdjustHelperTest, TheAttributionTripleIsCachedForGoodOnceTheSdkHasARecord) {
    const std::optional<std::string> none;
    struct Case {
        const char* name;
        std::optional<AttributionRecord> record;
        bool throws;
        AdjustHelper::NetworkTriple expected;
        // Whether the triple was stored, so the SDK is not asked again.
        bool stored;
    };
    // Spaces and the word "Installs" are taken out of the network name wherever they stand:
    // "Google Ads Installs" gives "GoogleAds" and "AppInstallsNet Installs" gives "AppNet". Fields
    // missing from a record become empty texts. A record with an empty network still counts as
    // stored, so being stored does not depend on the value.
    const Case cases[] = {
        {"two words and Installs",
         AttributionRecord{std::string("Google Ads Installs"), std::string("spring"), none},
         false,
         {"GoogleAds", "spring", ""},
         true},
        {"Installs inside a word",
         AttributionRecord{std::string("AppInstallsNet Installs"), none, std::string("t")},
         false,
         {"AppNet", "", "t"},
         true},
        {"an empty network is kept as it is",
         AttributionRecord{std::string(), std::string(), std::string()},
         false,
         {"", "", ""},
         true},
        {"no record", std::nullopt, false, AdjustHelper::UNKNOWN_TRIPLE, false},
        {"reading fails", std::nullopt, true, AdjustHelper::ERROR_TRIPLE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::detail::PlayerPrefsControl::Reset();
        log.Clear();
        sdk->attribution = c.record;
        sdk->attributionThrows = c.throws;
        sdk->attributionAsks = 0;

        EXPECT_EQ(Finish(AdjustHelper::GetNetworkInfos()), c.expected);
        EXPECT_EQ(AdjustHelper::HasNetworkInfo(), c.stored);
        EXPECT_EQ(log.Count("GetNetworkInfos exception : "), c.throws ? 1u : 0u);
        if (c.stored) {
            EXPECT_EQ(AdjustHelper::NetworkInfo(), c.expected[0]);
            EXPECT_EQ(AdjustHelper::CampaignInfo(), c.expected[1]);
            EXPECT_EQ(AdjustHelper::TrackerNameInfo(), c.expected[2]);
        }

        // A later record changes nothing once one was stored.
        sdk->attribution = AttributionRecord{std::string("Other"), std::string("c"), std::string("n")};
        // Lets the second read succeed in the case whose first read threw.
        sdk->attributionThrows = false;
        const AdjustHelper::NetworkTriple again = Finish(AdjustHelper::GetNetworkInfos());
        if (c.stored) {
            EXPECT_EQ(again, c.expected);
            EXPECT_EQ(sdk->attributionAsks, 1);
        } else {
            EXPECT_EQ(again, (AdjustHelper::NetworkTriple{"Other", "c", "n"}));
            // One ask for each call. The fake counts before it throws, so the failed read is
            // included.
            EXPECT_EQ(sdk->attributionAsks, 2);
        }
    }
}

TEST_F(AdjustHelperTest, StoredKeysReadWithTheirDefaults) {
    EXPECT_EQ(AdjustHelper::NetworkInfo(), "KerboUnknownNetwork");
    EXPECT_EQ(AdjustHelper::CampaignInfo(), "KerboUnknownCampaign");
    EXPECT_EQ(AdjustHelper::TrackerNameInfo(), "KerboUnknownTrackerName");
    EXPECT_EQ(AdjustHelper::AdjustAdId(), "");
    // The network key alone marks the attribution as stored. The two keys that are absent read as
    // their defaults, and the SDK is not asked.
    Engine::PlayerPrefs::SetString(AdjustHelper::AdjustPpKeyNetwork, "net");
    EXPECT_EQ(Finish(AdjustHelper::GetNetworkInfos()),
              (AdjustHelper::NetworkTriple{"net", "KerboUnknownCampaign", "KerboUnknownTrackerName"}));
    EXPECT_EQ(sdk->attributionAsks, 0);
}

TEST_F(AdjustHelperTest, TheIdfvIsEmptyAtOnceOnAndroidAndTheVendorIdIsTheAdvertisingId) {
    const Engine::Task<std::string> idfv = AdjustHelper::GetCachedOrFetchAdjustIdfvAsync();
    // No frame has run yet, so the task must be finished when the call returns.
    ASSERT_TRUE(idfv.IsCompleted());
    EXPECT_EQ(idfv.Result(), "");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AdjustHelper::AdjustIdfvPpKey));

    EXPECT_EQ(Finish(AdjustHelper::GetVendorIdAsync()), std::optional<std::string>("gaid-1"));
    sdk->googleAdId.reset();
    EXPECT_EQ(Finish(AdjustHelper::GetVendorIdAsync()), std::nullopt);
    // Two calls made two asks, and the second gave no id although the first had one.
    EXPECT_EQ(sdk->googleAdIdAsks, 2) << "never cached";
}

TEST_F(AdjustHelperTest, WithoutAnSdkHandedOverTheAsksFail) {
    Kerbo::Utils::AttributionSdk::Set(nullptr);
    const Engine::Task<std::optional<std::string>> ask = AdjustHelper::GetAdjustIdAsync();
    ASSERT_TRUE(ask.IsCompleted());
    // The missing SDK is reported through the task's result; the call itself does not throw.
    EXPECT_THROW(ask.Result(), std::logic_error);
    // The same failure is caught inside `GetNetworkInfos`, which answers with the error triple.
    EXPECT_EQ(Finish(AdjustHelper::GetNetworkInfos()), AdjustHelper::ERROR_TRIPLE);
}

}  // namespace
