/*
 * Raises the device's screenshot count and checks the order of what follows: a white flash first,
 * the play button once the flash has faded. Both tests work in the same rhythm, changing the
 * input, running the clock briefly to catch the flash, then running on until it is gone. The
 * parameterised test goes on to the win in two languages, while the plain one takes two
 * screenshots and checks that they do not win.
 */
#include <gtest/gtest.h>

#include "engine/device/DeviceState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 21;

// Gives -1 when the object has no sprite, so that the "above 0.3", "near 0" and "near 1" checks
// below fail instead of passing by accident.
float AlphaOf(LevelHarness& harness, const char* name) {
    const auto* sprite = harness.Get(name).GetComponent<Engine::SpriteRenderer>();
    return sprite != nullptr ? sprite->GetColor().a : -1.0f;
}

class Level21Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level21Test, AScreenshotFlashesWhiteAndBringsUpThePlayButtonWhoseTapWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& playButton = harness.Get("PlayButton");
    // Worked out while the button is still inactive, because the first tap goes to a bare screen
    // point; the winning tap further down goes by name.
    const glm::vec2 playPoint = harness.ScreenPointOf(playButton);
    EXPECT_FALSE(playButton.ActiveSelf());
    // Where the button will be, nothing answers yet.
    harness.Tap(playPoint);
    harness.RunFor(1.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    harness.Device().screenshotRequests += 1;
    harness.RunFor(0.1);
    EXPECT_TRUE(harness.Get("Flash").ActiveSelf());
    EXPECT_GT(AlphaOf(harness, "Flash"), 0.3f) << "the screen flashes white";
    EXPECT_FALSE(playButton.ActiveSelf()) << "the button waits for the flash to end";
    // 0.1 + 0.8 puts the checks 0.9 s after the screenshot, by when the flash must be gone and the
    // button fully faded in.
    harness.RunFor(0.8);
    EXPECT_NEAR(AlphaOf(harness, "Flash"), 0.0f, 1e-3f);
    EXPECT_TRUE(playButton.ActiveSelf());
    EXPECT_NEAR(AlphaOf(harness, "PlayButtonFace"), 1.0f, 1e-3f) << "faded in";

    harness.Tap("PlayButton");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndKorean, Level21Test, ::testing::Values("en", "ko"));

TEST(Level21Test, EveryScreenshotFlashesAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    for (int shot = 0; shot < 2; ++shot) {
        harness.Device().screenshotRequests += 1;
        harness.RunFor(0.1);
        EXPECT_GT(AlphaOf(harness, "Flash"), 0.3f) << "screenshot " << shot;
        harness.RunFor(1.0);
        // Also sets up the next round: from an alpha of 0, a reading above 0.3 must come from the
        // new screenshot.
        EXPECT_NEAR(AlphaOf(harness, "Flash"), 0.0f, 1e-3f);
    }
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "only the play button wins";
}

}  // namespace
