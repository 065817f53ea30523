#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

using namespace Engine;

namespace {

// Counts the fixed steps the frame loop ran, so a plain Box2D world can be stepped as often.
struct StepCounter final : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class Rigidbody2DTest : public ::testing::Test {
protected:
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;

    static SceneObject& Ground(glm::vec2 position = {0.0f, -0.5f}, glm::vec2 size = {20.0f, 1.0f}) {
        SceneObject& ground = SceneObject::Create("Ground");
        ground.GetTransform().SetPosition(glm::vec3(position, 0.0f));
        ground.AddComponent<BoxCollider2D>().SetSize(size);
        return ground;
    }

    static Rigidbody2D& Ball(glm::vec2 position, float radius = 0.5f) {
        SceneObject& ball = SceneObject::Create("Ball");
        ball.GetTransform().SetPosition(glm::vec3(position, 0.0f));
        auto& body = ball.AddComponent<Rigidbody2D>();
        ball.AddComponent<CircleCollider2D>().SetRadius(radius);
        return body;
    }
};

}  // namespace

TEST_F(Rigidbody2DTest, FallingBallLandsWhereBox2DAlonePutsIt) {
    Ground();
    Rigidbody2D& ball = Ball({0.3f, 5.0f});
    auto& counter = SceneObject::Create("Counter").AddComponent<StepCounter>();

    // The same scene in a bare Box2D world: default friction 0.4, mass 1.
    b2World world(b2Vec2(0.0f, -9.81f));
    b2BodyDef groundDef;
    groundDef.position.Set(0.0f, -0.5f);
    b2PolygonShape groundShape;
    groundShape.SetAsBox(10.0f, 0.5f);
    b2FixtureDef groundFixture;
    groundFixture.shape = &groundShape;
    groundFixture.friction = 0.4f;
    world.CreateBody(&groundDef)->CreateFixture(&groundFixture);
    b2BodyDef ballDef;
    ballDef.type = b2_dynamicBody;
    ballDef.position.Set(0.3f, 5.0f);
    ballDef.angularDamping = 0.05f;
    b2Body* plain = world.CreateBody(&ballDef);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    b2FixtureDef ballFixture;
    ballFixture.shape = &circle;
    ballFixture.density = 1.0f;
    ballFixture.friction = 0.4f;
    plain->CreateFixture(&ballFixture);
    b2MassData mass;
    plain->GetMassData(&mass);
    mass.I /= mass.mass;
    mass.mass = 1.0f;
    plain->SetMassData(&mass);

    int stepped = 0;
    for (int frame = 0; frame < 150; ++frame) {
        engine.Frame();
        for (; stepped < counter.steps; ++stepped) {
            world.Step(0.02f, 8, 3);
        }
        const b2Vec2 expected = plain->GetPosition();
        ASSERT_NEAR(ball.Position().x, expected.x, 1e-5f) << "frame " << frame;
        ASSERT_NEAR(ball.Position().y, expected.y, 1e-5f) << "frame " << frame;
    }
    EXPECT_GT(stepped, 100);
    // Resting on the ground, the transform shows what the body holds.
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball.GetTransform().Position().x, plain->GetPosition().x, 1e-5f);
}
