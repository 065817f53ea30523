/*
 * Plays the day puzzle through a harness that opens the level, taps balls by object name and runs
 * time forward. The checks read the level's public state, the record of the silent audio backend
 * and the count of haptic presets. They cover the right order, several wrong orders, repeated
 * taps, the colour tween's start colour and a wrong tap made between the last right one and the
 * win. Many of the waits are sums of the level's own timing constants plus a little slack, or fall
 * just before or after such a moment.
 */
#include "game/levels/101-200/Level166/Level166.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/ColorChecks.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level166;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::ExpectColorNear;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 166;
constexpr const char* CORRECT_SFX = "166_Correct_Click";
constexpr const char* WRONG_SFX = "166_Wrong_Click";
constexpr const char* WIN_SFX = "166_Win";

// Finds the level anew at each call, so no reference is carried over from one harness to the next.
Level166& LevelOf() {
    return Plumwick::Testing::TheComponent<Level166>();
}

// Searches by dayIndex and not by position in the list, so the checks do not depend on the order
// in which the scene adds the balls. It returns a reference, so a missing day has to throw.
const Level166::Ball& BallOf(int day) {
    for (const Level166::Ball& ball : LevelOf().balls) {
        if (ball.dayIndex == day) {
            return ball;
        }
    }
    throw std::logic_error("no ball for day " + std::to_string(day));
}

// Runs two frames after each tap, so that one tap is handled before the next is made.
void TapDays(LevelHarness& harness, const std::vector<int>& days) {
    for (const int day : days) {
        harness.Tap("Day" + std::to_string(day));
        harness.Frames(2);
    }
}

class Level166Solve : public ::testing::TestWithParam<const char*> {};

// Goes through a whole game without a mistake, stopping after two right days to check that only
// those balls have changed colour, and then on both sides of the moment of the win.
TEST_P(Level166Solve, TappingMondayThursdayAndSaturdayInOrderMarksThemAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_EQ(LevelOf().balls.size(), 7u);
    for (int day = 1; day <= 7; ++day) {
        ExpectColorNear(BallOf(day).ballRenderer->GetColor(), LevelOf().normalColor, 0.02f,
                        "start, day " + std::to_string(day));
        EXPECT_EQ(BallOf(day).ringRenderer->GetColor().a, 0.0f);
    }
    // Clears what was recorded while the level opened, so the counts below come from the taps
    // alone.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;

    TapDays(harness, {2, 5});
    // The colour change takes 0.3 s; the extra 0.1 s lets the tween reach its end before the
    // colours are compared.
    harness.RunFor(Level166::COLOR_SECONDS + 0.1);
    ExpectColorNear(BallOf(2).ballRenderer->GetColor(), LevelOf().selectedColor, 0.02f, "day 2 marked");
    ExpectColorNear(BallOf(5).ballRenderer->GetColor(), LevelOf().selectedColor, 0.02f, "day 5 marked");
    ExpectColorNear(BallOf(7).ballRenderer->GetColor(), LevelOf().normalColor, 0.02f, "day 7 not yet");
    EXPECT_EQ(LevelOf().CurrentCorrectIndex(), 2);

    TapDays(harness, {7});
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(CORRECT_SFX).size(), 3u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 3u);
    // The win comes one and a half seconds after the last right tap.
    harness.RunFor(1.2);
    // At about 1.2 s the win is still pending, since it needs 500 ms + 1000 ms. The next 0.5 s
    // brings the time to about 1.7 s, past that point.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WIN_SFX).empty());
    harness.RunFor(0.5);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WIN_SFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WRONG_SFX).empty());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level166Solve, ::testing::Values("en", "ar"));

// A run of taps in which only the last is wrong. The test relies on this: it expects one warning
// and an index of the count of days less one, so {2, 5, 6} gives 2.
struct WrongCase {
    const char* what;
    std::vector<int> days;
};

class Level166WrongDay : public ::testing::TestWithParam<WrongCase> {};

// A wrong day warns at once and clears every mark 0.3 s later; the level then wins from the start.
TEST_P(Level166WrongDay, AWrongDayWarnsThenClearsTheMarksAndTheOrderStartsAgain) {
    const WrongCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;

    TapDays(harness, c.days);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SFX).size(), 1u) << c.what;
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u) << c.what;
    EXPECT_EQ(LevelOf().CurrentCorrectIndex(), static_cast<int>(c.days.size()) - 1) << "not yet cleared";

    // Waits 0.3 s for the clearing, 0.3 s for the colours to go back and 0.1 s of slack, 0.7 s in
    // all.
    harness.RunFor(Level166::RESET_DELAY + Level166::COLOR_SECONDS + 0.1);
    EXPECT_EQ(LevelOf().CurrentCorrectIndex(), 0) << c.what;
    for (int day = 1; day <= 7; ++day) {
        EXPECT_FALSE(BallOf(day).isSelected) << c.what << ", day " << day;
        ExpectColorNear(BallOf(day).ballRenderer->GetColor(), LevelOf().normalColor, 0.02f,
                        std::string(c.what) + ", day " + std::to_string(day));
    }
    // Two seconds without a finish shows that the wrong run left no win pending, so the success
    // below comes from the new taps.
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);

    TapDays(harness, {2, 5, 7});
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Orders, Level166WrongDay,
                         ::testing::Values(WrongCase{"Thursday before Monday", {5}},
                                           WrongCase{"Monday then Saturday", {2, 7}},
                                           WrongCase{"Monday, Thursday, then Friday", {2, 5, 6}},
                                           WrongCase{"Sunday", {1}}));

// The first tap on day 2 marks it and the other two are ignored: one right sound, no wrong sound,
// and an index of 1 instead of a cleared board.
TEST(Level166Test, RetappingAMarkedDayChangesNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    TapDays(harness, {2, 2, 2});
    harness.RunFor(0.5);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(CORRECT_SFX).size(), 1u);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WRONG_SFX).empty());
    EXPECT_TRUE(BallOf(2).isSelected);
    EXPECT_EQ(LevelOf().CurrentCorrectIndex(), 1);
}

// A marked ball gave its colour tween the marked colour as its start; the clearing leaves it so, and
// the end colours of the win start from there.
TEST(Level166Test, AClearingKeepsTheMarkedStartColourOfTheColourTween) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Taken before any tap and read again at the end, so the same component is compared before and
    // after the clearing.
    const auto* tween =
        BallOf(2).ballRenderer->GetSceneObject().GetComponent<Plumwick::Tools::AutoColorTween>();
    ASSERT_NE(tween, nullptr);
    ExpectColorNear(tween->startColor, LevelOf().normalColor, 0.02f, "before");
    // Day 2 is right and gets marked; day 3 comes where 5 is due, so it triggers the clearing. One
    // second covers both the delay and the fade back.
    TapDays(harness, {2, 3});
    harness.RunFor(1.0);
    EXPECT_FALSE(BallOf(2).isSelected);
    ExpectColorNear(BallOf(2).ballRenderer->GetColor(), LevelOf().normalColor, 0.02f,
                    "the ball shows the normal colour");
    ExpectColorNear(tween->startColor, LevelOf().selectedColor, 0.02f,
                    "the tween keeps the marked start colour");
    ExpectColorNear(
        BallOf(3).ballRenderer->GetSceneObject().GetComponent<Plumwick::Tools::AutoColorTween>()->startColor,
        LevelOf().normalColor, 0.02f, "a wrong ball never takes it");
}

// The win flag is set half a second after the last right day; a tap before that still counts as a
// wrong day, yet the win goes on.
TEST(Level166Test, AWrongDayJustAfterTheLastRightOneWarnsButTheWinGoesOn) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    // After 2, 5 and 7 the index is 3, past the end of the order, so the tap on day 1 can only be
    // wrong.
    TapDays(harness, {2, 5, 7, 1});
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SFX).size(), 1u);
    // Passes the 500 ms at which the win flag is set. By then the clearing at 0.3 s has also run,
    // so day 3 would be a wrong day again if taps were still accepted.
    harness.RunFor(0.6);
    TapDays(harness, {3});
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SFX).size(), 1u) << "taps end once the win flag is set";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
