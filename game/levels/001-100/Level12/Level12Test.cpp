/*
 * Plays level 12 through the harness with real drags and taps, and checks when the play button
 * works and when tapping it wins. Each test opens the level, lets the opening pass, moves the
 * letters and the X, then reads the level's flags and the button's state. Time moves only when a
 * test runs the harness, so each drag is followed by enough time for its glide to end.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

#include "engine/device/Haptics.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/001-100/Level12/Level12.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level12;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 12;

// Throws because a function returning a reference cannot use the ASSERT macros; the exception
// still fails the test. The reference is useful only while the harness keeps the level open.
Level12& OpenLevel(const LevelHarness& harness) {
    Level12* level = Engine::FindObjectOfType<Level12>();
    if (!harness.LevelOpen() || level == nullptr) {
        throw std::logic_error("level 12 is not open");
    }
    return *level;
}

// The target is converted to a screen point on each call, so it follows the object's current
// position.
void DragOnto(LevelHarness& harness, const std::string& what, const std::string& where) {
    harness.Drag(what, harness.ScreenPointOf(harness.Get(where)));
    // The switch and snap glides end.
    harness.RunFor(0.6);
}

// The row starts Z _ W Y: Z trades with W, then with Y.
void SortLetters(LevelHarness& harness) {
    // Z W Y becomes W Z Y.
    DragOnto(harness, "LetterZ", "Place2");
    // W Z Y becomes W Y Z, the solved order.
    DragOnto(harness, "LetterZ", "Place3");
}

// Reads the toucher's flag, which the tests pair with an actual tap, so flag and behavior are both
// covered.
bool PlayButtonWorks(const LevelHarness& harness) {
    return harness.Get("PlayButton").GetComponent<Plumwick::Tools::Toucher>()->isActive;
}

// One run of the solving test: the language, and which half of the puzzle is done first.
struct SolveCase {
    const char* locale;
    bool xFirst;
};

class Level12Test : public ::testing::TestWithParam<SolveCase> {};

TEST_P(Level12Test, SortedLettersAndThePlacedXMakeThePlayButtonWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam().locale));
    Level12& level = OpenLevel(harness);
    // Leaves time for the letters to fade in before anything is dragged.
    harness.RunFor(1.5);

    if (GetParam().xFirst) {
        DragOnto(harness, "X", "XPlace");
        EXPECT_TRUE(level.XSnapped());
        EXPECT_FALSE(PlayButtonWorks(harness)) << "the letters are not in order yet";
        harness.Tap("PlayButton");
        // An empty status after two seconds shows that the early tap did not finish the level.
        EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
        SortLetters(harness);
    } else {
        SortLetters(harness);
        EXPECT_TRUE(level.SwitcherCorrected());
        EXPECT_FALSE(PlayButtonWorks(harness)) << "the X is not in its gap yet";
        harness.Tap("PlayButton");
        EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
        DragOnto(harness, "X", "XPlace");
    }
    EXPECT_TRUE(PlayButtonWorks(harness));
    EXPECT_TRUE(harness.Get("PlayRipple").ActiveInHierarchy());

    harness.Tap("PlayButton");
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

// Each order runs in one locale only: letters first in English, X first in German.
INSTANTIATE_TEST_SUITE_P(BothOrdersInEnglishAndAGlobalLocale, Level12Test,
                         ::testing::Values(SolveCase{"en", false}, SolveCase{"de", true}));

TEST(Level12Test, AHalfSortedRowLeavesThePlayButtonOff) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    Level12& level = OpenLevel(harness);
    harness.RunFor(1.5);
    // Installed before the first drag, so the count below covers the X's snap too, which must add
    // no haptic call of its own.
    const HapticsOn hapticsOn;
    Engine::RecordingHapticsBackend& haptics = hapticsOn.calls;

    DragOnto(harness, "X", "XPlace");
    // Only the first of the two switches, leaving W Z Y.
    DragOnto(harness, "LetterZ", "Place2");
    EXPECT_FALSE(level.SwitcherCorrected());
    // An assertion, because the next line indexes the first call.
    ASSERT_EQ(haptics.Calls().size(), 1u) << "one switch, one tick";
    EXPECT_EQ(haptics.Calls()[0].preset, Engine::HapticPreset::Selection);
    EXPECT_FALSE(PlayButtonWorks(harness));
    harness.Tap("PlayButton");
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt);
    Engine::Haptics::UseDefaultBackend();
}

// The two letters of the completing switch come back on when their glides end; one of them dragged
// off and dropped glides back onto its place, and that correction runs the check again.
TEST(Level12Test, AFurtherCorrectionOfTheRowRunsTheCheckAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    Level12& level = OpenLevel(harness);
    harness.RunFor(1.5);
    Plumwick::Testing::CapturingLogSink log;
    DragOnto(harness, "X", "XPlace");
    SortLetters(harness);
    ASSERT_TRUE(PlayButtonWorks(harness));
    // SortLetters switches twice, but only the second switch completes the row, so one entry is
    // expected.
    EXPECT_EQ(log.Count("ItemPlacesAreCorrected"), 1u);

    const glm::vec2 place = harness.ScreenPointOf(harness.Get("Place3"));
    const glm::vec2 play = harness.ScreenPointOf(harness.Get("PlayButton"));
    // Halfway between the place and the button is empty page, so Z is dropped on neither another
    // place nor the button.
    harness.Drag("LetterZ", 0.5f * (place + play));
    harness.RunFor(0.6);
    // The count has risen to two while the flags below still hold: repeating the check must not
    // undo the solved state.
    EXPECT_EQ(log.Count("ItemPlacesAreCorrected"), 2u);
    EXPECT_TRUE(level.SwitcherCorrected());
    EXPECT_TRUE(PlayButtonWorks(harness));
    EXPECT_TRUE(harness.Get("PlayRipple").ActiveInHierarchy());

    harness.Tap("PlayButton");
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

}  // namespace
