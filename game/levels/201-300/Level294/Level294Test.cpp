/*
 * Checks Level294 on two levels: the static rule functions with small tables of cases, and whole
 * games played through a LevelHarness that taps boxes by name and lets time run. The game tests
 * share one rhythm: open the level, tap a box, wait until its flights are over, then read the
 * counts from the component and the scene. A win needs exactly 26 placed balls; the tests reach it
 * with 7, 6, 5, 7 and 1, and go past it with a 2 in place of the 1. Sounds and haptics are counted
 * from a cleared record, so only what the taps cause is in the numbers.
 */
#include "game/levels/201-300/Level294/Level294.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level294;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 294;
// One flight and the pause after it.
constexpr double SECONDS_PER_BALL = 0.25 + 0.08;

Level294& LevelOf() {
    return Plumwick::Testing::TheComponent<Level294>();
}

// Taps box `number` and waits until its balls have landed.
void TapBox(LevelHarness& harness, int number) {
    // The wait grows with the box because its balls fly one after another: box 7 needs 7 * 0.33 =
    // 2.31 seconds, and 0.2 more leaves room for the last landing. A shorter wait would leave the
    // level busy and the next tap would be ignored.
    harness.Tap("Box" + std::to_string(number));
    harness.RunFor(SECONDS_PER_BALL * number + 0.2);
}

int ShownBalls(LevelHarness& harness) {
    int shown = 0;
    for (int i = 1; i <= 30; ++i) {
        shown += harness.Get("Ball" + std::to_string(i)).ActiveSelf() ? 1 : 0;
    }
    return shown;
}

// clickOrder counts the taps so far and lastClicked is the count at the box's own tap. With
// lastClicked 3, orders 3 and 4 are locked and 5 is free, so the gap must be at least two.
TEST(Level294Rules, ABoxIsFreeAgainOnlyAfterTwoOtherTaps) {
    const struct {
        int clickOrder;
        int lastClicked;
        bool unlocked;
    } cases[] = {
        {0, Level294::NEVER_CLICKED, true}, {3, 3, false}, {4, 3, false}, {5, 3, true}, {9, 3, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level294::IsUnlocked(c.clickOrder, c.lastClicked), c.unlocked)
            << c.clickOrder << " " << c.lastClicked;
    }
}

// The expected value is the smallest of the three inputs: number 7 with 4 balls and 30 targets
// sends 4. With no balls or no targets left it is 0.
TEST(Level294Rules, ATapSendsItsNumberUnlessBallsOrTargetsRunShort) {
    const struct {
        int number;
        int balls;
        int targets;
        int sent;
    } cases[] = {{7, 30, 30, 7}, {7, 4, 30, 4}, {7, 30, 3, 3}, {2, 0, 10, 0}, {1, 5, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level294::CountToSend(c.number, c.balls, c.targets), c.sent) << c.number;
    }
}

TEST(Level294Test, SevenSixFiveSevenAndOnePlaceExactlyTwentySixBallsAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    EXPECT_EQ(ShownBalls(harness), 0);
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    int placed = 0;
    // The second 7 is allowed because 6 and 5 were tapped in between. The sum 7 + 6 + 5 + 7 = 25
    // stops one short of the win.
    for (const int box : {7, 6, 5, 7}) {
        TapBox(harness, box);
        placed += box;
        EXPECT_EQ(LevelOf().PlacedBallCount(), placed) << "after box " << box;
        EXPECT_FALSE(LevelOf().IsBusy());
    }
    EXPECT_EQ(LevelOf().FreeTargetCount(), 30 - 25);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    TapBox(harness, 1);
    EXPECT_EQ(LevelOf().PlacedBallCount(), 26);
    EXPECT_EQ(ShownBalls(harness), 26);
    EXPECT_TRUE(LevelOf().IsLevelEnding());
    // One whoosh for each ball that flew, but one typewriter sound and one impact for each of the
    // five taps.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().whoosh).size(), 26u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().typewriter).size(), 5u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 5u);
    for (size_t box = 0; box < 7; ++box) {
        EXPECT_FALSE(LevelOf().IsBoxTappable(box)) << "all input is off after the win";
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level294Test, ALockedBoxAndATapDuringTheFlightsSendNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    harness.Tap("Box3");
    // This tap comes before any time has passed, so the three balls of box 3 are still on their
    // way.
    harness.Tap("Box4");
    EXPECT_TRUE(LevelOf().IsBusy());
    harness.RunFor(2.0);
    EXPECT_EQ(LevelOf().PlacedBallCount(), 3) << "the tap during the flights was ignored";
    TapBox(harness, 3);
    EXPECT_EQ(LevelOf().PlacedBallCount(), 3) << "the box just tapped is locked";
    TapBox(harness, 2);
    // Index 2 is Box3, since the indices start at 0 and the names at 1. It also shows that the
    // ignored taps did not count as other taps, or the box would be free by now.
    EXPECT_FALSE(LevelOf().IsBoxTappable(2)) << "still locked after one other tap";
    TapBox(harness, 3);
    EXPECT_EQ(LevelOf().PlacedBallCount(), 5);
    TapBox(harness, 1);
    EXPECT_TRUE(LevelOf().IsBoxTappable(2)) << "free after two other taps";
    TapBox(harness, 3);
    EXPECT_EQ(LevelOf().PlacedBallCount(), 9);
}

TEST(Level294Test, AnOvershootBurstsEveryBallResetsAfterASecondAndTheLevelCanStillBeWon) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    for (const int box : {7, 6, 5, 7}) {
        TapBox(harness, box);
    }
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    harness.Tap("Box2");
    // No extra 0.2 seconds here: the checks below must see the burst before the reset clears it.
    // 25 + 2 = 27 balls is one too many.
    harness.RunFor(SECONDS_PER_BALL * 2);
    EXPECT_EQ(LevelOf().PlacedBallCount(), 27);
    EXPECT_TRUE(LevelOf().IsBusy());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().explosion).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
    EXPECT_TRUE(harness.Get("Ball1Burst").ActiveSelf());
    harness.Tap("Box1");
    harness.RunFor(1.0);
    EXPECT_EQ(LevelOf().PlacedBallCount(), 0) << "reset, and the tap during the burst sent nothing";
    EXPECT_EQ(ShownBalls(harness), 0);
    EXPECT_FALSE(harness.Get("Ball1Burst").ActiveSelf());
    for (size_t box = 0; box < 7; ++box) {
        EXPECT_TRUE(LevelOf().IsBoxTappable(box)) << box;
    }
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The same opening works again because the reset also unlocked the boxes tapped before it.
    for (const int box : {7, 6, 5, 7, 1}) {
        TapBox(harness, box);
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
