/*
 * Checks the flight direction rule on its own, then plays the built level through a harness that
 * taps objects by name and advances frames. The played tests cover the winning start, the losing
 * starts with their reset, and a triangle that leaves the view. They depend on the scene's layout:
 * the names, the order of the triangles and the walls around them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level157/Level157.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level157;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 157;

TEST(Level157Rules, ATriangleFliesTowardItsLocalDown) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Probe");
    Engine::Transform& transform = object.GetTransform();
    // Each angle is a turn about the depth axis: at 90 degrees local up points left, so the flight
    // goes right.
    const struct {
        float angle;
        glm::vec2 dir;
    } cases[] = {
        {0.0f, {0.0f, -1.0f}}, {90.0f, {1.0f, 0.0f}}, {180.0f, {0.0f, 1.0f}}, {-90.0f, {-1.0f, 0.0f}}};
    for (const auto& c : cases) {
        transform.SetLocalEulerAngles({0.0f, 0.0f, c.angle});
        const glm::vec2 dir = Level157::GetMoveDir(transform);
        EXPECT_NEAR(dir.x, c.dir.x, 1e-5f) << c.angle;
        EXPECT_NEAR(dir.y, c.dir.y, 1e-5f) << c.angle;
    }
    // Facing along the depth axis it has no down in the plane: straight up.
    transform.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // The comparison can be exact because the fallback is a constant, not a computed vector. This
    // turn leaves a planar up length near zero, below the 0.0001 limit in GetMoveDir.
    EXPECT_EQ(Level157::GetMoveDir(transform), glm::vec2(0.0f, 1.0f));
    Engine::Destroy(object);
}

TEST(Level157Test, TheTriangleNobodyPointsAtStartsTheChainThatBreaksThemAll) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("TriangleA");
    harness.Tap("TriangleC");  // the launch locks every other tap
    harness.RunFor(0.1);
    // Index 2 is TriangleC. After 0.1 seconds at 6 units per second TriangleA has covered about
    // 0.6 of the 3 units to TriangleB, so a moving TriangleC could only come from its own tap.
    EXPECT_FALSE(TheComponent<Level157>().Triangles()[2].IsMoving);
    // The flights add up to about 16 units, under 3 seconds at the default speed, so the limit
    // leaves ample room for the win delay.
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

// The parameter is the name of the triangle tapped first.
class Level157WrongStart : public ::testing::TestWithParam<const char*> {};

// Any other start ends in a wall with whole triangles left: they shake, everything comes back,
// and the right start still wins.
TEST_P(Level157WrongStart, EndsInAWallShakesAndStartsAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level157& level = TheComponent<Level157>();
    harness.Tap(GetParam());
    // The frame limit makes a level that does not reset fail at the assertion below instead of
    // hanging.
    for (int frame = 0; frame < 600 && !level.IsResetting(); ++frame) {
        harness.Frames(1);
    }
    ASSERT_TRUE(level.IsResetting());
    EXPECT_GT(Engine::Audio::Silent().PlaysOf("157_Break").size(), 0u);
    // Longer than the 0.5 second shake, so SoftReset has run by now.
    harness.RunFor(0.7);
    EXPECT_FALSE(level.IsResetting());
    EXPECT_EQ(level.ShatteredCount(), 0);
    for (const Level157::Triangle& triangle : level.Triangles()) {
        EXPECT_FALSE(triangle.IsShattered);
        EXPECT_TRUE(triangle.T->GetSceneObject().ActiveSelf());
        EXPECT_NEAR(triangle.T->Position().x, triangle.StartPos.x, 1e-4f);
        EXPECT_NEAR(triangle.T->Position().y, triangle.StartPos.y, 1e-4f);
    }
    // A lost attempt leaves the level unfinished instead of reporting a failure.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // This tap gets through only if the reset has also released the input lock.
    harness.Tap("TriangleA");
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

// Starting at TriangleB breaks B, C, D and E and leaves A whole; starting at TriangleE breaks just
// that one and leaves four.
INSTANTIATE_TEST_SUITE_P(Starts, Level157WrongStart,
                         ::testing::Values("TriangleB", "TriangleC", "TriangleD", "TriangleE"));

TEST(Level157Test, ATriangleThatLeavesTheViewCountsAsAWallHit) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level157& level = TheComponent<Level157>();
    // Without the right wall, the green triangle would fly on for good.
    harness.Get("WallRight").GetComponent<Engine::Collider2D>()->SetEnabled(false);
    harness.Tap("TriangleE");
    for (int frame = 0; frame < 600 && !level.IsResetting(); ++frame) {
        harness.Frames(1);
    }
    EXPECT_TRUE(level.IsResetting());
    harness.RunFor(0.7);
    // Index 4 is TriangleE, the one that flew out.
    EXPECT_FALSE(level.Triangles()[4].IsShattered) << "back for a new attempt";
}

}  // namespace
