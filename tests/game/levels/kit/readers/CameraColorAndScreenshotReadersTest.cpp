/*
 * Runs ColorDetectorReader and ScreenshotController in a headless engine whose device is scripted,
 * so camera colours, keys and screenshots are set by hand and time moves when a test runs the
 * engine. The reader ignores its input for the first 5 seconds, then raises one event per colour
 * and latches it until a reset or a re-enable. Subscriptions append a letter to a string, which
 * shows order and repeats at once. The colour arithmetic is tested directly through static
 * functions, and the screenshot tests count events and log lines.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/device/CameraFeed.h"
#include "engine/device/Device.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/input/InputSource.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/kit/readers/ColorDetectorReader.h"
#include "game/levels/kit/readers/ScreenshotController.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

class ColorDetectorReaderTest : public ::testing::Test {
protected:
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    Engine::ScriptedDeviceBackend& device = Engine::Device::Scripted();
    // Runs before `fired` is constructed, since members are initialised in declaration order. The
    // subscriptions capture just `this` and touch the string when an event is raised.
    ColorDetectorReader& reader = AddReader();
    std::string fired;

    ColorDetectorReader& AddReader() {
        auto& added = Engine::SceneObject::Create("Colors").AddComponent<ColorDetectorReader>();
        added.OnRedDetected.Subscribe([this] { fired += 'R'; });
        added.OnBlueDetected.Subscribe([this] { fired += 'B'; });
        added.OnYellowDetected.Subscribe([this] { fired += 'Y'; });
        return added;
    }
    // Changes the scripted state and nothing else; a test has to run frames before it looks at
    // `fired`.
    void Camera(std::optional<Engine::Color> color) { device.State().cameraColor = color; }
    // Past the first-sample wait of 5 s.
    void WaitUntilReady() {
        engine.RunFor(5.1);
        // A failed ASSERT leaves this helper but not the calling test, which carries on with a
        // reader that is not ready.
        ASSERT_TRUE(reader.Ready());
    }
};

TEST_F(ColorDetectorReaderTest, WithoutKeyOrCameraTheSampleIsGreyAndNothingEverFires) {
    EXPECT_TRUE(reader.Started());
    EXPECT_FALSE(reader.Ready());
    engine.RunFor(10.0);
    EXPECT_TRUE(reader.Ready());
    EXPECT_FLOAT_EQ(reader.r01, 0.5f);
    EXPECT_FLOAT_EQ(reader.s01, 0.0f);
    EXPECT_FLOAT_EQ(reader.v01, 0.5f);
    EXPECT_EQ(fired, "");
}

TEST_F(ColorDetectorReaderTest, AHeldKeyCountsOnlyAfterTheFirstSampleWaitAndOnlyOnce) {
    Engine::InputSource::KeyDown(Engine::KeyCode::R);
    engine.RunFor(4.9);
    EXPECT_EQ(fired, "") << "the first 5 s count nothing";
    engine.RunFor(0.3);
    EXPECT_EQ(fired, "R");
    engine.RunFor(1.0);
    Engine::InputSource::KeyUp(Engine::KeyCode::R);
    // Lets the engine see the key released before it goes down again. Even so no second "R"
    // follows: releasing the key does not undo the latch.
    engine.Frame();
    Engine::InputSource::KeyDown(Engine::KeyCode::R);
    engine.RunFor(1.0);
    Engine::InputSource::KeyUp(Engine::KeyCode::R);
    EXPECT_EQ(fired, "R");
}

TEST_F(ColorDetectorReaderTest, KeysStandForTheCameraOnADesktopInOrderOfPrecedence) {
    WaitUntilReady();
    const struct {
        std::vector<Engine::KeyCode> keys;
        const char* fires;
    } cases[] = {
        {{Engine::KeyCode::Y}, "Y"},
        {{Engine::KeyCode::B, Engine::KeyCode::Y}, "B"},
        {{Engine::KeyCode::R, Engine::KeyCode::B, Engine::KeyCode::Y}, "R"},
    };
    Camera(Engine::Color{0.1f, 0.3f, 0.9f, 1.0f});  // the camera sees blue, the key wins
    for (const auto& c : cases) {
        fired.clear();
        // Each colour fires once until reset, so without this call a colour latched in one pass
        // would be missing from a later one.
        reader.ResetDetection();
        for (const Engine::KeyCode key : c.keys) {
            Engine::InputSource::KeyDown(key);
        }
        engine.Frame();
        // The second frame with the keys still held shows that the winner does not repeat and that
        // the keys it outranks do not get their turn.
        engine.Frame();
        EXPECT_EQ(fired, c.fires);
        for (const Engine::KeyCode key : c.keys) {
            Engine::InputSource::KeyUp(key);
        }
        // With the keys up, this frame can pick up the camera's blue; the clear and the reset at
        // the top of the loop discard it.
        engine.Frame();
    }
}

TEST_F(ColorDetectorReaderTest, TheCameraColourFiresEachColourOnce) {
    WaitUntilReady();
    // Hue alone is not enough to count. {0.2, 0, 0} has the hue of pure red and full saturation,
    // but a value of just 0.2. {0.6, 0.5, 0.5} has that hue too, with a saturation of 0.1 / 0.6,
    // about 0.17.
    const struct {
        Engine::Color color;
        const char* firedSoFar;
    } shown[] = {
        {{0.9f, 0.1f, 0.1f, 1.0f}, "R"},   {{0.1f, 0.3f, 0.9f, 1.0f}, "RB"},
        {{0.9f, 0.1f, 0.1f, 1.0f}, "RB"},  // red again: already latched
        {{0.2f, 0.0f, 0.0f, 1.0f}, "RB"},  // too dark
        {{0.6f, 0.5f, 0.5f, 1.0f}, "RB"},  // too pale
        {{0.9f, 0.8f, 0.1f, 1.0f}, "RBY"},
    };
    for (const auto& s : shown) {
        // Checked before each colour is shown, so it must still be false ahead of the yellow that
        // completes the set.
        EXPECT_FALSE(reader.IsAllColorsDetected());
        Camera(s.color);
        engine.Frames(2);
        EXPECT_EQ(fired, s.firedSoFar) << s.color.r << " " << s.color.g << " " << s.color.b;
    }
    EXPECT_TRUE(reader.IsAllColorsDetected());
    EXPECT_TRUE(Engine::CameraFeed::IsRunning());
}

TEST_F(ColorDetectorReaderTest, ResetOrReEnableLetsAColourFireAgain) {
    Camera(Engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
    WaitUntilReady();
    EXPECT_EQ(fired, "R");
    reader.ResetDetection();
    engine.Frame();
    EXPECT_EQ(fired, "RR");

    reader.SetEnabled(false);
    EXPECT_FALSE(reader.Started());
    EXPECT_FALSE(reader.Ready());
    EXPECT_FALSE(Engine::CameraFeed::IsRunning());
    reader.SetEnabled(true);
    engine.RunFor(4.0);
    EXPECT_EQ(fired, "RR") << "the wait starts over";
    // Together with the 4 seconds before, this makes 5.2 and passes the wait. The third "R" also
    // shows that disabling cleared the latch, as no reset was called.
    engine.RunFor(1.2);
    EXPECT_EQ(fired, "RRR");
}

TEST_F(ColorDetectorReaderTest, WritesALineWhenAskedTo) {
    reader.debugLog = true;
    Camera(Engine::Color{0.0f, 0.0f, 1.0f, 1.0f});
    WaitUntilReady();
    EXPECT_EQ(log.Count("BLUE detected"), 1u);
    EXPECT_FALSE(log.Contains("RED detected"));
}

// Hues are in degrees, both ends count, and the distance is taken the short way round. 335 lies 25
// from 0 and is in, 334 lies 26 away and is out; -10 counts as 350 and 360 as 0.
TEST(ColorDetectorReaderHue, HueRangesWrapAroundTheCircle) {
    const struct {
        float hue;
        float center;
        float halfRange;
        bool inRange;
    } cases[] = {
        {335.0f, 0.0f, 25.0f, true},    {334.0f, 0.0f, 25.0f, false},  {25.0f, 0.0f, 25.0f, true},
        {26.0f, 0.0f, 25.0f, false},    {60.0f, 0.0f, 25.0f, false},   {60.0f, 55.0f, 25.0f, true},
        {30.0f, 55.0f, 25.0f, true},    {81.0f, 55.0f, 25.0f, false},  {185.0f, 220.0f, 35.0f, true},
        {184.0f, 220.0f, 35.0f, false}, {255.0f, 220.0f, 35.0f, true}, {-10.0f, 0.0f, 25.0f, true},
        {360.0f, 0.0f, 25.0f, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorDetectorReader::IsHueInRange(c.hue, c.center, c.halfRange), c.inRange)
            << c.hue << " around " << c.center;
    }
}

// Hue comes back as a fraction of a full turn, not in the degrees that IsHueInRange takes: yellow
// at 60 degrees is 1/6. {1, 0, 0.5} works out at -30 degrees and wraps to 330, or 11/12. Greys and
// black have no hue or saturation and must give 0 for both, without a division by zero.
TEST(ColorDetectorReaderHue, ConvertsToHueSaturationAndValue) {
    const struct {
        glm::vec3 rgb;
        glm::vec3 hsv;
    } cases[] = {
        {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 1.0f}},          {{1.0f, 1.0f, 0.0f}, {1.0f / 6.0f, 1.0f, 1.0f}},
        {{0.0f, 0.0f, 1.0f}, {2.0f / 3.0f, 1.0f, 1.0f}},   {{0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.5f}},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},          {{0.5f, 0.25f, 0.25f}, {0.0f, 0.5f, 0.5f}},
        {{1.0f, 0.0f, 0.5f}, {11.0f / 12.0f, 1.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        const glm::vec3 hsv = ColorDetectorReader::RgbToHsv(c.rgb);
        EXPECT_NEAR(hsv.x, c.hsv.x, 1e-5f) << c.rgb.r << " " << c.rgb.g << " " << c.rgb.b;
        EXPECT_NEAR(hsv.y, c.hsv.y, 1e-5f);
        EXPECT_NEAR(hsv.z, c.hsv.z, 1e-5f);
    }
}

// --- screenshots ------------------------------------------------------------------------------

class ScreenshotControllerTest : public ::testing::Test {
protected:
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    ScreenshotController& controller =
        Engine::SceneObject::Create("Screenshot Reader").AddComponent<ScreenshotController>();
    int taken = 0;
    void SetUp() override {
        controller.onScreenshotTaken.Subscribe([this] { ++taken; });
    }
};

TEST_F(ScreenshotControllerTest, NamesItsObjectSoTheDeviceFindsIt) {
    EXPECT_EQ(controller.GetSceneObject().Name(), "ScreenshotController");
}

TEST_F(ScreenshotControllerTest, ANoticeLogsItsTextAndRaisesTheEventOnce) {
    controller.OnScreenshotTaken("x");
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(log.Count("Screenshot taken: x"), 1u);
}

TEST_F(ScreenshotControllerTest, EveryScreenshotOnTheDeviceReachesTheLevel) {
    engine.Frame();
    // Two requests arrive between two frames and must give two events, not one for the change as a
    // whole.
    Engine::Device::Scripted().State().screenshotRequests += 2;
    engine.Frame();
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(log.Count("Screenshot taken: Screenshot"), 2u);
    // The request count stays raised during these frames, so what matters is its increase and not
    // its value.
    engine.Frames(3);
    EXPECT_EQ(taken, 2) << "no screenshot, no notice";
}

}  // namespace
