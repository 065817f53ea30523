/*
 * Plays the level through simulated touches and checks its static rules directly. The gesture
 * tests open the level in a LevelHarness, turn world distances into pixels, run frames so the
 * level can react, and then read the state of the matching BoxItem. One path solves all four boxes
 * and wins, another throws a wrong box and follows the reset, and the rest probe the limits of
 * pinch, slide and throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level74/Level74.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level74;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Action = Level74::ActionType;

constexpr int LEVEL_ID = 74;
// The left and the right box stand 1.3 units apart.
constexpr float BOX_STEP = 1.3f;

// The reference belongs to the harness's level, so it must not outlive the harness.
Level74& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level74").GetComponent<Level74>();
}

// Measures the scale instead of fixing it, so the tests hold for other screen sizes: boxes 130
// pixels apart would give 130 / 1.3 = 100 pixels per unit. Only heights are compared, so sideways
// slides do not disturb the result.
float PixelsPerUnit(LevelHarness& harness) {
    return std::fabs(harness.ScreenPointOf(harness.Get("LeftBox")).y -
                     harness.ScreenPointOf(harness.Get("RightBox")).y) /
           BOX_STEP;
}

// Slides a box sideways by `units` and lets go.
void Slide(LevelHarness& harness, const std::string& box, float units) {
    // Starts from where the box is now, not from its home, so the distance is relative to its
    // present place.
    const glm::vec2 from = harness.ScreenPointOf(harness.Get(box));
    harness.Drag(from, from + glm::vec2(units * PixelsPerUnit(harness), 0.0f), 10);
    harness.Frames(2);
}

// Two fingers on the grow box, the first at `firstOffset` pixels from its middle, the second
// `startGap` pixels right of the first and then spread by `spread` more.
void Pinch(LevelHarness& harness, glm::vec2 firstOffset, float startGap, float spread) {
    const glm::vec2 first = harness.ScreenPointOf(harness.Get("GrowBox")) + firstOffset;
    const glm::vec2 second = first + glm::vec2(startGap, 0.0f);
    // The fingers go down one after the other with frames between, so the level sees the first
    // finger alone before the pair.
    harness.Press(first, 1);
    harness.Frames(1);
    harness.Press(second, 2);
    harness.Frames(2);
    // Only the second finger moves, so the finger distance goes from startGap to startGap +
    // spread, for example from 20 to 50 pixels.
    harness.MoveTo(second + glm::vec2(spread, 0.0f), 2);
    harness.Frames(2);
    harness.Release(second + glm::vec2(spread, 0.0f), 2);
    harness.Release(first, 1);
    harness.Frames(2);
}

// Returns a reference into the level's own list, so IsSolved read through it is the current state.
// The scene has one box per action, which makes the first match the only one.
const Level74::BoxItem& BoxOf(Level74& level, Action action) {
    for (const Level74::BoxItem& box : level.boxes) {
        if (box.Action == action) {
            return box;
        }
    }
    // Ends the test with an exception if the scene lacks the action, as there is no box to refer
    // to.
    throw std::logic_error("no such box");
}

// The parameter is the language code the level is opened with.
class Level74Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level74Test, EachBoxTakesItsOwnGestureAndAllFourWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Level74& level = LevelOf(harness);
    ASSERT_EQ(level.boxes.size(), 4u);
    for (const Level74::BoxItem& box : level.boxes) {
        if (box.Action == Action::MoveLeft || box.Action == Action::MoveRight) {
            // Guards the sign of the scene's thresholds: a left box with +0.5 would count as
            // solved at offset 0.
            EXPECT_FALSE(Level74::SlideSolved(box.Action, 0.0f, box.moveThreshold))
                << "resting is not a slide";
        }
    }

    const glm::vec2 left = harness.ScreenPointOf(harness.Get("LeftBox"));
    harness.Press(left);
    for (int i = 1; i <= 8; ++i) {
        // Moves in eight equal steps to -0.7 units, beyond the threshold of -0.5, with the finger
        // kept down.
        harness.MoveTo(left + glm::vec2(-0.7f * PixelsPerUnit(harness) * static_cast<float>(i) / 8.0f, 0.0f));
    }
    harness.Frames(2);
    EXPECT_FALSE(BoxOf(level, Action::MoveLeft).IsSolved) << "not judged while the finger is down";
    harness.Release(left + glm::vec2(-0.7f * PixelsPerUnit(harness), 0.0f));
    harness.Frames(2);
    EXPECT_TRUE(BoxOf(level, Action::MoveLeft).IsSolved);

    Slide(harness, "RightBox", 0.7f);
    EXPECT_TRUE(BoxOf(level, Action::MoveRight).IsSolved);

    // The distance grows from 20 to 50 pixels, well over the 10 that PinchThreshold asks for.
    Pinch(harness, {0.0f, 0.0f}, 20.0f, 30.0f);
    EXPECT_TRUE(BoxOf(level, Action::Enlarge).IsSolved);
    // Gives the growth time to finish before the scale is read: 1.4 wide times 1.6 is 2.24.
    harness.RunFor(0.4);
    EXPECT_NEAR(harness.Get("GrowBox").GetTransform().LocalScale().x, 1.4f * 1.6f, 1e-3f);

    // Three solved boxes must not finish the level; the throw below supplies the fourth.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    Slide(harness, "ThrowBox", 2.0f);
    EXPECT_TRUE(BoxOf(level, Action::ThrowOut).IsSolved);
    // Completed is set as soon as the last box is solved, while the finish status may follow
    // within five seconds.
    EXPECT_TRUE(level.Completed());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, Level74Test, ::testing::Values("en", "de"));

TEST(Level74WrongMoves, ThrowingASlideBoxResetsEveryBoxSolvedOnesToo) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level74& level = LevelOf(harness);
    // Two boxes are solved first, so the reset has a moved box and an enlarged one to restore.
    Slide(harness, "LeftBox", -0.7f);
    Pinch(harness, {0.0f, 0.0f}, 20.0f, 30.0f);
    ASSERT_TRUE(BoxOf(level, Action::MoveLeft).IsSolved);
    ASSERT_TRUE(BoxOf(level, Action::Enlarge).IsSolved);
    // Taken before the drag, as the box's home to compare with after the reset.
    const glm::vec3 rightStart = harness.Get("RightBox").GetTransform().Position();

    // Pulled past the line: a throw at once, finger still down.
    const glm::vec2 right = harness.ScreenPointOf(harness.Get("RightBox"));
    harness.Press(right);
    for (int i = 1; i <= 10; ++i) {
        harness.MoveTo(right +
                       glm::vec2(2.0f * PixelsPerUnit(harness) * static_cast<float>(i) / 10.0f, 0.0f));
    }
    harness.Frames(1);
    EXPECT_TRUE(level.Completed()) << "input is held while the boxes reset";
    harness.Release(right + glm::vec2(2.0f * PixelsPerUnit(harness), 0.0f));
    // 0.8 seconds lies between RESET_SECONDS (0.5) and RESUME_SECONDS (1.0), so the boxes are back
    // while input may still be held.
    harness.RunFor(0.8);
    for (const Level74::BoxItem& box : level.boxes) {
        EXPECT_FALSE(box.IsSolved);
    }
    EXPECT_NEAR(harness.Get("RightBox").GetTransform().Position().x, rightStart.x, 1e-3f);
    EXPECT_NEAR(harness.Get("LeftBox").GetTransform().Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(harness.Get("GrowBox").GetTransform().LocalScale().x, 1.4f, 1e-3f);
    // Brings the total to at least 1.1 seconds, just past RESUME_SECONDS.
    harness.RunFor(0.3);
    EXPECT_FALSE(level.Completed()) << "play resumes after a second";
    Slide(harness, "LeftBox", -0.7f);
    EXPECT_TRUE(BoxOf(level, Action::MoveLeft).IsSolved);
    // One solved box after the reset must not win, which shows that the earlier solved states no
    // longer count.
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

TEST(Level74Pinch, OnlyASpreadOfTenPixelsStartedOnTheBoxEnlarges) {
    struct Case {
        const char* what;
        glm::vec2 firstOffset;
        float startGap;
        float spread;
        bool enlarges;
    };
    // The first two rows sit on either side of the limit. In the last row the first finger lands
    // 200 pixels left of the middle and the second on the middle itself, so the spread of 40 fails
    // only because of where the first finger started.
    const Case cases[] = {
        {"9 px", {0, 0}, 20, 9, false},
        {"10 px", {0, 0}, 20, 10, true},
        {"inwards", {0, 0}, 60, -30, false},
        {"touch 0 off the box", {-200, 0}, 200, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new level for each case keeps a box solved in one row from passing the next.
        LevelHarness harness(LevelHarness::Level(LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        Pinch(harness, c.firstOffset, c.startGap, c.spread);
        EXPECT_EQ(BoxOf(LevelOf(harness), Action::Enlarge).IsSolved, c.enlarges);
    }
}

TEST(Level74Rules, SlidesAndThrowLines) {
    struct Slide {
        Action action;
        float offset;
        float threshold;
        bool solved;
    };
    // The comparison is strict: exactly 0.5 against a threshold of 0.5 is not yet a slide, 0.51
    // is.
    for (const Slide& c :
         {Slide{Action::MoveLeft, -0.6f, -0.5f, true}, Slide{Action::MoveLeft, -0.4f, -0.5f, false},
          Slide{Action::MoveRight, 0.5f, 0.5f, false}, Slide{Action::MoveRight, 0.51f, 0.5f, true},
          Slide{Action::Enlarge, 3.0f, 0.5f, false}, Slide{Action::ThrowOut, -3.0f, 0.5f, false}}) {
        EXPECT_EQ(Level74::SlideSolved(c.action, c.offset, c.threshold), c.solved) << c.offset;
    }
    struct Line {
        float x;
        bool past;
    };
    // Lines at -0.56 and 0.56 with 0.3 extra put the limits at -0.86 and 0.86, so 0.85 is still
    // inside and 0.9 is out on either side.
    for (const Line& c :
         {Line{0.0f, false}, Line{-0.85f, false}, Line{-0.9f, true}, Line{0.85f, false}, Line{0.9f, true}}) {
        EXPECT_EQ(Level74::PastThrowLines(c.x, -0.56f, 0.56f, 0.3f), c.past) << c.x;
    }
    // Growth of 9, then exactly 10, then a shrinking distance: the limit itself counts and closing
    // fingers do not.
    EXPECT_FALSE(Level74::PinchEnlarges(100.0f, 109.0f));
    EXPECT_TRUE(Level74::PinchEnlarges(100.0f, 110.0f));
    EXPECT_FALSE(Level74::PinchEnlarges(100.0f, 60.0f));
}

}  // namespace
