/*
 * Checks TargetJoint2D, a spring that pulls one point of a body towards a point in the world. The
 * anchor is in the object's local space and the target in world space. Until code sets a target,
 * it follows the anchor, so a new joint holds the body where it is. The joint acts through the
 * Rigidbody2D on its object, so motion shows only after frames have run. Without a body it logs a
 * message and applies no force.
 */
#include "engine/physics/TargetJoint2D.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

using namespace Engine;

namespace {

class TargetJoint2DTest : public ::testing::Test {
protected:
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;

    // Makes a body with a box collider and no joint, so each test adds and tunes its own. Gravity
    // acts on it unless the test turns it off.
    Rigidbody2D& Crate(glm::vec2 at) {
        SceneObject& crate = SceneObject::Create("Crate");
        crate.GetTransform().SetPosition(glm::vec3(at, 0.0f));
        auto& body = crate.AddComponent<Rigidbody2D>();
        crate.AddComponent<BoxCollider2D>();
        return body;
    }
};

}  // namespace

TEST_F(TargetJoint2DTest, PullsTheGrabbedPointToTheFinger) {
    Physics2D::SetGravity({0.0f, 0.0f});
    Rigidbody2D& body = Crate({0.0f, 0.0f});
    auto& joint = body.GetSceneObject().AddComponent<TargetJoint2D>();
    joint.SetDampingRatio(1.0f);
    joint.SetFrequency(5.0f);
    // Grabbed at its right edge, as a dragger does: the anchor is the grab point in the object's space.
    body.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    joint.SetAnchor(glm::vec2(body.GetTransform().InverseTransformPoint({0.5f, 0.0f, 0.0f})));
    // At scale 2 the world offset of 0.5 is 0.25 in local space.
    EXPECT_EQ(joint.Anchor(), glm::vec2(0.25f, 0.0f));
    EXPECT_EQ(joint.Target(), glm::vec2(0.5f, 0.0f)) << "the target starts on the anchor";
    // Gravity is off and the target lies on the anchor, so the spring has no stretch and nothing
    // should move.
    engine.RunFor(0.2);
    EXPECT_NEAR(body.Position().x, 0.0f, 1e-4f) << "no pull before the target moves";

    for (int frame = 0; frame < 120; ++frame) {
        // Set again before each frame, the way a dragging finger would report its place.
        joint.SetTarget({4.5f, 2.0f});
        engine.Frame();
    }
    // The crate may turn while it is pulled, so the grabbed point is checked and not the centre.
    const glm::vec3 grabbed = body.GetTransform().TransformPoint(glm::vec3(joint.Anchor(), 0.0f));
    EXPECT_NEAR(grabbed.x, 4.5f, 0.05f);
    EXPECT_NEAR(grabbed.y, 2.0f, 0.05f);
    EXPECT_FALSE(joint.AutoConfigureTarget()) << "a target set by code is kept";
    EXPECT_NEAR(body.GetTransform().Position().y, body.Position().y, 1e-6f);
}

TEST_F(TargetJoint2DTest, AStifferSpringArrivesSooner) {
    Physics2D::SetGravity({0.0f, 0.0f});
    // Builds a crate at x with a joint that pulls it 5 up and returns the body, not a distance. No
    // time passes here, so both crates can be set up before the clock runs.
    const auto distanceAfter = [&](float hertz, float x) {
        Rigidbody2D& body = Crate({x, 0.0f});
        auto& joint = body.GetSceneObject().AddComponent<TargetJoint2D>();
        joint.SetFrequency(hertz);
        joint.SetTarget({x, 5.0f});
        return &body;
    };
    Rigidbody2D* soft = distanceAfter(1.0f, 0.0f);
    // Ten units to the side, so the crates cannot touch, and both move during the same run.
    Rigidbody2D* stiff = distanceAfter(8.0f, 10.0f);
    engine.RunFor(0.3);
    EXPECT_GT(stiff->Position().y, soft->Position().y + 1.0f);
}

TEST_F(TargetJoint2DTest, RemovingTheJointLetsTheBodyGo) {
    Rigidbody2D& body = Crate({0.0f, 0.0f});
    auto& joint = body.GetSceneObject().AddComponent<TargetJoint2D>();
    // Far above the crate's weight, so the spring has enough force to hold it.
    joint.SetMaxForce(1000.0f);
    engine.RunFor(0.5);
    EXPECT_NEAR(body.Position().y, 0.0f, 0.05f) << "held against gravity";
    Destroy(joint);
    engine.RunFor(0.5);
    // Without the joint it falls about 1.2 in this time, clearly past the limit.
    EXPECT_LT(body.Position().y, -0.5f);
}

TEST_F(TargetJoint2DTest, WithoutABodyItDoesNothing) {
    auto& joint = SceneObject::Create("Loose").AddComponent<TargetJoint2D>();
    EXPECT_EQ(joint.AttachedRigidbody(), nullptr);
    EXPECT_TRUE(log.Contains("TargetJoint2D needs an enabled Rigidbody2D"));
    // Long enough for several steps, so a joint without a body has to get through them too.
    engine.Frame(0.1);
    EXPECT_EQ(joint.ReactionForce(), glm::vec2(0.0f));
}
