/*
 * Plays the mirror level through a harness that opens the scene, taps shapes by name and advances
 * time by hand. One test solves the whole figure in two languages and checks sound, haptics,
 * colours and the moment of the win. The other two cover taps during a swap and the wrap from the
 * last variant to the first. The checks depend on how much time has run since the last tap, so the
 * RunFor values belong together with the level's delays.
 */
#include "game/levels/201-300/Level227/Level227.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level227;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 227;
constexpr const char* TAP_SFX = "227_Wooden_Block_Set";
// Spelling and order must match the scene's variant table, as object names are put together from
// these.
const char* const VARIANT_NAMES[] = {"Circle", "Square", "Triangle", "Star"};
// The second shape's variants are all hidden in the scene: it shows its first.
const std::vector<int> START = {0, 0, 1, 2};
// Taps each shape needs: the left column reads star, triangle, circle, square.
const std::vector<int> TAPS_TO_SOLVE = {3, 2, 3, 3};
// Longer than a swap (0.2 s wait, 0.2 s shrink and grow).
constexpr double SWAP_SECONDS = 0.45;

// Looks the level up afresh on each call, so it needs a harness with the level open.
Level227& LevelOf() {
    return Plumwick::Testing::TheComponent<Level227>();
}

// Shapes count from zero here but from one in the scene: shape 0, variant 3 is "Shape1Star".
Engine::SceneObject& VariantOf(LevelHarness& harness, int shape, int variant) {
    return harness.Get("Shape" + std::to_string(shape + 1) + VARIANT_NAMES[variant]);
}

// Which variants of a shape are active.
std::vector<int> ActiveVariants(LevelHarness& harness, int shape) {
    // Gives a list rather than one index because two variants are active while a swap runs.
    std::vector<int> active;
    for (int v = 0; v < 4; ++v) {
        if (VariantOf(harness, shape, v).ActiveSelf()) {
            active.push_back(v);
        }
    }
    return active;
}

void TapShape(LevelHarness& harness, int shape) {
    harness.Tap("Shape" + std::to_string(shape + 1));
}

class Level227Solve : public ::testing::TestWithParam<const char*> {};

// Each tap count is the number of steps forward from start to target, wrapping at four. Shape
// three goes from 1 through 2 and 3 to 0, which is three taps; the four shapes take 3 + 2 + 3 + 3
// = 11.
TEST_P(Level227Solve, MirroringTheLeftColumnColoursTheFigureAndWinsTwoAndAHalfSecondsAfterTheLastTap) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(LevelOf().CurrentIndexes(), START);
    for (int shape = 0; shape < 4; ++shape) {
        EXPECT_EQ(ActiveVariants(harness, shape), std::vector<int>{START[static_cast<size_t>(shape)]})
            << "exactly the shown variant is active, shape " << shape;
    }

    // Cleared after opening, so that sounds from the level's start do not enter the tap count.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    int taps = 0;
    for (int shape = 0; shape < 4; ++shape) {
        for (int n = 0; n < TAPS_TO_SOLVE[static_cast<size_t>(shape)]; ++n) {
            const bool last = shape == 3 && n == TAPS_TO_SOLVE[3] - 1;
            EXPECT_FALSE(LevelOf().Solved());
            TapShape(harness, shape);
            ++taps;
            // No time runs after the last tap, so that the checks below see the level before its
            // swap has moved on.
            if (!last) {
                harness.RunFor(SWAP_SECONDS);
            }
        }
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(TAP_SFX).size(), static_cast<size_t>(taps));
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), static_cast<size_t>(taps));
    EXPECT_TRUE(LevelOf().Solved()) << "judged on the index the tap sets, before the variant grows";
    EXPECT_EQ(LevelOf().CurrentIndexes(), (std::vector<int>{3, 2, 0, 1}));

    harness.RunFor(SWAP_SECONDS);
    for (const auto& toucher : LevelOf()._touchers) {
        EXPECT_FALSE(toucher->isActive) << "the solving swap does not hand taps back";
    }
    // A tap after the win must change nothing: shape one stays on its star, index 3.
    TapShape(harness, 0);
    EXPECT_EQ(LevelOf().CurrentIndexes()[0], 3);

    // 0.5 s after the solving tap the shown variants and lines tween over a second.
    harness.RunFor(1.2);
    const Engine::Color tinted = VariantOf(harness, 3, 1).GetComponent<Engine::SpriteRenderer>()->GetColor();
    EXPECT_NEAR(tinted.g, LevelOf()._completeColor.g, 0.01f);
    EXPECT_NEAR(tinted.r, LevelOf()._completeColor.r, 0.01f);
    // A second later the centre's mask shrinks away over a second.
    harness.RunFor(0.75);
    // By now 0.45 + 1.2 + 0.75 = 2.4 s have been run since the solving tap, just short of the win
    // call. The next 0.2 s bring it to 2.6 s, so the two checks close in on 2.5 s from both sides.
    EXPECT_FALSE(LevelOf().IsOver());
    EXPECT_NEAR(harness.Get("CenterCircleMask").GetTransform().LocalScale().x, 0.0f, 0.01f);
    harness.RunFor(0.2);
    EXPECT_TRUE(LevelOf().IsOver()) << "the win call comes 2.5 s after the solving tap";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level227Solve, ::testing::Values("en", "ar"));

// The lock belongs to one shape: its second tap is dropped, not queued, while a neighbour's goes
// through in the same moment.
TEST(Level227Test, ATapDuringItsOwnSwapIsIgnoredWhileOtherShapesTakeTapsAtOnce) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    TapShape(harness, 0);
    EXPECT_EQ(LevelOf().CurrentIndexes(), (std::vector<int>{1, 0, 1, 2}));
    EXPECT_EQ(ActiveVariants(harness, 0), (std::vector<int>{0, 1})) << "the next one waits at scale zero";
    EXPECT_EQ(VariantOf(harness, 0, 1).GetTransform().LocalScale().x, 0.0f);
    // No time has run since the first tap, so shape one is still in its swap and stays on 1, while
    // shape two moves from 0 to 1.
    TapShape(harness, 0);
    TapShape(harness, 1);
    EXPECT_EQ(LevelOf().CurrentIndexes(), (std::vector<int>{1, 1, 1, 2}));

    harness.RunFor(SWAP_SECONDS);
    EXPECT_EQ(ActiveVariants(harness, 0), std::vector<int>{1});
    EXPECT_TRUE(LevelOf()._touchers[0]->isActive);
    // The grown variant's bump ends too.
    harness.RunFor(0.3);
    // The shrink leaves the old variant at scale zero, so without this reset it would stay
    // invisible when the cycle comes round to it again.
    EXPECT_NEAR(VariantOf(harness, 0, 0).GetTransform().LocalScale().x, 0.9f, 1e-4f)
        << "the hidden variant gets its scale back";
    EXPECT_NEAR(VariantOf(harness, 0, 1).GetTransform().LocalScale().x, 0.9f, 0.01f);
    TapShape(harness, 0);
    EXPECT_EQ(LevelOf().CurrentIndexes()[0], 2);
}

TEST(Level227Test, TheLastVariantIsFollowedByTheFirst) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The shape starts on 2, so three taps give 3, then 0 by wrapping, then 1.
    const int expected[] = {3, 0, 1};
    for (const int variant : expected) {
        TapShape(harness, 3);
        harness.RunFor(SWAP_SECONDS);
        EXPECT_EQ(LevelOf().CurrentIndexes()[3], variant);
        EXPECT_EQ(ActiveVariants(harness, 3), std::vector<int>{variant});
    }
    // Shape four now shows its target, but the others do not: no win.
    EXPECT_FALSE(LevelOf().Solved());
    // Longer than the 2.5 s between a solving tap and the win, so a win set off by mistake would
    // show up here.
    harness.RunFor(3.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
