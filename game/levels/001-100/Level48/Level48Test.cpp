/*
 * Plays the level through the harness with a simulated finger and checks the counters, object
 * states and recorded sounds. LeadBigBall does the moving for both tests; positions are read from
 * the scene by name, so they follow the layout. One test carries balls to the ring until the level
 * is won, the other gathers the four free balls without delivering them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level48/Level48.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level48;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 48;

// Goes through the main camera, so a level must be open before this is called.
glm::vec2 Screen(glm::vec2 world) {
    return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0.0f}));
}

glm::vec2 WorldOf(LevelHarness& harness, const std::string& name) {
    const glm::vec3 at = harness.Get(name).GetTransform().Position();
    return {at.x, at.y};
}

// The big ball hangs on a spring under the finger: one grab, led slowly through the stops, resting
// a moment on each.
void LeadBigBall(LevelHarness& harness, const std::vector<glm::vec2>& stops) {
    // Read afresh on each call, because the big ball lies wherever the previous lead left it.
    glm::vec2 from = WorldOf(harness, "BigBall");
    harness.Press(Screen(from));
    for (const glm::vec2& to : stops) {
        // Counting from 1 to 20 skips the point already pressed and lands exactly on the stop:
        // step 10 is halfway, step 20 is the stop itself. At two frames a step, a leg takes 40
        // frames.
        for (int step = 1; step <= 20; ++step) {
            harness.MoveTo(Screen(from + (to - from) * (static_cast<float>(step) / 20.0f)));
            harness.Frames(2);
        }
        // The ball trails the finger on its spring; this pause lets it catch up before the next
        // leg or the release.
        harness.RunFor(0.5);
        // The next leg starts from the finger's position, not the ball's, so the finger path has
        // no jump.
        from = to;
    }
    harness.Release(Screen(from));
}

Level48& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level48").GetComponent<Level48>();
}

// Looks at the latest recorded play and asks whether its voice still has a gain. With no plays
// recorded the first condition is false, so back() is not reached on an empty list.
bool HoldSoundPlaying() {
    const auto plays = Engine::Audio::Silent().PlaysOf("48_Hold");
    return !plays.empty() && Engine::Audio::Silent().GainOf(plays.back().voice).has_value();
}

TEST(Level48Test, ThreeSmallBallsPickedUpAndDeliveredWinAndADeliveredBallCountsOnce) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Engine::Ref<Engine::SceneObject> grabber(&harness.Get("BallGrabber"));
    // Sound counts below start from zero here.
    Engine::Audio::Silent().ClearRecord();
    const glm::vec2 ring = WorldOf(harness, "WinRing");

    LeadBigBall(harness, {WorldOf(harness, "SmallBall1")});
    EXPECT_FALSE(harness.Get("SmallBall1").ActiveSelf()) << "picked up";
    EXPECT_TRUE(harness.Get("CarriedBall1").ActiveSelf());
    EXPECT_TRUE(harness.Get("HoldRing").ActiveSelf());
    EXPECT_TRUE(HoldSoundPlaying());
    EXPECT_EQ(LevelOf(harness).Holding(), 1);

    LeadBigBall(harness, {ring});
    EXPECT_EQ(LevelOf(harness).Delivered(), 1);
    EXPECT_TRUE(harness.Get("CarriedBall1").CompareTag(Level48::DELIVERED_BALL_TAG));
    EXPECT_FALSE(harness.Get("HoldRing").ActiveSelf()) << "nothing carried";
    EXPECT_FALSE(HoldSoundPlaying());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("48_Poof").size(), 1u);

    // Out of the ring and in again: the delivered ball does not count twice.
    LeadBigBall(harness, {{ring.x, ring.y - 2.0f}, ring});
    // The detour went down to y = 1.1 - 2.0 = -0.9. A carried slot reaches about 1.06 from the big
    // ball's centre and the ring's collider 0.855, together under 2, so everything had left the
    // ring before it came back.
    EXPECT_EQ(LevelOf(harness).Delivered(), 1);

    LeadBigBall(harness, {WorldOf(harness, "SmallBall2"), WorldOf(harness, "SmallBall4")});
    EXPECT_EQ(LevelOf(harness).Holding(), 2);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("48_Hold").size(), 2u) << "the hold sound starts again";
    LeadBigBall(harness, {ring});
    // Both carried balls count in one visit: 1 + 2 = 3. SmallBall3 was left lying, so the win does
    // not need the fourth ball.
    EXPECT_EQ(LevelOf(harness).Delivered(), 3);
    // The reference was taken at the start; it must still point to a live object before its state
    // can be read.
    ASSERT_TRUE(grabber);
    EXPECT_FALSE(grabber->ActiveSelf());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The scene holds a carried entry for every free ball, and each free ball is taken once.
TEST(Level48Test, EveryFreeBallCanBePickedUpOnce) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Level48& level = LevelOf(harness);
    std::vector<glm::vec2> stops;
    for (int i = 1; i <= 4; ++i) {
        stops.push_back(WorldOf(harness, "SmallBall" + std::to_string(i)));
    }
    EXPECT_GE(level._smallBalls.size(), stops.size());
    // The highest stop is at y = -1.1, so a carried ball reaches at most about -0.04, below the
    // ring's lower edge at 0.245. Nothing is delivered on the way, and the four stay held.
    LeadBigBall(harness, stops);
    // Returns to where the first ball lay; the count staying at 4 shows that it is not taken
    // again.
    LeadBigBall(harness, {stops.front()});
    EXPECT_EQ(level.PickedUp(), 4);
    EXPECT_EQ(level.Holding(), 4);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("48_Hold").size(), 1u) << "one sound while carrying";
}

}  // namespace
