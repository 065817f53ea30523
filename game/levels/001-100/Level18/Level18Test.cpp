/*
 * Taps numbers on the level 18 board and checks the fades, the flags and the finish status. The
 * first test wins by the direct route in two languages, the second makes each half of the win
 * condition fail in turn, and the third taps once more after the win. Tiles are found by name,
 * "Number" plus the value, as the scene builds them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level18/Level18.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level18;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 18;

void TapNumbers(LevelHarness& harness, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        harness.Tap("Number" + std::to_string(number));
        // Longer than the scene's 0.25 s fade, so alpha has reached its target before the next tap
        // or check.
        harness.RunFor(0.3);
    }
}

float Alpha(LevelHarness& harness, int number) {
    Engine::SceneObject* tile = harness.Find("Number" + std::to_string(number));
    // A missing tile gives -1, a value outside the range of a real alpha.
    return tile != nullptr ? tile->GetComponent<Engine::SpriteRenderer>()->GetColor().a : -1.0f;
}

class Level18Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level18Test, SwitchingOffTheNumbersThatOnlyLookPrimeWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);

    // 21 is still on, so three of the four look-alikes are not enough.
    TapNumbers(harness, {1, 9, 15});
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_LT(Alpha(harness, 9), 0.5f) << "a number switched off fades";
    EXPECT_FLOAT_EQ(Alpha(harness, 11), 1.0f);

    TapNumbers(harness, {21});
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level18Test, ::testing::Values("en", "ar"));

TEST(Level18Test, TheWinNeedsEveryPrimeOnAtTheSameTimeAsEveryOtherNumberOff) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    auto* level = Engine::FindObjectOfType<Level18>();
    ASSERT_NE(level, nullptr);
    harness.RunFor(0.5);

    // A prime off, a look-alike off and on again: neither set is right yet.
    TapNumbers(harness, {2, 9, 9, 1, 15, 21});
    // The lists keep the scene's order: index 0 of the primes is 2, and index 1 of the others,
    // after 1, is 9. Two taps have put 9 back on.
    EXPECT_FALSE(level->primeNumbers[0].isActive);
    EXPECT_TRUE(level->otherNumbers[1].isActive);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);

    // Completes the others, so that the prime 2 alone now holds back the win.
    TapNumbers(harness, {9});
    EXPECT_LT(Alpha(harness, 9), 0.5f);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt) << "2 is still off";

    TapNumbers(harness, {2});
    EXPECT_GT(Alpha(harness, 2), 0.9f) << "a number switched on again comes back";
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

TEST(Level18Test, TheBoardLocksOnTheWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    auto* level = Engine::FindObjectOfType<Level18>();
    ASSERT_NE(level, nullptr);
    harness.RunFor(0.5);
    TapNumbers(harness, {1, 9, 15, 21});
    // 3 is index 1 of the primes. Were its toucher still active, this tap would switch it off.
    TapNumbers(harness, {3});
    EXPECT_TRUE(level->primeNumbers[1].isActive) << "no number switches after the win";
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

}  // namespace
