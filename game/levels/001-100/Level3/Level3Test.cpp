#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level3/Level3.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/shell/UI/MenuButton.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level3;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_NO = 3;

LevelHarness::Options Level(const char* locale) {
    LevelHarness::Options options;
    options.levelNo = LEVEL_NO;
    options.locale = locale;
    return options;
}

Engine::SceneObject& Named(LevelHarness& harness, const std::string& name) {
    Engine::SceneObject* object = harness.Find(name);
    if (object == nullptr) {
        throw std::logic_error("no " + name);
    }
    return *object;
}

size_t PlaysOf(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

class Level3Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level3Test, TheThirdTapOfTheCircleWinsWithARisingSoundPerTap) {
    LevelHarness harness(Level(GetParam()));
    ASSERT_TRUE(harness.LevelOpen());

    harness.Tap("CircleButton");
    harness.Tap("CircleButton");
    EXPECT_EQ(harness.RunUntilFinished(1.5), std::nullopt) << "two taps are not enough";
    EXPECT_EQ(PlaysOf("3_Circle_Tap_1"), 1u);
    EXPECT_EQ(PlaysOf("3_Circle_Tap_2"), 1u);
    EXPECT_EQ(PlaysOf("3_Circle_Tap_3"), 0u);

    harness.Tap("CircleButton");
    EXPECT_EQ(PlaysOf("3_Circle_Tap_3"), 1u);
    EXPECT_TRUE(Named(harness, "SuccessRing").ActiveSelf()) << "the success effects show at the third tap";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level3Test, ::testing::Values("en", "ar"));

TEST(Level3Test, TheSwitchStandsNearTheTopRightCorner) {
    LevelHarness harness(Level("en"));
    ASSERT_TRUE(harness.LevelOpen());
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 viewport = camera->WorldToViewportPoint(Named(harness, "SwitchParent").GetTransform().Position());
    EXPECT_NEAR(viewport.x, Level3::SWITCH_VIEWPORT_X, 1e-3f);
    EXPECT_NEAR(viewport.y, Level3::SWITCH_VIEWPORT_Y, 1e-3f);
}

// The switch flips the scene and the shell's menu button between dark and light, back and forth,
// and never decides the level.
TEST(Level3Test, FlippingTheSwitchRecoloursSceneAndMenuButtonButNeverWins) {
    LevelHarness harness(Level("en"));
    ASSERT_TRUE(harness.LevelOpen());
    auto* menu = Engine::FindObjectOfType<MenuButton>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->darkTheme.Get(), nullptr);
    ASSERT_NE(menu->lightTheme.Get(), nullptr);
    Engine::SceneObject& dark = Named(harness, "DarkMode");
    Engine::SceneObject& light = Named(harness, "LightMode");
    Engine::SceneObject& knob = Named(harness, "SwitchKnob");
    EXPECT_TRUE(dark.ActiveSelf());
    EXPECT_FALSE(light.ActiveSelf());
    EXPECT_TRUE(menu->darkTheme->ActiveSelf()) << "the level opens dark, as the switch shows";

    struct Flip {
        bool dark;
        const char* knobPoint;
    };
    const Flip flips[] = {{false, "SwitchLightPoint"}, {true, "SwitchDarkPoint"}, {false, "SwitchLightPoint"}};
    size_t expectedSounds = 0;
    for (const Flip& flip : flips) {
        SCOPED_TRACE(flip.dark ? "to dark" : "to light");
        harness.Tap("SwitchTrack");
        harness.RunFor(0.6);
        EXPECT_EQ(dark.ActiveSelf(), flip.dark);
        EXPECT_EQ(light.ActiveSelf(), !flip.dark);
        EXPECT_EQ(menu->darkTheme->ActiveSelf(), flip.dark);
        EXPECT_EQ(menu->lightTheme->ActiveSelf(), !flip.dark);
        EXPECT_LT(glm::length(knob.GetTransform().Position() -
                              Named(harness, flip.knobPoint).GetTransform().Position()),
                  1e-3f);
        EXPECT_EQ(PlaysOf("3_Switch_Toggle"), ++expectedSounds);
    }
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);

    for (int tap = 0; tap < 3; ++tap) {
        harness.Tap("CircleButton");
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success) << "the light look wins as well";
}

}  // namespace
