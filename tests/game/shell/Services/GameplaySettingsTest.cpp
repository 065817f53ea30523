/*
 * Checks which of the two store links is used for sharing and where the links come from when none
 * are given.
 */
#include "game/shell/Services/GameplaySettings.h"

#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "game/common/Links/LinkSettings.h"

namespace {

using Plumwick::GameplaySettings;
using Plumwick::LinkSettings;

// The iOS link is the first constructor argument and the Android link the second, so swapped
// arguments would fail here.
TEST(GameplaySettingsTest, TheAndroidLinkIsTheShareLink) {
    const GameplaySettings designed("https://ios.example/p", "https://android.example/p");
    EXPECT_EQ(designed.AppShareLink(), "https://android.example/p");
    EXPECT_EQ(designed.AppShareLinkiOS(), "https://ios.example/p");
}

TEST(GameplaySettingsTest, BothLinksDefaultToTheShareLinkSetting) {
    LinkSettings::Register();
    Engine::Settings::Override(LinkSettings::SHARE_LINK_SETTING, "https://publisher.example/get-plumwick");
    // Built while the override is in force.
    const GameplaySettings defaults;
    EXPECT_EQ(defaults.AppShareLink(), "https://publisher.example/get-plumwick");
    EXPECT_EQ(defaults.AppShareLinkiOS(), "https://publisher.example/get-plumwick");
    EXPECT_EQ(defaults.AppShareLinkAndroid(), "https://publisher.example/get-plumwick");
    // Overrides are process-wide and would otherwise reach later tests.
    Engine::Settings::ClearOverrides();
}

}  // namespace
