/*
 * Plays the level through simulated drags and checks its rules from the outside. The cases cover
 * sorting one column beside a covered one, how a twin answers a swap, the order test on its own,
 * and the break with its reset. Helpers turn a column into a string such as STB, so that expected
 * states read as text. Much depends on timing: waits are built from the level's own constants, and
 * each drag is followed by a frame so that Update has seen it.
 */
#include "game/levels/201-300/Level203/Level203.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/201-300/Level203/Level203Item.h"
#include "game/levels/201-300/Level203/Level203Slot.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level203;
using Plumwick::Levels::Level203Item;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 203;
// Square, triangle, ball from the top. These strings must agree with the start orders in the
// scene; the first test asserts that they do.
const std::string LEFT_START = "STB";
const std::string RIGHT_START = "BST";

Level203& LevelOf() {
    return Plumwick::Testing::TheComponent<Level203>();
}

// A column's shapes from its first slot, one letter each: T, B, S.
std::string Order(const Level203::Column& column) {
    std::string order;
    for (const auto& item : column.items) {
        // The enum value is the index into the letters, so this relies on Triangle being 0, Ball 1
        // and Square 2.
        order += "TBS"[static_cast<int>(item->type)];
    }
    return order;
}

glm::vec3 At(const LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

void DragTo(LevelHarness& harness, const std::string& name, const glm::vec3& to) {
    harness.DragThrough({At(harness, name), to});
    // The extra frame lets Update clamp a dragged plate and notice that it covers its column.
    harness.Frames(1);
}

// A shape dropped on a slot's middle.
void DropOn(LevelHarness& harness, const std::string& item, const std::string& slot) {
    DragTo(harness, item, At(harness, slot));
}

// The side also begins the plate's object name, so it has to be exactly Left or Right.
void ClosePlate(LevelHarness& harness, const std::string& side) {
    const glm::vec3 closed = side == "Left" ? LevelOf().leftPlateClosedPos : LevelOf().rightPlateClosedPos;
    DragTo(harness, side + "Plate", closed);
}

// Every shape stands on the slot of its place in its column.
void ExpectShapesOnTheirSlots() {
    for (const Level203::Column* column : {&LevelOf().leftColumn, &LevelOf().rightColumn}) {
        for (size_t i = 0; i < column->items.size(); ++i) {
            EXPECT_LT(glm::distance(column->items[i]->GetTransform().Position(),
                                    column->slots[i]->GetTransform().Position()),
                      1e-3f)
                << column->items[i]->GetSceneObject().Name();
        }
    }
}

// Counts since the last ClearRecord, so a test clears the record just before the part it wants to
// measure.
size_t Plays(const std::string& group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

TEST(Level203Test, CoveringTheRightColumnLetsTheLeftBeSortedAloneAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_EQ(Order(LevelOf().leftColumn), LEFT_START);
    ASSERT_EQ(Order(LevelOf().rightColumn), RIGHT_START);
    EXPECT_FALSE(LevelOf().IsLeftCovered());
    EXPECT_FALSE(LevelOf().IsRightCovered());
    HapticsOn haptics;
    Engine::Audio::Silent().ClearRecord();

    // Pushed past its column, the plate stops on it, on its track.
    DragTo(harness, "RightPlate", {0.2f, 0.6f, 0.0f});
    // The drag ends at x 0.2 and y 0.6, and the clamp turns that into 0.85 and 0. Exact equality
    // holds because the clamp writes the limit itself.
    EXPECT_EQ(At(harness, "RightPlate"), LevelOf().rightPlateClosedPos);
    EXPECT_TRUE(LevelOf().IsRightCovered());
    EXPECT_EQ(Plays(LevelOf().plateCloseSFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 1u);
    EXPECT_FALSE(LevelOf().IsOver());

    // The triangle goes from index 1 to 0, which turns STB into TSB.
    DropOn(harness, "LeftTriangle", "LeftSlot1");
    harness.RunFor(Level203::CHECK_DELAY + 0.05);
    EXPECT_EQ(Order(LevelOf().leftColumn), "TSB");
    EXPECT_EQ(Order(LevelOf().rightColumn), RIGHT_START) << "the covered column does not follow";
    // One play and not two: the twin's column is covered, so only the left column swaps.
    EXPECT_EQ(Plays(LevelOf().swapSFX), 1u);
    ExpectShapesOnTheirSlots();
    EXPECT_FALSE(LevelOf().IsOver());

    DropOn(harness, "LeftBall", "LeftSlot2");
    // Two frames are far shorter than CHECK_DELAY, so a win seen here comes from Update and not
    // from the delayed check.
    harness.Frames(2);
    EXPECT_EQ(Order(LevelOf().leftColumn), "TBS");
    EXPECT_TRUE(LevelOf().IsOver()) << "checked every frame";
    EXPECT_FALSE(LevelOf().rightPlate->isActive);
    // A win also locks the shapes, which keeps the solved column as it is.
    EXPECT_FALSE(LevelOf().leftColumn.items.front()->Dragger()->isActive);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// One drop from the start position, with both columns expected afterwards. An empty string in
// closedPlate or shaken means that the step is left out.
struct LinkedMoveCase {
    const char* name;
    // "Left", "Right" or "" for no plate closed first.
    const char* closedPlate;
    const char* item;
    const char* slot;
    const char* left;
    const char* right;
    // The twin that could not move and shook, if any.
    const char* shaken;
};

// Lets the test framework print a case by its name instead of its raw bytes.
void PrintTo(const LinkedMoveCase& move, std::ostream* out) {
    *out << move.name;
}

class Level203LinkedMove : public ::testing::TestWithParam<LinkedMoveCase> {};

TEST_P(Level203LinkedMove, MovesTheTwinTheOtherWayShakesItOrLeavesACoveredColumnAlone) {
    const LinkedMoveCase& move = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    if (std::string(move.closedPlate) != "") {
        ClosePlate(harness, move.closedPlate);
    }
    Engine::Audio::Silent().ClearRecord();
    DropOn(harness, move.item, move.slot);
    if (std::string(move.shaken) != "") {
        // Checked straight after the drop, before the 0.3 second shake can end. The order check
        // further down shows that this twin did not swap.
        EXPECT_TRUE(Engine::Tweens::IsTweening(harness.Get(move.shaken).GetTransform())) << "it shakes";
    }
    // Long enough for a swap and for the glide home of a shape that did not swap.
    harness.RunFor(harness.Get(move.item).GetComponent<Plumwick::Tools::Dragger>()->autoResetDuration + 0.1);
    EXPECT_EQ(Order(LevelOf().leftColumn), move.left);
    EXPECT_EQ(Order(LevelOf().rightColumn), move.right);
    // Besides the order in the lists, the shapes must really have arrived, whether they swapped,
    // shook or went home.
    ExpectShapesOnTheirSlots();
    const bool swapped = std::string(move.left) != LEFT_START || std::string(move.right) != RIGHT_START;
    const bool twinSwapped = std::string(move.left) != LEFT_START && std::string(move.right) != RIGHT_START;
    // Each column that swaps plays the sound once. TwinMovesDown changes both columns and gives 2,
    // a shaking or covered twin leaves 1, and a shape sent home gives 0.
    EXPECT_EQ(Plays(LevelOf().swapSFX), twinSwapped ? 2u : swapped ? 1u : 0u);
    EXPECT_FALSE(LevelOf().IsOver());
}

// TwinMovesUp as an example: the right ball goes from 0 to 1, so the left ball moves from 2 to 2 +
// (0 - 1) = 1 and both columns read SBT. LeftSquare from 0 to 2 would put its twin at 1 - 2 = -1,
// so that one shakes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Level203LinkedMove,
    ::testing::Values(
        // Left: square, triangle, ball; right: ball, square, triangle.
        LinkedMoveCase{"TwinMovesDown", "", "LeftBall", "LeftSlot2", "SBT", "SBT", ""},
        LinkedMoveCase{"TwinMovesUp", "", "RightBall", "RightSlot2", "SBT", "SBT", ""},
        LinkedMoveCase{"TwinBelowTheLastSlotShakes", "", "LeftTriangle", "LeftSlot1", "TSB", "BST",
                       "RightTriangle"},
        LinkedMoveCase{"TwinAboveTheFirstSlotShakes", "", "LeftSquare", "LeftSlot3", "BTS", "BST",
                       "RightSquare"},
        LinkedMoveCase{"CoveredTwinStays", "Left", "RightBall", "RightSlot2", "STB", "SBT", ""},
        LinkedMoveCase{"OtherColumnsSlotSendsHome", "", "LeftTriangle", "RightSlot1", "STB", "BST", ""},
        LinkedMoveCase{"OwnSlotSendsHome", "", "LeftTriangle", "LeftSlot2", "STB", "BST", ""}),
    [](const ::testing::TestParamInfo<LinkedMoveCase>& info) { return info.param.name; });

TEST(Level203Test, AColumnIsInOrderOnlyWithTriangleBallSquareInItsFirstThreeSlots) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level203Item* triangle = harness.Get("LeftTriangle").GetComponent<Level203Item>();
    Level203Item* ball = harness.Get("LeftBall").GetComponent<Level203Item>();
    Level203Item* square = harness.Get("LeftSquare").GetComponent<Level203Item>();
    // Besides wrong orders, the cases cover the size limits: two shapes and none fail, while a
    // fourth shape after a correct three is ignored.
    const struct {
        std::vector<Level203Item*> items;
        bool inOrder;
    } cases[] = {
        {{triangle, ball, square}, true},
        {{triangle, ball}, false},
        {{}, false},
        {{triangle, square, ball}, false},
        {{ball, triangle, square}, false},
        {{triangle, ball, square, harness.Get("RightBall").GetComponent<Level203Item>()}, true},
    };
    for (const auto& each : cases) {
        // The column gets no slots, since CheckOrder reads only the items.
        Level203::Column column;
        for (Level203Item* item : each.items) {
            column.items.emplace_back(item);
        }
        EXPECT_EQ(Level203::CheckOrder(column), each.inOrder) << each.items.size() << " shapes";
    }
}

TEST(Level203Test, ClosingBothPlatesBreaksThemAndPutsEverythingBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    ClosePlate(harness, "Left");
    // With the left column covered, only the right one changes. That leaves an order different
    // from the start, so the reset has something to undo.
    DropOn(harness, "RightBall", "RightSlot2");
    harness.RunFor(Level203::SWAP_SECONDS + 0.1);
    ASSERT_EQ(Order(LevelOf().rightColumn), "SBT");
    HapticsOn haptics;
    Engine::Audio::Silent().ClearRecord();

    // The second plate makes both columns covered, and the break starts within the frame that
    // DragTo runs.
    ClosePlate(harness, "Right");
    EXPECT_FALSE(LevelOf().leftPlate->isActive);
    EXPECT_FALSE(LevelOf().rightPlate->isActive);
    EXPECT_TRUE(LevelOf()._leftDeadParticles->IsPlaying());
    EXPECT_TRUE(LevelOf()._rightDeadParticles->IsPlaying());
    harness.RunFor(Level203::BREAK_FADE_SECONDS + 0.05);
    EXPECT_FLOAT_EQ(LevelOf()._leftPicture->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(LevelOf()._rightPicture->GetColor().a, 0.0f);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 0u) << "the break itself is silent";
    EXPECT_FALSE(LevelOf().IsOver());

    // With the 0.3 seconds already run, this reaches 2.15 after the break. The reset starts at 1.5
    // and its moves end at 2.0, but _isAnimating stays set until 2.5, so the places are checked
    // before play resumes.
    harness.RunFor(Level203::RESET_DELAY - Level203::BREAK_FADE_SECONDS + Level203::RESET_MOVE_SECONDS + 0.1);
    EXPECT_EQ(Order(LevelOf().leftColumn), LEFT_START);
    EXPECT_EQ(Order(LevelOf().rightColumn), RIGHT_START);
    ExpectShapesOnTheirSlots();
    EXPECT_LT(glm::distance(At(harness, "LeftPlate"), LevelOf().leftPlateOpenPos), 1e-3f);
    EXPECT_LT(glm::distance(At(harness, "RightPlate"), LevelOf().rightPlateOpenPos), 1e-3f);
    EXPECT_TRUE(LevelOf().leftPlate->isActive);
    EXPECT_FLOAT_EQ(LevelOf()._leftPicture->GetColor().a, 1.0f);
    EXPECT_FALSE(LevelOf().IsOver());
    // Runs on to about 3.15 seconds, past the end of the animation. Drops made earlier would be
    // sent home.
    harness.RunFor(Level203::RESET_SECONDS);
    EXPECT_FALSE(LevelOf()._isAnimating);

    // Played again from the start, the covered-column road still wins.
    ClosePlate(harness, "Right");
    // Two swaps again, STB to TSB to TBS, with the right column covered. This shows that the reset
    // left no stale flag that blocks a win.
    DropOn(harness, "LeftTriangle", "LeftSlot1");
    harness.RunFor(Level203::SWAP_SECONDS + 0.1);
    DropOn(harness, "LeftBall", "LeftSlot2");
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
