/*
 * Checks the answer rules through the level's static functions, then plays the level through a
 * harness that taps, types and lets time pass. The accepted answers depend on the local time, so
 * the play-throughs that judge an answer set a virtual clock before sending it. Wrong answers are
 * counted by how often the wrong sound reached the silent audio backend.
 */
#include "game/levels/201-300/Level245/Level245.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/UI/MobileCaret.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/input/KeyCode.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level245;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 245;
constexpr const char* FIELD = "AnswerField";
constexpr const char* WRONG_SFX = "14_Wrong";

Level245& LevelOf() {
    return Plumwick::Testing::TheComponent<Level245>();
}

// The phone's clock reads this local time from now on (a second past the minute).
void SetLocalTime(int hour, int minute) {
    // The fields are taken as local time, so the hour a test asks for does not depend on the time
    // zone of the machine.
    Engine::Clock::SetVirtualNow(
        Engine::DateTime::FromFields(2026, 3, 14, hour, minute, 1, 0, Engine::DateTimeKind::Local)
            .UnixMilliseconds());
}

// The tap has to come first, as it gives the field the focus that typing needs. While a wrong
// answer's feedback runs the tap gives no focus, so callers let that time pass before they submit
// again.
void Submit(LevelHarness& harness, const std::string& typed) {
    harness.Tap(FIELD);
    harness.Type(typed);
    harness.PressKey(static_cast<int>(Engine::KeyCode::Return));
}

size_t Wrongs() {
    return Engine::Audio::Silent().PlaysOf(WRONG_SFX).size();
}

// Each accepted set joins two digit sums, one from the 24-hour and one from the 12-hour reading,
// and each sum brings the numbers one below and one above it. At 13:45 the sums are 13 and 10,
// which give 12 to 14 and 9 to 11, together 9 to 14.
TEST(Level245Rules, BothReadingsOfTheClockAndTheirNeighboursAreAccepted) {
    const struct {
        int hour, minute;
        std::set<int> accepted;
    } cases[] = {
        {13, 45, {9, 10, 11, 12, 13, 14}},   // 1+3+4+5 and 1+4+5
        {0, 7, {6, 7, 8, 9, 10, 11}},        // 0+7 and 1+2+7: midnight reads 12
        {12, 0, {2, 3, 4}},                  // noon reads 12 both ways
        {0, 0, {0, 1, 2, 3, 4}},             // a sum of 0 has no neighbour below it
        {23, 59, {15, 16, 17, 18, 19, 20}},  // 2+3+5+9 and 1+1+5+9
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level245::GetValidAnswers(c.hour, c.minute), c.accepted) << c.hour << ":" << c.minute;
    }
}

TEST(Level245Rules, TheTrimmedTextIsReadAsASignedWholeNumber) {
    // The set is 9 to 14, so 8 and 15 probe just outside its ends. The other wrong entries fail on
    // their form or their sign, such as 12.0, whose value would lie inside the set.
    const std::set<int> at1345 = Level245::GetValidAnswers(13, 45);
    const struct {
        const char* typed;
        bool right;
    } cases[] = {
        {"9", true},       {"14", true},   {"8", false},    {"15", false},   {" 12 ", true}, {"\t10\n", true},
        {"+13", true},     {"-13", false}, {"12.0", false}, {"12.", false},  {"1 2", false}, {"12a", false},
        {"twelve", false}, {"   ", false}, {"", false},     {"+-12", false}, {"012", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level245::IsCorrectAnswer(c.typed, at1345), c.right) << "'" << c.typed << "'";
    }
}

TEST(Level245Test, TheClocksDigitSumTypedInWinsAfterTheFieldTurnsGreen) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    SetLocalTime(13, 45);
    Engine::Image& caret = *LevelOf().mobileCaret->caretImage;
    harness.Tap(FIELD);
    EXPECT_TRUE(LevelOf().inputField->IsFocused());
    EXPECT_TRUE(caret.Enabled());
    harness.Type(" 13");
    harness.PressKey(static_cast<int>(Engine::KeyCode::Return));
    // Return judges the answer at once, but the level is over only after the colour change, hence
    // the check before and after that wait.
    EXPECT_TRUE(LevelOf().IsProcessing());
    EXPECT_FALSE(caret.Enabled());
    EXPECT_EQ(LevelOf().ValidAnswers(), (std::set<int>{9, 10, 11, 12, 13, 14}));
    EXPECT_FALSE(LevelOf().IsOver());
    harness.RunFor(Level245::CORRECT_COLOR_SECONDS + 0.05);
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(Wrongs(), 0u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 0u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level245Test, AWrongSumDropsTheLettersAndTheFieldTakesInputAgainTwoSecondsLater) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    SetLocalTime(12, 0);
    Engine::InputField& field = *LevelOf().inputField;
    Engine::Image& caret = *LevelOf().mobileCaret->caretImage;
    // Noon accepts 2 to 4, so 5 is the nearest wrong number above.
    Submit(harness, "5");
    EXPECT_EQ(Wrongs(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_EQ(field.Text(), "");
    EXPECT_TRUE(LevelOf().IsProcessing());
    harness.RunFor(0.5);
    harness.Tap(FIELD);
    harness.Frames(2);
    EXPECT_FALSE(field.IsFocused()) << "no focus while the feedback runs";
    EXPECT_FALSE(caret.Enabled());

    // Half a second of the hold has already passed, so waiting its full length again surely ends
    // it.
    harness.RunFor(Level245::WRONG_HOLD_SECONDS);
    EXPECT_FALSE(LevelOf().IsProcessing());
    Submit(harness, "4.0");
    EXPECT_EQ(Wrongs(), 2u) << "a decimal point is wrong";
    harness.RunFor(Level245::WRONG_HOLD_SECONDS + 0.05);
    Submit(harness, "4");
    harness.RunFor(Level245::CORRECT_COLOR_SECONDS + 0.05);
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// 14 is wrong at 12:00, which accepts 2 to 4, and right at 13:45, which accepts 9 to 14. A win
// therefore shows that the time was read when Return was pressed.
TEST(Level245Test, TheClockIsReadWhenTheAnswerIsSentNotWhenItIsTyped) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    SetLocalTime(12, 0);
    harness.Tap(FIELD);
    harness.Type("14");
    SetLocalTime(13, 45);
    harness.PressKey(static_cast<int>(Engine::KeyCode::Return));
    harness.RunFor(Level245::CORRECT_COLOR_SECONDS + 0.05);
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(Wrongs(), 0u);
}

TEST(Level245Test, AnEmptySubmissionDoesNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Submit(harness, "");
    EXPECT_FALSE(LevelOf().IsProcessing());
    EXPECT_EQ(Wrongs(), 0u);
}

}  // namespace
