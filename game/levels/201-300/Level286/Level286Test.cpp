/*
 * Checks level 286 both as a bare rule and as a played level. The rule test feeds rows of shape
 * indices to Judge. The others open the level in a harness, drag shapes by pointer paths and
 * compare placements, positions and finish status over time. Their waits depend on the level's
 * default durations, so changing those can break a test without breaking the level.
 */
#include "game/levels/201-300/Level286/Level286.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level286;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 286;
const char* const SHAPES[3] = {"Square", "Circle", "Triangle"};
// These follow the order in which the scene adds the shapes to draggers, so they serve both as
// indices for ShapePosition and as the values ShapesBySlot returns.
constexpr int SQUARE = 0;
constexpr int CIRCLE = 1;
constexpr int TRIANGLE = 2;

Level286& LevelOf() {
    return Plumwick::Testing::TheComponent<Level286>();
}

glm::vec3 SlotPosition(int slot) {
    return LevelOf().slotTriggers[static_cast<size_t>(slot)]->GetTransform().Position();
}

glm::vec3 ShapePosition(int shape) {
    return LevelOf().draggers[static_cast<size_t>(shape)]->GetTransform().Position();
}

// The path starts on the shape, to pick it up, and then repeats the target so that the drag
// lingers there before release. The 0.4 s afterwards outlasts the 0.15 s snap, so positions can be
// read at once.
void DropAt(LevelHarness& harness, int shape, const glm::vec3& target) {
    std::vector<glm::vec3> path = {ShapePosition(shape)};
    path.insert(path.end(), 6, target);
    harness.DragThrough(path);
    harness.RunFor(0.4);
}

// A gap gives no verdict even when the other shapes are right, as in {1, 2, -1}. In {1, 0, 2} the
// first slot is right and the other two are swapped, so one match is not enough.
TEST(Level286Rules, TheRowIsJudgedOnlyWhenFullAndThenSlotBySlot) {
    struct Case {
        std::vector<int> placed;
        std::optional<bool> verdict;
    };
    const std::vector<int> answer = {1, 2, 0};
    const Case cases[] = {
        {{-1, -1, -1}, std::nullopt}, {{1, 2, -1}, std::nullopt},
        {{-1, 2, 0}, std::nullopt},   {{1, 2, 0}, true},
        {{2, 1, 0}, false},           {{0, 1, 2}, false},
        {{1, 0, 2}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level286::Judge(c.placed, answer), c.verdict)
            << c.placed[0] << " " << c.placed[1] << " " << c.placed[2];
    }
}

TEST(Level286Test, ShapesSetByTheirCornersFillTheBarsAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    DropAt(harness, CIRCLE, SlotPosition(0));
    DropAt(harness, TRIANGLE, SlotPosition(1));
    // Read before the last shape is placed, while the row is still open. The triangle should rest
    // 0.11 below the slot's centre.
    EXPECT_LT(glm::distance(ShapePosition(TRIANGLE), SlotPosition(1) + glm::vec3{0.0f, -0.11f, 0.0f}), 1e-3f);
    DropAt(harness, SQUARE, SlotPosition(2));
    EXPECT_EQ(LevelOf().ShapesBySlot(), (std::vector<int>{CIRCLE, TRIANGLE, SQUARE}));
    // Three bars need 0.5 + 2 * 0.1 = 0.7 s, so after a full second all of them stand at their
    // target height.
    harness.RunFor(1.0);
    for (const auto& bar : LevelOf().fillBackgrounds) {
        EXPECT_NEAR(bar->Size().y, LevelOf().winFillTargetHeight, 1e-3f);
    }
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level286Test, AnOccupiedSlotSendsItsShapeHomeAndADropOutsideFreesTheSlot) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    const glm::vec3 squareHome = ShapePosition(SQUARE);
    DropAt(harness, SQUARE, SlotPosition(0));
    DropAt(harness, CIRCLE, SlotPosition(0));
    EXPECT_EQ(LevelOf().ShapesBySlot(), (std::vector<int>{CIRCLE, -1, -1}));
    harness.RunFor(0.5);
    EXPECT_LT(glm::distance(ShapePosition(SQUARE), squareHome), 1e-3f);

    // This point lies between the slots at y 0.8 and the shapes' homes at -2.6. Letting go there
    // must empty slot 0 as well as send the circle home.
    DropAt(harness, CIRCLE, {0.0f, -1.0f, 0.0f});
    EXPECT_EQ(LevelOf().ShapesBySlot(), (std::vector<int>{-1, -1, -1}));
}

// Follows the whole reset. The fall starts 0.15 s after the verdict and play resumes at 2.65 s, so
// the check at about 1 s finds the square far below its home and the one at about 3.2 s finds the
// board restored.
TEST(Level286Test, AWrongFullRowDropsTheShapesAndRebuildsTheBoard) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    // Homes are read before the first drag, since the shapes leave them from then on.
    std::vector<glm::vec3> homes;
    for (int shape = 0; shape < 3; ++shape) {
        homes.push_back(ShapePosition(shape));
    }
    DropAt(harness, SQUARE, SlotPosition(0));
    DropAt(harness, CIRCLE, SlotPosition(1));
    DropAt(harness, TRIANGLE, SlotPosition(2));
    EXPECT_TRUE(LevelOf().IsResetting());
    harness.RunFor(0.6);
    EXPECT_LT(ShapePosition(SQUARE).y, homes[SQUARE].y - 1.0f);

    harness.RunFor(2.2);
    EXPECT_FALSE(LevelOf().IsResetting());
    EXPECT_EQ(LevelOf().ShapesBySlot(), (std::vector<int>{-1, -1, -1}));
    for (int shape = 0; shape < 3; ++shape) {
        EXPECT_LT(glm::distance(ShapePosition(shape), homes[static_cast<size_t>(shape)]), 1e-3f)
            << SHAPES[shape];
    }
    // A wrong row costs only the reset: the level stays open, with no result recorded.
    EXPECT_FALSE(harness.FinishStatus().has_value());

    // Solving the row now shows that the reset emptied the slots and made the shapes draggable
    // again.
    DropAt(harness, CIRCLE, SlotPosition(0));
    DropAt(harness, TRIANGLE, SlotPosition(1));
    DropAt(harness, SQUARE, SlotPosition(2));
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

}  // namespace
