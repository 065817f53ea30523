/*
 * Plays level 118 through taps on named slices and checks how its pies end the level. Paint taps
 * one slice and waits out its reveal, while Filled reads the level component's own state. The
 * first test paints from the opening state to a win. The second overshoots one pie, then wins by
 * clearing a slice.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level118/Level118.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level118;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 118;

void Paint(LevelHarness& harness, int pie, int slice) {
    harness.Tap("Pie" + std::to_string(pie) + "Slice" + std::to_string(slice));
    // The wait outlasts the reveal; a tap made while it still runs would be ignored.
    harness.RunFor(0.6);
}

bool Filled(int pie, int slice) {
    // Pies and slices count from 1 in the object names but from 0 in the arrays.
    return TheComponent<Level118>().pieChartContainers[pie - 1].PieChartTouchers[slice - 1].IsFilled;
}

TEST(Level118Test, EachPiePaintedToTheFractionBesideItWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The half-painted first pie is right from the start; nothing ends until a tap.
    harness.RunFor(1.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    for (int slice = 2; slice <= 4; ++slice) {
        Paint(harness, 2, slice);
    }
    for (int slice = 1; slice <= 6; ++slice) {
        Paint(harness, 3, slice);
    }
    EXPECT_TRUE(harness.Get("Pie3Slice6Paint").ActiveSelf());
    // Three slices on the second pie and six on the third make nine strokes.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("93_Paint_Brush").size(), 9u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level118Test, ClearingASliceCanFinishTheLevelAndTapsDuringARevealAreIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    for (int slice = 2; slice <= 5; ++slice) {
        Paint(harness, 2, slice);  // one too many: five of six
    }
    for (int slice = 1; slice <= 6; ++slice) {
        Paint(harness, 3, slice);
    }
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // Clearing this slice takes the second pie from five filled to the four it needs.
    harness.Tap("Pie2Slice5");
    harness.Tap("Pie2Slice4");  // during the clearing reveal
    EXPECT_TRUE(TheComponent<Level118>().IsAnimating());
    harness.RunFor(0.6);
    EXPECT_FALSE(Filled(2, 5));
    EXPECT_TRUE(Filled(2, 4)) << "the second tap came while the first reveal ran";
    EXPECT_FALSE(harness.Get("Pie2Slice5Paint").ActiveSelf());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
