/*
 * Checks how the four offers turn remote text into a configuration, in two layers. The
 * parameterized tests run the same steps against each provider: write an overrides file, fetch it,
 * and read back one marker number that tells which text or default is in force. They cover
 * caching, fallback and logging. The plain tests below them skip the providers' caches and call
 * the records directly, for parsing, validity limits, layout numbers and default values. Provider
 * state is static, so the fixture resets it on both sides of a test, and whether a provider is
 * asked before or after the first fetch changes the outcome.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/DataFolder.h"
#include "engine/settings/Settings.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/offers/FailOfferConfig.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/LevelEndOfferConfig.h"
#include "game/offers/MilestoneOfferConfig.h"
#include "tests/game/offers/OfferGame.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using nlohmann::json;
using Plumwick::Analytics::FirebaseRemoteConfigManager;
using namespace Plumwick::Offers;

// One offer's provider, summed up by one number its texts below set apart.
struct Provider {
    const char* configName;
    const char* providerName;
    // The remote parameter that Activate writes the text under.
    const char* key;
    // Calls GetConfig on each use, so reading the marker is itself the request that can fill the
    // cache, log a warning or subscribe the provider.
    std::function<int()> marker;
    int remoteDefault;        // the marker of the built-in remote text
    int codeDefault;          // the marker of the code's defaults
    std::string usable;       // marker 1234
    std::string otherUsable;  // marker 4321
    // Parses as JSON but breaks one validity rule, which separates it from the malformed text that
    // a test supplies itself.
    std::string unusable;
    // True when the code defaults are cached after an unusable text, so a second read neither
    // parses nor warns again.
    bool keepsDefaults;
    // True when text that does not parse is logged; false when it is dropped silently.
    bool logsMalformed;

    // GoogleTest finds this by argument-dependent lookup and prints the short name in failure
    // messages instead of the object's raw bytes.
    friend void PrintTo(const Provider& provider, std::ostream* out) { *out << provider.configName; }
};

// The marker is the coin threshold for the fail and level end offers, the interval for the
// milestone offer and the duration for the flash pack. The unusable texts break one rule apiece:
// one multiplier for one bound where two are needed, a zero interval, a zero visible duration and
// a negative duration. When a marker's member changes, both usable texts and both default numbers
// have to follow it.
std::vector<Provider> Providers() {
    return {
        {"FailOfferConfig", "FailOfferConfigProvider", "fail_offer_config_android",
         [] { return FailOfferConfigProvider::GetConfig().CoinThreshold; }, 3000, 2500,
         R"({"enabled":true,"startLevel":2,"endLevel":9,"coinThreshold":1234,"defaultTimeSeconds":5,"durations":[],"multipliers":[2]})",
         R"({"enabled":true,"startLevel":2,"endLevel":9,"coinThreshold":4321,"defaultTimeSeconds":5,"durations":[],"multipliers":[2]})",
         R"({"enabled":true,"startLevel":2,"endLevel":9,"coinThreshold":1234,"defaultTimeSeconds":5,"durations":[30],"multipliers":[2]})",
         false, true},
        {"LevelEndOfferConfig", "LevelEndOfferConfigProvider", "level_end_offer_config_android",
         [] { return LevelEndOfferConfigProvider::GetConfig().CoinThreshold; }, 3000, 2000,
         R"({"enabled":true,"startLevel":1,"endLevel":9,"coinThreshold":1234,"interval":2})",
         R"({"enabled":true,"startLevel":1,"endLevel":9,"coinThreshold":4321,"interval":2})",
         R"({"enabled":true,"startLevel":1,"endLevel":9,"coinThreshold":1234,"interval":0})", false, true},
        {"MilestoneOfferConfig", "MilestoneOfferConfigProvider", "milestone_offer_config_android",
         [] { return MilestoneOfferConfigProvider::GetConfig().Interval; }, 25, 25,
         R"({"enabled":true,"interval":1234,"coinThreshold":5,"visibleDurationHours":1})",
         R"({"enabled":true,"interval":4321,"coinThreshold":5,"visibleDurationHours":1})",
         R"({"enabled":true,"interval":1234,"coinThreshold":5,"visibleDurationHours":0})", false, true},
        {"FlashPackConfig", "FlashPackConfigProvider", "flashpack_config_android",
         [] { return Plumwick::Shell::FRCController::GetFlashPackConfig().durationHours; }, 10, 24,
         R"({"enabled":true,"startLevel":1,"durationHours":1234,"cooldownHours":0})",
         R"({"enabled":true,"startLevel":1,"durationHours":4321,"cooldownHours":0})",
         R"({"enabled":true,"startLevel":1,"durationHours":-5,"cooldownHours":72})", true, false},
    };
}

// Has to match the providers' log text exactly, since the tests count or search for it as a whole.
std::string Warning(const Provider& p) {
    return std::string(p.providerName) + " --> GetConfig() --> " + p.configName +
           " is null or invalid. Falling back to default config.";
}

// Remote values come from the data folder's overrides file, activated by a fetch.
class OfferConfigTest : public ::testing::TestWithParam<Provider> {
protected:
    // No game is booted here. The folder is set first, so a fetch looks for its overrides in this
    // test's own folder.
    void SetUp() override {
        Engine::DataFolder::SetPath(_folder.Path());
        Plumwick::Testing::Offers::ResetOffers();
    }
    void TearDown() override {
        // Cached configurations and readiness handlers are process-wide; left in place, they would
        // decide what the next test reads.
        Plumwick::Testing::Offers::ResetOffers();
        Engine::Settings::ClearOverrides();
        // The path is process-wide too, and the temporary folder it names goes away with the
        // fixture.
        Engine::DataFolder::SetPath({});
    }

    // The text is stored as a JSON string inside an outer object, and dump escapes it. A malformed
    // text therefore still sits in a well-formed overrides file, and only the provider meets the
    // error. The file is replaced, not merged.
    void Activate(const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // disk before the fetch reads it.
        std::ofstream(_folder / FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME)
            << json{{GetParam().key, text}}.dump();
        // The fetch has to be complete on return, because no frames run here to carry it on. A
        // failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(FirebaseRemoteConfigManager::FetchDataAsync().IsCompletedSuccessfully());
        ASSERT_TRUE(FirebaseRemoteConfigManager::IsInitialized());
    }

    Plumwick::Testing::TemporaryFolder _folder;
    Plumwick::Testing::CapturingLogSink _log;
};

TEST_P(OfferConfigTest, AUsableTextIsKeptUntilRemoteConfigurationIsReadyAgain) {
    const Provider& p = GetParam();
    // This read does more than check the default: it subscribes the provider while remote
    // configuration is not yet ready. Without it, the second Activate would leave 1234 in place.
    EXPECT_EQ(p.marker(), p.remoteDefault) << "before readiness the built-in remote text applies";
    Activate(p.usable);
    EXPECT_EQ(p.marker(), 1234) << "the readiness emptied the cache";
    EXPECT_EQ(p.marker(), 1234);
    Activate(p.otherUsable);
    EXPECT_EQ(p.marker(), 4321) << "every readiness empties it again";
    EXPECT_FALSE(_log.Contains("is null or invalid"));
}

TEST_P(OfferConfigTest, AProviderFirstAskedOnceReadyKeepsItsTextThroughLaterFetches) {
    // A readiness handler added once ready runs at once and is not kept.
    const Provider& p = GetParam();
    // The provider has deliberately not been asked before this point, which is the one difference
    // from the test above.
    Activate(p.usable);
    EXPECT_EQ(p.marker(), 1234);
    Activate(p.otherUsable);
    EXPECT_EQ(p.marker(), 1234);
}

TEST_P(OfferConfigTest, AnUnusableTextWarnsAndFallsBackToTheCodeDefaults) {
    const Provider& p = GetParam();
    // Subscribes the provider before readiness, so the Activate calls below empty its cache.
    EXPECT_EQ(p.marker(), p.remoteDefault);
    Activate(p.unusable);
    EXPECT_EQ(p.marker(), p.codeDefault);
    EXPECT_EQ(p.marker(), p.codeDefault);
    // The two reads above give two warnings where the text is read again, and one where the
    // defaults were cached.
    EXPECT_EQ(_log.Count(Warning(p)), p.keepsDefaults ? 1u : 2u)
        << "the code defaults are kept only by the flash pack; the others read the text again";
    // Cached defaults must not outlive a readiness, so this holds for the flash pack as well.
    Activate(p.usable);
    EXPECT_EQ(p.marker(), 1234) << "the next readiness reads the fetched text";
}

TEST_P(OfferConfigTest, BlankTextGivesTheCodeDefaultsSilentlyAndMalformedTextIsAnError) {
    const Provider& p = GetParam();
    EXPECT_EQ(p.marker(), p.remoteDefault);
    // Three spaces count as no text at all, which is neither a warning nor an error.
    Activate("   ");
    EXPECT_EQ(p.marker(), p.codeDefault);
    EXPECT_TRUE(_log.Lines(Engine::LogSeverity::Warning).empty());
    EXPECT_TRUE(_log.Lines(Engine::LogSeverity::Error).empty());

    // The object breaks off after a comma, so the parser itself fails and validity is never
    // reached.
    Activate(R"({"enabled":true,)");
    EXPECT_EQ(p.marker(), p.codeDefault);
    // This prefix also begins the fallback warning, so the count alone could not tell the two
    // apart. The last check rules the warning out.
    const std::string errorLine = std::string(p.providerName) + " --> GetConfig() --> ";
    EXPECT_EQ(_log.Count(errorLine), p.logsMalformed ? 1u : 0u)
        << "the flash pack drops a text that does not parse without a word";
    EXPECT_FALSE(_log.Contains(Warning(p)));
}

// The generated names become part of the test names, where GoogleTest accepts only letters, digits
// and underscores, so a configName must keep to those.
INSTANTIATE_TEST_SUITE_P(FourOffers, OfferConfigTest, ::testing::ValuesIn(Providers()),
                         [](const auto& info) { return std::string(info.param.configName); });

// Whether a text gives a usable record of its offer.
struct TextCase {
    const char* text;
    bool usable;
};

// A text refused by FromJson and a record refused by IsValid count alike as unusable, so a case
// does not show which of them said no. An exception is not caught here, so a member of the wrong
// kind needs its own test.
template <class Config>
void ExpectUsable(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Config> parsed = Config::FromJson(c.text);
        EXPECT_EQ(parsed && parsed->IsValid(), c.usable);
    }
}

TEST(OfferConfigValidity, FailOfferNeedsOrderedLevelsATimeAndOneMoreMultiplierThanBounds) {
    const std::string rest = R"("enabled":true,"coinThreshold":0,"defaultTimeSeconds":60)";
    // Two bounds cut time into three ranges, hence three multipliers; with durations missing or
    // empty, one is enough. Equal start and end levels are allowed. The refused numbers pass their
    // type's range: 3000000000 is above the 32-bit limit of 2147483647, and 1e39 is above the
    // largest float, about 3.4e38. A level of 1.5 is refused, not rounded.
    ExpectUsable<FailOfferConfig>({
        {R"({"startLevel":5,"endLevel":300,"coinThreshold":3000,"defaultTimeSeconds":60,"durations":[50,100],"multipliers":[1.5,1.25,1.1]})",
         true},
        {R"({"startLevel":1,"endLevel":1,"defaultTimeSeconds":0.5,"durations":[30],"multipliers":[2,1]})",
         true},
        {R"({"startLevel":1,"endLevel":1,"defaultTimeSeconds":0.5,"multipliers":[2]})", true},
        {R"({"startLevel":1,"endLevel":1,"defaultTimeSeconds":0.5,"durations":[30],"multipliers":[2]})",
         false},
        {R"({"startLevel":1,"endLevel":1,"defaultTimeSeconds":0.5,"durations":[],"multipliers":[]})", false},
        {R"({"startLevel":0,"endLevel":1,"defaultTimeSeconds":1,"multipliers":[2]})", false},
        {R"({"startLevel":3,"endLevel":2,"defaultTimeSeconds":1,"multipliers":[2]})", false},
        {R"({"startLevel":1,"endLevel":2,"coinThreshold":-1,"defaultTimeSeconds":1,"multipliers":[2]})",
         false},
        {R"({"startLevel":1,"endLevel":2,"defaultTimeSeconds":0,"multipliers":[2]})", false},
        // Numbers that would wrap or overflow the threshold arithmetic.
        {R"({"startLevel":1,"endLevel":2,"coinThreshold":3000000000,"defaultTimeSeconds":1,"multipliers":[2]})",
         false},
        {R"({"startLevel":1,"endLevel":2,"defaultTimeSeconds":1e39,"multipliers":[2]})", false},
        {R"({"startLevel":1,"endLevel":2,"defaultTimeSeconds":1,"multipliers":[1e39]})", false},
        {R"({"startLevel":1.5,"endLevel":2,"defaultTimeSeconds":1,"multipliers":[2]})", false},
        {"null", false},
        {"[1,2]", false},
    });
}

TEST(OfferConfigValidity, LevelEndOfferNeedsOrderedLevelsAnIntervalAndASchedulableLastLevel) {
    // The last level plus the interval must fit 32 bits. 300 + 2147483500 is 2147483800, over the
    // limit of 2147483647, while 2147483646 + 1 lands exactly on it and passes. 4294967299 is 2^32
    // + 3 and would look like a plain 3 if it were cut to 32 bits. A missing startLevel stays 0
    // and is refused.
    ExpectUsable<LevelEndOfferConfig>({
        {R"({"enabled":true,"startLevel":5,"endLevel":300,"coinThreshold":3000,"uiType":0,"interval":3})",
         true},
        {R"({"startLevel":1,"endLevel":1,"coinThreshold":0,"interval":1})", true},
        {R"({"startLevel":1,"endLevel":300,"interval":0})", false},
        {R"({"startLevel":1,"endLevel":300,"interval":-3})", false},
        {R"({"endLevel":300,"interval":3})", false},
        {R"({"startLevel":10,"endLevel":9,"interval":3})", false},
        {R"({"startLevel":1,"endLevel":300,"coinThreshold":-1,"interval":3})", false},
        {R"({"startLevel":1,"endLevel":300,"interval":2147483500})", false},
        {R"({"startLevel":1,"endLevel":2147483646,"interval":1})", true},
        {R"({"startLevel":1,"endLevel":300,"interval":4294967299})", false},
    });
}

TEST(OfferConfigValidity, MilestoneOfferNeedsAnIntervalAndAVisibleWindow) {
    // The interval and the visible duration must be at least 1, and a missing duration stays 0, so
    // it is refused like a written 0. The coin threshold may be 0 but not negative.
    ExpectUsable<MilestoneOfferConfig>({
        {R"({"enabled":true,"interval":25,"coinThreshold":100000000,"uiType":0,"visibleDurationHours":2})",
         true},
        {R"({"interval":1,"coinThreshold":0,"visibleDurationHours":1})", true},
        {R"({"interval":0,"visibleDurationHours":2})", false},
        {R"({"interval":-25,"visibleDurationHours":2})", false},
        {R"({"interval":25,"visibleDurationHours":0})", false},
        {R"({"interval":25})", false},
        {R"({"interval":25,"coinThreshold":-1,"visibleDurationHours":2})", false},
        {R"({"interval":25,"visibleDurationHours":10000000000})", false},
    });
}

TEST(OfferConfigValidity, FlashPackRefusesAWindowOrACooldownRunningBackwards) {
    // Zero is allowed for both lengths here, unlike the milestone offer's window; only negative or
    // oversized values are refused. An empty object is usable because the record starts from
    // working defaults.
    ExpectUsable<FlashPackConfig>({
        {R"({"enabled":true,"variationIndex":0,"startLevel":6,"durationHours":10,"cooldownHours":72})", true},
        {R"({"durationHours":1,"cooldownHours":0})", true},
        {"{}", true},
        {R"({"durationHours":0})", true},
        {R"({"durationHours":-10})", false},
        {R"({"cooldownHours":-1})", false},
        {R"({"durationHours":99999999999})", false},
    });
}

TEST(OfferConfigValidity, MissingMembersKeepTheRecordsOwnValues) {
    // The three record offers start all zero, so a text without "enabled" is a disabled offer; the
    // flash pack's record starts at its code defaults.
    const auto fail = FailOfferConfig::FromJson(
        R"({"startLevel":1,"endLevel":2,"defaultTimeSeconds":1,"multipliers":[2]})");
    // Tests that a record exists before its validity, and stops the test on failure, since the
    // next lines dereference it.
    ASSERT_TRUE(fail && fail->IsValid());
    EXPECT_FALSE(fail->Enabled);
    EXPECT_EQ(fail->CoinThreshold, 0);
    const auto levelEnd = LevelEndOfferConfig::FromJson(R"({"startLevel":1,"endLevel":2,"interval":1})");
    ASSERT_TRUE(levelEnd && levelEnd->IsValid());
    EXPECT_FALSE(levelEnd->Enabled);
    const auto milestone = MilestoneOfferConfig::FromJson(R"({"interval":1,"visibleDurationHours":1})");
    ASSERT_TRUE(milestone && milestone->IsValid());
    EXPECT_FALSE(milestone->Enabled);
    // Only the level is given, so the other three values read below must come from the record's
    // own initial state.
    const auto flash = FlashPackConfig::FromJson(R"({"startLevel":3})");
    ASSERT_TRUE(flash);
    EXPECT_TRUE(flash->enabled);
    EXPECT_EQ(flash->startLevel, 3);
    EXPECT_EQ(flash->durationHours, 24);
    EXPECT_EQ(flash->cooldownHours, 72);
}

TEST(OfferConfigValidity, AMemberOfTheWrongKindIsAnErrorNamingIt) {
    try {
        // Here the text is valid JSON but holds a string where a number belongs. That throws,
        // while the out-of-range numbers above merely give an unusable record.
        static_cast<void>(LevelEndOfferConfig::FromJson(R"({"interval":"three"})"));
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        // Searching with the quotes included makes sure the message names the member itself.
        EXPECT_NE(std::string(error.what()).find("\"interval\""), std::string::npos) << error.what();
    }
}

TEST(OfferConfigLayouts, TheLevelEndAndMilestoneOffersNumberTheirLayoutsOppositeWays) {
    struct Case {
        int raw;
        LevelEndOfferUIType levelEnd;
        MilestoneOfferUIType milestone;
        FailOfferUIType fail;
    };
    // Each offer has one number that selects its special layout, and any other number tried here
    // gives the other one: 0 is the bottom layout for the level end offer, 1 is the bottom layout
    // for the milestone offer and 1 is the banner for the fail offer. The values 2, 7 and -1 show
    // that unknown numbers are not errors.
    for (const Case& c : {Case{0, LevelEndOfferUIType::BottomLayout, MilestoneOfferUIType::CenterPopup,
                               FailOfferUIType::Popup},
                          Case{1, LevelEndOfferUIType::CenterPopup, MilestoneOfferUIType::BottomLayout,
                               FailOfferUIType::Banner},
                          Case{2, LevelEndOfferUIType::CenterPopup, MilestoneOfferUIType::CenterPopup,
                               FailOfferUIType::Popup},
                          Case{7, LevelEndOfferUIType::CenterPopup, MilestoneOfferUIType::CenterPopup,
                               FailOfferUIType::Popup},
                          Case{-1, LevelEndOfferUIType::CenterPopup, MilestoneOfferUIType::CenterPopup,
                               FailOfferUIType::Popup}}) {
        SCOPED_TRACE(c.raw);
        LevelEndOfferConfig levelEnd;
        // The raw number is set directly, so the mapping is tested apart from parsing.
        levelEnd.UITypeRaw = c.raw;
        MilestoneOfferConfig milestone;
        milestone.UITypeRaw = c.raw;
        FailOfferConfig fail;
        fail.UITypeRaw = c.raw;
        EXPECT_EQ(levelEnd.UIType(), c.levelEnd);
        EXPECT_EQ(milestone.UIType(), c.milestone);
        EXPECT_EQ(fail.UIType(), c.fail);
    }
}

TEST(OfferConfigDefaults, TheCodeDefaultsDifferFromTheRemoteDefaultsWhereTheyShould) {
    const FailOfferConfig fail = FailOfferConfigProvider::GetDefaultConfig();
    EXPECT_TRUE(fail.Enabled);
    EXPECT_EQ(fail.StartLevel, 1);
    EXPECT_EQ(fail.EndLevel, 300);
    // The built-in remote text has 3000 here, so the marker can tell the two sets of defaults
    // apart.
    EXPECT_EQ(fail.CoinThreshold, 2500);
    EXPECT_FLOAT_EQ(fail.DefaultTimeSeconds, 60);
    EXPECT_EQ(fail.Durations, (std::vector<float>{50, 100}));
    // One more than the two bounds, as IsValid demands.
    EXPECT_EQ(fail.Multipliers, (std::vector<float>{1.5f, 1.25f, 1.1f}));
    EXPECT_TRUE(fail.IsValid());

    const LevelEndOfferConfig levelEnd = LevelEndOfferConfigProvider::GetDefaultConfig();
    EXPECT_TRUE(levelEnd.Enabled);
    EXPECT_EQ(levelEnd.StartLevel, 1);
    EXPECT_EQ(levelEnd.EndLevel, 300);
    // Also apart from the remote text's 3000.
    EXPECT_EQ(levelEnd.CoinThreshold, 2000);
    EXPECT_EQ(levelEnd.UIType(), LevelEndOfferUIType::BottomLayout);
    EXPECT_EQ(levelEnd.Interval, 3);

    const MilestoneOfferConfig milestone = MilestoneOfferConfigProvider::GetDefaultConfig();
    EXPECT_TRUE(milestone.Enabled);
    // Equal to the built-in remote interval, so for this offer the marker cannot tell the two
    // defaults apart.
    EXPECT_EQ(milestone.Interval, 25);
    EXPECT_EQ(milestone.CoinThreshold, 100000000);
    EXPECT_EQ(milestone.UIType(), MilestoneOfferUIType::CenterPopup);
    EXPECT_EQ(milestone.VisibleDurationHours, 2);

    // A record built without any text already holds the code defaults; its 24 hours differ from
    // the 10 of the built-in remote text.
    const FlashPackConfig flash;
    EXPECT_TRUE(flash.enabled);
    EXPECT_EQ(flash.variationIndex, 0);
    EXPECT_EQ(flash.startLevel, 6);
    EXPECT_EQ(flash.durationHours, 24);
    EXPECT_EQ(flash.cooldownHours, 72);
}

}  // namespace
