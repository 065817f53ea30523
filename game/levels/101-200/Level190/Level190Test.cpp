/*
 * Plays the level on simulated sensor readings and checks filling, draining, failing and winning.
 * Phone writes a reading into the device state and then advances one frame, so a test decides what
 * the level sees in each frame, with 60 frames counted as a second. The parameterised tests run on
 * both sensors, while the others use the gyroscope or call the static motion measures directly. A
 * harness has to be created before LevelOf or Phone is used, because both work on the level it
 * runs.
 */
#include "game/levels/101-200/Level190/Level190.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level190;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::UPRIGHT;
using Mode = Level190::MovementInputMode;

constexpr int LEVEL_ID = 190;
constexpr int CIRCLES = 4;
// Lying at an angle: still, whatever the angle.
const glm::vec3 TILTED{0.35f, -0.6f, -0.72f};

Level190& LevelOf() {
    return Plumwick::Testing::TheComponent<Level190>();
}

// How the player handles the phone, for either sensor.
class Phone {
public:
    // Keeps a reference to the harness, so the harness must outlive the phone.
    Phone(LevelHarness& harness, bool gyroscope) : _harness(harness), _gyroscope(gyroscope) {}

    // One frame of the phone waved about.
    void MoveFrame() {
        Engine::DeviceState& device = _harness.Device();
        if (_gyroscope) {
            // Scores about 0.41 + 0.1 * 1.0 = 0.51, well over the default movement threshold of
            // 0.15.
            device.userAcceleration = glm::vec3(0.4f, 0.1f, 0.0f);
            device.rotationRate = glm::vec3(1.0f, 0.0f, 0.0f);
        } else {
            // The swing changes sides every frame because the gravity estimate would soon settle
            // on a constant offset and read it as rest. Alternating by 0.6, the motion levels out
            // near 0.53, above both accelerometer thresholds, 0.3 and 0.45.
            _flip = !_flip;
            device.acceleration = UPRIGHT + glm::vec3(_flip ? 0.6f : -0.6f, 0.0f, 0.0f);
        }
        _harness.Frames(1);
    }
    void StillFrame() {
        Engine::DeviceState& device = _harness.Device();
        // Sets the readings of both sensors, so one method serves either mode. The gyroscope score
        // drops to zero at once, while the accelerometer needs some frames for its estimate to
        // reach the tilted pose.
        device.userAcceleration = glm::vec3(0.0f);
        device.rotationRate = glm::vec3(0.0f);
        device.acceleration = TILTED;
        _harness.Frames(1);
    }
    void Move(double seconds) {
        // The cast drops any part of a frame: 0.45 seconds makes 27 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            MoveFrame();
        }
    }
    void HoldStill(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            StillFrame();
        }
    }
    // Moves until the last circle's turn has begun.
    bool MoveUntilTheStillPhase(double maxSeconds = 15.0) {
        // The limit makes a level that never gets there return false instead of looping forever.
        // Three moving circles at 3 seconds each need about 9 of the 15 seconds.
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.0) && !LevelOf().IsInStopPhase(); ++i) {
            MoveFrame();
        }
        return LevelOf().IsInStopPhase();
    }

private:
    LevelHarness& _harness;
    bool _gyroscope;
    bool _flip = false;
};

LevelHarness::Options WithGyroscope(bool gyroscope) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // Captures the flag by value, since the lambda is called after this function has returned.
    // Setting the sensor at boot puts it in place before the level chooses its input mode.
    options.deviceAtBoot = [gyroscope](Engine::DeviceState& device) {
        device.hasGyroscope = gyroscope;
        device.acceleration = UPRIGHT;
    };
    return options;
}

std::string Instruction(LevelHarness& harness) {
    return harness.Get("Instruction").GetComponent<Engine::TextRenderer>()->Text();
}

// Counts every play since the harness began, so a test can tell one fail from two.
size_t FailSounds() {
    return Engine::Audio::Silent().PlaysOf(LevelOf().failSFX).size();
}

// The parameter is true for the gyroscope and false for the accelerometer.
class Level190SensorTest : public ::testing::TestWithParam<bool> {};

TEST_P(Level190SensorTest, MovingThenHoldingStillFillsEveryCircleAndWins) {
    LevelHarness harness(WithGyroscope(GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(LevelOf().ResolvedInputMode(), GetParam() ? Mode::Gyroscope : Mode::Accelerometer);
    Phone phone(harness, GetParam());
    phone.StillFrame();
    const std::string first = Instruction(harness);
    EXPECT_FALSE(first.empty());

    ASSERT_TRUE(phone.MoveUntilTheStillPhase());
    EXPECT_EQ(LevelOf().CurrentIndex(), CIRCLES - 1);
    phone.StillFrame();
    // Compares the two texts with each other rather than with fixed words, so the check doesn't
    // depend on the language.
    EXPECT_NE(Instruction(harness), first) << "the second instruction";
    // Leaves slack beyond the half second of ignored input and the 3 seconds of filling.
    phone.HoldStill(4.0);
    // After the win the index stands one past the last circle and no longer names one.
    EXPECT_EQ(LevelOf().CurrentIndex(), CIRCLES);
    EXPECT_FALSE(LevelOf().IsLevelActive());
    EXPECT_EQ(FailSounds(), 0u);
    // The success flow shows its advertisement before it reports the end.
    EXPECT_EQ(harness.RunUntilFinished(30.0), LevelFinishStatus::Success);
}

TEST_P(Level190SensorTest, MovingInTheStillPhaseBurstsTheCirclesAndStartsOver) {
    LevelHarness harness(WithGyroscope(GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Phone phone(harness, GetParam());
    phone.StillFrame();
    const std::string first = Instruction(harness);
    ASSERT_TRUE(phone.MoveUntilTheStillPhase());
    // Must outlast the half second of ignored input, or there would be no fill to compare with
    // later.
    phone.HoldStill(1.0);
    const float kept = LevelOf().CurrentFillAmount();
    EXPECT_GT(kept, 0.0f) << "filling while still";

    // A jolt shorter than the confirmation time is forgiven and the fill is kept.
    phone.Move(0.1);
    EXPECT_FALSE(LevelOf().IsProcessingFail());
    EXPECT_GE(LevelOf().CurrentFillAmount(), kept);

    // These 18 frames exceed the 0.2 second confirmation time by themselves, whether or not the
    // earlier jolt counts towards it.
    phone.Move(0.3);
    ASSERT_TRUE(LevelOf().IsProcessingFail());
    EXPECT_EQ(FailSounds(), 1u);
    harness.RunFor(0.3);
    for (int i = 0; i < CIRCLES; ++i) {
        const std::string ring = "Circle" + std::to_string(i + 1) + "Ring";
        EXPECT_FLOAT_EQ(harness.Get(ring).GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.0f) << ring;
    }
    // The gyroscope readings keep their last moving values during this run, so the first circle
    // may already be filling again. The index is still 0 because a circle takes 3 seconds.
    harness.RunFor(1.8);
    EXPECT_FALSE(LevelOf().IsProcessingFail());
    EXPECT_TRUE(LevelOf().IsLevelActive());
    EXPECT_EQ(LevelOf().CurrentIndex(), 0);
    EXPECT_FALSE(LevelOf().IsInStopPhase());
    EXPECT_EQ(Instruction(harness), first) << "the first instruction again";

    // The restart plays through to the win.
    ASSERT_TRUE(phone.MoveUntilTheStillPhase());
    phone.HoldStill(4.0);
    EXPECT_EQ(harness.RunUntilFinished(30.0), LevelFinishStatus::Success);
}

// Bool() yields false and true, so each TEST_P above runs once per sensor.
INSTANTIATE_TEST_SUITE_P(GyroscopeAndAccelerometer, Level190SensorTest, ::testing::Bool());

TEST(Level190Test, RestingUpToTheGracePeriodKeepsTheFillAndLongerDrainsIt) {
    LevelHarness harness(WithGyroscope(true));
    ASSERT_TRUE(harness.LevelOpen());
    Phone phone(harness, true);
    phone.Move(1.5);
    const float half = LevelOf().CurrentFillAmount();
    // 90 frames of 1/60 second over a 3 second fill give 0.5; the tolerance allows about five
    // frames of 1/180 each.
    EXPECT_NEAR(half, 0.5f, 0.03f) << "3 s a circle";
    // The mask has risen half the filler's height from its bottom edge.
    const Engine::Transform& mask = harness.Get("FillMask").GetTransform();
    const Engine::Transform& filler = harness.Get("Circle1Filler").GetTransform();
    EXPECT_NEAR(mask.LocalScale().y, half, 1e-4f);
    // The mask scales about its centre, so its centre rises by half the fill to keep the bottom
    // edge fixed. At a fill of 0.5 it lies 0.25 below the filler's centre.
    EXPECT_NEAR(mask.Position().y, filler.Position().y - 0.5f + half * 0.5f, 1e-3f);
    EXPECT_NEAR(mask.Position().x, filler.Position().x, 1e-4f);
    phone.HoldStill(0.2);
    EXPECT_NEAR(LevelOf().CurrentFillAmount(), half, 0.01f) << "within the grace period";
    // Brings the rest to 0.4 seconds, 0.15 past the grace period, while draining 0.5 at 10 a
    // second takes only 0.05. The exact zero below shows that the drain stops there.
    phone.HoldStill(0.2);
    EXPECT_EQ(LevelOf().CurrentFillAmount(), 0.0f) << "drained at 10 a second";
    EXPECT_EQ(LevelOf().CurrentIndex(), 0);
}

TEST(Level190Test, TheStillPhaseIgnoresEverythingForHalfASecond) {
    LevelHarness harness(WithGyroscope(true));
    ASSERT_TRUE(harness.LevelOpen());
    Phone phone(harness, true);
    ASSERT_TRUE(phone.MoveUntilTheStillPhase());
    // 27 frames stay just under the 0.5 second limit yet last longer than the 0.2 seconds that
    // would otherwise confirm a fail.
    phone.Move(0.45);
    EXPECT_FALSE(LevelOf().IsProcessingFail()) << "moving is ignored";
    EXPECT_EQ(LevelOf().CurrentFillAmount(), 0.0f) << "and nothing fills";
}

TEST(Level190Test, TheMotionMeasuresOfBothSensors) {
    const struct {
        glm::vec3 userAcceleration;
        glm::vec3 rotationRate;
        float score;
    } gyroscope[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0f},
        {{0.3f, 0.4f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.5f},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 4.0f}, 0.5f},
        {{0.1f, 0.0f, 0.0f}, {0.6f, 0.0f, 0.0f}, 0.16f},
    };
    // The two lengths are taken separately and then added: the last row gives 0.1 + 0.1 * 0.6 =
    // 0.16.
    for (const auto& c : gyroscope) {
        EXPECT_NEAR(Level190::GyroscopeMotionScore(c.userAcceleration, c.rotationRate), c.score, 1e-5f);
    }

    constexpr float DT = 1.0f / 60.0f;
    // Share of the gap that the estimate closes in one frame, about 0.21, so a jolt of 0.5 reads
    // as roughly 0.4.
    const float k = 1.0f - std::exp(-14.0f * DT);
    const struct {
        const char* name;
        glm::vec3 seed;
        glm::vec3 reading;
        float motion;
    } accelerometer[] = {
        {"at rest", UPRIGHT, UPRIGHT, 0.0f},
        {"a jolt: what the estimate has not followed", UPRIGHT, UPRIGHT + glm::vec3(0.5f, 0.0f, 0.0f),
         0.5f * (1.0f - k)},
        {"turned: the same until the estimate catches up", UPRIGHT, TILTED,
         glm::length(TILTED - UPRIGHT) * (1.0f - k)},
    };
    for (const auto& c : accelerometer) {
        glm::vec3 gravity{0.0f};
        bool seeded = false;
        EXPECT_EQ(Level190::AccelerometerMotion(c.seed, gravity, seeded, 14.0f, DT), 0.0f) << c.name;
        EXPECT_TRUE(seeded);
        EXPECT_EQ(gravity, c.seed) << "the first reading seeds the estimate";
        // Reuses the estimate seeded by the call above; the order of the two calls matters.
        EXPECT_NEAR(Level190::AccelerometerMotion(c.reading, gravity, seeded, 14.0f, DT), c.motion, 1e-5f)
            << c.name;
    }
    // Held at an angle, the estimate settles on it and the phone reads as still.
    glm::vec3 gravity{0.0f};
    bool seeded = false;
    Level190::AccelerometerMotion(UPRIGHT, gravity, seeded, 14.0f, DT);
    float motion = 1.0f;
    // Each frame leaves exp(-14 / 60) of the gap, so after 60 frames only exp(-14), under a
    // millionth, remains.
    for (int frame = 0; frame < 60; ++frame) {
        motion = Level190::AccelerometerMotion(TILTED, gravity, seeded, 14.0f, DT);
    }
    EXPECT_LT(motion, 0.01f);
}

}  // namespace
