/*
 * Checks that a tap on the privacy or terms button opens exactly one page, the one from the link
 * settings, marks a safe exit and reports one settings event. The tests differ in the button class
 * and in whether the URL setting is overridden, and leave the rest to ExpectPageOpened.
 */
#include "game/shell/UI/Links/PrivacyPolicyButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/settings/Settings.h"
#include "game/common/Links/LinkSettings.h"
#include "game/shell/UI/Links/TermsOfUseButton.h"
#include "tests/game/shell/UI/Links/LinkButtonScene.h"

namespace {

using Plumwick::LinkSettings;
using QuillonLegacy::PrivacyPolicyButton;
using QuillonLegacy::TermsOfUseButton;

class PrivacyPolicyButtonTest : public Plumwick::Testing::Links::LinkButtonScene {
protected:
    // Adds the button of the kind, presses it and checks what left the game.
    template <class T>
    void ExpectPageOpened(Engine::Ref<Engine::Button> T::*field, const char* type, const std::string& page) {
        Engine::Button* button = nullptr;
        T& link = AddLinkButton<T>(button);
        // field is a pointer to member, which lets one helper serve both classes although their
        // button fields have different names.
        link.*field = button;
        link.GetSceneObject().SetActive(true);
        Press();
        EXPECT_TRUE(Plumwick::Ads::AppOpenAdManager::IsSafeExit());
        // A fatal check, because the next line reads element 0.
        ASSERT_EQ(_recording->OpenedUrls().size(), 1u);
        EXPECT_EQ(_recording->OpenedUrls()[0], page);
        const auto events = SentEvents();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].at("name"), "c_settings");
        EXPECT_EQ(events[0].at("parameters"), SettingsEvent(type));
    }
};

TEST_F(PrivacyPolicyButtonTest, OpensTheDefaultPrivacyPage) {
    ExpectPageOpened(&PrivacyPolicyButton::privacyPolicyButton, "privacy_policy",
                     LinkSettings::DEFAULT_PRIVACY_URL);
}

TEST_F(PrivacyPolicyButtonTest, OpensTheSetPrivacyPage) {
    Engine::Settings::Override(LinkSettings::PRIVACY_URL_SETTING, "https://publisher.example/legal/privacy");
    ExpectPageOpened(&PrivacyPolicyButton::privacyPolicyButton, "privacy_policy",
                     "https://publisher.example/legal/privacy");
}

TEST_F(PrivacyPolicyButtonTest, TheTermsButtonOpensTheSetTermsPage) {
    // The default is checked before the override, since TermsOfUseUrl is expected to give the set
    // address afterwards.
    EXPECT_EQ(LinkSettings::TermsOfUseUrl(), LinkSettings::DEFAULT_TERMS_URL);
    Engine::Settings::Override(LinkSettings::TERMS_URL_SETTING, "https://publisher.example/legal/terms");
    ExpectPageOpened(&TermsOfUseButton::termsOfUseButton, "terms", "https://publisher.example/legal/terms");
}

}  // namespace
