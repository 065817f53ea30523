/*
 * Taps the lights by their printed numbers and checks the pattern, the glow and the win. Those
 * numbers start at 1 while the level's indexes start at 0, so light 12 is index 11. The pattern is
 * read from what shows and compared with the level's own state on each reading, so the two cannot
 * part unnoticed.
 */
#include "game/levels/101-200/Level194/Level194.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level194;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 194;
// The months with 31 days, by their numbers on the lights.
const std::vector<int> MONTHS_OF_31 = {1, 3, 5, 7, 8, 10, 12};

Level194& LevelOf() {
    return Plumwick::Testing::TheComponent<Level194>();
}

// Frames run between taps so that each one is handled before the next begins.
void TapLights(LevelHarness& harness, const std::vector<int>& lights) {
    for (const int light : lights) {
        harness.Tap("Light" + std::to_string(light));
        harness.Frames(2);
    }
}

// The lights that are on, by number, from the level's state and from what shows.
std::vector<int> OnLights(LevelHarness& harness) {
    std::vector<int> on;
    for (int light = 1; light <= 12; ++light) {
        const bool lit = harness.Get("Light" + std::to_string(light) + "Lit").ActiveSelf();
        // Checked inside the helper, so each test that reads the pattern also tests that display
        // and state agree.
        EXPECT_EQ(lit, LevelOf().IsOn()[static_cast<size_t>(light - 1)]) << "light " << light;
        if (lit) {
            on.push_back(light);
        }
    }
    return on;
}

// The ring is built with alpha 0, so any value above that means its animation is playing.
float GlowAlpha(LevelHarness& harness, int light) {
    return harness.Get("Light" + std::to_string(light) + "Glow")
        .GetComponent<Engine::SpriteRenderer>()
        ->GetColor()
        .a;
}

class Level194Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level194Solve, TheMonthsWithThirtyOneDaysOnWinOnTheSeventhTap) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_TRUE(OnLights(harness).empty()) << "every light starts off";
    // Six of the seven in mixed order: the win must wait for the last one and must not depend on
    // the order.
    TapLights(harness, {12, 1, 8, 3, 10, 5});
    EXPECT_FALSE(LevelOf().Won());
    TapLights(harness, {7});
    EXPECT_TRUE(LevelOf().Won());
    EXPECT_EQ(OnLights(harness), MONTHS_OF_31);
    // If taps still counted, light 2 would come on and light 1 would go off, so either change
    // would show.
    TapLights(harness, {2, 1});
    EXPECT_EQ(OnLights(harness), MONTHS_OF_31) << "taps after the win are ignored";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level194Solve, ::testing::Values("en", "ar"));

struct PatternCase {
    const char* what;
    std::vector<int> winIndexes;  // empty: the level's own
    std::vector<int> taps;
    std::vector<int> then;  // the taps that finally win
};

class Level194Patterns : public ::testing::TestWithParam<PatternCase> {};

TEST_P(Level194Patterns, OnlyExactlyTheSetWinsAndThenAtOnce) {
    const PatternCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Replacing the set after the level has started works because each tap reads the list anew.
    if (!c.winIndexes.empty()) {
        LevelOf()._winActiveIndexes = c.winIndexes;
    }
    TapLights(harness, c.taps);
    EXPECT_FALSE(LevelOf().Won()) << c.what;
    TapLights(harness, c.then);
    EXPECT_TRUE(LevelOf().Won()) << c.what;
    EXPECT_EQ(OnLights(harness), MONTHS_OF_31) << c.what;
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success) << c.what;
}

// In the first case all seven are on after the last of the taps, but light 2 is on as well;
// switching it off completes the set, so a win can also come from a light going off. In the
// second, two taps on light 1 cancel out and a third one wins.
INSTANTIATE_TEST_SUITE_P(
    Sets, Level194Patterns,
    ::testing::Values(
        PatternCase{"an extra light blocks the win until it goes off", {}, {2, 1, 3, 5, 7, 8, 10, 12}, {2}},
        PatternCase{"a light tapped twice is off again", {}, {1, 1, 3, 5, 7, 8, 10, 12}, {1}},
        PatternCase{"the set missing one", {}, {3, 5, 7, 8, 10, 12}, {1}},
        PatternCase{"an index listed twice or past the lights changes nothing",
                    {0, 0, 2, 4, 6, 7, 9, 11, 40},
                    {1, 3, 5, 7, 8, 10},
                    {12}}));

TEST(Level194Test, ALightComingOnGlowsAndOneGoingOffDoesNot) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(GlowAlpha(harness, 2), 0.0f);
    TapLights(harness, {2});
    EXPECT_GT(GlowAlpha(harness, 2), 0.0f);
    EXPECT_EQ(GlowAlpha(harness, 4), 0.0f) << "only the tapped light glows";
    // Longer than the 0.35 s the glow is built with, so the ring has faded again.
    harness.RunFor(0.5);
    EXPECT_EQ(GlowAlpha(harness, 2), 0.0f);
    TapLights(harness, {2});
    EXPECT_EQ(OnLights(harness), std::vector<int>{});
    EXPECT_EQ(GlowAlpha(harness, 2), 0.0f) << "switching off plays nothing";
    TapLights(harness, {2});
    EXPECT_GT(GlowAlpha(harness, 2), 0.0f) << "on again, it glows again";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
