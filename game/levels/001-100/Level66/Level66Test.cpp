/*
 * Tests the pairs level in two ways. A table of cases checks the press rule directly through the
 * static JudgePress, without a scene. The other tests load the level in a harness, press shapes
 * with numbered fingers, let frames or seconds pass, and then read the count of remaining shapes
 * and the scale of their views. They wait half a second after loading before the first press.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level66/Level66.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level66;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Press = Level66::Press;

constexpr int LEVEL_ID = 66;
// Equals the level's default maxTimeBetweenTwoPresses. As a float it is slightly larger than the
// double 0.15 used for the boundary case, so that case falls inside the window when compared as
// doubles.
constexpr float WINDOW = 0.15f;

struct PressCase {
    const char* what;
    int firstFinger;
    bool sameShape;
    int finger;
    double gap;
    Press expected;
};

// The table also fixes which rule comes first: the same finger after 0.5 s is Ignored although the
// window has passed, whereas another finger after 0.16 s starts a new first press.
TEST(Level66Rules, TheSecondPressMustComeFromAnotherFingerWithinTheWindow) {
    const PressCase cases[] = {
        {"no first press held", -1, false, 1, 0.0, Press::BecomesFirst},
        {"another finger 0.15 s later", 1, false, 2, 0.15, Press::Resolves},
        {"another finger at once", 1, false, 2, 0.0, Press::Resolves},
        {"another finger 0.16 s later starts anew", 1, false, 2, 0.16, Press::BecomesFirst},
        {"the same finger never pairs", 1, false, 1, 0.05, Press::Ignored},
        {"the same finger late never pairs", 1, false, 1, 0.5, Press::Ignored},
        {"the held shape again", 1, true, 2, 0.05, Press::Ignored},
    };
    for (const PressCase& c : cases) {
        EXPECT_EQ(Level66::JudgePress(c.firstFinger, c.sameShape, c.finger, c.gap, WINDOW), c.expected)
            << c.what;
    }
}

Level66& LevelOf() {
    return Plumwick::Testing::TheComponent<Level66>();
}

// Two fingers press the two shapes `frames` frames apart, then both lift.
void PressTogether(LevelHarness& harness, const std::string& first, const std::string& second,
                   int frames = 1) {
    // Both points are read before any press, so each finger lifts where it went down even if its
    // shape has moved since.
    const glm::vec2 a = harness.ScreenPointOf(harness.Get(first));
    const glm::vec2 b = harness.ScreenPointOf(harness.Get(second));
    // The fingers need different ids, since a second press by the same finger is ignored.
    harness.Press(a, 1);
    harness.Frames(frames);
    harness.Press(b, 2);
    harness.Frames(1);
    harness.Release(a, 1);
    harness.Release(b, 2);
    // Outlasts the 0.25 s vanish, so the scale of a removed shape has settled when the caller
    // looks at it.
    harness.RunFor(0.6);
}

// A view rests at scale 1 and vanishes to 0, so one half tells the two apart.
bool Shown(LevelHarness& harness, const std::string& shape) {
    return harness.Get(shape + "View").GetTransform().LocalScale().x > 0.5f;
}

TEST(Level66Test, TwoFingersOnEachPairWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    PressTogether(harness, "Circle1", "Circle2");
    EXPECT_EQ(LevelOf().RemainingShapes(), 6);
    EXPECT_FALSE(Shown(harness, "Circle1"));
    // Starts with the second shape of the pair and waits 8 frames, about 0.13 s at 60 frames a
    // second, which is still inside the window.
    PressTogether(harness, "Triangle2", "Triangle1", 8);
    EXPECT_EQ(LevelOf().RemainingShapes(), 4);
    PressTogether(harness, "Heart1", "Heart2");
    // Three pairs are gone and the stars remain, so the level must not have finished yet.
    EXPECT_FALSE(harness.RunUntilFinished(0.05).has_value());
    PressTogether(harness, "Star1", "Star2");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level66Test, PressesTooFarApartOrOfOneFingerRemoveNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Twelve frames are 0.2 s, more than the window of 0.15 s, so the second press starts anew
    // instead of completing the pair.
    PressTogether(harness, "Circle1", "Circle2", 12);
    EXPECT_EQ(LevelOf().RemainingShapes(), 8) << "0.2 s apart";
    harness.Tap("Star1");
    harness.Tap("Star2");
    harness.RunFor(0.6);
    EXPECT_EQ(LevelOf().RemainingShapes(), 8) << "one finger after the other";
}

TEST(Level66Test, AWrongPairAfterTwoRightOnesBringsBackAllFourShapes) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    PressTogether(harness, "Circle1", "Circle2");
    PressTogether(harness, "Triangle1", "Triangle2");
    ASSERT_EQ(LevelOf().RemainingShapes(), 4);

    const glm::vec2 star = harness.ScreenPointOf(harness.Get("Star1"));
    const glm::vec2 heart = harness.ScreenPointOf(harness.Get("Heart1"));
    harness.Press(star, 1);
    // No frame runs between the two presses, so the pair of ids 3 and 4 is judged well inside the
    // window.
    harness.Press(heart, 2);
    harness.Frames(1);
    EXPECT_TRUE(LevelOf().IsResolvingPair());
    EXPECT_EQ(LevelOf().RemainingShapes(), 8);
    // The four removed shapes and the two wrongly pressed ones must be visible after a single
    // frame, so the return can't be a slow animation.
    for (const char* shape : {"Circle1", "Circle2", "Triangle1", "Triangle2", "Star1", "Heart1"}) {
        EXPECT_TRUE(Shown(harness, shape)) << shape;
    }
    harness.Release(star, 1);
    harness.Release(heart, 2);
    // Input stays blocked for the shake and a little more.
    harness.RunFor(0.1);
    // This attempt starts while input is blocked. Its own wait of 0.6 s then outlasts the block,
    // which lets the identical attempt below succeed.
    PressTogether(harness, "Circle1", "Circle2");
    EXPECT_EQ(LevelOf().RemainingShapes(), 8) << "blocked";
    PressTogether(harness, "Circle1", "Circle2");
    EXPECT_EQ(LevelOf().RemainingShapes(), 6);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
