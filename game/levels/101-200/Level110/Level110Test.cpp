/*
 * Tests the release rule against fixed readings, then steers the ball through the real maze by
 * setting the device's acceleration. One run goes round the bar to the finish; the other drives
 * into the floor and checks that the ball comes back and waits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level110/Level110.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"
#include "tests/support/TiltSteering.h"

namespace {

using Plumwick::Levels::Level110;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::HeldAt;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 110;

TEST(Level110Rules, ATiltOfAtLeastTheThresholdReleasesTheBall) {
    // The readings are compared with a flat phone. The z axis counts as well: -0.86 is 0.14 away
    // from -1 and holds the ball, -0.84 is 0.16 away and releases it.
    const struct {
        glm::vec3 now;
        bool releases;
    } cases[] = {{FLAT, false},
                 {{0.149f, 0.0f, -1.0f}, false},
                 {{0.15f, 0.0f, -1.0f}, true},
                 {{0.0f, -0.2f, -1.0f}, true},
                 {{0.0f, 0.0f, -0.86f}, false},
                 {{0.0f, 0.0f, -0.84f}, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level110::ReleasesTheBall(c.now, FLAT, 0.15f), c.releases)
            << c.now.x << " " << c.now.y << " " << c.now.z;
    }
}

glm::vec2 BallAt(LevelHarness& harness) {
    const glm::vec3 at = harness.Get("Ball").GetTransform().Position();
    return {at.x, at.y};
}

bool RollThrough(LevelHarness& harness, const std::vector<glm::vec2>& points) {
    return Plumwick::Testing::TiltBallThrough(harness, "Ball", points, [&harness] {
        return TheComponent<Level110>().IsDead() || harness.FinishStatus().has_value();
    });
}

TEST(Level110Test, TiltingRoundTheBarWithoutTouchingItReachesTheFinish) {
    // The phone lies flat from the start, so the ball's first wait is taken against a flat phone.
    LevelHarness harness(HeldAt(FLAT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Device().acceleration = FLAT;
    harness.RunFor(1.0);
    EXPECT_TRUE(TheComponent<Level110>().IsWaiting()) << "a phone held still keeps the ball waiting";
    // Right along the lower half, up through the gap between the bar's end at 1.0 and the right
    // wall, then left. The last point leaves the ball's edge at -1.45, just short of the finish's
    // edge at -1.65, so the tilt below does the rest.
    ASSERT_TRUE(RollThrough(harness, {{1.8f, -3.4f}, {1.8f, 0.1f}, {-1.2f, 0.1f}}));
    harness.Device().acceleration = glm::vec3(-0.3f, 0.0f, -1.0f);
    // A second to roll in, then the win's 1 s colour change and 3.5 s wait.
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
    // No explosion means no wall was touched; a win alone could also follow a respawn.
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf("45_Poof_Explosion_Pop").empty());
}

TEST(Level110Test, AWallShattersTheBallWhichWaitsAtTheStartAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level110& level = TheComponent<Level110>();
    const glm::vec2 start = BallAt(harness);
    harness.Device().acceleration = glm::vec3(0.0f, -0.5f, -0.87f);  // straight down into the floor
    // Runs for 300 frames at most, so a ball that never reaches the floor fails the next check
    // instead of looping for ever.
    for (int frame = 0; frame < 60 * 5 && !level.IsDead(); ++frame) {
        harness.Frames(1);
    }
    ASSERT_TRUE(level.IsDead());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("45_Poof_Explosion_Pop").size(), 1u);
    // Levelled before the respawn at 1.0 s, so the new wait takes a flat phone as its rest
    // position and the ball stays put.
    harness.Device().acceleration = FLAT;
    harness.RunFor(1.1);
    EXPECT_FALSE(level.IsDead());
    EXPECT_TRUE(level.IsWaiting());
    EXPECT_NEAR(glm::length(BallAt(harness) - start), 0.0f, 1e-3f);
    harness.RunFor(2.0);
    EXPECT_NEAR(glm::length(BallAt(harness) - start), 0.0f, 1e-3f) << "held until the phone is tilted";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
