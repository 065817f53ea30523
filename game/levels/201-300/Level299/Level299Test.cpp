/*
 * Plays the level through simulated taps and also checks its move rules on bare cell indices. The
 * two scene tests open the level in a LevelHarness, tap boxes by letter and let simulated time
 * run, then read the results from parents, colours, sound counts and the level's flags. Sound
 * checks after the first moves compare with a count taken just before the tap, so earlier plays
 * don't matter. The last test needs no scene, since PlanMove and IsOuterRing are static.
 */
#include "game/levels/201-300/Level299/Level299.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level299;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Direction = Level299::MoveDirection;
using Kind = Level299::MovePlan::Kind;

constexpr int LEVEL_ID = 299;
// One move and its colour change, a little more.
constexpr double MOVE_SECONDS = 0.4;
// The pause, the glide back and the colour change, a little more.
constexpr double BREAK_SECONDS = 1.0 + 0.2 + 0.3;
// Each letter taps the box of that direction.
constexpr const char* SOLUTION = "RULUURURRDRDDL";
const std::map<char, std::string> BOX_OF = {
    {'U', "UpBox"}, {'D', "DownBox"}, {'L', "LeftBox"}, {'R', "RightBox"}};

// Looks the component up at each call, so it needs a harness with the level open.
Level299& LevelOf() {
    return Plumwick::Testing::TheComponent<Level299>();
}

// Waits after each tap until the move (0.15 s) and the colour change (0.2 s) are over, 0.35 s in
// all, so that the next tap doesn't meet a busy level. A letter missing from BOX_OF makes at()
// throw.
void Taps(LevelHarness& harness, const std::string& letters) {
    for (const char letter : letters) {
        harness.Tap(BOX_OF.at(letter));
        harness.RunFor(MOVE_SECONDS);
    }
}

// Objects in the grid are children of their cell, so the parent's name tells the position; an
// object without a parent gives an empty name.
std::string CellOf(LevelHarness& harness, const std::string& name) {
    const Engine::Transform* parent = harness.Get(name).GetTransform().Parent();
    return parent != nullptr ? parent->GetSceneObject().Name() : "";
}

Engine::Color FaceOf(LevelHarness& harness, const std::string& box) {
    return harness.Get(box).GetComponent<Engine::SpriteRenderer>()->GetColor();
}

size_t Plays(const std::string& group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

TEST(Level299Test, PushingEachBoxBesideTheCentreWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(Plays(LevelOf().flute), 0u) << "no box starts in its place";
    EXPECT_EQ(FaceOf(harness, "LeftBox"), LevelOf().WrongPlaceColor());

    // The first tap moves the ball alone from cell 36 to 37; the second takes it to 30 and pushes
    // the left box from there to 23. That is why a single drag sound is expected.
    Taps(harness, "RU");
    EXPECT_EQ(CellOf(harness, "LeftBox"), "Cell23") << "pushed up beside the centre";
    EXPECT_EQ(FaceOf(harness, "LeftBox"), LevelOf().CorrectPlaceColor());
    EXPECT_EQ(Plays(LevelOf().plasticDrag), 1u);
    // The ball goes round by cells 29, 22 and 15, then enters 16 from the left and pushes the up
    // box to 17.
    Taps(harness, "LUUR");
    EXPECT_EQ(CellOf(harness, "UpBox"), "Cell17");
    const size_t flutes = Plays(LevelOf().flute);
    // This tap only moves the ball, from cell 16 to 9, so both flutes come from boxes that were
    // already in place.
    Taps(harness, "U");
    EXPECT_EQ(Plays(LevelOf().flute), flutes + 2) << "both boxes in place sound at every move";

    // Seven taps have been made, so the rest of the solution starts at letter 7: the right box
    // goes to cell 25 and the down box to 31.
    Taps(harness, std::string(SOLUTION).substr(7));
    EXPECT_TRUE(LevelOf().IsComplete());
    // FaceOf reads the colour of the moment, so the change to the win colour must have ended
    // first.
    harness.RunFor(0.5);
    for (const auto& [letter, box] : BOX_OF) {
        EXPECT_EQ(FaceOf(harness, box), LevelOf().WinColor()) << box;
    }
    const size_t switches = Plays(LevelOf().switchOn);
    harness.Tap("UpBox");
    EXPECT_EQ(Plays(LevelOf().switchOn), switches) << "taps after the win are ignored";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level299Test, ABoxPushedOntoTheOuterRingBreaksAndEverythingGlidesBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Plumwick::Testing::HapticsOn haptics;
    std::map<std::string, std::string> starts;
    // Starting cells are read from the scene, so the comparison after the reset holds for whatever
    // layout was built.
    for (const char* name : {"Ball", "UpBox", "DownBox", "LeftBox", "RightBox"}) {
        starts[name] = CellOf(harness, name);
    }
    // Up, up, right, then the up box twice more: from its cell above the ball into the top row.
    Taps(harness, "UURUU");
    // Only 0.4 s have passed since the last tap, less than the break delay of 1 s, so the broken
    // box is still in the top row with its face hidden.
    EXPECT_EQ(CellOf(harness, "UpBox"), "Cell2");
    EXPECT_TRUE(LevelOf().IsResetting());
    EXPECT_FALSE(harness.Get("UpBox").GetComponent<Engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(harness.Get("UpBoxCracks").ActiveSelf());
    EXPECT_EQ(Plays(LevelOf().breakCrack), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    const size_t switches = Plays(LevelOf().switchOn);
    harness.Tap("RightBox");
    EXPECT_EQ(Plays(LevelOf().switchOn), switches) << "no tap sound while broken";

    harness.RunFor(BREAK_SECONDS);
    EXPECT_FALSE(LevelOf().IsResetting());
    for (const auto& [name, cell] : starts) {
        EXPECT_EQ(CellOf(harness, name), cell) << name;
    }
    EXPECT_TRUE(harness.Get("UpBox").GetComponent<Engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(harness.Get("UpBoxCracks").ActiveSelf());
    EXPECT_EQ(FaceOf(harness, "UpBox"), LevelOf().WrongPlaceColor());
    EXPECT_EQ(Plays(LevelOf().morph), 1u);

    // The solution works only from the starting layout, so winning with it also shows that the
    // level's own cell indices were reset, not just the parents.
    Taps(harness, SOLUTION);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level299Test, TheBallMovesIntoFreeCellsAndPushesABoxOnlyIntoAFreeOne) {
    // A 5 x 5 grid, the centre box in cell 12; boxes up, down, left, right.
    constexpr int W = 5;
    constexpr int CENTRE = 12;
    struct Case {
        const char* what;
        int ball;
        std::array<int, 4> boxes;
        Direction direction;
        Kind kind;
        int ballTarget;
        int boxTarget;
    };
    // Example: with the ball in 16 going up, the target 11 holds the left box, which has 6 free
    // behind it, so both move. A ring cell counts as free for the plan: from 11 upwards the box
    // goes from 6 to 1 and the kind is still Push.
    const Case cases[] = {
        {"into an empty cell", 6, {1, 23, 10, 14}, Direction::Right, Kind::BallOnly, 7, -1},
        {"off the grid", 5, {1, 23, 10, 14}, Direction::Left, Kind::Nothing, -1, -1},
        {"into the centre box", 7, {1, 23, 10, 14}, Direction::Down, Kind::Nothing, -1, -1},
        {"a box into a free cell", 16, {1, 23, 11, 14}, Direction::Up, Kind::Push, 11, 6},
        {"a box against another box", 15, {1, 23, 16, 17}, Direction::Right, Kind::Nothing, -1, -1},
        {"a box against the edge", 11, {1, 23, 10, 14}, Direction::Left, Kind::Nothing, -1, -1},
        {"a box into the centre box", 2, {7, 23, 10, 14}, Direction::Down, Kind::Nothing, -1, -1},
        {"a box onto the outer ring", 11, {6, 23, 10, 14}, Direction::Up, Kind::Push, 6, 1},
    };
    for (const Case& c : cases) {
        const Level299::MovePlan plan = Level299::PlanMove(W, W, c.ball, CENTRE, c.boxes, c.direction);
        EXPECT_EQ(plan.kind, c.kind) << c.what;
        EXPECT_EQ(plan.ballTarget, c.ballTarget) << c.what;
        EXPECT_EQ(plan.boxTarget, c.boxTarget) << c.what;
    }
    EXPECT_TRUE(Level299::IsOuterRing(W, W, 1)) << "the first row";
    EXPECT_TRUE(Level299::IsOuterRing(W, W, 9)) << "the last column";
    // Cell 13 is row 2, column 3, one column short of the edge.
    EXPECT_FALSE(Level299::IsOuterRing(W, W, 13));
    EXPECT_TRUE(Level299::IsOuterRing(W, W, 22)) << "the last row";
}

}  // namespace
