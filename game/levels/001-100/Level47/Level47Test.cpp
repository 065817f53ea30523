/*
 * Plays the level with simulated fingers, once with both blocks pinched small and once with them
 * left alone. The helpers turn world points into screen points, because the harness is driven in
 * screen space. Sound is checked through the silent audio backend, which records what was played.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level47/Level47.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level47;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 47;
// The second finger needs an id of its own so that its moves are not taken for those of the first.
constexpr int64_t SECOND_FINGER = 2;

glm::vec2 Screen(glm::vec2 world) {
    return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0.0f}));
}

// Two fingers: one on the block, one below it, brought together to a fifth of their distance.
void PinchSmaller(LevelHarness& harness, const char* block) {
    const glm::vec3 at = harness.Get(block).GetTransform().Position();
    const glm::vec2 first = Screen({at.x, at.y});
    // Two units below the block's centre, outside its trigger, which reaches down only 0.45.
    const glm::vec2 second = Screen({at.x, at.y - 2.0f});
    harness.Press(first);
    harness.Press(second, SECOND_FINGER);
    glm::vec2 last = second;
    for (int step = 1; step <= 10; ++step) {
        // The tenth step covers 0.08 x 10 = 0.8 of the way, leaving 0.4 of the original 2 units.
        // The approach is spread over ten moves, as a real gesture would be.
        last = second + (first - second) * (0.08f * static_cast<float>(step));
        harness.MoveTo(last, SECOND_FINGER);
    }
    harness.Release(last, SECOND_FINGER);
    harness.Release(first);
}

// The ball hangs on a spring under the finger: the finger moves along the world points slowly,
// then rests on the last one.
void LeadBall(LevelHarness& harness, const std::vector<glm::vec2>& path) {
    // Starts from where the ball is now, since the press has to land on it.
    const glm::vec3 ball = harness.Get("Ball").GetTransform().Position();
    glm::vec2 from{ball.x, ball.y};
    harness.Press(Screen(from));
    for (const glm::vec2& to : path) {
        for (int step = 1; step <= 20; ++step) {
            harness.MoveTo(Screen(from + (to - from) * (static_cast<float>(step) / 20.0f)));
            // Frames pass between moves so that physics can pull the ball along instead of leaving
            // it far behind the finger.
            harness.Frames(2);
        }
        // The next leg begins where this one ended, so the finger never jumps.
        from = to;
    }
    // The ball trails the finger, so it gets a second to catch up before the release.
    harness.RunFor(1.0);
    harness.Release(Screen(from));
}

// Straight up through the middle to the ring.
const std::vector<glm::vec2> UP_THE_MIDDLE = {{0.0f, -2.0f}, {0.0f, 0.2f}, {0.0f, 1.1f}};

TEST(Level47Test, PinchingBothBlocksSmallerLetsTheBallThroughToTheRing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Taken before play as Refs, which can be tested for a lost object; the check after the drag
    // relies on that.
    const Engine::Ref<Engine::SceneObject> grabber(&harness.Get("BallGrabber"));
    const Engine::Ref<Engine::SceneObject> ball(&harness.Get("Ball"));
    harness.RunFor(1.0);
    // Clears what was played during the opening, so the counts below start from zero.
    Engine::Audio::Silent().ClearRecord();

    PinchSmaller(harness, "LeftBlock");
    // The fingers end at a fifth of their distance, but the block stops at its minimum scale of
    // 0.4.
    EXPECT_NEAR(harness.Get("LeftBlock").GetTransform().LocalScale().x, 0.4f, 1e-4f) << "as small as it goes";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("47_Drag").size(), 1u) << "once in a pinch";
    PinchSmaller(harness, "RightBlock");
    // The count is a running total: one from each block.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("47_Drag").size(), 2u) << "again after a release";

    LeadBall(harness, UP_THE_MIDDLE);
    ASSERT_TRUE(grabber && ball);
    EXPECT_FALSE(grabber->ActiveSelf()) << "the ball can no longer be grabbed";
    EXPECT_TRUE(ball->CompareTag(Level47::WON_BALL_TAG));
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The counterpart of the test above: same path, no pinching. The finger ends at the ring, so only
// the blocks keep the ball from following it.
TEST(Level47Test, AtFullSizeTheBlocksStopTheBallWhichBouncesOffThem) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(1.0);
    Engine::Audio::Silent().ClearRecord();
    LeadBall(harness, UP_THE_MIDDLE);
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
    EXPECT_LT(harness.Get("Ball").GetTransform().Position().y,
              harness.Get("LeftBlock").GetTransform().Position().y)
        << "still under the wall";
    // At least one, as the ball may touch the blocks more than once while pressed against them.
    EXPECT_GE(Engine::Audio::Silent().PlaysOf("47_Ball_Bounce").size(), 1u);
}

}  // namespace
