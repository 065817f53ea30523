/*
 * Runs the on-screen drawer in a headless engine and works it through pointer input alone, reading
 * the results from the device record and from the text on the rows. Objects are found by name in
 * the scene, and their world corners give the points to press, so the tests follow the real layout
 * and not fixed coordinates. Input takes effect as frames are stepped, which is why each pointer
 * change is followed by one.
 */
#include "app/DeviceDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/device/DeviceState.h"
#include "engine/input/InputSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::InputSource;
using Engine::ScreenOrientation;
using Plumwick::App::DeviceDrawer;

// The drawer on a 1080 x 1920 headless screen, driven by pointer presses as the window sends them.
class DeviceDrawerTest : public ::testing::Test {
protected:
    // The drawer is created in the initializer list, after the engine and the record it needs. The
    // frame lets it settle before a test asks for positions.
    DeviceDrawerTest() : drawer(DeviceDrawer::Create(state)) { engine.Frame(); }

    static Engine::Transform& Row(const std::string& label) {
        Engine::SceneObject* row = Engine::SceneObject::Find("Row " + label);
        EXPECT_NE(row, nullptr) << label;
        // Row objects are named after their label. The child holds the part that takes presses,
        // without the label beside it.
        return *row->GetTransform().Find("Control");
    }
    // A point `along` (0..1) the row's control, halfway up.
    static glm::vec2 PointOn(const std::string& label, float along = 0.5f) {
        // Corner 0 is the bottom left and corner 2 the top right. With the edges at 100 and 500,
        // 0.25 gives 200; values outside 0..1 are not clamped, so -1 gives a point a full width
        // left of the control, which the drag test uses.
        const auto corners =
            Row(label).GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
        return {corners[0].x + (corners[2].x - corners[0].x) * along, (corners[0].y + corners[2].y) * 0.5f};
    }
    static std::string Shown(const std::string& label) {
        return Row(label).GetSceneObject().GetComponentInChildren<Engine::UIText>()->Text();
    }
    // Press and release get a frame each, so the interface sees the button go down before it comes
    // up.
    void Press(const glm::vec2& at) {
        InputSource::MouseDown(0, at);
        engine.Frame();
        InputSource::MouseUp(0, at);
        engine.Frame();
    }

    // The order of these members matters: the record and the engine have to exist before the
    // drawer is created, and they outlive its reference.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    Engine::DeviceState state;
    Engine::Ref<DeviceDrawer> drawer;
};

TEST_F(DeviceDrawerTest, ClosedDrawerTakesNoPresses) {
    EXPECT_FALSE(drawer->IsOpen());
    // The rows can be found while the drawer is closed, so this aims at the exact point that
    // switches the theme once it is open.
    Press(PointOn("Dark theme"));
    EXPECT_FALSE(state.darkTheme);
}

TEST_F(DeviceDrawerTest, OpenDrawerRowsSetTheRecord) {
    drawer->Toggle();
    ASSERT_TRUE(drawer->IsOpen());

    Press(PointOn("Dark theme"));
    EXPECT_TRUE(state.darkTheme);
    EXPECT_EQ(Shown("Dark theme"), "on");
    Press(PointOn("Dark theme"));
    EXPECT_FALSE(state.darkTheme);

    // Three quarters along a slider from 0 to 1. The tolerance allows for the handling of the
    // slider's ends.
    Press(PointOn("Brightness", 0.75f));
    ASSERT_TRUE(state.screenBrightness);
    EXPECT_NEAR(*state.screenBrightness, 0.75f, 0.01f);
    EXPECT_EQ(Shown("Brightness"), "0.75");

    // A choice steps on each press and wraps around.
    for (int i = 0; i < 3; ++i) {
        // Four choices, starting at the first: three presses reach the last one and the fourth
        // returns to Portrait.
        Press(PointOn("Orientation"));
    }
    EXPECT_EQ(state.screenOrientation, ScreenOrientation::LandscapeRight);
    Press(PointOn("Orientation"));
    EXPECT_EQ(state.screenOrientation, ScreenOrientation::Portrait);

    Press(PointOn("Take a screenshot"));
    EXPECT_EQ(state.screenshotRequests, 1u);
    EXPECT_EQ(Shown("Take a screenshot"), "press (1)");
}

TEST_F(DeviceDrawerTest, EveryRowFitsOnTheScreenAndTakesItsPress) {
    drawer->SetOpen(true);
    const auto& controls = drawer->Controls().Controls();
    for (const auto& control : controls) {
        const auto corners =
            Row(control.label).GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
        // Corner 0 carries the lowest y of the control, and the screen's bottom edge is at 0.
        EXPECT_GE(corners[0].y, 0.0f) << control.label << " runs off the bottom";
    }
    // The last row still answers where the player sees it.
    Press(PointOn(controls.back().label));
    // The last row is the one that leaves the app, so its effect shows in this field. A new last
    // row would need another check here.
    EXPECT_TRUE(state.appInBackground) << controls.back().label;
}

TEST_F(DeviceDrawerTest, SliderFollowsADrag) {
    drawer->SetOpen(true);
    const glm::vec2 start = PointOn("Battery", 0.9f);
    InputSource::MouseDown(0, start);
    engine.Frame();
    // The button stays down across these moves. The last one ends far outside the control, and the
    // slider must keep following and stop at exactly 0.
    InputSource::MouseMove(PointOn("Battery", 0.2f));
    engine.Frame();
    InputSource::MouseMove(PointOn("Battery", -1.0f));  // past the left end
    engine.Frame();
    InputSource::MouseUp(0, PointOn("Battery", -1.0f));
    engine.Frame();
    ASSERT_TRUE(state.batteryLevel);
    EXPECT_EQ(*state.batteryLevel, 0.0f);
}

TEST_F(DeviceDrawerTest, DrawerOutlivesSceneLoads) {
    // The scene is built empty, so a drawer found after the load can only be the one from before.
    Engine::SceneManager::RegisterScene(7, "Other", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("Other");
    engine.Frame();
    ASSERT_TRUE(drawer);
    drawer->SetOpen(true);
    Press(PointOn("Proximity near"));
    EXPECT_EQ(state.proximityNear, true);
}

TEST_F(DeviceDrawerTest, SlidersReachBothEndsFromTheirLastPixels) {
    drawer->SetOpen(true);
    // One hundredth of 2000 would be 20, yet exactly 0 is expected: the ends of the slider snap,
    // as does 0.99, which would be 1980. In the middle the snapping may shift the value by no more
    // than 20.
    Press(PointOn("Light (lux)", 0.01f));
    EXPECT_EQ(state.ambientLux, 0.0f);
    EXPECT_EQ(Shown("Light (lux)"), "0");
    Press(PointOn("Light (lux)", 0.99f));
    EXPECT_EQ(state.ambientLux, 2000.0f);
    Press(PointOn("Light (lux)", 0.25f));
    EXPECT_NEAR(*state.ambientLux, 500.0f, 20.0f);
}

// Both counters show presses, whatever they count, and the momentary rows name their keys.
TEST_F(DeviceDrawerTest, ButtonsShowTheirPressesAndTheirKeys) {
    drawer->SetOpen(true);
    Press(PointOn("Walk 10 steps"));
    Press(PointOn("Walk 10 steps"));
    Press(PointOn("Take a screenshot"));
    EXPECT_EQ(state.steps, 20);
    EXPECT_EQ(Shown("Walk 10 steps"), "press (2)");
    EXPECT_EQ(Shown("Take a screenshot"), "press (1)");
    // The label is a sibling of the control, so the way to it leads up to the row and down again.
    const Engine::Transform* label = Row("Shake").Parent()->Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetSceneObject().GetComponent<Engine::UIText>()->Text(), "Shake (F5)");
}

// A band of two columns over the bottom of the game area, moved to the top by a press on its title:
// the rest of the area stays in sight.
TEST_F(DeviceDrawerTest, TheDrawerIsABandThatMovesBetweenTheEdges) {
    drawer->SetOpen(true);
    // Finds the lowest and highest edge over all controls. It is a lambda so that it can be run
    // again after the band has moved; the start values lie far outside the screen, so the first
    // control replaces both.
    const auto bandOf = [&] {
        float low = 1e9f, high = -1e9f;
        for (const auto& control : drawer->Controls().Controls()) {
            const auto corners =
                Row(control.label).GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
            low = std::min(low, corners[0].y);
            high = std::max(high, corners[2].y);
        }
        return std::pair{low, high};
    };
    const auto [bottomLow, bottomHigh] = bandOf();
    EXPECT_GE(bottomLow, 0.0f);
    // The limit is 864 of 1920. After the move the lowest control has to be above 1056, so the two
    // positions cannot overlap.
    EXPECT_LT(bottomHigh, 1920.0f * 0.45f) << "the band covers under half of the area";

    Engine::SceneObject* title = Engine::SceneObject::Find("Title");
    ASSERT_NE(title, nullptr);
    const auto corners = title->GetComponent<Engine::RectTransform>()->GetWorldCorners();
    // Aims at the middle of the title, worked out from its corners while the band is still at the
    // bottom.
    Press({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    EXPECT_TRUE(drawer->AtTop());
    const auto [topLow, topHigh] = bandOf();
    EXPECT_LE(topHigh, 1920.0f);
    EXPECT_GT(topLow, 1920.0f * 0.55f);
    // The rows still answer up there.
    Press(PointOn("Dark theme"));
    EXPECT_TRUE(state.darkTheme);
}

}  // namespace
