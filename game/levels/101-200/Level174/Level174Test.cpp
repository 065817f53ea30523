/*
 * Plays the level through a harness with drags and taps and reads the result from the objects, the
 * level's fields and the records of sounds and haptics. Helpers find pieces by number and slots by
 * name, then drop one on the other and let the moves finish. The cases cover a solved board in two
 * languages, wrong boards with their timed return, a tap on a placed piece, and drops on or beside
 * free and taken slots. Boards are written as the numbers for slot 0 up to slot 5.
 */
#include "game/levels/101-200/Level174/Level174.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level174;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 174;
constexpr const char* WHOOSH_1_SFX = "174_Move_Whoosh_1";
constexpr const char* WHOOSH_2_SFX = "174_Move_Whoosh_2";
// Largest distance in world units at which a position still counts as reached.
constexpr float AT = 0.02f;

// The number each slot takes on the solved board ("3 × 1", "> 4", "1 + 1", "10 − 5", "< 2", "2 + 2").
const std::vector<int> SOLUTION = {3, 6, 2, 5, 1, 4};
// Full, but the 5 and the 6 have changed places: "> 4" takes the 5, "10 − 5" never takes the 6.
const std::vector<int> BOARD_WITH_FIVE_AND_SIX_SWAPPED = {3, 5, 2, 6, 1, 4};

Level174& LevelOf() {
    return Plumwick::Testing::TheComponent<Level174>();
}

std::string PieceName(int value) {
    return "Piece" + std::to_string(value);
}

// Turns a printed number into the index that occupiedBy stores: 3 is the last tile built, so it
// gives 5. It throws when nothing matches, as a returned -1 would equal NONE and pass for an empty
// slot.
int PieceIndex(int value) {
    const std::vector<Level174::NumberPiece>& pieces = LevelOf().pieces;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].value == value) {
            return static_cast<int>(i);
        }
    }
    throw std::logic_error("no piece " + std::to_string(value));
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Slots count from 0 in the level, but their object names count from 1.
glm::vec3 SlotAt(LevelHarness& harness, int slot) {
    return PositionOf(harness, "Slot" + std::to_string(slot + 1));
}

// Depth is left out because a seated piece takes the snap point's z of -0.1, which alone would
// exceed AT.
float PlaneDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a), glm::vec2(b));
}

// Picks the piece up where it stands and lets go of it at `to`; the moves that follow run out.
void DropAt(LevelHarness& harness, int value, const glm::vec3& to) {
    harness.DragThrough({PositionOf(harness, PieceName(value)), to});
    // Longer than the snap of 0.12 s and the return of 0.22 s, yet short of FAIL_DELAY, so a wrong
    // board is still on show afterwards.
    harness.RunFor(0.3);
}

void PlaceBoard(LevelHarness& harness, const std::vector<int>& board) {
    for (size_t slot = 0; slot < board.size(); ++slot) {
        DropAt(harness, board[slot], SlotAt(harness, static_cast<int>(slot)));
    }
}

// Checks the slot link as well as the place, since a piece could lie at home and still be counted
// as seated.
bool AllAtStart(LevelHarness& harness) {
    for (const Level174::NumberPiece& piece : LevelOf().pieces) {
        if (PlaneDistance(PositionOf(harness, PieceName(piece.value)), piece.startPos) > AT ||
            piece.currentSlot != Level174::NONE) {
            return false;
        }
    }
    return true;
}

// Game time at another pace for one test.
struct SlowedTime final {
    explicit SlowedTime(float scale) { Engine::Time::SetTimeScale(scale); }
    // Restores the pace even when a failed ASSERT leaves the test early, so later tests run at
    // normal speed.
    ~SlowedTime() { Engine::Time::SetTimeScale(1.0f); }
    // A copy's destructor would reset the pace while the original still needs it.
    SlowedTime(const SlowedTime&) = delete;
    SlowedTime& operator=(const SlowedTime&) = delete;
};

class Level174Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level174Solve, EveryNumberInASlotThatTakesItWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    for (size_t slot = 0; slot < SOLUTION.size(); ++slot) {
        DropAt(harness, SOLUTION[slot], SlotAt(harness, static_cast<int>(slot)));
        const Level174::NumberPiece& piece =
            LevelOf().pieces[static_cast<size_t>(PieceIndex(SOLUTION[slot]))];
        EXPECT_EQ(piece.currentSlot, static_cast<int>(slot));
        // The slot's half of the link is checked apart from the piece's, as the level stores them
        // separately.
        EXPECT_EQ(LevelOf().slots[slot].occupiedBy, PieceIndex(SOLUTION[slot]));
        EXPECT_LT(PlaneDistance(piece.tr->Position(), LevelOf().slots[slot].snapPoint->Position()), AT);
        EXPECT_FALSE(piece.dragger->isActive) << "a placed piece is not dragged out of its slot";
        if (slot + 1 < SOLUTION.size()) {
            EXPECT_FALSE(LevelOf().Locked()) << "a board with a free slot is not judged";
        }
    }
    // As many snaps as pieces and no return whoosh mean that the drops all seated their pieces at
    // the first try.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH_1_SFX).size(), SOLUTION.size());
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WHOOSH_2_SFX).empty());
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), SOLUTION.size());
    EXPECT_TRUE(LevelOf().Locked());
    EXPECT_TRUE(LevelOf().IsOver());
    for (const Level174::NumberPiece& piece : LevelOf().pieces) {
        EXPECT_FALSE(piece.dragger->Enabled());
        EXPECT_FALSE(piece.toucher->Enabled());
    }
    // Six seconds leave room for the win's delays of 0.5 s and 2 s.
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level174Solve, ::testing::Values("en", "ar"));

// The board lists numbers by slot; its last one is dropped separately to set off the judging.
struct WrongBoardCase {
    const char* name;
    std::vector<int> board;
    // A slot whose accepted values are taken away before the board is filled; -1 for none.
    int slotTakingNothing;
};

class Level174WrongBoard : public ::testing::TestWithParam<WrongBoardCase> {};

TEST_P(Level174WrongBoard, SendsEveryPieceHomeAfterHalfASecondAndBlocksInputMeanwhile) {
    const std::vector<int>& wrong = GetParam().board;
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    if (GetParam().slotTakingNothing >= 0) {
        // An empty list matches no number, so even the solved board fails at this slot.
        LevelOf().slots[static_cast<size_t>(GetParam().slotTakingNothing)].expectedValues.clear();
    }
    HapticsOn haptics;
    // Five placed pieces leave slot 5 free, so nothing is judged before the timed last drop.
    PlaceBoard(harness, std::vector<int>(wrong.begin(), wrong.end() - 1));
    Engine::Audio::Silent().ClearRecord();
    harness.DragThrough({PositionOf(harness, PieceName(wrong.back())), SlotAt(harness, 5)});
    ASSERT_TRUE(LevelOf().FailPending());
    EXPECT_FALSE(LevelOf().Locked());
    // The wait is real time: slowed game time does not stretch it.
    const double failedAt = Engine::Time::UnscaledTime();
    std::optional<SlowedTime> slowed;
    // At a quarter of the pace, a delay in game time would need 2 real seconds and still be
    // pending at the 0.55 s check.
    slowed.emplace(0.25f);
    // Runs just the remainder, as the drag and the tap have already used part of the window; max
    // keeps a target already passed from giving a negative run.
    const auto runUntil = [&](double sinceFail) {
        harness.RunFor(std::max(0.0, failedAt + sinceFail - Engine::Time::UnscaledTime()));
    };

    // A drag and a tap in the window move nothing.
    const glm::vec3 held = PositionOf(harness, PieceName(3));
    harness.DragThrough({held, held + glm::vec3(0.0f, -0.8f, 0.0f)});
    harness.Tap(harness.ScreenPointOfWorld(PositionOf(harness, PieceName(1))));
    // The margin of 0.05 s on either side of the delay allows for failedAt being read after the
    // drag call has returned.
    runUntil(Level174::FAIL_DELAY - 0.05);
    ASSERT_LT(Engine::Time::UnscaledTime() - failedAt, Level174::FAIL_DELAY);
    EXPECT_TRUE(LevelOf().FailPending());
    EXPECT_LT(PlaneDistance(PositionOf(harness, PieceName(3)), held), AT);
    for (size_t slot = 0; slot < wrong.size(); ++slot) {
        EXPECT_EQ(LevelOf().slots[slot].occupiedBy, PieceIndex(wrong[slot])) << "slot " << slot;
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH_2_SFX).size(), 0u);

    runUntil(Level174::FAIL_DELAY + 0.05);
    EXPECT_FALSE(LevelOf().FailPending());
    // Every piece asks for its whoosh; the sound group plays only so many voices at once.
    EXPECT_FALSE(Engine::Audio::Silent().PlaysOf(WHOOSH_2_SFX).empty());
    // Placing gives SoftImpact, so the count of LightImpact is the count of returns.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), wrong.size()) << "one a piece";
    slowed.reset();
    harness.RunFor(Level174::FAIL_RETURN_DURATION + 0.1);
    EXPECT_FALSE(LevelOf().FailPending());
    EXPECT_TRUE(AllAtStart(harness));
    for (const Level174::NumberPiece& piece : LevelOf().pieces) {
        EXPECT_TRUE(piece.dragger->isActive);
        EXPECT_TRUE(piece.toucher->isActive);
    }
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    if (GetParam().slotTakingNothing >= 0) {
        // The emptied slot can never be satisfied, so this board has no solution to go on with.
        return;
    }
    PlaceBoard(harness, SOLUTION);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Level174WrongBoard,
    ::testing::Values(WrongBoardCase{"FiveAndSixSwapped", BOARD_WITH_FIVE_AND_SIX_SWAPPED, -1},
                      WrongBoardCase{"ASlotTakingNothing", SOLUTION, 2}),
    [](const ::testing::TestParamInfo<WrongBoardCase>& info) { return info.param.name; });

TEST(Level174Test, ATapSendsAPlacedPieceHomeAndFreesItsSlot) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    DropAt(harness, 5, SlotAt(harness, 1));
    ASSERT_EQ(LevelOf().slots[1].occupiedBy, PieceIndex(5));

    // Dragging the placed piece does not take it out.
    const glm::vec3 placed = PositionOf(harness, PieceName(5));
    // The drag must not count as a tap either, as that would send the piece home.
    harness.DragThrough({placed, placed + glm::vec3(1.5f, -1.0f, 0.0f)});
    harness.RunFor(0.3);
    EXPECT_LT(PlaneDistance(PositionOf(harness, PieceName(5)), placed), AT);

    Engine::Audio::Silent().ClearRecord();
    harness.Tap(harness.ScreenPointOfWorld(placed));
    harness.RunFor(0.4);
    const Level174::NumberPiece& five = LevelOf().pieces[static_cast<size_t>(PieceIndex(5))];
    EXPECT_LT(PlaneDistance(five.tr->Position(), five.startPos), AT);
    EXPECT_EQ(five.currentSlot, Level174::NONE);
    EXPECT_EQ(LevelOf().slots[1].occupiedBy, Level174::NONE);
    // ReturnToStart does not switch the dragger on; the exit from slot 1's trigger does.
    EXPECT_TRUE(five.dragger->isActive) << "out of the slot's area, it can be dragged again";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH_2_SFX).size(), 1u);

    DropAt(harness, 6, SlotAt(harness, 1));
    EXPECT_EQ(LevelOf().slots[1].occupiedBy, PieceIndex(6)) << "the freed slot takes another piece";
}

struct DropCase {
    const char* name;
    // Where the 2 is let go: between slot `from` and slot `towards`, `share` of the way.
    int from;
    int towards;
    // The point lies on the line through the two slots; a share below 0 puts it beyond `from`, on
    // the side away from `towards`.
    float share;
    // The slot it ends in, NONE for home.
    int slot;
    // The 4 waits in slot `from` first.
    bool fromTaken;
};

class Level174Drop : public ::testing::TestWithParam<DropCase> {};

TEST_P(Level174Drop, APieceGoesToTheNearestFreeSlotItOverlapsElseHome) {
    const DropCase& drop = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    if (drop.fromTaken) {
        DropAt(harness, 4, SlotAt(harness, drop.from));
        ASSERT_EQ(LevelOf().slots[static_cast<size_t>(drop.from)].occupiedBy, PieceIndex(4));
    }
    const glm::vec3 from = SlotAt(harness, drop.from);
    // With slots at y 1.1 and -0.9 and a share of -0.65, y becomes 1.1 + 1.3 = 2.4; the tile's
    // lower edge at 1.925 clears the slot's upper edge at 1.675.
    const glm::vec3 at = from + (SlotAt(harness, drop.towards) - from) * drop.share;
    DropAt(harness, 2, at);
    const Level174::NumberPiece& two = LevelOf().pieces[static_cast<size_t>(PieceIndex(2))];
    EXPECT_EQ(two.currentSlot, drop.slot);
    if (drop.slot == Level174::NONE) {
        EXPECT_LT(PlaneDistance(two.tr->Position(), two.startPos), AT);
    } else {
        EXPECT_LT(PlaneDistance(two.tr->Position(), SlotAt(harness, drop.slot)), AT);
    }
    // At most two pieces are on the board, so it cannot be full.
    EXPECT_FALSE(LevelOf().FailPending());
}

INSTANTIATE_TEST_SUITE_P(Drops, Level174Drop,
                         ::testing::Values(DropCase{"OnTheSlot", 2, 1, 0.0f, 2, false},
                                           DropCase{"OverlappingTwoNearerTheSecond", 0, 1, 0.55f, 1, false},
                                           DropCase{"OverlappingTwoNearerTheFirst", 0, 1, 0.45f, 0, false},
                                           DropCase{"OverlappingAFreeAndATakenSlot", 0, 1, 0.45f, 1, true},
                                           DropCase{"OnATakenSlot", 4, 5, 0.0f, Level174::NONE, true},
                                           DropCase{"BesideEverySlot", 0, 3, -0.65f, Level174::NONE, false}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

}  // namespace
