/*
 * Tests the circle and the shape on their own, then CheckWin on a small hand-made grid, and last
 * the built level through taps. The circle tests share a fixture that makes a circle from plain
 * scene objects, while the played tests open the level through LevelHarness and find circles by
 * their scene names. Time moves only when a test runs the engine or the harness, so what happens
 * at the tap can be told apart from what happens after the turn.
 */
#include "game/levels/001-100/Level100/Level100.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/Haptics.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LevelHarness.h"

namespace {

using Direction = Plumwick::Levels::Level100_Circle::CircleRotationDirection;
using Plumwick::Levels::Level100;
using Plumwick::Levels::Level100_Circle;
using Plumwick::Levels::Level100_Shape;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int32_t LEVEL_ID = 100;

// ---- The circle on its own ----

class Level100CircleTest : public ::testing::Test {
protected:
    // Builds just the parts these tests use: a toucher, a line to turn and a mark to fade, with no
    // outer trigger or colour tween. Each call points markSprite at the newest circle's mark, so
    // MarkAlpha reads that one.
    Level100_Circle& MakeCircle(glm::ivec2 cell, Direction direction) {
        Engine::SceneObject& root = Engine::SceneObject::Create("Circle");
        Plumwick::Tools::Toucher& toucher = root.AddComponent<Plumwick::Tools::Toucher>();
        Engine::SceneObject& line = Engine::SceneObject::Create("Line");
        line.GetTransform().SetParent(&root.GetTransform(), false);
        Engine::SceneObject& mark = Engine::SceneObject::Create("Mark");
        mark.GetTransform().SetParent(&root.GetTransform(), false);
        markSprite = &mark.AddComponent<Engine::SpriteRenderer>();
        markSprite->SetSprite(Engine::Sprite::Shape(Engine::SpriteShape::Circle));
        AnimationTrigger& fadeIn = mark.AddComponent<AnimationTrigger>();
        fadeIn.animationParams = {Fade(1.0f)};
        AnimationTrigger& fadeOut = mark.AddComponent<AnimationTrigger>();
        fadeOut.animationParams = {Fade(0.0f)};

        Level100_Circle::Definition definition;
        definition.circleToucher = toucher;
        definition.gridIndex = cell;
        definition.circleTransform = line.GetTransform();
        definition.rotationDirection = direction;
        definition.circleFadeInAnimationTrigger = fadeIn;
        definition.circleFadeOutAnimationTrigger = fadeOut;
        definition.fadeTargets = {*markSprite};
        Level100_Circle& circle = root.AddComponent<Level100_Circle>();
        circle.Define(definition);
        return circle;
    }

    // Linear over half a second, so the alpha expected at a given moment is easy to work out: 0.25
    // seconds into a fade it is about 0.5.
    static TweenAnimationParams Fade(float alpha) {
        TweenAnimationParams fade;
        fade.AnimationTypo = AnimationType::Fade;
        fade.Duration = 0.5f;
        fade.fadeValue = alpha;
        fade.IsRelative = false;
        fade.EaseType = Engine::Ease::Linear;
        return fade;
    }

    float MarkAlpha() const { return markSprite->GetColor().a; }

    // Being a fixture member, the engine is built before the test body creates its first scene
    // object, and each test gets a fresh one.
    Plumwick::Testing::HeadlessEngine engine;
    Engine::SpriteRenderer* markSprite = nullptr;
};

struct PointedCells {
    Direction direction;
    // Rows grow downwards, so from (2, 2) the Slashed line ends at (3, 1), up and to the right,
    // and at (1, 3), down and to the left.
    glm::ivec2 ends[2];
};

// A circle at (2, 2) points at the two cells at the ends of its line and at nothing else: not its
// own cell, not a cell two steps away, not the other diagonal.
TEST_F(Level100CircleTest, IsTowardGridOnlyForTheTwoCellsAtTheEndsOfTheLine) {
    const PointedCells cases[] = {
        {Direction::Horizontal, {{1, 2}, {3, 2}}},
        {Direction::Vertical, {{2, 1}, {2, 3}}},
        {Direction::Slashed, {{3, 1}, {1, 3}}},
        {Direction::ReversedSlashed, {{3, 3}, {1, 1}}},
    };
    for (const PointedCells& pointed : cases) {
        const Level100_Circle& circle = MakeCircle({2, 2}, pointed.direction);
        // The 5 x 5 block takes in the circle's own cell, its eight neighbours and the ring two
        // steps away, so each kind of wrong cell is tried.
        for (int x = 0; x <= 4; ++x) {
            for (int y = 0; y <= 4; ++y) {
                const glm::ivec2 cell{x, y};
                const bool expected = cell == pointed.ends[0] || cell == pointed.ends[1];
                EXPECT_EQ(circle.IsTowardGrid(cell), expected)
                    << "direction " << static_cast<int>(pointed.direction) << ", cell (" << x << ", " << y
                    << ")";
            }
        }
    }
}

// Each turn goes one step round the cycle at once, turns the picture clockwise by 45 degrees over
// the turn's time, keeps the circle untappable until then, and only then runs the callback.
TEST_F(Level100CircleTest, RotateCircleStepsRoundTheCycleAndBlocksTapsUntilThePictureHasTurned) {
    Level100_Circle& circle = MakeCircle({0, 0}, Direction::Slashed);
    Engine::Transform& line = *circle.CircleTransform();
    // MakeCircle sets the direction but leaves the line unrotated, so the picture is put at
    // Slashed's 45 degrees by hand.
    line.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});

    const Direction expected[] = {Direction::Horizontal, Direction::ReversedSlashed, Direction::Vertical,
                                  Direction::Slashed};
    // Runs on through 0, -45, -90 to -135 without wrapping. The last is half a turn from 45, which
    // is the same lie for a line without a head.
    float angle = 45.0f;
    for (const Direction next : expected) {
        int turned = 0;
        circle.RotateCircle([&turned] { ++turned; });
        EXPECT_EQ(circle.RotationDirection(), next) << "the direction changes before the picture turns";
        EXPECT_FALSE(circle.CircleToucher()->isActive);
        // 0.1 seconds falls within the turn; the further 0.15 brings the total to 0.25, past its
        // end.
        engine.RunFor(0.1);
        EXPECT_EQ(turned, 0);
        EXPECT_FALSE(circle.CircleToucher()->isActive) << "no tap mid-turn";
        engine.RunFor(0.15);
        EXPECT_EQ(turned, 1);
        EXPECT_TRUE(circle.CircleToucher()->isActive);

        angle -= 45.0f;
        const float shown = line.LocalEulerAngles().z;
        // The remainder drops whole turns, so an angle read back as 315 matches an expected -45.
        EXPECT_NEAR(std::remainder(shown - angle, 360.0f), 0.0f, 0.01f) << "the picture matches the lie";
    }
    EXPECT_EQ(circle.RotationDirection(), Direction::Slashed) << "four turns bring it back";
}

// A fade starts from its own stated alpha, whatever the one before it left behind, and a stop
// leaves the mark hidden for good.
TEST_F(Level100CircleTest, FadesRestartFromTheirStatedAlphaAndAStopHidesTheMark) {
    Level100_Circle& circle = MakeCircle({0, 0}, Direction::Slashed);
    circle.SafeTriggerFadeIn();
    EXPECT_FLOAT_EQ(MarkAlpha(), 0.0f);
    engine.RunFor(0.25);
    // Half of the 0.5 second fade has run, so the alpha is near 0.5; the wide bounds only require
    // that it is clearly under way.
    EXPECT_GT(MarkAlpha(), 0.2f);
    EXPECT_LT(MarkAlpha(), 0.8f);

    // Triggered in mid-fade on purpose: a fade that carried on from the current alpha would read
    // about 0.5 here, not 0.
    circle.SafeTriggerFadeIn();
    EXPECT_FLOAT_EQ(MarkAlpha(), 0.0f) << "a second fade-in begins fully transparent";
    engine.RunFor(0.6);
    EXPECT_NEAR(MarkAlpha(), 1.0f, 1e-3f);

    circle.SafeTriggerFadeOut();
    engine.RunFor(0.25);
    EXPECT_LT(MarkAlpha(), 0.8f);
    // The same for the way out: the first fade-out has brought the alpha down to about 0.5, and
    // the second must jump back to 1.
    circle.SafeTriggerFadeOut();
    EXPECT_FLOAT_EQ(MarkAlpha(), 1.0f) << "a second fade-out begins fully opaque";
    engine.RunFor(0.6);
    EXPECT_NEAR(MarkAlpha(), 0.0f, 1e-3f);
    circle.SafeTriggerFadeIn();
    engine.RunFor(0.25);

    // The fade-in is halfway when it is stopped. The 0.6 seconds that follow are longer than the
    // whole fade, so a tween still running would show up in the last check.
    circle.StopTriggerFade();
    EXPECT_FLOAT_EQ(MarkAlpha(), 0.0f);
    engine.RunFor(0.6);
    EXPECT_FLOAT_EQ(MarkAlpha(), 0.0f) << "the running fade was cut";
}

TEST(Level100ShapeTest, KeepsTheCornerAmountItIsGiven) {
    Plumwick::Testing::HeadlessEngine engine;
    Level100_Shape& shape = Engine::SceneObject::Create("Shape").AddComponent<Level100_Shape>();
    // Define has not been called, so this is the corner count a shape has by default.
    EXPECT_EQ(shape.CornerCount(), 3);
    // An amount above the corner count is stored as given, with no clamping, as happens when too
    // many lines reach a shape.
    shape.SetCurrentCornerAmount(5);
    EXPECT_EQ(shape.CurrentCornerAmount, 5);
}

// The level's count on a hand-made grid: a line through two shapes counts for both, a circle on a
// shape's own cell never counts for it, and the first shape that misses ends the check.
TEST(Level100CheckTest, ALineCountsForBothEndsNeverForItsOwnCellAndTheFirstMissStopsTheCount) {
    Plumwick::Testing::HeadlessEngine engine;
    Level100& level = Engine::SceneObject::Create("Level100").AddComponent<Level100>();
    // The return type is spelled out because a lambda without one would deduce a plain
    // Level100_Shape and return a copy, and the expectations would then read the copy.
    const auto shape = [&level](const char* name, glm::ivec2 cell, int corners) -> Level100_Shape& {
        Level100_Shape& made = Engine::SceneObject::Create(name).AddComponent<Level100_Shape>();
        made.Define(cell, corners);
        level.shapes.emplace_back(made);
        return made;
    };
    // The shapes are listed in check order. The circle at (1, 1) lies horizontally, so it reaches
    // Left and Right, and it stands on Under's own cell.
    Level100_Shape& left = shape("Left", {0, 1}, 1);
    Level100_Shape& right = shape("Right", {2, 1}, 1);
    Level100_Shape& under = shape("Under", {1, 1}, 1);
    Level100_Shape& unchecked = shape("Unchecked", {1, 2}, 1);
    // One circle can never give a count of 7, so finding it unchanged proves that the check did
    // not write to this shape.
    unchecked.CurrentCornerAmount = 7;

    // No toucher or triggers are given, since a check that fails reads only the circle's cell and
    // direction.
    Level100_Circle& between = Engine::SceneObject::Create("Between").AddComponent<Level100_Circle>();
    Level100_Circle::Definition definition;
    definition.gridIndex = {1, 1};
    definition.rotationDirection = Direction::Horizontal;
    between.Define(definition);
    level.circles.emplace_back(between);

    EXPECT_TRUE(level.IsCirclePointingAnyNeighbourShape(between));
    EXPECT_EQ(level.GetNeighbourCircleList(under).size(), 1u) << "its own cell is in the list";

    Plumwick::Testing::CapturingLogSink log;
    level.CheckWin(between);
    EXPECT_EQ(left.CurrentCornerAmount, 1);
    EXPECT_EQ(right.CurrentCornerAmount, 1) << "the line has no head";
    EXPECT_EQ(under.CurrentCornerAmount, 0) << "a circle on the shape's cell points past it";
    EXPECT_EQ(unchecked.CurrentCornerAmount, 7) << "the check stopped at the shape before";
    // Left and Right match with one line each, Under has none and ends the check, so the message
    // is logged just once.
    EXPECT_EQ(log.Count("Not enough corners"), 1u);
    EXPECT_FALSE(level.IsOver());
}

// ---- The level, played ----

struct Taps {
    // The scene's name for the circle, column before row.
    const char* circle;
    int count;
};

// One of the two solutions: the circles above, left and right of the triangle point at it, the
// other four at the square. The right one points at the triangle from the start.
const std::vector<Taps> SOLUTION = {
    {"Circle_1_0", 2}, {"Circle_0_1", 2}, {"Circle_1_2", 3},
    {"Circle_3_2", 2}, {"Circle_2_3", 3}, {"Circle_3_3", 2},
};

void TapTimes(LevelHarness& harness, const Taps& taps) {
    for (int i = 0; i < taps.count; ++i) {
        harness.Tap(taps.circle);
        // Longer than CHECK_DELAY's 0.21 seconds, so the turn has ended and its check has run
        // before the next tap; a tap sent sooner would be lost.
        harness.RunFor(0.3);
    }
}

// Throws when the object has no circle component, so a wrong name fails with a message and callers
// can use the reference without a null check.
Level100_Circle& CircleNamed(LevelHarness& harness, const std::string& name) {
    Level100_Circle* circle = harness.Get(name).GetComponent<Level100_Circle>();
    if (circle == nullptr) {
        throw std::runtime_error(name + " is no circle");
    }
    return *circle;
}

float HighlightAlpha(LevelHarness& harness, const std::string& circle) {
    // BuildCircle gives each circle a single fade target, its highlight.
    return CircleNamed(harness, circle).FadeTargets().front()->GetColor().a;
}

using Plumwick::Testing::HapticsOn;

class Level100Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level100Test, TurningTheLinesUntilEveryShapeHasItsCornersWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_NE(Engine::FindObjectOfType<Level100>(), nullptr);
    // Cleared once the level is open, so only sounds from the taps below are counted.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;

    for (size_t i = 0; i + 1 < SOLUTION.size(); ++i) {
        TapTimes(harness, SOLUTION[i]);
    }
    Taps last = SOLUTION.back();
    // Holding back one tap leaves Circle_3_3 Horizontal, pointing at (2, 3) and (4, 3). The square
    // then has three lines, not four.
    last.count -= 1;
    TapTimes(harness, last);
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt) << "one turn short is not solved";

    harness.Tap(SOLUTION.back().circle);
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
    // Comes to 2 + 2 + 3 + 2 + 3 + 2 = 14, the winning turn included.
    int turns = 0;
    for (const Taps& taps : SOLUTION) {
        turns += taps.count;
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("38_Switch_Turn").size(), static_cast<size_t>(turns))
        << "every turn's check plays the switch";
    size_t softImpacts = 0;
    for (const auto& call : haptics.calls.Calls()) {
        // Only this preset is counted, so a haptic of another kind does not disturb the
        // comparison.
        softImpacts += call.preset == Engine::HapticPreset::SoftImpact ? 1 : 0;
    }
    EXPECT_EQ(softImpacts, static_cast<size_t>(turns)) << "and a soft haptic";
}

// The instantiated suite carries this prefix in its name, which keeps it apart from the plain
// tests below that also use Level100Test.
INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, Level100Test, ::testing::Values("en", "ja"));

// Four lines at the triangle are one too many: the check stops at the triangle, so the square's
// count is not even taken, and nothing is won until one line leaves the triangle for the square.
TEST(Level100Test, OneLineTooManyAtATriangleIsNotSolved) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Plumwick::Testing::CapturingLogSink log;

    // The triangle's count reaches three, then four, before the square gets any line.
    for (const Taps& taps : std::vector<Taps>{{"Circle_1_2", 1},
                                              {"Circle_1_0", 2},
                                              {"Circle_0_1", 2},
                                              {"Circle_3_2", 2},
                                              {"Circle_2_3", 3},
                                              {"Circle_3_3", 2}}) {
        // Circle_2_1 points at the triangle from the start. Circle_1_2 turned once makes two
        // lines, Circle_1_0 makes three and Circle_0_1 makes four.
        TapTimes(harness, taps);
    }
    const Level100_Shape* triangle = harness.Get("Triangle").GetComponent<Level100_Shape>();
    const Level100_Shape* square = harness.Get("Square").GetComponent<Level100_Shape>();
    EXPECT_EQ(triangle->CurrentCornerAmount, 4);
    // The 0 was written while the triangle had exactly three lines; once it has four, later checks
    // stop before the square.
    EXPECT_EQ(square->CurrentCornerAmount, 0) << "three lines point at the square, but no check got that far";
    EXPECT_GE(log.Count("Not enough corners"), 1u);
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt);

    // The first turn takes this line off the triangle, to Slashed, which points at no shape; the
    // second lays it Horizontal, pointing at the square. The counts become 3 and 4.
    TapTimes(harness, {"Circle_1_2", 2});
    EXPECT_EQ(triangle->CurrentCornerAmount, 3);
    EXPECT_EQ(square->CurrentCornerAmount, 4);
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

// The highlight follows whether the circle points at a shape; a second tap during a turn is lost.
TEST(Level100Test, TheHighlightFollowsThePointingAndATapMidTurnIsIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Longer than the scene's 0.25 second fade, so the fade begun by Start has finished.
    harness.RunFor(0.5);
    EXPECT_NEAR(HighlightAlpha(harness, "Circle_2_1"), 1.0f, 1e-3f)
        << "it points at the triangle from the start";
    EXPECT_FLOAT_EQ(HighlightAlpha(harness, "Circle_1_0"), 0.0f);

    Level100_Circle& top = CircleNamed(harness, "Circle_1_0");
    harness.Tap("Circle_1_0");
    // No time passes between the two taps, so the second arrives while the circle is still
    // turning. One step from Horizontal is ReversedSlashed; two would be Vertical.
    harness.Tap("Circle_1_0");
    EXPECT_EQ(top.RotationDirection(), Direction::ReversedSlashed) << "the second tap came mid-turn";
    harness.RunFor(0.5);
    EXPECT_FLOAT_EQ(HighlightAlpha(harness, "Circle_1_0"), 0.0f);

    TapTimes(harness, {"Circle_1_0", 1});
    // With the 0.3 seconds in TapTimes this makes 0.6, enough for the check at 0.21 and the 0.25
    // second fade after it.
    harness.RunFor(0.3);
    EXPECT_EQ(top.RotationDirection(), Direction::Vertical);
    EXPECT_NEAR(HighlightAlpha(harness, "Circle_1_0"), 1.0f, 1e-3f) << "now it points at the triangle";

    // Vertical steps on to Slashed, whose lower end is (0, 1). That cell holds a circle, not a
    // shape, so the highlight goes out.
    TapTimes(harness, {"Circle_1_0", 1});
    harness.RunFor(0.3);
    EXPECT_FLOAT_EQ(HighlightAlpha(harness, "Circle_1_0"), 0.0f) << "and now at nothing";
}

// A turn does not block the other circles: two circles tapped one after the other both turn, and
// each runs its own check just after its own turn.
TEST(Level100Test, TapsOnTwoCirclesDuringATurnEachTurnAndCheck) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    Level100_Circle& top = CircleNamed(harness, "Circle_1_0");
    Level100_Circle& left = CircleNamed(harness, "Circle_0_1");
    const Direction topBefore = top.RotationDirection();
    const Direction leftBefore = left.RotationDirection();

    harness.Tap("Circle_1_0");
    harness.Tap("Circle_0_1");
    // Directions are read before any time has run, because a tap changes the direction at once and
    // only the picture takes time.
    EXPECT_NE(top.RotationDirection(), topBefore);
    EXPECT_NE(left.RotationDirection(), leftBefore) << "the other circle takes its tap mid-turn";
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf("38_Switch_Turn").empty()) << "no check before the turn ends";
    // Both delays began at the same moment, so one run of 0.3 seconds covers both checks.
    harness.RunFor(0.3);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("38_Switch_Turn").size(), 2u) << "one check per turn";
}

}  // namespace
