/*
 * Plays the level through a harness that presses, drags and taps walls by name, and checks the
 * level's static rules on plain numbers. The play tests share helpers: DragWall moves a wall and
 * lets go, DoubleTap turns it, and BuildThePen chains both into the solution. Each play test opens
 * its own harness and reads the outcome from transforms, rigid bodies, recorded sounds and the
 * level's own getters. The enclosure cases and the right-angle table call static functions
 * directly, so they need no scene.
 */
#include "game/levels/101-200/Level142/Level142.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level142;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 142;
// These two names repeat the ones the scene registers its sounds under. PlaysOf finds sounds by
// these strings, so a rename in the scene has to be made here as well.
constexpr const char* SWITCH_SFX = "142_Switch";
constexpr const char* SUB_BASS_LOOP_SFX = "142_Sub_Bass_Loop";
// The pen round the ball's start: bars 2.2 long and 0.22 thick, meeting corner to corner.
constexpr float CENTRE_X = 0.0f;
// Equal to the height at which the scene places the ball; the pen targets below are all offsets
// from this centre.
constexpr float CENTRE_Y = -1.4f;
// Half a bar's length (1.1) plus half its thickness (0.11) plus a gap of 0.05. The bars therefore
// never overlap at the corners, while their end triggers, which reach 0.3 past the bar, still find
// the neighbour.
constexpr float PEN_HALF = 1.26f;

// Looks the level up in the running scene, so a harness must have opened the level first.
Level142& LevelOf() {
    return Plumwick::Testing::TheComponent<Level142>();
}

// Returns a copy, so a position read before a move can be compared with one read after it.
glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

float AngleOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().EulerAngles().z;
}

// The angle's distance from a multiple of 90 degrees, any turn.
float OffRightAngle(float degrees) {
    // std::remainder measures to the nearest multiple, on either side: 89.99 gives 0.01 here,
    // where a plain modulo would give 89.99 and fail a wall that is as good as square.
    return std::fabs(std::remainder(degrees, 90.0f));
}

bool Lies(LevelHarness& harness, const std::string& name) {
    // True within one degree of 90 or 270, since a bar looks the same after half a turn. An
    // upright bar at 0 or 180 is 90 degrees away and gives false.
    return std::fabs(std::remainder(AngleOf(harness, name) - 90.0f, 180.0f)) < 1.0f;
}

// The result is dereferenced unchecked, so the name must belong to an object that has a rigid
// body.
Engine::Rigidbody2D& BodyOf(LevelHarness& harness, const std::string& name) {
    return *harness.Get(name).GetComponent<Engine::Rigidbody2D>();
}

// Presses the wall's middle, leads it to `to` a frame at a time, holds it there until the physics
// has caught up with the finger, and lets go.
void DragWall(LevelHarness& harness, const std::string& wall, glm::vec3 to) {
    const glm::vec3 from = PositionOf(harness, wall);
    harness.Press(harness.ScreenPointOfWorld(from));
    // One step for about every 0.08 units: Wall3's way from (-2.3, -3.6) to (0, -0.14) is about
    // 4.15 long and takes 51 steps. The minimum of one keeps the division in the loop valid when
    // the wall is already at its target.
    const int steps = std::max(1, static_cast<int>(glm::length(to - from) / 0.08f));
    for (int i = 1; i <= steps; ++i) {
        harness.MoveTo(harness.ScreenPointOfWorld(from + (to - from) * (static_cast<float>(i) / steps)));
    }
    for (int i = 0; i < 30; ++i) {
        harness.MoveTo(harness.ScreenPointOfWorld(to));
    }
    harness.Release(harness.ScreenPointOfWorld(to));
    harness.Frames(2);
}

// Two presses a few frames apart, then time for the quarter turn.
void DoubleTap(LevelHarness& harness, const std::string& wall) {
    harness.Tap(wall);
    harness.Frames(3);
    harness.Tap(wall);
    // Half a second outlasts the 0.3 s turn and the 0.05 s push that may follow it, so callers
    // find the wall at rest.
    harness.RunFor(0.5);
}

// Walls 3 and 4 turned across above and below the ball, walls 1 and 2 upright on its sides.
void BuildThePen(LevelHarness& harness) {
    // The two across walls are moved while still upright and turned on the spot, at heights -0.14
    // and -2.66. Turned there, each spans 1.1 to either side of the centre.
    DragWall(harness, "Wall3", {CENTRE_X, CENTRE_Y + PEN_HALF, 0.0f});
    DoubleTap(harness, "Wall3");
    DragWall(harness, "Wall4", {CENTRE_X, CENTRE_Y - PEN_HALF, 0.0f});
    DoubleTap(harness, "Wall4");
    // These two stay upright, so they need no tap; they close the sides at x -1.26 and 1.26.
    DragWall(harness, "Wall1", {CENTRE_X - PEN_HALF, CENTRE_Y, 0.0f});
    DragWall(harness, "Wall2", {CENTRE_X + PEN_HALF, CENTRE_Y, 0.0f});
}

class Level142Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level142Solve, FourWallsDraggedAndTwoTurnedPenTheBallInAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    const std::vector<Engine::SilentAudioBackend::Played> loops =
        Engine::Audio::Silent().PlaysOf(SUB_BASS_LOOP_SFX);
    // An assertion rather than an expectation, because front() on an empty list would be
    // undefined. The list is a copy, so its voice can still be queried after the record is cleared
    // below.
    ASSERT_EQ(loops.size(), 1u) << "the bass loops from the start";
    EXPECT_TRUE(loops.front().loop);
    for (int wall = 1; wall <= 4; ++wall) {
        const std::string name = "Wall" + std::to_string(wall);
        EXPECT_NEAR(AngleOf(harness, name), 0.0f, 0.01f) << name << " starts upright";
        EXPECT_TRUE(BodyOf(harness, name).IsKinematic()) << name << " rests kinematic";
    }
    // Cleared so that the counts below cover only what building the pen causes.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    BuildThePen(harness);
    EXPECT_TRUE(Lies(harness, "Wall3"));
    EXPECT_TRUE(Lies(harness, "Wall4"));
    // One switch sound and one haptic for each of the two turns; the four drags must add none.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(SWITCH_SFX).size(), 2u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 2u);
    EXPECT_EQ(LevelOf().ConnectedEnds(), 8) << "every end touches a neighbour";

    // The pen is looked at once a second, so it is seen within a second of closing.
    harness.RunFor(1.05);
    EXPECT_TRUE(LevelOf().HasWon());
    const glm::vec3 ball = PositionOf(harness, "Ball");
    EXPECT_NEAR(ball.x, LevelOf().BallInitialPosition().x, 1e-4f) << "the ball comes home and stays";
    EXPECT_NEAR(ball.y, LevelOf().BallInitialPosition().y, 1e-4f);
    EXPECT_FALSE(Engine::Audio::Silent().IsPlaying(loops.front().voice))
        << "the bass loop stops with the win";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level142Solve, ::testing::Values("en", "ar"));

TEST(Level142Test, ThreeWallsOfThePenAreNotEnough) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    DragWall(harness, "Wall3", {CENTRE_X, CENTRE_Y + PEN_HALF, 0.0f});
    DoubleTap(harness, "Wall3");
    DragWall(harness, "Wall4", {CENTRE_X, CENTRE_Y - PEN_HALF, 0.0f});
    DoubleTap(harness, "Wall4");
    DragWall(harness, "Wall1", {CENTRE_X - PEN_HALF, CENTRE_Y, 0.0f});
    // Long enough for at least two win checks at their one-second interval, so a false win would
    // have had time to show.
    harness.RunFor(2.5);
    EXPECT_FALSE(LevelOf().HasWon());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // Wall2 still waits in its corner at x 2.3, out of reach of the other three, so its own two
    // ends touch nothing.
    EXPECT_LT(LevelOf().ConnectedEnds(), Level142::CONNECTED_ENDS_NEEDED);
}

TEST(Level142Test, TwoQuickPressesTurnAWallAQuarterTurnAndAThirdPressStartsANewPair) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    DragWall(harness, "Wall1", {CENTRE_X, CENTRE_Y, 0.0f});

    harness.Tap("Wall1");
    // Longer than the 0.3 s double-click threshold, so the next tap must count as a first press.
    harness.RunFor(0.4);
    harness.Tap("Wall1");
    harness.RunFor(0.5);
    EXPECT_NEAR(OffRightAngle(AngleOf(harness, "Wall1")), 0.0f, 0.01f);
    EXPECT_FALSE(Lies(harness, "Wall1")) << "presses 0.4 s apart are two single presses";

    DoubleTap(harness, "Wall1");
    EXPECT_TRUE(Lies(harness, "Wall1")) << "a double tap turns the wall";
    EXPECT_FALSE(LevelOf().IsRotating());
    EXPECT_TRUE(BodyOf(harness, "Wall1").IsKinematic());
    EXPECT_NEAR(OffRightAngle(AngleOf(harness, "Wall1")), 0.0f, 0.01f) << "a turn ends on a right angle";

    harness.Tap("Wall1");
    harness.RunFor(0.5);
    EXPECT_TRUE(Lies(harness, "Wall1")) << "the press after a double tap begins a new pair";
    // Five taps and a drag went before this, yet only the one real double tap may have sounded the
    // switch.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(SWITCH_SFX).size(), 1u);
}

TEST(Level142Test, ADroppedWallRestsKinematicAtTheNearestRightAngle) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Set by hand, because a double tap turns a wall by a quarter and would not leave it at a
    // slanted angle like this one. The drag that follows is what has to straighten it.
    harness.Get("Wall2").GetTransform().SetEulerAngles({0.0f, 0.0f, 70.0f});
    harness.Frames(2);
    DragWall(harness, "Wall2", {1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Lies(harness, "Wall2")) << "70 degrees rounds to 90";
    EXPECT_NEAR(OffRightAngle(AngleOf(harness, "Wall2")), 0.0f, 0.01f);
    Engine::Rigidbody2D& body = BodyOf(harness, "Wall2");
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_EQ(body.Velocity(), glm::vec2(0.0f));
}

// A wall turned into another is let loose for a moment so the physics pushes it out; a wall turned
// in the open stays kinematic throughout.
TEST(Level142Test, AWallTurnedIntoAnotherIsPushedOutByAShortDynamicPhase) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Wall2 upright, and Wall1 so near it that turned it would reach 0.05 into Wall2.
    const float y = CENTRE_Y + 0.2f;
    // Wall2's left edge ends up at 1.26 - 0.11 = 1.15. Wall1, centred at 0.1, reaches 0.1 + 1.1 =
    // 1.2 once turned, which gives the overlap of 0.05; both share the same height so that they
    // meet.
    DragWall(harness, "Wall2", {CENTRE_X + PEN_HALF, y, 0.0f});
    DragWall(harness, "Wall1", {CENTRE_X + 0.1f, y, 0.0f});
    const float before = PositionOf(harness, "Wall1").x;

    harness.Tap("Wall1");
    harness.Frames(3);
    harness.Tap("Wall1");
    bool wasDynamic = false;
    // Watched frame by frame instead of through DoubleTap: the dynamic phase lasts only 0.05 s,
    // and a look at the end would find the body kinematic again.
    for (int frame = 0; frame < 30; ++frame) {
        harness.Frames(1);
        wasDynamic = wasDynamic || !BodyOf(harness, "Wall1").IsKinematic();
    }
    EXPECT_TRUE(Lies(harness, "Wall1"));
    EXPECT_TRUE(wasDynamic) << "the turned wall overlaps Wall2 and is let loose";
    EXPECT_TRUE(BodyOf(harness, "Wall1").IsKinematic()) << "and settles again";
    EXPECT_LT(PositionOf(harness, "Wall1").x, before - 0.01f) << "pushed away from Wall2";

    // Turned here, Wall4 spans x -1.1 to 1.1, more than a unit clear of Wall3's edge at -2.19 and
    // far below Wall1, so nothing should let it loose.
    DragWall(harness, "Wall4", {CENTRE_X, -3.6f, 0.0f});
    bool openTurnDynamic = false;
    harness.Tap("Wall4");
    harness.Frames(3);
    harness.Tap("Wall4");
    for (int frame = 0; frame < 30; ++frame) {
        harness.Frames(1);
        openTurnDynamic = openTurnDynamic || !BodyOf(harness, "Wall4").IsKinematic();
    }
    EXPECT_TRUE(Lies(harness, "Wall4"));
    EXPECT_FALSE(openTurnDynamic) << "a wall turned in the open stays put";
}

TEST(Level142Test, TheBallHopsRoundItsStartWithinItsRadius) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Level142& level = LevelOf();
    float farthest = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        harness.Frames(1);
        const glm::vec3 offset = PositionOf(harness, "Ball") - level.BallInitialPosition();
        const float distance = std::hypot(offset.x, offset.y);
        // Checked on each frame, not just at the end of a hop, so a path that bulges outside the
        // circle fails too. The small margin absorbs float rounding.
        ASSERT_LE(distance, level.ballMaxDistance + 1e-3f) << "frame " << frame;
        farthest = std::max(farthest, distance);
    }
    EXPECT_GT(farthest, 0.9f * level.ballMaxDistance) << "each hop ends on the circle";
}

// One row for the pen rule. The text in what is printed when the row fails, and the end count is
// given outright instead of being measured from triggers.
struct PenCase {
    const char* what;
    int connectedEnds;
    std::vector<Level142::WallPose> walls;
    bool enclosed;
};

class Level142Enclosure : public ::testing::TestWithParam<PenCase> {};

TEST_P(Level142Enclosure, NeedsEightConnectedEndsAndAWallOnEverySide) {
    const PenCase& c = GetParam();
    EXPECT_EQ(Level142::IsEnclosed(c.connectedEnds, c.walls, {0.0f, 0.0f}), c.enclosed) << c.what;
}

// Left, right, above and below round the centre (0, 0).
std::vector<Level142::WallPose> Pen(float left, float right, float above, float below) {
    // The argument order is fixed by these positions, so a case can vary one wall's angle and
    // leave its side alone.
    return {{left, {-1.0f, 0.0f}}, {right, {1.0f, 0.0f}}, {above, {0.0f, 1.0f}}, {below, {0.0f, -1.0f}}};
}

// Only the seven-end case has too few ends; in the others angle and position decide. Angles wrap,
// so 224 still counts as upright and 314 as across, while exactly 45, 135, 225 or 315 closes no
// side. A wall level with the centre closes below or left but not above or right, so each tie is
// tested in both directions.
INSTANTIATE_TEST_SUITE_P(
    Cases, Level142Enclosure,
    ::testing::Values(
        PenCase{"a closed pen", 8, Pen(0.0f, 0.0f, 90.0f, 90.0f), true},
        PenCase{"seven connected ends on four sides", 7, Pen(0.0f, 0.0f, 90.0f, 90.0f), false},
        PenCase{
            "eight ends, nothing above",
            8,
            {{0.0f, {-1.0f, 0.0f}}, {0.0f, {1.0f, 0.0f}}, {90.0f, {0.0f, -1.0f}}, {270.0f, {0.0f, -2.0f}}},
            false},
        PenCase{"turns beyond a circle and back", 8, Pen(360.0f, -180.0f, 450.0f, -90.0f), true},
        PenCase{"just inside the 45-degree ranges", 8, Pen(44.0f, 224.0f, 46.0f, 314.0f), true},
        PenCase{"a left wall at exactly 45 degrees", 8, Pen(45.0f, 0.0f, 90.0f, 90.0f), false},
        PenCase{"a right wall at exactly 225 degrees", 8, Pen(0.0f, 225.0f, 90.0f, 90.0f), false},
        PenCase{"a top wall at exactly 135 degrees", 8, Pen(0.0f, 0.0f, 135.0f, 90.0f), false},
        PenCase{"a bottom wall at exactly 315 degrees", 8, Pen(0.0f, 0.0f, 90.0f, 315.0f), false},
        PenCase{"a wall across on the centre's y closes below",
                8,
                {{0.0f, {-1.0f, 0.0f}}, {0.0f, {1.0f, 0.0f}}, {90.0f, {0.0f, 1.0f}}, {90.0f, {0.0f, 0.0f}}},
                true},
        PenCase{"a wall across on the centre's y does not close above",
                8,
                {{0.0f, {-1.0f, 0.0f}}, {0.0f, {1.0f, 0.0f}}, {90.0f, {0.0f, -1.0f}}, {90.0f, {0.0f, 0.0f}}},
                false},
        PenCase{"an upright wall on the centre's x closes left",
                8,
                {{0.0f, {0.0f, 0.0f}}, {0.0f, {1.0f, 0.0f}}, {90.0f, {0.0f, 1.0f}}, {90.0f, {0.0f, -1.0f}}},
                true},
        PenCase{"an upright wall on the centre's x does not close right",
                8,
                {{0.0f, {-1.0f, 0.0f}}, {0.0f, {0.0f, 0.0f}}, {90.0f, {0.0f, 1.0f}}, {90.0f, {0.0f, -1.0f}}},
                false}));

// Ties show the rounding: 45 is half a quarter and goes down to 0, 135 is one and a half and goes
// up to 180, and 225 is two and a half and goes back to 180. The result is not wrapped, so 315
// rests at 360, and negative angles keep their sign.
TEST(Level142Rules, WallsRestAtTheNearestRightAngleWithHalvesToTheEvenQuarter) {
    const struct {
        float angle;
        float rest;
    } cases[] = {{44.0f, 0.0f},    {45.0f, 0.0f},    {46.0f, 90.0f}, {135.0f, 180.0f},
                 {225.0f, 180.0f}, {315.0f, 360.0f}, {-45.0f, 0.0f}, {-100.0f, -90.0f}};
    for (const auto& c : cases) {
        // Adding 0.0f turns a negative zero, which rounding -45 can produce, into plain zero.
        EXPECT_FLOAT_EQ(Level142::RightAngleOf(c.angle) + 0.0f, c.rest) << c.angle;
    }
}

}  // namespace
