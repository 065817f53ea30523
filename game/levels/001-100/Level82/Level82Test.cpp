/*
 * Checks the spelling level at three depths: the letter comparison alone, a full win in two
 * languages, and wrong words followed by a fresh try. The played tests tap letters by object name
 * and read the level's picks, touchers and finish status between taps. Wrong words come from a
 * table that also gives the tap at which each should be rejected.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level82/Level82.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level82;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 82;

Level82& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level82").GetComponent<Level82>();
}

// Each character must name a letter on the board. The three frames after each tap let it be
// handled before the next one.
void TapLetters(LevelHarness& harness, const std::string& letters) {
    for (const char letter : letters) {
        harness.Tap(std::string("Letter") + letter);
        harness.Frames(3);
    }
}

TEST(Level82Rules, LettersMatchIgnoringCase) {
    EXPECT_TRUE(Level82::SameLetter("k", "K"));
    EXPECT_TRUE(Level82::SameLetter("I", "i"));
    EXPECT_FALSE(Level82::SameLetter("K", "I"));
    // A matching start is not enough; the lengths must agree too.
    EXPECT_FALSE(Level82::SameLetter("K", "KI"));
}

class Level82Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level82Solve, KingSpelledInOrderFliesToTheAnswerLineAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    TapLetters(harness, "KIN");
    EXPECT_EQ(LevelOf(harness).PickedLetters(), (std::vector<std::string>{"K", "I", "N"}));
    // A chosen letter tapped again does nothing.
    TapLetters(harness, "K");
    EXPECT_EQ(LevelOf(harness).PickedLetters().size(), 3u);

    TapLetters(harness, "G");
    // Long enough for the 0.35 second flight, yet short of the 1.45 seconds after which the win is
    // called.
    harness.RunFor(0.6);
    // G is the fourth pick, so it lands in the slot with index 3.
    const glm::vec3 slot = harness.Get("AnswerSlot3").GetTransform().Position();
    EXPECT_LT(glm::distance(harness.Get("LetterG").GetTransform().Position(), slot), 0.01f)
        << "G flew to its place";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level82Solve, ::testing::Values("en", "ar"));

struct WrongCase {
    const char* taps;
    size_t judgedAt;
};

class Level82Wrong : public ::testing::TestWithParam<WrongCase> {};

TEST_P(Level82Wrong, AWrongWordIsJudgedAtItsTapAndClearsAQuarterSecondLater) {
    const WrongCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const std::string taps = c.taps;
    TapLetters(harness, taps.substr(0, c.judgedAt - 1));
    EXPECT_EQ(LevelOf(harness).PickedLetters().size(), c.judgedAt - 1) << "not judged yet";
    TapLetters(harness, taps.substr(c.judgedAt - 1, 1));
    for (const Level82::LetterButton& button : LevelOf(harness).buttons) {
        EXPECT_FALSE(button.toucher.Get()->isActive) << button.letter << " waits for the reset";
    }
    // The reset waits 0.25 seconds; the other 0.3 leave room for the 0.15 second fade whose
    // callback switches the touchers back on.
    harness.RunFor(0.25 + 0.3);
    EXPECT_TRUE(LevelOf(harness).PickedLetters().empty());
    for (const Level82::LetterButton& button : LevelOf(harness).buttons) {
        EXPECT_TRUE(button.toucher.Get()->isActive) << button.letter;
        EXPECT_FALSE(button.IsLocked || button.IsSelectedNow) << button.letter;
    }
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The word can be spelled again from the start.
    TapLetters(harness, "KING");
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// IK has the right letters in the wrong order, GI and KN each spoil one letter of the first pair,
// and the last two fail at the third and fourth letter.
INSTANTIATE_TEST_SUITE_P(Words, Level82Wrong,
                         ::testing::Values(WrongCase{"IK", 2}, WrongCase{"GI", 2}, WrongCase{"KN", 2},
                                           WrongCase{"KIG", 3}, WrongCase{"KINO", 4}));

}  // namespace
