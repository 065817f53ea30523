/*
 * Plays the level through the harness, from a drag to the reported finish. One test lets go inside
 * the green box and expects a win. The parameterised one lets go elsewhere, follows the fail
 * sequence step by step, and then wins with the same ball, which shows that a failure leaves
 * nothing behind.
 */
#include "game/levels/201-300/Level283/Level283.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "engine/device/Haptics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "tests/support/FramePicture.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhysicsDragTest.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level283;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::ColorsNear;
using Plumwick::Testing::DragAndHold;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 283;
// The fail colour, the wait and the slide back, with a few frames to spare.
constexpr double FAIL_SEQUENCE_SECONDS = 1.5;

Level283& LevelOf() {
    return Plumwick::Testing::TheComponent<Level283>();
}

glm::vec3 PositionOf(LevelHarness& harness, const char* name) {
    return harness.Get(name).GetTransform().Position();
}

glm::vec3 Ball(LevelHarness& harness) {
    return PositionOf(harness, "Ball");
}

// The body must be kinematic and the dragger off before the harness runs on to the finish, so the
// ball cannot be pulled out of the box while the win is pending.
TEST(Level283Test, LettingGoInsideTheGreenBoxWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    DragAndHold(harness, "Ball", PositionOf(harness, "GreenBox"));
    EXPECT_TRUE(LevelOf()._rigidbody->IsKinematic());
    EXPECT_FALSE(LevelOf()._dragger->isActive);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// A release anywhere else, even after passing over the target, fails once and the ball comes
// back; only once its colour is back can it be dragged, and then it can still win.
struct WrongRelease {
    // Added to the failure messages to tell the cases apart.
    const char* what;
    // Names of scene objects in the order they are visited; the ball is let go at the last one.
    std::vector<const char*> through;
};

class Level283WrongRelease : public ::testing::TestWithParam<WrongRelease> {};

TEST_P(Level283WrongRelease, FlashesTheFailColourAndSlidesTheBallBack) {
    const WrongRelease& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    // Position and colour are read before the drag, as the values the ball has to return to.
    const glm::vec3 start = Ball(harness);
    const Engine::Color startColor = LevelOf()._ballSpriteRenderer->GetColor();

    // The start, then 12 copies of each stop, so that a ball pulled by physics has time to catch
    // up. Green then red gives 1 + 24 = 25 points, the last on the red box.
    std::vector<glm::vec3> path = {start};
    for (const char* name : c.through) {
        path.insert(path.end(), 12, PositionOf(harness, name));
    }
    harness.DragThrough(path);
    const glm::vec3 letGo = Ball(harness);
    // Without this, a ball that never moved would pass the later checks on its return.
    EXPECT_GT(glm::distance(letGo, start), 1.0f) << c.what << ": the ball followed the finger";

    // Early in the sequence: the fail colour is already reached, but the slide back has not begun.
    harness.RunFor(0.3);
    EXPECT_FALSE(harness.FinishStatus().has_value()) << c.what;
    // Exactly one, so a release handled twice would show here.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u) << c.what;
    EXPECT_TRUE(ColorsNear(LevelOf()._ballSpriteRenderer->GetColor(), LevelOf()._failBallColor, 0.01f))
        << c.what;
    EXPECT_NEAR(Ball(harness).x, letGo.x, 0.01f) << c.what << ": it stays where it was let go";
    EXPECT_NEAR(Ball(harness).y, letGo.y, 0.01f) << c.what;
    EXPECT_FALSE(LevelOf()._dragger->isActive) << c.what;

    // A drag during the sequence does not move it.
    harness.Drag(harness.ScreenPointOfWorld(letGo),
                 harness.ScreenPointOfWorld(PositionOf(harness, "GreenBox")));
    EXPECT_NEAR(Ball(harness).y, letGo.y, 0.01f) << c.what;

    // Time enough for the rest of the sequence; the dragger is back on only at the end of it,
    // together with the old place and colour.
    harness.RunFor(FAIL_SEQUENCE_SECONDS);
    EXPECT_NEAR(Ball(harness).x, start.x, 0.01f) << c.what;
    EXPECT_NEAR(Ball(harness).y, start.y, 0.01f) << c.what;
    EXPECT_TRUE(ColorsNear(LevelOf()._ballSpriteRenderer->GetColor(), startColor, 0.01f)) << c.what;
    EXPECT_TRUE(LevelOf()._dragger->isActive) << c.what;
    EXPECT_FALSE(harness.FinishStatus().has_value()) << c.what;

    // A second try in the same level run: it can win only if the failure has cleared its own
    // state.
    DragAndHold(harness, "Ball", PositionOf(harness, "GreenBox"));
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success) << c.what;
}

// The last case enters the target and leaves it again before the release, so it fails if the level
// remembers the touch after the ball has gone.
INSTANTIATE_TEST_SUITE_P(Releases, Level283WrongRelease,
                         ::testing::Values(WrongRelease{"in the red box", {"RedBox"}},
                                           WrongRelease{"in the blue box", {"BlueBox"}},
                                           WrongRelease{"over the green box, then beside it",
                                                        {"GreenBox", "RedBox"}}));

}  // namespace
