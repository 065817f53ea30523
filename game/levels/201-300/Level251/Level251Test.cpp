/*
 * Tests the cover rule of level 251 on its own and then the level as it is played. The rule test
 * calls the static IsCovering with made-up bounds and needs no scene. The two play tests each open
 * a level of their own, drag pieces found by their scene names and read the result from positions,
 * the level's flags and the finish status. One follows the solution past a near miss, the other
 * breaks a box and then solves the level after the reset.
 */
#include "game/levels/201-300/Level251/Level251.h"

#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Bounds.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhysicsDragTest.h"
#include "tests/support/TheComponent.h"

namespace {

using Engine::ColliderShape2D;
using Plumwick::Levels::Level251;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::DragAndHold;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 251;
// Clear of the target and of the other pieces.
const glm::vec3 ASIDE{1.6f, -3.8f, 0.0f};

Level251& LevelOf() {
    return Plumwick::Testing::TheComponent<Level251>();
}

// Bounds takes a centre and a full size, so the radius is doubled here; IsCovering gets it back
// from the half-extents.
Engine::Bounds Circle(float x, float y, float radius) {
    return Engine::Bounds({x, y, 0.0f}, {2.0f * radius, 2.0f * radius, 0.0f});
}

// Returns a copy, so a position read before a drag can be compared with a new reading after it.
glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// For a target of radius 1 the limits are an offset of 0.05 and a cover radius of 0.95, and the
// near cases lie 0.01 to either side of them. The diagonal case measures the straight distance:
// 0.03 both ways is about 0.042, still inside.
TEST(Level251Rules, TheCoverTestAllowsFivePercentOfTheTarget) {
    const Engine::Bounds target = Circle(0.0f, 0.0f, 1.0f);
    // Its edges are at -1 and 1 across and at -0.5 and 0.5 upward. Shifted right by 0.09, a cover
    // of equal size starts at -0.91 and passes the limit of -0.9; shifted by 0.11 it starts at
    // -0.89 and fails.
    const Engine::Bounds boxTarget({0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f});
    // The radius rule needs circles on both sides, so rows with a box on either side go by the
    // edges. The last row spans -1.2 to 1.8 across and exactly -1 to 1 upward, which covers the
    // target although its centre is 0.3 off.
    const struct {
        const char* name;
        ColliderShape2D cover;
        Engine::Bounds coverBounds;
        ColliderShape2D target;
        Engine::Bounds targetBounds;
        bool covers;
    } cases[] = {
        {"centred, same size", ColliderShape2D::Circle, Circle(0.0f, 0.0f, 1.0f), ColliderShape2D::Circle,
         target, true},
        {"0.04 off centre", ColliderShape2D::Circle, Circle(0.04f, 0.0f, 1.0f), ColliderShape2D::Circle,
         target, true},
        {"0.06 off centre", ColliderShape2D::Circle, Circle(0.0f, -0.06f, 1.0f), ColliderShape2D::Circle,
         target, false},
        {"0.04 off diagonally", ColliderShape2D::Circle, Circle(0.03f, 0.03f, 1.0f), ColliderShape2D::Circle,
         target, true},
        {"radius 0.96", ColliderShape2D::Circle, Circle(0.0f, 0.0f, 0.96f), ColliderShape2D::Circle, target,
         true},
        {"radius 0.94", ColliderShape2D::Circle, Circle(0.0f, 0.0f, 0.94f), ColliderShape2D::Circle, target,
         false},
        {"much larger", ColliderShape2D::Circle, Circle(0.0f, 0.0f, 3.0f), ColliderShape2D::Circle, target,
         true},
        // A box target is judged by its edges: 5 % of its width is 0.1, of its height 0.05.
        {"box 0.09 short on the left", ColliderShape2D::Circle,
         Engine::Bounds({0.09f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f}), ColliderShape2D::Box, boxTarget, true},
        {"box 0.11 short on the left", ColliderShape2D::Circle,
         Engine::Bounds({0.11f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f}), ColliderShape2D::Box, boxTarget, false},
        {"box 0.04 short at the top", ColliderShape2D::Box,
         Engine::Bounds({0.0f, -0.04f, 0.0f}, {2.0f, 1.0f, 0.0f}), ColliderShape2D::Box, boxTarget, true},
        {"box 0.06 short at the top", ColliderShape2D::Box,
         Engine::Bounds({0.0f, -0.06f, 0.0f}, {2.0f, 1.0f, 0.0f}), ColliderShape2D::Box, boxTarget, false},
        // A box over a circle target compares bounds too, so off-centre is fine while the edges hold.
        {"box over a circle", ColliderShape2D::Box, Engine::Bounds({0.3f, 0.0f, 0.0f}, {3.0f, 2.0f, 0.0f}),
         ColliderShape2D::Circle, target, true},
    };
    // The row's name goes into the failure message, since the loop would otherwise report the same
    // place for every case.
    for (const auto& c : cases) {
        EXPECT_EQ(Level251::IsCovering(c.cover, c.coverBounds, c.target, c.targetBounds, 0.05f), c.covers)
            << c.name;
    }
}

TEST(Level251, TheCircleFromUnderTheBigBoxDroppedOnTheTargetSolves) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 circleStart = PositionOf(harness, "Circle");
    // A press on the circle's place takes the big box lying over it.
    DragAndHold(harness, "BigBox", ASIDE);
    // An unmoved circle proves that the press took the box above it.
    EXPECT_EQ(PositionOf(harness, "Circle"), circleStart);
    EXPECT_FALSE(LevelOf().IsResetting());

    // Released well off centre, it does not count.
    const glm::vec3 target = PositionOf(harness, "Target");
    // The big box now spans x from 0.4 to 2.8, which leaves the circle's centre at x = 0 free to
    // press. The drop is 0.4 off where 0.05 is allowed.
    DragAndHold(harness, "Circle", target + glm::vec3{0.4f, 0.0f, 0.0f});
    harness.Frames(2);
    EXPECT_FALSE(LevelOf().IsWon());

    // A miss resets nothing, so this drag starts from where the last one left the circle.
    DragAndHold(harness, "Circle", target);
    EXPECT_TRUE(LevelOf().IsWon());
    // Nothing moves after the win.
    const glm::vec3 box = PositionOf(harness, "LeftBox");
    // The win switched the draggers off, so the box must stay at exactly the same position.
    DragAndHold(harness, "LeftBox", box + glm::vec3{0.0f, -1.0f, 0.0f});
    EXPECT_EQ(PositionOf(harness, "LeftBox"), box);
    harness.RunFor(1.0);
    EXPECT_FALSE(harness.FinishStatus().has_value()) << "the picture fades for two seconds first";
    // Six seconds is an upper limit with room for the rest of the fade and the delays passed to
    // Win.
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level251, ABoxOnTheTargetBreaksAndEverythingJumpsBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Both starts are read before anything moves. BigBox is then put aside without touching the
    // target, so its return shows that the reset covers every box and not just the broken one.
    const glm::vec3 bigStart = PositionOf(harness, "BigBox");
    const glm::vec3 leftStart = PositionOf(harness, "LeftBox");
    DragAndHold(harness, "BigBox", ASIDE);

    // Held on the target: it breaks at once and the reset comes while the finger is still down.
    const glm::vec3 target = PositionOf(harness, "Target");
    // Press and MoveTo are used directly because the finger has to stay down while the reset
    // happens.
    harness.Press(harness.ScreenPointOfWorld(leftStart));
    // Twenty steps of roughly 0.13 units across the screen plane cannot jump over a target 2 units
    // wide. The loop stops at the first contact; if there is none, it ends at the target's centre
    // and the assertion below fails.
    for (int i = 1; i <= 20 && !LevelOf().IsResetting(); ++i) {
        harness.MoveTo(
            harness.ScreenPointOfWorld(leftStart + (target - leftStart) * (static_cast<float>(i) / 20)));
    }
    ASSERT_TRUE(LevelOf().IsResetting());
    EXPECT_TRUE(harness.Get("LeftBoxBroken").ActiveSelf());
    EXPECT_FALSE(harness.Get("LeftBoxWhole").ActiveSelf());
    // Just past the 0.2 s reset delay, with the finger still down.
    harness.RunFor(0.25);
    // Letting go over the target after the reset must not bring the box back there, which the
    // distances below confirm.
    harness.Release(harness.ScreenPointOfWorld(target));
    EXPECT_FALSE(LevelOf().IsResetting());
    EXPECT_LT(glm::distance(PositionOf(harness, "LeftBox"), leftStart), 1e-4f);
    EXPECT_LT(glm::distance(PositionOf(harness, "BigBox"), bigStart), 1e-4f);
    EXPECT_FALSE(harness.Get("LeftBoxBroken").ActiveSelf());
    EXPECT_TRUE(harness.Get("LeftBoxWhole").ActiveSelf());
    EXPECT_FALSE(harness.FinishStatus().has_value());

    // The reset laid the big box over the circle again, so it has to be moved aside once more. The
    // stored target position still holds, as the target has no dragger.
    DragAndHold(harness, "BigBox", ASIDE);
    DragAndHold(harness, "Circle", target);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
