/*
 * Checks both sides of the riddle: a tap on the object named Star wins, in two languages, while
 * taps on the five decoys leave the level undecided.
 */
#include <gtest/gtest.h>

#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 30;

class Level30Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level30Test, TappingTheSunWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("Star");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndKorean, Level30Test, ::testing::Values("en", "ko"));

TEST(Level30Test, TheShapesDrawnAsStarsDoNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    // These names must match those given to the decoys in the scene builder.
    for (const char* decoy : {"SeaStar", "SmallSeaStar", "SheriffBadge", "Sparkle", "SparkleSmall"}) {
        harness.Tap(decoy);
    }
    // Time runs on after the last tap, so a delayed win would be noticed too.
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt);
}

}  // namespace
