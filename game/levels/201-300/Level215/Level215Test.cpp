/*
 * Plays the level through a harness with a simulated AR state and camera height. One test walks
 * the whole path from late tracking through lock to win; a parameterised one checks that the same
 * gestures do nothing when tracking never starts. Heights are read from the scene objects by name,
 * and the level's flags through its getters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/ArSession.h"
#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level215/Level215.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Engine::ArSessionState;
using Plumwick::Levels::Level215;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 215;
constexpr float BOOT_HEIGHT = 1.0f;
// Has to equal the level's default _requiredLiftDistance, or the fractions of a lift used below no
// longer hold.
constexpr float FULL_LIFT = 0.15f;

Level215& LevelOf() {
    return Plumwick::Testing::TheComponent<Level215>();
}

// The state is captured by value because the hook outlives this call.
LevelHarness::Options WithAr(ArSessionState state) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [state](Engine::DeviceState& device) {
        device.arState = state;
        device.arCameraPosition = glm::vec3(0.1f, BOOT_HEIGHT, -0.2f);
    };
    return options;
}

// The phone at that height, and a few frames for the level to follow it.
void HoldAt(LevelHarness& harness, float metres) {
    harness.Device().arCameraPosition = glm::vec3(0.1f, metres, -0.2f);
    harness.Frames(6);
}

float Y(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position().y;
}

TEST(Level215, TrackingLateThenLiftingLocksTheBallAndLoweringBackWins) {
    LevelHarness harness(WithAr(ArSessionState::SessionInitializing));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const float ballStart = Y(harness, "Ball");
    const float boxStart = Y(harness, "Box");
    // The later checks on direction and midpoint mean something only if the box starts above the
    // ball.
    ASSERT_LT(ballStart, boxStart);

    // Before tracking the phone's moves do nothing.
    HoldAt(harness, BOOT_HEIGHT + 0.3f);
    harness.RunFor(1.0);
    EXPECT_FALSE(LevelOf().IsTracking());
    EXPECT_FLOAT_EQ(Y(harness, "Ball"), ballStart);

    // The baseline is where the camera is when tracking is first found.
    const float base = 1.2f;
    harness.Device().arCameraPosition = glm::vec3(0.1f, base, -0.2f);
    harness.Device().arState = ArSessionState::SessionTracking;
    // Long enough for several of the level's 0.1 s polls, so the coroutine has seen the new state.
    harness.RunFor(0.3);
    ASSERT_TRUE(LevelOf().IsTracking());
    // The camera was at 1.0 at boot and is now at 1.2. Had the level used the boot height as its
    // baseline, the lift would clamp to 1 and the ball would be at the box.
    EXPECT_FLOAT_EQ(Y(harness, "Ball"), ballStart);

    HoldAt(harness, base + FULL_LIFT / 2.0f);
    EXPECT_NEAR(Y(harness, "Ball"), (ballStart + boxStart) / 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Y(harness, "Box"), boxStart) << "the box waits for the ball";
    HoldAt(harness, base - 0.1f);
    EXPECT_FLOAT_EQ(Y(harness, "Ball"), ballStart) << "below the baseline counts as no lift";
    EXPECT_FALSE(LevelOf().IsLevelCompleted()) << "back down before locking wins nothing";

    // Counted before the lock so that the later check measures the one play the lock adds,
    // whatever was played earlier.
    const size_t splats = Engine::Audio::Silent().PlaysOf("215_Splat_Cartoon").size();
    // A hair over the full lift: the float sum of the baseline and 0.15 can fall just short of it.
    HoldAt(harness, base + FULL_LIFT + 0.001f);
    ASSERT_TRUE(LevelOf().IsAttached());
    EXPECT_NEAR(Y(harness, "Ball"), boxStart, 1e-3f);
    // Well past the full lift and still attached: the level must not run its lock effects a second
    // time.
    HoldAt(harness, base + 0.4f);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u) << "it locks once";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("215_Splat_Cartoon").size(), splats + 1);

    // Ball and box come down together; a lift of 5 % is not yet back.
    HoldAt(harness, base + FULL_LIFT * 0.05f);
    EXPECT_FALSE(LevelOf().IsLevelCompleted());
    EXPECT_NEAR(Y(harness, "Box"), Y(harness, "Ball"), 1e-4f);
    EXPECT_LT(Y(harness, "Box"), boxStart);
    // 0.01 is under the threshold and wins without the camera having to reach the baseline
    // exactly.
    HoldAt(harness, base + FULL_LIFT * 0.01f);
    EXPECT_TRUE(LevelOf().IsLevelCompleted());
    EXPECT_FALSE(Engine::ArSession::IsEnabled()) << "the session stops with the win";
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

struct NoTrackingCase {
    const char* name;
    ArSessionState state;
};

// In one state AR is not available at all, in the other it keeps initializing; the level's poll
// has to go on waiting in both.
const NoTrackingCase NO_TRACKING[] = {
    {"Unsupported", ArSessionState::Unsupported},
    {"NeverTracking", ArSessionState::SessionInitializing},
};

class Level215NoTracking : public ::testing::TestWithParam<NoTrackingCase> {};

TEST_P(Level215NoTracking, LiftingThePhoneMovesNothingAndNeverWins) {
    LevelHarness harness(WithAr(GetParam().state));
    ASSERT_TRUE(harness.LevelOpen());
    const float ballStart = Y(harness, "Ball");
    const float boxStart = Y(harness, "Box");
    // Full lift, far beyond it, then back down: with tracking, this sequence would lock the ball
    // and win.
    for (const float metres : {BOOT_HEIGHT + FULL_LIFT, BOOT_HEIGHT + 1.0f, BOOT_HEIGHT}) {
        HoldAt(harness, metres);
        harness.RunFor(1.0);
    }
    EXPECT_FALSE(LevelOf().IsTracking());
    EXPECT_FALSE(LevelOf().IsAttached());
    EXPECT_FLOAT_EQ(Y(harness, "Ball"), ballStart);
    EXPECT_FLOAT_EQ(Y(harness, "Box"), boxStart);
    // An empty status means that the level has neither been won nor ended in another way.
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

// The case's name becomes the suffix of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(States, Level215NoTracking, ::testing::ValuesIn(NO_TRACKING),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
