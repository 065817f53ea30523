/*
 * Checks the four link settings: their default values, the environment variable names they map to,
 * and the validation that runs when a value is overridden. Accessors on LinkSettings read what
 * Engine::Settings holds, and an override that fails its check throws std::invalid_argument.
 */
#include "game/common/Links/LinkSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/settings/Settings.h"

namespace {

using Plumwick::LinkSettings;

class LinkSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { LinkSettings::Register(); }
    // Overrides live in Engine::Settings and not in the fixture, so they would carry over into the
    // next test if not cleared.
    void TearDown() override { Engine::Settings::ClearOverrides(); }
};

TEST_F(LinkSettingsTest, PlaceholdersAreTheDefaultsAndPassTheirChecks) {
    const struct {
        const char* setting;
        const char* placeholder;
        std::string (*read)();
    } cases[] = {
        {LinkSettings::SUPPORT_EMAIL_SETTING, "support@example.com", LinkSettings::SupportEmail},
        {LinkSettings::PRIVACY_URL_SETTING, "https://example.com/privacy", LinkSettings::PrivacyPolicyUrl},
        {LinkSettings::TERMS_URL_SETTING, "https://example.com/terms", LinkSettings::TermsOfUseUrl},
        {LinkSettings::SHARE_LINK_SETTING, "https://example.com/plumwick", LinkSettings::ShareLink},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.setting);
        EXPECT_EQ(Engine::Settings::EnvironmentVariable(entry.setting),
                  std::string("PLUMWICK_") + entry.setting);
        // A variable set on the machine running the test may replace the default, so the
        // placeholder is compared only when the variable is unset.
        if (std::getenv(Engine::Settings::EnvironmentVariable(entry.setting).c_str()) == nullptr) {
            EXPECT_EQ(entry.read(), entry.placeholder);
        }
        // Overriding runs the setting's check, so a placeholder that broke its own rule would
        // throw here. It comes after the read, which must see the default and not the override.
        Engine::Settings::Override(entry.setting, entry.placeholder);
    }
    EXPECT_NO_THROW(LinkSettings::Register()) << "registering twice is harmless";
}

// In a mailto link '?' starts the header fields and '&' separates them, so an address holding
// either would be cut short and the rest read as fields. Web links may keep a query and a
// fragment, but need https in either letter case, something after the scheme, and no spaces or
// line breaks.
TEST_F(LinkSettingsTest, AnAddressThatWouldBreakItsLinkIsRefused) {
    const struct {
        const char* setting;
        const char* value;
        bool good;
    } cases[] = {
        {LinkSettings::SUPPORT_EMAIL_SETTING, "help.desk+games@publisher.example", true},
        {LinkSettings::SUPPORT_EMAIL_SETTING, "help@publisher.example?cc=spy@evil.example", false},
        {LinkSettings::SUPPORT_EMAIL_SETTING, "help@publisher.example&body=x", false},
        {LinkSettings::SUPPORT_EMAIL_SETTING, "help me@publisher.example", false},
        {LinkSettings::SUPPORT_EMAIL_SETTING, "help@publisher.example#x", false},
        {LinkSettings::SUPPORT_EMAIL_SETTING, "a@b@c", false},
        {LinkSettings::SUPPORT_EMAIL_SETTING, "@publisher.example", false},
        {LinkSettings::SUPPORT_EMAIL_SETTING, "help@", false},
        {LinkSettings::SUPPORT_EMAIL_SETTING, "", false},
        {LinkSettings::PRIVACY_URL_SETTING, "https://publisher.example/privacy?lang=en#top", true},
        {LinkSettings::PRIVACY_URL_SETTING, "HTTPS://publisher.example/privacy", true},
        {LinkSettings::PRIVACY_URL_SETTING, "http://publisher.example/privacy", false},
        {LinkSettings::PRIVACY_URL_SETTING, "https://", false},
        {LinkSettings::TERMS_URL_SETTING, "javascript:alert(1)", false},
        {LinkSettings::TERMS_URL_SETTING, "https://publisher.example/terms of use", false},
        {LinkSettings::SHARE_LINK_SETTING, "https://play.example/store/apps?id=com.example.plumwick", true},
        {LinkSettings::SHARE_LINK_SETTING, "https://example.com/\nplumwick", false},
        {LinkSettings::SHARE_LINK_SETTING, "", false},
    };
    for (const auto& entry : cases) {
        // Settings repeat across rows, so the trace needs the value as well to identify the
        // failing one.
        SCOPED_TRACE(std::string(entry.setting) + " = " + entry.value);
        if (entry.good) {
            Engine::Settings::Override(entry.setting, entry.value);
            EXPECT_EQ(Engine::Settings::Get(entry.setting), entry.value);
        } else {
            EXPECT_THROW(Engine::Settings::Override(entry.setting, entry.value), std::invalid_argument);
        }
    }
}

}  // namespace
