/*
 * Checks how the ad settings turn raw configuration into the unit ids and switches that the rest
 * of the game reads. Some tests go through the shared Current() object, fed from the engine's
 * settings; others fill in a local object's fields and call its getters. The shared object and the
 * overrides outlast a test, so the fixture clears both.
 */
#include "game/ads/AdManagerSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/settings/Settings.h"

namespace {

using Plumwick::Ads::AdManagerSettings;

class AdManagerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings are registered first, so that their defaults are there when Current() is
        // read.
        AdManagerSettings::RegisterSettings();
        AdManagerSettings::ResetForTests();
    }
    void TearDown() override {
        Engine::Settings::ClearOverrides();
        AdManagerSettings::ResetForTests();
    }
};

TEST_F(AdManagerSettingsTest, TheGameStartsWithBothNetworksAndTheSampleFallbackUnits) {
    const AdManagerSettings& settings = AdManagerSettings::Current();
    EXPECT_TRUE(settings.IsUseMax());
    EXPECT_TRUE(settings.IsUseAdMob());
    EXPECT_FALSE(settings.IsNeftaActive())
        << "the bidding-insight variant is off unless the designers turn it on";
    EXPECT_FALSE(settings.IsWaterfall3Active()) << "the waterfall has no units";
    EXPECT_FALSE(settings.MaxInterstitialAdUnitId().empty());
    EXPECT_FALSE(settings.MaxRewardedAdUnitId().empty());
    EXPECT_EQ(settings.AdMobInterstitialAdUnitId(), AdManagerSettings::AdMobInterstitialAdTestID);
    EXPECT_EQ(settings.AdMobRewardedAdUnitIds(),
              std::vector<std::string>{AdManagerSettings::AdMobRewardedAdTestID});
}

TEST_F(AdManagerSettingsTest, UnitIdsComeFromTheSettingsAndTheRewardedListKeepsItsEmptyPieces) {
    // The overrides go in before this test's first call to Current(), so the outcome does not
    // depend on whether a later change would be picked up.
    Engine::Settings::Override(AdManagerSettings::MAX_INTERSTITIAL_SETTING, "inter-unit");
    // Splitting at the commas and trimming turns " a, ,b " into "a", "" and "b". The blank piece
    // keeps its place in the list.
    Engine::Settings::Override(AdManagerSettings::ADMOB_REWARDED_SETTING, " a, ,b ");
    const AdManagerSettings& settings = AdManagerSettings::Current();
    EXPECT_EQ(settings.MaxInterstitialAdUnitId(), "inter-unit");
    EXPECT_EQ(settings.AdMobRewardedAdUnitIds(), (std::vector<std::string>{"a", "", "b"}))
        << "the adapter reports and drops the empty one";
}

TEST_F(AdManagerSettingsTest, TestModeReplacesEveryFallbackUnitWithGooglesSampleUnits) {
    AdManagerSettings settings;
    settings._adMobAndroidBannerAdUnitId = "banner";
    settings._adMobAndroidInterstitialAdUnitId = "inter";
    settings._adMobAndroidAppOpenAdUnitId = "open";
    settings._adMobAndroidRewardedAdUnitIds = {"r1", "r2"};
    EXPECT_EQ(settings.AdMobInterstitialAdUnitId(), "inter");
    EXPECT_EQ(settings.AdMobRewardedAdUnitIds(), (std::vector<std::string>{"r1", "r2"}));

    // Flipping the flag on the same object shows that the getters choose at each call. The
    // configured ids stay in their fields but are passed over, and the two rewarded ids give way
    // to a list of one.
    settings._isAdMobTestModeActive = true;
    EXPECT_EQ(settings.AdMobBannerAdUnitId(), "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(settings.AdMobInterstitialAdUnitId(), "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(settings.AdMobAppOpenAdUnitId(), "ca-app-pub-3940256099942544/9257395921");
    EXPECT_EQ(settings.AdMobRewardedAdUnitIds(),
              std::vector<std::string>{"ca-app-pub-3940256099942544/5224354917"});
}

TEST_F(AdManagerSettingsTest, TheVariantsNeedTheirSwitchAndEveryUnit) {
    const struct {
        const char* name;
        bool neftaSwitch;
        const char* appId;
        const char* interstitialB;
        const char* rewardedB;
        bool expected;
    } cases[] = {
        {"all present", true, "app", "ib", "rb", true},
        {"switched off", false, "app", "ib", "rb", false},
        {"no app id", true, "", "ib", "rb", false},
        {"no second interstitial", true, "app", "", "rb", false},
        {"no second rewarded", true, "app", "ib", "", false},
        {"blank counts as present", true, " ", "ib", "rb", true},
    };
    // Each failing row takes away one condition from the complete first row, so a failure points
    // at the check that was lost. The blank app id passes because presence is tested on the raw
    // text, although the getter trims what it returns.
    for (const auto& c : cases) {
        AdManagerSettings settings;
        settings._isNeftaActive4Android = c.neftaSwitch;
        settings._neftaAndroidAppId = c.appId;
        settings._maxAndroidInterstitialAdUnitIdB = c.interstitialB;
        settings._maxAndroidRewardedAdUnitIdB = c.rewardedB;
        EXPECT_EQ(settings.IsNeftaActive(), c.expected) << c.name;
    }

    AdManagerSettings trimmed;
    trimmed._neftaAndroidAppId = "  app \t";
    trimmed._maxAndroidInterstitialAdUnitIdB = " ib ";
    EXPECT_EQ(trimmed.NeftaAppId(), "app");
    EXPECT_EQ(trimmed.MaxInterstitialAdUnitIdB(), "ib");
    // A field that was not set reads as an empty string.
    EXPECT_EQ(trimmed.MaxRewardedAdUnitIdB(), "");

    AdManagerSettings waterfall;
    waterfall._maxIosInterstitialAdHighUnitId = "h";
    waterfall._maxIosInterstitialAdMediumUnitId = "m";
    EXPECT_FALSE(waterfall.IsWaterfall3Active());
    // The third unit id is what completes the set. The switch was not touched before this point,
    // so it is on by default, and turning it off wins even with all three ids present.
    waterfall._maxIosInterstitialAdMainUnitId = "main";
    EXPECT_TRUE(waterfall.IsWaterfall3Active());
    waterfall._isWaterfall3Active = false;
    EXPECT_FALSE(waterfall.IsWaterfall3Active());
}

}  // namespace
