/*
 * Taps the boxes by name and checks their colour, the counts and the result of the level. One test
 * solves the whole level in two languages, reading each box's count from the level itself; the
 * other taps a single box too often. The pause after each tap lets the colour change end before
 * the sprite is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level71/Level71.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/FramePicture.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level71;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::ColorsNear;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 71;
constexpr int BOX_COUNT = 6;

Level71& LevelOf() {
    return Plumwick::Testing::TheComponent<Level71>();
}

// Takes the box number as used in the object names, from 1. It reads the colour on the sprite, not
// the level's flags, so it checks what the player sees.
bool LooksActive(LevelHarness& harness, int box) {
    const Engine::Color color =
        harness.Get("Box" + std::to_string(box)).GetComponent<Engine::SpriteRenderer>()->GetColor();
    const Engine::Color& active = LevelOf().activeBoxColor;
    return ColorsNear(color, active, 0.02f);
}

class Level71Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level71Test, TappingEveryBoxToItsCountWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Level71& level = LevelOf();
    ASSERT_EQ(level.boxes.size(), static_cast<size_t>(BOX_COUNT));
    for (int box = 1; box <= BOX_COUNT; ++box) {
        const int taps = level.boxes[static_cast<size_t>(box - 1)].requiredTapCount;
        for (int tap = 1; tap <= taps; ++tap) {
            // Run before each tap, this shows that the level has not finished while taps are still
            // owed.
            EXPECT_FALSE(harness.RunUntilFinished(0.05).has_value());
            harness.Tap("Box" + std::to_string(box));
            // Outlasts both the 0.15 s colour change and the delayed call at 0.25 s.
            harness.RunFor(0.3);
            // The box has to look active after its last tap and not after an earlier one.
            EXPECT_EQ(LooksActive(harness, box), tap == taps) << "box " << box << " tap " << tap;
        }
    }
    EXPECT_TRUE(harness.Get("LevelEndMark").ActiveSelf());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level71Test, ::testing::Values("en", "ar"));

TEST(Level71Test, ABoxThatNeedsSeveralTapsIgnoresTapsOnceChangedAndNeverWinsAlone) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Level71& level = LevelOf();
    ASSERT_EQ(level.boxes[1].requiredTapCount, 3);
    // Five taps on a box that needs three: the last two must change nothing.
    for (int tap = 0; tap < 5; ++tap) {
        harness.Tap("Box2");
        harness.RunFor(0.3);
    }
    EXPECT_EQ(level.boxes[1].currentTapCount, 3) << "taps after the change are ignored";
    EXPECT_EQ(level.CompletedBoxCount(), 1);
    EXPECT_TRUE(LooksActive(harness, 2));
    // Completing one box must leave the others idle.
    EXPECT_FALSE(LooksActive(harness, 1));
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

}  // namespace
