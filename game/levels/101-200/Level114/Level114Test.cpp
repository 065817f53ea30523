/*
 * Plays the level through the harness by dragging the player's centre and waiting on the merge
 * count. One run swallows all three balls, then breaks the box and wins. The other touches the box
 * after a single swallow and checks that the level resets in place. The helpers look scene objects
 * up by name on each call, so they read current positions, and the values kept for comparison are
 * copied before anything moves.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level114/Level114.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level114;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 114;

// A last frame past the glide's end eases back a little: the curve is not held at 1 past it.
TEST(Level114Rules, TheGlideEasesInAndOut) {
    // The values fit s = 3u² - 2u³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, and at 1.2 it is
    // 4.32 - 3.456 = 0.864.
    const std::pair<float, float> cases[] = {
        {0.0f, 0.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {0.25f, 0.15625f}, {1.2f, 0.864f}};
    for (const auto& [u, s] : cases) {
        EXPECT_NEAR(Level114::AbsorbStep(u), s, 1e-6f) << u;
    }
}

// Drags the player's centre to a point and lets go.
void MoveCentreTo(LevelHarness& harness, const glm::vec3& to) {
    harness.Drag("PlayerOrbitCenter", harness.ScreenPointOfWorld(to), 20);
}

glm::vec3 CentreOf(LevelHarness& harness, int smallBall) {
    return harness.Get("SmallBall" + std::to_string(smallBall) + "Center").GetTransform().Position();
}

// Waits, the centre resting on a small ball's centre, until the two orbits bring the balls
// together and the glide ends.
bool WaitForSwallow(LevelHarness& harness, int count) {
    // Gives up after 900 frames. The count has to equal `count` exactly, so calls must go up one
    // swallow at a time.
    for (int frame = 0; frame < 60 * 15; ++frame) {
        harness.Frames(1);
        if (TheComponent<Level114>().MergedCount() == count) {
            return true;
        }
    }
    return false;
}

float PlayerScale(LevelHarness& harness) {
    return harness.Get("PlayerBall").GetTransform().LocalScale().x;
}

TEST(Level114Test, SwallowingEveryBallGrowsThePlayerEightfoldAndItBreaksTheBox) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const float start = PlayerScale(harness);

    MoveCentreTo(harness, CentreOf(harness, 1));
    ASSERT_TRUE(WaitForSwallow(harness, 1));
    EXPECT_FALSE(harness.Get("SmallBall1").ActiveSelf());
    // The count goes up before the growth is checked, so the scale gets 0.6 seconds to reach its
    // doubled size.
    harness.RunFor(0.6);
    EXPECT_NEAR(PlayerScale(harness), start * 2.0f, 1e-4f);

    MoveCentreTo(harness, CentreOf(harness, 2));
    ASSERT_TRUE(WaitForSwallow(harness, 2));
    harness.RunFor(0.6);
    MoveCentreTo(harness, CentreOf(harness, 3));
    ASSERT_TRUE(WaitForSwallow(harness, 3));
    harness.RunFor(0.6);
    EXPECT_NEAR(PlayerScale(harness), start * 8.0f, 1e-4f) << "twice, twice and twice again";
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf("88_Break_Crack").empty());

    // Grown this big it reaches the box from here, or a short drag brings it there.
    if (harness.FinishStatus() == std::nullopt && harness.Get("Box").ActiveSelf()) {
        // Aims one unit below the box's own position.
        MoveCentreTo(harness, harness.Get("Box").GetTransform().Position() - glm::vec3(0.0f, 1.0f, 0.0f));
    }
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level114Test, TheBoxBeforeTheLastSwallowBreaksTheBallAndEverythingComesBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level114& level = TheComponent<Level114>();
    const float start = PlayerScale(harness);
    // A copy taken before the first drag, so the height can be compared with it after the reset.
    const glm::vec3 centreStart = harness.Get("PlayerOrbitCenter").GetTransform().Position();

    MoveCentreTo(harness, CentreOf(harness, 1));
    ASSERT_TRUE(WaitForSwallow(harness, 1));
    // Up to the box along the left edge, past the other balls.
    const glm::vec3 first = CentreOf(harness, 1);
    const glm::vec3 box = harness.Get("Box").GetTransform().Position();
    // Goes left to x = -2.2 at the ball's height, straight up to the box's height, then right to
    // 0.6 short of the box's position.
    harness.DragThrough(
        {first, {-2.2f, first.y, 0.0f}, {-2.2f, box.y, 0.0f}, box - glm::vec3(0.6f, 0.0f, 0.0f)});
    // Stops on the first frame of the reset, because the checks below look at the broken state,
    // which is over 1.1 seconds later.
    for (int frame = 0; frame < 60 * 10 && !level.IsResetting(); ++frame) {
        harness.Frames(1);
    }
    ASSERT_TRUE(level.IsResetting()) << "the ball touched the box";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("88_Break_Crack").size(), 1u);
    EXPECT_FALSE(harness.Get("PlayerBall").GetComponent<Engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(harness.Get("Box").ActiveSelf());

    harness.RunFor(1.1);
    EXPECT_FALSE(level.IsResetting());
    EXPECT_EQ(level.MergedCount(), 0);
    EXPECT_NEAR(PlayerScale(harness), start, 1e-5f);
    EXPECT_TRUE(harness.Get("PlayerBall").GetComponent<Engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(harness.Get("SmallBall1").ActiveSelf());
    // Compares addresses: the swallowed ball must hang under its own centre object again, not
    // merely be visible.
    EXPECT_EQ(harness.Get("SmallBall1").GetTransform().Parent(),
              &harness.Get("SmallBall1Center").GetTransform());
    EXPECT_NEAR(harness.Get("PlayerOrbitCenter").GetTransform().Position().y, centreStart.y, 1e-4f);
    // Breaking the ball leaves the level unfinished, so the player can go on in the same run.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
