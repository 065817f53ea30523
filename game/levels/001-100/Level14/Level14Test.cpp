/*
 * Plays level 14 frame by frame against the real scene, steering by the position and velocity of
 * the circles. The tests cover a win with one tap per circle, an early exit with its reset, the
 * state during and after a reset, and closing the level ahead of the colour timers. They rely on
 * the scene's timing: a start delay of 0.5 s, a colour change 6 s later and a reset of 2 s.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/001-100/Level14/Level14.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelManager.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level14;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 14;
constexpr const char* CIRCLES[] = {"Circle1", "Circle2", "Circle3"};
// Close enough to the screen's side (half width 2.8) that the circle is about to leave.
constexpr float TURN_AT_X = 2.0f;

bool HeadsOffScreen(Engine::SceneObject& circle) {
    const float x = circle.GetTransform().Position().x;
    const float vx = circle.GetComponent<Engine::Rigidbody2D>()->Velocity().x;
    return std::abs(x) > TURN_AT_X && x * vx > 0.0f;
}

// Frames until the level starts its reset (a circle left too early), at most `seconds`.
bool RunUntilReset(LevelHarness& harness, Level14& level, double seconds) {
    // Counts 60 frames to the second, so 6 s allows 360 frames. The flag is checked before each
    // frame, which makes the loop stop right after the reset begins.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !level.isLevelReseting; ++frame) {
        harness.Frames(1);
    }
    return level.isLevelReseting;
}

class Level14Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level14Test, TurningEachCircleOnceBeforeTheEdgeLetsThemAllLeaveGreenAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    auto* level = Engine::FindObjectOfType<Level14>();
    ASSERT_NE(level, nullptr);

    // Taken as a baseline, so that plays recorded earlier do not count towards the three expected
    // below.
    const size_t bouncesBefore = Engine::Audio::Silent().PlaysOf(level->bounceSFX).size();
    std::array<bool, 3> turned{};
    std::optional<LevelFinishStatus> status;
    // 1800 frames, or 30 s, is the upper limit; a finish status or the level closing ends the loop
    // sooner.
    for (int frame = 0; frame < 60 * 30 && !status && harness.LevelOpen(); ++frame) {
        for (size_t i = 0; i < turned.size(); ++i) {
            Engine::SceneObject& circle = harness.Get(CIRCLES[i]);
            // The latch allows one tap per circle. Circle 3 gets to x = 2 after about 2 s and then
            // needs some 5.2 s to leave on the other side, which is past the 6 s colour change.
            if (!turned[i] && HeadsOffScreen(circle)) {
                harness.Tap(harness.ScreenPointOf(circle));
                turned[i] = true;
            }
        }
        // Checked on every frame, so the test stops at the first early exit instead of playing on
        // through the reset.
        ASSERT_FALSE(level->isLevelReseting) << "no circle left before its colour changed";
        harness.Frames(1);
        status = harness.FinishStatus();
    }
    EXPECT_EQ(turned, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("14_Ball_Bounce").size() - bouncesBefore, 3u)
        << "every tap on a circle bounces";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, Level14Test, ::testing::Values("en", "de"));

TEST(Level14Test, ACircleLeavingBeforeItsColourChangeShowsTheCrossAndStartsOver) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    auto* level = Engine::FindObjectOfType<Level14>();
    ASSERT_NE(level, nullptr);
    // The reference stays good across the reset, because the level moves its circles back and does
    // not build new ones.
    Engine::SceneObject& circle = harness.Get("Circle3");
    Engine::SceneObject* cross = harness.Find("CrossSign");
    ASSERT_NE(cross, nullptr);
    EXPECT_FALSE(cross->ActiveSelf());

    // Untouched, the lowest circle reaches the side long before its colour changes.
    ASSERT_TRUE(RunUntilReset(harness, *level, 6.0));
    EXPECT_FALSE(level->movingCircles[2].isColorChanged);
    EXPECT_TRUE(cross->ActiveSelf()) << "the wrong move shows the cross";
    // A little longer than the 0.2 s fade.
    harness.RunFor(0.3);
    EXPECT_LT(circle.GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.01f) << "the circles fade out";

    // Together with the 0.3 s above this makes 2.1 s, just past the 2 s reset. The circle has then
    // moved for about 0.1 s at roughly 1 unit per second, hence the tolerance of 0.1 below; a
    // longer wait would need a wider one.
    harness.RunFor(1.8);
    EXPECT_FALSE(level->isLevelReseting);
    EXPECT_FALSE(cross->ActiveSelf());
    EXPECT_NEAR(circle.GetTransform().Position().x, level->movingCircles[2].initialPosition.x, 0.1f)
        << "the circles start over from their places";
    EXPECT_FLOAT_EQ(circle.GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f);
    EXPECT_EQ(level->exitingCircleCount, 0);
    // An early exit costs a new start but does not end the level.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

TEST(Level14Test, TapsDuringTheResetAreIgnoredAndTheColourTimersRestartWithIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    auto* level = Engine::FindObjectOfType<Level14>();
    ASSERT_NE(level, nullptr);

    ASSERT_TRUE(RunUntilReset(harness, *level, 6.0));
    harness.Frames(2);
    // Circle 1 is still on the screen when circle 3 leaves, so this tap does land on its place and
    // would turn it if taps were on.
    Engine::SceneObject& circle = harness.Get("Circle1");
    const float vx = circle.GetComponent<Engine::Rigidbody2D>()->Velocity().x;
    harness.Tap(harness.ScreenPointOf(circle));
    EXPECT_FLOAT_EQ(circle.GetComponent<Engine::Rigidbody2D>()->Velocity().x, vx) << "the toucher is off";

    // The first timers were due about 6 s after the start, some 3 s after this reset began; the
    // reset started them again, so no circle turns now.
    harness.RunFor(2.0);
    ASSERT_FALSE(level->isLevelReseting);
    // About 3.5 s have passed since the reset began, beyond the moment the first timers were due,
    // while the new ones have run for only some 1.5 s of their 6.
    harness.RunFor(1.5);
    for (const Level14::MovingCircle& moving : level->movingCircles) {
        EXPECT_FALSE(moving.isColorChanged);
    }
}

TEST(Level14Test, ClosingTheLevelWhileTheColourTimersRunLeavesThemNothingToTouch) {
    // Created before the harness, so it is destroyed after it and also hears what is logged during
    // teardown.
    CapturingLogSink log;
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_NE(Engine::FindObjectOfType<Level14>(), nullptr);

    // The player skips before any circle has turned; the timers live on the service locator.
    Plumwick::GameServices::Instance()->LevelManager()->FinishLevel(LevelFinishStatus::Skip);
    ASSERT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Skip);
    // Longer than the start delay and the colour time together (6.5 s), so any timer left behind
    // would come due in this wait.
    harness.RunFor(8.0);
    EXPECT_EQ(Engine::FindObjectOfType<Level14>(), nullptr);
    // A routine that touched the destroyed level could show up here as a logged exception.
    EXPECT_TRUE(log.Lines(Engine::LogSeverity::Exception).empty());
}

}  // namespace
