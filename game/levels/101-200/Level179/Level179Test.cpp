/*
 * Plays the level through a harness, tapping pieces by their scene names and reading the outcome
 * back from the live component. The known start steps are the yardstick: the taps a piece needs
 * are derived from them and then compared with shown angles, sounds, haptics and the lock. Timing
 * carries much of the meaning, because a win is found when a turn ends and not when the tap lands.
 */
#include "game/levels/101-200/Level179/Level179.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level179;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 179;
constexpr const char* WHOOSH_SFX = "179_Move_Whoosh_Short";
const std::vector<int> START = {1, 2, 3, 3, 1, 2, 2, 3, 1, 1, 3, 2};

Level179& LevelOf() {
    return Plumwick::Testing::TheComponent<Level179>();
}

// The quarter turns a piece shows, -1 when it stands between two.
int ShownStep(const Level179::Piece& piece) {
    const float z = piece.tr->LocalEulerAngles().z;
    // The inner fmod keeps the sign of a negative angle, so a full turn is added and wrapped
    // again: -90 becomes 270, which is 3 quarters.
    const float quarters = std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f) / 90.0f;
    const float rounded = std::round(quarters);
    // The tolerance is 0.01 of a quarter, or 0.9 degrees. An angle just under 360 rounds to 4, and
    // the modulo brings it back to 0.
    return std::abs(quarters - rounded) < 0.01f ? static_cast<int>(rounded) % 4 : -1;
}

std::vector<int> ShownSteps() {
    std::vector<int> steps;
    for (const Level179::Piece& piece : LevelOf().allPieces) {
        steps.push_back(ShownStep(piece));
    }
    return steps;
}

// A tap is followed by a single frame, so callers that need the piece at rest must run the clock
// on themselves.
void TapPiece(LevelHarness& harness, int piece, int times = 1) {
    for (int i = 0; i < times; ++i) {
        harness.Tap("Piece" + std::to_string(piece));
        harness.Frames(1);
    }
}

class Level179Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level179Solve, TurningEveryArrowUpWinsWhenTheLastTurnEnds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(ShownSteps(), START) << "the pieces show their steps from the first frame";
    // Cleared after opening, so that the whoosh count below holds the taps alone.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    size_t taps = 0;
    for (int i = 0; i < static_cast<int>(START.size()); ++i) {
        // A start step of 1 needs 3 taps and a 3 needs 1; the modulo turns a start of 0 into no
        // taps. Over this board that makes 24.
        const int needed = (4 - START[static_cast<size_t>(i)]) % 4;
        TapPiece(harness, i + 1, needed);
        taps += static_cast<size_t>(needed);
        // The last piece gets no wait, which leaves its final turn still running for the check
        // after the loop.
        if (i + 1 < static_cast<int>(START.size())) {
            harness.RunFor(0.25);
            EXPECT_EQ(ShownStep(LevelOf().allPieces[static_cast<size_t>(i)]), 0);
            EXPECT_FALSE(LevelOf().Locked());
        }
    }
    EXPECT_FALSE(LevelOf().Locked()) << "not before the last turn ends";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH_SFX).size(), taps);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), taps);
    harness.RunFor(0.25);
    EXPECT_EQ(ShownSteps(), std::vector<int>(START.size(), 0));
    EXPECT_TRUE(LevelOf().Locked());
    for (const Level179::Piece& piece : LevelOf().allPieces) {
        EXPECT_FALSE(piece.toucher->isActive);
    }
    // The win switched the touchers off, so one is switched on again to show that the level itself
    // refuses the tap.
    LevelOf().allPieces[0].toucher->isActive = true;
    TapPiece(harness, 1);
    EXPECT_EQ(LevelOf().allPieces[0].currentStep, 0) << "taps after the win are ignored";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level179Solve, ::testing::Values("en", "ar"));

// With every piece on target but untouched nothing wins; a full turn of taps in quick succession
// wins only when the newest quarter turn ends, every turn going the positive way.
TEST(Level179Test, OnlyTheNewestTurnsEndChecksAndAnUntouchedSolvedBoardDoesNotWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Moving the targets onto the start steps makes the board count as solved before a tap is
    // made.
    for (Level179::Piece& piece : LevelOf().allPieces) {
        piece.targetStep = piece.currentStep;
    }
    harness.RunFor(1.0);
    EXPECT_FALSE(LevelOf().Locked()) << "the win is tested only when a turn ends";

    Engine::Transform& first = *LevelOf().allPieces[0].tr;
    float lastZ = first.LocalEulerAngles().z;
    for (int tap = 0; tap < 4; ++tap) {
        TapPiece(harness, 1);
        harness.Frames(2);
        const float z = first.LocalEulerAngles().z;
        // The wrap keeps the difference right across 360: from 350 to 20 gives 30, while a small
        // turn backwards comes out near 360 and fails the upper bound.
        EXPECT_GT(std::fmod(z - lastZ + 360.0f, 360.0f), 0.0f) << "turned the positive way";
        EXPECT_LT(std::fmod(z - lastZ + 360.0f, 360.0f), 180.0f);
        lastZ = z;
        EXPECT_FALSE(LevelOf().Locked()) << "a cut short turn never checks";
    }
    EXPECT_EQ(LevelOf().allPieces[0].currentStep, START[0]);
    harness.RunFor(0.25);
    EXPECT_EQ(ShownStep(LevelOf().allPieces[0]), START[0]);
    EXPECT_TRUE(LevelOf().Locked());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level179Test, AStepOutsideTheFourWrapsOnTheFirstTap) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The tap takes 6 to (6 + 1) % 4 = 3. The other pieces have not been turned, so the level
    // stays unfinished.
    LevelOf().allPieces[1].currentStep = 6;
    TapPiece(harness, 2);
    EXPECT_EQ(LevelOf().allPieces[1].currentStep, 3);
    harness.RunFor(0.25);
    EXPECT_EQ(ShownStep(LevelOf().allPieces[1]), 3);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
