/*
 * Checks the angle rules on their own, then plays the level with simulated finger turns. The rule
 * tests call the static functions with plain numbers and need no scene. The two play tests open
 * the level in a LevelHarness, turn dials by degrees relative to where they stand, and read the
 * result from IsWin, the captured log and the finish status. The helpers count dials from 0, while
 * the scene names them from Dial1.
 */
#include "game/levels/201-300/Level293/Level293.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/DialTurn.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level293;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::DialTurn;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 293;
constexpr const char* RELEASE_SFX = "51_Sub_Bass_Drop_Transition";
// Inside a dial's grab circle.
constexpr DialTurn FINGER{.radius = 0.55f};
// Every dial starts pointing up; these turns bring them to -7, -45, -95, -135 and 180 (the first off
// the range's edge at 0, which a finger's rounding could cross).
constexpr std::array<float, 5> WINNING_TURNS = {-97.0f, -135.0f, -185.0f, -225.0f, 90.0f};

Level293& LevelOf() {
    return Plumwick::Testing::TheComponent<Level293>();
}

glm::vec3 Middle(LevelHarness& harness, int dial) {
    return harness.Get("Dial" + std::to_string(dial + 1)).GetTransform().Position();
}

// Turns by an amount relative to the dial's present angle and lets go at the end, so each call
// sets off one win check.
void Turn(LevelHarness& harness, int dial, float degrees) {
    FINGER.Turn(harness, Middle(harness, dial), degrees);
}

float AngleOf(int dial) {
    return LevelOf()._items[static_cast<size_t>(dial)].rotator->Angle();
}

// Both ends are kept, so 540 comes to 180 and -540 to -180, although they are the same direction.
TEST(Level293Rules, AnglesAreBroughtIntoHalfTurnsEitherWayByWholeTurns) {
    const struct {
        float angle;
        float normalized;
    } cases[] = {{315.0f, -45.0f},   {540.0f, 180.0f}, {-540.0f, -180.0f}, {180.0f, 180.0f},
                 {-180.0f, -180.0f}, {0.0f, 0.0f},     {-200.0f, 160.0f},  {725.0f, 5.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Level293::Normalized(c.angle), c.normalized) << c.angle;
    }
}

// Pairs just inside and outside, such as 175 and 174.9, pin the bounds; -180 and 180 must both
// give range 4.
TEST(Level293Rules, EachRangeHoldsItsBoundsAndNothingBeyondThem) {
    const struct {
        float angle;
        int range;
    } cases[] = {{0.0f, 0},    {-15.0f, 0},   {1.0f, -1},   {-16.0f, -1}, {-35.0f, 1},
                 {-55.0f, 1},  {-34.9f, -1},  {-85.0f, 2},  {-105.0f, 2}, {-125.0f, 3},
                 {-145.0f, 3}, {-150.0f, -1}, {-165.0f, 4}, {-180.0f, 4}, {180.0f, 4},
                 {175.0f, 4},  {174.9f, -1},  {90.0f, -1},  {-164.9f, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level293::RangeOf(c.angle), c.range) << c.angle;
    }
}

TEST(Level293Rules, FiveRangesNeedFiveDialsInDifferentRanges) {
    using Claims = std::array<bool, Level293::RANGE_COUNT>;
    EXPECT_EQ(Level293::Claims({0.0f, -45.0f, -95.0f, -135.0f, 180.0f}),
              (Claims{true, true, true, true, true}));
    // 315 and -405 both come to -45, so range 1 is claimed twice and range 0 stays open.
    EXPECT_EQ(Level293::Claims({315.0f, -405.0f, -95.0f, 225.0f, 540.0f}),
              (Claims{false, true, true, true, true}))
        << "two dials in one range count once";
    EXPECT_EQ(Level293::Claims({-5.0f, -10.0f, -95.0f, -135.0f, 179.0f, -45.0f}),
              (Claims{true, true, true, true, true}))
        << "a sixth dial fills the range a doubled one left";
    EXPECT_EQ(Level293::Claims({}), (Claims{}));
}

TEST(Level293Test, FiveDialsTurnedIntoFiveRangesWinOnTheLastRelease) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Drops whatever was played up to here, so the count of 5 below holds only the releases.
    Engine::Audio::Silent().ClearRecord();
    CapturingLogSink log;
    HapticsOn haptics;
    for (int dial = 0; dial < 4; ++dial) {
        Turn(harness, dial, WINNING_TURNS[static_cast<size_t>(dial)]);
        harness.Frames(3);
    }
    EXPECT_FALSE(LevelOf().IsWin());
    // The fifth dial still stands at 90, outside the ranges, hence the one False.
    EXPECT_TRUE(log.Contains("True True True True False"));
    EXPECT_TRUE(log.Contains("Dial1 ~ "));

    // Held over its range, the last dial wins nothing until it is let go.
    const glm::vec3 last = Middle(harness, 4);
    FINGER.TurnHeld(harness, last, WINNING_TURNS[4]);
    harness.Frames(10);
    EXPECT_FALSE(LevelOf().IsWin());
    EXPECT_EQ(Level293::RangeOf(Level293::Normalized(AngleOf(4))), 4);
    harness.Release(FINGER.FingerAt(harness, last, WINNING_TURNS[4]));
    EXPECT_TRUE(LevelOf().IsWin());
    EXPECT_TRUE(log.Contains("True True True True True"));
    // Each release plays the sound and the haptic, win or not: four full turns and the last
    // let-go.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(RELEASE_SFX).size(), 5u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 5u);
    // The level asks for a win delay of 2 seconds, so 6 leave room for it.
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level293Test, TwoDialsInOneRangeLeaveTheLevelOpenUntilOneMovesOn) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    CapturingLogSink log;
    for (int dial = 0; dial < 4; ++dial) {
        Turn(harness, dial, WINNING_TURNS[static_cast<size_t>(dial)]);
    }
    // The fifth dial joins the first one near 0, by a turn the other way round, past a full turn.
    Turn(harness, 4, 265.0f);
    // 90 + 265 = 355, which comes to -5: range 0, already held by the first dial at -7.
    EXPECT_NEAR(Level293::Normalized(AngleOf(4)), -5.0f, 0.05f);
    harness.RunFor(2.0);
    EXPECT_FALSE(LevelOf().IsWin());
    EXPECT_TRUE(log.Contains("True True True True False"));
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // 355 + 185 = 540, which comes to 180, so the dial leaves range 0 and claims range 4, the one
    // still open.
    Turn(harness, 4, 185.0f);
    EXPECT_TRUE(LevelOf().IsWin());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
