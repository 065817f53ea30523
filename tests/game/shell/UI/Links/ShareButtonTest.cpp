/*
 * Presses the share button and examines the request handed to the recording services: its texts,
 * its target and, depending on the chosen result, whether an analytics event follows. The fixture
 * supplies designer settings with an iOS and an Android link. The tests expect the Android one, or
 * the share-link setting when the designer settings are default-constructed.
 */
#include "game/shell/UI/Links/ShareButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Utilities/KerboUtil.h"
#include "engine/content/Localization.h"
#include "engine/settings/Settings.h"
#include "game/common/Links/LinkSettings.h"
#include "game/shell/Services/GameplaySettings.h"
#include "tests/game/shell/UI/Links/LinkButtonScene.h"

namespace {

using Plumwick::ShareButton;

class ShareButtonTest : public Plumwick::Testing::Links::LinkButtonScene {
protected:
    void SetUp() override {
        // The base set-up comes first because AddLinkButton needs its scene. The button and the
        // settings are then assigned while the object is still inactive.
        LinkButtonScene::SetUp();
        _share = &AddLinkButton<ShareButton>(_button);
        _share->shareButton = _button;
        _share->_gameplaySettings = std::make_shared<const Plumwick::GameplaySettings>(
            "https://ios.example/plumwick", "https://android.example/plumwick");
        _share->GetSceneObject().SetActive(true);
    }

    Engine::Button* _button = nullptr;
    ShareButton* _share = nullptr;
};

TEST_F(ShareButtonTest, ThePressSharesTheAndroidLinkInTheLocalizedText) {
    for (const char* locale : {"en", "ar", "ja"}) {
        SCOPED_TRACE(locale);
        // The button is already active here, so its text must follow the locale selected at the
        // time of each press.
        SelectLocale(locale);
        const size_t before = _recording->Shares().size();
        Press();
        ASSERT_EQ(_recording->Shares().size(), before + 1);
        const Engine::ShareRequest& sent = _recording->Shares().back();
        EXPECT_EQ(sent.title, Plumwick::LinkSettings::ProductName());
        EXPECT_FALSE(sent.subject.has_value());
        EXPECT_FALSE(sent.url.has_value());
        EXPECT_TRUE(sent.targetPackage.empty()) << "the system chooser";
        ASSERT_TRUE(sent.text.has_value());
        EXPECT_EQ(*sent.text,
                  Engine::Localization::GetLocalizedString(ShareButton::TABLE, ShareButton::SHARE_TEXT_KEY,
                                                           {"https://android.example/plumwick"}));
        // The expected text above comes from the same table, so this check also catches a
        // translation that has no place for the link.
        EXPECT_NE(sent.text->find("https://android.example/plumwick"), std::string::npos);
    }
    EXPECT_FALSE(Plumwick::Ads::AppOpenAdManager::IsSafeExit()) << "sharing marks no safe exit";
}

TEST_F(ShareButtonTest, OnlyACompletedShareIsReported) {
    const struct {
        Engine::ShareResult result;
        // Totals since the test began, as SentEvents does not start over between rows. Shared must
        // stay last: placed first, it would make the other two rows see 1 instead of 0.
        size_t events;
    } cases[] = {{Engine::ShareResult::NotShared, 0},
                 {Engine::ShareResult::Undetermined, 0},
                 {Engine::ShareResult::Shared, 1}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.result));
        _recording->shareResult = entry.result;
        Press();
        EXPECT_EQ(SentEvents().size(), entry.events);
    }
    EXPECT_EQ(SentEvents().back().at("name"), "c_settings");
    EXPECT_EQ(SentEvents().back().at("parameters"), SettingsEvent("share"));
}

TEST_F(ShareButtonTest, WithoutDesignerSettingsTheShareLinkSettingIsShared) {
    Engine::Settings::Override(Plumwick::LinkSettings::SHARE_LINK_SETTING, "https://store.example/p?id=1");
    // Replaces the fixture's links after activation, so the press must work with the new settings
    // and fall back to the override.
    _share->_gameplaySettings = std::make_shared<const Plumwick::GameplaySettings>();
    Press();
    ASSERT_EQ(_recording->Shares().size(), 1u);
    EXPECT_NE(_recording->Shares()[0].text->find("https://store.example/p?id=1"), std::string::npos);
}

}  // namespace
