/*
 * Checks the lift arithmetic on its own and then the whole level through a harness. StepLift is
 * called directly with made-up heights, while the scene tests set the device's AR state and camera
 * height, run time forward and read the ball and the level's flags. They cover a lift of a metre
 * that wins, and devices or scenes without tracking, where an error is logged and the ball stays
 * put. Where log lines are counted, the sink is created before the harness so that lines logged
 * while the level opens are included.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/device/ArSession.h"
#include "engine/device/DeviceState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level65/Level65.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"
#include "tests/support/WithoutArFields.h"

namespace {

using Engine::ArSessionState;
using Plumwick::Levels::Level65;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 65;
constexpr float FRAME = 1.0f / 60.0f;

TEST(Level65Rules, TheLiftIsMeasuredFromTheLowestPointAndNeverFallsBack) {
    struct Case {
        const char* what;
        std::vector<float> heights;  // one a frame, from a baseline of 1 m
        bool preventDownward;
        float baseline;
        float maxReached;
    };
    // In the second case the baseline follows the phone to 0.8 and 0.6, so 1.1 is a lift of 0.5;
    // in the last, 1.5 m above the baseline is clamped to 1.
    const Case cases[] = {
        {"rising half a metre", {1.1f, 1.3f, 1.5f}, true, 1.0f, 0.5f},
        {"lowering lowers the baseline", {0.8f, 0.6f, 1.1f}, true, 0.6f, 0.5f},
        {"a fall keeps the best lift", {1.6f, 1.2f}, true, 1.0f, 0.6f},
        {"above the target stops at full", {2.5f}, true, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Level65::Lift lift{1.0f, 0.0f, 0.0f};
        for (const float y : c.heights) {
            Level65::StepLift(lift, y, FRAME, 1.0f, 5.0f, c.preventDownward);
        }
        EXPECT_FLOAT_EQ(lift.baselineY, c.baseline) << c.what;
        EXPECT_FLOAT_EQ(lift.maxReachedProgress, c.maxReached) << c.what;
    }

    // Without the guard a fall lowers the progress; with it the progress holds.
    Level65::Lift guarded{1.0f, 0.0f, 0.0f};
    Level65::Lift free{1.0f, 0.0f, 0.0f};
    // Both see the same height for 60 frames and so reach the same progress, about 0.597 of the
    // 0.6 aimed at; one saved value therefore serves for both. The frame at 1.0 m then leaves the
    // guarded target at 0.6 and drops the free one to 0, which takes a twelfth off its progress.
    for (int i = 0; i < 60; ++i) {
        Level65::StepLift(guarded, 1.6f, FRAME, 1.0f, 5.0f, true);
        Level65::StepLift(free, 1.6f, FRAME, 1.0f, 5.0f, false);
    }
    const float before = guarded.currentProgress;
    Level65::StepLift(guarded, 1.0f, FRAME, 1.0f, 5.0f, true);
    Level65::StepLift(free, 1.0f, FRAME, 1.0f, 5.0f, false);
    EXPECT_GE(guarded.currentProgress, before);
    EXPECT_LT(free.currentProgress, before);

    // The progress closes in smoothly: a single frame at full lift moves it a twelfth of the way.
    Level65::Lift smooth{1.0f, 0.0f, 0.0f};
    EXPECT_NEAR(Level65::StepLift(smooth, 2.0f, FRAME, 1.0f, 5.0f, true), 5.0f * FRAME, 1e-6f);
}

Level65& LevelOf() {
    return Plumwick::Testing::TheComponent<Level65>();
}

glm::vec3 BallPosition(LevelHarness& harness) {
    return harness.Get("Ball").GetTransform().Position();
}

void SetHeight(LevelHarness& harness, float metres) {
    harness.Device().arCameraPosition = glm::vec3(0.0f, metres, 0.0f);
}

TEST(Level65Test, TrackingThenAMetreOfLiftRaisesTheBallOntoTheWall) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Device().arState = ArSessionState::SessionInitializing;
    SetHeight(harness, 1.2f);
    harness.RunFor(0.6);
    EXPECT_FALSE(LevelOf().IsTracking());
    harness.Device().arState = ArSessionState::SessionTracking;
    // Lifted during the slide and the calibration: nothing moves yet, and the lift counts from
    // where the calibration ends.
    SetHeight(harness, 1.5f);
    harness.RunFor(0.3);
    // The slide changes x alone, so y is already the resting height.
    const float restY = BallPosition(harness).y;
    harness.RunFor(1.2);
    ASSERT_TRUE(LevelOf().IsTracking());
    ASSERT_TRUE(LevelOf().CanTakeInput());
    EXPECT_NEAR(BallPosition(harness).y, restY, 1e-4f);

    // Ten steps of 0.1 m end at 2.5, a full targetDistance above the 1.5 where the calibration
    // ended.
    for (int step = 1; step <= 10; ++step) {
        SetHeight(harness, 1.5f + 0.1f * static_cast<float>(step));
        harness.RunFor(0.1);
        EXPECT_GE(BallPosition(harness).y, restY);
    }
    // Gives the eased progress time to catch up with the height, and the 0.1 s climb and 0.3 s hop
    // time to end on the marker.
    harness.RunFor(1.0);
    EXPECT_TRUE(LevelOf().LevelCompleted());
    EXPECT_LT(glm::length(BallPosition(harness) - harness.Get("WallTopPoint").GetTransform().Position()),
              0.01f);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level65Test, LoweringThePhoneFirstLowersTheBaseline) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Device().arState = ArSessionState::SessionTracking;
    SetHeight(harness, 1.2f);
    // Long enough for the 1 s slide and the 1 s calibration, which run side by side.
    harness.RunFor(2.5);
    ASSERT_TRUE(LevelOf().IsTracking());
    SetHeight(harness, 0.7f);
    harness.RunFor(0.5);
    EXPECT_NEAR(LevelOf().BaselineY(), 0.7f, 1e-4f);
    EXPECT_NEAR(LevelOf().CurrentProgress(), 0.0f, 1e-4f);
    SetHeight(harness, 1.2f);
    harness.RunFor(1.0);
    // With the baseline at 0.7, a height of 1.2 is a lift of 0.5. Had the baseline stayed at 1.2,
    // the progress would still be 0.
    EXPECT_GT(LevelOf().CurrentProgress(), 0.45f) << "half a metre above the lowest point";
    EXPECT_FALSE(LevelOf().LevelCompleted());
}

TEST(Level65Test, ADeviceWithoutArSupportLogsAndStaysStill) {
    CapturingLogSink log;
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // Set at boot because the level tests for Unsupported once, when its coroutine starts; set
    // later, it would count as one more state that is not tracking and end in the timeout instead.
    options.deviceAtBoot = [](Engine::DeviceState& device) { device.arState = ArSessionState::Unsupported; };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(log.Count("❌ Bu cihaz ARKit desteklemiyor!"), 1u);
    const glm::vec3 rest = BallPosition(harness);
    SetHeight(harness, 3.0f);
    harness.RunFor(2.0);
    EXPECT_FALSE(LevelOf().IsTracking());
    EXPECT_LT(glm::length(BallPosition(harness) - rest), 1e-4f);
    EXPECT_EQ(harness.RunUntilFinished(0.5), std::nullopt);
}

TEST(Level65Test, WithoutTrackingWithinTenSecondsTheLevelLogsAndStaysStill) {
    CapturingLogSink log;
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    harness.Device().arState = ArSessionState::SessionInitializing;
    SetHeight(harness, 1.0f);
    ASSERT_TRUE(harness.LevelOpen());
    // Past the 10 s limit by half a second; the level counts 50 polls of 0.2 s.
    harness.RunFor(10.5);
    EXPECT_EQ(log.Count("❌ AR Session başlatılamadı"), 1u);
    // Tracking too late changes nothing.
    harness.Device().arState = ArSessionState::SessionTracking;
    // The coroutine has returned by now and nothing polls the state again, so isTracking cannot
    // become true.
    const glm::vec3 rest = BallPosition(harness);
    SetHeight(harness, 3.0f);
    harness.RunFor(2.0);
    EXPECT_FALSE(LevelOf().IsTracking());
    EXPECT_LT(glm::length(BallPosition(harness) - rest), 1e-4f);
    EXPECT_EQ(harness.RunUntilFinished(0.5), std::nullopt);
}

// The level's scene with the level's AR fields cleared before it starts, and with the objects that
// hold the session and the origin left out of the scene as well when `removeRig`.
LevelHarness::Options WithoutArFields(bool removeRig) {
    return Plumwick::Testing::WithoutArFields<Level65>(LevelHarness::Level(LEVEL_ID), LEVEL_ID,
                                                       Plumwick::Levels::BuildLevel65Scene, removeRig);
}

// Tracking from the start, then a metre and more of lift.
void LiftAMetre(LevelHarness& harness) {
    harness.Device().arState = ArSessionState::SessionTracking;
    SetHeight(harness, 1.0f);
    harness.RunFor(2.5);
    // This is 1.2 m above the baseline, which the clamp holds at full progress.
    SetHeight(harness, 2.2f);
    harness.RunFor(2.0);
}

TEST(Level65Test, TheSceneSuppliesTheSessionAndTheOriginAndItsCameraIsLogged) {
    CapturingLogSink log;
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_TRUE(Engine::ArSession::IsEnabled()) << "the scene's session runs while the level is open";
    EXPECT_EQ(log.Count("✅ AR Kamera bulundu - Target Display: Display 1"), 1u);
    // This line is logged only for display index 1, and the scene's origin has index 0, logged as
    // Display 1.
    EXPECT_EQ(log.Count("✅ AR Kamera Display 2'de - ekranda görünmeyecek"), 0u);
    LiftAMetre(harness);
    EXPECT_TRUE(LevelOf().LevelCompleted());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level65Test, EmptyArFieldsAreFoundInTheScene) {
    // The rig stays in the scene, so the search in Start finds both.
    LevelHarness harness(WithoutArFields(false));
    ASSERT_TRUE(harness.LevelOpen());
    LiftAMetre(harness);
    EXPECT_TRUE(LevelOf().LevelCompleted());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level65Test, WithoutASessionAndAnOriginTheLevelLogsAndStaysStill) {
    CapturingLogSink log;
    LevelHarness harness(WithoutArFields(true));
    ASSERT_TRUE(harness.LevelOpen());
    // Start stops at this error before the slide and the coroutine, so the level never moves the
    // ball from its place.
    EXPECT_EQ(log.Count("❌ AR Session veya XR Origin bulunamadı!"), 1u);
    EXPECT_EQ(log.Count("🔄 AR başlatılıyor..."), 0u) << "the tracking wait never starts";
    EXPECT_FALSE(Engine::ArSession::IsEnabled());
    const glm::vec3 rest = BallPosition(harness);
    LiftAMetre(harness);
    EXPECT_FALSE(LevelOf().IsTracking());
    EXPECT_LT(glm::length(BallPosition(harness) - rest), 1e-4f);
    EXPECT_EQ(harness.RunUntilFinished(0.5), std::nullopt);
}

}  // namespace
