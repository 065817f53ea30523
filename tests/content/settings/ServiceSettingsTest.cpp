/*
 * Checks the settings that ServiceSettings registers: their environment variable names, their
 * placeholder values and the shapes their validators accept. Values go in through
 * Settings::Override, which throws on a badly shaped one, and come out through Settings::Get or
 * through code that reads the setting, such as the milestone table and the application identifier.
 * Settings are shared by the whole process, so each test registers them first and drops its
 * overrides at the end.
 */
#include "content/settings/ServiceSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "backend/api/KerboApi.h"
#include "engine/app/Application.h"
#include "engine/settings/Settings.h"
#include "game/analytics/AdjustManager.h"
#include "game/analytics/MyAdjustEventManager.h"
#include "game/common/Links/LinkSettings.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Plumwick::Content::ServiceSettings;

class ServiceSettingsTest : public ::testing::Test {
protected:
    // Runs before each test in the same process, so registering again has to be harmless; the
    // first test checks that explicitly.
    void SetUp() override { ServiceSettings::Register(); }
    // Without this an overridden value would leak into the next test and hide the placeholder it
    // expects.
    void TearDown() override { Engine::Settings::ClearOverrides(); }
};

const char* TOKEN = Plumwick::Analytics::AdjustManager::APP_TOKEN_SETTING;
const char* GAME_ID = Kerbo::Api::KerboApi::GAME_ID_SETTING;
using Plumwick::Analytics::MyAdjustEventManager;
// Read during static initialisation, before a test has registered anything. Index 1 is the level
// 20 milestone, as the check on events[1] below confirms.
const char* LEVEL_20_TOKEN = MyAdjustEventManager::Milestones()[1].tokenSetting;

TEST_F(ServiceSettingsTest, PlaceholdersAreTheBuiltInValuesAndPassTheirOwnChecks) {
    EXPECT_EQ(Engine::Settings::EnvironmentVariable(TOKEN), "PLUMWICK_ATTRIBUTION_APP_TOKEN");
    EXPECT_EQ(Engine::Settings::EnvironmentVariable(GAME_ID), "PLUMWICK_BACKEND_GAME_ID");
    // A variable set on the machine takes the place of the built-in value, so the placeholder is
    // compared only when the variable is absent.
    if (std::getenv("PLUMWICK_ATTRIBUTION_APP_TOKEN") == nullptr) {
        EXPECT_EQ(Engine::Settings::Get(TOKEN), ServiceSettings::ATTRIBUTION_APP_TOKEN_PLACEHOLDER);
    }
    if (std::getenv("PLUMWICK_BACKEND_GAME_ID") == nullptr) {
        EXPECT_EQ(Engine::Settings::Get(GAME_ID), ServiceSettings::BACKEND_GAME_ID_PLACEHOLDER);
    }
    // The checks return a problem or nothing, so a false result means the value is accepted.
    EXPECT_FALSE(ServiceSettings::AppTokenProblem(ServiceSettings::ATTRIBUTION_APP_TOKEN_PLACEHOLDER));
    EXPECT_FALSE(ServiceSettings::GameIdProblem(ServiceSettings::BACKEND_GAME_ID_PLACEHOLDER));
    EXPECT_NO_THROW(ServiceSettings::Register()) << "registering twice is harmless";
}

TEST_F(ServiceSettingsTest, OnlyWellShapedValuesAreTaken) {
    // The app token has 12 characters and the event tokens 6; one more or one fewer is refused,
    // and so are capitals and hyphens. The game id is a GUID in 8-4-4-4-12 groups, in either case.
    // One row only moves a hyphen, giving 7-5-4-4-12: length and digits are still right, so it
    // fails on the grouping alone.
    const struct {
        const char* setting;
        const char* value;
        bool good;
    } cases[] = {
        {TOKEN, "a1b2c3d4e5f6", true},
        {TOKEN, "a1b2c3d4e5f", false},
        {TOKEN, "a1b2c3d4e5f67", false},
        {TOKEN, "A1B2C3D4E5F6", false},
        {TOKEN, "a1b2c3d4e5f-", false},
        {TOKEN, "", false},
        {GAME_ID, "3f2b8a10-5c1d-4e6f-9a7b-0c1d2e3f4a5b", true},
        {GAME_ID, "3F2B8A10-5C1D-4E6F-9A7B-0C1D2E3F4A5B", true},
        {GAME_ID, "3f2b8a105c1d4e6f9a7b0c1d2e3f4a5b", false},
        {GAME_ID, "3f2b8a10-5c1d-4e6f-9a7b-0c1d2e3f4a5", false},
        {GAME_ID, "3f2b8a10-5c1d-4e6f-9a7b-0c1d2e3f4a5bb", false},
        {GAME_ID, "3f2b8a1-05c1d-4e6f-9a7b-0c1d2e3f4a5b", false},
        {GAME_ID, "3f2b8a10-5c1d-4e6f-9a7b-0c1d2e3f4a5g", false},
        {GAME_ID, "", false},
        {LEVEL_20_TOKEN, "abc123", true},
        {LEVEL_20_TOKEN, "abc12", false},
        {LEVEL_20_TOKEN, "abc1234", false},
        {LEVEL_20_TOKEN, "ABC123", false},
        {MyAdjustEventManager::LEVEL_COMPLETE_TOKEN_SETTING, "lc0001", true},
        {MyAdjustEventManager::LEVEL_COMPLETE_TOKEN_SETTING, "lc-001", false},
    };
    for (const auto& entry : cases) {
        // The rows share the same check lines, so the trace is what tells which one failed.
        SCOPED_TRACE(std::string(entry.setting) + " = " + entry.value);
        if (entry.good) {
            Engine::Settings::Override(entry.setting, entry.value);
            EXPECT_EQ(Engine::Settings::Get(entry.setting), entry.value);
        } else {
            EXPECT_THROW(Engine::Settings::Override(entry.setting, entry.value), std::invalid_argument);
        }
    }
}

TEST_F(ServiceSettingsTest, TheEventTokensReachTheMilestoneTableInLevelOrder) {
    for (const auto& milestone : MyAdjustEventManager::Milestones()) {
        SCOPED_TRACE(milestone.tokenSetting);
        EXPECT_FALSE(MyAdjustEventManager::EventTokenProblem(milestone.placeholder));
    }
    // Has to come before BuildLevelEvents, which reads the tokens at the time it is called.
    Engine::Settings::Override(LEVEL_20_TOKEN, "xyz789");
    const auto events = MyAdjustEventManager::BuildLevelEvents();
    // Stops the test on a wrong size, because the lines below index into the list.
    ASSERT_EQ(events.size(), 12u);
    EXPECT_EQ(events[1].first, 20);
    EXPECT_EQ(events[1].second.EventToken, "xyz789");
    EXPECT_FLOAT_EQ(events[1].second.MinTime, 2.0f);
    // Fails only where a level is lower than the one before it; two equal neighbours would still
    // count as sorted.
    EXPECT_TRUE(std::is_sorted(events.begin(), events.end(),
                               [](const auto& a, const auto& b) { return a.first < b.first; }));
}

TEST_F(ServiceSettingsTest, AProblemNeverRepeatsTheValue) {
    // Twelve characters, so the length is right and the capitals are what gets it refused.
    const std::string token = "secretTOKEN1";
    const auto problem = ServiceSettings::AppTokenProblem(token);
    // The optional must hold a message before the next line dereferences it.
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->find(token), std::string::npos);
    const std::string id = "not-a-guid-secret";
    ASSERT_TRUE(ServiceSettings::GameIdProblem(id));
    EXPECT_EQ(ServiceSettings::GameIdProblem(id)->find(id), std::string::npos);
}

TEST_F(ServiceSettingsTest, ThePublisherAddressesAndThePackageIdAreRegisteredWithTheirPlaceholders) {
    using Plumwick::LinkSettings;
    const struct {
        const char* setting;
        const char* placeholder;
    } cases[] = {
        {LinkSettings::SUPPORT_EMAIL_SETTING, "support@example.com"},
        {LinkSettings::PRIVACY_URL_SETTING, "https://example.com/privacy"},
        {LinkSettings::TERMS_URL_SETTING, "https://example.com/terms"},
        {LinkSettings::SHARE_LINK_SETTING, "https://example.com/plumwick"},
        {Engine::Application::IDENTIFIER_SETTING, "com.example.plumwick"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.setting);
        // Checked before the value is read, so a missing registration ends the test with a clear
        // message.
        ASSERT_TRUE(Engine::Settings::IsRegistered(entry.setting));
        if (std::getenv(Engine::Settings::EnvironmentVariable(entry.setting).c_str()) == nullptr) {
            EXPECT_EQ(Engine::Settings::Get(entry.setting), entry.placeholder);
        }
    }
    EXPECT_EQ(Engine::Settings::EnvironmentVariable(Engine::Application::IDENTIFIER_SETTING),
              "PLUMWICK_PACKAGE_ID");
}

TEST_F(ServiceSettingsTest, ThePackageIdIsTheEnginesIdentifierAndMustBeDotted) {
    // A digit and an underscore are allowed within a part.
    Engine::Settings::Override(Engine::Application::IDENTIFIER_SETTING, "com.publisher.plumwick_2");
    EXPECT_EQ(Engine::Application::Identifier(), "com.publisher.plumwick_2");
    // The identifier needs at least two parts with a dot between them and no part left out, as in
    // "com..plumwick". The last three have their dot or separator but contain a space, "&" and
    // "=", or a slash.
    for (const char* bad : {"", "plumwick", "com..plumwick", "com.plumwick.", ".com.plumwick",
                            "com.plum wick", "com.plumwick&x=1", "com/plumwick"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Engine::Settings::Override(Engine::Application::IDENTIFIER_SETTING, bad),
                     std::invalid_argument);
    }
}

}  // namespace
