/*
 * Checks how a camera converts points between screen, viewport and world space, and which camera
 * counts as the main one. The tests build their cameras through MakeCamera on a headless engine
 * whose screen starts at 1080 x 1920. The screen size is static state that outlives a test, so the
 * fixture resets it in TearDown.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Camera;
using Engine::SceneObject;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class CameraTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::detail::ScreenControl::Reset(); }

    // The tag is set before the component is added, so the camera carries it from the start. With
    // the camera at z -10, a depth of 10 lands on the world plane z 0.
    Camera& MakeCamera(const char* name, const char* tag = Camera::MAIN_CAMERA_TAG) {
        SceneObject& object = SceneObject::Create(name);
        object.SetTag(tag);
        object.GetTransform().SetPosition({0, 0, -10});
        return object.AddComponent<Camera>();
    }

    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(CameraTest, ScreenCornersAndCentreMapOntoTheOrthographicView) {
    Camera& camera = MakeCamera("Main");
    camera.GetTransform().SetPosition({2, 1, -10});
    // Half the view's height is 5 units unless set, so half its width is 5 * 0.5625 = 2.8125.
    const float halfWidth = 5.0f * 1080.0f / 1920.0f;
    struct Case {
        glm::vec3 screen;
        glm::vec3 world;
    };
    const Case cases[] = {
        {{540, 960, 10}, {2, 1, 0}},
        {{0, 0, 10}, {2 - halfWidth, -4, 0}},
        {{1080, 1920, 10}, {2 + halfWidth, 6, 0}},
        {{270, 1440, 0}, {2 - halfWidth / 2, 3.5f, -10}},
    };
    // In the last case x 270 is a quarter across, 2 - 2.8125 / 2; y 1440 is three quarters up, 1 +
    // 0.25 * 10 = 3.5; depth 0 gives the camera's own z, -10.
    for (const Case& c : cases) {
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen);
    }
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 0.0f, 10.0f}), {2, -4, 0});
    ExpectNear(camera.WorldToViewportPoint({2 + halfWidth, 1, 5}), {1.0f, 0.5f, 15.0f});
    ExpectNear(camera.ScreenToViewportPoint({270, 480, 3}), {0.25f, 0.25f, 3});
    ExpectNear(camera.ViewportToScreenPoint({0.25f, 0.25f, 3}), {270, 480, 3});
}

TEST_F(CameraTest, AspectFollowsTheScreenUntilSet) {
    Camera& camera = MakeCamera("Main");
    EXPECT_FLOAT_EQ(camera.Aspect(), 1080.0f / 1920.0f);
    Engine::detail::ScreenControl::SetSize(1080, 2400);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.45f);
    EXPECT_EQ(camera.PixelHeight(), 2400);
    camera.SetAspect(1.0f);
    camera.SetOrthographicSize(2.0f);
    // Half height 2 at aspect 1 puts the top right corner 2 units out on both axes.
    ExpectNear(camera.ViewportToWorldPoint({1, 1, 10}), {2, 2, 0});
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.45f);
    EXPECT_THROW(camera.SetAspect(0.0f), std::invalid_argument);
    EXPECT_THROW(Engine::detail::ScreenControl::SetSize(0, 10), std::invalid_argument);
}

TEST_F(CameraTest, RotatedCameraConvertsAlongItsOwnAxes) {
    Camera& camera = MakeCamera("Main");
    camera.SetAspect(1.0f);
    camera.GetTransform().SetEulerAngles({0, 0, 90});
    // The screen's right is the world's up now.
    ExpectNear(camera.ViewportToWorldPoint({1.0f, 0.5f, 10.0f}), {0, 5, 0});
    ExpectNear(camera.WorldToViewportPoint({0, 5, 0}), {1.0f, 0.5f, 10.0f});
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& other = MakeCamera("Other", "Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = MakeCamera("First");
    Camera& second = MakeCamera("Second");
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &second);  // enabled again, so now after the second
    second.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
    Engine::Destroy(first.GetSceneObject());
    EXPECT_EQ(Camera::Main(), nullptr);
    // This camera was enabled before it got the tag, so Main has to go by the tag as it is now,
    // not as it was on enabling.
    other.GetSceneObject().SetTag(Camera::MAIN_CAMERA_TAG);
    EXPECT_EQ(Camera::Main(), &other);
}

}  // namespace
