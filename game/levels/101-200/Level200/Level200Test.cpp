#include "game/levels/101-200/Level200/Level200.h"

#include <gtest/gtest.h>

#include "engine/device/CameraFeed.h"
#include "engine/device/DeviceState.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level200;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Phase = Level200::Phase;

constexpr int LEVEL_ID = 200;
// The room the camera sees, and a torch held against it.
constexpr float ROOM = 0.4f;
constexpr float TORCH = 0.9f;
// Past the ignored readings and the baseline sampling of either camera (2.2 s), with the smoothing
// settled.
constexpr double SETTLE_SECONDS = 2.6;
// Long enough to charge a box (2 s) with the smoothing's rise; short of it, with the fifth of a
// second the smoothing keeps the light strong after the torch goes.
constexpr double CHARGE_SECONDS = 2.3;
constexpr double SHORT_SECONDS = 1.6;

Level200& LevelOf() {
    return Plumwick::Testing::TheComponent<Level200>();
}

LevelHarness::Options InARoom() {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [](Engine::DeviceState& device) { device.cameraLuma = ROOM; };
    return options;
}

void See(LevelHarness& harness, float luma, double seconds) {
    harness.Device().cameraLuma = luma;
    harness.RunFor(seconds);
}

Engine::Color ColorOf(LevelHarness& harness, const char* box) {
    return harness.Get(box).GetComponent<Engine::SpriteRenderer>()->GetColor();
}

const Engine::Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
const Engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

TEST(Level200Test, StrongLightOnTheFrontThenTheRearCameraWhitensBothBoxesAndWins) {
    LevelHarness harness(InARoom());
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_TRUE(Engine::CameraFeed::IsFront());
    harness.RunFor(SETTLE_SECONDS);
    ASSERT_TRUE(LevelOf().BaselineReady());
    EXPECT_NEAR(LevelOf().Baseline(), ROOM, 0.01f);

    See(harness, TORCH, 1.0);
    const Engine::Color charging = ColorOf(harness, "LeftBox");
    EXPECT_GT(charging.r, 0.2f);
    EXPECT_LT(charging.r, 0.8f) << "brightens over the two seconds";
    See(harness, TORCH, CHARGE_SECONDS - 1.0);
    EXPECT_TRUE(LevelOf().LeftCompleted());
    EXPECT_EQ(ColorOf(harness, "LeftBox"), WHITE);
    EXPECT_EQ(LevelOf().CurrentPhase(), Phase::RearSecond);
    EXPECT_FALSE(Engine::CameraFeed::IsFront()) << "the meter looks through the rear camera now";
    EXPECT_EQ(ColorOf(harness, "RightBox"), BLACK);

    // The phone turned round: the rear camera sees the room first, then the torch.
    See(harness, ROOM, SETTLE_SECONDS);
    ASSERT_TRUE(LevelOf().BaselineReady());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    See(harness, TORCH, CHARGE_SECONDS);
    EXPECT_TRUE(LevelOf().RightCompleted());
    EXPECT_EQ(ColorOf(harness, "LeftBox"), WHITE) << "a completed box keeps its charge";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level200Test, AnUnchangedRoomLightChargesNothing) {
    LevelHarness harness(InARoom());
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(12.0);
    EXPECT_FALSE(LevelOf().LeftCompleted());
    EXPECT_EQ(LevelOf().LeftTimer(), 0.0f);
    EXPECT_EQ(ColorOf(harness, "LeftBox"), BLACK);
    EXPECT_EQ(LevelOf().CurrentPhase(), Phase::FrontFirst);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

TEST(Level200Test, LightDroppingBeforeTwoSecondsBlackensTheBoxAndStartsItsChargeOver) {
    LevelHarness harness(InARoom());
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(SETTLE_SECONDS);
    See(harness, TORCH, SHORT_SECONDS);
    See(harness, ROOM, 0.5);
    EXPECT_EQ(LevelOf().LeftTimer(), 0.0f);
    EXPECT_EQ(ColorOf(harness, "LeftBox"), BLACK);
    See(harness, TORCH, SHORT_SECONDS);
    EXPECT_FALSE(LevelOf().LeftCompleted()) << "short twice is not 2 s once";
    See(harness, TORCH, CHARGE_SECONDS - SHORT_SECONDS);
    EXPECT_TRUE(LevelOf().LeftCompleted());
}

TEST(Level200Test, LightAlreadyStrongWhileTheBaselineIsSampledMustRiseFurther) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [](Engine::DeviceState& device) { device.cameraLuma = TORCH; };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(SETTLE_SECONDS);
    EXPECT_FLOAT_EQ(LevelOf().Baseline(), LevelOf().baselineMaxClamp) << "capped";
    harness.RunFor(4.0);
    EXPECT_FALSE(LevelOf().LeftCompleted()) << "0.9 over a 0.85 baseline is short of strong";
    See(harness, 1.0f, CHARGE_SECONDS);
    EXPECT_TRUE(LevelOf().LeftCompleted());
}

TEST(Level200Test, TheStrongLightRuleWeighsTheReadingAgainstTheBaselineWithHysteresis) {
    struct Case {
        float baseline;
        float reading;
        bool latched;
        bool strong;
        float absoluteEnter = 0.95f;
    };
    const Case cases[] = {
        // A dim baseline: strong from a 15 % rise, kept down to 12 %.
        {0.5f, 0.55f, false, false},
        {0.5f, 0.6f, false, true},
        {0.5f, 0.57f, true, true},
        {0.5f, 0.55f, true, false},
        // A bright one: 6 %, and the absolute level drops to 0.93.
        {0.85f, 0.90f, false, false},
        {0.85f, 0.902f, false, true},
        {0.85f, 1.0f, false, true},
        // Halfway between the dim and the bright baseline: 10.5 %.
        {0.765f, 0.84f, false, false},
        {0.765f, 0.85f, false, true},
        // Above the bright baseline the ratio fails and the absolute level decides, with its own
        // hysteresis.
        {0.9f, 0.935f, false, true},
        {0.9f, 0.91f, false, false},
        {0.9f, 0.91f, true, true},
        {0.9f, 0.89f, true, false},
        // A designer level under 0.93 stays as set.
        {0.9f, 0.91f, false, true, 0.9f},
        {0.9f, 0.89f, false, false, 0.9f},
        // No baseline: only the absolute level counts.
        {0.0f, 0.5f, false, false},
        {0.0f, 0.96f, false, true},
        {0.0f, 0.93f, true, true},
        {0.0f, 0.5f, true, false},
    };
    for (const Case& c : cases) {
        Level200::LightRule rule;
        rule.absoluteEnter = c.absoluteEnter;
        EXPECT_EQ(rule.IsStrongLight(c.reading, c.baseline, c.latched), c.strong)
            << "baseline " << c.baseline << " reading " << c.reading << " latched " << c.latched
            << " absolute " << c.absoluteEnter;
    }
}

TEST(Level200Test, TheRequiredRatioRunsFromTheDimShareToTheBrightOne) {
    const Level200::LightRule rule;
    EXPECT_FLOAT_EQ(rule.RequiredRatio(0.3f), 1.15f);
    EXPECT_FLOAT_EQ(rule.RequiredRatio(0.68f), 1.15f);
    EXPECT_FLOAT_EQ(rule.RequiredRatio(0.85f), 1.06f);
    EXPECT_FLOAT_EQ(rule.RequiredRatio(0.99f), 1.06f);
    Level200::LightRule flat;
    flat.baselineHigh = flat.baselineLow;
    EXPECT_FLOAT_EQ(flat.RequiredRatio(0.9f), 1.15f) << "no span: the dim share";
}

}  // namespace
