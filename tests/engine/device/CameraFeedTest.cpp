/*
 * Feeds a colour and a luma to the camera through the scripted device and checks when CameraFeed
 * has an image and what it reports. A frame has to run after a start, a switch or a changed value
 * before the new image counts.
 */
#include "engine/device/CameraFeed.h"

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::CameraFeed;

class CameraFeedTest : public ::testing::Test {
protected:
    Plumwick::Testing::HeadlessEngine engine;
    Engine::ScriptedDeviceBackend& device = Engine::Device::Scripted();
};

TEST_F(CameraFeedTest, ReadyFromTheFirstFrameAfterStartOrSwitch) {
    device.State().cameraColor = Engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    CameraFeed::Start();
    EXPECT_FALSE(CameraFeed::IsReady());
    engine.Frame();
    ASSERT_TRUE(CameraFeed::IsReady());
    EXPECT_EQ(CameraFeed::MeanColor(), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));

    // Switching drops the image of the old camera, so readiness and luma are gone until the next
    // frame.
    CameraFeed::SwitchCamera(true);
    EXPECT_TRUE(CameraFeed::IsFront());
    EXPECT_FALSE(CameraFeed::IsReady());
    EXPECT_FALSE(CameraFeed::Luma().has_value());
    engine.Frame();
    EXPECT_TRUE(CameraFeed::IsReady());

    CameraFeed::Stop();
    EXPECT_FALSE(CameraFeed::MeanColor().has_value());
}

TEST_F(CameraFeedTest, LumaFollowsTheColourUnlessMeasured) {
    CameraFeed::Start();
    struct Case {
        Engine::Color color;
        float luma;
    };
    // Pure green gives 0.587, its weight in the Rec. 601 luma formula.
    for (const Case& c : {Case{{0, 0, 0, 1}, 0.0f}, Case{{1, 1, 1, 1}, 1.0f}, Case{{0, 1, 0, 1}, 0.587f}}) {
        device.State().cameraColor = c.color;
        engine.Frame();
        ASSERT_TRUE(CameraFeed::Luma().has_value());
        EXPECT_NEAR(*CameraFeed::Luma(), c.luma, 1e-5f);
    }
    // The colour is still green from the last case, so 0.1 instead of 0.587 shows that the
    // measured value wins.
    device.State().cameraLuma = 0.1f;
    engine.Frame();
    EXPECT_FLOAT_EQ(*CameraFeed::Luma(), 0.1f);

    // Covered lens: no image at all, not ready.
    device.State().cameraColor.reset();
    device.State().cameraLuma.reset();
    engine.Frame();
    EXPECT_FALSE(CameraFeed::IsReady());
}

}  // namespace
