#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level16/Level16.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 16;
constexpr float TILT_G = 0.5f;

// Along the lanes: right along the bottom, up the right gap, left through the middle, up the left
// gap, right to the line.
const glm::vec2 WAYPOINTS[] = {{1.9f, -3.5f}, {1.9f, -1.2f}, {-1.9f, -1.2f}, {-1.9f, 0.8f}, {2.2f, 0.8f}};

// Tilts the phone towards the next waypoint each frame, as a player steering the circle would, until
// the level closes (the win) or time runs out.
std::optional<LevelFinishStatus> SteerThroughTheLanes(LevelHarness& harness) {
    size_t next = 0;
    for (int frame = 0; frame < 60 * 40 && !harness.FinishStatus(); ++frame) {
        // The success flow unloads the scene with the circle in it.
        Engine::SceneObject* circle = harness.LevelOpen() ? harness.Find("Circle") : nullptr;
        if (circle == nullptr) {
            break;
        }
        const glm::vec2 toTarget = WAYPOINTS[next] - glm::vec2(circle->GetTransform().Position());
        if (glm::length(toTarget) < 0.35f && next + 1 < std::size(WAYPOINTS)) {
            ++next;
        }
        const glm::vec2 tilt =
            glm::length(toTarget) > 0.0f ? glm::normalize(toTarget) * TILT_G : glm::vec2(0.0f);
        harness.Device().acceleration = glm::vec3(tilt.x, tilt.y, -0.85f);
        harness.Frames(1);
    }
    return harness.RunUntilFinished(5.0);
}

class Level16Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level16Test, TiltingTheCircleThroughTheLanesToTheLineWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_NE(harness.Find("Circle"), nullptr);

    EXPECT_EQ(SteerThroughTheLanes(harness), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level16Test, ::testing::Values("en", "ar"));

TEST(Level16Test, AtTheLineTheCircleStopsAndSitsOnIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& circle = harness.Get("Circle");
    Engine::SceneObject& line = harness.Get("FinishLine");
    GyroBasedMovement* movement = circle.GetComponent<GyroBasedMovement>();
    ASSERT_NE(movement, nullptr);

    // Steer until the line is reached, then keep tilting: the circle no longer follows the tilt.
    size_t next = 0;
    for (int frame = 0; frame < 60 * 40 && movement->Enabled(); ++frame) {
        const glm::vec2 toTarget = WAYPOINTS[next] - glm::vec2(circle.GetTransform().Position());
        if (glm::length(toTarget) < 0.35f && next + 1 < std::size(WAYPOINTS)) {
            ++next;
        }
        harness.Device().acceleration = glm::vec3(glm::normalize(toTarget) * TILT_G, -0.85f);
        harness.Frames(1);
    }
    ASSERT_FALSE(movement->Enabled()) << "the line took the circle";
    harness.Device().acceleration = glm::vec3(-TILT_G, -TILT_G, -0.7f);
    harness.RunFor(0.5);
    EXPECT_NEAR(glm::distance(circle.GetTransform().Position(), line.GetTransform().Position()), 0.0f, 0.05f);
}

TEST(Level16Test, EveryBumpIntoAWallPlaysTheHitSound) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const size_t before = Engine::Audio::Silent().PlaysOf("14_Ball_Bounce").size();

    // Straight down: the circle rolls into the bottom wall.
    harness.Device().acceleration = glm::vec3(0.0f, -0.8f, -0.6f);
    harness.RunFor(2.0);
    EXPECT_GT(Engine::Audio::Silent().PlaysOf("14_Ball_Bounce").size(), before);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
