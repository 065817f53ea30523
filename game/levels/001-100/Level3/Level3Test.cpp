/*
 * Plays level 3 through a harness that opens the level in a chosen language, taps objects by name
 * and lets time run. Results are read from three places: the finish status, the silent audio
 * backend's record of plays, and the state of objects in the scene. The harness comes first in
 * each test, because the lookups of the level, the camera and the menu button need an open level.
 * The cases cover the win by tapping the circle, the place of the switch on screen, and the
 * switch's effect on the look of scene and menu.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/async/Task.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/levels/001-100/Level3/Level3.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/shell/UI/Layouts/GameplayLayoutController.h"
#include "game/shell/UI/MenuButton.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level3;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 3;

// Counts the recorded plays of one sound group; 0 means the group has not sounded.
size_t PlaysOf(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

class Level3Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level3Test, TheThirdTapOfTheCircleWinsWithARisingSoundPerTap) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());

    harness.Tap("CircleButton");
    harness.Tap("CircleButton");
    // An empty result means the time ran out with the level undecided. The wait of 1.5 seconds
    // also catches a win that would come late after the second tap.
    EXPECT_EQ(harness.RunUntilFinished(1.5), std::nullopt) << "two taps are not enough";
    EXPECT_EQ(PlaysOf("3_Circle_Tap_1"), 1u);
    EXPECT_EQ(PlaysOf("3_Circle_Tap_2"), 1u);
    EXPECT_EQ(PlaysOf("3_Circle_Tap_3"), 0u);

    harness.Tap("CircleButton");
    EXPECT_EQ(PlaysOf("3_Circle_Tap_3"), 1u);
    // Read straight after the tap, before more time is run, so the ring may not wait for the level
    // to finish.
    EXPECT_TRUE(harness.Get("SuccessRing").ActiveSelf()) << "the success effects show at the third tap";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// Taps after the third are silent and change nothing, whether they still reach the level (the
// circle is only switched off) or the win's overlay takes them first.
TEST(Level3Test, TapsAfterTheThirdAreSilentAndChangeNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    auto* level = Engine::FindObjectOfType<Level3>();
    ASSERT_NE(level, nullptr);
    // Five taps are two more than the win needs.
    for (int tap = 0; tap < 5; ++tap) {
        harness.Tap("CircleButton");
    }
    // Only a lower bound: the count depends on how many of the extra taps still reach the level,
    // so 3, 4 and 5 all pass.
    EXPECT_GE(level->buttonClickCount, 3);
    EXPECT_EQ(PlaysOf("3_Circle_Tap_1"), 1u);
    EXPECT_EQ(PlaysOf("3_Circle_Tap_2"), 1u);
    EXPECT_EQ(PlaysOf("3_Circle_Tap_3"), 1u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The prefix names these runs EnglishAndArabic/Level3Test, which keeps them apart from the plain
// TEST cases that also use the suite name Level3Test.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level3Test, ::testing::Values("en", "ar"));

TEST(Level3Test, TheSwitchStandsNearTheTopRightCorner) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Viewport coordinates are fractions of the view, so the tolerance below is a thousandth of
    // its width or height.
    const glm::vec3 viewport =
        camera->WorldToViewportPoint(harness.Get("SwitchParent").GetTransform().Position());
    EXPECT_NEAR(viewport.x, Level3::SWITCH_VIEWPORT_X, 1e-3f);
    EXPECT_NEAR(viewport.y, Level3::SWITCH_VIEWPORT_Y, 1e-3f);
}

// Screen pixels, from the bottom left.
struct ScreenBox {
    glm::vec2 low;
    glm::vec2 high;

    // At least `gap` pixels apart on one axis.
    bool ClearOf(const ScreenBox& other, float gap) const {
        // One true comparison is enough, as boxes separated on one axis can't overlap. With a gap
        // of 8, a box starting at x = 108 is clear of one ending at x = 100; starting at 107 it
        // must be clear on another side.
        return low.x >= other.high.x + gap || other.low.x >= high.x + gap || low.y >= other.high.y + gap ||
               other.low.y >= high.y + gap;
    }
};

ScreenBox BoxOf(const Engine::Transform& ui) {
    // The shell's layout is a screen-overlay canvas: its world is the screen.
    const auto corners = ui.GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite and serve as low and high, which describes the
    // rectangle only while it is not rotated.
    return {glm::vec2(corners[0]), glm::vec2(corners[2])};
}

// On a 9:16 screen the switch stands clear of the shell's top bar: of the level number, the hint
// button and the hint button's ring.
TEST(Level3Test, TheSwitchSitsClearOfTheLevelNumberAndTheHintButton) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // The distances below are meant for this screen shape alone, so the test stops here on any
    // other.
    ASSERT_NEAR(static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height()),
                9.0f / 16.0f, 1e-3f);
    const Engine::Camera& camera = *Engine::Camera::Main();
    // Starts inside out, so the first part replaces both corners; the second can then only widen
    // the box.
    ScreenBox switchBox{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const char* part : {"SwitchTrack", "SwitchKnob"}) {
        const Engine::Bounds bounds = harness.Get(part).GetComponent<Engine::SpriteRenderer>()->GetBounds();
        // Sprite bounds are in world units and must become pixels before they can be compared with
        // the top bar's boxes.
        switchBox.low = glm::min(switchBox.low, glm::vec2(camera.WorldToScreenPoint(bounds.Min())));
        switchBox.high = glm::max(switchBox.high, glm::vec2(camera.WorldToScreenPoint(bounds.Max())));
    }

    // The layout controller arrives through a task. A few frames are run for it to complete, and
    // its result is read only once that is asserted.
    const Engine::Task<Plumwick::GameplayLayoutController*> layout =
        Plumwick::GameServices::Instance()->UIManager()->GameplayLayoutController();
    harness.Frames(5);
    ASSERT_TRUE(layout.IsCompleted());
    const Engine::Transform& bar = *layout.Result()->GetTransform().Find("Canvas/TopBar");
    for (const char* control : {"LevelNumber", "HintButton", "HintButtonRing"}) {
        SCOPED_TRACE(control);
        const Engine::Transform* found = bar.Find(control);
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(switchBox.ClearOf(BoxOf(*found), 8.0f));
    }
    // The low corner is the box's lowest and leftmost point, so this puts the entire switch in the
    // upper half, and the next check puts it in the right half.
    EXPECT_GT(switchBox.low.y, 0.5f * static_cast<float>(Engine::Screen::Height())) << "near the top";
    EXPECT_GT(switchBox.low.x, 0.5f * static_cast<float>(Engine::Screen::Width())) << "on the right";
}

// The switch flips the scene and the shell's menu button between dark and light, back and forth,
// and never decides the level.
TEST(Level3Test, FlippingTheSwitchRecoloursSceneAndMenuButtonButNeverWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    auto* menu = Engine::FindObjectOfType<MenuButton>();
    ASSERT_NE(menu, nullptr);
    // Both themes are dereferenced further down, so a missing one ends the test here.
    ASSERT_NE(menu->darkTheme.Get(), nullptr);
    ASSERT_NE(menu->lightTheme.Get(), nullptr);
    Engine::SceneObject& dark = harness.Get("DarkMode");
    Engine::SceneObject& light = harness.Get("LightMode");
    Engine::SceneObject& knob = harness.Get("SwitchKnob");
    EXPECT_TRUE(dark.ActiveSelf());
    EXPECT_FALSE(light.ActiveSelf());
    EXPECT_TRUE(menu->darkTheme->ActiveSelf()) << "the level opens dark, as the switch shows";

    struct Flip {
        bool dark;
        const char* knobPoint;
    };
    // The order matters at both ends: the level opens dark, so the first flip goes to light, and
    // the last one leaves it light for the win at the end.
    const Flip flips[] = {
        {false, "SwitchLightPoint"}, {true, "SwitchDarkPoint"}, {false, "SwitchLightPoint"}};
    size_t expectedSounds = 0;
    for (const Flip& flip : flips) {
        SCOPED_TRACE(flip.dark ? "to dark" : "to light");
        harness.Tap("SwitchTrack");
        // Gives the knob time to arrive before its position is compared with the target point.
        harness.RunFor(0.6);
        EXPECT_EQ(dark.ActiveSelf(), flip.dark);
        EXPECT_EQ(light.ActiveSelf(), !flip.dark);
        EXPECT_EQ(menu->darkTheme->ActiveSelf(), flip.dark);
        EXPECT_EQ(menu->lightTheme->ActiveSelf(), !flip.dark);
        EXPECT_LT(glm::length(knob.GetTransform().Position() -
                              harness.Get(flip.knobPoint).GetTransform().Position()),
                  1e-3f);
        // Raised before the comparison, so the totals expected are 1, 2 and 3: one sound for each
        // flip.
        EXPECT_EQ(PlaysOf("3_Switch_Toggle"), ++expectedSounds);
    }
    // A further second without a result shows that three flips, unlike three taps of the circle,
    // finish nothing.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);

    for (int tap = 0; tap < 3; ++tap) {
        harness.Tap("CircleButton");
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success) << "the light look wins as well";
}

}  // namespace
