/*
 * Plays level 103 through LevelHarness: a test taps objects by name, lets frames run, then reads
 * the circles, walls, sound plays and finish status. The tests cover a win, two ways for the blue
 * circle to burst, taps that must be ignored, the colour cycle of a wall and the colour tolerance.
 * The number of taps on a wall follows from the colour lists in Level103Scene.cpp, so reordering
 * those lists breaks tests here. The helpers are shared, while each test opens a harness of its
 * own.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/101-200/Level103/Level103.h"
#include "game/levels/101-200/Level103/Level103_Circle.h"
#include "game/levels/101-200/Level103/Level103_Wall.h"
#include "game/levels/101-200/Level103/Level103_WaypointMover.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level103;
using Plumwick::Levels::Level103_Circle;
using Plumwick::Levels::Level103_Wall;
using Plumwick::Levels::Level103_WaypointMover;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::RunUntil;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 103;

// The name must belong to a circle, because the component pointer is dereferenced without a check.
Level103_Circle& CircleOf(LevelHarness& harness, const std::string& name) {
    return *harness.Get(name).GetComponent<Level103_Circle>();
}

Level103_Wall& WallOf(LevelHarness& harness, const std::string& name) {
    return *harness.Get(name).GetComponent<Level103_Wall>();
}

bool Touchable(LevelHarness& harness, const std::string& circle) {
    return CircleOf(harness, circle).Toucher()->isActive;
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// A running total, so a test that cares about one later tap takes the count before it and
// compares.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// The two frames let one tap take effect before the next. With times at 0 the wall keeps its
// starting colour.
void TapWall(LevelHarness& harness, const std::string& wall, int times) {
    for (int i = 0; i < times; ++i) {
        harness.Tap(wall);
        harness.Frames(2);
    }
}

// Sends the green circle through the middle wall into the green block, which breaks.
void BreakTheBlock(LevelHarness& harness) {
    // Two taps take the middle wall from yellow through red to green, which lets the green circle
    // by.
    TapWall(harness, "MiddleWall", 2);
    harness.Tap("GreenCircle");
    // A failed ASSERT returns from this helper only, which is why it must return void; the calling
    // test carries on.
    ASSERT_TRUE(RunUntil(harness, [&] { return CircleOf(harness, "GreenCircle").IsExploded(); }));
    ASSERT_FALSE(harness.Get("GreenBlock").GetComponent<Engine::SpriteRenderer>()->Enabled());
}

TEST(Level103Test, TheGreenCircleBreaksTheBlockThenTheBlueOneReachesItsRing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The green circle has to go first: the blue path runs through the block at (0, 1.6), and the
    // blue circle would burst on it.
    BreakTheBlock(harness);
    EXPECT_TRUE(harness.Get("GreenBlockPiece1").ActiveSelf()) << "the pieces fly off";
    EXPECT_TRUE(Touchable(harness, "BlueCircle")) << "a broken block gives the touches back";
    // The pieces fly and fade for 0.5 seconds, so a full second is well past their end.
    harness.RunFor(1.0);
    for (int piece = 1; piece <= 4; ++piece) {
        EXPECT_FALSE(harness.Get("GreenBlockPiece" + std::to_string(piece)).ActiveSelf())
            << "piece " << piece << " hides once its animation ends";
    }

    TapWall(harness, "LeftWall", 2);
    harness.Tap("BlueCircle");
    ASSERT_TRUE(RunUntil(harness, [&] { return CircleOf(harness, "BlueCircle").IsAtPathEnd(); }));
    // Bursting on a block of the same colour raises OnBlockMatched and not OnNeedReset, so the
    // whole win passes without a reset.
    EXPECT_EQ(TheComponent<Level103>().ResetCount(), 0);
    EXPECT_EQ(Plays("Level103_Win"), 1u);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
    EXPECT_GE(Plays("Level103_Bounce"), 2u) << "one pass of each wall";
}

// A tween on a circle's outline trigger, paused as a designer's outline effect would be.
Engine::Tween PausedOutlineTween(LevelHarness& harness, const std::string& circle, float& value) {
    AnimationTrigger& outline = *CircleOf(harness, circle)._outlineAnimation.Get();
    // The tween is tied to the outline trigger, which is how Pause finds it. Its 10 seconds keep
    // it unfinished until the circle arrives and resumes it. The value is captured by reference,
    // so the caller's variable must outlive the tween's updates.
    const Engine::Tween tween = Engine::Tweens::To<float>(
        outline, [&value] { return value; }, [&value](const float& v) { value = v; }, 1.0f, 10.0f);
    // Exactly one tween is expected, so this has to run before the circle sets off and StartMoving
    // triggers an animation on the same outline.
    EXPECT_EQ(Engine::Tweens::Pause(outline), 1);
    return tween;
}

TEST(Level103Test, TheTargetCircleAtTheEndOfItsPathResumesItsPausedOutlineTweens) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    float blueValue = 0.0f;
    float greenValue = 0.0f;
    const Engine::Tween blue = PausedOutlineTween(harness, "BlueCircle", blueValue);
    const Engine::Tween green = PausedOutlineTween(harness, "GreenCircle", greenValue);
    BreakTheBlock(harness);
    EXPECT_FALSE(green.IsPlaying()) << "a circle that bursts resumes nothing";
    EXPECT_FALSE(blue.IsPlaying());

    TapWall(harness, "LeftWall", 2);
    harness.Tap("BlueCircle");
    // By now StartMoving has triggered the outline's own pulse, and that must not wake the paused
    // tween.
    harness.Frames(10);
    ASSERT_TRUE(CircleOf(harness, "BlueCircle").IsMoving());
    EXPECT_FALSE(blue.IsPlaying()) << "held while the circle is on its way";
    EXPECT_FLOAT_EQ(blueValue, 0.0f);
    ASSERT_TRUE(RunUntil(harness, [&] { return CircleOf(harness, "BlueCircle").IsAtPathEnd(); }));
    harness.Frames(2);
    EXPECT_TRUE(blue.IsPlaying());
    EXPECT_GT(blueValue, 0.0f);
    EXPECT_FALSE(green.IsPlaying());
    EXPECT_FLOAT_EQ(greenValue, 0.0f);
}

struct WrongMove {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ between cases.
    const char* name;
    // With 0 the left wall stays orange and the blue circle bursts there; with 2 it turns blue and
    // the circle goes on to the green block.
    int leftWallTaps;
    // The burst comes at the wall or at the block; the reset follows after its own delay.
    float resetDelay;
};

class Level103WrongMoveTest : public ::testing::TestWithParam<WrongMove> {};

TEST_P(Level103WrongMoveTest, TheBlueCircleBurstsAndEverythingComesBackAfterTheDelay) {
    const WrongMove& move = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 start = PositionOf(harness, "BlueCircle");
    TapWall(harness, "LeftWall", move.leftWallTaps);
    // Moves the middle wall off index -1, so the reset has something to restore even in the case
    // that leaves the left wall untapped.
    TapWall(harness, "MiddleWall", 1);
    harness.Tap("BlueCircle");
    EXPECT_FALSE(Touchable(harness, "GreenCircle")) << "the others wait while one moves";

    Level103_Circle& blue = CircleOf(harness, "BlueCircle");
    ASSERT_TRUE(RunUntil(harness, [&] { return blue.IsExploded(); }));
    EXPECT_FALSE(harness.Get("BlueCircle").GetComponent<Engine::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(blue.IsMoving());
    EXPECT_EQ(Plays("Level103_Explode"), 1u);
    // Looks at both sides of the delay: for 0.5 seconds, at about 0.4 and then at 0.6 after the
    // burst.
    harness.RunFor(move.resetDelay - 0.1);
    EXPECT_TRUE(blue.IsExploded()) << "no reset before the delay";
    EXPECT_EQ(TheComponent<Level103>().ResetCount(), 0);

    harness.RunFor(0.2);
    EXPECT_EQ(TheComponent<Level103>().ResetCount(), 1);
    EXPECT_FALSE(blue.IsExploded());
    EXPECT_LT(glm::distance(PositionOf(harness, "BlueCircle"), start), 1e-4f);
    EXPECT_EQ(WallOf(harness, "LeftWall").CurrentColorIndex(), -1);
    EXPECT_EQ(WallOf(harness, "MiddleWall").CurrentColorIndex(), -1);
    EXPECT_TRUE(harness.Get("GreenBlock").GetComponent<Engine::SpriteRenderer>()->Enabled());

    // Untouchable for a second after the reset: a tap then starts nothing.
    harness.RunFor(0.5);
    EXPECT_FALSE(Touchable(harness, "BlueCircle"));
    harness.Tap("BlueCircle");
    harness.Frames(5);
    EXPECT_FALSE(blue.IsMoving());
    // About 0.1 seconds had passed since the reset; with 0.5, five frames and this 0.6 the total
    // is over 1.2, past the second in which touches are off.
    harness.RunFor(0.6);
    EXPECT_TRUE(Touchable(harness, "BlueCircle"));
    EXPECT_TRUE(Touchable(harness, "GreenCircle"));
    EXPECT_FALSE(harness.FinishStatus().has_value()) << "a wrong move never ends the level";
}

// The delays repeat WALL_RESET_DELAY and BLOCK_RESET_DELAY of Level103_Circle and have to change
// with them.
INSTANTIATE_TEST_SUITE_P(Moves, Level103WrongMoveTest,
                         ::testing::Values(WrongMove{"WallOfAnotherColour", 0, 0.5f},
                                           WrongMove{"BlockOfAnotherColour", 2, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level103Test, ABurstCircleThatStillTakesTouchesIgnoresATap) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    BreakTheBlock(harness);
    ASSERT_TRUE(Touchable(harness, "GreenCircle")) << "the burst circle kept its touch";
    // Sending the green circle off has already played the drop sound, so the later count is
    // compared with this one and not with 0.
    const size_t drops = Plays("Level103_Drop");
    harness.Tap("GreenCircle");
    harness.Frames(2);
    EXPECT_TRUE(Touchable(harness, "BlueCircle"));
    EXPECT_TRUE(Touchable(harness, "RedCircle"));
    EXPECT_EQ(Plays("Level103_Drop"), drops);
}

TEST(Level103Test, ACircleAtTheEndOfItsPathIgnoresATapAndGivesTheTouchesBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The right wall keeps the red it starts with, so the red circle passes it untapped.
    harness.Tap("RedCircle");
    Level103_WaypointMover& mover = *CircleOf(harness, "RedCircle").WaypointMover();
    ASSERT_TRUE(RunUntil(harness, [&] { return mover.IsAtEnd(); }));
    EXPECT_FALSE(CircleOf(harness, "RedCircle").IsExploded());
    EXPECT_EQ(Plays("Level103_Bounce"), 1u);
    EXPECT_TRUE(Touchable(harness, "BlueCircle"));
    EXPECT_TRUE(Touchable(harness, "GreenCircle"));

    const glm::vec3 end = PositionOf(harness, "RedCircle");
    const size_t drops = Plays("Level103_Drop");
    harness.Tap("RedCircle");
    harness.Frames(10);
    EXPECT_FALSE(mover.IsMoving());
    // The red path has a single waypoint, so 1 is the index just after the last one; another step
    // would have made it 2.
    EXPECT_EQ(mover.CurrentWaypointIndex(), 1) << "never past the end";
    EXPECT_EQ(PositionOf(harness, "RedCircle"), end);
    EXPECT_EQ(Plays("Level103_Drop"), drops);
    EXPECT_TRUE(Touchable(harness, "BlueCircle"));
    EXPECT_FALSE(harness.FinishStatus().has_value()) << "only the target wins";
}

TEST(Level103Test, TappingAWallStepsThroughItsColoursAndNeverBackToTheDefault) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level103_Wall& wall = WallOf(harness, "LeftWall");
    const Engine::Color start = wall.CurrentColor();
    // The left wall has three colours, so the fourth tap wraps round to 0 and not to the default's
    // -1.
    const int expected[] = {0, 1, 2, 0, 1};
    for (int index : expected) {
        TapWall(harness, "LeftWall", 1);
        EXPECT_EQ(wall.CurrentColorIndex(), index);
        EXPECT_EQ(wall.CurrentColor(), wall._colors[static_cast<size_t>(index)]);
        EXPECT_EQ(harness.Get("LeftWallFace").GetComponent<Engine::SpriteRenderer>()->GetColor(),
                  wall.CurrentColor());
        EXPECT_EQ(harness.Get("LeftWallOutline").GetComponent<Engine::SpriteRenderer>()->GetColor(),
                  wall.CurrentColor());
        // True for the left wall because its orange is not in its list. It would fail on the right
        // wall, whose starting red is also one of its tap colours.
        EXPECT_NE(wall.CurrentColor(), start);
    }
    EXPECT_EQ(Plays("Level103_Switch"), 5u);
}

// The passing case with alpha 0 is off by 0.09, 0.08 and 0.08, each under the 0.1 limit. Each
// failing case moves one channel by 0.12, which is enough on its own.
struct ColorCase {
    Engine::Color wall;
    bool passes;
};

// Red, green and blue each within 0.1 of the circle's red; alpha never counts.
const ColorCase COLOR_CASES[] = {
    {{0.906f, 0.298f, 0.235f, 1.0f}, true},          {{0.906f, 0.298f, 0.235f, 0.1f}, true},
    {{0.996f, 0.218f, 0.315f, 0.0f}, true},          {{0.906f - 0.12f, 0.298f, 0.235f, 1.0f}, false},
    {{0.906f, 0.298f + 0.12f, 0.235f, 1.0f}, false}, {{0.906f, 0.298f, 0.235f - 0.12f, 1.0f}, false},
};

class Level103ColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(Level103ColorTest, TheRedCirclePassesAWallOnlyWithinTheTolerance) {
    const ColorCase& color = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level103_Wall& wall = WallOf(harness, "RightWall");
    // With one colour in the list, a single tap selects it whatever the wall's default was.
    wall._colors = {color.wall};
    TapWall(harness, "RightWall", 1);
    harness.Tap("RedCircle");
    Level103_Circle& red = CircleOf(harness, "RedCircle");
    // Waits for either ending, so a wrong outcome shows up in the checks below and not as a
    // timeout.
    ASSERT_TRUE(RunUntil(harness, [&] { return red.IsExploded() || red.IsAtPathEnd(); }));
    EXPECT_EQ(red.IsAtPathEnd(), color.passes);
    EXPECT_EQ(red.IsExploded(), !color.passes);
    // Asks the colour rule directly too, so a failure here points at the comparison and not at the
    // movement or the wall.
    EXPECT_EQ(Level103_Circle::ColorsMatch(color.wall, {0.906f, 0.298f, 0.235f, 1.0f}), color.passes);
}

INSTANTIATE_TEST_SUITE_P(Tolerance, Level103ColorTest, ::testing::ValuesIn(COLOR_CASES));

}  // namespace
