/*
 * Plays Level 81 through a test harness by tapping its four squares, then reads the level's own
 * state. One test taps them in the right order, once for each of two languages, and expects the
 * win only after the fourth tap. The other makes a wrong tap, follows the squares through their
 * fall and the restart, then wins with a full run. Each test builds its own harness, so no level
 * state carries over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level81/Level81.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level81;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 81;
// Smallest to largest.
const std::vector<std::string> ORDER = {"SquareB", "SquareC", "SquareA", "SquareD"};

Level81& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level81").GetComponent<Level81>();
}

// The count may be at most four, since ORDER is indexed without a check. The run after each tap
// gives the level 0.3 seconds to react before the next one.
void TapInOrder(LevelHarness& harness, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        harness.Tap(ORDER[i]);
        harness.RunFor(0.3);
    }
}

class Level81Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level81Solve, TheSquaresTappedInTheHiddenOrderWinAtTheLastOne) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    TapInOrder(harness, 3);
    // The index counts from 1, so three right taps bring it to 4.
    EXPECT_EQ(LevelOf(harness).CurrentSquareIndex(), 4);
    EXPECT_FALSE(harness.Get("PurpleBackground").ActiveSelf());

    // A square already tapped does nothing.
    harness.Tap(ORDER[0]);
    harness.RunFor(0.3);
    EXPECT_EQ(LevelOf(harness).CurrentSquareIndex(), 4);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    harness.Tap(ORDER[3]);
    harness.RunFor(1.5);
    EXPECT_TRUE(harness.Get("PurpleBackground").ActiveSelf());
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level81Solve, ::testing::Values("en", "ar"));

TEST(Level81Test, AWrongTapOnTheLastSquareDropsEveryTappedSquareAndRestartsAfterASecond) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    TapInOrder(harness, 2);
    // The largest square is the last one, not the third.
    harness.Tap(ORDER[3]);
    // Two frames are enough to see the fall begin, well before the restart.
    harness.Frames(2);
    for (const std::string& name : ORDER) {
        EXPECT_FALSE(harness.Get(name).GetComponent<Plumwick::Tools::Toucher>()->isActive) << name;
    }
    for (const std::string& name : {ORDER[0], ORDER[1], ORDER[3]}) {
        EXPECT_TRUE(harness.Get(name + "Falling").ActiveSelf()) << name << " falls";
        EXPECT_FALSE(harness.Get(name).ActiveSelf()) << name;
    }
    EXPECT_FALSE(harness.Get(ORDER[2] + "Falling").ActiveSelf()) << "an untapped square stays";

    // The extra 0.1 seconds puts the checks past the restart moment instead of right on it.
    harness.RunFor(Level81::RESTART_SECONDS + 0.1);
    EXPECT_EQ(LevelOf(harness).CurrentSquareIndex(), 1);
    for (const Level81::Square& square : LevelOf(harness).squares) {
        EXPECT_FALSE(square.isClicked);
        EXPECT_TRUE(square.squareToucher.Get()->isActive);
        EXPECT_TRUE(square.clickableSquareTransform.Get()->GetSceneObject().ActiveSelf());
        EXPECT_FALSE(square.fallingSquareTransform.Get()->ActiveSelf());
    }

    // The whole order is needed again, and then wins.
    TapInOrder(harness, ORDER.size());
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

}  // namespace
