/*
 * Tests level 143 in two ways: the overlap rules on a bare BallData, and the whole level through
 * simulated drags. The helpers look the level up again on each call, so a LevelHarness with the
 * level open must exist before they are used. Each ball is moved by DropAt, after which the tests
 * read owners, box indices, positions and the number of slide sounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level143/Level143.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level143;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 143;
constexpr const char* SLIDE_SFX = "143_Slide_Set";

// The list goes from {3, 5} to {5, 3}, then {5}, then empty; the target is its last entry, or NONE
// when it is empty.
TEST(Level143Rules, TheBoxEnteredLastIsTheTargetAndLeavingItFallsBackToTheEarlierOne) {
    Level143::BallData ball;
    ball.OnEnterBox(3);
    ball.OnEnterBox(5);
    EXPECT_EQ(ball.LastDetectedBoxIndex, 5);
    ball.OnEnterBox(3);
    EXPECT_EQ(ball.OverlappingBoxes, (std::vector<int>{5, 3})) << "entered again, it moves to the end";
    ball.OnExitBox(3);
    EXPECT_EQ(ball.LastDetectedBoxIndex, 5);
    ball.OnExitBox(5);
    EXPECT_EQ(ball.LastDetectedBoxIndex, Level143::NONE);
}

Level143& LevelOf() {
    return Plumwick::Testing::TheComponent<Level143>();
}

Engine::Transform& Ball(int ball) {
    return *LevelOf()._balls[static_cast<size_t>(ball)].Transform();
}

// The slot's position, where a placed ball ends up, so it serves both as the drop point and as the
// expected result.
glm::vec3 BoxPoint(int box) {
    return LevelOf()._boxes[static_cast<size_t>(box)].Slot->Position();
}

// The drag starts from where the ball is now, so it works equally from the start or from a box.
// Two more frames run before the caller checks anything.
void DropAt(LevelHarness& harness, int ball, const glm::vec3& point) {
    harness.DragThrough({Ball(ball).Position(), point});
    harness.Frames(2);
}

// A running total, so a caller compares readings taken before and after a move.
size_t Slides() {
    return Engine::Audio::Silent().PlaysOf(SLIDE_SFX).size();
}

class Level143Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level143Solve, BallsInTheFourEvenBoxesWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // Taken before any drop, so that the checks below show that becoming a child of a slot does
    // not change the ball's world size.
    const glm::vec3 scale = Ball(0).LossyScale();
    // A ball in an odd box first: it counts for nothing, and then moves on.
    DropAt(harness, 0, BoxPoint(0));
    EXPECT_EQ(LevelOf().BoxOwners()[0], 0);
    const int boxes[] = {1, 2, 6, 7};
    for (int i = 0; i < 4; ++i) {
        // Checked before each drop, the fourth included, so a win that comes too early is caught.
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        DropAt(harness, i, BoxPoint(boxes[i]));
        EXPECT_EQ(LevelOf()._balls[static_cast<size_t>(i)].CurrentBoxIndex, boxes[i]);
        EXPECT_EQ(Ball(i).Parent(), LevelOf()._boxes[static_cast<size_t>(boxes[i])].Slot.Get());
        EXPECT_LT(glm::length(Ball(i).Position() - BoxPoint(boxes[i])), 1e-4f);
        EXPECT_LT(glm::length(Ball(i).LossyScale() - scale), 1e-4f) << "its size is kept";
    }
    EXPECT_EQ(LevelOf().BoxOwners()[0], Level143::NONE) << "the first ball left box 0";
    for (const Level143::BallData& ball : LevelOf()._balls) {
        EXPECT_FALSE(ball.Dragger->isActive);
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level143Solve, ::testing::Values("en", "ar"));

TEST(Level143Test, ABallLetGoOverATakenBoxReturnsToItsOwnAndOneLetGoOutsideToItsStart) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 start = Ball(2).Position();
    DropAt(harness, 0, BoxPoint(1));
    DropAt(harness, 1, BoxPoint(2));

    // Ball 1 already holds box 2, so ball 0 is refused and the owner must stay ball 1.
    DropAt(harness, 0, BoxPoint(2));
    EXPECT_EQ(LevelOf()._balls[0].CurrentBoxIndex, 1) << "back into its own box";
    EXPECT_LT(glm::length(Ball(0).Position() - BoxPoint(1)), 1e-4f);
    EXPECT_EQ(LevelOf().BoxOwners()[2], 1);

    // Let go between the rows, off every box: back to the start, silently.
    const size_t slides = Slides();
    // The trigger areas end at y 0.56 above and begin at -0.66 below. The ball, 0.3 in radius,
    // spans -0.35 to 0.25 and touches neither row.
    DropAt(harness, 2, {0.0f, -0.05f, 0.0f});
    EXPECT_EQ(LevelOf()._balls[2].CurrentBoxIndex, Level143::NONE);
    EXPECT_LT(glm::length(Ball(2).Position() - start), 1e-4f);
    EXPECT_EQ(Slides(), slides);

    // Three even boxes and an odd one do not win.
    DropAt(harness, 2, BoxPoint(6));
    DropAt(harness, 3, BoxPoint(5));
    // The balls now hold boxes 1, 2, 6 and 5, so box 7 is still empty and no finish may be
    // reported.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
