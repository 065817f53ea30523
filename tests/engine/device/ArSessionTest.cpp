#include "engine/device/ArSession.h"

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::ArSession;
using Engine::ArSessionState;

class ArSessionTest : public ::testing::Test {
protected:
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
    device.State().arCameraPosition = glm::vec3(2.0f, 0.5f, 0.0f);
    engine.Frame();
    EXPECT_EQ(ArSession::CameraPosition(), glm::vec3(0.0f, -0.5f, 0.0f));
}

}  // namespace
