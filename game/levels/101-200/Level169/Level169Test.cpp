/*
 * Plays level 169 through the harness and compares two views of the board: the colour indices the
 * level keeps and the colours its sprites show. One suite solves the puzzle in two languages, one
 * test runs out of taps and follows the reset through to a second solution, and another suite
 * replaces one box's neighbour list to check the flip rules. Sound and haptic counts stand in for
 * the number of flips.
 */
#include "game/levels/101-200/Level169/Level169.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level169;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 169;
constexpr const char* LIGHT_SWITCH_SFX = "169_Light_Switch";
constexpr const char* SHAKE_SFX = "169_Shake";
// Repeats the start pattern of the scene builder, box by box in reading order; a change there has
// to be made here too.
const std::vector<int> START = {1, 1, 1, 1, 0, 1, 1, 1, 1};

Level169& LevelOf() {
    return Plumwick::Testing::TheComponent<Level169>();
}

std::vector<int> ColorIndices() {
    std::vector<int> indices;
    for (const Level169::BoxItem& box : LevelOf()._boxes) {
        indices.push_back(box.ColorIndex);
    }
    return indices;
}

// What each box shows: 0 white, 1 black, -1 between the two.
std::vector<int> ShownIndices() {
    std::vector<int> shown;
    for (const Level169::BoxItem& box : LevelOf()._boxes) {
        const float red = box.BoxSprite->GetColor().r;
        // Red alone is enough to tell white from black. The -1 lets a test notice a colour tween
        // that is still running.
        shown.push_back(red > 0.99f ? 0 : red < 0.01f ? 1 : -1);
    }
    return shown;
}

// Box numbers count from 1, as in the object names. The frames after each tap let it take effect
// before the next one.
void TapBoxes(LevelHarness& harness, const std::vector<int>& boxes) {
    for (const int box : boxes) {
        harness.Tap("Box" + std::to_string(box));
        harness.Frames(2);
    }
}

class Level169Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level169Solve, TheMiddleThenTheTopAndBottomMiddleTurnEveryBoxWhiteOnTheLastTap) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(ColorIndices(), START);
    EXPECT_EQ(ShownIndices(), START) << "the start colours appear at once";
    for (const Level169::BoxItem& box : LevelOf()._boxes) {
        ASSERT_NE(box.NeighbourAnim.Get(), nullptr);
        EXPECT_EQ(box.NeighbourAnimRenderer->GetColor().a, 0.0f);
    }

    // Box 5 flips 2, 4, 6 and 8 to white. Box 2 then flips 1 and 3 to white but 5 to black, and
    // box 8 flips 7 and 9 to white and 5 back again.
    TapBoxes(harness, {5});
    EXPECT_EQ(ColorIndices(), (std::vector<int>{1, 0, 1, 0, 0, 0, 1, 0, 1})) << "the middle itself stays";
    EXPECT_EQ(ShownIndices(), ColorIndices());
    TapBoxes(harness, {2});
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // Cleared here so that the counts below cover the final tap alone.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    TapBoxes(harness, {8});
    EXPECT_EQ(ColorIndices(), std::vector<int>(9, 0));
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LIGHT_SWITCH_SFX).size(), 3u) << "one click per flipped box";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 3u);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(SHAKE_SFX).empty())
        << "the win test comes before the tap limit";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level169Solve, ::testing::Values("en", "ar"));

// Three taps without a solution: the boxes shake with input off, then the start colours tween back
// and the count starts again.
TEST(Level169Test, AThirdTapWithoutASolutionShakesAndBringsBackTheStartColours) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The taps on 1, 2 and 3 leave {0, 1, 0, 0, 1, 0, 1, 1, 1}: neither solved nor the start
    // pattern, so both a false win and a missing reset would show.
    TapBoxes(harness, {1, 2});
    EXPECT_EQ(LevelOf().ClickCount(), 2);
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    TapBoxes(harness, {3});
    const std::vector<int> afterThree = ColorIndices();
    EXPECT_NE(afterThree, START);
    EXPECT_TRUE(LevelOf().Resetting());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(SHAKE_SFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 1u);
    for (const Level169::BoxItem& box : LevelOf()._boxes) {
        EXPECT_FALSE(box.Toucher->isActive);
    }

    TapBoxes(harness, {5});
    EXPECT_EQ(ColorIndices(), afterThree) << "taps are ignored while shaking";
    // Waits 0.35 + 1.0 - 0.2 = 1.15 seconds, which ends shortly before the reset is due.
    harness.RunFor(LevelOf()._shakeDuration + LevelOf()._resetDelay - 0.2);
    EXPECT_EQ(ColorIndices(), afterThree);

    // Passes the reset but stops inside the 0.5 second colour tween. The indices are therefore
    // back at once while the sprites are still between colours.
    harness.RunFor(0.35);
    EXPECT_EQ(ColorIndices(), START);
    EXPECT_FALSE(LevelOf().Resetting());
    EXPECT_EQ(LevelOf().ClickCount(), 0);
    EXPECT_NE(ShownIndices(), START) << "the start colours tween back";
    harness.RunFor(0.6);
    EXPECT_EQ(ShownIndices(), START);
    for (const Level169::BoxItem& box : LevelOf()._boxes) {
        EXPECT_TRUE(box.Toucher->isActive);
    }
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // Also shows that the count really restarted: this solution needs all three taps.
    TapBoxes(harness, {5, 4, 6});
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success) << "the middle row solves it too";
}

struct FlipCase {
    const char* what;
    // Box 1's neighbour list, by object name ("" for an empty entry).
    std::vector<std::string> neighbours;
    std::vector<int> after;
    size_t clicks;
};

class Level169Flips : public ::testing::TestWithParam<FlipCase> {};

TEST_P(Level169Flips, ATapFlipsEveryListedBoxOncePerEntry) {
    const FlipCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Edits the running level. That works because the list is read anew at each tap and the object
    // map does not depend on it.
    Level169::BoxItem& first = LevelOf()._boxes.front();
    first.Neighbours.clear();
    for (const std::string& name : c.neighbours) {
        first.Neighbours.emplace_back(name.empty() ? nullptr : &harness.Get(name));
    }
    Engine::Audio::Silent().ClearRecord();
    TapBoxes(harness, {1});
    EXPECT_EQ(ColorIndices(), c.after) << c.what;
    EXPECT_EQ(ShownIndices(), c.after) << c.what;
    // Clicks are counted per flip, not per distinct box, so the list naming Box2 twice expects 2
    // although the board ends unchanged.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LIGHT_SWITCH_SFX).size(), c.clicks) << c.what;
    // The tap is used up even when no entry leads to a box.
    EXPECT_EQ(LevelOf().ClickCount(), 1);
}

// In the last case "Board" is a real object of the scene but has no box entry, and the empty name
// becomes a null reference; both are passed over without a click.
INSTANTIATE_TEST_SUITE_P(
    NeighbourLists, Level169Flips,
    ::testing::Values(
        FlipCase{"the corner's own neighbours", {"Box2", "Box4"}, {1, 0, 1, 0, 0, 1, 1, 1, 1}, 2},
        FlipCase{"a box listed twice flips back", {"Box2", "Box2"}, START, 2},
        FlipCase{"a box that lists itself flips", {"Box1"}, {0, 1, 1, 1, 0, 1, 1, 1, 1}, 1},
        FlipCase{"a white box turns black", {"Box5"}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 1},
        FlipCase{"entries that are no box are skipped", {"Board", ""}, START, 0}));

}  // namespace
