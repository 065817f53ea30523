/*
 * Plays the hopping level from start to finish and checks its three main courses: winning with the
 * bars in motion, bursting on a bar that stands still, and stopping the bars by pulling the plug.
 * The helpers wait out the level's own delays, so a test can act again as soon as one returns.
 * HopPast times a hop by the position of a bar and not by a fixed wait.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level129/Level129.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level129;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 129;

float CircleY(LevelHarness& harness) {
    return harness.Get("Circle").GetTransform().Position().y;
}

float Speed(LevelHarness& harness) {
    return harness.Get("Obstacles").GetComponent<Engine::ClipPlayer>()->Speed();
}

// The 0.2 seconds outlast the 0.1 second delay after which the bars start and the plug can be
// dragged again.
void PlugIn(LevelHarness& harness) {
    harness.Drag("Power", harness.ScreenPointOf(harness.Get("ElectricBox")));
    harness.RunFor(0.2);
}

// Waits slightly longer than the one second of a hop, so the circle accepts the next tap.
void Hop(LevelHarness& harness) {
    harness.Tap("Circle");
    harness.RunFor(1.1);
}

// Waits, as a player watching it would, until the bar has just swung out of the circle's path
// and keeps out long enough for a hop through its row.
void HopPast(LevelHarness& harness, const std::string& bar) {
    float last = std::abs(harness.Get(bar).GetTransform().LocalPosition().x);
    for (int frame = 0; frame < 600; ++frame) {
        harness.Frames(1);
        const float now = std::abs(harness.Get(bar).GetTransform().LocalPosition().x);
        // Looks for the frame in which the bar passes 1.6 on its way out, and so passes over a bar
        // that is already outside and may be coming back. From 1.6 it takes about 1.2 seconds
        // until the bar is back within 1.4, where it could touch the circle.
        if (now > 1.6f && last <= 1.6f) {
            Hop(harness);
            return;
        }
        last = now;
    }
    // FAIL leaves this helper but not the calling test, which runs on to its own checks.
    FAIL() << bar << " never swung out of the way";
}

TEST(Level129Test, WithThePowerOnTheCircleHopsBetweenTheMovingBarsToTheStar) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(Speed(harness), 0.0f) << "the bars stand still at first";

    PlugIn(harness);
    EXPECT_EQ(Speed(harness), 1.0f);
    EXPECT_NEAR(harness.Get("Power").GetTransform().Position().x,
                harness.Get("ElectricBox").GetTransform().Position().x, 1e-4f)
        << "the plug snaps into the socket";

    // The way up in heights: -3 to -2, past the first bar to -1, on to 0, past the second bar to
    // 1. That makes the 4 units checked below, and the last tap reaches the star.
    const float start = CircleY(harness);
    Hop(harness);
    HopPast(harness, "Obstacle1");
    Hop(harness);
    HopPast(harness, "Obstacle2");
    EXPECT_NEAR(CircleY(harness), start + 4.0f, 1e-3f) << "no bar was touched";
    harness.Tap("Circle");
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level129Test, HoppingIntoAStillBarBurstsTheCircleBackToItsStart) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level129& level = TheComponent<Level129>();
    auto* emitter = harness.Get("Circle").GetComponent<Plumwick::Tools::TriggerEmitter>();
    const float start = CircleY(harness);

    harness.Tap("Circle");
    harness.RunFor(0.3);
    harness.Tap("Circle");  // mid-hop: ignored
    // Together 1.1 seconds since the first tap. Had the second tap counted, the circle would not
    // be resting exactly one unit up.
    harness.RunFor(0.8);
    EXPECT_NEAR(CircleY(harness), start + 1.0f, 1e-3f) << "one hop of one unit";

    harness.Tap("Circle");  // into the first bar, which stands across the path
    // The bar is met about 0.2 seconds into the hop, so this looks inside the one second wait for
    // the respawn, and the next run ends after it.
    harness.RunFor(0.6);
    EXPECT_FALSE(emitter->isActive);
    EXPECT_TRUE(harness.Get("CircleExplosion").GetComponent<Engine::ParticleSystem>()->IsAlive());
    EXPECT_FALSE(harness.Get("CircleTrail").ActiveSelf());
    harness.RunFor(1.0);
    EXPECT_NEAR(CircleY(harness), level.CircleStartPosition().y, 1e-3f);
    EXPECT_TRUE(emitter->isActive);
    EXPECT_TRUE(harness.Get("CircleTrail").ActiveSelf());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // Playable as before: the power still sets the bars going.
    PlugIn(harness);
    EXPECT_EQ(Speed(harness), 1.0f);
}

TEST(Level129Test, PullingThePlugOutStopsTheBarsWhereTheyAre) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    PlugIn(harness);
    harness.RunFor(0.7);
    // The point the plug started from, well away from the socket.
    harness.Drag("Power", harness.ScreenPointOfWorld({-1.7f, -4.1f, 0.0f}));
    harness.RunFor(0.1);
    EXPECT_EQ(Speed(harness), 0.0f);
    const float stoppedAt = harness.Get("Obstacle1").GetTransform().LocalPosition().x;
    EXPECT_GT(std::abs(stoppedAt), 0.5f) << "stopped part way, not back at the start";
    harness.RunFor(1.0);
    // Compared exactly, since a clip at speed 0 must not move the bar at all.
    EXPECT_EQ(harness.Get("Obstacle1").GetTransform().LocalPosition().x, stoppedAt);
}

}  // namespace
