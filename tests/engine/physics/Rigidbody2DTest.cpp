/*
 * Checks how Rigidbody2D moves under the engine's fixed steps and how it stays in agreement with
 * its Transform. Engine frames add up time and run a physics step for each 0.02 s gathered, so a
 * very short frame may run none. Forces and move requests wait for a step, while impulses and
 * velocity setters show at once. One test runs a bare Box2D world beside the engine and compares
 * positions frame by frame. The others check single effects with numbers worked out from one step
 * or from a known run time.
 */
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
    // Read from outside by the tests, which compare it before and after a frame to learn how many
    // steps ran.
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class Rigidbody2DTest : public ::testing::Test {
protected:
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;

    // The default puts the top face at y = 0. There is no Rigidbody2D, so the ground stays where
    // it is.
    static SceneObject& Ground(glm::vec2 position = {0.0f, -0.5f}, glm::vec2 size = {20.0f, 1.0f}) {
        SceneObject& ground = SceneObject::Create("Ground");
        ground.GetTransform().SetPosition(glm::vec3(position, 0.0f));
        ground.AddComponent<BoxCollider2D>().SetSize(size);
        return ground;
    }

    // Returns the body, from which a test can reach the object and its Transform. With no gravity
    // set by the test, the ball falls as soon as steps run.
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
    // SetAsBox takes half sizes, so this equals the 20 by 1 ground above.
    groundShape.SetAsBox(10.0f, 0.5f);
    b2FixtureDef groundFixture;
    groundFixture.shape = &groundShape;
    groundFixture.friction = 0.4f;
    world.CreateBody(&groundDef)->CreateFixture(&groundFixture);
    b2BodyDef ballDef;
    ballDef.type = b2_dynamicBody;
    ballDef.position.Set(0.3f, 5.0f);
    // Has to equal the engine's default, or the two balls would drift apart once they spin.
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
    // Scales the inertia to a mass of 1 and must run before the mass is overwritten. Density 1 and
    // radius 0.5 give a mass of about 0.785 and an inertia of 0.098; dividing gives 0.125.
    mass.I /= mass.mass;
    mass.mass = 1.0f;
    plain->SetMassData(&mass);

    int stepped = 0;
    for (int frame = 0; frame < 150; ++frame) {
        engine.Frame();
        // The bare world catches up by exactly the steps the frame ran, often one and sometimes
        // none, so both are compared at the same moment.
        for (; stepped < counter.steps; ++stepped) {
            // Step length and both iteration counts have to match the engine's, because the
            // solver's result depends on them.
            world.Step(0.02f, 8, 3);
        }
        const b2Vec2 expected = plain->GetPosition();
        ASSERT_NEAR(ball.Position().x, expected.x, 1e-5f) << "frame " << frame;
        ASSERT_NEAR(ball.Position().y, expected.y, 1e-5f) << "frame " << frame;
    }
    // Guards against a run in which hardly any steps happened and the comparisons proved nothing.
    EXPECT_GT(stepped, 100);
    // Resting on the ground, the transform shows what the body holds.
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(ball.GetTransform().Position().x, plain->GetPosition().x, 1e-5f);
}

TEST_F(Rigidbody2DTest, AHeadlessFrameRunsNoneOrOneStep) {
    auto& counter = SceneObject::Create("Counter").AddComponent<StepCounter>();
    Rigidbody2D& ball = Ball({0.0f, 10.0f});
    for (int i = 0; i < 60; ++i) {
        const int before = counter.steps;
        engine.Frame();
        // A headless frame is shorter than a fixed step, so it can never gather enough time for
        // two.
        ASSERT_LE(counter.steps - before, 1);
    }
    // Sixty frames make up one second, which holds 50 steps of 0.02 s.
    EXPECT_EQ(counter.steps, 50);
    // Falling for a second under gravity.
    EXPECT_NEAR(ball.Velocity().y, -9.81f, 0.01f);
}

TEST_F(Rigidbody2DTest, ForcesAccumulateUntilTheStepAndImpulsesActAtOnce) {
    Physics2D::SetGravity({0.0f, 0.0f});
    Rigidbody2D& body = Ball({0.0f, 0.0f});
    body.SetMass(2.0f);
    // Two pushes between steps add up; none is lost when a frame runs no step.
    body.AddForce({10.0f, 0.0f});
    // Too short to complete a step, so the first force has to be kept for later.
    engine.Frame(0.001);
    body.AddForce({10.0f, 0.0f});
    // A force changes the velocity only in a step, and none has run yet.
    EXPECT_EQ(body.Velocity().x, 0.0f);
    engine.Frame(0.02);
    // Both pushes act in this one step: 20 / 2 * 0.02 = 0.2.
    EXPECT_NEAR(body.Velocity().x, 20.0f / 2.0f * 0.02f, 1e-5f);
    engine.Frame(0.02);
    EXPECT_NEAR(body.Velocity().x, 0.2f, 1e-5f) << "a force lasts one step";

    // An impulse is divided by the mass and added directly, 4 / 2 = 2, with no frame needed.
    body.AddForce({0.0f, 4.0f}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.Velocity().y, 2.0f, 1e-5f);
    body.SetVelocity({1.0f, 1.0f});
    EXPECT_EQ(body.Velocity(), glm::vec2(1.0f, 1.0f));

    // Angular velocity is in degrees per second here, unlike the radians Box2D uses.
    body.SetAngularVelocity(90.0f);
    EXPECT_NEAR(body.AngularVelocity(), 90.0f, 1e-4f);
    body.AddTorque(1.0f);
    engine.Frame(0.02);
    EXPECT_GT(body.AngularVelocity(), 90.0f);
}

TEST_F(Rigidbody2DTest, DampingSlowsEveryStep) {
    Physics2D::SetGravity({0.0f, 0.0f});
    Rigidbody2D& body = Ball({0.0f, 0.0f});
    body.SetLinearDamping(5.0f);
    body.SetVelocity({10.0f, 0.0f});
    engine.Frame(0.02);
    // Box2D divides by 1 + step * damping, so 10 / 1.1 is about 9.09 after one step.
    EXPECT_NEAR(body.Velocity().x, 10.0f / (1.0f + 0.02f * 5.0f), 1e-4f);
}

TEST_F(Rigidbody2DTest, KinematicMovePositionIsAVelocityForOneStepThatPushesWhatIsInTheWay) {
    Physics2D::SetGravity({0.0f, 0.0f});
    SceneObject& pusher = SceneObject::Create("Pusher");
    auto& kinematic = pusher.AddComponent<Rigidbody2D>();
    kinematic.SetBodyType(RigidbodyType2D::Kinematic);
    pusher.AddComponent<BoxCollider2D>();
    // With radius 0.4 at x = 1 the ball starts at 0.6. The pusher's face moves from 0.5 to 1.0 and
    // must run into it.
    Rigidbody2D& ball = Ball({1.0f, 0.0f}, 0.4f);

    // Only records the goal. The next step covers the 0.5 in 0.02 s, a speed of 25, which is what
    // lets it push the ball.
    kinematic.MovePosition({0.5f, 0.0f});
    engine.Frame(0.001);
    EXPECT_EQ(kinematic.Position(), glm::vec2(0.0f, 0.0f)) << "no step, no move";
    engine.Frame(0.02);
    EXPECT_NEAR(kinematic.Position().x, 0.5f, 1e-5f);
    EXPECT_NEAR(pusher.GetTransform().Position().x, 0.5f, 1e-5f);
    EXPECT_EQ(kinematic.Velocity(), glm::vec2(0.0f)) << "the velocity before the move is back";
    EXPECT_GT(ball.Velocity().x, 0.0f) << "the ball in the way was pushed";
    // A further step must not carry on with the move, since the request is used up by the first.
    engine.Frame(0.02);
    EXPECT_NEAR(kinematic.Position().x, 0.5f, 1e-5f);

    kinematic.MoveRotation(90.0f);
    engine.Frame(0.02);
    EXPECT_NEAR(kinematic.Rotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(pusher.GetTransform().EulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, ConstraintsFreezeAxesAndRotation) {
    Ground();
    Rigidbody2D& held = Ball({0.0f, 3.0f});
    // Freezes y only, so gravity has no effect but sideways motion goes on.
    held.SetConstraints(RigidbodyConstraints2D::FreezePositionY);
    Rigidbody2D& slider = Ball({3.0f, 3.0f});
    // The flags combine, leaving the slider free only to fall.
    slider.SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    slider.SetVelocity({5.0f, 0.0f});
    slider.SetAngularVelocity(100.0f);
    held.SetVelocity({1.0f, 0.0f});
    engine.RunFor(0.5);
    EXPECT_NEAR(held.Position().y, 3.0f, 1e-5f);
    // At speed 1 for 0.5 s it covers about 0.5.
    EXPECT_GT(held.Position().x, 0.4f);
    EXPECT_NEAR(slider.Position().x, 3.0f, 1e-5f);
    // Falling for 0.5 s covers about 1.23, from 3 to roughly 1.77.
    EXPECT_LT(slider.Position().y, 2.0f);
    // The spin set after the constraint must not take hold either.
    EXPECT_EQ(slider.AngularVelocity(), 0.0f);
    EXPECT_EQ(slider.Rotation(), 0.0f);
    EXPECT_TRUE(slider.FreezeRotation());
}

TEST_F(Rigidbody2DTest, BodiesFollowTransformsMovedByCodeIncludingTheirParents) {
    Physics2D::SetGravity({0.0f, 0.0f});
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", parent.GetTransform());
    child.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto& body = child.AddComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    child.AddComponent<CircleCollider2D>();

    // Moves only the parent, and no frame runs before the body is read, so reading it has to take
    // in the whole chain of parents.
    parent.GetTransform().SetPosition({5.0f, 5.0f, 0.0f});
    EXPECT_EQ(body.Position(), glm::vec2(6.0f, 5.0f));
    parent.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    // The child's offset (1, 0) turns to (0, 1), which puts it at (5, 6).
    EXPECT_NEAR(body.Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(body.Position().y, 6.0f, 1e-5f);
    EXPECT_NEAR(body.Rotation(), 90.0f, 1e-4f);
    engine.Frame(0.02);
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 6.4f}), child.GetComponent<Collider2D>());

    // Scaling the parent scales the shape.
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // The doubled scale also doubles the child's offset, 5 + 2 = 7. The radius grows to 1, so the
    // circle ends at y = 8, between the two points below.
    EXPECT_NEAR(body.Position().y, 7.0f, 1e-5f);
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 7.9f}), child.GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({5.0f, 8.1f}), nullptr);
}

TEST_F(Rigidbody2DTest, TransformsFollowBodiesAndKeepTheirDepthAndTilt) {
    Physics2D::SetGravity({0.0f, 0.0f});
    Rigidbody2D& body = Ball({0.0f, 0.0f});
    // Physics works in x and y only, so this depth has to survive each write from the body to the
    // Transform.
    body.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
    body.SetVelocity({1.0f, 2.0f});
    body.SetAngularVelocity(45.0f);
    engine.Frame(0.02);
    const glm::vec3 p = body.GetTransform().Position();
    // One step moves the body by velocity * 0.02; the angle likewise becomes 45 * 0.02 = 0.9
    // degrees.
    EXPECT_NEAR(p.x, 0.02f, 1e-6f);
    EXPECT_NEAR(p.y, 0.04f, 1e-6f);
    EXPECT_EQ(p.z, 3.0f);
    EXPECT_NEAR(body.GetTransform().EulerAngles().z, 0.9f, 1e-3f);

    // Setting the position on the body shows in the Transform without a step and leaves z alone.
    body.SetPosition({4.0f, 4.0f});
    EXPECT_EQ(body.GetTransform().Position(), glm::vec3(4.0f, 4.0f, 3.0f));
    body.SetRotation(30.0f);
    EXPECT_NEAR(body.GetTransform().EulerAngles().z, 30.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, SimulatedOffFreezesTheBodyAndKeepsItsSettings) {
    Rigidbody2D& body = Ball({0.0f, 5.0f});
    body.SetGravityScale(2.0f);
    body.SetMass(3.0f);
    body.SetSimulated(false);
    // Gravity would pull the ball well below 5 in this time if the body still took part.
    engine.RunFor(0.5);
    EXPECT_EQ(body.Position(), glm::vec2(0.0f, 5.0f));
    EXPECT_EQ(body.GravityScale(), 2.0f);
    body.SetSimulated(true);
    engine.Frame(0.02);
    // Exactly one step of doubled gravity, about -0.39, so nothing built up while the body was
    // off.
    EXPECT_NEAR(body.Velocity().y, -9.81f * 2.0f * 0.02f, 1e-5f);
    EXPECT_FLOAT_EQ(body.Mass(), 3.0f);
    // A mass of zero is refused with an exception and not quietly replaced.
    EXPECT_THROW(body.SetMass(0.0f), std::invalid_argument);
}

TEST_F(Rigidbody2DTest, BodyTypesSwitchAtRunTime) {
    Rigidbody2D& body = Ball({0.0f, 5.0f});
    // A static body ignores gravity, so the height stays exactly 5.
    body.SetBodyType(RigidbodyType2D::Static);
    engine.RunFor(0.2);
    EXPECT_EQ(body.Position().y, 5.0f);
    body.SetBodyType(RigidbodyType2D::Kinematic);
    body.SetVelocity({0.0f, 1.0f});
    engine.Frame(0.02);
    // A kinematic body moves by its velocity alone: 5 + 1 * 0.02.
    EXPECT_NEAR(body.Position().y, 5.02f, 1e-5f);
    EXPECT_TRUE(body.IsKinematic());
    body.SetIsKinematic(false);
    EXPECT_EQ(body.BodyType(), RigidbodyType2D::Dynamic);
    // Returning to dynamic has to bring the mass back, because Box2D keeps none for the other
    // types.
    EXPECT_FLOAT_EQ(body.Mass(), 1.0f);
    engine.Frame(0.02);
    // Gravity acts again and takes about 0.2 off the upward speed.
    EXPECT_LT(body.Velocity().y, 1.0f);
}

TEST_F(Rigidbody2DTest, SleepAndWakeUp) {
    Ground();
    // Placed touching the ground, so it can come to rest without a fall.
    Rigidbody2D& body = Ball({0.0f, 0.5f});
    body.Sleep();
    EXPECT_TRUE(body.IsSleeping());
    // A sleeping body is left out of the solver, so the height stays exactly equal.
    engine.RunFor(0.2);
    EXPECT_EQ(body.Position().y, 0.5f);
    body.WakeUp();
    EXPECT_TRUE(body.IsAwake());
    // A body at rest falls asleep by itself.
    engine.RunFor(2.0);
    EXPECT_TRUE(body.IsSleeping());
    // Adding a force wakes the body at once, before any step; otherwise the push would be lost on
    // a sleeping body.
    body.AddForce({0.0f, 1.0f});
    EXPECT_TRUE(body.IsAwake());
}

TEST_F(Rigidbody2DTest, MovePositionOfADynamicBodyLandsOnThePointDespiteGravityAndDamping) {
    Rigidbody2D& body = Ball({0.0f, 5.0f});
    body.SetLinearDamping(2.0f);
    body.SetVelocity({0.0f, -1.0f});
    // Gravity, damping and the downward velocity would each shift the landing point, so the move
    // has to make up for all of them.
    body.MovePosition({1.0f, 5.0f});
    engine.Frame(0.02);
    EXPECT_NEAR(body.Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(body.Position().y, 5.0f, 1e-5f);
    // Compared exactly: the step of the move adds neither gravity nor damping to the old velocity.
    EXPECT_EQ(body.Velocity(), glm::vec2(0.0f, -1.0f)) << "its own velocity carries on";
}
