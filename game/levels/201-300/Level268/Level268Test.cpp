/*
 * Tests level 268's winning rule on small hand-made sets of balls, then plays the built scene by
 * tapping balls by name. The played tests rely on the scene's layout: even balls are targets, and
 * balls 1, 2 and 7 start on. One follows a direct solution through colours, bursts, sound and
 * haptics; the other keeps a wrong ball lit to show that the win waits for it.
 */
#include "game/levels/201-300/Level268/Level268.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/ColorChecks.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level268;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::ExpectColorNear;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 268;

// Both kinds of mistake are covered, a lit ball that is no target and a target left dark. The last
// case shows that having no targets is solved once everything is off.
TEST(Level268Test, SolvedWhenEveryBallIsOnExactlyWhenItIsATarget) {
    const auto ball = [](bool target, bool on) {
        Level268::BallData data;
        data.isTarget = target;
        data.isActive = on;
        return data;
    };
    const struct {
        std::vector<Level268::BallData> balls;
        bool solved;
        const char* what;
    } cases[] = {
        {{ball(true, true), ball(false, false)}, true, "the target on, the other off"},
        {{ball(true, true), ball(false, true)}, false, "a non-target on too"},
        {{ball(true, false), ball(false, false)}, false, "a target off"},
        {{ball(false, false), ball(false, false)}, true, "no targets, all off"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level268::IsSolved(c.balls), c.solved) << c.what;
    }
}

Level268& LevelOf() {
    return Plumwick::Testing::TheComponent<Level268>();
}

const Level268::BallData& Ball(int number) {
    return LevelOf().balls[static_cast<size_t>(number - 1)];
}

void ExpectColour(LevelHarness& harness, const std::string& ball, const Engine::Color& expected) {
    const Engine::Color& colour = harness.Get(ball).GetComponent<Engine::SpriteRenderer>()->GetColor();
    ExpectColorNear(colour, expected, 1e-4f, ball);
}

void TapBalls(LevelHarness& harness, const std::vector<int>& numbers) {
    for (const int number : numbers) {
        harness.Tap("Ball" + std::to_string(number));
        // This wait is shorter than the 0.5 second colour change, so a test that reads colours has
        // to run on for longer first.
        harness.RunFor(0.2);
    }
}

TEST(Level268Test, SwitchingOnExactlyTheEvenBallsWinsAndBurstsTheOthers) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    // Balls 1 and 7 go off and 4 and 6 come on; with ball 2 lit from the start, only target 8 is
    // still missing.
    TapBalls(harness, {1, 7, 4, 6});
    EXPECT_FALSE(LevelOf().IsCompleted());
    EXPECT_FALSE(Ball(1).isActive);
    EXPECT_TRUE(Ball(4).isActive);
    // Brings the time since the last tap to about 0.7 seconds, past SWITCH_SECONDS, so the colours
    // have reached their final values.
    harness.RunFor(0.5);
    ExpectColour(harness, "Ball4", LevelOf().activeColor);
    ExpectColour(harness, "Ball1", LevelOf().inactiveColor);

    TapBalls(harness, {8});
    EXPECT_TRUE(LevelOf().IsCompleted());
    for (int number = 1; number <= 9; ++number) {
        EXPECT_EQ(Ball(number).isRemoved, number % 2 == 1) << "ball " << number;
    }
    EXPECT_TRUE(Ball(3).explodeParticleEffect->IsPlaying());
    // The shrink lasts 0.25 seconds, so by now the burst balls are down to nothing.
    harness.RunFor(0.5);
    EXPECT_NEAR(harness.Get("Ball3").GetTransform().LocalScale().x, 0.0f, 1e-3f) << "burst away";
    EXPECT_GT(harness.Get("Ball2").GetTransform().LocalScale().x, 0.5f) << "targets stay";
    // Counted before the extra tap below: five taps, each with one click and one light haptic.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().light_Switch_SFX).size(), 5u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 5u);

    // Ball 2 is a lit target, so a tap that still worked would turn it off.
    TapBalls(harness, {2});
    EXPECT_TRUE(Ball(2).isActive) << "touches after the solution do nothing";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level268Test, ANonTargetBallLeftOnHoldsTheWinUntilSwitchedOffAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Every target is lit after this, but so are balls 3 and 7, and one wrong ball is enough to
    // withhold the win.
    TapBalls(harness, {1, 4, 6, 8, 3});
    EXPECT_FALSE(LevelOf().IsCompleted()) << "ball 7 was on from the start, ball 3 now too";
    TapBalls(harness, {7});
    // Three seconds exceed the 2 second win delay, so a win set off too early would have shown
    // itself by now.
    harness.RunFor(3.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_FALSE(Ball(3).isRemoved);
    TapBalls(harness, {3});
    EXPECT_TRUE(Ball(3).isRemoved) << "it bursts with the win";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
