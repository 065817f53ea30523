/*
 * Checks the 2D look-at helper on a rigid body, both as an immediate turn and limited to a step
 * per call. The body sits at (1,1) and the targets are chosen so that the expected angles are
 * round numbers. Its rotation is read in degrees, whereas the step is passed in radians.
 */
#include <gtest/gtest.h>

#include "core/Utilities/Extensions.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

using namespace Engine;

namespace {

class ExtensionsRigidbody2DTest : public ::testing::Test {
protected:
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    Rigidbody2D* body = nullptr;

    void SetUp() override {
        // Without gravity the body has no fall that could move it and change the angle to the
        // target.
        Physics2D::SetGravity({0.0f, 0.0f});
        SceneObject& arrow = SceneObject::Create("Arrow");
        arrow.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
        body = &arrow.AddComponent<Rigidbody2D>();
        arrow.AddComponent<CircleCollider2D>();
    }
};

}  // namespace

TEST_F(ExtensionsRigidbody2DTest, LookAt2DTurnsTheBodyTowardsTheTarget) {
    Extensions::LookAt2D(*body, {1.0f, 5.0f, 0.0f});
    EXPECT_NEAR(body->Rotation(), 90.0f, 1e-4f);
    // The turn must show in the transform as well as in the body, without a frame in between.
    EXPECT_NEAR(body->GetTransform().EulerAngles().z, 90.0f, 1e-3f);
    // From (1,1) the target (-2,1) lies straight to the left, hence 180 degrees.
    Extensions::LookAt2D(*body, {-2.0f, 1.0f, 0.0f});
    EXPECT_NEAR(body->Rotation(), 180.0f, 1e-4f);
}

TEST_F(ExtensionsRigidbody2DTest, SteppedLookAt2DTurnsAtMostOneStep) {
    const float step = glm::radians(30.0f);
    Extensions::LookAt2D(*body, {1.0f, 5.0f, 0.0f}, step);
    EXPECT_NEAR(body->Rotation(), 30.0f, 1e-3f);
    Extensions::LookAt2D(*body, {1.0f, 5.0f, 0.0f}, step);
    EXPECT_NEAR(body->Rotation(), 60.0f, 1e-3f);
    Extensions::LookAt2D(*body, {1.0f, 5.0f, 0.0f}, step);
    // The target is 90 degrees away, so three steps of 30 reach it, and this fourth call must not
    // turn any further.
    Extensions::LookAt2D(*body, {1.0f, 5.0f, 0.0f}, step);
    EXPECT_NEAR(body->Rotation(), 90.0f, 1e-3f) << "stops on the target";
    // The transform overload agrees on the same pose.
    SceneObject& twin = SceneObject::Create("Twin");
    twin.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    Extensions::LookAt2DWithStepping(twin.GetTransform(), {1.0f, 5.0f, 0.0f}, step);
    // Puts the body back at the twin's starting angle; both then take one step from 0 and have to
    // end at the same angle.
    body->SetRotation(0.0f);
    Extensions::LookAt2D(*body, {1.0f, 5.0f, 0.0f}, step);
    EXPECT_NEAR(body->GetTransform().EulerAngles().z, twin.GetTransform().EulerAngles().z, 1e-3f);
}
