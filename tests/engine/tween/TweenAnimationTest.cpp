/*
 * Checks TweenAnimation, the component that builds a tween from its own fields and plays it on its
 * object. Box adds the component and fills in a standard move; a test may then change more fields,
 * but does so before the first frame or Play, as the tween is made from them. After that the tests
 * step quarter-second frames and read the object's position. They cover automatic start, control
 * from code, replay across children, end values taken from another transform, and the tween's end
 * along with its component.
 */
#include "engine/tween/TweenAnimation.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::SceneObject;
using Engine::TweenAnimation;

constexpr float NEAR = 1e-4f;

class TweenAnimationTest : public ::testing::Test {
protected:
    // A box moving 4 units along x in 1 s, set up as a builder would before Awake.
    TweenAnimation& Box(SceneObject& object, bool autoPlay) {
        // While the scope is open the component can be configured before it wakes. The scope
        // closes when Box returns, after the fields are set.
        Engine::BuildScope scope;
        auto& animation = object.AddComponent<TweenAnimation>();
        animation.animationType = Engine::TweenAnimationType::LocalMove;
        animation.endValue = glm::vec3(4.0f, 0.0f, 0.0f);
        animation.easeType = Engine::Ease::Linear;
        animation.autoPlay = autoPlay;
        return animation;
    }
    void Quarter(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(0.25);
        }
    }

    // Declared in the fixture so that it is up before a test body creates its first object.
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(TweenAnimationTest, AutoPlayStartsWithTheComponent) {
    SceneObject& object = SceneObject::Create("Box");
    Box(object, true);
    // Half of the 1 s move over 4 units.
    Quarter(2);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 2.0f, NEAR);
}

TEST_F(TweenAnimationTest, CodePlaysPausesAndPlaysOn) {
    SceneObject& object = SceneObject::Create("Box");
    TweenAnimation& animation = Box(object, false);
    // These fields are set after Box has returned and still count, because no frame has run and
    // nothing has been played yet.
    animation.loops = -1;
    animation.loopType = Engine::LoopType::Yoyo;
    // Without auto play, frames alone must not move the object.
    Quarter(2);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 0.0f);
    animation.Play();
    Quarter();
    EXPECT_TRUE(animation.IsPlaying());
    animation.Pause();
    // Paused after one quarter at x = 1. Two more frames pass, and the next Play goes on from 1 to
    // 2 instead of starting over or catching up.
    Quarter(2);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 1.0f, NEAR);
    animation.Play();
    Quarter();
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 2.0f, NEAR);
}

TEST_F(TweenAnimationTest, RestartAllOnChildrenReplaysTheDirectChildrenOnly) {
    SceneObject& parent = SceneObject::Create("Shards");
    SceneObject& child = SceneObject::Create("Shard", parent.GetTransform());
    SceneObject& grandchild = SceneObject::Create("Chip", child.GetTransform());
    TweenAnimation& shard = Box(child, false);
    // Keeps the finished tween alive, so the second restart below has something to replay.
    shard.autoKill = false;
    Box(grandchild, false);
    Quarter();
    TweenAnimation::RestartAllOnChildren(parent.GetTransform());
    // Enough for the whole move. The grandchild has the same animation and staying at 0 shows that
    // the restart does not go further down than one level.
    Quarter(4);
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 4.0f, NEAR);
    EXPECT_FLOAT_EQ(grandchild.GetTransform().LocalPosition().x, 0.0f);
    // With auto-kill off the replay starts from the same place again.
    TweenAnimation::RestartAllOnChildren(parent.GetTransform());
    // Checked before any frame runs: the restart itself puts the child back at its start.
    EXPECT_FLOAT_EQ(child.GetTransform().LocalPosition().x, 0.0f);
    Quarter(2);
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 2.0f, NEAR);
}

TEST_F(TweenAnimationTest, EndValueFromATransformAndRelativeFrom) {
    SceneObject& object = SceneObject::Create("Box");
    SceneObject& goal = SceneObject::Create("Goal");
    goal.GetTransform().SetPosition(glm::vec3(0.0f, 8.0f, 0.0f));
    TweenAnimation& moving = Box(object, true);
    moving.animationType = Engine::TweenAnimationType::Move;
    // Takes precedence over the end value of (4, 0, 0) that Box filled in, so the object ends at y
    // = 8.
    moving.endValueTransform = &goal.GetTransform();
    Quarter(4);
    EXPECT_NEAR(object.GetTransform().Position().y, 8.0f, NEAR);

    SceneObject& dropping = SceneObject::Create("Drop");
    TweenAnimation& drop = Box(dropping, true);
    // From and relative together make the start 0 + 4 and the end the current 0, so a quarter of
    // the way back is x = 3.
    drop.isFrom = true;
    drop.isRelative = true;
    Quarter();  // started at Start: from 4 units to the right back to 0
    EXPECT_NEAR(dropping.GetTransform().LocalPosition().x, 3.0f, NEAR);
}

TEST_F(TweenAnimationTest, DestroyingTheComponentKillsItsTween) {
    SceneObject& object = SceneObject::Create("Box");
    TweenAnimation& animation = Box(object, true);
    Quarter();
    // The handle is taken while the component still exists, so the tween can be asked about after
    // the component is gone.
    const Engine::Tween tween = animation.GetTween();
    EXPECT_TRUE(tween.IsActive());
    // Only the component is destroyed. The object and its transform, the tween's target, live on,
    // so the tween ends here because of its component and not because of its target.
    Engine::Destroy(animation);
    Quarter();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(Engine::Tweens::IsTweening(object.GetTransform()));
}

}  // namespace
