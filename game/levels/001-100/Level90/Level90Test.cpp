/*
 * Tests the compass level in two layers. The rule tests call the static direction functions with
 * plain gravity vectors and headings; the level tests open the real level in a harness, change the
 * simulated device and let time run. They read progress from the fill material's clip value and
 * the triangles' fields, and check sounds and haptics through recorded plays and pulses. Filling
 * takes 3 seconds, so most run times are chosen to end just before or just after that mark.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/vec3.hpp>

#include "engine/async/Task.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/001-100/Level90/Level90.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelManager.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Direction = Plumwick::Levels::Level90::Direction;
using Plumwick::Levels::Level90;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::UPRIGHT;

constexpr int LEVEL_ID = 90;
constexpr const char* LOOP_SFX = "52_Sub_Bass_Loop";
constexpr const char* BELL_SFX = "20_Positive_Bell";

// Each direction owns a 90 degree sector centred on it, with the lower edge included: 44.9 is
// still north, 45.0 is already east. North wraps round zero, from 315 up to 45. Gravity is judged
// as well, so a good heading gives None when the phone is not upright.
TEST(Level90Rules, HeadingsWhileUprightGiveTheCompassDirections) {
    struct Case {
        glm::vec3 gravity;
        float heading;
        Direction expected;
    };
    const Case cases[] = {
        {UPRIGHT, 0.0f, Direction::North},
        {UPRIGHT, 44.9f, Direction::North},
        {UPRIGHT, 45.0f, Direction::East},
        {UPRIGHT, 134.9f, Direction::East},
        {UPRIGHT, 135.0f, Direction::South},
        {UPRIGHT, 225.0f, Direction::West},
        {UPRIGHT, 314.9f, Direction::West},
        {UPRIGHT, 315.0f, Direction::North},
        {UPRIGHT, 359.9f, Direction::North},
        // The top only just up enough, and tipped a little toward the face: still upright.
        {{0.0f, -0.75f, 0.35f}, 90.0f, Direction::East},
        // Tilted back so the top no longer points up.
        {{0.0f, -0.74f, 0.3f}, 90.0f, Direction::None},
        // Laid flat, face up and face down.
        {FLAT, 90.0f, Direction::None},
        {{0.0f, -0.8f, -0.36f}, 90.0f, Direction::None},
        {{0.0f, -0.8f, 0.36f}, 90.0f, Direction::None},
        // Upside down.
        {{0.0f, 1.0f, 0.0f}, 180.0f, Direction::None},
    };
    for (const Case& c : cases) {
        // The limits are the level's own defaults for portraitThreshold and faceUpDownTolerance. A
        // change of those defaults does not reach this test by itself.
        EXPECT_EQ(Level90::CompassDirection(c.gravity, c.heading, -0.75f, 0.35f), c.expected)
            << "heading " << c.heading << " gravity " << c.gravity.x << "," << c.gravity.y << ","
            << c.gravity.z;
    }
}

// Gravity points to the side that is down. With x at 1 the right side is down, so the top points
// left, which stands for west. A side counts from 0.65 on, that value included, so a diagonal of
// 0.6 and -0.6 reaches no side and gives None.
TEST(Level90Rules, TheScreenOrientationStandsInForTheCompass) {
    struct Case {
        const char* hold;
        glm::vec3 gravity;
        Direction expected;
    };
    const Case cases[] = {
        {"portrait", UPRIGHT, Direction::North},
        {"top to the left", {1.0f, 0.0f, 0.0f}, Direction::West},
        {"upside down", {0.0f, 1.0f, 0.0f}, Direction::South},
        {"top to the right", {-1.0f, 0.0f, 0.0f}, Direction::East},
        {"just at the side threshold", {0.65f, -0.3f, 0.0f}, Direction::West},
        {"diagonal", {0.6f, -0.6f, 0.0f}, Direction::None},
        {"diagonal the other way", {-0.64f, 0.64f, 0.2f}, Direction::None},
        // Portrait is tested first: a hold that passes both counts as north.
        {"portrait and side at once", {0.7f, -0.7f, 0.0f}, Direction::North},
        {"laid flat", FLAT, Direction::None},
        {"portrait but leaning back", {0.0f, -0.9f, 0.4f}, Direction::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level90::OrientationDirection(c.gravity, 0.65f, 0.35f), c.expected) << c.hold;
    }
}

// Looked up on each call and not kept, so it still finds the level after a test has opened it a
// second time.
Level90& LevelOf() {
    return Plumwick::Testing::TheComponent<Level90>();
}

// Throws when no triangle has the direction, so a wrongly built scene ends the test with a message
// and not with a bad reference.
const Level90::Triangle& TriangleOf(Direction direction) {
    for (const Level90::Triangle& triangle : LevelOf().triangles) {
        if (triangle.direction == direction) {
            return triangle;
        }
    }
    throw std::logic_error("no triangle for that direction");
}

// The value runs backwards: a smaller clip is a fuller triangle. After 1.5 of 3 seconds it reads
// about 0.5.
float ClipOf(Direction direction) {
    return TriangleOf(direction).TriangleFillingSpriteRenderer->GetMaterial().GetFloat(
        Engine::Material::CLIP_UV_UP);
}

size_t PlaysOf(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Upright, facing `heading`, through the gyroscope's gravity.
void Face(LevelHarness& harness, float heading) {
    // Sets gravity and not acceleration, so it steers the level only while gravity is read from
    // the gyroscope. The tests on the accelerometer set acceleration themselves.
    harness.Device().gravity = UPRIGHT;
    harness.Device().compassTrueHeading = heading;
}

// Walks through a whole game: the modes picked on a full device, one fill watched closely at its
// middle and end, then the other three and the win. A clip of 0.5 after 1.5 seconds also means
// that the level's start delay must be over before the phone is turned.
TEST(Level90Test, FacingEachDirectionForThreeSecondsFillsItsTriangleAndAllFourWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Has to exist before the first fill starts, or the early pulses would be missing from the
    // counts below.
    HapticsOn haptics;
    EXPECT_EQ(LevelOf().ResolvedGravityInputMode(), Level90::GravityInputMode::Gyroscope);
    EXPECT_EQ(LevelOf().ResolvedDirectionInputMode(), Level90::DirectionInputMode::Compass);
    Face(harness, 10.0f);
    harness.RunFor(1.5);
    EXPECT_NEAR(ClipOf(Direction::North), 0.5f, 0.05f) << "half of the three seconds";
    EXPECT_TRUE(Engine::Audio::IsSoundGroupPlaying(LOOP_SFX));
    // One soft pulse every 0.2 s while filling.
    EXPECT_NEAR(static_cast<double>(haptics.PresetCount(Engine::HapticPreset::SoftImpact)), 8.0, 1.0);
    // Brings the fill to 3.1 seconds, just past the 3 it needs.
    harness.RunFor(1.6);
    EXPECT_TRUE(TriangleOf(Direction::North).IsFilled);
    EXPECT_FLOAT_EQ(ClipOf(Direction::North), 0.0f);
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(LOOP_SFX)) << "the loop ends with the fill";
    EXPECT_EQ(PlaysOf(BELL_SFX), 1u);

    // The headings lie off the sector centres on purpose of range: 100 is within 45 to 135, 200
    // within 135 to 225 and 300 within 225 to 315. Each hold of 3.2 seconds leaves 0.2 to spare.
    for (const auto& [heading, direction] :
         {std::pair{100.0f, Direction::East}, std::pair{200.0f, Direction::South},
          std::pair{300.0f, Direction::West}}) {
        Face(harness, heading);
        harness.RunFor(3.2);
        EXPECT_TRUE(TriangleOf(direction).IsFilled) << heading;
    }
    EXPECT_EQ(PlaysOf(BELL_SFX), 4u);
    // One light pulse for each finished triangle, counted apart from the soft pulses during the
    // fill.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 4u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level90Test, WithoutAGyroscopeTheScreenOrientationFillsTheTriangles) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // Taken away at boot, so that the gyroscope is already missing when the level picks its input
    // modes.
    options.deviceAtBoot = [](Engine::DeviceState& device) { device.hasGyroscope = false; };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(LevelOf().ResolvedGravityInputMode(), Level90::GravityInputMode::Accelerometer);
    EXPECT_EQ(LevelOf().ResolvedDirectionInputMode(), Level90::DirectionInputMode::DeviceOrientationFallback);
    // A compass heading means nothing here.
    harness.Device().compassTrueHeading = 90.0f;
    const struct {
        glm::vec3 acceleration;
        Direction direction;
    } holds[] = {{UPRIGHT, Direction::North},
                 {{-1.0f, 0.0f, 0.0f}, Direction::East},
                 {{0.0f, 1.0f, 0.0f}, Direction::South},
                 {{1.0f, 0.0f, 0.0f}, Direction::West}};
    // Fills all four by turning the screen alone. The hold is 3.6 seconds, longer than in the
    // compass test, because the accelerometer's value is smoothed and needs a moment to swing over
    // to the new side.
    for (const auto& hold : holds) {
        harness.Device().acceleration = hold.acceleration;
        harness.RunFor(3.6);
        EXPECT_TRUE(TriangleOf(hold.direction).IsFilled) << static_cast<int>(hold.direction);
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The two inputs are resolved separately: a gyroscope that is present but fails to start moves
// gravity to the accelerometer, while the direction still comes from the compass.
TEST(Level90Test, WhenEnablingTheGyroscopeFailsGravityComesFromTheAccelerometer) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [](Engine::DeviceState& device) { device.gyroscopeEnableFails = true; };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(LevelOf().ResolvedGravityInputMode(), Level90::GravityInputMode::Accelerometer);
    EXPECT_EQ(LevelOf().ResolvedDirectionInputMode(), Level90::DirectionInputMode::Compass);
    harness.Device().acceleration = UPRIGHT;
    harness.Device().compassTrueHeading = 180.0f;
    // The 3 seconds of filling plus 1.2 for the smoothed gravity to settle upright.
    harness.RunFor(4.2);
    EXPECT_TRUE(TriangleOf(Direction::South).IsFilled);
}

// Opened afresh while the phone already faces north, the level waits a second before it measures.
TEST(Level90Test, NothingIsMeasuredInTheFirstSecond) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Face(harness, 0.0f);
    Engine::Task<bool> start =
        Plumwick::GameServices::Instance()->LevelManager()->StartLevelAsync(std::to_string(LEVEL_ID));
    // The old and the new level have the same type, so finding one does not tell which it is. A
    // level counts as fresh only once a frame has passed in which none was found.
    bool gone = false;
    Level90* fresh = nullptr;
    // The limit of 600 frames ends the wait when the new level does not come; the assertion after
    // the loop then fails.
    for (int i = 0; i < 600 && fresh == nullptr; ++i) {
        harness.Frames(1);
        Level90* found = Engine::FindObjectOfType<Level90>();
        gone = gone || found == nullptr;
        fresh = gone ? found : nullptr;
    }
    ASSERT_NE(fresh, nullptr);
    // Stays under the START_DELAY of 1 second. The later 0.5 brings the total to 1.4, so about 0.4
    // seconds of filling can show.
    harness.RunFor(0.9);
    EXPECT_FALSE(LevelOf().initiated);
    EXPECT_FLOAT_EQ(ClipOf(Direction::North), 1.0f);
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(LOOP_SFX));
    harness.RunFor(0.5);
    EXPECT_TRUE(LevelOf().initiated);
    EXPECT_LT(ClipOf(Direction::North), 1.0f);
}

// Each way of breaking off a fill, from a triangle half full.
TEST(Level90Test, TurningAwayTiltingOrLayingFlatResetsTheUnfinishedFill) {
    struct Case {
        const char* move;
        glm::vec3 gravity;
        float heading;
    };
    // Each case breaks one condition. The tilt has y at -0.6, which misses the -0.75 for upright,
    // while its z of -0.3 is still within the 0.35 allowed for lying flat.
    const Case cases[] = {
        {"turning to the next direction", UPRIGHT, 90.0f},
        {"tilting the top away", {0.0f, -0.6f, -0.3f}, 0.0f},
        {"laying it flat", FLAT, 0.0f},
    };
    // Each case gets its own harness, so no fill or pose is carried over from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        LevelHarness harness(LevelHarness::Level(LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        Face(harness, 0.0f);
        // Long enough for a clear fill but short of the 3 seconds after which the triangle would
        // be filled for good and could not be reset.
        harness.RunFor(2.5);
        ASSERT_LT(ClipOf(Direction::North), 0.6f);
        harness.Device().gravity = c.gravity;
        harness.Device().compassTrueHeading = c.heading;
        // Longer than RESET_SECONDS, so the 0.2 second tween back to empty has ended when the clip
        // is read.
        harness.RunFor(0.3);
        EXPECT_FLOAT_EQ(ClipOf(Direction::North), 1.0f) << "eased back to empty in 0.2 s";
        EXPECT_FLOAT_EQ(TriangleOf(Direction::North).CurrentFilledTime, 0.0f);
        EXPECT_FALSE(TriangleOf(Direction::North).IsFilled);

        // Back to north: the fill starts again from nothing.
        Face(harness, 0.0f);
        // Two seconds tell a real reset from a paused fill: had the first 2.5 seconds been kept,
        // the triangle would be full after another 0.5. With 1.2 more it has 3.2 and is full.
        harness.RunFor(2.0);
        EXPECT_FALSE(TriangleOf(Direction::North).IsFilled);
        harness.RunFor(1.2);
        EXPECT_TRUE(TriangleOf(Direction::North).IsFilled);
    }
}

// A filled triangle keeps its fill when the phone turns away and starts no new loop when it comes
// back, whereas the unfinished east triangle is emptied.
TEST(Level90Test, FacingAFilledTriangleAgainDoesNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Face(harness, 0.0f);
    harness.RunFor(4.2);
    ASSERT_TRUE(TriangleOf(Direction::North).IsFilled);
    Face(harness, 90.0f);
    harness.RunFor(1.0);
    Face(harness, 0.0f);
    // Cleared after the phone has turned back but before any frame runs, so the loops of the
    // earlier north and east fills are not counted.
    Engine::Audio::Silent().ClearRecord();
    harness.RunFor(1.0);
    EXPECT_EQ(PlaysOf(LOOP_SFX), 0u);
    EXPECT_FLOAT_EQ(ClipOf(Direction::North), 0.0f);
    EXPECT_FLOAT_EQ(ClipOf(Direction::East), 1.0f) << "east's half fill was reset";
}

// Left while a triangle fills, the level takes its loop with it.
TEST(Level90Test, LeavingTheLevelMidFillStopsTheLoop) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Face(harness, 0.0f);
    harness.RunFor(1.5);
    ASSERT_TRUE(Engine::Audio::IsSoundGroupPlaying(LOOP_SFX));
    // Opening another level is what removes this one while its loop is still playing.
    Engine::Task<bool> start = Plumwick::GameServices::Instance()->LevelManager()->StartLevelAsync(1);
    for (int i = 0; i < 600 && !start.IsCompleted(); ++i) {
        harness.Frames(1);
    }
    // Completion is tested first, so the result is read only from a task that has ended.
    ASSERT_TRUE(start.IsCompleted() && start.Result());
    // Two more frames give the old level time to go before the test looks for it.
    harness.Frames(2);
    EXPECT_EQ(Engine::FindObjectOfType<Level90>(), nullptr);
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(LOOP_SFX));
}

}  // namespace
