/*
 * Drags pieces into the box through a level harness and checks placing, replacing, winning and the
 * handling of overlapping contacts. Most drags go through a helper that also waits for the glides
 * to end. The last test leaves out that wait on purpose, so that a second piece arrives while the
 * first is still moving.
 */
#include "game/levels/201-300/Level288/Level288.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level288;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 288;
// Has to match the box center used by the scene, or the drags would end beside the zone.
const glm::vec3 BOX{0.0f, 1.0f, 0.0f};

Level288& LevelOf() {
    return Plumwick::Testing::TheComponent<Level288>();
}

// Leads the piece into the box and lets go there, then lets the glides end.
void DragIntoBox(LevelHarness& harness, const std::string& name) {
    std::vector<glm::vec3> path = {harness.Get(name).GetTransform().Position()};
    // Repeating the point keeps the piece over the box for several steps of the drag before it is
    // let go.
    path.insert(path.end(), 6, BOX);
    harness.DragThrough(path);
    // A ball needs two moves of 0.35 seconds, its own glide and the one of the leftovers, 0.7 in
    // all, so one second covers both.
    harness.RunFor(1.0);
}

TEST(Level288Test, OneBallThenTheStarInTheBoxWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    DragIntoBox(harness, "Ball2");
    EXPECT_TRUE(LevelOf()._placedObject1->ActiveSelf());
    EXPECT_FALSE(LevelOf()._tag1Items[1].root->ActiveSelf());
    // The other two went aside and turned into the grey balls.
    for (int i = 0; i < 2; ++i) {
        // Ball2 has index 1, which leaves indexes 0 and 2 as the pieces sent aside.
        EXPECT_FALSE(LevelOf()._tag1Items[i == 0 ? 0 : 2].root->ActiveSelf());
        EXPECT_TRUE(LevelOf()._equalTo[static_cast<size_t>(i)]->ActiveSelf());
    }
    EXPECT_FALSE(LevelOf().IsWinCalled());
    DragIntoBox(harness, "Star");
    EXPECT_TRUE(LevelOf()._placedObject2->ActiveSelf());
    EXPECT_TRUE(LevelOf().IsWinCalled());
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level288Test, TheStarFirstThenABallAlsoWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    DragIntoBox(harness, "Star");
    EXPECT_TRUE(LevelOf().Tag2Placed());
    // The placed ball is still hidden at this point, and that alone holds back the win.
    EXPECT_FALSE(LevelOf().IsWinCalled());
    DragIntoBox(harness, "Ball3");
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level288Test, AContactDuringAGlideIsIgnoredAndNotReplayed) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    std::vector<glm::vec3> path = {harness.Get("Ball1").GetTransform().Position()};
    path.insert(path.end(), 4, BOX);
    harness.DragThrough(path);
    ASSERT_TRUE(LevelOf().IsBusy());
    // The star reaches the box while the ball is still gliding.
    std::vector<glm::vec3> star = {harness.Get("Star").GetTransform().Position()};
    star.insert(star.end(), 2, BOX);
    harness.DragThrough(star, 0.8f);
    // Checked again after the star's drag: only if the ball's chain is still running does the
    // refusal below come from the busy state.
    ASSERT_TRUE(LevelOf().IsBusy());
    // The star starts 4.5 units from the box center, so this shows that it really was led there.
    EXPECT_LT(glm::distance(harness.Get("Star").GetTransform().Position(), BOX), 1.1f);
    EXPECT_FALSE(LevelOf().Tag2Placed());
    harness.RunFor(1.0);
    // By now the glides are over, and the earlier contact has still not been taken up.
    EXPECT_FALSE(LevelOf().Tag2Placed());
    EXPECT_FALSE(LevelOf().IsWinCalled());
}

}  // namespace
