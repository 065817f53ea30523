/*
 * Checks the step rule on its own and then plays the real level through a harness that taps cells
 * by object name. The level tests cover a full winning path, taps that must be ignored, and wrong
 * taps followed by the start-over. They look at the level's counters, highlight colours and
 * positions, and at how often each sound and haptic was played. Sound and haptic counts add up
 * over a test, so expected values are running totals.
 */
#include "game/levels/201-300/Level243/Level243.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/ColorChecks.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Engine::HapticPreset;
using Plumwick::Levels::Level243;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::ExpectColorNear;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 243;
constexpr int START = 13;
// The path after the lit start cell.
const std::vector<int> PATH = {12, 16, 11, 7, 8, 3, 4, 9, 14, 18, 19, 24, 23, 22, 17, 21, 15, 10};
const std::vector<std::string> NOTES = {"3_Piano_Hit_Bold", "2_Piano_Hit", "3_Piano_High"};
constexpr const char* WRONG_SFX = "24_Wrong_Shake";

// Looked up on each call rather than kept, so a helper works with whichever level the current
// harness has open.
Level243& LevelOf() {
    return Plumwick::Testing::TheComponent<Level243>();
}

size_t Plays(const std::string& group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Adds up the three note sounds, for checks where it matters how many notes were played but not
// which.
size_t AllNotes() {
    size_t count = 0;
    for (const std::string& note : NOTES) {
        count += Plays(note);
    }
    return count;
}

// Relies on the scene naming its objects Cell0 to Cell24 by index.
void TapCells(LevelHarness& harness, const std::vector<int>& cells) {
    for (const int cell : cells) {
        harness.Tap("Cell" + std::to_string(cell));
    }
}

Engine::SpriteRenderer& Highlight(int cell) {
    return *LevelOf()._cells[static_cast<size_t>(cell)].sprite;
}

TEST(Level243Rules, AStepGoesToOneOfTheEightNeighboursAndChangesTheNumberByExactlyOne) {
    // The numbers are passed in and need not match the real grid, so one clause can be tried at a
    // time. In the last case 4 and 5 differ by one, which leaves only the index comparison to
    // refuse the step; from 4 to 5 it is the jump from column 4 to column 0 that does.
    const struct {
        const char* what;
        int from, fromNumber, to, toNumber;
        bool allowed;
    } cases[] = {
        {"right, one up", 12, 3, 13, 4, true},
        {"left, one down", 13, 4, 12, 3, true},
        {"above", 13, 4, 8, 5, true},
        {"below", 13, 4, 18, 3, true},
        {"diagonal up left", 13, 4, 7, 5, true},
        {"diagonal down right", 13, 4, 19, 3, true},
        {"same number", 13, 4, 14, 4, false},
        {"two apart", 13, 4, 14, 6, false},
        {"two columns away", 13, 4, 11, 3, false},
        {"two rows away", 13, 4, 3, 3, false},
        {"row end to next row start", 4, 5, 5, 6, false},
        {"the cell itself", 13, 4, 13, 5, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level243::IsStepAllowed(5, c.from, c.fromNumber, c.to, c.toNumber), c.allowed) << c.what;
    }
}

TEST(Level243Test, EighteenRightTapsFromTheLitCellWinOnTheLastWithTheNotesInTurn) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    ASSERT_EQ(LevelOf().LastClickedIndex(), START);
    EXPECT_TRUE(Highlight(START).Enabled());
    EXPECT_FALSE(Highlight(PATH.front()).Enabled());

    // Seventeen taps, and with the lit start cell the count is 18, one short of the win.
    TapCells(harness, std::vector<int>(PATH.begin(), PATH.end() - 1));
    EXPECT_EQ(LevelOf().ClickedCount(), 18);
    EXPECT_FALSE(LevelOf().IsOver());
    ExpectColorNear(Highlight(START).GetColor(), LevelOf()._correctColor, 1e-4f, "behind the head");
    // The second to last entry of PATH is cell 15, the last one tapped so far and therefore the
    // head.
    ExpectColorNear(Highlight(PATH[PATH.size() - 2]).GetColor(), LevelOf()._lastClickedColor, 1e-4f,
                    "the head");
    TapCells(harness, {PATH.back()});
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(LevelOf().ClickedCount(), 19);
    // Eighteen taps over a cycle of three give six plays of each note; the start cell lights up
    // without one.
    EXPECT_EQ(Plays(NOTES[0]), 6u);
    EXPECT_EQ(Plays(NOTES[1]), 6u);
    EXPECT_EQ(Plays(NOTES[2]), 6u);
    EXPECT_EQ(Plays(WRONG_SFX), 0u);
    EXPECT_EQ(haptics.PresetCount(HapticPreset::LightImpact), 18u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level243Test, CellsInThePathAndBlankCellsIgnoreTapsWithoutANote) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    TapCells(harness, {12, 16});
    // Cells 13, 12 and 16 are already in the path, 16 being its head, and 20 is blank. All four
    // taps return before the note, so the two notes and the count of three come from the taps
    // above.
    TapCells(harness, {START, 12, 16, 20});
    EXPECT_EQ(AllNotes(), 2u);
    EXPECT_EQ(Plays(WRONG_SFX), 0u);
    EXPECT_EQ(LevelOf().ClickedCount(), 3);
    EXPECT_EQ(LevelOf().LastClickedIndex(), 16);
}

TEST(Level243Test, AWrongTapDropsThePathInRedAndTheGridStartsOverHalfAnUnscaledSecondLater) {
    // Each case breaks one half of the rule. Cells 11 and 3 hold numbers one away from the head's
    // but lie too far off; cells 6 and 18 touch cell 12, whose number is 3, but hold 3 and 6.
    const struct {
        const char* what;
        std::vector<int> path;
        int cell;
    } wrongTaps[] = {
        {"two columns away", {}, 11},
        {"two rows away", {12}, 3},
        {"a neighbour with the same number", {12}, 6},
        {"a neighbour three apart", {12}, 18},
    };
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    // Taken before the first wrong tap, so it is the colour the board must return to each time.
    const Engine::Color boardColor = LevelOf()._gridSprites.front()->GetColor();
    size_t notes = 0;
    size_t wrongs = 0;
    for (const auto& wrongTap : wrongTaps) {
        SCOPED_TRACE(wrongTap.what);
        TapCells(harness, wrongTap.path);
        const int head = wrongTap.path.empty() ? START : wrongTap.path.back();
        // Read before the wrong tap, because the fall starts with it.
        const float restY = Highlight(head).GetTransform().LocalPosition().y;
        TapCells(harness, {wrongTap.cell});
        // One note for each right tap and one for the wrong tap itself, so the four cases add 1,
        // 2, 2 and 2.
        notes += wrongTap.path.size() + 1;
        ++wrongs;
        EXPECT_EQ(AllNotes(), notes) << "a wrong tap plays its note too";
        EXPECT_EQ(Plays(WRONG_SFX), wrongs);
        EXPECT_EQ(haptics.PresetCount(HapticPreset::Failure), wrongs);
        EXPECT_TRUE(LevelOf().InputLocked());
        EXPECT_FALSE(Highlight(wrongTap.cell).Enabled()) << "not added";
        ExpectColorNear(Highlight(head).GetColor(), LevelOf()._wrongColor, 1e-4f, "the path");
        ExpectColorNear(Highlight(START).GetColor(), LevelOf()._wrongColor, 1e-4f, "the start cell");
        ExpectColorNear(LevelOf()._gridSprites.front()->GetColor(), LevelOf()._wrongColor, 1e-4f, "the grid");

        // Long enough for the 0.35 second fall to end and short enough to stay ahead of the reset
        // at 0.5.
        harness.RunFor(0.4);
        EXPECT_NEAR(Highlight(head).GetTransform().LocalPosition().y, restY - LevelOf()._wrongFallDistance,
                    1e-3f)
            << "fallen";
        EXPECT_NEAR(Highlight(head).GetTransform().LocalEulerAngles().z, LevelOf()._wrongRotateZ, 0.1f);
        // In the first case cell 12 is still free and a legal step from 13, so only the lock can
        // keep this tap silent.
        TapCells(harness, {PATH.front()});
        EXPECT_EQ(AllNotes(), notes) << "locked";
        // Slowed game time does not hold the start-over back.
        Engine::Time::SetTimeScale(0.1f);
        // Together with the 0.4 seconds before, this makes 0.6 and passes the 0.5 second delay.
        // Counted in slowed time it would be only 0.42, and the level would still be locked.
        harness.RunFor(0.2);
        Engine::Time::SetTimeScale(1.0f);
        EXPECT_FALSE(LevelOf().InputLocked());
        EXPECT_EQ(LevelOf().ClickedCount(), 1);
        EXPECT_EQ(LevelOf().LastClickedIndex(), START);
        EXPECT_NEAR(Highlight(head).GetTransform().LocalPosition().y, restY, 1e-4f);
        EXPECT_NEAR(Highlight(head).GetTransform().LocalEulerAngles().z, 0.0f, 0.1f);
        // The start cell is lit again, while any other head goes dark.
        EXPECT_EQ(Highlight(head).Enabled(), head == START);
        ExpectColorNear(Highlight(START).GetColor(), LevelOf()._lastClickedColor, 1e-4f,
                        "the start cell lit again");
        ExpectColorNear(LevelOf()._gridSprites.front()->GetColor(), boardColor, 1e-4f,
                        "the grid's own colour");
    }
    // The same level must still be winnable after four start-overs.
    TapCells(harness, PATH);
    EXPECT_TRUE(LevelOf().IsOver());
    // Seven notes before the path and eighteen on it: the cycle ran on across the start-overs.
    EXPECT_EQ(Plays(NOTES[0]), 9u);
    // Twenty-five notes are eight full turns of three and one more, so the first sound is one play
    // ahead of the other two.
    EXPECT_EQ(Plays(NOTES[1]), 8u);
    EXPECT_EQ(Plays(NOTES[2]), 8u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
