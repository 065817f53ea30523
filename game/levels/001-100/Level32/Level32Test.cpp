/*
 * Plays the countdown level through a harness that steps frames and sends pointer input, and
 * checks the count rule on its own without a scene. The helpers read the number off the digit
 * objects and wait for a given value, so the tests follow what is displayed rather than the
 * level's inner state. The drag tests first wait for a chosen moment in the count, since pulling
 * out the one wins during a ten and not after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level32/Level32.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level32;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 32;
constexpr double FRAME = 1.0 / 60.0;

// What the circle shows: both digits while the tens digit is there.
std::string Shown(LevelHarness& harness) {
    // An inactive tens digit leaves the units alone, so "1" and "0" read as "10" or as "0". A
    // digit that is fading but still active counts as shown.
    Engine::SceneObject& tens = harness.Get("TensDigit");
    const std::string units = harness.Get("UnitsDigit").GetComponent<Engine::TextRenderer>()->Text();
    return tens.ActiveSelf() ? tens.GetComponent<Engine::TextRenderer>()->Text() + units : units;
}

// Frames until the circle shows `value`; false if it never does within `maxSeconds`.
bool RunUntilShown(LevelHarness& harness, const std::string& value, double maxSeconds) {
    // The value is tested before each step, so one that is already up returns without advancing a
    // frame. The test after the loop catches a value that arrives with the last step.
    for (double t = 0.0; t < maxSeconds; t += FRAME) {
        if (Shown(harness) == value) {
            return true;
        }
        harness.Frames(1);
    }
    return Shown(harness) == value;
}

// Frames until a 10 has just come up after the 1.
bool RunUntilFreshTen(LevelHarness& harness) {
    // Passing through 1 first rules out the opening ten, which may be partly spent. The 1 lasts a
    // second, so two seconds are enough for the next ten, and the caller then has nearly its whole
    // stay to act in.
    return RunUntilShown(harness, "1", 12.0) && RunUntilShown(harness, "10", 2.0);
}

glm::vec2 OutsideTheCircle(LevelHarness& harness) {
    // Three quarters of the way to the button is 0.75 * 3.3 = 2.475 below the circle's centre. A
    // tens digit centred there, 1.4 tall, has its top at 1.775, just past the circle's radius of
    // 1.7.
    return harness.ScreenPointOf(harness.Get("Circle")) +
           (harness.ScreenPointOf(harness.Get("StopButton")) - harness.ScreenPointOf(harness.Get("Circle"))) *
               0.75f;
}

TEST(Level32Rules, TheCountGoesDownToOneThenBackToTen) {
    const int expected[] = {9, 8, 7, 6, 5, 4, 3, 2, 1, 10, 9};
    int value = 10;
    for (const int next : expected) {
        value = Level32::NextCount(value);
        EXPECT_EQ(value, next);
    }
}

class Level32Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level32Test, PullingTheOneOutOfTheTenLeavesZeroAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_TRUE(RunUntilFreshTen(harness));
    harness.Drag("TensDigit", OutsideTheCircle(harness));
    harness.RunFor(1.2);
    EXPECT_EQ(Shown(harness), "0") << "the one faded away";
    EXPECT_LT(glm::length(harness.Get("UnitsDigit").GetTransform().Position() -
                          harness.Get("OneDigitPoint").GetTransform().Position()),
              0.01f);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The parameter is the language the level opens in. These runs are reported with the
// EnglishAndRussian prefix, which keeps them apart from the plain tests that use the same suite
// name.
INSTANTIATE_TEST_SUITE_P(EnglishAndRussian, Level32Test, ::testing::Values("en", "ru"));

TEST(Level32Test, TheCountdownNeverShowsZeroAndTenStaysTwiceAsLong) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("StopButton");
    ASSERT_TRUE(RunUntilShown(harness, "1", 12.0));
    std::vector<std::string> shown{Shown(harness)};
    std::vector<double> seconds{0.0};
    for (double t = 0.0; t < 15.0; t += FRAME) {
        harness.Frames(1);
        if (Shown(harness) != shown.back()) {
            shown.push_back(Shown(harness));
            // Each recorded time is one frame early, as t has not yet advanced. The differences
            // below use entries 1 and up, which share that offset, so it cancels out.
            seconds.push_back(t);
        }
    }
    const std::vector<std::string> expected = {"1", "10", "9", "8", "7",  "6", "5",
                                               "4", "3",  "2", "1", "10", "9"};
    // Stops the test before the indexing below could run past the end. More values are allowed,
    // because the last expected 9 comes at about 14 of the 15 seconds and an 8 may follow.
    ASSERT_GE(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i], expected[i]) << "value " << i;
    }
    // 9 to 1 each stay a second; the 10 that follows the 1 stays two.
    EXPECT_NEAR(seconds[2] - seconds[1], 2.0, 0.1);
    EXPECT_NEAR(seconds[3] - seconds[2], 1.0, 0.1);
    EXPECT_NEAR(seconds[12] - seconds[11], 2.0, 0.1);
    EXPECT_EQ(harness.RunUntilFinished(0.5), std::nullopt) << "the stop button does nothing";
}

TEST(Level32Test, ADragOutJustAfterTenHasLeftDoesNotWinAndTheNextTenBringsTheOneBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_TRUE(RunUntilFreshTen(harness));
    const glm::vec2 tens = harness.ScreenPointOf(harness.Get("TensDigit"));
    harness.Press(tens);
    // A small nudge starts the drag while the digit is still inside the circle, so the hold lasts
    // over the change to 9.
    harness.MoveTo(tens + glm::vec2(2.0f, 0.0f));
    ASSERT_TRUE(RunUntilShown(harness, "9", 3.0));
    const glm::vec2 outside = OutsideTheCircle(harness);
    // Ten even steps, the fifth halfway and the last exactly on the outside point, so the pointer
    // travels across the edge instead of jumping over it.
    for (int i = 1; i <= 10; ++i) {
        harness.MoveTo(tens + (outside - tens) * (static_cast<float>(i) / 10.0f));
    }
    harness.Release(outside);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);

    ASSERT_TRUE(RunUntilShown(harness, "10", 12.0));
    // The digit must come back at its own point and not where the failed drag left it, and the
    // drag after this shows the level can still be won.
    EXPECT_LT(glm::length(harness.Get("TensDigit").GetTransform().Position() -
                          harness.Get("TensPoint").GetTransform().Position()),
              0.01f);
    harness.Drag("TensDigit", OutsideTheCircle(harness));
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
