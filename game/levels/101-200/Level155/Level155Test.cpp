/*
 * Plays the ring level through a simulated phone: the tests set the device's acceleration, step
 * frames, tap the action button, then read the ball, the rings, the sounds and the haptics.
 * RollToGap is the shared player, steering by Bearing and GapBearing, and a tap after it should
 * let the ball through. The level tests first run a moment at rest, because tilt is measured from
 * the pose taken then. The two Level155Rules tests need no open level and check IsAtGap and
 * KeepOnRing on rings built by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level155/Level155.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level155;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::HeldAt;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::RunUntil;
using Plumwick::Testing::TheComponent;
using Ring = Level155::RingSegment;

constexpr int LEVEL_ID = 155;
constexpr const char* WHOOSH = "147_Move_Whoosh_Short";
constexpr const char* BOOST = "87_Boost_On";

// A free function, so the lambdas handed to RunUntil can reach the level without capturing
// anything.
Level155& LevelOf() {
    return TheComponent<Level155>();
}

// The ball's offset from the level object with depth dropped, so its length is the radius and its
// direction the bearing.
glm::vec2 FromCentre(LevelHarness& harness) {
    const glm::vec3 d =
        harness.Get("Ball").GetTransform().Position() - harness.Get("Level155").GetTransform().Position();
    return {d.x, d.y};
}

// Where the ball is seen round the centre: 0 straight up, growing clockwise.
float Bearing(LevelHarness& harness) {
    // The arguments of atan2 are swapped on purpose, which puts zero at the top and makes it grow
    // clockwise: an offset of (1, 0) gives 90, (0, -1) gives 180, (-1, 0) gives -90.
    const glm::vec2 d = FromCentre(harness);
    return glm::degrees(std::atan2(d.x, d.y));
}

// The gap of the ball's ring, as seen.
float GapBearing() {
    // The sum isn't folded into one turn, so callers compare it with a bearing through SignedDelta
    // and not by plain subtraction.
    const Ring& ring = LevelOf()._rings[static_cast<size_t>(LevelOf().RingIndex())];
    return ring.gapAngle + ring.rotationOffset;
}

// Leans the phone, from `rest`, along the ball's way round so it rolls to the gap, easing off as it
// nears it as a player would; then holds the phone at rest until the ball stands still. Whether it
// stands in the gap.
bool RollToGap(LevelHarness& harness, glm::vec3 rest) {
    // At most 15 seconds of frames. Running out isn't an error here: the CanPass result at the end
    // tells the caller whether the ball got there.
    for (int frame = 0; frame < 60 * 15; ++frame) {
        const float error = Level155::SignedDelta(GapBearing() - Bearing(harness));
        // Velocity() has the opposite sign to Bearing, hence the minus; without it the damping
        // below would push the ball on instead of braking it.
        const float clockwiseSpeed = -LevelOf().Velocity();
        // Both limits must hold, since a ball that is near the gap but still fast would roll on
        // past it.
        if (std::abs(error) < 6.0f && std::abs(clockwiseSpeed) < 10.0f) {
            break;
        }
        // Pull toward the gap minus braking by speed. At rest 90 degrees away this is 0.9, clamped
        // to 0.3 g; 10 degrees away at speed 50 it is 0.1 - 0.2 = -0.1, so the phone leans back to
        // slow the ball.
        const float lean = std::clamp(0.01f * error - 0.004f * clockwiseSpeed, -0.3f, 0.3f);
        const float bearing = glm::radians(Bearing(harness));
        // The lean points along the clockwise tangent at the ball: (1, 0) at the top, (0, -1) at
        // the right side. It is recomputed each frame because the tangent turns as the ball moves.
        harness.Device().acceleration = rest + lean * glm::vec3(std::cos(bearing), -std::sin(bearing), 0.0f);
        harness.Frames(1);
    }
    harness.Device().acceleration = rest;
    // The result is dropped on purpose; a ball still moving after 3 seconds is judged by CanPass
    // like any other.
    RunUntil(
        harness, [] { return std::abs(LevelOf().Velocity()) < 0.5f; }, 3.0);
    return LevelOf().CanPass();
}

TEST(Level155Test, RollingToEachGapAndTappingDropsTheBallRingByRingAndOut) {
    LevelHarness harness(HeldAt(FLAT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    ASSERT_EQ(LevelOf().RingIndex(), 0);
    EXPECT_NEAR(Bearing(harness), 0.0f, 1e-3f) << "the ball starts at the top of the inner ring";

    // Stops one short of the last ring, whose gap leads out of the level and is checked after the
    // loop.
    for (int ring = 0; ring + 1 < static_cast<int>(LevelOf()._rings.size()); ++ring) {
        SCOPED_TRACE("ring " + std::to_string(ring));
        ASSERT_TRUE(RollToGap(harness, FLAT));
        const float before = Bearing(harness);
        harness.Tap("ActionButton");
        EXPECT_TRUE(LevelOf().IsTransitioning());
        // The drop's radius each frame: the default curve is a straight line, so it steps evenly.
        std::vector<float> radii{glm::length(FromCentre(harness))};
        // The frame cap keeps a drop that never ends from hanging the test; the assertion after
        // the loop reports it instead.
        for (int frame = 0; frame < 60 && LevelOf().IsTransitioning(); ++frame) {
            harness.Frames(1);
            radii.push_back(glm::length(FromCentre(harness)));
        }
        ASSERT_FALSE(LevelOf().IsTransitioning());
        ASSERT_EQ(LevelOf().RingIndex(), ring + 1);
        // Guards the indexing below, which reads radii[2].
        ASSERT_GE(radii.size(), 4u);
        // 0.35 s at 60 frames a second is 21 samples, so 19 to 23 pass.
        EXPECT_NEAR(static_cast<float>(radii.size()), 0.35f * 60.0f, 2.0f) << "a drop takes 0.35 s";
        // Takes the second interval as the measure. The first and the last are left out of the
        // comparison, as a drop may begin or end between two samples.
        const float step = radii[2] - radii[1];
        EXPECT_GT(step, 0.0f) << "outward";
        for (size_t i = 2; i + 1 < radii.size(); ++i) {
            EXPECT_NEAR(radii[i] - radii[i - 1], step, 1e-4f) << "frame " << i;
        }
        // Compared through SignedDelta because a ball at the bottom may read just under 180 before
        // the drop and just over -180 after it, which is nearly a full turn by plain subtraction.
        EXPECT_NEAR(Level155::SignedDelta(Bearing(harness) - before), 0.0f, 1e-2f) << "dropped straight out";
        EXPECT_NEAR(glm::length(FromCentre(harness)), LevelOf()._rings[static_cast<size_t>(ring + 1)].radius,
                    1e-3f);
    }
    // One whoosh and one light impact for each drop between rings. The loop takes its length from
    // the level, so these counts also pin the level to three rings.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH).size(), 2u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 2u);

    ASSERT_TRUE(RollToGap(harness, FLAT));
    const float exitBearing = Bearing(harness);
    harness.Tap("ActionButton");
    // Long enough for the ball to be well outside the rings, yet read before the level finishes.
    harness.RunFor(0.9);
    EXPECT_GT(glm::length(FromCentre(harness)), 10.0f) << "flown out";
    EXPECT_NEAR(Level155::SignedDelta(Bearing(harness) - exitBearing), 0.0f, 1e-2f);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(BOOST).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// Two refusals of the same button: first while the level still waits for a tilt, then with the
// ball rolling freely but at rest away from the gap.
TEST(Level155Test, TapsBeforeTheFirstTiltOrAwayFromTheGapAreIgnored) {
    LevelHarness harness(HeldAt(FLAT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    harness.Tap("ActionButton");
    harness.Frames(1);
    EXPECT_TRUE(LevelOf().IsWaitingForUserAction());
    EXPECT_FALSE(LevelOf().IsTransitioning());

    // A quarter turn round: half way to the inner ring's gap.
    harness.Device().acceleration = FLAT + glm::vec3(0.3f, 0.0f, 0.0f);
    // A steady lean to the right rolls the ball from the top clockwise, so its bearing rises from
    // 0 through 80.
    ASSERT_TRUE(RunUntil(
        harness, [&] { return Bearing(harness) > 80.0f; }, 3.0));
    harness.Device().acceleration = FLAT;
    RunUntil(
        harness, [] { return std::abs(LevelOf().Velocity()) < 0.5f; }, 3.0);
    // A precondition of the second tap: had the ball coasted into the gap, the tap would rightly
    // pass and prove nothing.
    ASSERT_FALSE(LevelOf().CanPass());
    harness.Tap("ActionButton");
    harness.Frames(2);
    EXPECT_FALSE(LevelOf().IsTransitioning());
    EXPECT_EQ(LevelOf().RingIndex(), 0);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WHOOSH).empty());
    // No status yet means a refused tap doesn't fail the level either.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

// One way of holding the phone at the start, with its acceleration in g. The name becomes part of
// the test's name, so it must be unique and hold only letters, digits and underscores.
struct Pose {
    const char* name;
    glm::vec3 rest;
    // Until the calibration the tilt counts from zero, so a leaning phone already rolls the ball.
    bool rollsBeforeCalibration;
};

class Level155Calibration : public ::testing::TestWithParam<Pose> {};

TEST_P(Level155Calibration, AStillPhoneKeepsTheBallStillUntilItTiltsMoreThanATenthOfAG) {
    const Pose& pose = GetParam();
    LevelHarness harness(HeldAt(pose.rest, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.3);
    // The reference for the rest of the test, read after the calibration, because a leaning pose
    // has already moved the ball by then.
    const float calibrated = Bearing(harness);
    EXPECT_EQ(std::abs(calibrated) > 0.1f, pose.rollsBeforeCalibration) << calibrated;
    EXPECT_TRUE(LevelOf().IsWaitingForUserAction());
    harness.RunFor(2.0);
    // Exact equality, not a tolerance: at rest the ball may not creep at all, even over two
    // seconds.
    EXPECT_EQ(Bearing(harness), calibrated) << "held still";

    // The threshold applies to the change from the rest pose. For LeaningRight the phone reads x =
    // 0.38 here, far over a tenth, and the ball must still not move; 0.12 from rest then starts
    // it.
    harness.Device().acceleration = pose.rest + glm::vec3(0.08f, 0.0f, 0.0f);
    harness.RunFor(0.5);
    EXPECT_TRUE(LevelOf().IsWaitingForUserAction()) << "0.08 g from the rest is no start";
    EXPECT_EQ(Bearing(harness), calibrated);
    harness.Device().acceleration = pose.rest + glm::vec3(0.12f, 0.0f, 0.0f);
    harness.RunFor(0.5);
    EXPECT_FALSE(LevelOf().IsWaitingForUserAction());
    EXPECT_GT(Level155::SignedDelta(Bearing(harness) - calibrated), 1.0f) << "leaning right rolls it right";
}

// Each pose is about 1 g long, as a still phone reads: for LeaningRight 0.09 + 0.36 + 0.55 comes
// to 1.
INSTANTIATE_TEST_SUITE_P(RestingPoses, Level155Calibration,
                         ::testing::Values(Pose{"Flat", FLAT, false},
                                           // Gravity straight down balances the ball at the top.
                                           Pose{"Upright", {0.0f, -1.0f, 0.0f}, false},
                                           Pose{"LeaningRight", {0.3f, -0.6f, -0.74f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The distance is taken round the circle and must be less than the tolerance. For the top gap 350
// is 10 degrees away and passes, while 345 and 375 are both exactly 15 away and fail.
TEST(Level155Rules, TheBallIsAtTheGapOnlyStrictlyInsideTheTolerance) {
    const Ring bottom{.gapAngle = 180.0f, .tolerance = 15.0f};
    const Ring top{.gapAngle = 0.0f, .tolerance = 15.0f};
    const struct {
        const Ring& ring;
        float angle;
        bool atGap;
    } cases[] = {{bottom, 180.0f, true},  {bottom, 166.0f, true},  {bottom, 194.5f, true},
                 {bottom, 165.0f, false}, {bottom, 195.0f, false}, {bottom, 0.0f, false},
                 {top, 350.0f, true},     {top, 10.0f, true},      {top, -10.0f, true},
                 {top, 345.0f, false},    {top, 375.0f, false},    {top, 180.0f, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level155::IsAtGap(c.ring, c.angle), c.atGap)
            << "gap " << c.ring.gapAngle << " angle " << c.angle;
    }
}

// An arc puts the ball back on the end it passed and turns its speed round at a quarter: 100
// becomes -25, -80 becomes 20. A full ring brings the angle back into one turn and leaves the
// speed alone: 370 becomes 10.
TEST(Level155Rules, ArcEndsBounceTheBallBackAtAQuarterSpeedAndFullRingsWrap) {
    const Ring arc{.startAngle = 60.0f, .endAngle = 300.0f};
    // The same arc with its ends swapped must give the same result as the first case, so a ring
    // may list them in either order.
    const Ring reversedArc{.startAngle = 300.0f, .endAngle = 60.0f};
    // A ring without ends of its own counts as a full one.
    const Ring full{};
    const struct {
        const char* name;
        const Ring& ring;
        Level155::Roll in;
        Level155::Roll out;
    } cases[] = {{"past the low end", arc, {55.0f, 100.0f}, {60.0f, -25.0f}},
                 {"past the high end", arc, {304.0f, -80.0f}, {300.0f, 20.0f}},
                 {"inside", arc, {200.0f, 40.0f}, {200.0f, 40.0f}},
                 {"on the end", arc, {60.0f, 40.0f}, {60.0f, 40.0f}},
                 {"ends given high first", reversedArc, {55.0f, 100.0f}, {60.0f, -25.0f}},
                 {"an arc never wraps", arc, {-5.0f, 10.0f}, {60.0f, -2.5f}},
                 {"over a turn", full, {370.0f, -50.0f}, {10.0f, -50.0f}},
                 {"under zero", full, {-20.0f, 50.0f}, {340.0f, 50.0f}},
                 {"inside a full ring", full, {123.0f, 7.0f}, {123.0f, 7.0f}}};
    for (const auto& c : cases) {
        const Level155::Roll out = Level155::KeepOnRing(c.ring, c.in);
        EXPECT_NEAR(out.angle, c.out.angle, 1e-4f) << c.name;
        EXPECT_NEAR(out.velocity, c.out.velocity, 1e-4f) << c.name;
    }
}

// Also checks that a second tap during a drop neither restarts it nor skips a ring.
TEST(Level155Test, TheArcStopsTheBallAtItsEnd) {
    LevelHarness harness(HeldAt(FLAT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    ASSERT_TRUE(RollToGap(harness, FLAT));
    harness.Tap("ActionButton");
    ASSERT_TRUE(LevelOf().IsTransitioning());
    harness.Tap("ActionButton");
    ASSERT_TRUE(LevelOf().IsTransitioning()) << "tapped again while it drops";
    // Waits for both, so the lean below can't begin while the ball is still between rings.
    ASSERT_TRUE(RunUntil(
        harness, [] { return LevelOf().RingIndex() == 1 && !LevelOf().IsTransitioning(); }, 1.0));
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH).size(), 1u) << "the tap during the drop is ignored";
    const Ring& arc = LevelOf()._rings[1];
    // The rest of the test means nothing on a full ring, which has no end to stop at.
    ASSERT_TRUE(arc.IsArc());
    // Lean to the left and away: the ball at the bottom rolls clockwise up the left side to the end.
    harness.Device().acceleration = FLAT + glm::vec3(-0.5f, 0.5f, 0.0f);
    // Keeps the largest angle of every frame, since the last one alone would miss a ball that
    // slipped past the end and came back.
    float highest = 0.0f;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        harness.Frames(1);
        highest = std::max(highest, LevelOf().Angle());
    }
    // Exact because the ball is set onto the end itself when it passes. Equality also proves that
    // the end was reached, which an upper limit alone wouldn't.
    EXPECT_EQ(highest, arc.endAngle) << "never past the end, so never round to the gap side";
    EXPECT_NEAR(LevelOf().Angle(), arc.endAngle, 2.0f) << "leaning on the end";
    EXPECT_EQ(LevelOf().RingIndex(), 1);
}

}  // namespace
