/*
 * Checks that screenshots counted by the device backend become messages to the scene object named
 * "ScreenshotController". The backend holds a running total; frames turn its increases into
 * notices, while Send delivers one directly and returns whether a receiver was found.
 */
#include "engine/device/ScreenshotNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/device/ScreenshotReceiver.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessEngine.h"

namespace {

class ScreenshotListener final : public Engine::Component, public Engine::ScreenshotReceiver {
public:
    std::vector<std::string> messages;
    void OnScreenshotTaken(const std::string& message) override { messages.push_back(message); }
};

class ScreenshotNoticeTest : public ::testing::Test {
protected:
    // Declared first because the scripted device is fetched from the running engine's state.
    Plumwick::Testing::HeadlessEngine engine;
    Engine::ScriptedDeviceBackend& device = Engine::Device::Scripted();
};

TEST_F(ScreenshotNoticeTest, EachScreenshotReachesTheObjectNamedScreenshotController) {
    auto& controller = Engine::SceneObject::Create("ScreenshotController").AddComponent<ScreenshotListener>();
    auto& other = Engine::SceneObject::Create("SomethingElse").AddComponent<ScreenshotListener>();
    device.State().screenshotRequests += 1;
    engine.Frame();
    EXPECT_EQ(controller.messages, std::vector<std::string>{"Screenshot"});
    // Two screenshots between two frames are two notices.
    device.State().screenshotRequests += 2;
    // Two frames are run, so the test holds whether both notices come in one frame or are spread
    // over two. With the first screenshot the total is 1 + 2 = 3.
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(controller.messages.size(), 3u);
    EXPECT_TRUE(other.messages.empty());
}

// The game's controller renames its object when it is created; it is found by the new name.
TEST_F(ScreenshotNoticeTest, RenamedObjectIsFoundAndAMissingOneIsReported) {
    // No object exists yet, so the send reports false and does not throw.
    EXPECT_FALSE(Engine::ScreenshotNotice::Send("x"));
    auto& object = Engine::SceneObject::Create("Screenshot Controller (1)");
    auto& listener = object.AddComponent<ScreenshotListener>();
    // The receiver exists now but its name differs, and a similar name is not enough.
    EXPECT_FALSE(Engine::ScreenshotNotice::Send("x"));
    object.SetName("ScreenshotController");
    EXPECT_TRUE(Engine::ScreenshotNotice::Send("shot.png"));
    EXPECT_EQ(listener.messages, std::vector<std::string>{"shot.png"});
}

// A counter left high by an earlier run must not replay old screenshots into a new backend.
TEST_F(ScreenshotNoticeTest, CounterAtSwitchTimeSendsNothing) {
    auto& controller = Engine::SceneObject::Create("ScreenshotController").AddComponent<ScreenshotListener>();
    auto backend = std::make_shared<Engine::ScriptedDeviceBackend>();
    backend->State().screenshotRequests = 7;
    // The count of 7 present at the switch becomes the baseline, so raising it to 8 later gives
    // one notice, not eight. From here the test scripts its own backend; the fixture's device
    // still refers to the earlier one.
    Engine::Device::UseBackend(backend);
    engine.Frames(2);
    EXPECT_TRUE(controller.messages.empty());
    backend->State().screenshotRequests = 8;
    engine.Frame();
    EXPECT_EQ(controller.messages.size(), 1u);
}

}  // namespace
