/*
 * Tests the level at two depths. The table cases call SumsOf directly on plain data, without a
 * scene. The others open the built level in a harness, tap signs by object name, and check the
 * text, sounds, haptics, positions and final status. Between them the played tests reach the zero
 * by both sign patterns that solve the row.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level121/Level121.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level121;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 121;

Level121& LevelOf() {
    return Plumwick::Testing::TheComponent<Level121>();
}

// Leaves the text and animation references empty, since SumsOf reads nothing but the letter and
// the coefficient.
std::vector<Level121::Term> Terms(const std::vector<std::pair<const char*, int>>& terms) {
    std::vector<Level121::Term> result;
    for (const auto& [variable, coefficient] : terms) {
        Level121::Term term;
        term.variable = variable;
        term.coefficient = coefficient;
        result.push_back(term);
    }
    return result;
}

// One sign per character: '+' or '-'.
std::vector<Level121::Operator> Signs(const std::string& pattern) {
    std::vector<Level121::Operator> result;
    for (const char sign : pattern) {
        Level121::Operator op;
        // Any character other than '+' counts as minus.
        op.isPositive = sign == '+';
        result.push_back(op);
    }
    return result;
}

// Repeats the row that the scene builds, so a change to the scene's terms has to be made here too.
const std::vector<std::pair<const char*, int>> DESIGNER_TERMS = {{"Y", 1}, {"X", 1}, {"X", 1},
                                                                 {"X", 2}, {"Y", 3}, {"Y", 2}};

// The first character of signs stands before the second term, so a full pattern is one shorter
// than the list of terms. x and y are the expected sums.
struct SignCase {
    std::vector<std::pair<const char*, int>> terms;
    std::string signs;
    int x;
    int y;
};

class Level121Sums : public ::testing::TestWithParam<SignCase> {};

// The pattern is printed on failure, to show which case broke.
TEST_P(Level121Sums, EachTermCountsWithTheSignBeforeIt) {
    const SignCase& c = GetParam();
    const Level121::Sums sums = Level121::SumsOf(Terms(c.terms), Signs(c.signs));
    EXPECT_EQ(sums.x, c.x) << c.signs;
    EXPECT_EQ(sums.y, c.y) << c.signs;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, Level121Sums,
    ::testing::Values(
        // Y + X + X + 2X + 3Y + 2Y as it starts.
        SignCase{DESIGNER_TERMS, "+++++", 4, 6},
        // The two solutions: the first two signs agree and the third differs, "-" before 3Y, "+" before 2Y.
        SignCase{DESIGNER_TERMS, "++--+", 0, 0}, SignCase{DESIGNER_TERMS, "--+-+", 0, 0},
        // X cleared, Y not: the sign before 2Y must stay "+" and the one before 3Y be "-".
        SignCase{DESIGNER_TERMS, "++---", 0, -4}, SignCase{DESIGNER_TERMS, "++-++", 0, 6},
        // Y cleared, X not: the first two signs differ, or the third agrees with them.
        SignCase{DESIGNER_TERMS, "+--++", -2, 6}, SignCase{DESIGNER_TERMS, "-+-++", -2, 6},
        SignCase{DESIGNER_TERMS, "+-+-+", 2, 0}, SignCase{DESIGNER_TERMS, "+++-+", 4, 0},
        SignCase{DESIGNER_TERMS, "-----", -4, -4},
        // Lower-case letters count like capitals; other letters count in neither sum.
        SignCase{{{"x", 2}, {"X", 2}, {"y", 1}, {"Y", 1}}, "-+-", 0, 0},
        SignCase{{{"X", 1}, {"Z", 5}, {"x", 1}}, "+-", 0, 0},
        // Fewer signs than gaps: the terms past the last sign count with "+".
        SignCase{{{"X", 1}, {"X", 1}, {"Y", 2}}, "-", 0, 2}));

// Counts how often a sound group has played so far in the silent backend.
size_t Plays(const std::string& group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// sign counts from 1, like the object names in the scene.
std::string SignText(LevelHarness& harness, int sign) {
    return harness.Get("Sign" + std::to_string(sign)).GetComponent<Engine::TextRenderer>()->Text();
}

class Level121Solve : public ::testing::TestWithParam<const char*> {};

// Runs once per language given below, so the row must work the same in both.
TEST_P(Level121Solve, MinusBefore2XAnd3YCollapsesTheRowIntoZeroAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const Level121& level = LevelOf();
    for (int sign = 1; sign <= 5; ++sign) {
        EXPECT_EQ(SignText(harness, sign), "+");
    }

    // Sign3 stands before 2X. Its minus makes x = 1 + 1 - 2 = 0, but y is still 1 + 3 + 2 = 6, so
    // one tap must not win.
    harness.Tap("Sign3");
    harness.RunFor(0.3);
    EXPECT_EQ(SignText(harness, 3), "-");
    EXPECT_EQ(Plays(level.minusSfx), 1u);
    EXPECT_FALSE(level.HasWon()) << "the Y terms still add up to 6";

    // Sign4 stands before 3Y, which brings y to 1 - 3 + 2 = 0. The win is checked inside the tap
    // handler, so HasWon is true before any more time runs.
    harness.Tap("Sign4");
    EXPECT_TRUE(level.HasWon());
    // One impact for each of the two taps, and the success preset once for the win.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 2u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
    EXPECT_EQ(Plays(level.winSfx), 1u);
    // The extra half second leaves time for the shrinking and for the zero to grow, beyond the
    // slide itself.
    harness.RunFor(level.moveToCenterDuration + 0.5);
    // The first and last term and sign start farthest from the middle, so they have the longest
    // way to slide.
    for (const char* piece : {"Term1", "Term6", "Sign1", "Sign5"}) {
        const Engine::Transform& transform = harness.Get(piece).GetTransform();
        EXPECT_NEAR(transform.Position().x, level.centerXPosition, 1e-3f) << piece << " slid to the middle";
        EXPECT_NEAR(transform.LocalScale().x, 0.0f, 1e-3f) << piece << " shrank away";
    }
    EXPECT_GT(harness.Get("Zero").GetTransform().LocalScale().x, 0.9f);

    // Without the _hasWon check this tap would turn the sign back to "+".
    harness.Tap("Sign4");
    EXPECT_EQ(SignText(harness, 4), "-") << "taps after the win change nothing";
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level121Solve, ::testing::Values("en", "ar"));

// Also shows that toggling leaves no trace: after two taps on Sign1 the level can still be solved
// from the starting row.
TEST(Level121Test, ASecondTapTurnsTheSignBackToPlusWithItsOwnSound) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Level121& level = LevelOf();
    harness.Tap("Sign1");
    harness.RunFor(0.3);
    harness.Tap("Sign1");
    harness.RunFor(0.3);
    EXPECT_EQ(SignText(harness, 1), "+");
    EXPECT_TRUE(level.operators[0].isPositive);
    // The sound follows the sign that results, so the first tap plays the minus sound and the
    // second the plus sound.
    EXPECT_EQ(Plays(level.minusSfx), 1u);
    EXPECT_EQ(Plays(level.plusSfx), 1u);

    // The other way to the zero: both single Xs and 3Y negative.
    for (const char* sign : {"Sign1", "Sign2", "Sign4"}) {
        // Checked before each tap. After Sign1 x is -1 + 1 + 2 = 2; after Sign2 it is 0 but y is
        // still 6; Sign4 then takes y to 0.
        EXPECT_FALSE(level.HasWon());
        harness.Tap(sign);
        harness.RunFor(0.3);
    }
    EXPECT_TRUE(level.HasWon());
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

}  // namespace
