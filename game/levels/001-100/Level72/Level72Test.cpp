/*
 * Plays the level through a harness that taps scene objects by name and advances time, then checks
 * rotations, sounds and the finish status. One test solves all the letters in two languages,
 * another follows the C alone through its last turn, and the last feeds hand-made letters to the
 * correctness rule without opening a level. The helpers read the level's live pieces, so the tap
 * counts follow the layout instead of being written out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level72/Level72.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level72;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 72;
// The wait after each tap. It has to cover a whole turn, or the angle checks would catch a piece
// still moving.
constexpr double TURN_SECONDS = 0.3;

Level72& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level72").GetComponent<Level72>();
}

// Counts the plays since the record was last cleared, so a test clears it just before the part it
// measures.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

float ZDegrees(const Engine::SceneObject& object) {
    const float z = object.GetTransform().LocalEulerAngles().z;
    // Brings an angle into 0 up to but not including 360. std::fmod keeps the sign, so -90 stays
    // -90 after the inner call, becomes 270 once 360 is added, and the outer call turns a plain
    // 360 back into 0.
    return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
}

// The taps that bring every wrongly turned piece upright, read from the level's own pieces.
void TapLetterUpright(LevelHarness& harness, const std::string& letterName, const Level72::Letter& letter) {
    for (size_t p = 0; p < letter.pieces.size(); ++p) {
        const Level72::LetterPiece& piece = letter.pieces[p];
        // Counted once, before tapping, because CurrentRotationIndex changes as the taps land.
        // Adding 4 keeps the remainder from going negative: from index 3 to 1 it is (1 - 3 + 4) %
        // 4 = 2 taps.
        const int taps = (piece.correctRotationIndex - piece.CurrentRotationIndex + 4) % 4;
        for (int t = 0; t < taps; ++t) {
            harness.Tap("Letter" + letterName + "Piece" + std::to_string(p + 1));
            harness.RunFor(TURN_SECONDS);
        }
    }
}

class Level72Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level72Test, TurningEveryPieceUprightSolvesEachLetterAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Level72& level = LevelOf(harness);
    // The names below are paired with the letters by position, so the count and order have to
    // match the scene's table.
    ASSERT_EQ(level.letters.size(), 3u);
    const char* const names[] = {"L", "U", "C"};
    for (size_t l = 0; l < level.letters.size(); ++l) {
        SCOPED_TRACE(names[l]);
        const Level72::Letter& letter = level.letters[l];
        EXPECT_FALSE(Level72::IsLetterCorrect(letter)) << "every letter starts with a piece turned wrong";
        for (size_t p = 0; p < letter.pieces.size(); ++p) {
            const auto& piece = letter.pieces[p];
            EXPECT_NEAR(
                ZDegrees(harness.Get("Letter" + std::string(names[l]) + "Piece" + std::to_string(p + 1))),
                90.0f * static_cast<float>(piece.initialRotationIndex), 0.01f);
        }
        // Runs before each letter is tapped, so it also shows that solving the first and then the
        // second letter does not end the level.
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        TapLetterUpright(harness, names[l], letter);
        EXPECT_TRUE(letter.IsCompleted);
        for (size_t p = 0; p < letter.pieces.size(); ++p) {
            EXPECT_NEAR(
                ZDegrees(harness.Get("Letter" + std::string(names[l]) + "Piece" + std::to_string(p + 1))),
                90.0f * static_cast<float>(letter.pieces[p].correctRotationIndex), 0.5f)
                << "piece " << p + 1 << " stands upright";
        }
    }
    EXPECT_TRUE(level.Locked());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level72Test, ::testing::Values("en", "ar"));

TEST(Level72Rules, ASolvedLetterSoundsAsItsLastTurnStartsAndThenTakesNoTaps) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level72& level = LevelOf(harness);
    const Level72::Letter& c = level.letters[2];
    // The C's top piece goes from 1 to 3, so it needs exactly two taps: the first must leave the
    // letter unsolved and the second must solve it.
    ASSERT_EQ(c.pieces[0].CurrentRotationIndex, 1) << "the C's top starts a quarter short of twice";
    Engine::Audio::Silent().ClearRecord();

    harness.Tap("LetterCPiece1");
    harness.RunFor(TURN_SECONDS);
    EXPECT_FALSE(c.IsCompleted);
    EXPECT_EQ(Plays("72_Turn"), 1u);
    harness.Tap("LetterCPiece1");
    // One frame is enough for the tap to register but far too short for the turn, which is what
    // lets the checks below tell judging at the start from judging at the end.
    harness.Frames(1);
    EXPECT_TRUE(c.IsCompleted) << "judged as the turn starts";
    EXPECT_EQ(Plays("72_Letter"), 1u);
    EXPECT_GT(std::fabs(ZDegrees(harness.Get("LetterCPiece1")) - 270.0f), 1.0f) << "still turning";

    harness.RunFor(TURN_SECONDS);
    // This piece already stands at its correct index 0, so a turn that got through would show as a
    // changed index.
    harness.Tap("LetterCPiece2");
    harness.RunFor(TURN_SECONDS);
    EXPECT_EQ(c.pieces[1].CurrentRotationIndex, 0) << "a solved letter's pieces no longer turn";
    // Still one: the solving turn played the letter sound and no turn sound, and the tap on the
    // solved letter played nothing.
    EXPECT_EQ(Plays("72_Turn"), 1u);
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt) << "two letters still wrong";
}

TEST(Level72Rules, ALetterIsCorrectOnlyWithPiecesAllAtTheirIndex) {
    struct Case {
        std::vector<std::pair<int, int>> currentAndCorrect;
        bool correct;
    };
    // A letter without pieces counts as not correct, and a single piece off its index, as in 2
    // against 1, spoils the whole letter.
    const Case cases[] = {
        {{}, false}, {{{0, 0}}, true}, {{{3, 3}, {1, 1}}, true}, {{{3, 3}, {2, 1}}, false}, {{{0, 2}}, false},
    };
    for (const Case& test : cases) {
        Level72::Letter letter;
        for (const auto& [current, correct] : test.currentAndCorrect) {
            Level72::LetterPiece piece;
            piece.CurrentRotationIndex = current;
            piece.correctRotationIndex = correct;
            letter.pieces.push_back(piece);
        }
        EXPECT_EQ(Level72::IsLetterCorrect(letter), test.correct)
            << test.currentAndCorrect.size() << " pieces";
    }
}

}  // namespace
