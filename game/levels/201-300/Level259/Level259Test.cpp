/*
 * Plays the level with a simulated finger, once straight to the goal and once into a wall with a
 * second try afterwards. Finger paths are worked out from the maze positions wanted, as the maze
 * follows the finger while the ball rests. The waits are chosen to fall between the steps of the
 * level's timed chains, so changing a delay in the level can make these checks fail.
 */
#include "game/levels/201-300/Level259/Level259.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level259;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 259;
constexpr const char* EXPLODE_SFX = "45_Poof_Explosion_Pop";
constexpr const char* LAUNCH_SFX = "167_Launch_Boost";
// Where the finger takes hold of the maze: inside its frame, away from the ball, and far enough
// right that every move below keeps the finger on screen.
const glm::vec3 GRAB{1.5f, 1.0f, 0.0f};
// The maze's positions along the way, so that the ball runs right, up, left, up and right into the goal.
const std::vector<glm::vec3> WAY_TO_GOAL{
    {0.0f, 0.0f, 0.0f},  {-3.4f, 0.0f, 0.0f},  {-3.4f, -1.7f, 0.0f},
    {0.2f, -1.7f, 0.0f}, {0.2f, -3.35f, 0.0f}, {-3.2f, -3.35f, 0.0f},
};

Level259& LevelOf() {
    return Plumwick::Testing::TheComponent<Level259>();
}

// The maze keeps its distance to the finger, so adding GRAB turns a maze position into a finger
// position: the maze at (-3.4, -1.7) needs the finger at (-1.9, -0.7). This holds only if the maze
// is at the origin when the drag starts.
std::vector<glm::vec3> FingerAlong(const std::vector<glm::vec3>& mazePositions) {
    std::vector<glm::vec3> finger;
    for (const glm::vec3& position : mazePositions) {
        finger.push_back(GRAB + position);
    }
    return finger;
}

glm::vec3 MazePosition(LevelHarness& harness) {
    return harness.Get("Maze").GetTransform().Position();
}

float BallAlpha(LevelHarness& harness) {
    return harness.Get("Ball").GetComponent<Engine::SpriteRenderer>()->GetColor().a;
}

TEST(Level259Test, DraggingTheMazeSoTheGoalReachesTheBallWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn haptics;
    harness.Frames(2);
    harness.DragThrough(FingerAlong(WAY_TO_GOAL), 0.05f);
    harness.Frames(2);
    ASSERT_TRUE(LevelOf().IsLevelComplete());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(EXPLODE_SFX).size(), 0u) << "no wall touched on the way";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LAUNCH_SFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
    EXPECT_FALSE(LevelOf()._levelWallsDragger->isActive);
    // Read before the launch, which waits half a second after the goal is reached.
    const float ballY = harness.Get("Ball").GetTransform().Position().y;
    // The ball's move ends 1.5 seconds after the win and the maze's slide after 2.0. The first
    // wait of 1.8 is past the one, and the further 0.4 is past the other.
    harness.RunFor(1.8);
    EXPECT_NEAR(harness.Get("Ball").GetTransform().Position().y, ballY - 5.0f, 0.05f) << "launched";
    harness.RunFor(0.4);
    EXPECT_NEAR(MazePosition(harness).x, 0.0f, 1e-3f) << "slid home";
    EXPECT_NEAR(MazePosition(harness).y, 0.0f, 1e-3f);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level259Test, AWallTouchingTheBallBurstsItAndTheMazeSlidesHome) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn haptics;
    harness.Frames(2);
    // Down: the shelf above the ball comes onto it.
    harness.Press(harness.ScreenPointOfWorld(GRAB));
    // Twenty steps of 0.05 would bring the maze down by 1.0, but the shelf is only 0.5 above the
    // ball. The touch comes about halfway, and the remaining steps move a finger that no longer
    // holds the maze.
    for (int step = 1; step <= 20; ++step) {
        harness.MoveTo(
            harness.ScreenPointOfWorld(GRAB + glm::vec3(0.0f, -0.05f * static_cast<float>(step), 0.0f)));
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(EXPLODE_SFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_FALSE(LevelOf()._levelWallsDragger->IsDragging()) << "the drag ends at the touch";
    EXPECT_FALSE(LevelOf()._ballTrigger->isActive);
    const glm::vec3 stoppedAt = MazePosition(harness);
    // The touch is due at about -0.5, so -0.4 shows that the maze did follow the finger until
    // then.
    EXPECT_LT(stoppedAt.y, -0.4f);
    harness.MoveTo(harness.ScreenPointOfWorld(GRAB + glm::vec3(0.0f, -2.0f, 0.0f)));
    harness.Release(harness.ScreenPointOfWorld(GRAB + glm::vec3(0.0f, -2.0f, 0.0f)));
    // Long enough for the half-second fade, yet short of the reset at 1.5 seconds.
    harness.RunFor(1.0);
    EXPECT_NEAR(MazePosition(harness).y, stoppedAt.y, 1e-4f) << "stays until the reset";
    EXPECT_EQ(BallAlpha(harness), 0.0f);

    // Now past the slide home, which ends 2.0 seconds after the touch, but before 2.75, when the
    // ball is fully back and input returns.
    harness.RunFor(1.3);
    EXPECT_NEAR(MazePosition(harness).y, 0.0f, 1e-3f);
    EXPECT_FALSE(LevelOf()._levelWallsDragger->isActive) << "not before the ball is back";
    harness.RunFor(0.6);
    EXPECT_EQ(BallAlpha(harness), 1.0f);
    EXPECT_TRUE(LevelOf()._levelWallsDragger->isActive);
    EXPECT_TRUE(LevelOf()._ballTrigger->isActive);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(EXPLODE_SFX).size(), 1u) << "one burst only";

    // The same path works again only because the maze is back at the origin, so this also checks
    // that the reset leaves a level that can be won.
    harness.DragThrough(FingerAlong(WAY_TO_GOAL), 0.05f);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

}  // namespace
