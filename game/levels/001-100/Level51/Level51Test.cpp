/*
 * Checks the level's brightness rules as plain functions, then plays the level in a harness with a
 * simulated camera. The played tests boot at a chosen luma, wait for the overlay, shift the light,
 * look at the overlay and the button, and tap to win. Because the reading is smoothed and the
 * fades take time, they mostly poll for a state with a time limit instead of checking right after
 * a change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIText.h"
#include "game/levels/001-100/Level51/Level51.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelText.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"

namespace {

using Plumwick::Levels::Level51;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::RunUntil;
using Ambience = Level51::AmbienceLevel;

constexpr int LEVEL_ID = 51;

LevelHarness::Options SeeingLight(float luma, const char* locale = "en") {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID, locale);
    // The light is set at boot because the level takes its starting reading soon after it opens,
    // and the mode depends on it. luma is captured by value since the callback outlives this call.
    options.deviceAtBoot = [luma](Engine::DeviceState& device) { device.cameraLuma = luma; };
    return options;
}

Level51& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level51").GetComponent<Level51>();
}

bool ButtonShown(LevelHarness& harness) {
    // Looks at the active flag, not the opacity, so it turns true as soon as the button opens,
    // while its sprites are still fading in.
    return harness.Get("LightButton").ActiveSelf();
}

Engine::Color Overlay(LevelHarness& harness) {
    return harness.Get("LightEffect").GetComponent<Engine::SpriteRenderer>()->GetColor();
}

int QuestionShown(LevelHarness& harness) {
    return harness.Get("QuestionText").GetComponent<::LevelText>()->ShowingTextIndex();
}

// Holds the camera on `luma` until the smoothed reading has followed it.
void Hold(LevelHarness& harness, float luma) {
    harness.Device().cameraLuma = luma;
    // A smoothed value creeps toward its goal, so a distance under 0.002 counts as arrived. An
    // open button ends the wait as well. The result is not checked here; after a time-out the
    // caller's own expectations decide.
    RunUntil(
        harness, [&] { return std::fabs(LevelOf(harness).luma - luma) < 0.002f || ButtonShown(harness); },
        5.0);
}

TEST(Level51Rules, TheFirstReadingAndTheProgress) {
    const std::pair<float, Ambience> firsts[] = {{0.0f, Ambience::Dark},
                                                 {0.3499f, Ambience::Dark},
                                                 {0.35f, Ambience::Bright},
                                                 {0.9f, Ambience::Bright}};
    for (const auto& [luma, ambience] : firsts) {
        EXPECT_EQ(Level51::AmbienceOf(luma), ambience) << luma;
    }
    struct Case {
        float luma;
        float start;
        float target;
        float progress;
    };
    // The rows cover a rising and a falling target, each half-way and moving the wrong way, plus
    // one overshoot. For the first, (0.45 - 0.1) / (0.8 - 0.1) = 0.5. The last has equal ends and
    // must give 0 instead of dividing by zero.
    const Case cases[] = {
        {0.45f, 0.1f, 0.8f, 0.5f}, {0.05f, 0.1f, 0.8f, 0.0f}, {0.95f, 0.1f, 0.8f, 1.0f},
        {0.4f, 0.6f, 0.2f, 0.5f},  {0.7f, 0.6f, 0.2f, 0.0f},  {0.5f, 0.2f, 0.2f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Level51::Progress(c.luma, c.start, c.target), c.progress, 1e-5f)
            << c.luma << " from " << c.start;
    }
    // Meeting a target exactly opens the button; a hundredth short of it does not.
    EXPECT_TRUE(Level51::Opens(Ambience::Dark, 0.8f));
    EXPECT_FALSE(Level51::Opens(Ambience::Dark, 0.79f));
    EXPECT_TRUE(Level51::Opens(Ambience::Bright, 0.2f));
    EXPECT_FALSE(Level51::Opens(Ambience::Bright, 0.21f));
}

class Level51Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level51Test, ADarkStartAsksForLightAndTheButtonWinsOnceItIsBright) {
    LevelHarness harness(SeeingLight(0.1f, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // The overlay is built with alpha 0 and fades in only after calibration, so a visible overlay
    // means that the mode has been chosen.
    ASSERT_TRUE(RunUntil(
        harness, [&] { return Overlay(harness).a > 0.5f; }, 3.0))
        << "the overlay fades in";
    Level51& level = LevelOf(harness);
    EXPECT_EQ(level.ambientLevel, Ambience::Dark);
    EXPECT_TRUE(RunUntil(
        harness, [&] { return QuestionShown(harness) == 1; }, 2.0))
        << "asks for light";
    EXPECT_NEAR(harness.Get("QuestionText").GetComponent<Engine::UIText>()->GetColor().r,
                level.darkColorText.r, 1e-3f)
        << "light text on the dark overlay";
    const Engine::Color dark = Overlay(harness);
    EXPECT_NEAR(dark.a, level.darkColorBackground.a, 0.01f);

    // Half-way toward the target, the overlay is half-way to the bright one; back again, dark.
    Hold(harness, 0.45f);
    // A luma of 0.45 is half-way from 0.1 to 0.8, so red should be near (0.05 + 1.0) / 2 = 0.525.
    // The tolerance leaves room for a reading that has not quite arrived.
    const Engine::Color half = Overlay(harness);
    EXPECT_NEAR(half.r, (level.darkColorBackground.r + level.brightColorBackground.r) * 0.5f, 0.02f);
    EXPECT_NEAR(half.a, (level.darkColorBackground.a + level.brightColorBackground.a) * 0.5f, 0.02f);
    EXPECT_FALSE(ButtonShown(harness));
    Hold(harness, 0.1f);
    EXPECT_NEAR(Overlay(harness).r, level.darkColorBackground.r, 0.02f);

    // Well above the target of 0.8, so the smoothed reading crosses it instead of creeping up to
    // it.
    Hold(harness, 0.95f);
    ASSERT_TRUE(ButtonShown(harness));
    // Longer than the 0.4 seconds the overlay takes to fade out.
    harness.RunFor(0.6);
    EXPECT_NEAR(Overlay(harness).a, 0.0f, 0.01f) << "the overlay fades out";
    Hold(harness, 0.1f);
    EXPECT_NEAR(Overlay(harness).a, 0.0f, 0.01f) << "the light no longer changes anything";
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt) << "only a tap wins";
    harness.Tap("LightButton");
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level51Test, ::testing::Values("en", "ar"));

TEST(Level51Test, ABrightStartOfExactlyTheThresholdAsksForDarkness) {
    LevelHarness harness(SeeingLight(0.35f));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_TRUE(RunUntil(
        harness, [&] { return Overlay(harness).a > 0.5f; }, 3.0));
    // Dark is the field's default, so Bright can only come from the calibration.
    EXPECT_EQ(LevelOf(harness).ambientLevel, Ambience::Bright);
    EXPECT_TRUE(RunUntil(
        harness, [&] { return QuestionShown(harness) == 0; }, 2.0))
        << "asks for darkness";
    // 0.25 is darker than the start but still above the target of 0.2, so the button stays hidden;
    // 0.15 then passes it.
    Hold(harness, 0.25f);
    EXPECT_FALSE(ButtonShown(harness));
    Hold(harness, 0.15f);
    EXPECT_TRUE(ButtonShown(harness));
    harness.Tap("LightButton");
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

}  // namespace
