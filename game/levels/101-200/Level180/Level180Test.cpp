/*
 * Drives the level as a player would, with finger strokes and simulated sensor values, and checks
 * cells, world positions, sounds, haptics and the finish. Swipe and Tilt let a move play out
 * before they return, so a test can read the cells straight after. The tilt cooldown lasts longer
 * than that, and a test that needs a second slide waits it out itself. The full solution runs on
 * both sensors, while the slide table uses the gyroscope alone, since both sensors end in
 * MovePentagons. The tilt rules are tested as plain functions with no level open.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level180/Level180.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level180;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;
using Mode = Level180::TiltInputMode;

constexpr int LEVEL_ID = 180;
constexpr const char* GRAVITY_SFX = "112_Sub_Bass_Transition_Short";
constexpr const char* MOVE_SFX = "147_Move_Whoosh_Short";
constexpr const char* WIN_SFX = "131_Warp_Teleport_Flare";
// One step or slide (0.3 s) with room to spare, and the tilt cooldown (2 s) plus a little.
constexpr double STEP_SECONDS = 0.45;
constexpr double COOLDOWN_SECONDS = 2.05;

const glm::ivec2 RIGHT{1, 0};
const glm::ivec2 UP{0, 1};
const glm::ivec2 LEFT{-1, 0};
const glm::ivec2 DOWN{0, -1};

Level180& LevelOf() {
    return TheComponent<Level180>();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// The sensors are set at boot because the level picks its input mode once, in Start; a gyroscope
// added later would not be used.
LevelHarness::Options Phone(bool gyroscope) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [gyroscope](Engine::DeviceState& device) {
        device.hasGyroscope = gyroscope;
        device.acceleration = FLAT;
    };
    return options;
}

// A finger stroke across the board from the ball's cell, then the step's time.
void Swipe(LevelHarness& harness, glm::ivec2 direction) {
    const glm::vec3 from = harness.Get("Ball").GetTransform().Position();
    // Four moves of 0.15 make a stroke of 0.6 world units, twice the scene's swipe length of 0.3.
    const glm::vec3 step = glm::vec3(glm::vec2(direction), 0.0f) * 0.15f;
    harness.Press(harness.ScreenPointOfWorld(from));
    for (int i = 1; i <= 4; ++i) {
        harness.MoveTo(harness.ScreenPointOfWorld(from + step * static_cast<float>(i)));
    }
    harness.Release(harness.ScreenPointOfWorld(from + step * 4.0f));
    harness.RunFor(STEP_SECONDS);
}

// A quick tip of the phone, by the sensor the level chose: a burst of rotation rate, or a jolt
// big enough for the smoothed acceleration to change by more than the threshold in one frame.
void Tilt(LevelHarness& harness, glm::ivec2 direction) {
    if (LevelOf().ResolvedInputMode() == Mode::Gyroscope) {
        // x tips the top away (negative: up), y turns the phone sideways (positive: right).
        harness.Device().rotationRate =
            glm::vec3(-static_cast<float>(direction.y), static_cast<float>(direction.x), 0.0f);
        // A rate of 1 rad/s is twice the level's threshold, so the first frame can start the
        // slide. The lock and the cooldown then leave the second frame without effect.
        harness.Frames(2);
        harness.Device().rotationRate = glm::vec3(0.0f);
    } else {
        harness.Device().acceleration = FLAT + glm::vec3(glm::vec2(direction) * 3.5f, 0.0f);
        harness.Frames(2);
        // Going flat again does not slide the pieces back. The cooldown stops the readings, and
        // once they resume the smoothed value eases home by only about 0.015 g in a frame.
        harness.Device().acceleration = FLAT;
    }
    harness.RunFor(STEP_SECONDS);
}

// Call this when the slides have ended. GridPosition changes as a slide starts, so the position
// check would fail while a pentagon is still on its way.
std::vector<glm::ivec2> PentagonCells() {
    std::vector<glm::ivec2> cells;
    for (const Level180::Pentagon& pentagon : LevelOf().pentagons) {
        cells.push_back(pentagon.GridPosition);
        const glm::vec3 at = pentagon.Object->Position();
        const glm::vec3 expected = LevelOf().GridToWorld(pentagon.GridPosition);
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << "a pentagon rests on its cell";
        EXPECT_NEAR(at.y, expected.y, 1e-3f);
    }
    return cells;
}

class Level180Solve : public ::testing::TestWithParam<bool> {};

TEST_P(Level180Solve, TippingThePentagonsOutOfTheWayLetsTheBallOutThroughTheGap) {
    const bool gyroscope = GetParam();
    LevelHarness harness(Phone(gyroscope));
    ASSERT_TRUE(harness.LevelOpen());
    // Gives the level time to start and to take its first accelerometer sample, which only seeds
    // the filter and can never cause a slide.
    harness.RunFor(0.5);
    EXPECT_EQ(LevelOf().ResolvedInputMode(), gyroscope ? Mode::Gyroscope : Mode::Accelerometer);
    HapticsOn haptics;

    // The ball goes from (2, 1) to (3, 1), the tilt brings the four pentagons together in column
    // 4, and the ball steps up into the freed (3, 2).
    Swipe(harness, RIGHT);
    Tilt(harness, RIGHT);
    Swipe(harness, UP);
    harness.RunFor(COOLDOWN_SECONDS);
    // Column 4 packs down into rows 0 to 3, which empties (4, 4), the cell to the right of the
    // exit cell.
    Tilt(harness, DOWN);
    harness.RunFor(COOLDOWN_SECONDS);
    // The ball in (3, 2) holds back the pentagon in (4, 2). The other three cross to column 0, and
    // that frees (4, 3) for the ball.
    Tilt(harness, LEFT);
    EXPECT_EQ(PentagonCells(), (std::vector<glm::ivec2>{{4, 2}, {0, 0}, {0, 3}, {0, 1}}))
        << "the one beside the ball stays";
    // The ball goes from (3, 2) by way of (3, 3), (4, 3) and (4, 4) into (3, 4), round the walls
    // to the left of and below the exit cell.
    for (const glm::ivec2 direction : {UP, RIGHT, UP, LEFT}) {
        Swipe(harness, direction);
    }
    EXPECT_EQ(LevelOf().playerBall.GridPosition, glm::ivec2(3, 4));
    EXPECT_FALSE(harness.FinishStatus().has_value());
    Swipe(harness, UP);
    EXPECT_EQ(Plays(WIN_SFX), 1u);
    // Two steps among the tilts and four on the way round make six. The stroke that leaves the
    // grid plays the win sound instead.
    EXPECT_EQ(Plays(MOVE_SFX), 6u);
    EXPECT_EQ(Plays(GRAVITY_SFX), 3u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 6u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 3u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
    EXPECT_TRUE(LevelOf().IsInputLocked()) << "locked for good once out";
    // Leaving takes 0.3 s for the step and 1 s for the flight. Swipe has already run 0.45 s of
    // that, so 1.2 s more is enough.
    harness.RunFor(1.2);
    EXPECT_NEAR(harness.Get("Ball").GetTransform().Position().y, Level180::EXIT_FLIGHT_Y, 1e-3f);
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Sensors, Level180Solve, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Gyroscope" : "Accelerometer"; });

// One tilt from the start (after the swipes, if any): where the pentagons come to rest.
struct Slide {
    std::vector<glm::ivec2> swipes;
    glm::ivec2 tilt;
    // Listed in the order of the scene's pentagons, whose start cells are (4, 3), (4, 0), (3, 4)
    // and (3, 2).
    std::vector<glm::ivec2> pentagons;
    const char* why;
};

class Level180SlideTest : public ::testing::TestWithParam<Slide> {};

TEST_P(Level180SlideTest, EveryPentagonSlidesUntilAWallTheEdgeAnotherPieceOrTheBall) {
    const Slide& slide = GetParam();
    LevelHarness harness(Phone(true));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    for (const glm::ivec2 swipe : slide.swipes) {
        Swipe(harness, swipe);
    }
    // Read after the swipes, so that the comparison below judges the tilt alone.
    const glm::ivec2 ball = LevelOf().playerBall.GridPosition;
    Tilt(harness, slide.tilt);
    EXPECT_EQ(PentagonCells(), slide.pentagons) << slide.why;
    EXPECT_EQ(LevelOf().playerBall.GridPosition, ball) << "the ball is never pushed";
    EXPECT_EQ(Plays(GRAVITY_SFX), 1u);
}

// The ball starts at (2, 1). Traced for UP: (3, 4) is already at the top, (4, 3) rises to (4, 4),
// (3, 2) rises to (3, 3) and meets the wall, and (4, 0) comes last and stops at (4, 3) under the
// first.
INSTANTIATE_TEST_SUITE_P(
    Tilts, Level180SlideTest,
    ::testing::Values(
        Slide{{},
              DOWN,
              {{4, 1}, {4, 0}, {3, 4}, {3, 0}},
              "the upper of two stops on the lower; a wall holds the top one"},
        Slide{{}, UP, {{4, 4}, {4, 3}, {3, 4}, {3, 3}}, "one stops under a wall, one under another pentagon"},
        Slide{{}, LEFT, {{0, 3}, {0, 0}, {3, 4}, {0, 2}}, "across the board; the wall beside the exit holds"},
        Slide{{}, RIGHT, {{4, 3}, {4, 0}, {4, 4}, {4, 2}}, "those at the edge stay"},
        Slide{{RIGHT}, DOWN, {{4, 1}, {4, 0}, {3, 4}, {3, 2}}, "the ball stops the one above it"}));

TEST(Level180Test, AfterASlideTiltsWaitTwoSecondsWhileSwipesWorkAsSoonAsItEnds) {
    LevelHarness harness(Phone(true));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Tilt(harness, UP);
    ASSERT_EQ(Plays(GRAVITY_SFX), 1u);
    EXPECT_FALSE(LevelOf().IsInputLocked());
    // The cooldown began with the slide, so about half a second of its 2 s has gone by.
    EXPECT_GT(LevelOf().TiltCooldown(), 1.0f);
    const std::vector<glm::ivec2> raised = PentagonCells();

    // The raised pentagons have room to fall, so unchanged cells show that the tilt was held back
    // and not merely blocked.
    Tilt(harness, DOWN);
    EXPECT_EQ(Plays(GRAVITY_SFX), 1u) << "cooling down";
    EXPECT_EQ(PentagonCells(), raised);
    Swipe(harness, UP);
    EXPECT_EQ(LevelOf().playerBall.GridPosition, glm::ivec2(2, 2)) << "swipes do not wait for the cooldown";

    harness.RunFor(COOLDOWN_SECONDS);
    Tilt(harness, DOWN);
    EXPECT_EQ(Plays(GRAVITY_SFX), 2u);
}

TEST(Level180Test, BlockedSwipesAndAClimbOutOfAnyOtherColumnDoNothing) {
    LevelHarness harness(Phone(true));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Two steps bring the ball to column 0 and the third meets the edge. Blocked swipes make no
    // sound, so with the one step up the count below is 3.
    Swipe(harness, LEFT);
    Swipe(harness, LEFT);
    Swipe(harness, LEFT);
    EXPECT_EQ(LevelOf().playerBall.GridPosition, glm::ivec2(0, 1)) << "the grid's edge";
    Swipe(harness, UP);
    EXPECT_EQ(LevelOf().playerBall.GridPosition, glm::ivec2(0, 2));
    Swipe(harness, UP);
    EXPECT_EQ(LevelOf().playerBall.GridPosition, glm::ivec2(0, 2)) << "a wall";
    EXPECT_EQ(Plays(MOVE_SFX), 3u);

    Swipe(harness, RIGHT);
    Swipe(harness, RIGHT);
    // From (2, 2) two steps reach row 4. The third already meets the top edge, because only column
    // 3 has an exit cell above it.
    for (int i = 0; i < 3; ++i) {
        Swipe(harness, UP);
    }
    EXPECT_EQ(LevelOf().playerBall.GridPosition, glm::ivec2(2, 4));
    Swipe(harness, UP);
    EXPECT_EQ(LevelOf().playerBall.GridPosition, glm::ivec2(2, 4)) << "no way out above the third column";
    EXPECT_EQ(Plays(WIN_SFX), 0u);
    EXPECT_FALSE(LevelOf().IsInputLocked());
    harness.RunFor(3.0);
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

TEST(Level180Test, WithTheAccelerometerASlowSteadyTiltNeverSlides) {
    LevelHarness harness(Phone(false));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    ASSERT_EQ(LevelOf().ResolvedInputMode(), Mode::Accelerometer);
    // A full g sideways over two seconds: the smoothed value never changes by 0.18 g in a frame.
    for (int frame = 1; frame <= 120; ++frame) {
        // The input rises by 1/120 g, about 0.008, in a frame. The smoothed value trails it and
        // changes by no more than that, far below the threshold.
        harness.Device().acceleration = FLAT + glm::vec3(static_cast<float>(frame) / 120.0f, 0.0f, 0.0f);
        harness.Frames(1);
    }
    // Lets the smoothed value catch up with the tilt, now held still, which must not cause a slide
    // either.
    harness.RunFor(1.0);
    EXPECT_EQ(Plays(GRAVITY_SFX), 0u);
}

// Rotation rates and smoothed-acceleration changes at and around the thresholds.
struct TiltCase {
    glm::vec3 rate;
    std::optional<glm::ivec2> expected;
};

// Exactly 0.5 is not enough. In (-0.6, 3.0) x passes and wins although y is five times as fast; in
// (0.4, -0.6) x falls short, so y decides. Rotation about z plays no part.
TEST(Level180Tilt, TheGyroscopeRateMustPassItsThresholdAndTippingWinsOverTurning) {
    const TiltCase cases[] = {
        {{0.5f, 0.0f, 0.0f}, std::nullopt}, {{0.51f, 0.0f, 0.0f}, DOWN},  {{-0.51f, 0.0f, 0.0f}, UP},
        {{0.0f, 0.5f, 0.0f}, std::nullopt}, {{0.0f, 0.51f, 0.0f}, RIGHT}, {{0.0f, -0.51f, 0.0f}, LEFT},
        {{-0.6f, 3.0f, 0.0f}, UP},          {{0.4f, -0.6f, 0.0f}, LEFT},  {{0.0f, 0.0f, 5.0f}, std::nullopt},
    };
    for (const TiltCase& tilt : cases) {
        EXPECT_EQ(Level180::GyroscopeTilt(tilt.rate, 0.5f, 0.5f), tilt.expected)
            << "rate " << tilt.rate.x << ", " << tilt.rate.y << ", " << tilt.rate.z;
    }
}

struct DeltaCase {
    float dx;
    float dy;
    Level180::AccelerometerRule rule;
    std::optional<glm::ivec2> expected;
    const char* why;
};

TEST(Level180Tilt, AnAccelerationChangeMustPassItsThresholdAndDominateTheOtherAxis) {
    const Level180::AccelerometerRule standard;
    // Inversion flips the direction alone. The size tests use absolute values, so the same change
    // passes under both rules.
    Level180::AccelerometerRule inverted;
    inverted.invertX = true;
    inverted.invertY = true;
    const DeltaCase cases[] = {
        {0.18f, 0.0f, standard, std::nullopt, "at the threshold"},
        {0.19f, 0.0f, standard, RIGHT, "past it"},
        {-0.19f, 0.0f, standard, LEFT, "past it the other way"},
        {0.0f, 0.19f, standard, UP, "up"},
        {0.0f, -0.19f, standard, DOWN, "down"},
        {0.28f, 0.2f, standard, RIGHT, "x exactly 1.4 times y"},
        {0.27f, 0.2f, standard, std::nullopt, "neither axis dominates"},
        {0.2f, 0.28f, standard, UP, "y exactly 1.4 times x"},
        {0.3f, 0.3f, standard, std::nullopt, "a diagonal"},
        {0.19f, 0.0f, inverted, LEFT, "inverted x"},
        {0.0f, 0.19f, inverted, DOWN, "inverted y"},
    };
    for (const DeltaCase& delta : cases) {
        EXPECT_EQ(Level180::AccelerometerTilt(delta.dx, delta.dy, delta.rule), delta.expected) << delta.why;
    }
}

TEST(Level180Grid, WorldPositionsRoundToTheNearestCellAndHalvesToTheEvenOne) {
    LevelHarness harness(Phone(true));
    ASSERT_TRUE(harness.LevelOpen());
    Level180& level = LevelOf();
    EXPECT_EQ(level.playerBall.GridPosition, glm::ivec2(2, 1)) << "placed on its cell at the start";
    // A grid whose halves are exact in binary, so each half-way case is truly half-way.
    level.cellSize = 2.0f;
    // Changed after the start, so the pieces stay where they are and the two conversions alone are
    // tested on the new grid.
    level.gridOrigin = {0.5f, -1.0f, 0.0f};
    // Positions are given in cells. Both 1.5 and 2.5 go to 2, and -0.5 and 0.5 go to 0; rounding
    // halves upwards would give 3 for 2.5 and 1 for 0.5.
    const struct {
        glm::vec2 cells;
        glm::ivec2 expected;
    } cases[] = {
        {{0.0f, 0.0f}, {0, 0}}, {{0.25f, 1.75f}, {0, 2}}, {{0.5f, 1.5f}, {0, 2}},
        {{2.5f, 3.5f}, {2, 4}}, {{-0.5f, 4.5f}, {0, 4}},  {{3.5f, 2.25f}, {4, 2}},
    };
    for (const auto& position : cases) {
        // For 1.5 cells along y this gives -1 + 1.5 * 2 = 2. WorldToGrid turns that back into (2 +
        // 1) / 2 = 1.5 and rounds it to 2.
        const glm::vec3 world = level.gridOrigin + glm::vec3(position.cells * level.cellSize, 0.0f);
        EXPECT_EQ(level.WorldToGrid(world), position.expected)
            << position.cells.x << ", " << position.cells.y;
        // A cell's centre must come back as the same cell, as the snap at the level's start relies
        // on it.
        EXPECT_EQ(level.WorldToGrid(level.GridToWorld(position.expected)), position.expected);
    }
}

}  // namespace
