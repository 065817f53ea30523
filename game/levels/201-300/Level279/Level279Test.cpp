/*
 * Plays Level279 through the harness by dragging pieces from the heap and reading back which slots
 * are filled. Place does the dragging and gives the level time to settle, and FilledHoles turns
 * slot indexes into hole numbers for the comparisons. The first test covers the whole board and
 * waits for success; the second checks that stones count for nothing and that a piece taken away
 * empties its holes.
 */
#include "game/levels/201-300/Level279/Level279.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/device/Haptics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level279;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 279;
// Where a piece covers the holes named in the comments (holes count from 1, row by row).
const glm::vec3 TOP_LEFT_SQUARE{-0.7f, 0.95f, 0.0f};   // 1, 2, 5, 6
// The middle of its four holes: x halfway between 0.35 and 1.05, y halfway between 1.3 and 0.6.
const glm::vec3 TOP_RIGHT_SQUARE{0.7f, 0.95f, 0.0f};   // 3, 4, 7, 8
const glm::vec3 BOTTOM_LEFT_PAIR{-0.7f, -0.1f, 0.0f};  // 9, 10
const glm::vec3 BOTTOM_RIGHT_PAIR{0.7f, -0.1f, 0.0f};  // 11, 12

Level279& LevelOf() {
    return Plumwick::Testing::TheComponent<Level279>();
}

// Straight up or down from where the piece lies, then across, holding at the end so the piece has
// caught up with the finger when it is let go.
void Place(LevelHarness& harness, const char* piece, const glm::vec3& to) {
    const glm::vec3 from = harness.Get(piece).GetTransform().Position();
    std::vector<glm::vec3> path = {from, {from.x, to.y, 0.0f}};
    path.insert(path.end(), 15, to);
    harness.DragThrough(path);
    // Longer than the 0.2 seconds after which OnDragEnd gives the mass back, so a check right
    // after Place sees the final mass.
    harness.RunFor(0.3);
}

std::vector<int> FilledHoles() {
    std::vector<int> filled;
    for (size_t i = 0; i < LevelOf()._slots.size(); ++i) {
        if (LevelOf()._slots[i].IsFilled()) {
            filled.push_back(static_cast<int>(i) + 1);
        }
    }
    return filled;
}

TEST(Level279Test, FourOrangePiecesCoverTheTwelveHolesAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    ASSERT_EQ(LevelOf()._slots.size(), 12u);
    EXPECT_TRUE(FilledHoles().empty());

    Place(harness, "BigPieceA", TOP_LEFT_SQUARE);
    EXPECT_EQ(FilledHoles(), (std::vector<int>{1, 2, 5, 6}));
    EXPECT_EQ(LevelOf()._dragItems[0].rb->Mass(), LevelOf()._massAfterDrag) << "its weight is back";
    Place(harness, "BigPieceB", TOP_RIGHT_SQUARE);
    Place(harness, "BarPieceA", BOTTOM_LEFT_PAIR);
    EXPECT_EQ(FilledHoles(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Holes 11 and 12 are still empty.
    EXPECT_FALSE(LevelOf().IsLevelComplete());
    // The three pieces fill 4 + 4 + 2 = 10 holes. A hole touched on the way adds a pulse too, so
    // the count is only a lower bound.
    EXPECT_GE(haptics.PresetCount(Engine::HapticPreset::LightImpact), 10u) << "one per hole entered";

    Place(harness, "BarPieceB", BOTTOM_RIGHT_PAIR);
    EXPECT_TRUE(LevelOf().IsLevelComplete());
    // The level counts as complete at once, but the finish status comes only after the win delays,
    // so the run goes on for up to 6 seconds.
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level279Test, GreyStonesFillNothingAndAPieceThatLeavesEmptiesItsHoles) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Place(harness, "Stone", TOP_LEFT_SQUARE);
    EXPECT_TRUE(FilledHoles().empty()) << "a stone over holes 1, 2, 5 and 6";

    // Read before the first move, so that the piece can be brought back to where it lay.
    const glm::vec3 heap = harness.Get("BigPieceB").GetTransform().Position();
    Place(harness, "BigPieceB", TOP_RIGHT_SQUARE);
    EXPECT_EQ(FilledHoles(), (std::vector<int>{3, 4, 7, 8})) << "one piece over four holes fills them all";
    Place(harness, "BigPieceB", heap);
    EXPECT_TRUE(FilledHoles().empty());

    Place(harness, "StoneBar", BOTTOM_RIGHT_PAIR);
    EXPECT_TRUE(FilledHoles().empty()) << "a stone over holes 11 and 12";
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

}  // namespace
