/*
 * Checks a level whose answer is the day of the month followed by the weekday, counted from Monday
 * as 1. One test feeds fixed dates to the answer function; the others run the whole level in a
 * harness whose clock starts on a chosen local time. They tap keys by object name, let time pass
 * and then read the display, sounds, haptics and finish status. The fade constants come from
 * Level205 itself, so the waits follow the level if its timing changes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "game/levels/201-300/Level205/Level205.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Plumwick::Levels::Level205;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 205;

// A calendar date and the text that must be keyed on it.
struct DateCase {
    int year;
    int month;
    int day;
    const char* answer;
};

// The two numbers are joined as text, not added: Sunday the 31st gives 31 and 7, so 317. Sunday
// counts as 7, not 0, and a day below 10 has no leading zero, so the answer may have two digits or
// three.
TEST(Level205Test, TheAnswerIsTheDayOfTheMonthThenTheWeekdayFromMondayOne) {
    const DateCase cases[] = {
        {2024, 1, 1, "11"},     // a Monday, the 1st
        {2024, 3, 31, "317"},   // a Sunday, the 31st
        {2024, 10, 18, "185"},  // a Friday, the 18th
        {2024, 4, 7, "77"},     // a Sunday, the 7th
        {2026, 12, 29, "292"},  // a Tuesday
        {2025, 2, 1, "16"},     // a Saturday, no leading zero
    };
    for (const DateCase& c : cases) {
        // The answer must come from the calendar fields alone, so the same date has to give the
        // same text whether it is marked as UTC or local.
        for (const DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local}) {
            EXPECT_EQ(Level205::AnswerFor(DateTime::FromFields(c.year, c.month, c.day, 12, 0, 0, 0, kind)),
                      c.answer)
                << c.year << "-" << c.month << "-" << c.day;
        }
    }
}

// Noon local time on Friday the 18th: the answer is 185.
LevelHarness::Options OnFriday18th(int hour = 12, int minute = 0) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // The harness takes UTC milliseconds, but the date is built as local time. That way it is the
    // 18th on the local calendar in whatever time zone the tests run.
    options.startUtcMilliseconds =
        DateTime::FromFields(2024, 10, 18, hour, minute, 0, 0, DateTimeKind::Local).UnixMilliseconds();
    return options;
}

void Key(LevelHarness& harness, const std::string& digits) {
    for (const char digit : digits) {
        // Adding a char appends the character itself, so '5' gives the name Key5.
        harness.Tap(std::string("Key") + digit);
    }
}

const std::string& Display(const Level205& level) {
    return level._inputField->Text();
}

TEST(Level205Test, KeyingTodaysDayAndWeekdayWins) {
    LevelHarness harness(OnFriday18th());
    ASSERT_TRUE(harness.LevelOpen());
    // Must exist before the first key is tapped, so that all three key presses are counted below.
    HapticsOn haptics;
    Level205& level = *harness.Get("Level205").GetComponent<Level205>();
    ASSERT_EQ(level.Answer(), "185");
    Engine::Image& display = *level._inputFieldImage;
    ASSERT_LT(display.GetColor().a, 1.0f);

    Key(harness, "18");
    EXPECT_EQ(Display(level), "18");
    // 18 is only the start of 185, so it must not end the level.
    EXPECT_FALSE(level.IsOver());
    Key(harness, "5");
    EXPECT_EQ(Display(level), "185");
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 3u);
    // Once the answer is complete, no key may change it any more, so the reset key and all the
    // digit keys have to be off before the win is played out.
    EXPECT_FALSE(level._resetToucher->isActive);
    for (const Level205::LevelButton& button : level._buttons) {
        EXPECT_FALSE(button.Toucher->isActive);
    }
    EXPECT_FALSE(level._inputField->Enabled());
    // The extra 0.05 seconds steps past the end of the fade, so the opacity is read when it has
    // arrived at 1.
    harness.RunFor(Level205::WIN_FADE_SECONDS + 0.05);
    EXPECT_FLOAT_EQ(display.GetColor().a, 1.0f);
    EXPECT_TRUE(level.IsOver());
    EXPECT_TRUE(harness.Get("DisplayCorrectEffect").ActiveSelf());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// Goes through one entry that is too long, one reset while the display is full, one reset with
// room left in it, and one reset of an empty display. It ends with the right answer to show that
// none of these leaves the level stuck.
TEST(Level205Test, AWrongEntryStaysUntilTheResetKeyWipesItWithTheKeysPressedDuringTheFade) {
    LevelHarness harness(OnFriday18th());
    ASSERT_TRUE(harness.LevelOpen());
    Level205& level = *harness.Get("Level205").GetComponent<Level205>();
    // Clears earlier plays, so that the counts below cover only this test's taps.
    Engine::Audio::Silent().ClearRecord();

    Key(harness, "1234");
    EXPECT_EQ(Display(level), "123") << "a full display takes no more digits";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.buttonClickSFX).size(), 4u) << "but every key clicks";
    // A wrong entry is neither wiped nor punished by time alone.
    harness.RunFor(3.0);
    EXPECT_EQ(Display(level), "123");
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    Engine::UIText& text = *level._inputField->TextComponent();
    harness.Tap("ResetKey");
    Key(harness, "1");
    EXPECT_EQ(Display(level), "123") << "still full while it fades";
    // The text is emptied only after the fade and the wait are over, and its opacity must be back
    // at 1, or the next digits would be invisible.
    harness.RunFor(Level205::RESET_FADE_SECONDS + Level205::RESET_WAIT_SECONDS);
    EXPECT_EQ(Display(level), "");
    EXPECT_FLOAT_EQ(text.GetColor().a, 1.0f);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.resetSFX).size(), 1u);

    // This time the display has room, so a digit keyed halfway through the fade is accepted: 1
    // becomes 18. The reset still wipes the whole text, not just what was there when it began.
    Key(harness, "1");
    harness.Tap("ResetKey");
    harness.RunFor(Level205::RESET_FADE_SECONDS / 2.0);
    EXPECT_LT(text.GetColor().a, 1.0f) << "the digits fade";
    Key(harness, "8");
    EXPECT_EQ(Display(level), "18");
    harness.RunFor(Level205::RESET_FADE_SECONDS + Level205::RESET_WAIT_SECONDS);
    EXPECT_EQ(Display(level), "") << "digits keyed during the fade go with the rest";

    harness.Tap("ResetKey");
    harness.RunFor(1.1);
    EXPECT_EQ(Display(level), "") << "a reset of an empty display does nothing more";
    Key(harness, "185");
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// The answer is fixed when the level starts. Someone who begins at 23:59 must not have it change
// under their fingers.
TEST(Level205Test, ALevelStartedBeforeMidnightKeepsTheAnswerOfItsDay) {
    LevelHarness harness(OnFriday18th(23, 59));
    ASSERT_TRUE(harness.LevelOpen());
    Level205& level = *harness.Get("Level205").GetComponent<Level205>();
    ASSERT_EQ(level.Answer(), "185");
    // Sets the calendar clock 90 seconds on, from 23:59:00 to 00:00:30 the next day, without
    // running the level through that time.
    Engine::Clock::SetVirtualNow(
        DateTime::FromFields(2024, 10, 19, 0, 0, 30, 0, DateTimeKind::Local).UnixMilliseconds());
    harness.RunFor(1.0);
    EXPECT_EQ(level.Answer(), "185");
    // 196 would be right for Saturday the 19th, so refusing it proves that the old day still
    // counts.
    Key(harness, "196");
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt) << "Saturday the 19th is not the level's day";
    harness.Tap("ResetKey");
    harness.RunFor(1.1);
    Key(harness, "185");
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
