/*
 * Checks how remote configuration turns into typed values and game rules, and what is used when a
 * remote value is unusable. Activate writes an overrides file into a temporary data folder and
 * fetches it, after which parameters and getters should answer from it. A table covers keys and
 * defaults, and later tests feed bad, partial and extreme values to the JSON configs and comma
 * lists. The remote config state is static, so tests that try several values reset it before each
 * one.
 */
#include "game/common/RemoteConfig/FRCController.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/DataFolder.h"
#include "engine/settings/Settings.h"
#include "game/common/RemoteConfig/FRCExtensions.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using nlohmann::json;
using Plumwick::Analytics::FirebaseRemoteConfigManager;
using Plumwick::Shell::FRCController;
using Plumwick::Shell::FRCExtensions;

// Remote values come from the data folder's overrides file, activated by a fetch.
class FRCControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any fetch, so that the overrides are looked for in this test's own folder.
        Engine::DataFolder::SetPath(_folder.Path());
        FirebaseRemoteConfigManager::ResetForTests();
    }
    void TearDown() override {
        FirebaseRemoteConfigManager::ResetForTests();
        Engine::Settings::ClearOverrides();
        // The temporary folder is deleted with the fixture right after this, so the data folder
        // must stop pointing to it.
        Engine::DataFolder::SetPath({});
    }

    // Opening the stream empties the file, so a second call replaces the earlier overrides instead
    // of adding to them. The temporary stream closes at the end of its statement, before the fetch
    // reads the file. An ASSERT that fails here leaves only this helper, not the test that called
    // it.
    void Activate(const json& overrides) {
        std::ofstream(_folder / FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME) << overrides.dump();
        ASSERT_TRUE(FirebaseRemoteConfigManager::FetchDataAsync().IsCompletedSuccessfully());
        ASSERT_TRUE(FirebaseRemoteConfigManager::IsInitialized());
    }

    // A remote text under its key; `check` reads it and expects the default.
    struct WarnedText {
        // Also searched for in the warning, so a line that does not say which key is wrong fails
        // the case.
        const char* key;
        const char* text;
        // Has to read the parameter or config itself, because the warning is expected at the time
        // of reading.
        std::function<void()> check;
    };
    // Each text, activated alone, gives the default with one warning naming its key and the reason.
    void ExpectTheDefaultWithOneWarning(const std::vector<WarnedText>& cases, const std::string& reason) {
        for (const auto& entry : cases) {
            SCOPED_TRACE(entry.text);
            // Drops what the previous case activated, so that several cases may use the same key.
            FirebaseRemoteConfigManager::ResetForTests();
            Activate({{entry.key, entry.text}});
            // Cleared after the activation, so only lines written by the check below are counted.
            _log.Clear();
            entry.check();
            const auto warnings = _log.Lines(Engine::LogSeverity::Warning);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(entry.key), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[0].find(reason), std::string::npos) << warnings[0];
        }
    }

    Plumwick::Testing::TemporaryFolder _folder;
    Plumwick::Testing::CapturingLogSink _log;
};

// These default texts are compared character for character, so changing the order of keys or the
// spacing in the code under test fails the table test even when the meaning is the same.
const std::string INTERSTITIAL_ANDROID =
    R"({"startLevel":5,"reopenAfterXLevels":1,"rewardedBlockSeconds":120,"intervalConfig":{"levels":[50,100],"seconds":[60,60,60]}})";
// Differs from the Android text in one value: rewardedBlockSeconds is 60 here and 120 there.
const std::string INTERSTITIAL_IOS =
    R"({"startLevel":5,"reopenAfterXLevels":1,"rewardedBlockSeconds":60,"intervalConfig":{"levels":[50,100],"seconds":[60,60,60]}})";
const std::string FLASH_PACK =
    R"({"enabled":true,"variationIndex":0,"startLevel":6,"durationHours":10,"cooldownHours":72})";
const std::string FAIL_OFFER =
    R"({"enabled":true,"startLevel":5,"endLevel":300,"coinThreshold":3000,"uiType":0,"defaultTimeSeconds":60,"durations":[50,100],"multipliers":[1.5,1.25,1.1]})";
const std::string LEVEL_END_OFFER =
    R"({"enabled":true,"startLevel":5,"endLevel":300,"coinThreshold":3000,"uiType":0,"interval":3})";
const std::string MILESTONE_OFFER =
    R"({"enabled":true,"interval":25,"coinThreshold":100000000,"uiType":0,"visibleDurationHours":2})";
const std::string REWARD =
    R"({"levelEndReward":{"startLevel":5,"interval":3,"coinAmount":20},"postInterstitialReward":{"coinAmount":60}})";
const std::string DAILY_GIFT = R"({"rewardedMultiplier":3,"rewards":[400,400,900,600,600,600,1200]})";

// One row of the parameter table. The reads are stored as functions so that they happen inside the
// test and not while the table is built, and json is the common type that lets bool, int and text
// parameters share one row type.
struct KeyCase {
    const char* property;
    std::function<json()> value;     // the parameter's Value
    std::function<json()> fallback;  // its DefaultValue
    std::function<std::string()> key;
    std::function<std::string()> iosKey;
    std::function<json()> iosDefault;
    std::string expectedKey;
    std::string expectedIosKey;
    // Null means that the default is not compared in the table test, which skips the iOS default
    // along with it.
    json expectedDefault;
    json expectedIosDefault;
};

// Fills the first six fields of KeyCase, so the order here must match the order of the struct. The
// json values are made with parentheses because braces would wrap the value in an array.
#define PARAMETER(name) \
#name, [] { return json(FRCController::name().Value()); }, [] { return json(FRCController::name().DefaultValue()); }, \
        [] { return FRCController::name().Key(); }, [] { return FRCController::name().IosKey(); },                     \
        [] { return json(FRCController::name().IosDefaultValue()); }

// Keys are written out in full and not derived, since some parameters have one key for both
// platforms, such as use_nefta, while others end in _android or _ios.
std::vector<KeyCase> KeyTable() {
    return {
        {PARAMETER(IsUserPropertySet), "is_user_property_set", "is_user_property_set", false, false},
        {PARAMETER(InterstitialConfigJson), "interstitial_config_android", "interstitial_config_ios",
         INTERSTITIAL_ANDROID, INTERSTITIAL_IOS},
        {PARAMETER(RateUsLevels), "rate_level_index_android", "rate_level_index_ios", "4,12", "4,12"},
        {PARAMETER(RewardedTokenAmount), "rewarded_token_amount_android", "rewarded_token_amount_ios", 900,
         900},
        {PARAMETER(SkipLevelPrice), "skip_price_android", "skip_price_ios", 2900, 2900},
        {PARAMETER(NoAdsButtonOpensShopPanel), "no_ads_button_opens_shop_panel",
         "no_ads_button_opens_shop_panel", true, true},
        {PARAMETER(AdjustPartnerNetworksS2S), "level_complete_event_networks_s2s",
         "level_complete_event_networks_s2s", "", ""},
        {PARAMETER(HintCosts), "hint_costs_android", "hint_costs_ios", "900,1900,2900,2900,2900",
         "900,1900,2900,2900,2900"},
        {PARAMETER(SkipLevelEnabled), "skip_level_enabled_android", "skip_level_enabled_ios", true, true},
        {PARAMETER(FlashPackConfigJson), "flashpack_config_android", "flashpack_config_ios", FLASH_PACK,
         FLASH_PACK},
        {PARAMETER(LevelOrderDeltaEn), "level_order_en_android", "level_order_en_ios", "", ""},
        {PARAMETER(LevelOrderDeltaGlobal), "level_order_global_android", "level_order_global_ios", "", ""},
        {PARAMETER(UseNefta), "use_nefta", "use_nefta", false, false},
        {PARAMETER(FailOfferConfigJson), "fail_offer_config_android", "fail_offer_config_ios", FAIL_OFFER,
         FAIL_OFFER},
        {PARAMETER(LevelEndOfferConfigJson), "level_end_offer_config_android", "level_end_offer_config_ios",
         LEVEL_END_OFFER, LEVEL_END_OFFER},
        {PARAMETER(MilestoneOfferConfigJson), "milestone_offer_config_android", "milestone_offer_config_ios",
         MILESTONE_OFFER, MILESTONE_OFFER},
        // The coin tables are checked on their own below.
        {PARAMETER(IapCoinConfigJson), "iap_coin_config_android", "iap_coin_config_ios", nullptr, nullptr},
        {PARAMETER(RewardConfigJson), "success_reward_config_android", "success_reward_config_ios", REWARD,
         REWARD},
        {PARAMETER(DailyGiftConfigJson), "daily_gift_config_android", "daily_gift_config_ios", DAILY_GIFT,
         DAILY_GIFT},
        {PARAMETER(InitialCoinAmount), "initial_coin_amount_android", "initial_coin_amount_ios", 1800, 1800},
    };
}

#undef PARAMETER

TEST_F(FRCControllerTest, EveryParameterHasItsKeysAndDefaultAndRegistersTheDefault) {
    const auto table = KeyTable();
    // Catches a row that was dropped by accident. Adding a parameter to the table means raising
    // this number.
    ASSERT_EQ(table.size(), 20u);
    for (const auto& entry : table) {
        SCOPED_TRACE(entry.property);
        EXPECT_EQ(entry.key(), entry.expectedKey);
        EXPECT_EQ(entry.iosKey(), entry.expectedIosKey);
        if (!entry.expectedDefault.is_null()) {
            EXPECT_EQ(entry.fallback(), entry.expectedDefault);
            EXPECT_EQ(entry.iosDefault(), entry.expectedIosDefault);
        }
        EXPECT_EQ(entry.value(), entry.fallback()) << "before activation the value is the default";
        // Looked up after the calls above have used the parameter, so a default that is registered
        // on first use counts as well.
        EXPECT_EQ(FirebaseRemoteConfigManager::DefaultOf(entry.expectedKey), entry.fallback())
            << "the Android default is registered under the Android key";
    }
}

TEST_F(FRCControllerTest, CoinTableDefaultsListTheElevenPacksPerPlatform) {
    const std::string prefix = "com.kerbostudio.plumwick.";
    // The eight packs that both platforms share. Three flash packs are appended below, which makes
    // eleven.
    const std::vector<std::pair<std::string, int>> common = {
        {"pack2", 2000},  {"pack3", 8000},      {"pack4", 50000},  {"pack5", 100000},
        {"pack6", 25000}, {"pack11new", 25000}, {"pack13", 10000}, {"pack21", 10000}};
    const struct {
        std::string text;
        std::string flashPack;
    } platforms[] = {{FRCController::IapCoinConfigJson().DefaultValue(), "fpo"},
                     {FRCController::IapCoinConfigJson().IosDefaultValue(), "FPO"}};
    for (const auto& platform : platforms) {
        auto expected = common;
        // The flash pack ids differ only in case between the platforms: "fpo", "fpo2", "fpo3"
        // against "FPO", "FPO2", "FPO3". They come last because the comparison goes by position.
        expected.insert(
            expected.end(),
            {{platform.flashPack, 2000}, {platform.flashPack + "2", 5000}, {platform.flashPack + "3", 9000}});
        const json table = json::parse(platform.text);
        // The table holds "packs" and nothing else, so an extra key beside it fails here.
        ASSERT_EQ(table.size(), 1u);
        const auto& packs = table.at("packs");
        ASSERT_EQ(packs.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(packs[i].at("productId"), prefix + expected[i].first);
            EXPECT_EQ(packs[i].at("coinAmount"), expected[i].second);
        }
    }
}

TEST_F(FRCControllerTest, ActivatedOverridesReplaceDefaultsByAndroidKey) {
    // Mixes the forms a remote value may take: a number, a number as text, a bool, a bool as text,
    // plain text and a nested object. The two iOS keys at the end must have no effect, so the
    // starting coins stay 1800 and the first hint still costs 900.
    Activate({{"skip_price_android", 1500},
              {"rewarded_token_amount_android", "750"},
              {"use_nefta", true},
              {"skip_level_enabled_android", "false"},
              {"rate_level_index_android", "3,9,20"},
              {"flashpack_config_android", {{"enabled", false}}},
              // The iOS keys are not read on this platform.
              {"initial_coin_amount_ios", 5},
              {"hint_costs_ios", "1,1,1"}});
    EXPECT_EQ(FRCController::SkipLevelPrice().Value(), 1500);
    EXPECT_EQ(FRCController::RewardedTokenAmount().Value(), 750) << "a number given as text";
    EXPECT_TRUE(FRCController::UseNefta().Value());
    EXPECT_FALSE(FRCController::SkipLevelEnabled().Value());
    EXPECT_EQ(FRCController::RateUsLevels().Value(), "3,9,20");
    EXPECT_EQ(FRCController::FlashPackConfigJson().Value(), R"({"enabled":false})")
        << "a structured value stands for its JSON text";
    EXPECT_EQ(FRCController::InitialCoinAmount().Value(), 1800);
    EXPECT_EQ(FRCController::GetHintCost(1), 900);
    EXPECT_FALSE(_log.Contains("does not fit"));
}

TEST_F(FRCControllerTest, ABadValueKeepsItsDefaultWithALineNamingTheKey) {
    // Each row is refused for its own reason. 1.5 is not whole, 5,000,000,000 is above the int
    // maximum of 2,147,483,647, and " 12" has a leading blank, which a single number may not have
    // although the hint cost list allows it. Types are not converted either: true is no price and
    // 1 is no switch.
    const struct {
        const char* key;
        json value;
        std::function<json()> read;
    } cases[] = {
        {"skip_price_android", "cheap", [] { return json(FRCController::SkipLevelPrice().Value()); }},
        {"skip_price_android", 1.5, [] { return json(FRCController::SkipLevelPrice().Value()); }},
        {"skip_price_android", true, [] { return json(FRCController::SkipLevelPrice().Value()); }},
        {"skip_price_android", 5'000'000'000LL, [] { return json(FRCController::SkipLevelPrice().Value()); }},
        {"skip_price_android", " 12", [] { return json(FRCController::SkipLevelPrice().Value()); }},
        // Prices and counts below zero.
        {"skip_price_android", -2147483648LL, [] { return json(FRCController::SkipLevelPrice().Value()); }},
        {"skip_price_android", "-1", [] { return json(FRCController::SkipLevelPrice().Value()); }},
        {"initial_coin_amount_android", -5, [] { return json(FRCController::InitialCoinAmount().Value()); }},
        {"initial_coin_amount_android", nullptr,
         [] { return json(FRCController::InitialCoinAmount().Value()); }},
        {"use_nefta", "yes", [] { return json(FRCController::UseNefta().Value()); }},
        {"use_nefta", 1, [] { return json(FRCController::UseNefta().Value()); }},
        {"hint_costs_android", nullptr, [] { return json(FRCController::HintCosts().Value()); }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.key) + " = " + entry.value.dump());
        FirebaseRemoteConfigManager::ResetForTests();
        _log.Clear();
        // Read after the reset, so this is the default that the bad value must leave in place.
        const json before = entry.read();
        // The second key is good, which shows that one bad value does not spoil the rest of the
        // fetch.
        Activate({{entry.key, entry.value}, {"rewarded_token_amount_android", 1}});
        EXPECT_EQ(entry.read(), before);
        EXPECT_EQ(FRCController::RewardedTokenAmount().Value(), 1) << "a good value beside it still applies";
        const auto warnings = _log.Lines(Engine::LogSeverity::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        // The key is searched for with its quotes, so a longer key that merely contains it does
        // not count.
        EXPECT_NE(warnings[0].find(std::string("\"") + entry.key + "\""), std::string::npos) << warnings[0];
    }
}

TEST_F(FRCControllerTest, PricesCountsAndDurationsBelowZeroInRemoteTextsKeepTheDefaultWithOneWarning) {
    // A negative number spoils the whole config, not just its own field. The gift list 10, -20
    // gives 400 as its first reward, not 10, and the seconds 30, -90 give 60 at level 50. Rewards
    // fall back to an empty part instead of the built-in amounts. The hint cost -2147483648 still
    // fits an int, so it has to be refused for its sign.
    ExpectTheDefaultWithOneWarning(
        {
            {"hint_costs_android", "-2147483648,1900", [] { EXPECT_EQ(FRCController::GetHintCost(1), 900); }},
            {"success_reward_config_android",
             R"({"levelEndReward":{"startLevel":5,"interval":3,"coinAmount":-20}})",
             [] { EXPECT_FALSE(FRCController::GetRewardConfig().levelEndReward); }},
            {"success_reward_config_android", R"({"postInterstitialReward":{"coinAmount":-60}})",
             [] { EXPECT_FALSE(FRCController::GetRewardConfig().postInterstitialReward); }},
            {"daily_gift_config_android", R"({"rewardedMultiplier":2,"rewards":[10,-20]})",
             [] { EXPECT_EQ(FRCController::GetDailyGiftConfig().rewards->front(), 400); }},
            {"daily_gift_config_android", R"({"rewardedMultiplier":-2,"rewards":[10]})",
             [] { EXPECT_EQ(FRCController::GetDailyGiftConfig().rewardedMultiplier, 3); }},
            {"interstitial_config_android", R"({"intervalConfig":{"levels":[10],"seconds":[30,-90]}})",
             [] { EXPECT_EQ(FRCController::GetInterstitialIntervalSeconds(50), 60); }},
            {"interstitial_config_android", R"({"rewardedBlockSeconds":-1})",
             [] { EXPECT_EQ(FRCController::GetInterstitialConfig().rewardedBlockSeconds, 120); }},
        },
        "below zero");
}

// A number that does not fit an int once wrapped to another amount, or, as a fraction, was
// undefined to convert.
TEST_F(FRCControllerTest, NumbersPastTheWholeNumberRangeInRemoteTextsKeepTheDefaultWithOneWarning) {
    // Captured by reference in a check below, which works because the checks run before this test
    // returns.
    const std::vector<int> builtInRewards{400, 400, 900, 600, 600, 600, 1200};
    // Two of the numbers would look harmless after wrapping to 32 bits: 4294967356 is 2^32 + 60
    // and would become 60, and 4294967306 would become 10. The negative ones, -1e20 and
    // -2147483649, must be reported as out of range and not as below zero, so the range has to be
    // tested before the sign.
    ExpectTheDefaultWithOneWarning(
        {
            {"success_reward_config_android",
             R"({"levelEndReward":{"startLevel":1e300,"interval":3,"coinAmount":20}})",
             [] { EXPECT_FALSE(FRCController::GetRewardConfig().levelEndReward); }},
            {"success_reward_config_android", R"({"postInterstitialReward":{"coinAmount":4294967356}})",
             [] { EXPECT_FALSE(FRCController::GetRewardConfig().postInterstitialReward); }},
            {"daily_gift_config_android", R"({"rewardedMultiplier":2,"rewards":[10,4294967306]})",
             [&] { EXPECT_EQ(FRCController::GetDailyGiftConfig().rewards, builtInRewards); }},
            {"daily_gift_config_android", R"({"rewardedMultiplier":-1e20,"rewards":[10]})",
             [] { EXPECT_EQ(FRCController::GetDailyGiftConfig().rewardedMultiplier, 3); }},
            {"interstitial_config_android", R"({"intervalConfig":{"levels":[1e10],"seconds":[30,90]}})",
             [] { EXPECT_EQ(FRCController::GetInterstitialIntervalSeconds(50), 60); }},
            {"interstitial_config_android", R"({"startLevel":-2147483649})",
             [] { EXPECT_EQ(FRCController::GetInterstitialConfig().startLevel, 5); }},
        },
        "outside the whole-number range");
}

TEST_F(FRCControllerTest, AnEmptyRemoteValueMeansTheDefaultWithoutComplaint) {
    Activate({{"hint_costs_android", ""}, {"skip_price_android", ""}});
    EXPECT_EQ(FRCController::HintCosts().Value(), "900,1900,2900,2900,2900");
    EXPECT_EQ(FRCController::SkipLevelPrice().Value(), 2900);
    EXPECT_TRUE(_log.Lines(Engine::LogSeverity::Warning).empty());
}

TEST_F(FRCControllerTest, InitialCoinAmountLogsTheValueAndWhetherRemoteValuesAreActive) {
    EXPECT_EQ(FRCController::GetInitialCoinAmount(), 1800);
    // The log line is compared with its exact wording, including the capital letter in False and
    // True. Asking before any activation is allowed and gives the default.
    EXPECT_TRUE(_log.Contains("[FRC] InitialCoinAmount requested. Value: 1800, IsInitialized: False"));
    Activate({{"initial_coin_amount_android", 2500}});
    EXPECT_EQ(FRCController::GetInitialCoinAmount(), 2500);
    EXPECT_TRUE(_log.Contains("[FRC] InitialCoinAmount requested. Value: 2500, IsInitialized: True"));
}

TEST_F(FRCControllerTest, HintCostsBeforeActivationClampToTheBuiltInList) {
    // Hints are counted from 1, so hint 3 reads the third cost. Numbers past the end get the last
    // cost, and zero or less gets the first. INT_MIN is included because subtracting 1 from it
    // overflows, so the number has to be limited before it becomes an index.
    const std::pair<int, int> cases[] = {{1, 900},  {2, 1900}, {3, 2900}, {5, 2900},
                                         {9, 2900}, {0, 900},  {-4, 900}, {INT_MIN, 900}};
    for (const auto& [hint, cost] : cases) {
        EXPECT_EQ(FRCController::GetHintCost(hint), cost) << "hint " << hint;
    }
}

TEST_F(FRCControllerTest, RemoteHintCostsFallBackPerPartThatDoesNotParse) {
    Activate({{"hint_costs_android", "500,abc"}});
    // The unreadable second part takes the built-in cost at the same place, 1900. Hint 7 lies past
    // both lists and gets 2900, the last built-in cost, and hint 0 is raised to the first part,
    // 500.
    const std::pair<int, int> cases[] = {{1, 500}, {2, 1900}, {7, 2900}, {0, 500}};
    for (const auto& [hint, cost] : cases) {
        EXPECT_EQ(FRCController::GetHintCost(hint), cost) << "hint " << hint;
    }
    FirebaseRemoteConfigManager::ResetForTests();
    // Splits into three parts. The empty one keeps its place, so "+40" stays the cost of hint 3
    // and does not move up to hint 2, and a leading plus sign is accepted.
    Activate({{"hint_costs_android", " 700 ,,+40"}});
    EXPECT_EQ(FRCController::GetHintCost(1), 700) << "blanks around a number are allowed";
    EXPECT_EQ(FRCController::GetHintCost(2), 1900) << "an empty part is kept and falls back";
    EXPECT_EQ(FRCController::GetHintCost(3), 40);
}

TEST_F(FRCControllerTest, InterstitialConfigFallsBackOnTextThatIsNotJson) {
    const auto defaults = FRCController::GetInterstitialConfig();
    EXPECT_EQ(defaults.rewardedBlockSeconds, 120) << "the Android default text";
    // The second and third texts are valid JSON but not objects, and the last is an object with a
    // value of the wrong type. All of them lose the whole record and not just the bad field.
    for (const char* text : {"not json", "[1,2]", "null", R"({"startLevel":"five"})"}) {
        SCOPED_TRACE(text);
        FirebaseRemoteConfigManager::ResetForTests();
        Activate({{"interstitial_config_android", text}});
        const auto config = FRCController::GetInterstitialConfig();
        EXPECT_EQ(config.startLevel, 5);
        EXPECT_EQ(config.reopenAfterXLevels, 1);
        EXPECT_EQ(config.rewardedBlockSeconds, 120);
        EXPECT_EQ(config.intervalConfig.levels, (std::vector<int>{50, 100}));
        EXPECT_EQ(config.intervalConfig.seconds, (std::vector<int>{60, 60, 60}));
        EXPECT_EQ(FRCController::GetInterstitialIntervalSeconds(1), 60);
    }
}

TEST_F(FRCControllerTest, InterstitialIntervalsFollowTheRemoteLevelsAndSeconds) {
    // The levels are thresholds, and the number of thresholds at or below the player's level picks
    // the entry in seconds. With levels 50, 100 and seconds 1, 2, 3, level 49 gives 1, level 50
    // gives 2 and level 100 gives 3. When seconds is too short its last entry is used: levels 10,
    // 20, 30 with seconds 7, 8 give 8 at level 25. Without seconds the answer is 60, and without
    // levels it is the first entry.
    const struct {
        json config;
        std::vector<std::pair<int, int>> levelSeconds;
    } cases[] = {
        {{{"intervalConfig", {{"levels", {10}}, {"seconds", {30, 90}}}}}, {{5, 30}, {10, 90}, {300, 90}}},
        {{{"intervalConfig", {{"levels", {50, 100}}, {"seconds", {1, 2, 3}}}}},
         {{0, 1}, {49, 1}, {50, 2}, {99, 2}, {100, 3}, {1000, 3}}},
        {{{"intervalConfig", {{"levels", {10, 20, 30}}, {"seconds", {7, 8}}}}},
         {{5, 7}, {15, 8}, {25, 8}, {35, 8}}},
        {{{"intervalConfig", {{"levels", {10}}, {"seconds", json::array()}}}}, {{1, 60}, {50, 60}}},
        {{{"intervalConfig", {{"levels", {10}}, {"seconds", nullptr}}}}, {{1, 60}}},
        {{{"intervalConfig", {{"levels", json::array()}, {"seconds", {45, 90}}}}}, {{1, 45}, {500, 45}}},
        {{{"intervalConfig", {{"levels", nullptr}, {"seconds", {45, 90}}}}}, {{1, 45}}},
        // A record without an interval part gets the built-in one.
        {{{"startLevel", 3}, {"intervalConfig", nullptr}}, {{1, 60}, {75, 60}, {200, 60}}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.config.dump());
        FirebaseRemoteConfigManager::ResetForTests();
        // The config is turned into text here, so Activate stores it as a JSON string holding
        // JSON, not as a nested object.
        Activate({{"interstitial_config_android", entry.config.dump()}});
        for (const auto& [level, seconds] : entry.levelSeconds) {
            EXPECT_EQ(FRCController::GetInterstitialIntervalSeconds(level), seconds) << "level " << level;
        }
    }
    FirebaseRemoteConfigManager::ResetForTests();
    // A null interval part is replaced on its own and startLevel keeps its remote 3, whereas a
    // value of the wrong type discards the whole record.
    Activate({{"interstitial_config_android", R"({"startLevel":3,"intervalConfig":null})"}});
    const auto config = FRCController::GetInterstitialConfig();
    EXPECT_EQ(config.startLevel, 3);
    EXPECT_EQ(config.intervalConfig.levels, (std::vector<int>{50, 100}));
    EXPECT_EQ(config.intervalConfig.seconds, (std::vector<int>{60, 60, 60}));
}

TEST_F(FRCControllerTest, DailyGiftConfigNeedsAtLeastOneReward) {
    const auto builtIn = FRCController::GetDailyGiftConfig();
    EXPECT_EQ(builtIn.rewardedMultiplier, 3);
    EXPECT_EQ(builtIn.rewards, (std::vector<int>{400, 400, 900, 600, 600, 600, 1200}));

    // Without a usable reward list the multiplier is dropped too: the remote 5 is ignored and the
    // built-in 3 comes back with the built-in list, so the two never come from different sources.
    const struct {
        const char* text;
        int multiplier;
        std::vector<int> rewards;
    } cases[] = {
        {R"({"rewardedMultiplier":2,"rewards":[10,20]})", 2, {10, 20}},
        {R"({"rewardedMultiplier":5,"rewards":[]})", 3, {400, 400, 900, 600, 600, 600, 1200}},
        {R"({"rewardedMultiplier":5,"rewards":null})", 3, {400, 400, 900, 600, 600, 600, 1200}},
        {R"({"rewardedMultiplier":5,"rewards":["a"]})", 3, {400, 400, 900, 600, 600, 600, 1200}},
        {"null", 3, {400, 400, 900, 600, 600, 600, 1200}},
        {"{broken", 3, {400, 400, 900, 600, 600, 600, 1200}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        FirebaseRemoteConfigManager::ResetForTests();
        Activate({{"daily_gift_config_android", entry.text}});
        const auto config = FRCController::GetDailyGiftConfig();
        EXPECT_EQ(config.rewardedMultiplier, entry.multiplier);
        EXPECT_EQ(config.rewards, entry.rewards);
    }
}

TEST_F(FRCControllerTest, RewardConfigKeepsMissingPartsEmpty) {
    const auto builtIn = FRCController::GetRewardConfig();
    // Both parts are optional, so they must be known to exist before they are dereferenced below.
    ASSERT_TRUE(builtIn.levelEndReward && builtIn.postInterstitialReward);
    EXPECT_EQ(builtIn.levelEndReward->startLevel, 5);
    EXPECT_EQ(builtIn.levelEndReward->interval, 3);
    EXPECT_EQ(builtIn.levelEndReward->coinAmount, 20);
    EXPECT_EQ(builtIn.postInterstitialReward->coinAmount, 60);

    Activate({{"success_reward_config_android", R"({"postInterstitialReward":{"coinAmount":15}})"}});
    auto partial = FRCController::GetRewardConfig();
    // A part the remote text leaves out stays empty and is not filled from the built-in config, so
    // leaving it out differs from sending nothing at all.
    EXPECT_FALSE(partial.levelEndReward);
    ASSERT_TRUE(partial.postInterstitialReward);
    EXPECT_EQ(partial.postInterstitialReward->coinAmount, 15);

    // Unreadable text also leaves both parts empty. The built-in 20 and 60 coins apply only while
    // no remote text replaces them.
    for (const char* text : {"<reward/>", "null", R"({"levelEndReward":{"coinAmount":"many"}})"}) {
        SCOPED_TRACE(text);
        FirebaseRemoteConfigManager::ResetForTests();
        Activate({{"success_reward_config_android", text}});
        const auto config = FRCController::GetRewardConfig();
        EXPECT_FALSE(config.levelEndReward);
        EXPECT_FALSE(config.postInterstitialReward);
    }
}

TEST_F(FRCControllerTest, CommaListsKeepEmptyPartsAndTurnNonNumbersIntoZero) {
    EXPECT_EQ(FRCExtensions::ParseToIntList(&FRCController::RateUsLevels()), (std::vector<int>{4, 12}));
    // A null parameter is accepted by both list functions and gives an empty list.
    EXPECT_TRUE(FRCExtensions::ParseToIntList(nullptr).empty());
    EXPECT_TRUE(FRCExtensions::ParseToStringList(nullptr).empty());

    // Becomes 4, 0, 0, 7, 0. The empty part and "x" turn into zero but keep their places, the
    // blanks around 7 are ignored, and 99999999999 is too large for an int, so it becomes zero
    // too.
    Activate({{"rate_level_index_android", "4,,x, 7 ,99999999999"}});
    EXPECT_EQ(FRCExtensions::ParseToIntList(&FRCController::RateUsLevels()),
              (std::vector<int>{4, 0, 0, 7, 0}));
    // Text parts keep their blanks, unlike the numbers above, so a caller that compares names has
    // to trim them itself.
    Activate({{"level_order_en_android", " a,,b "}});
    EXPECT_EQ(FRCExtensions::ParseToStringList(&FRCController::LevelOrderDeltaEn()),
              (std::vector<std::string>{" a", "", "b "}));
}

}  // namespace
