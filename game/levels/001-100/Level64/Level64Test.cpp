/*
 * Plays the word-pairing level by tapping boxes through a harness and reads the outcome from the
 * live level's MatchedPairs and wordBoxes. PairNamed turns a pair id into the two box names to
 * tap, and TapPair taps them with short waits. One test pairs all six ids and expects success in
 * both languages; the other makes a mistake after four pairs and expects the count back at zero,
 * then checks that changing the selection costs nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level64/Level64.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level64;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 64;
constexpr int ROWS = 6;

Level64& LevelOf() {
    return Plumwick::Testing::TheComponent<Level64>();
}

// The box names of the pair with this id: its left and its right box.
std::pair<std::string, std::string> PairNamed(int pairId) {
    std::pair<std::string, std::string> names;
    int leftRow = 0;
    int rightRow = 0;
    for (const Level64::WordBox& box : LevelOf().wordBoxes) {
        // Every box advances its column's count, matching or not, because the number in a name is
        // the box's place in its column: the third left box in wordBoxes is Left3 whatever its
        // pair id. An id that no box has leaves both names empty.
        const int row = box.IsLeftColumn ? ++leftRow : ++rightRow;
        if (box.PairId == pairId) {
            (box.IsLeftColumn ? names.first : names.second) =
                (box.IsLeftColumn ? "Left" : "Right") + std::to_string(row);
        }
    }
    return names;
}

void TapPair(LevelHarness& harness, const std::string& left, const std::string& right) {
    harness.Tap(left);
    harness.RunFor(0.1);
    harness.Tap(right);
    harness.RunFor(0.3);
}

class Level64Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level64Test, SixRightPairsWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(1.0);
    for (int pair = 1; pair <= ROWS; ++pair) {
        const auto [left, right] = PairNamed(pair);
        ASSERT_FALSE(left.empty() || right.empty()) << "pair " << pair;
        // Also runs after the fifth pair, so five pairs must not win.
        EXPECT_FALSE(harness.RunUntilFinished(0.05).has_value());
        // The right box first also pairs.
        if (pair % 2 == 0) {
            TapPair(harness, right, left);
        } else {
            TapPair(harness, left, right);
        }
        EXPECT_EQ(LevelOf().MatchedPairs(), pair);
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, Level64Test, ::testing::Values("en", "ja"));

TEST(Level64Test, AWrongPairAfterFourRightOnesUndoesThemAll) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(1.0);
    for (int pair = 1; pair <= 4; ++pair) {
        const auto [left, right] = PairNamed(pair);
        TapPair(harness, left, right);
    }
    ASSERT_EQ(LevelOf().MatchedPairs(), 4);
    const std::string left6 = PairNamed(6).first;
    TapPair(harness, left6, PairNamed(5).second);
    EXPECT_EQ(LevelOf().MatchedPairs(), 0);
    for (const Level64::WordBox& box : LevelOf().wordBoxes) {
        EXPECT_FALSE(box.IsMatched);
    }
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);

    // Tapping a selected box again deselects it; moving the selection in a column judges nothing.
    const auto [left2, right2] = PairNamed(2);
    harness.Tap(left6);
    harness.Tap(left6);
    harness.Tap(PairNamed(3).first);
    harness.Tap(left2);
    // Pairs only if the selection really moved to left2; judged against pair 3's left box, the
    // count would stay 0.
    harness.Tap(right2);
    harness.RunFor(0.3);
    EXPECT_EQ(LevelOf().MatchedPairs(), 1);
}

}  // namespace
