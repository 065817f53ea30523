/*
 * Checks the full-screen placeholder by measuring how much of a rendered frame has its panel
 * colour, and its close action by counting the calls.
 */
#include "game/ads/AdPlaceholder.h"

#include <gtest/gtest.h>

#include "core/UI/ScalableButton.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/FramePicture.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Ads::AdPlaceholder;
using Plumwick::Testing::FramePicture;

constexpr int WIDTH = 108;
constexpr int HEIGHT = 192;
// Has to match the colour the placeholder draws, within the 0.03 tolerance used below.
const Engine::Color PANEL{0.10f, 0.11f, 0.14f, 1.0f};

class AdPlaceholderTest : public ::testing::Test {
protected:
    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
};

TEST_F(AdPlaceholderTest, ItCoversTheWholeScreenUntilItsCloseButtonIsPressedAndThenClosesOnce) {
    int closed = 0;
    AdPlaceholder& placeholder = AdPlaceholder::Show("Interstitial", [&] { ++closed; });
    _engine.Frame();
    const FramePicture shown = FramePicture::LastFrame(WIDTH, HEIGHT);
    // The whole-screen share alone could pass with a strip missing at the bottom, so the second
    // check samples rows 172 to 190 of 192.
    EXPECT_GT(shown.ShareNear(PANEL, 0.03f), 0.8f) << "a plain full-screen panel";
    // The outermost row and column are blended at the edge.
    EXPECT_GT(shown.ShareNear(PANEL, 0.03f, 0, HEIGHT - 20, WIDTH, 19), 0.95f) << "down to the bottom edge";

    placeholder.CloseButton()->onClick.Invoke();
    // A second close before any frame has run; the action must still be called just once.
    placeholder.Close();
    _engine.Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Engine::FindObjectOfType<AdPlaceholder>(), nullptr);
    EXPECT_LT(FramePicture::LastFrame(WIDTH, HEIGHT).ShareNear(PANEL, 0.03f), 0.5f);
}

TEST_F(AdPlaceholderTest, ATeardownDropsTheCloseAction) {
    int closed = 0;
    AdPlaceholder::Show("Rewarded", [&] { ++closed; });
    _engine.Frame();
    // Shut down explicitly, so the count can be checked after the teardown.
    _engine.Shutdown();
    EXPECT_EQ(closed, 0) << "nothing answers for an advertisement torn down with the engine";
}

}  // namespace
