/*
 * Checks how a scripted proximity sensor's state travels to a scene object: the test changes the
 * device state, runs a frame, and the object named in StartMonitoring receives "true" or "false"
 * as text. Nothing is delivered before monitoring starts, after it stops, or without a sensor.
 */
#include "engine/device/Proximity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/device/ProximityReceiver.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Proximity;

class ProximityListener final : public Engine::Component, public Engine::ProximityReceiver {
public:
    std::vector<std::string> states;
    void OnProximityStateChangedCallback(const std::string& stateStr) override { states.push_back(stateStr); }
};

class ProximityTest : public ::testing::Test {
protected:
    // Members are initialized in declaration order, so the engine is up before the device and the
    // scene object are obtained.
    Plumwick::Testing::HeadlessEngine engine;
    Engine::ScriptedDeviceBackend& device = Engine::Device::Scripted();
    ProximityListener& listener =
        Engine::SceneObject::Create("ProximityReader").AddComponent<ProximityListener>();
};

TEST_F(ProximityTest, ChangesReachTheNamedObjectAsNativeTextOnlyWhileMonitoring) {
    device.State().proximityNear = true;
    engine.Frame();
    EXPECT_TRUE(listener.states.empty()) << "not monitoring";
    // Without monitoring the answer is unknown, an empty optional, which is different from false.
    EXPECT_FALSE(Proximity::IsNear().has_value());

    Proximity::StartMonitoring("ProximityReader");
    engine.Frame();
    EXPECT_EQ(listener.states, std::vector<std::string>{"true"}) << "the state at start";
    // Two frames with an unchanged state must add no message; the exact list below would show a
    // repeat.
    engine.Frames(2);
    device.State().proximityNear = false;
    engine.Frame();
    EXPECT_EQ(listener.states, (std::vector<std::string>{"true", "false"}));
    EXPECT_EQ(Proximity::IsNear(), false);

    Proximity::StopMonitoring();
    device.State().proximityNear = true;
    engine.Frame();
    EXPECT_EQ(listener.states.size(), 2u);
}

TEST_F(ProximityTest, DeviceWithoutSensorSendsNothing) {
    device.State().hasProximitySensor = false;
    device.State().proximityNear = true;
    Proximity::StartMonitoring("ProximityReader");
    engine.Frame();
    EXPECT_FALSE(Proximity::HasSensor());
    // Monitoring was started, yet the reading stays empty because there is no sensor to give one.
    EXPECT_FALSE(Proximity::IsNear().has_value());
    EXPECT_TRUE(listener.states.empty());
}

}  // namespace
