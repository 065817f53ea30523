/*
 * Plays level 127 by dragging pieces onto the board and checks the shown answer, the outcome and
 * the return of the pieces. DropOnBoard does the drag and Shown reads the field. A parameterized
 * test runs several orders of pieces through one body, which splits into a winning and a failing
 * branch. The joining rule is also checked directly, without a scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "game/levels/101-200/Level127/Level127.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level127;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 127;

// Reads the field and not the level's stored answer, because the two differ at rest: the field
// shows "?" while CurrentAnswer is empty.
std::string Shown(LevelHarness& harness) {
    return harness.Get("AnswerField").GetComponent<Engine::InputField>()->Text();
}

void DropOnBoard(LevelHarness& harness, int value) {
    // The target is the centre of the board. The two frames after the drag give the touch time to
    // be handled before a test looks at the result.
    harness.Drag("Piece" + std::to_string(value), harness.ScreenPointOfWorld({0.0f, 1.0f, 0.0f}));
    harness.Frames(2);
}

TEST(Level127Test, OneAndSixOnTheBoardWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(Shown(harness), "?");
    DropOnBoard(harness, 1);
    EXPECT_EQ(Shown(harness), "1");
    EXPECT_FALSE(harness.Get("Piece1").ActiveSelf()) << "a piece on the board is taken in";
    DropOnBoard(harness, 6);
    EXPECT_EQ(Shown(harness), "16");
    // Five seconds leave room for the one-second wait before Win and for the delays passed to it.
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

struct Order {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<int> pieces;
    const char* answer;
    bool wins;
};

class Level127OrderTest : public ::testing::TestWithParam<Order> {};

TEST_P(Level127OrderTest, TwoCharactersAreJudgedAndSingleDigitsMayComeEitherWay) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Has to exist before the first drop, so that the haptic of a wrong answer is counted.
    HapticsOn haptics;
    const Order& order = GetParam();
    for (int value : order.pieces) {
        DropOnBoard(harness, value);
    }
    auto* level = harness.Get("Level127").GetComponent<Level127>();
    if (order.wins) {
        // The full answer is compared only after a win, since a wrong one is blanked in the same
        // call that judges it.
        EXPECT_EQ(Shown(harness), order.answer);
        EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
        EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 0u);
        return;
    }
    EXPECT_EQ(Shown(harness), "") << "the wrong answer's letters fall away";
    EXPECT_FALSE(level->IsLevelActive());
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    // Does two jobs: it shows that a wrong answer doesn't finish the level, and it runs 1.1
    // seconds, past the one-second delay after which the board opens again.
    EXPECT_EQ(harness.RunUntilFinished(1.1), std::nullopt);
    EXPECT_EQ(Shown(harness), "?");
    EXPECT_TRUE(level->IsLevelActive());
    EXPECT_EQ(level->CurrentAnswer(), "");
    for (int value : order.pieces) {
        EXPECT_TRUE(harness.Get("Piece" + std::to_string(value)).ActiveSelf()) << value << " is back";
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, Level127OrderTest,
                         ::testing::Values(Order{"OneThenSix", {1, 6}, "16", true},
                                           Order{"SixThenOne", {6, 1}, "16", true},
                                           Order{"TwoDigitPieceAlone", {12}, "12", false},
                                           Order{"NeitherOrderMatches", {3, 6}, "36", false},
                                           Order{"TwoDigitPieceAfterOne", {1, 12}, "112", false}),
                         [](const ::testing::TestParamInfo<Order>& info) {
                             return std::string(info.param.name);
                         });

TEST(Level127Test, JoiningPutsADigitInFrontOnlyWhenThatMakesTheTarget) {
    EXPECT_EQ(Level127::Joined("", 16, "16"), "16");
    EXPECT_EQ(Level127::Joined("6", 1, "16"), "16");
    EXPECT_EQ(Level127::Joined("1", 6, "16"), "16");
    EXPECT_EQ(Level127::Joined("3", 6, "16"), "36");
    // With "61" as the target, plain appending already fits, so the digit isn't put in front.
    EXPECT_EQ(Level127::Joined("6", 1, "61"), "61");
}

TEST(Level127Test, APieceReleasedAwayReturnsHomeAndPiecesComeBackAfterAWrongAnswer) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Transform& six = harness.Get("Piece6").GetTransform();
    const glm::vec3 home = six.Position();
    const glm::vec3 oneHome = harness.Get("Piece1").GetTransform().Position();
    // The piece reaches up to about -1.0 + 0.525 = -0.475, short of the board's edge at -0.2, so
    // this release counts as a miss.
    harness.Drag("Piece6", harness.ScreenPointOfWorld({1.5f, -1.0f, 0.0f}));
    harness.Frames(1);
    // One frame into the 0.3-second return the piece must still be clearly away from home, which
    // shows that it glides back and doesn't jump.
    EXPECT_GT(glm::distance(six.Position(), home), 0.2f);
    harness.RunFor(0.4);
    EXPECT_LT(glm::distance(six.Position(), home), 0.01f) << "home in 0.3 s";
    EXPECT_EQ(Shown(harness), "?");

    // 12 alone is two characters, so this single drop starts the wrong-answer phase.
    DropOnBoard(harness, 12);
    // During the wrong-answer phase the board takes nothing in.
    DropOnBoard(harness, 1);
    EXPECT_EQ(Shown(harness), "");
    harness.RunFor(1.1);
    EXPECT_LT(glm::distance(harness.Get("Piece1").GetTransform().Position(), oneHome), 0.01f)
        << "a piece released in the wrong-answer phase is put home after it";
    EXPECT_TRUE(harness.Get("Piece12").ActiveSelf());
    // Six before one also proves that the earlier 12 left nothing behind: the answer has to start
    // empty for these two to make "16".
    DropOnBoard(harness, 6);
    DropOnBoard(harness, 1);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
