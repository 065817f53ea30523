/*
 * Moves and turns 2D physics bodies by tween, both in physics steps and in rendered frames. The
 * tests choose the frame lengths themselves, so the number of steps and the position after them
 * can be worked out by hand. The last test settles which object a body tween belongs to when it is
 * killed or its target is destroyed.
 */
#include "engine/tween/Rigidbody2DTweens.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Ease;
using Engine::Rigidbody2D;
using Engine::Rigidbody2DTweens;
using Engine::Tweens;
using Engine::TweenUpdateType;

constexpr float NEAR = 1e-3f;

class Rigidbody2DTweensTest : public ::testing::Test {
protected:
    // The body is left at its starting position, the origin, and the expected positions count from
    // there.
    Rigidbody2D& KinematicBody() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Body");
        object.AddComponent<Engine::BoxCollider2D>();
        auto& body = object.AddComponent<Rigidbody2D>();
        body.SetBodyType(Engine::RigidbodyType2D::Kinematic);
        return body;
    }

    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(Rigidbody2DTweensTest, PhysicsStepMoveDrivesTheBodyEachStep) {
    Rigidbody2D& body = KinematicBody();
    std::vector<float> seen;
    Rigidbody2DTweens::MoveX(body, 2.0f, 0.1f)
        .SetEase(Ease::Linear)
        .SetUpdate(TweenUpdateType::PhysicsStep)
        .OnUpdate([&] { seen.push_back(body.Position().x); });
    engine.Frame(0.04);  // two steps
    // A step lasts 0.02 seconds and the move covers 2 units in 0.1, which is 0.4 a step and 0.8
    // after two.
    EXPECT_NEAR(body.Position().x, 0.8f, NEAR);
    EXPECT_NEAR(body.GetTransform().Position().x, 0.8f, NEAR);
    // One update for each step, not one for the frame.
    EXPECT_EQ(seen.size(), 2u);
    // Three more steps make up the full 0.1 seconds, so the tween ends and the body is free again.
    engine.Frame(0.06);
    EXPECT_NEAR(body.Position().x, 2.0f, NEAR);
    EXPECT_FALSE(Tweens::IsTweening(body));
}

TEST_F(Rigidbody2DTweensTest, MoveAndRotateOnFramesReachTheirEnds) {
    Rigidbody2D& body = KinematicBody();
    Rigidbody2DTweens::Move(body, glm::vec2(1.0f, -1.0f), 0.2f);
    Rigidbody2DTweens::Rotate(body, 450.0f, 0.2f);
    // 20 frames of 1/60 are about 0.33 seconds, well past the 0.2 of both tweens. Only the ends
    // are checked, so the default ease does not matter.
    for (int i = 0; i < 20; ++i) {
        engine.Frame(1.0 / 60.0);
    }
    EXPECT_NEAR(body.Position().x, 1.0f, NEAR);
    EXPECT_NEAR(body.Position().y, -1.0f, NEAR);
    EXPECT_NEAR(body.Rotation(), 450.0f, NEAR);  // no wrapping: the body turned one and a quarter times
}

TEST_F(Rigidbody2DTweensTest, TheBodyIsTheTarget) {
    Rigidbody2D& body = KinematicBody();
    Rigidbody2DTweens::MoveY(body, 3.0f, 1.0f);
    // Although the object's transform follows the body, asking for tweens on the transform must
    // not find this one.
    EXPECT_FALSE(Tweens::IsTweening(body.GetTransform()));
    EXPECT_EQ(Tweens::Kill(body), 1);
    Engine::Destroy(body);
    Rigidbody2D& other = KinematicBody();
    const Engine::Tween move = Rigidbody2DTweens::MoveY(other, 3.0f, 1.0f);
    // Only the component is destroyed, not its scene object, and the tween must still have ended
    // after the next frame.
    Engine::Destroy(other);
    engine.Frame();
    EXPECT_FALSE(move.IsActive());
}

}  // namespace
