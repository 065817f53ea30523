/*
 * Plays scripted finger gestures on objects carrying a Swiper, a Pincher or a Rotator and checks
 * the events, flags, scale and angle that come out. Each gesture test builds a KitTouchScene, adds
 * one tool to a touchable object at the origin and then calls Down, Move, Up and Frame; these
 * calls step the scene, so their order decides what the tool sees on which frame. Listeners write
 * names into an EventLog or values into a vector, which makes order and repetition checkable. The
 * last test leaves gestures aside and looks at the collider and body that SetUpCollider leaves on
 * an object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/input/InputSource.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/kit/gesture/Pincher.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "game/levels/kit/gesture/Swiper.h"
#include "tests/game/levels/framework/KitTouchScene.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::EventLog;
using Plumwick::Testing::KitTouchScene;
using Plumwick::Tools::Pincher;
using Plumwick::Tools::Rotator;
using Plumwick::Tools::Swiper;
using Names = std::vector<std::string>;

constexpr glm::vec2 AT{0.0f, 0.0f};
// Factor from degrees to radians: the tests think in degrees, while std::cos and std::sin take
// radians.
constexpr float DEG = 3.14159265358979f / 180.0f;

// Angles run counter-clockwise from the positive x axis, so a radius of 0.8 at 90 degrees gives
// about (0, 0.8). The centre is the origin, which is also where the touchable objects stand.
glm::vec2 OnCircle(float radius, float degrees) {
    return {radius * std::cos(degrees * DEG), radius * std::sin(degrees * DEG)};
}

// ---- Swiper ---------------------------------------------------------------------------------------

struct SwipeCase {
    // Doubles as the last part of the generated test name, so it has to be unique in the suite and
    // may not contain spaces or punctuation.
    const char* name;
    // Degrees, handed unchanged to the option. A range may reach below 0 or above 180, and the
    // drag's angle has to match it in either notation.
    float angleMin;
    float angleMax;
    glm::vec2 to;  // where the finger goes from the press at the object's centre
    // Kept apart from swiperFires because the swiper's own event has no angle range: a long enough
    // drag in the wrong direction raises that one alone.
    bool optionFires;
    bool swiperFires;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the struct's raw bytes.
void PrintTo(const SwipeCase& c, std::ostream* out) {
    *out << c.name;
}

class SwipeAngleTest : public ::testing::TestWithParam<SwipeCase> {};

// One press and one move per case. The log is compared as a whole vector, so a missing event, an
// extra one and a wrong order all fail.
TEST_P(SwipeAngleTest, OptionFiresOnlyInsideItsOpenRangeAndLongEnough) {
    const SwipeCase& c = GetParam();
    KitTouchScene scene;
    Swiper& swiper = scene.Touchable("Swipe", AT).AddComponent<Swiper>();
    // No drag size is given, so the default applies; the cases show that it lies above 0.05 and
    // does not exceed 1 unit.
    swiper.swipeOptions.emplace_back(c.angleMin, c.angleMax);
    EventLog log;
    log.Listen(swiper.swipeOptions[0].onSwiped, "Option");
    log.Listen(swiper.onSwiped, "Swiper");

    scene.Down(AT);
    scene.Move(c.to);
    Names expected;
    if (c.optionFires) {
        expected.push_back("Option");
    }
    if (c.swiperFires) {
        expected.push_back("Swiper");
    }
    EXPECT_EQ(log.names, expected) << "options are offered before the swiper's own event";
    EXPECT_EQ(swiper.swipeOptions[0].IsEventSent, c.optionFires);
    EXPECT_EQ(swiper.IsEventSent, c.swiperFires);
    scene.Up(c.to);
}

// The drag's angle comes from its end point, as the press is at the origin. {-1, -0.5} lies at
// about -153.4 degrees, which is 206.6 when read from 0 to 360 and so falls inside 135 to 225. {1,
// -0.5} is about -26.6 or 333.4, outside that range both ways. {1, 0} is exactly 0 and misses the
// range 0 to 180 because the ends do not count.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SwipeAngleTest,
    ::testing::Values(SwipeCase{"UpInUpperQuarter", 45, 135, {0, 1}, true, true},
                      SwipeCase{"UpOutsideRightQuarter", -45, 45, {0, 1}, false, true},
                      SwipeCase{"RightOnExclusiveLowerEnd", 0, 180, {1, 0}, false, true},
                      SwipeCase{"DownInNegativeRange", -135, -45, {0, -1}, true, true},
                      SwipeCase{"DownOutsideUpperHalf", 0, 180, {0, -1}, false, true},
                      SwipeCase{"LeftReadIn0To360", 135, 225, {-1, 0}, true, true},
                      SwipeCase{"DownLeftReadIn0To360", 135, 225, {-1, -0.5f}, true, true},
                      SwipeCase{"DownRightOutsideLeftRange", 135, 225, {1, -0.5f}, false, true},
                      SwipeCase{"TooShort", 45, 135, {0, 0.05f}, false, false}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

class SwiperTest : public ::testing::Test {
protected:
    SwiperTest() : swiper(scene.Touchable("Swipe", AT).AddComponent<Swiper>()) {
        // Both options are added before anything listens to them, since growing the vector can
        // move elements that are already in it.
        swiper.swipeOptions.emplace_back(45.0f, 135.0f);          // up
        swiper.swipeOptions.emplace_back(-135.0f, -45.0f, 1.5f);  // down, a long swipe
        log.Listen(swiper.swipeOptions[0].onSwiped, "Up");
        log.Listen(swiper.swipeOptions[1].onSwiped, "Down");
        log.Listen(swiper.onSwiped, "Any");
    }

    // Has to be declared before the swiper reference: members are initialised in declaration
    // order, and the reference is bound to a component created in this scene.
    KitTouchScene scene;
    Swiper& swiper;
    EventLog log;
};

// Walks one press through both directions to show that the flags latch per option and per swiper,
// not per direction change, and are cleared by the release.
TEST_F(SwiperTest, EachOptionAndTheSwiperFireOncePerPress) {
    scene.Down(AT);
    scene.Move({0.0f, 1.0f});
    EXPECT_EQ(log.names, (Names{"Up", "Any"}));
    // Holding still and swiping on within the same press fire nothing more.
    scene.Frame();
    scene.Move({0.0f, 2.0f});
    EXPECT_EQ(log.names, (Names{"Up", "Any"}));
    // Another direction in the same press still fires its own option once.
    scene.Move({0.0f, -1.0f});
    // The length is measured from the press point and not from the previous position: going from y
    // = 2 to y = -1 covers 3 units, yet only 1 unit separates the finger from where it went down.
    EXPECT_EQ(log.names, (Names{"Up", "Any"})) << "1 unit is shorter than the down option's 1.5";
    scene.Move({0.0f, -2.0f});
    EXPECT_EQ(log.names, (Names{"Up", "Any", "Down"}));
    scene.Up({0.0f, -2.0f});
    // The release clears the swiper's flag and those of its options together; without that the
    // second press below would stay silent.
    EXPECT_FALSE(swiper.IsEventSent);
    EXPECT_FALSE(swiper.swipeOptions[0].IsEventSent);
    EXPECT_FALSE(swiper.swipeOptions[1].IsEventSent);

    // A new press fires again.
    log.names.clear();
    scene.Down(AT);
    scene.Move({0.0f, 1.0f});
    EXPECT_EQ(log.names, (Names{"Up", "Any"}));
}

// The drag itself is 1.5 units straight up and would satisfy the Up option, so the silence comes
// from where the press began.
TEST_F(SwiperTest, PressThatBeginsOffTheObjectIsNoSwipe) {
    scene.Down({2.0f, 3.0f});
    scene.Move({2.0f, 4.5f});
    EXPECT_TRUE(log.names.empty());
    EXPECT_FALSE(swiper.IsPressing());
}

TEST_F(SwiperTest, FramesWithThePointerOverUIAreSkipped) {
    scene.UiPanel("Panel", {0.0f, 3.0f});
    scene.Down(AT);
    // The finger is now 3 units above the press, far enough for Up, but it is on the panel and the
    // frame is passed over. The press point survives, so the later move to y = 1.5 is still
    // measured from the origin.
    scene.Move({0.0f, 3.0f});
    scene.Frame();
    EXPECT_TRUE(log.names.empty());
    EXPECT_TRUE(swiper.IsPressing()) << "the press stays armed";
    scene.Move({0.0f, 1.5f});
    EXPECT_EQ(log.names, (Names{"Up", "Any"}));
}

// isActive is consulted when a press begins and again while it lasts, but not on release. Gating
// the release as well would leave IsPressing and the event flags set after the finger has gone.
TEST_F(SwiperTest, InactiveIgnoresPressesAndTheReleaseStillResets) {
    swiper.isActive = false;
    scene.Down(AT);
    EXPECT_FALSE(swiper.IsPressing());
    swiper.isActive = true;
    scene.Move({0.0f, 1.0f});
    EXPECT_TRUE(log.names.empty()) << "a press made while inactive never arms";
    scene.Up({0.0f, 1.0f});

    // Fired, then switched off: the release still ends the press and clears the flags.
    scene.Down(AT);
    scene.Move({0.0f, 1.0f});
    ASSERT_TRUE(swiper.IsEventSent);
    swiper.isActive = false;
    // Two units down would meet the Down option's 1.5, so an unchanged log here shows that the
    // inactive swiper skips the frame.
    scene.Move({0.0f, -2.0f});
    EXPECT_EQ(log.names, (Names{"Up", "Any"}));
    scene.Up({0.0f, -2.0f});
    EXPECT_FALSE(swiper.IsPressing());
    EXPECT_FALSE(swiper.IsEventSent);
    EXPECT_FALSE(swiper.swipeOptions[0].IsEventSent);
}

// Disabling has the same effect on the state as a release. Enabling again does not pick up a
// finger that is already down; a press has to begin with a new touch.
TEST_F(SwiperTest, DisablingEndsThePress) {
    scene.Down(AT);
    scene.Move({0.0f, 1.0f});
    swiper.SetEnabled(false);
    EXPECT_FALSE(swiper.IsPressing());
    EXPECT_FALSE(swiper.IsEventSent);
    EXPECT_FALSE(swiper.swipeOptions[0].IsEventSent);
    swiper.SetEnabled(true);
    scene.Move({0.0f, 2.0f});
    EXPECT_EQ(log.names, (Names{"Up", "Any"})) << "the finger still down is no press any more";
}

// The count adds up to three: one line for the press frame at the origin, one for the move and one
// for the frame held still. Neither the release nor the idle frame after it adds a line.
TEST_F(SwiperTest, LogsAngleAndMagnitudeEveryPressedFrame) {
    CapturingLogSink sink;
    scene.Down(AT);
    EXPECT_TRUE(sink.Contains("Angle:0, Magnitude:0")) << "the press frame itself counts";
    scene.Move({0.0f, 1.0f});
    scene.Frame();
    EXPECT_EQ(sink.Count("Angle:90, Magnitude:1"), 2u);
    scene.Up({0.0f, 1.0f});
    scene.Frame();
    EXPECT_EQ(sink.Count("Angle:"), 3u);
}

TEST_F(SwiperTest, CopyKeepsTheOptionsButNeitherListenersNorFlags) {
    scene.Down(AT);
    scene.Move({0.0f, 1.0f});
    // Copied in mid-press with the flags set on the source, so the false values below cannot
    // merely be left over from an idle swiper.
    Swiper& copy = Engine::Instantiate(swiper);
    EXPECT_FALSE(copy.IsPressing());
    EXPECT_FALSE(copy.IsEventSent);
    ASSERT_EQ(copy.swipeOptions.size(), 2u);
    EXPECT_FALSE(copy.swipeOptions[0].IsEventSent);
    EXPECT_EQ(copy.swipeOptions[1].angleMin, -135.0f);
    EXPECT_EQ(copy.swipeOptions[1].dragSize, 1.5f);
    // Invoked by hand on the copy: had the Up listener come along, the log would gain a second
    // "Up".
    copy.swipeOptions[0].onSwiped.Invoke();
    EXPECT_EQ(log.names, (Names{"Up", "Any"}));
    scene.Up({0.0f, 1.0f});
}

// ---- Pincher --------------------------------------------------------------------------------------

constexpr int64_t FIRST = 21;
// A Move or Up with an id acts on the finger that went down with the same id, which lets a test
// lift one finger while another rests.
constexpr int64_t SECOND = 22;
constexpr int64_t THIRD = 23;

// Collects the reported fractions separately from the press and release names, because pinching
// reports on each frame with two valid fingers while the other two events come once per press.
class PincherTest : public ::testing::Test {
protected:
    PincherTest() : pincher(scene.Touchable("Pinch", AT).AddComponent<Pincher>()) {
        log.Listen(pincher.onPressed, "Pressed");
        log.Listen(pincher.onReleased, "Released");
        pincher.onPinch.Subscribe([this](float fraction) { pinches.push_back(fraction); });
    }

    glm::vec3 Scale() const { return pincher.GetTransform().LocalScale(); }

    // Two fingers one unit apart on the object, each going down in its own frame.
    void PutTwoFingersDown() {
        // The first finger makes the press and stays at x = -0.5, so in the tests below the
        // distance is the second finger's x plus 0.5.
        scene.Down({-0.5f, 0.0f}, FIRST);
        scene.Down({0.5f, 0.0f}, SECOND);
    }

    KitTouchScene scene;
    Pincher& pincher;
    EventLog log;
    std::vector<float> pinches;
};

TEST_F(PincherTest, SpreadingAndClosingScaleWithinTheRangeAndReportTheFraction) {
    // A z of 3 is set up front so that the check in the loop can tell a z written as 1 from one
    // left alone.
    pincher.GetTransform().SetLocalScale({1.0f, 1.0f, 3.0f});
    PutTwoFingersDown();
    EXPECT_EQ(log.names, (Names{"Pressed"}));
    ASSERT_EQ(pinches.size(), 1u) << "the frame the second finger begins reports too";
    // The scale is still 1, halfway between the limits 0.5 and 1.5, hence a fraction of (1 - 0.5)
    // / (1.5 - 0.5) = 0.5.
    EXPECT_NEAR(pinches[0], 0.5f, 1e-4f);

    struct Step {
        float secondX;
        float expectedScale;
        float expectedFraction;
    };
    // The scale follows the distance divided by the starting distance of 1, held between 0.5 and
    // 1.5, and the fraction is the scale's place between those limits. With the second finger at
    // 0.75 the distance is 1.25, the scale 1.25 and the fraction 0.75. At -0.25 the distance is
    // 0.25, which is held at 0.5 and reported as 0.
    const Step steps[] = {
        {0.75f, 1.25f, 0.75f},  // 1.25 units apart
        {1.0f, 1.5f, 1.0f},     // 1.5: the maximum
        {2.0f, 1.5f, 1.0f},     // beyond it, held at the maximum
        {0.0f, 0.5f, 0.0f},     // 0.5: the minimum
        {-0.25f, 0.5f, 0.0f},   // closer still
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.secondX);
        scene.Move({step.secondX, 0.0f}, SECOND);
        EXPECT_NEAR(Scale().x, step.expectedScale, 1e-4f);
        EXPECT_NEAR(Scale().y, step.expectedScale, 1e-4f);
        EXPECT_EQ(Scale().z, 1.0f) << "z is set to 1 whatever it was";
        EXPECT_NEAR(pinches.back(), step.expectedFraction, 1e-4f);
    }

    // Held still: reported every frame all the same.
    const size_t before = pinches.size();
    scene.Frame();
    scene.Frame();
    EXPECT_EQ(pinches.size(), before + 2);
    EXPECT_NEAR(pinches.back(), 0.0f, 1e-4f);

    // Lifting the first finger is what ends the press, even though the second is still down.
    scene.Up({-0.5f, 0.0f}, FIRST);
    EXPECT_EQ(log.names, (Names{"Pressed", "Released"}));
}

TEST_F(PincherTest, ANewSecondFingerScalesFromTheScaleReached) {
    PutTwoFingersDown();
    scene.Move({1.0f, 0.0f}, SECOND);  // 1.5
    scene.Up({1.0f, 0.0f}, SECOND);
    scene.Down({0.0f, 0.0f}, SECOND);  // 0.5 apart: the new reference
    // Putting the finger down must not move the scale. Measured against the old distance of 1, a
    // gap of 0.5 would have made the object jump.
    EXPECT_NEAR(Scale().x, 1.5f, 1e-4f);
    scene.Move({-0.25f, 0.0f}, SECOND);  // 0.25 apart: half of it
    // Half the new reference distance gives half the scale reached: 1.5 * 0.25 / 0.5 = 0.75.
    EXPECT_NEAR(Scale().x, 0.75f, 1e-4f);
}

TEST_F(PincherTest, OneOrThreeFingersDoNothing) {
    scene.Down({-0.5f, 0.0f}, FIRST);
    scene.Move({0.5f, 0.5f}, FIRST);
    EXPECT_TRUE(pinches.empty());

    scene.Down({0.5f, 0.0f}, SECOND);
    scene.Down({0.0f, 0.5f}, THIRD);
    // Two fingers were down for a frame before the third arrived, and that frame already reported.
    // The test therefore compares against this count and does not expect an empty list.
    const size_t withTwo = pinches.size();
    scene.Move({2.0f, 0.0f}, SECOND);
    scene.Frame();
    EXPECT_EQ(pinches.size(), withTwo);
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
}

// The press events and IsPressing keep working on an inactive pincher; just the scaling and its
// reports stop.
TEST_F(PincherTest, PressAndReleaseIgnoreIsActiveButPinchingDoesNot) {
    pincher.isActive = false;
    PutTwoFingersDown();
    scene.Move({1.0f, 0.0f}, SECOND);
    EXPECT_TRUE(pinches.empty());
    EXPECT_EQ(Scale(), glm::vec3(1.0f));
    EXPECT_TRUE(pincher.IsPressing());
    scene.Up({-0.5f, 0.0f}, FIRST);
    EXPECT_EQ(log.names, (Names{"Pressed", "Released"}));
    EXPECT_FALSE(pincher.IsPressing());
}

TEST_F(PincherTest, FingersThatPressElsewhereDoNotPinch) {
    scene.Down({2.0f, 3.0f}, FIRST);
    scene.Down({0.5f, 0.0f}, SECOND);
    scene.Move({1.5f, 0.0f}, SECOND);
    EXPECT_TRUE(log.names.empty()) << "only the first finger presses colliders";
    EXPECT_TRUE(pinches.empty());
}

TEST_F(PincherTest, FingersThatBeginOnOnePointDoNotBlowTheScaleUp) {
    // Both touches are queued before a single frame runs, so the two fingers begin together at
    // distance 0. Two calls to scene.Down would have put them in separate frames.
    Engine::InputSource::TouchDown(FIRST, scene.Screen(AT));
    Engine::InputSource::TouchDown(SECOND, scene.Screen(AT));
    scene.Frame();
    scene.Move({0.5f, 0.0f}, SECOND);
    EXPECT_EQ(Scale(), glm::vec3(1.0f))
        << "no ratio to a zero distance: the moved frame becomes the reference";
    ASSERT_FALSE(pinches.empty());
    EXPECT_TRUE(std::isfinite(pinches.back()));
    scene.Move({0.75f, 0.0f}, SECOND);
    // The reference is the 0.5 apart of the previous move, so 0.75 / 0.5 gives 1.5.
    EXPECT_NEAR(Scale().x, 1.5f, 1e-4f);
}

// ---- Rotator --------------------------------------------------------------------------------------

constexpr float RADIUS = 0.8f;

float LocalZ(const Rotator& rotator) {
    return rotator.GetTransform().LocalEulerAngles().z;
}

void SetLocalZ(Rotator& rotator, float degrees) {
    rotator.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

// Press at `fromDegrees` around the object and sweep to `fromDegrees + sweep` in steps of at most 15.
void Sweep(KitTouchScene& scene, float fromDegrees, float sweep) {
    scene.Down(OnCircle(RADIUS, fromDegrees));
    // At least one step, so a sweep of 0 still produces a drag frame. A sweep of 400 becomes 27
    // steps of about 14.8 degrees. Small steps matter because a single move by 400 degrees ends at
    // the same point as one by 40, and the rotator could not tell them apart.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 15.0f)));
    for (int i = 1; i <= steps; ++i) {
        // Computed from the start each time, so rounding does not pile up. The finger is left
        // down, and a caller that needs the release has to send it.
        scene.Move(OnCircle(RADIUS, fromDegrees + sweep * static_cast<float>(i) / static_cast<float>(steps)));
    }
}

// Angular distance, so that 359.99 and 0 read as equal.
float AngleGap(float a, float b) {
    // std::remainder brings the difference into -180 to 180, so 340 and -20 give 0 and 359.99
    // against 0 gives about 0.01. The object's z is compared this way since one rotation has many
    // equal angles.
    return std::fabs(std::remainder(a - b, 360.0f));
}

struct RotateCase {
    const char* name;
    bool clampAngle;
    float minAngle;
    float maxAngle;
    bool reverse;
    float startZ;
    float sweep;
    // What Angle() must return: a running total that may pass 360 or go below 0. expectedZ is the
    // object's own rotation and counts modulo 360.
    float expectedAngle;
    float expectedZ;
};

void PrintTo(const RotateCase& c, std::ostream* out) {
    *out << c.name;
}

class RotatorClampTest : public ::testing::TestWithParam<RotateCase> {};

TEST_P(RotatorClampTest, SweepAccumulatesClampsAndTurnsTheObject) {
    const RotateCase& c = GetParam();
    KitTouchScene scene;
    Rotator& rotator = scene.Touchable("Dial", AT).AddComponent<Rotator>();
    rotator.clampAngle = c.clampAngle;
    rotator.minAngle = c.minAngle;
    rotator.maxAngle = c.maxAngle;
    rotator.reverseRotationAxis = c.reverse;
    // Set before the press, because the press reads the object's rotation as the angle to start
    // from.
    SetLocalZ(rotator, c.startZ);
    std::vector<float> rotations;
    rotator.onRotate.Subscribe([&](float angle) { rotations.push_back(angle); });

    // Begins at 10 degrees so that an angle taken from the finger's position, and not from how far
    // it travelled, would come out 10 too high.
    Sweep(scene, 10.0f, c.sweep);
    EXPECT_NEAR(rotator.Angle(), c.expectedAngle, 0.05f);
    EXPECT_LT(AngleGap(LocalZ(rotator), c.expectedZ), 0.05f) << LocalZ(rotator);
    ASSERT_FALSE(rotations.empty());
    EXPECT_EQ(rotations.back(), rotator.Angle());
    scene.Up(OnCircle(RADIUS, 10.0f + c.sweep));
}

// The angle is the start plus the sweep, then clamped. From 20, a sweep of -60 gives -40 and stops
// at 0. A start of 315 is read as -45 when the range is -55 to -35, so a sweep of -30 gives -75
// and stops at -55, seen on the object as 305. With the range 0 to 45, a start of 350 is not read
// as -10 and goes to the maximum, 45. Unclamped, 400 stays 400 while the object shows 40.
INSTANTIATE_TEST_SUITE_P(
    Clamps, RotatorClampTest,
    ::testing::Values(RotateCase{"DefaultsWithinRange", true, 0, 45, false, 0, 30, 30, 30},
                      RotateCase{"DefaultsStopAtMax", true, 0, 45, false, 0, 90, 45, 45},
                      RotateCase{"DefaultsStopAtZeroClockwise", true, 0, 45, false, 20, -60, 0, 0},
                      RotateCase{"NearlyFullTurnClampsToMaxWithoutWrap", true, 0, 45, false, 350, 0, 45, 45},
                      RotateCase{"NegativeRangeWraps315ToMinus45", true, -55, -35, false, 315, 0, -45, 315},
                      RotateCase{"NegativeRangeStopsAtMin", true, -55, -35, false, 315, -30, -55, 305},
                      RotateCase{"NegativeRangeStopsAtMax", true, -55, -35, false, 315, 30, -35, 325},
                      RotateCase{"UnclampedAccumulatesPastAFullTurn", false, 0, 45, false, 0, 400, 400, 40},
                      RotateCase{"UnclampedClockwiseGoesNegative", false, 0, 45, false, 0, -90, -90, 270},
                      RotateCase{"ReversedAxisTurnsTheOtherWay", true, 0, 45, true, 0, 30, 30, 330}),
    [](const ::testing::TestParamInfo<RotateCase>& info) { return std::string(info.param.name); });

class RotatorTest : public ::testing::Test {
protected:
    RotatorTest() : rotator(scene.Touchable("Dial", AT).AddComponent<Rotator>()) {
        log.Listen(rotator.onPress, "Press");
        log.Listen(rotator.onRelease, "Release");
        rotator.onRotate.Subscribe([this](float) { log.names.push_back("Rotate"); });
    }

    KitTouchScene scene;
    Rotator& rotator;
    EventLog log;
};

TEST_F(RotatorTest, ReadsTheRotationAtStartAndAgainAtEveryPress) {
    SetLocalZ(rotator, 20.0f);
    // The first frame lets the component start, which is when it takes over the 20 degrees already
    // on the object.
    scene.Frame();
    EXPECT_NEAR(rotator.Angle(), 20.0f, 1e-3f);

    SetLocalZ(rotator, 40.0f);  // a level turns it between presses
    scene.Down(OnCircle(RADIUS, 0.0f));
    EXPECT_NEAR(rotator.Angle(), 40.0f, 1e-3f);
    EXPECT_EQ(log.names, (Names{"Press"}));
    // Ten degrees clockwise from the 40 read at the press gives 30. Had the angle from the start
    // been kept, the result would be 10.
    scene.Move(OnCircle(RADIUS, -10.0f));
    EXPECT_NEAR(rotator.Angle(), 30.0f, 0.05f);
    scene.Frame();  // held still: still a counted drag frame
    EXPECT_EQ(log.names, (Names{"Press", "Rotate", "Rotate"}));
    scene.Up(OnCircle(RADIUS, -10.0f));
    EXPECT_EQ(log.names, (Names{"Press", "Rotate", "Rotate", "Release"}));
}

// After the sweep the angle is 30 while the object stands at 330. The next press must undo the
// reversal when reading it back; taking 330 as it is would clamp the dial to its maximum of 45.
TEST_F(RotatorTest, ReversedRotatorKeepsItsAngleAcrossPresses) {
    rotator.reverseRotationAxis = true;
    Sweep(scene, 0.0f, 30.0f);
    scene.Up(OnCircle(RADIUS, 30.0f));
    ASSERT_NEAR(rotator.Angle(), 30.0f, 0.05f);

    scene.Down(OnCircle(RADIUS, 30.0f));
    EXPECT_NEAR(rotator.Angle(), 30.0f, 0.05f) << "its own rotation reads back as the angle it set";
    scene.Frame();
    EXPECT_NEAR(rotator.Angle(), 30.0f, 0.05f) << "no jump to a limit on the next press";
    EXPECT_LT(AngleGap(LocalZ(rotator), 330.0f), 0.05f);
}

TEST_F(RotatorTest, RotateToLimitsTurnsTheObjectOnlyAndSilently) {
    rotator.minAngle = -20.0f;
    rotator.maxAngle = 70.0f;
    scene.Frame();
    rotator.RotateToMaxAngle();
    EXPECT_LT(AngleGap(LocalZ(rotator), 70.0f), 1e-3f);
    // The limit calls turn the object and leave Angle() where it was; the following press is what
    // brings the two together, as it reads the rotation anew.
    EXPECT_EQ(rotator.Angle(), 0.0f);
    rotator.RotateToMinAngle();
    EXPECT_LT(AngleGap(LocalZ(rotator), 340.0f), 1e-3f);
    EXPECT_EQ(rotator.MinAngle(), -20.0f);
    EXPECT_EQ(rotator.MaxAngle(), 70.0f);
    EXPECT_TRUE(log.names.empty());

    rotator.reverseRotationAxis = true;
    rotator.RotateToMaxAngle();
    EXPECT_LT(AngleGap(LocalZ(rotator), -70.0f), 1e-3f) << "about the reversed axis";
}

// Unlike the pincher, an inactive rotator also withholds its press and release events.
TEST_F(RotatorTest, InactiveRaisesNothingAndDoesNotTurn) {
    rotator.isActive = false;
    Sweep(scene, 0.0f, 30.0f);
    scene.Up(OnCircle(RADIUS, 30.0f));
    EXPECT_TRUE(log.names.empty());
    EXPECT_LT(AngleGap(LocalZ(rotator), 0.0f), 1e-3f);
}

TEST_F(RotatorTest, FramesWithThePointerOverUIAreSkipped) {
    scene.UiPanel("Panel", {0.0f, 3.0f});
    scene.Down(OnCircle(RADIUS, 0.0f));
    // The panel lies at 90 degrees around the dial, so counting this frame would have turned it to
    // the limit of 45.
    scene.Move({0.0f, 3.0f});
    EXPECT_EQ(log.names, (Names{"Press"}));
    EXPECT_EQ(rotator.Angle(), 0.0f);
    // The reference stayed at the press, so coming back off the panel counts the whole way.
    scene.Move(OnCircle(RADIUS, 30.0f));
    EXPECT_NEAR(rotator.Angle(), 30.0f, 0.05f);
}

TEST_F(RotatorTest, LogsNameAndAngleAtEveryDragFrame) {
    CapturingLogSink sink;
    rotator.clampAngle = false;
    scene.Down(OnCircle(RADIUS, 0.0f));
    // The press frame writes no line, in contrast to the swiper, which logs from the press on. The
    // text starts with the scene object's name.
    EXPECT_EQ(sink.Count("Dial : "), 0u);
    scene.Frame();
    EXPECT_TRUE(sink.Contains("Dial : 0"));
    scene.Move(OnCircle(RADIUS, 10.0f));
    EXPECT_EQ(sink.Count("Dial : "), 2u);
}

// ---- Editor set-up --------------------------------------------------------------------------------

TEST(GestureToolsSetUp, EnsuresATriggerColliderAndTheBodyEachToolWants) {
    KitTouchScene scene;
    struct Case {
        const char* name;
        bool withBody;
        bool expectBody;
    };
    // Any name other than the first two ends up as a Rotator, so a misspelled entry in the table
    // would silently test that tool.
    const auto setUp = [](Engine::SceneObject& object, const std::string& tool) {
        if (tool == "Swiper") {
            object.AddComponent<Swiper>().SetUpCollider();
        } else if (tool == "Pincher") {
            object.AddComponent<Pincher>().SetUpCollider();
        } else {
            object.AddComponent<Rotator>().SetUpCollider();
        }
    };
    // Swiper adds a kinematic body when there is none; Pincher makes an existing one kinematic.
    const Case cases[] = {{"Swiper", false, true},
                          {"Pincher", false, false},
                          {"Pincher", true, true},
                          {"Rotator", false, false},
                          {"Rotator", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.withBody ? " with body" : " bare"));
        // Starts without a collider, so the box found below must have been added by SetUpCollider.
        Engine::SceneObject& bare = Engine::SceneObject::Create("Bare");
        if (c.withBody) {
            bare.AddComponent<Engine::Rigidbody2D>();
        }
        setUp(bare, c.name);
        ASSERT_NE(bare.GetComponent<Engine::BoxCollider2D>(), nullptr);
        EXPECT_TRUE(bare.GetComponent<Engine::BoxCollider2D>()->IsTrigger());
        auto* body = bare.GetComponent<Engine::Rigidbody2D>();
        EXPECT_EQ(body != nullptr, c.expectBody);
        // For the rotator only the presence of the body is checked, not whether it is kinematic.
        if (body != nullptr && std::string(c.name) != "Rotator") {
            EXPECT_TRUE(body->IsKinematic());
        }

        // An existing collider of another shape is kept and made a trigger.
        Engine::SceneObject& round = Engine::SceneObject::Create("Round");
        auto& circle = round.AddComponent<Engine::CircleCollider2D>();
        setUp(round, c.name);
        EXPECT_TRUE(circle.IsTrigger());
        EXPECT_EQ(round.GetComponent<Engine::BoxCollider2D>(), nullptr);
    }
}

}  // namespace
