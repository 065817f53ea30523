/*
 * Plays the maze through a simulated phone: the tests set the accelerometer, run frames and read
 * the result from the level's getters and the named scene objects. They cover the release
 * threshold, the full route to the win, and the two ways to die with the reset that follows. Ball
 * routes are lists of waypoints in the scene's world units, so moving a wall or an item means
 * revising them. Each run first waits past the 0.25 s calibration delay, since a tilt before it
 * would become part of the neutral pose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level210/Level210.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"
#include "tests/support/TiltSteering.h"

namespace {

using Plumwick::Levels::Level210;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::HeldAt;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 210;
const char* const EXPLODE = "131_Space_Explosion_Poof";
const char* const EAT = "87_Boost_On";
// Must match the names the scene builder makes from "Item" and a number counted from 1.
const std::vector<std::string> ITEMS{"Item1", "Item2", "Item3"};

// Along the bottom past the first item, up the right past the second, back left under the stub.
const std::vector<glm::vec2> TWO_ITEMS{{0.6f, -3.4f}, {1.8f, -3.4f}, {1.8f, -0.3f}, {-0.3f, -0.6f}};
// From under the stub up through the third item to below the door.
const std::vector<glm::vec2> THIRD_ITEM_TO_DOOR{{-1.0f, 0.7f}, {-1.9f, 1.0f}};
// From under the stub straight up the left side to below the door, past the third item.
const std::vector<glm::vec2> PAST_THIRD_TO_DOOR{{-1.9f, -0.6f}, {-1.9f, 1.0f}};

glm::vec2 BallAt(LevelHarness& harness) {
    const glm::vec3 at = harness.Get("Ball").GetTransform().Position();
    return {at.x, at.y};
}

// The callback turns true once the ball has died or the level has finished, when there is nothing
// left to steer.
bool RollThrough(LevelHarness& harness, const std::vector<glm::vec2>& points) {
    return Plumwick::Testing::TiltBallThrough(harness, "Ball", points, [&harness] {
        return TheComponent<Level210>().IsDead() || harness.FinishStatus().has_value();
    });
}

// Tilts toward the roof until the ball dies or the door breaks.
void PushIntoTheDoor(LevelHarness& harness) {
    // Leans toward positive y with a reading about 1 g long, as 0.4 squared plus 0.92 squared is
    // close to 1.
    harness.Device().acceleration = glm::vec3(0.0f, 0.4f, -0.92f);
    const Level210& level = TheComponent<Level210>();
    // Gives up after 300 frames, five seconds at 60 per second. The loop does not say how it
    // ended, so callers assert on the dead or finished state.
    for (int frame = 0; frame < 60 * 5 && !level.IsDead() && !level.IsFinished(); ++frame) {
        harness.Frames(1);
    }
}

TEST(Level210Test, ASmallTiltKeepsTheBallWaitingAndALargerOneReleasesIt) {
    LevelHarness harness(HeldAt(FLAT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Level210& level = TheComponent<Level210>();
    const glm::vec2 start = BallAt(harness);
    // Outlasts the calibration delay, so the flat pose is the neutral one for the tilts below.
    harness.RunFor(0.5);
    // A lean of 0.1 stays below the level's threshold of 0.15, even when held for a whole second.
    harness.Device().acceleration = glm::vec3(0.1f, 0.0f, -1.0f);
    harness.RunFor(1.0);
    EXPECT_TRUE(level.IsWaiting());
    EXPECT_NEAR(glm::length(BallAt(harness) - start), 0.0f, 1e-3f);
    // A lean of 0.2 is past the threshold.
    harness.Device().acceleration = glm::vec3(0.2f, 0.0f, -1.0f);
    harness.RunFor(0.5);
    EXPECT_FALSE(level.IsWaiting());
    EXPECT_GT(BallAt(harness).x, start.x + 0.05f) << "released, the ball rolls the way the phone leans";
}

TEST(Level210Test, ThreeItemsEatenBreakTheDoorAndWin) {
    LevelHarness harness(HeldAt(FLAT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(1.0);
    const Level210& level = TheComponent<Level210>();
    const float startScale = harness.Get("Ball").GetTransform().LocalScale().x;
    ASSERT_TRUE(RollThrough(harness, TWO_ITEMS));
    ASSERT_TRUE(RollThrough(harness, THIRD_ITEM_TO_DOOR));
    EXPECT_EQ(level.CollectedCount(), 3);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(EAT).size(), 3u);
    // Long enough for the last item's 0.2 s of shrinking, after which it is hidden.
    harness.RunFor(0.3);
    // The third growth starts when the third item is gone and may still be running. The bound of
    // 1.2 therefore lies just under the 1.21 that two finished growths give, not near the final
    // 1.331.
    EXPECT_GT(harness.Get("Ball").GetTransform().LocalScale().x, startScale * 1.2f)
        << "the ball grows per item";
    for (const std::string& item : ITEMS) {
        EXPECT_FALSE(harness.Get(item).ActiveSelf()) << item << " is eaten";
    }
    PushIntoTheDoor(harness);
    ASSERT_TRUE(level.IsFinished());
    EXPECT_FALSE(harness.Get("PurpleDoor").ActiveSelf());
    EXPECT_TRUE(harness.Get("PurpleDoorPieces").ActiveSelf());
    // 1.25 s to the launch, then the win's 1 s colour change and 3 s wait.
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
    // The whole route must be passable without a death, so a single explosion fails the test.
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(EXPLODE).empty());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("167_Launch_Boost").size(), 1u);
}

// Each way to die shatters the ball once, and a second later it waits at the start in a maze
// restored as it was, without a win.
TEST(Level210Test, AWallOrTheDoorTooEarlyShattersTheBallAndRestoresTheMaze) {
    // A case without legs dies on the floor right beside the start; one with legs is steered first
    // and then pushed into the door.
    const struct {
        const char* name;
        std::vector<std::vector<glm::vec2>> legs;
        int eatenBeforeDeath;
    } cases[] = {
        {"wall", {}, 0},
        {"door with two items", {TWO_ITEMS, PAST_THIRD_TO_DOOR}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so the second does not start from the state the first one left
        // behind.
        LevelHarness harness(HeldAt(FLAT, LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        harness.RunFor(1.0);
        Level210& level = TheComponent<Level210>();
        const glm::vec2 start = BallAt(harness);
        const glm::vec3 startScale = harness.Get("Ball").GetTransform().LocalScale();
        for (const auto& leg : c.legs) {
            ASSERT_TRUE(RollThrough(harness, leg));
        }
        // Confirms that the route took in the intended items, as a third one would open the door
        // instead of killing the ball.
        ASSERT_EQ(level.CollectedCount(), c.eatenBeforeDeath);
        if (c.legs.empty()) {
            harness.Device().acceleration = glm::vec3(0.0f, -0.5f, -0.87f);  // down into the floor
            for (int frame = 0; frame < 60 * 5 && !level.IsDead(); ++frame) {
                harness.Frames(1);
            }
        } else {
            PushIntoTheDoor(harness);
        }
        ASSERT_TRUE(level.IsDead());
        EXPECT_FALSE(level.IsFinished());
        EXPECT_TRUE(harness.Get("PurpleDoor").ActiveSelf());
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf(EXPLODE).size(), 1u);
        // Laid flat before the respawn, so that the new neutral pose is flat and the ball stays
        // held afterwards.
        harness.Device().acceleration = FLAT;
        // Just past the 1 s respawn delay, so the checks below see the freshly restored maze.
        harness.RunFor(1.1);
        EXPECT_FALSE(level.IsDead());
        EXPECT_TRUE(level.IsWaiting());
        EXPECT_EQ(level.CollectedCount(), 0);
        EXPECT_NEAR(glm::length(BallAt(harness) - start), 0.0f, 1e-3f);
        // In the door case the ball had grown by two items, so this shows that the growth is
        // undone.
        EXPECT_FLOAT_EQ(harness.Get("Ball").GetTransform().LocalScale().x, startScale.x);
        for (const std::string& item : ITEMS) {
            EXPECT_TRUE(harness.Get(item).ActiveSelf()) << item << " is back";
        }
        // Runs past the second calibration, 0.25 s after the respawn, to show that it does not
        // release the ball.
        harness.RunFor(2.0);
        EXPECT_NEAR(glm::length(BallAt(harness) - start), 0.0f, 1e-3f) << "held until the phone is tilted";
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        // Still one, so the respawned ball has not died again while waiting.
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf(EXPLODE).size(), 1u);
    }
}

}  // namespace
