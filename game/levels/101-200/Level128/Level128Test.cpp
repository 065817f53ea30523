/*
 * Plays the four-digit clock level through LevelHarness by tapping its digits, then checks the
 * digits shown, the sounds played and the win. Show puts the clock at a chosen time, and Shown
 * reads the time back from the texts. A tap steps a digit upwards, with 9 going round to 1. When
 * the tapped half comes to equal the other half, that other half is pushed down, and a time that
 * reads the same backwards wins. TheLevel is called after LevelOpen has held, since it needs a
 * level to find.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level128/Level128.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level128;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 128;
using Digits = std::array<int, 4>;

// Throws instead of returning null, so a missing level ends the test with a message and not with a
// null dereference.
Level128& TheLevel() {
    auto* level = Engine::FindObjectOfType<Level128>();
    if (level == nullptr) {
        throw std::logic_error("no Level128");
    }
    return *level;
}

std::string DigitName(int index) {
    return "Digit" + std::to_string(index);
}

// Reads the texts and not digitValue, so a value that changed without its text being refreshed
// shows up as a mismatch. It needs at least four entries in hourDigits, and std::stoi throws if a
// text is not a number.
Digits Shown(const Level128& level) {
    Digits shown{};
    for (size_t i = 0; i < shown.size(); ++i) {
        shown[i] = std::stoi(level.hourDigits[i].hourDigitText->Text());
    }
    return shown;
}

void TapTimes(LevelHarness& harness, int index, int times) {
    for (int i = 0; i < times; ++i) {
        harness.Tap(DigitName(index));
    }
}

// Puts the clock at a position the taps alone would take long to reach.
void Show(Level128& level, const Digits& digits) {
    // Value and text are both brought up to date, because Shown reads the text while the tap cases
    // also compare digitValue.
    for (size_t i = 0; i < digits.size(); ++i) {
        level.hourDigits[i].digitValue = digits[i];
        level.hourDigits[i].UpdateText();
    }
}

TEST(Level128Test, TappingTheMinutesRoundTo1221Wins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Level128& level = TheLevel();
    ASSERT_EQ(Shown(level), (Digits{1, 2, 3, 4}));

    TapTimes(harness, 3, 6);  // 4 -> 9, then past 9 back to 1
    EXPECT_EQ(Shown(level), (Digits{1, 2, 3, 1}));
    TapTimes(harness, 2, 8);  // 3 -> 9, 1, 2 (12:11 on the way: no collision)
    EXPECT_EQ(Shown(level), (Digits{1, 2, 2, 1}));
    EXPECT_TRUE(level.IsLevelCompleted());
    // The 14 plays are the 6 taps on the last digit plus the 8 on the third.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.hitSFX).size(), 14u) << "every tap sounds";
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(level.bounceSFX).empty());
    for (const Level128::HourDigit& digit : level.hourDigits) {
        EXPECT_FALSE(digit.hourToucher->isActive);
    }

    // Half of the delay has to pass without a result; the next run goes on well beyond it.
    harness.RunFor(Level128::WIN_DELAY * 0.5);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "the win waits a quarter second";
    harness.RunFor(Level128::WIN_DELAY + 0.5);
    EXPECT_GT(level._completeTextOutlineAnim->GetTransform().LocalScale().x, 0.5f) << "the outline grew";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level128Test, TapsAfterTheWinChangeNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Level128& level = TheLevel();
    // 12:29 is one tap away from winning: the last digit goes from 9 to 1 and gives 12:21.
    Show(level, {1, 2, 2, 9});
    harness.Tap(DigitName(3));
    ASSERT_TRUE(level.IsLevelCompleted());
    // Counted after the winning tap, so the later tap on the first digit must add no sound to it.
    const size_t hits = Engine::Audio::Silent().PlaysOf(level.hitSFX).size();
    harness.Tap(DigitName(0));
    EXPECT_EQ(Shown(level), (Digits{1, 2, 2, 1}));
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.hitSFX).size(), hits);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// One tap and its expected result: the digits before and after, the index tapped, whether the two
// halves collide, which digits bounce and whether the level is won.
struct TapCase {
    const char* name;
    Digits before;
    int tapped;
    Digits after;
    bool collides;
    std::array<bool, 4> bounces;
    bool wins;
};

class Level128TapTest : public ::testing::TestWithParam<TapCase> {};

TEST_P(Level128TapTest, StepsTheDigitPushesTheOtherHalfDownAndJudgesAfterwards) {
    const TapCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Level128& level = TheLevel();
    Show(level, c.before);
    // Drops the plays recorded so far, so the counts below belong to the one tap that follows.
    Engine::Audio::Silent().ClearRecord();

    harness.Tap(DigitName(c.tapped));
    EXPECT_EQ(Shown(level), c.after);
    for (size_t i = 0; i < c.after.size(); ++i) {
        EXPECT_EQ(level.hourDigits[i].digitValue, c.after[i]) << "digit " << i;
    }
    const auto hits = Engine::Audio::Silent().PlaysOf(level.hitSFX);
    // An ASSERT and not an EXPECT, because hits[0] is read further down and must exist.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.bounceSFX).size(), c.collides ? 1u : 0u);
    EXPECT_EQ(Engine::Audio::Silent().IsPlaying(hits[0].voice), !c.collides)
        << "a collision cuts the tap sound";

    // Measured shortly before one bounceDuration has passed, when a bounced digit must still be
    // clearly enlarged. The second run brings the total to 2.4 durations, by which time the scales
    // must be back at 1.
    harness.RunFor(level.bounceDuration * 0.9);
    for (size_t i = 0; i < c.bounces.size(); ++i) {
        const float scale = level.hourDigits[i].hourToucher->GetTransform().LocalScale().x;
        EXPECT_EQ(scale > 1.05f, c.bounces[i]) << "digit " << i << " at scale " << scale;
    }
    harness.RunFor(level.bounceDuration * 1.5);
    for (size_t i = 0; i < c.bounces.size(); ++i) {
        EXPECT_NEAR(level.hourDigits[i].hourToucher->GetTransform().LocalScale().x, 1.0f, 1e-3f)
            << "digit " << i;
    }
    EXPECT_EQ(level.IsLevelCompleted(), c.wins);
}

// In the colliding rows the untapped half counts down by one and zeros in the result become nines:
// 11:10 tapped to 11:11 takes the hours to 10 and so to 19, and 00:10 tapped to 10:10 takes the
// minutes to 09 and so to 99. Without a collision old zeros stay, as in 20:10. An empty bounces
// entry means four times false.
const TapCase TAP_CASES[] = {
    {"NineWrapsToOne", {9, 2, 3, 4}, 0, {1, 2, 3, 4}, false, {}, false},
    {"ZeroStepsToOne", {1, 0, 3, 4}, 1, {1, 1, 3, 4}, false, {}, false},
    {"MinutesMeetHoursTwelveToEleven",
     {1, 2, 1, 1},
     3,
     {1, 1, 1, 2},
     true,
     {false, true, false, false},
     false},
    {"ElevenDropsToNineteen", {1, 1, 1, 0}, 3, {1, 9, 1, 1}, true, {false, true, false, false}, false},
    {"TwentyOneDropsToTwentyNine", {2, 1, 2, 0}, 3, {2, 9, 2, 1}, true, {false, true, false, false}, false},
    {"NinetyOneDropsToNinetyNine", {9, 1, 9, 0}, 3, {9, 9, 9, 1}, true, {false, true, false, false}, false},
    {"HoursMeetMinutesNinetyNineToNinetyEight",
     {9, 8, 9, 9},
     1,
     {9, 9, 9, 8},
     true,
     {false, false, false, true},
     false},
    {"NoCollisionAcrossAnOldZero", {1, 0, 1, 0}, 0, {2, 0, 1, 0}, false, {}, false},
    {"HoursMeetTenMinutesToNinetyNine",
     {0, 0, 1, 0},
     0,
     {1, 0, 9, 9},
     true,
     {false, false, true, true},
     false},
    {"NineToOneCompletesThePalindrome", {1, 2, 2, 9}, 3, {1, 2, 2, 1}, false, {}, true},
    {"PalindromeWins", {2, 1, 1, 1}, 3, {2, 1, 1, 2}, false, {}, true},
    {"OneMirroredPairIsNotEnough", {8, 3, 9, 8}, 2, {8, 3, 1, 8}, false, {}, false},
};

// The name of a row becomes part of its test's name, so it has to be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Level128, Level128TapTest, ::testing::ValuesIn(TAP_CASES),
                         [](const ::testing::TestParamInfo<TapCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

TEST(Level128Test, AClockWithoutFourDigitsLogsItsErrorAndStaysInert) {
    // Declared before the harness, so it is already there while the level opens and is destroyed
    // after the harness.
    Plumwick::Testing::CapturingLogSink log;
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Level128& level = TheLevel();
    Level128& broken = Engine::Instantiate(level);
    // Three digits are left, which is what the error is about. The 7 set below is a marker: it
    // would turn up in digitValue if the copy went on to apply its defaults.
    broken.hourDigits.pop_back();
    for (Level128::HourDigit& digit : broken.hourDigits) {
        digit._defaultValue = 7;
    }
    // Gives the new copy frames to start up in before the log and the digits are checked.
    harness.Frames(2);
    EXPECT_EQ(log.Count("Digit count must be 4 for HH:MM format."), 1u);
    EXPECT_EQ(Shown(level), (Digits{1, 2, 3, 4})) << "the three-digit clock shows nothing of its own";

    harness.Tap(DigitName(0));
    EXPECT_EQ(Shown(level), (Digits{2, 2, 3, 4})) << "only the real clock steps the digit";
    EXPECT_EQ(broken.hourDigits[0].digitValue, 1)
        << "the copy keeps the value it was made with, never its own 7";
}
