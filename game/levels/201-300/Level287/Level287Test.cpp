/*
 * Plays the number board through a level harness and checks its rules, colors, reset and
 * vibration. The helpers turn a number from 1 to 12 into a scene object name or a list index, and
 * the tests then compare the level's state after timed waits. Those waits are tied to the level's
 * default durations, so changing a duration there can break a check here.
 */
#include "game/levels/201-300/Level287/Level287.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color.h"
#include "engine/render/TextRenderer.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/ColorChecks.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level287;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::ExpectColorNear;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 287;
constexpr int COUNT = 12;

Level287& LevelOf() {
    return Plumwick::Testing::TheComponent<Level287>();
}

// The two frames give the level time to handle the tap before the caller looks at its state.
void TapNumber(LevelHarness& harness, int number) {
    harness.Tap("Number" + std::to_string(number));
    harness.Frames(2);
}

Engine::Color TextColor(int number) {
    return LevelOf()._items[static_cast<size_t>(number - 1)].text->GetColor();
}

// The bytes repeat the hex defaults of the level: #12646D becomes 0x12, 0x64 and 0x6D over 255.
const Engine::Color START{0x12 / 255.0f, 0x64 / 255.0f, 0x6D / 255.0f, 1.0f};
const Engine::Color CORRECT{0x2A / 255.0f, 0xD5 / 255.0f, 0xF1 / 255.0f, 1.0f};
const Engine::Color WRONG{0x7F / 255.0f, 0x1C / 255.0f, 0x21 / 255.0f, 1.0f};

TEST(Level287Rules, TheBellRingsOnlyAtTheFifthAndEleventhRightTap) {
    // Runs past the last real position, 11, to show that higher values stay silent too.
    for (int position = 0; position < 14; ++position) {
        EXPECT_EQ(Level287::RingsBell(position), position == 4 || position == 10) << position;
    }
}

TEST(Level287Test, TheNumbersTappedFromOneUpLightCyanAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The resting color is set 0.1 seconds after Start, so an earlier check would see the color
    // the scene gave the text.
    harness.RunFor(0.2);
    ExpectColorNear(TextColor(1), START, 0.01f, "resting");
    for (int number = 1; number <= COUNT; ++number) {
        TapNumber(harness, number);
        EXPECT_EQ(LevelOf().CurrentIndex(), number);
    }
    // Longer than the 0.25 seconds of the color tween, so the text has reached its final color.
    harness.RunFor(0.3);
    ExpectColorNear(TextColor(1), CORRECT, 0.01f, "lit");
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level287Test, ATapOutOfTurnFlashesRedAndStartsTheSequenceOver) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.2);
    TapNumber(harness, 1);
    TapNumber(harness, 2);
    TapNumber(harness, 2);  // already lit: the sequence has moved on
    EXPECT_TRUE(LevelOf().IsInputLocked());
    // At 0.3 seconds the 0.2 second fade to red is over, while the reset due at 0.6 is still
    // pending.
    harness.RunFor(0.3);
    ExpectColorNear(TextColor(5), WRONG, 0.01f, "flash");
    TapNumber(harness, 1);  // ignored while red
    EXPECT_EQ(LevelOf().CurrentIndex(), 2);

    // Together with the 0.3 seconds above this passes the 0.6 second reset delay.
    harness.RunFor(0.4);
    EXPECT_FALSE(LevelOf().IsInputLocked());
    EXPECT_EQ(LevelOf().CurrentIndex(), 0);
    ExpectColorNear(TextColor(1), START, 0.01f, "after the reset");
    EXPECT_FALSE(harness.FinishStatus().has_value());

    for (int number = 1; number <= COUNT; ++number) {
        TapNumber(harness, number);
    }
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level287Test, ALightVibrationComesWithTheBellOnly) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Plumwick::Testing::HapticsOn haptics;
    harness.RunFor(0.2);
    for (int number = 1; number <= 4; ++number) {
        TapNumber(harness, number);
    }
    // Four right taps cover positions 0 to 3, so the next one is position 4, the first with a
    // bell. Comparing with this count leaves out whatever was recorded before.
    const size_t beforeBell = haptics.calls.Calls().size();
    TapNumber(harness, 5);
    EXPECT_EQ(haptics.calls.Calls().size(), beforeBell + 1);
}

}  // namespace
