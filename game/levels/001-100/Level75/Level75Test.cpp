/*
 * Plays Level75 through a headless harness with a scripted device, and checks its lap arithmetic
 * apart from any scene. The played tests open the level, set a rotation rate or a gravity vector
 * on the device, run frames, and then read the lap count, texts and fill back from the scene.
 * LevelOf and the two turning helpers are shared by these tests and need a level that has opened,
 * which is why the tests assert LevelOpen first. The Level75Rules tests at the end call
 * LapsNeeded, LapCounter and AccelerometerRate directly, so a failure there points at the
 * arithmetic and not at input or scene wiring.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/content/LocalizedString.h"
#include "engine/device/Device.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/levels/001-100/Level75/Level75.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level75;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Mode = Level75::OrbitInputMode;

constexpr int LEVEL_ID = 75;
constexpr float TWO_PI = Level75::TWO_PI;
// Clockwise, the counted way: a lap in about two seconds.
constexpr float TURN_RATE = -3.0f;

// Dereferences the component without a check, so the scene must hold a "Level75" object with a
// Level75 on it. The reference is valid only as long as the harness lives.
Level75& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level75").GetComponent<Level75>();
}

float Fill(LevelHarness& harness) {
    return harness.Get("ProgressFill").GetComponent<Engine::Image>()->FillAmount();
}

std::string LapsText(LevelHarness& harness) {
    return harness.Get("LapsText").GetComponent<Engine::TextRenderer>()->Text();
}

// Turns by gyroscope until the level has counted `laps` more, or gives up.
void TurnLapsByGyroscope(LevelHarness& harness, int laps) {
    Level75& level = LevelOf(harness);
    // The target is relative to the laps still left, so calls can follow one another: from 3 left,
    // a call for 1 stops at 2, and a later call for 2 stops at 0.
    const int target = level.RemainingLaps() - laps;
    harness.Device().rotationRate = glm::vec3(0.0f, 0.0f, TURN_RATE);
    // The cap keeps a level that never counts from hanging the test. At 60 frames a second, 600
    // frames turn 30 radians, between four and five laps. Reaching the cap raises no failure here,
    // so callers check RemainingLaps or LevelCompleted themselves.
    for (int i = 0; i < 600 && level.RemainingLaps() > target; ++i) {
        harness.Frames(1);
    }
    // The turning stops before the helper returns, and one more frame lets the level see the zero
    // rate. Otherwise the laps would go on while the caller makes its checks.
    harness.Device().rotationRate = glm::vec3(0.0f);
    harness.Frames(1);
}

TEST(Level75Test, ThreeGyroscopeLapsClockwiseShowThePlayButtonWhichWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Level75& level = LevelOf(harness);
    EXPECT_EQ(level.ResolvedInputMode(), Mode::Gyroscope);
    EXPECT_EQ(LapsText(harness), "Laps left: 3");
    EXPECT_FALSE(harness.Get("PlayButton").ActiveSelf());

    const glm::vec3 ballStart = harness.Get("Ball").GetTransform().Position();
    harness.Device().rotationRate = glm::vec3(0.0f, 0.0f, TURN_RATE);
    harness.RunFor(1.0);
    // One second at 3 radians a second is 3 of the 6.28 in a lap, a fill of about 0.48. The wide
    // bounds leave room for a frame more or less and for any smoothing.
    EXPECT_GT(Fill(harness), 0.3f);
    EXPECT_LT(Fill(harness), 0.7f);
    // Three radians is nearly half a circle, where the distance from the start is close to its
    // largest, so this check has a wide margin.
    EXPECT_GT(glm::length(harness.Get("Ball").GetTransform().Position() - ballStart), 1.0f)
        << "the ball orbits";

    TurnLapsByGyroscope(harness, 1);
    EXPECT_EQ(level.RemainingLaps(), 2);
    EXPECT_EQ(LapsText(harness), "Laps left: 2");
    // Tapped on purpose while the button is still inactive: the level must not finish from it.
    harness.Tap("PlayButton");
    harness.Frames(2);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "the button is hidden before the last lap";

    TurnLapsByGyroscope(harness, 2);
    EXPECT_TRUE(level.LevelCompleted());
    EXPECT_EQ(LapsText(harness), "Laps left: 0");
    harness.RunFor(0.5);
    EXPECT_TRUE(harness.Get("PlayButton").ActiveSelf());
    // The position is taken after the level has settled for half a second, and then the device
    // turns again. The comparison is exact because a completed level must ignore the input, not
    // just slow down.
    const glm::vec3 frozen = harness.Get("Ball").GetTransform().Position();
    harness.Device().rotationRate = glm::vec3(0.0f, 0.0f, TURN_RATE);
    harness.RunFor(0.3);
    EXPECT_EQ(harness.Get("Ball").GetTransform().Position(), frozen) << "the ball stops after the laps";
    harness.Tap("PlayButton");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level75Test, TurningTheWrongWayLowersTheProgressAndAFullLapOfItClearsIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Level75& level = LevelOf(harness);
    harness.Device().rotationRate = glm::vec3(0.0f, 0.0f, TURN_RATE);
    harness.RunFor(1.0);
    const float forward = level.LapProgress();
    // About 3 is expected here. The assertion makes sure there is enough progress for the drop of
    // more than 1 that is checked next.
    ASSERT_GT(forward, 2.0f);
    harness.Device().rotationRate = glm::vec3(0.0f, 0.0f, -TURN_RATE);
    // Half a second backwards takes off about 1.5 radians, from 3 to 1.5, which is more than the 1
    // asked for below.
    harness.RunFor(0.5);
    EXPECT_LT(level.LapProgress(), forward - 1.0f) << "the wrong way takes progress back";
    // Two more seconds take off another 6 radians, to about -4.5. The progress itself goes
    // negative while the fill shown stays at 0.
    harness.RunFor(2.0);
    EXPECT_LT(level.LapProgress(), 0.0f);
    EXPECT_FLOAT_EQ(Fill(harness), 0.0f);
    // On past a full lap the wrong way, the progress falls back to 0 and goes on from there.
    bool fellBack = false;
    // The fall back is seen as a jump between two frames. A frame turns only about 0.05 radians,
    // so going from below -5.5 to above -1 cannot be ordinary turning. From -4.5 the limit of
    // -6.28 is about 0.6 seconds away, and 90 frames cover 1.5 seconds.
    float previous = level.LapProgress();
    for (int i = 0; i < 90; ++i) {
        harness.Frames(1);
        fellBack = fellBack || (previous < -5.5f && level.LapProgress() > -1.0f);
        previous = level.LapProgress();
        ASSERT_GE(previous, -TWO_PI);
    }
    EXPECT_TRUE(fellBack);
    // A full lap the wrong way neither counts as a lap nor adds one to the laps left.
    EXPECT_EQ(level.RemainingLaps(), 3);
}

// The laps text is set with its language's font and, read right to left, shaped.
TEST(Level75Test, ArabicLapsTextIsShaped) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "ar"));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(LapsText(harness), KerboStudio::LocalizationExtensions::FontLocalizer::GetRightToLeftFixedText(
                                     "الدورات المتبقية: 3"));
}

TEST(Level75Test, ALapsTextWithNoTranslationLeavesTheShownTextAsItIs) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID, "de");
    // The replacement builds the normal scene first and then changes two things in it, so the rest
    // of the level plays as usual. It has to be registered before boot, since the level is built
    // from it then.
    options.beforeBoot = [] {
        Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(LEVEL_ID, [](Engine::Scene& scene) {
            Plumwick::Levels::BuildLevel75Scene(scene);
            // A key that no locale has written yet.
            Engine::FindObjectOfType<Level75>()->lapsLocalizedString =
                Engine::LocalizedString("MainLevelsStringTable", "laps_75_unwritten");
            Engine::SceneObject::Find("LapsText")->GetComponent<Engine::TextRenderer>()->SetText("3");
        });
    };
    // Declared before the harness, so it exists while the level opens and is destroyed after the
    // harness.
    Plumwick::Testing::CapturingLogSink log;
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(LapsText(harness), "3");
    TurnLapsByGyroscope(harness, 1);
    ASSERT_EQ(LevelOf(harness).RemainingLaps(), 2);
    EXPECT_EQ(LapsText(harness), "3") << "not the missing-text marker";
    EXPECT_GE(log.Count("No translation found for 'laps_75_unwritten'"), 1u);
    // Finishing the laps shows that the missing text affects only the label: the button still
    // appears and still wins.
    TurnLapsByGyroscope(harness, 2);
    EXPECT_EQ(LapsText(harness), "3");
    harness.RunFor(0.5);
    harness.Tap("PlayButton");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// Turns gravity in the screen plane, `radiansPerSecond` at a time, until the level has counted
// `laps` more, or gives up; the phone stands upright.
void TurnLapsByAccelerometer(LevelHarness& harness, int laps, float radiansPerSecond, float& angle) {
    // The angle belongs to the caller, so a further call goes on from the same direction of
    // gravity with no jump. Angle 0 gives (0, -1, 0), the phone upright. At -3 radians a second
    // each frame turns 0.05, so three laps take about 377 of the 1200 frames.
    Level75& level = LevelOf(harness);
    const int target = level.RemainingLaps() - laps;
    for (int i = 0; i < 1200 && level.RemainingLaps() > target; ++i) {
        angle += radiansPerSecond / 60.0f;
        harness.Device().acceleration = glm::vec3(std::sin(angle), -std::cos(angle), 0.0f);
        harness.Frames(1);
    }
}

// A phone without a usable gyroscope plays the level on the accelerometer, from its start.
struct AccelerometerRun {
    const char* name;
    bool hasGyroscope;
    bool gyroscopeEnableFails;
};

class Level75AccelerometerRunTest : public ::testing::TestWithParam<AccelerometerRun> {};

TEST_P(Level75AccelerometerRunTest, GravityTurnedInTheScreenPlaneCountsTheLapsAndThePlayButtonWins) {
    const AccelerometerRun& run = GetParam();
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID, "en");
    // Set at boot because the level picks its input mode as it starts. Gravity begins at (0, -1,
    // 0), matching angle 0 below, so the first turned sample is one small step from it.
    options.deviceAtBoot = [&run](Engine::DeviceState& device) {
        device.hasGyroscope = run.hasGyroscope;
        device.gyroscopeEnableFails = run.gyroscopeEnableFails;
        device.acceleration = glm::vec3(0.0f, -1.0f, 0.0f);
    };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    Level75& level = LevelOf(harness);
    ASSERT_EQ(level.ResolvedInputMode(), Mode::Accelerometer);

    // Turning the gyroscope's way does nothing on this path.
    harness.Device().rotationRate = glm::vec3(0.0f, 0.0f, TURN_RATE);
    harness.RunFor(1.0);
    // Compared exactly with 0: gravity has not moved, so not even a little progress may come from
    // the gyroscope's rate.
    EXPECT_EQ(level.LapProgress(), 0.0f);
    harness.Device().rotationRate = glm::vec3(0.0f);

    float angle = 0.0f;
    TurnLapsByAccelerometer(harness, 3, TURN_RATE, angle);
    ASSERT_TRUE(level.LevelCompleted()) << "laps left: " << level.RemainingLaps();
    harness.RunFor(0.5);
    ASSERT_TRUE(harness.Get("PlayButton").ActiveSelf());
    harness.Tap("PlayButton");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(NoUsableGyroscope, Level75AccelerometerRunTest,
                         ::testing::Values(AccelerometerRun{"NoGyroscope", false, false},
                                           AccelerometerRun{"GyroscopeCannotBeEnabled", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AccelerometerCase {
    const char* name;
    bool hasGyroscope;
    bool gyroscopeEnableFails;
};

class Level75AccelerometerTest : public ::testing::TestWithParam<AccelerometerCase> {};

TEST_P(Level75AccelerometerTest, WithoutAUsableGyroscopeTheChoiceIsTheAccelerometer) {
    const AccelerometerCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "de"));
    ASSERT_TRUE(harness.LevelOpen());
    // The device changes after the level has opened, so the test calls ResolveInputMode for a new
    // decision and does not read the mode resolved at the start.
    harness.Device().hasGyroscope = c.hasGyroscope;
    harness.Device().gyroscopeEnableFails = c.gyroscopeEnableFails;
    harness.Frames(1);
    if (!c.hasGyroscope) {
        EXPECT_EQ(LevelOf(harness).ResolveInputMode(), Mode::Accelerometer);
    }
}

INSTANTIATE_TEST_SUITE_P(NoUsableGyroscope, Level75AccelerometerTest,
                         ::testing::Values(AccelerometerCase{"NoGyroscope", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level75Rules, LapsCountInOneDirectionAndCarryOver) {
    // Asking for 0 laps still gives 1, so there is always at least one to turn.
    EXPECT_EQ(Level75::LapsNeeded(0), 1);
    EXPECT_EQ(Level75::LapsNeeded(1), 1);
    EXPECT_EQ(Level75::LapsNeeded(3), 3);

    struct Step {
        float radians;  // counter-clockwise positive
        bool countClockwise;
        int laps;
        float progressAfter;
    };
    const Step steps[] = {
        {-7.0f, true, 1, 7.0f - TWO_PI},                                  // past a lap: the excess carries
        {-1.0f, true, 0, 8.0f - TWO_PI}, {2.0f, true, 0, 6.0f - TWO_PI},  // the wrong way lowers it
        {7.0f, true, 0, 0.0f},            // below a full lap backwards: back to 0
        {7.0f, false, 1, 7.0f - TWO_PI},  // counter-clockwise counted
    };
    // One counter runs through all the steps, so their order matters. The progress goes 7 - 6.28 =
    // 0.72, then 1.72, then -0.28. Another 7 the wrong way gives -7.28, past a full lap back, so
    // it becomes 0. The last step counts the other direction from there and ends at 0.72 again.
    Level75::LapCounter counter;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.radians);
        EXPECT_EQ(counter.Add(s.radians, s.countClockwise), s.laps);
        EXPECT_NEAR(counter.progress, s.progressAfter, 1e-4f);
        // At this step the progress is about -0.28, and the fill must stop at 0 instead of
        // following it below.
        if (s.countClockwise && s.radians == 2.0f) {
            EXPECT_FLOAT_EQ(counter.Fill(), 0.0f);
        }
    }
}

TEST(Level75Rules, TheAccelerometerReadsOnlyGravityTurningInTheScreenPlane) {
    struct Case {
        const char* name;
        glm::vec3 first;
        glm::vec3 second;
        bool moves;
    };
    // What matters is how much of gravity lies in the screen plane. In "nearly flat" that part
    // swings a quarter turn, but it is only about 0.14 long, so its direction means little and
    // must be ignored. In "upright and turned" it is about 1 long and turns roughly 0.3 radians.
    const Case cases[] = {
        {"flat phone", {0, 0, -1}, {0.05f, 0.05f, -1}, false},
        {"nearly flat", {0.1f, 0.1f, -0.99f}, {-0.1f, 0.1f, -0.99f}, false},
        {"upright and turned", {0, -1, 0}, {0.3f, -0.95f, 0}, true},
        {"upright and still", {0, -1, 0}, {0, -1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level75::AccelerometerRate rate;
        EXPECT_EQ(rate.Read(c.first, 1.0f / 60.0f), 0.0f) << "the first sample only sets the start";
        float speed = 0.0f;
        // The same second sample is read five times and the sizes are added, so the turn is
        // noticed whichever read reports it and whatever its sign.
        for (int i = 0; i < 5; ++i) {
            speed += std::fabs(rate.Read(c.second, 1.0f / 60.0f));
        }
        EXPECT_EQ(speed > 0.0f, c.moves);
    }
}

}  // namespace
