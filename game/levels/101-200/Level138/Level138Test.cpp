/*
 * Checks the lap counting of level 138 in two ways. The rule tests feed MeasureStep lists of
 * angles with a Reading of their own, without a scene. The last test opens the level, drags the
 * circle along a path round the box and presses the play button that comes out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level138/Level138.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level138;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 138;

// Degrees run counter-clockwise from the x axis, as atan2 gives them in MeasureStep, so the angle
// put in is the angle measured.
glm::vec2 OnCircle(float radius, float degrees) {
    const float radians = glm::radians(degrees);
    return radius * glm::vec2(std::cos(radians), std::sin(radians));
}

// Laps counted over a path of angles (degrees) at one radius, one measurement per entry.
int LapsAlong(const std::vector<float>& angles, float radius = 2.0f) {
    // Starts empty, so the first angle only sets the starting point and adds nothing.
    Level138::Reading reading;
    int laps = 0;
    for (float angle : angles) {
        laps += Level138::MeasureStep(reading, OnCircle(radius, angle), 0.2f, 0.5f);
    }
    return laps;
}

std::vector<float> Sweep(float from, float to, float step) {
    std::vector<float> angles;
    // Both ends are included: 0 to 360 by 10 gives 37 angles and so 36 steps. The step is passed
    // as positive; the order of the ends sets the direction.
    const int count = static_cast<int>(std::round(std::abs(to - from) / step));
    for (int i = 0; i <= count; ++i) {
        angles.push_back(from + (to > from ? step : -step) * static_cast<float>(i));
    }
    return angles;
}

TEST(Level138Rules, LapsAreNetTurnsEitherWay) {
    EXPECT_EQ(LapsAlong(Sweep(0.0f, 360.0f, 10.0f)), 1);
    EXPECT_EQ(LapsAlong(Sweep(0.0f, -720.0f, 10.0f)), 2) << "the other way counts the same";
    EXPECT_EQ(LapsAlong(Sweep(0.0f, 350.0f, 10.0f)), 0);

    // On 300, back 200, on again: only the net turn counts, so 350 is no lap and 400 is one.
    std::vector<float> backAndOn = Sweep(0.0f, 300.0f, 10.0f);
    // Each joint repeats an angle, a change of 0 that adds nothing. The net turn is 300 - 200 +
    // 250 = 350, and the last sweep brings it to 400.
    for (float a : Sweep(300.0f, 100.0f, 10.0f))
        backAndOn.push_back(a);
    for (float a : Sweep(100.0f, 350.0f, 10.0f))
        backAndOn.push_back(a);
    EXPECT_EQ(LapsAlong(backAndOn), 0);
    for (float a : Sweep(350.0f, 400.0f, 10.0f))
        backAndOn.push_back(a);
    EXPECT_EQ(LapsAlong(backAndOn), 1);

    EXPECT_EQ(LapsAlong(Sweep(0.0f, 720.0f, 0.4f)), 0) << "under half a degree a frame adds nothing";
}

// Through the middle to the other side: the half turn jumped across is not counted.
TEST(Level138Rules, CrossingTheMiddleStartsTheMeasurementAgain) {
    Level138::Reading reading;
    int laps = 0;
    for (float a : Sweep(0.0f, 300.0f, 10.0f)) {
        laps += Level138::MeasureStep(reading, OnCircle(2.0f, a), 0.2f, 0.5f);
    }
    // 0.05 is within the minimum radius of 0.2, so the previous angle is forgotten while the 300
    // degrees remain.
    laps += Level138::MeasureStep(reading, {0.05f, 0.0f}, 0.2f, 0.5f);
    EXPECT_FALSE(reading.hasPrev);
    // 120 becomes the new starting point, and only the 50 degrees after it count. Were 300 still
    // remembered, the jump would add a half turn.
    for (float a : Sweep(120.0f, 170.0f, 10.0f)) {
        laps += Level138::MeasureStep(reading, OnCircle(2.0f, a), 0.2f, 0.5f);
    }
    EXPECT_EQ(laps, 0);
    EXPECT_NEAR(reading.accumulatedDegrees, 350.0f, 1e-2f) << "300 before the middle and 50 after";
}

TEST(Level138Test, FiveLapsDraggedRoundTheBoxBringOutThePlayButton) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 box = harness.Get("Box").GetTransform().Position();
    std::vector<glm::vec3> path;
    // Begins at -90, where the scene puts the circle. In steps of 15 the path ends 15 degrees past
    // the fifth turn, so the last lap does not hang on rounding.
    for (float angle = -90.0f; angle <= -90.0f + 5.0f * 360.0f + 20.0f; angle += 15.0f) {
        const glm::vec2 at = OnCircle(2.0f, angle);
        path.push_back(box + glm::vec3(at.x, at.y, 0.0f));
    }
    harness.DragThrough(path);
    Level138& level = TheComponent<Level138>();
    EXPECT_EQ(level.Laps(), 5);
    EXPECT_TRUE(level.IsPlayActive());
    // Outlasts the 0.5 s in which the holder grows, so the tap meets the button at full size.
    harness.RunFor(0.6);
    EXPECT_NEAR(harness.Get("PlayButtonHolder").GetTransform().LocalScale().x, 0.85f, 1e-3f);
    harness.Tap("PlayButton");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
