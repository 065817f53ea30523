/*
 * Plays Level 145 through the level harness: seven shapes are tapped to morph between circle and
 * square, and a shake or the key A drops the squares. MakeSquares and DropSquares drive the input,
 * while LevelOf and Counter read the result from the live component and the on-screen text. The
 * solve and drop suites cover the outcomes by the number of squares, and the later tests cover a
 * drop in mid-morph, the sound and haptic of a shake, and the rule that picks a shape's starting
 * face. Each test builds its own harness first, because the helpers look for the component in the
 * level that harness has opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/input/KeyCode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level145/Level145.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level145;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::HeldAt;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::Shake;
using Plumwick::Testing::UPRIGHT;

constexpr int LEVEL_ID = 145;
// Shapes are numbered from 0, so the last one is Shape6.
constexpr int SHAPES = 7;
// A morph, and a fall with room to spare.
constexpr double MORPH_SECONDS = 0.6;
constexpr double FALL_SECONDS = 1.2;

Level145& LevelOf() {
    return Plumwick::Testing::TheComponent<Level145>();
}

std::string Shape(int index) {
    return "Shape" + std::to_string(index);
}

// The text reads as shapes left, a slash, then the five that must remain, so an untouched level
// shows 7/5.
std::string Counter(LevelHarness& harness) {
    return harness.Get("Counter").GetComponent<Engine::TextRenderer>()->Text();
}

// Turns the first shapes, from Shape0 on, into squares, provided they stand as circles; a tap on a
// square would send it back. The taps follow one another without a wait, so the morphs overlap and
// one wait at the end covers them.
void MakeSquares(LevelHarness& harness, int count) {
    for (int i = 0; i < count; ++i) {
        harness.Tap(Shape(i));
    }
    harness.RunFor(MORPH_SECONDS);
}

enum class Drop { Shake, KeyA };

// A two-frame jolt (the detector reports on both), or the key A.
void DropSquares(LevelHarness& harness, Drop drop) {
    if (drop == Drop::KeyA) {
        harness.PressKey(static_cast<int>(Engine::KeyCode::A));
        return;
    }
    Shake(harness, UPRIGHT);
}

// Reads the level's own flag and not the visible face; the flag already names the new shape while
// the morph is still running.
bool IsCircle(int index) {
    return LevelOf()._items[static_cast<size_t>(index)].IsCircle;
}

class Level145Solve : public ::testing::TestWithParam<Drop> {};

// Seven shapes less two squares leave exactly the five that win, whichever input makes the drop.
TEST_P(Level145Solve, TwoSquaresDroppedLeaveFiveAndWin) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(Counter(harness), "7/5");
    for (int i = 0; i < SHAPES; ++i) {
        EXPECT_TRUE(IsCircle(i)) << i;
    }
    MakeSquares(harness, 2);
    EXPECT_FALSE(IsCircle(0));
    EXPECT_FALSE(harness.Get("Shape0Circle").ActiveSelf()) << "the morph ends on the square face";
    EXPECT_TRUE(harness.Get("Shape0Square").ActiveSelf());
    // Taken before the drop so that a shape which is still a circle can be compared with it
    // exactly afterwards.
    const glm::vec3 standing = harness.Get(Shape(2)).GetTransform().Position();
    DropSquares(harness, GetParam());
    harness.RunFor(FALL_SECONDS);
    EXPECT_LT(harness.Get(Shape(0)).GetTransform().Position().y, -7.0f);
    EXPECT_EQ(harness.Get(Shape(2)).GetTransform().Position(), standing) << "circles stay";
    EXPECT_EQ(Counter(harness), "5/5");
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(ShakeOrKey, Level145Solve, ::testing::Values(Drop::Shake, Drop::KeyA));

// How many squares there are at the shake, and what follows.
struct DropCase {
    const char* name;
    int squares;
    const char* counterAfterFall;
    bool fails;
};

class Level145DropTest : public ::testing::TestWithParam<DropCase> {};

// The level fails when fewer than five shapes are left. Three squares leave 4 and fail, while one
// square leaves 6, which is neither a win nor a failure, so play goes on.
TEST_P(Level145DropTest, TheShapesLeftDecide) {
    const DropCase& c = GetParam();
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    MakeSquares(harness, c.squares);
    DropSquares(harness, Drop::KeyA);
    harness.RunFor(FALL_SECONDS);
    EXPECT_EQ(LevelOf().IsFailResolving(), c.fails);
    if (c.fails) {
        // Taps count for nothing while the rest falls; the counter runs down to none first.
        harness.Tap(Shape(SHAPES - 1));
        std::string lastCounter;
        bool allDown = false;
        // The counter and the fallen flags are read before each frame is run, so after the loop
        // they hold the last state seen before the reset put everything back. The limit of 300
        // frames ends the loop if the failure never resolves. Were the loop not entered at all,
        // the empty text and the false flag would fail the checks below.
        for (int frame = 0; frame < 300 && LevelOf().IsFailResolving(); ++frame) {
            lastCounter = Counter(harness);
            allDown = true;
            for (const Level145::MorphItem& item : LevelOf()._items) {
                allDown = allDown && item.HasFallen;
            }
            harness.Frames(1);
        }
        EXPECT_EQ(lastCounter, "0/5") << "the rest fell too";
        EXPECT_TRUE(allDown);
        EXPECT_FALSE(LevelOf().IsFailResolving());
        for (int i = 0; i < SHAPES; ++i) {
            EXPECT_TRUE(IsCircle(i)) << i;
            EXPECT_FALSE(LevelOf()._items[static_cast<size_t>(i)].HasFallen) << i;
        }
        // The reset has to restore the stored start position exactly, so there is no tolerance
        // here.
        EXPECT_EQ(harness.Get(Shape(0)).GetTransform().Position(), LevelOf()._items[0].ParentStartPos);
        EXPECT_EQ(Counter(harness), "7/5");
        // The start is back: two squares now win.
        MakeSquares(harness, 2);
        DropSquares(harness, Drop::KeyA);
        EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
    } else {
        EXPECT_EQ(Counter(harness), c.counterAfterFall);
        // Two more seconds without a change show that no win or failure was waiting to happen.
        harness.RunFor(2.0);
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        EXPECT_EQ(Counter(harness), c.counterAfterFall);
    }
}

// The case's name becomes part of the test's name, and GoogleTest accepts only letters and digits
// there portably, so names are written without spaces.
INSTANTIATE_TEST_SUITE_P(Counts, Level145DropTest,
                         ::testing::Values(DropCase{"NoSquareKeepsSeven", 0, "7/5", false},
                                           DropCase{"OneSquareLeavesSixAndPlayGoesOn", 1, "6/5", false},
                                           DropCase{"ThreeSquaresLeaveTooFewAndReset", 3, "4/5", true},
                                           DropCase{"SevenSquaresLeaveNoneAndReset", 7, "0/5", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level145Test, AShapeMorphingBackToACircleStillFallsAndOneSquareThenAnotherWins) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    MakeSquares(harness, 1);
    harness.Tap(Shape(0));  // back toward a circle, still morphing
    harness.RunFor(0.1);
    // Makes sure the drop lands in mid-morph; with the morph over, the shape would be a plain
    // circle and the test would prove nothing.
    ASSERT_TRUE(LevelOf()._items[0].IsAnimating);
    DropSquares(harness, Drop::KeyA);
    harness.RunFor(FALL_SECONDS);
    EXPECT_TRUE(LevelOf()._items[0].HasFallen);
    EXPECT_EQ(Counter(harness), "6/5");
    harness.Tap(Shape(0));
    harness.RunFor(MORPH_SECONDS);
    // The second tap had already set the flag to circle. Had this later tap counted, the flag
    // would now say square.
    EXPECT_TRUE(IsCircle(0)) << "a fallen shape ignores taps";
    // The first drop left six, so one more square brings the count to five and wins.
    harness.Tap(Shape(3));
    harness.RunFor(MORPH_SECONDS);
    EXPECT_FALSE(IsCircle(3));
    DropSquares(harness, Drop::KeyA);
    harness.RunFor(FALL_SECONDS);
    EXPECT_TRUE(LevelOf()._items[3].HasFallen);
    EXPECT_EQ(Counter(harness), "5/5");
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level145Test, EveryFrameOfAHardShakeSoundsEvenWithNothingToDrop) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    // Clears earlier plays, so the count below belongs to this shake alone.
    Engine::Audio::Silent().ClearRecord();
    DropSquares(harness, Drop::Shake);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().whoosh).size(), 2u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 2u);
    // No shape was tapped, so all seven are still circles and the shake has nothing to drop.
    EXPECT_EQ(LevelOf().LeftOnScreen(), SHAPES);
}

TEST(Level145Rules, TheInitialShapeIsTheActiveFaceElseTheMoreOpaqueOne) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The item is a copy, but its Square and Circle still refer to the live objects, so the
    // changes made below are what GetInitialIsCircle sees.
    Level145::MorphItem item = LevelOf()._items[6];
    Engine::SceneObject& square = item.Square->GetSceneObject();
    Engine::SceneObject& circle = item.Circle->GetSceneObject();
    struct Case {
        bool squareOn;
        bool circleOn;
        float squareAlpha;
        float circleAlpha;
        bool isCircle;
    };
    // With just one face active, that face decides and alpha is ignored. With both or neither
    // active, the higher alpha decides: 0.2 against 1.0 gives the circle. Equal alphas give the
    // circle when both are active and the square when neither is.
    const Case cases[] = {
        {false, true, 1.0f, 1.0f, true},  {true, false, 1.0f, 1.0f, false}, {true, true, 0.2f, 1.0f, true},
        {true, true, 1.0f, 0.2f, false},  {true, true, 1.0f, 1.0f, true},   {false, false, 1.0f, 1.0f, false},
        {false, false, 0.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        square.SetActive(c.squareOn);
        circle.SetActive(c.circleOn);
        item.Square->SetColor({1.0f, 1.0f, 1.0f, c.squareAlpha});
        item.Circle->SetColor({1.0f, 1.0f, 1.0f, c.circleAlpha});
        EXPECT_EQ(Level145::GetInitialIsCircle(item), c.isCircle)
            << c.squareOn << c.circleOn << " " << c.squareAlpha << " " << c.circleAlpha;
    }
}

}  // namespace
