/*
 * Feeds fixed microphone levels to level 23 and checks how talking time builds up, pauses and
 * wins. The first test goes through silence, a burst, a pause and a second burst, comparing the
 * arrow's x at each stage. The second holds one level throughout and probes both sides of the
 * threshold.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Animations/AnimationTrigger.h"
#include "engine/device/DeviceState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level23/Level23.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level23;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 23;

// Looks the level up in the scene that is open now, so it must be called after the harness has
// opened one.
Level23& TheLevel() {
    auto* level = Engine::FindObjectOfType<Level23>();
    if (level == nullptr) {
        throw std::logic_error("no Level23");
    }
    return *level;
}

// x is enough to follow the arrow, as its path is horizontal.
float ArrowX(LevelHarness& harness) {
    return harness.Get("Arrow").GetTransform().Position().x;
}

class Level23Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level23Test, TwoBurstsOfTalkingAddUpAndMoveTheArrowToTheEnd) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    const float startX = ArrowX(harness);
    harness.RunFor(1.0);
    EXPECT_FLOAT_EQ(ArrowX(harness), startX) << "the device is silent";

    // Above the level's default threshold of -30, so it counts as talking; the -45 further down
    // does not.
    harness.Device().microphoneDbfs = -18.0f;
    harness.RunFor(2.0);
    const float halfway = ArrowX(harness);
    // After 2 s of 4 the target is at the middle, 2 units from the start. Asking for 1.5 leaves
    // room for the arrow trailing its target.
    EXPECT_GT(halfway, startX + 1.5f);
    EXPECT_TRUE(TheLevel().arrowMoving);

    // Quiet: the arrow stops where it is and keeps its progress.
    harness.Device().microphoneDbfs = -45.0f;
    harness.RunFor(1.5);
    EXPECT_FALSE(TheLevel().arrowMoving);
    EXPECT_NEAR(ArrowX(harness), halfway, 0.1f);
    // The 1.5 s of quiet must neither add to the 2 s nor wipe them out.
    EXPECT_NEAR(TheLevel().currentTalkingTime, 2.0f, 0.05f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    harness.Device().microphoneDbfs = -18.0f;
    // 2.0 + 2.1 = 4.1 s of talking, a little over the 4 s needed, so that rounding over many
    // frames cannot leave it short.
    harness.RunFor(2.1);
    EXPECT_TRUE(TheLevel().IsOver());
    EXPECT_NEAR(ArrowX(harness), harness.Get("ArrowEnd").GetTransform().Position().x, 0.05f);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndFrench, Level23Test, ::testing::Values("en", "fr"));

TEST(Level23Test, ExactlyTheThresholdCountsAsTalkingAndJustBelowDoesNot) {
    struct Case {
        float dbfs;
        bool wins;
    };
    // The first case pins the comparison as "at or above", the second fails it by a tenth of a
    // decibel, and the third is far below.
    for (const Case& c : {Case{-30.0f, true}, Case{-30.1f, false}, Case{-60.0f, false}}) {
        SCOPED_TRACE(c.dbfs);
        // A new level for each case, because talking time adds up and would carry over from the
        // one before.
        LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
        ASSERT_TRUE(harness.LevelOpen());
        harness.Device().microphoneDbfs = c.dbfs;
        // Enough for the 4 s of talking, so a case that does not win has failed on loudness, not
        // on time.
        harness.RunFor(4.2);
        EXPECT_EQ(TheLevel().IsOver(), c.wins);
        if (c.wins) {
            EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
        }
    }
}

}  // namespace
