/*
 * Drives the shared AR session through a scripted device: a test writes the state and camera
 * position, runs a frame so they are sampled, then reads the pose. The session is reached
 * directly, through a scene component that switches it on and off, and through an origin that
 * places the pose in the scene. Changes to the device need a frame, while enabling, disabling and
 * resetting show at once.
 */
#include "engine/device/ArSession.h"

#include <gtest/gtest.h>

#include "engine/device/ArOrigin.h"
#include "engine/device/ArSessionComponent.h"
#include "engine/device/Device.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::ArSession;
using Engine::ArSessionState;

class ArSessionTest : public ::testing::Test {
protected:
    // Declared before device, so the engine is constructed before the scripted backend is fetched.
    Plumwick::Testing::HeadlessEngine engine;
    Engine::ScriptedDeviceBackend& device = Engine::Device::Scripted();
};

TEST_F(ArSessionTest, PoseOnlyWhileEnabledAndTracking) {
    device.State().arCameraPosition = glm::vec3(0.0f, 1.5f, 0.0f);
    device.State().arState = ArSessionState::SessionInitializing;
    engine.Frame();
    ArSession::SetEnabled(true);
    EXPECT_EQ(ArSession::State(), ArSessionState::SessionInitializing);
    EXPECT_FALSE(ArSession::CameraPosition().has_value());

    device.State().arState = ArSessionState::SessionTracking;
    engine.Frame();
    EXPECT_EQ(ArSession::CameraPosition(), glm::vec3(0.0f, 1.5f, 0.0f));

    ArSession::SetEnabled(false);
    EXPECT_FALSE(ArSession::CameraPosition().has_value());
}

TEST_F(ArSessionTest, ResetPutsTheOriginWhereTheCameraIs) {
    device.State().arState = ArSessionState::SessionTracking;
    device.State().arCameraPosition = glm::vec3(2.0f, 1.0f, 0.0f);
    ArSession::SetEnabled(true);
    engine.Frame();
    ArSession::Reset();
    EXPECT_EQ(ArSession::CameraPosition(), glm::vec3(0.0f));
    // The origin was set at (2, 1, 0), so a camera now at (2, 0.5, 0) reads as (0, -0.5, 0).
    device.State().arCameraPosition = glm::vec3(2.0f, 0.5f, 0.0f);
    engine.Frame();
    EXPECT_EQ(ArSession::CameraPosition(), glm::vec3(0.0f, -0.5f, 0.0f));
}

TEST_F(ArSessionTest, TheSceneComponentRunsTheSharedSessionWhileEnabled) {
    device.State().arState = ArSessionState::SessionTracking;
    device.State().arCameraPosition = glm::vec3(0.0f, 1.0f, 0.0f);
    Engine::SceneObject& object = Engine::SceneObject::Create("AR Session");
    auto& session = object.AddComponent<Engine::ArSessionComponent>();
    engine.Frame();
    EXPECT_TRUE(ArSession::IsEnabled());
    EXPECT_EQ(session.State(), ArSessionState::SessionTracking);
    session.SetEnabled(false);
    EXPECT_FALSE(ArSession::IsEnabled());
    session.SetEnabled(true);
    EXPECT_TRUE(ArSession::IsEnabled());
    session.Reset();
    EXPECT_EQ(ArSession::CameraPosition(), glm::vec3(0.0f));
    // Deactivating the object has the same effect as disabling the component: the shared session
    // stops without another frame.
    object.SetActive(false);
    EXPECT_FALSE(ArSession::IsEnabled());
}

TEST_F(ArSessionTest, TheOriginsCameraIsTheTrackedPoseFromTheRig) {
    device.State().arCameraPosition = glm::vec3(0.0f, 1.5f, 0.0f);
    device.State().arState = ArSessionState::SessionInitializing;
    Engine::SceneObject& rig = Engine::SceneObject::Create("XR Origin");
    rig.GetTransform().SetPosition(glm::vec3(1.0f, 2.0f, 0.0f));
    Engine::SceneObject& camera = Engine::SceneObject::Create("AR Camera");
    auto& origin = rig.AddComponent<Engine::ArOrigin>();
    ArSession::SetEnabled(true);
    engine.Frame();
    EXPECT_FALSE(origin.CameraPosition().has_value()) << "no camera yet";
    // Setting the camera is not enough, since the session is still initializing and has no pose to
    // place.
    origin.camera = &camera.GetTransform();
    EXPECT_FALSE(origin.CameraPosition().has_value()) << "not tracking";
    device.State().arState = ArSessionState::SessionTracking;
    engine.Frame();
    // The rig stands at (1, 2, 0) and the tracked pose is (0, 1.5, 0), so their sum is (1, 3.5,
    // 0).
    EXPECT_EQ(origin.CameraPosition(), glm::vec3(1.0f, 3.5f, 0.0f));
}

}  // namespace
