#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level300/Level300.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace Plumwick::Testing {
namespace {

using Levels::Level300;
using Levels::LevelFinishStatus;

constexpr int LEVEL_ID = 300;
constexpr const char* EXPLODE_SFX = "131_Space_Explosion_Poof";
// Well inside the 0.15 tolerance, so the frame the notice takes to arrive cannot spoil it.
constexpr float LINED_UP = 0.05f;
constexpr float SPREAD_OUT = 1.0f;
constexpr float TOLERANCE = 1e-3f;

Level300& TheLevel() {
    return TheComponent<Level300>();
}

std::vector<float> BallXs() {
    std::vector<float> xs;
    for (const Level300::Ball& ball : TheLevel()._balls) {
        xs.push_back(ball.Transform->Position().x);
    }
    return xs;
}

float Spread() {
    const std::vector<float> xs = BallXs();
    float spread = 0.0f;
    for (const float x : xs) {
        spread = std::max(spread, std::abs(x - xs[0]));
    }
    return spread;
}

void TakeScreenshot(LevelHarness& harness) {
    ++harness.Device().screenshotRequests;
    harness.Frames(2);
}

void ScreenshotWhenLinedUp(LevelHarness& harness) {
    ASSERT_TRUE(harness.FramesUntil([] { return Spread() > SPREAD_OUT; })) << "the balls part first";
    ASSERT_TRUE(harness.FramesUntil([] { return Spread() <= LINED_UP; }));
    TakeScreenshot(harness);
}

// A screenshot while the balls stand in one line freezes them; they slide to the middle and win.
TEST(Level300, AScreenshotOfTheLinedUpBallsSlidesThemToTheMiddleAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    ScreenshotWhenLinedUp(harness);
    EXPECT_TRUE(TheLevel().IsFrozen());
    harness.RunFor(Level300::SLIDE_SECONDS + 0.05);
    for (const float x : BallXs()) {
        EXPECT_NEAR(x, 0.0f, TOLERANCE);
    }
    TakeScreenshot(harness);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(EXPLODE_SFX).size(), 0u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// Out of line, the balls burst and start over from their first places with the clock at 0; a
// screenshot during that changes nothing, and a lined-up one afterwards still wins.
TEST(Level300, AScreenshotOutOfLineBurstsTheBallsAndStartsTheSwingOver) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    const std::vector<float> frozen = [&] {
        EXPECT_TRUE(harness.FramesUntil([] { return Spread() > SPREAD_OUT; }));
        TakeScreenshot(harness);
        return BallXs();
    }();
    EXPECT_TRUE(TheLevel().IsResetting());
    harness.RunFor(0.5);
    EXPECT_EQ(BallXs(), frozen) << "frozen where the screenshot caught them";
    TakeScreenshot(harness);

    harness.RunFor(Level300::BURST_AFTER_SECONDS - 0.5);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(EXPLODE_SFX).size(), 1u);
    harness.RunFor(Level300::RETURN_AFTER_SECONDS);
    EXPECT_FALSE(TheLevel().IsResetting());
    EXPECT_FALSE(TheLevel().IsFrozen());
    EXPECT_LT(TheLevel().SimulationTime(), 0.1f) << "the swing clock starts over";
    for (const Level300::Ball& ball : TheLevel()._balls) {
        EXPECT_NEAR(ball.Transform->Position().x, ball.InitialPosition.x, 0.3f) << "back at its start";
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(EXPLODE_SFX).size(), 1u)
        << "the screenshot while resetting did nothing";

    ScreenshotWhenLinedUp(harness);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

struct SpreadCase {
    float spread;
    bool aligned;
};

class Level300Alignment : public ::testing::TestWithParam<SpreadCase> {};

// The one distance test behind both the alignment (0.15) and the slowdown (0.5), around the
// alignment's edge.
TEST_P(Level300Alignment, BallsCountAsLinedUpUpToTheTolerance) {
    // The level's own tolerance.
    constexpr float ALIGNMENT_TOLERANCE = 0.15f;
    const SpreadCase& c = GetParam();
    EXPECT_EQ(Level300::AllWithin({0.0f, c.spread, -0.05f}, ALIGNMENT_TOLERANCE), c.aligned);
    EXPECT_EQ(Level300::AllWithin({0.0f, -0.05f, -c.spread}, ALIGNMENT_TOLERANCE), c.aligned);
}

INSTANTIATE_TEST_SUITE_P(Level300, Level300Alignment,
                         ::testing::Values(SpreadCase{0.14f, true}, SpreadCase{0.15f, true},
                                           SpreadCase{0.16f, false}));

}  // namespace
}  // namespace Plumwick::Testing
