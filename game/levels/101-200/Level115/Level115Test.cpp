/*
 * Drives the level by setting the phone's acceleration and reading the liquid, label, sounds and
 * haptics back. The tests cover winning within reach, the start delay, tilts that stop just short
 * of an edge, the speed for a given tilt, and a full cycle of break, reset and win. Most set the
 * tilt before the scene opens, so the smoothed reading needs no time to catch up. The expected
 * numbers come from the values the scene sets, so changing its sensitivity or speed means working
 * them out again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/101-200/Level115/Level115.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level115;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::RunUntil;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 115;
// Both names have to match the groups the scene registers, or the play counts would stay at 0.
constexpr const char* TICK = "15_Counter_Hit";
constexpr const char* BREAK = "115_Break_SciFi_Hit";

// The phone turned about its horizontal axis until gravity's part out of the screen is `g`: −1 lying
// face up, 0 upright, +1 face down.
glm::vec3 Leaning(float g) {
    // Keeps the vector at length 1: for g = -0.3, y is about -0.954. `g` must lie within -1 and 1,
    // or the root has no real value.
    return {0.0f, -std::sqrt(1.0f - g * g), g};
}

Level115& LevelOf() {
    return TheComponent<Level115>();
}

// The phone already held at `g` when the level opens, so the smoothed reading starts there.
LevelHarness::Options HeldAt(float g) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // Captures `g` by value, because the harness calls this after HeldAt has returned.
    options.deviceAtBoot = [g](Engine::DeviceState& device) { device.acceleration = Leaning(g); };
    return options;
}

std::string TimerLabel(LevelHarness& harness) {
    return harness.Get("Timer").GetComponent<Engine::TextRenderer>()->Text();
}

float LiquidHeight(LevelHarness& harness) {
    return harness.Get("Liquid").GetTransform().LocalScale().y;
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// The harness hands the level over a few seconds after its scene opened, the countdown already
// running; the phone has been held upright all along, so the level still stands at half full.
TEST(Level115Test, LeaningBackAndForthWithinReachThenLevellingHoldsOutTheTimer) {
    LevelHarness harness(HeldAt(0.0f));
    ASSERT_TRUE(harness.LevelOpen());
    // The liquid stands at half here, so twice its height is that of a full box.
    const float fullHeight = LiquidHeight(harness) * 2.0f;
    ASSERT_TRUE(LevelOf().IsLevelActive());
    // The holds below add up to 5.5 seconds, and the round must still be running at the end of
    // them.
    ASSERT_GE(std::stoi(TimerLabel(harness)), 6) << "time left for the leaning below";
    EXPECT_EQ(LevelOf().CurrentLiquidLevel(), 0.5f) << "held upright, nothing moved";

    // Each starts at the opposite end, so the first sample replaces it.
    float highest = 0.0f;
    float lowest = 1.0f;
    const auto hold = [&](float g, double seconds) {
        harness.Device().acceleration = Leaning(g);
        // Samples after every frame, so even a single frame near an edge shows up in the final
        // checks.
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
            harness.Frames(1);
            highest = std::max(highest, LevelOf().CurrentLiquidLevel());
            lowest = std::min(lowest, LevelOf().CurrentLiquidLevel());
        }
    };
    // At 0.3 the level moves about 0.098 per second, so two seconds bring it to nearly 0.7, less
    // what the smoothing delays. The check at 0.65 leaves room for that.
    hold(-0.3f, 2.0);
    EXPECT_GT(LevelOf().CurrentLiquidLevel(), 0.65f) << "leaning back fills the box";
    EXPECT_NEAR(LiquidHeight(harness), fullHeight * LevelOf().CurrentLiquidLevel(), 1e-4f);
    hold(0.3f, 2.5);
    EXPECT_LT(LevelOf().CurrentLiquidLevel(), 0.5f) << "tipping forward drains it";
    // This half second lets the smoothed reading come back to upright. Only the next one is
    // measured.
    hold(0.0f, 0.5);
    const float levelled = LevelOf().CurrentLiquidLevel();
    hold(0.0f, 0.5);
    EXPECT_NEAR(LevelOf().CurrentLiquidLevel(), levelled, 1e-4f) << "held upright, the level stays";
    EXPECT_TRUE(LevelOf().IsLevelActive());

    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
    // The same limits at which the level fails, 1 - 0.01 and 0.01.
    EXPECT_LT(highest, 0.99f);
    EXPECT_GT(lowest, 0.01f);
    EXPECT_EQ(Plays(TICK), 11u) << "one tick for each of 10 down to 0";
    EXPECT_EQ(Plays(BREAK), 0u);
}

// What the level did from the frame its scene opened until it began.
struct StartWatch {
    // Negative means not recorded yet, and the hook tests for that.
    double openedAt = -1.0;
    double begunAt = -1.0;
    bool waited = false;
    bool movedWhileWaiting = false;
};

TEST(Level115Test, TheLevelBeginsTwoSecondsAfterItsSceneOpensAndHoldsTheLiquidTillThen) {
    // Shared with the hook's lambda, which holds its own copy.
    auto watch = std::make_shared<StartWatch>();
    Engine::FrameLoop::HookId hook = 0;
    // Leaning far back from the start: the box would fill at full speed if the level were running.
    LevelHarness::Options options = HeldAt(-0.9f);
    // The hook has to be in place before the scene opens, because the harness returns only once
    // the countdown is running.
    options.beforeBoot = [watch, &hook] {
        hook = Engine::FrameLoop::AddHook(Engine::FrameStage::Tweens, [watch] {
            const Level115* level = Engine::FindObjectOfType<Level115>();
            if (level == nullptr || watch->begunAt >= 0.0) {
                return;
            }
            const double now = Engine::Time::TimeSinceStart();
            if (watch->openedAt < 0.0) {
                watch->openedAt = now;
            }
            // Set from its construction until its start clears it.
            if (!level->IsLevelActive()) {
                // Needed because the flag is true before Start has run. Without it, those first
                // frames would pass for the beginning of the round.
                watch->waited = true;
                watch->movedWhileWaiting = watch->movedWhileWaiting || level->CurrentLiquidLevel() != 0.5f;
            } else if (watch->waited) {
                watch->begunAt = now;
            }
        });
    };
    LevelHarness harness(options);
    Engine::FrameLoop::RemoveHook(hook);
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_GE(watch->begunAt, 0.0);
    // The tolerance is a little over two frames at sixty a second, as the hook sees changes only
    // once a frame.
    EXPECT_NEAR(watch->begunAt - watch->openedAt, 2.0, 0.04);
    EXPECT_FALSE(watch->movedWhileWaiting);
}

class Level115Reach : public ::testing::TestWithParam<float> {};

// 0.4 g times the scene's sensitivity 1.2 is 0.48: the target stays 0.02 inside the brim or the floor.
TEST_P(Level115Reach, ATiltThatCannotReachTheEdgeHoldsAtItsTargetAndWins) {
    const float g = GetParam();
    // Gives 0.98 for g = -0.4 and 0.02 for 0.4, while the fail edges are 0.99 and 0.01.
    const float target = 0.5f - 1.2f * g;
    LevelHarness harness(HeldAt(g));
    ASSERT_TRUE(harness.LevelOpen());
    // At this tilt the level moves about 0.15 per second, so the 0.48 takes a little over three
    // seconds, well within the six allowed.
    ASSERT_TRUE(RunUntil(
        harness, [&] { return std::abs(LevelOf().CurrentLiquidLevel() - target) < 1e-4f; }, 6.0));
    // Another 30 frames would show a level that creeps past its target or swings around it.
    harness.Frames(30);
    EXPECT_NEAR(LevelOf().CurrentLiquidLevel(), target, 1e-4f) << "never past the target";
    EXPECT_TRUE(LevelOf().IsLevelActive());
    EXPECT_EQ(harness.RunUntilFinished(11.0), LevelFinishStatus::Success);
    EXPECT_EQ(Plays(BREAK), 0u);
}

INSTANTIATE_TEST_SUITE_P(NearTheEdges, Level115Reach, ::testing::Values(-0.4f, 0.4f), [](const auto& info) {
    return std::string(info.param < 0.0f ? "Back" : "Forward");
});

struct FillCase {
    const char* name;
    float g;
    // Change of the level per second, from the smooth step of |g| / 0.7 times the top speed 0.25.
    float perSecond;
};

class Level115FillRate : public ::testing::TestWithParam<FillCase> {};

TEST_P(Level115FillRate, TheLevelMovesAtTheSmoothStepOfTheTilt) {
    const FillCase& c = GetParam();
    LevelHarness harness(HeldAt(0.0f));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_TRUE(LevelOf().IsLevelActive());
    // The measurement takes 110 frames, under two seconds. Even at full speed the level moves less
    // than 0.46 in that time, so it does not reach an edge and end the round early.
    ASSERT_GE(std::stoi(TimerLabel(harness)), 3) << "time left to measure";
    harness.Device().acceleration = Leaning(c.g);
    // The smoothed reading takes most of a second to follow the phone.
    harness.Frames(50);
    const float before = LevelOf().CurrentLiquidLevel();
    // Sixty frames make one second, so the difference is the rate itself.
    harness.Frames(60);
    EXPECT_NEAR(LevelOf().CurrentLiquidLevel() - before, c.perSecond, 5e-4f);
}
// Covers both directions, and tilts beyond 0.7 where the speed must stay at 0.25.
INSTANTIATE_TEST_SUITE_P(
    Tilts, Level115FillRate,
    ::testing::Values(FillCase{"Upright", 0.0f, 0.0f}, FillCase{"BackATenth", -0.1f, 0.013848f},
                      FillCase{"BackHalfWay", -0.35f, 0.125f}, FillCase{"ForwardHalfWay", 0.35f, -0.125f},
                      FillCase{"BackFourFifths", -0.56f, 0.224f}, FillCase{"BackAtFullSpeed", -0.7f, 0.25f},
                      FillCase{"ForwardBeyondFullSpeed", 0.9f, -0.25f}, FillCase{"FaceUp", -1.0f, 0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

// `g` decides the edge, and the edge decides which set of pieces appears and how long the flash
// runs before it.
struct BreakCase {
    const char* name;
    float g;
    const char* brokenParent;
    const char* untouchedParent;
    // After the failure, before the pieces show.
    double breakDelay;
};

class Level115Break : public ::testing::TestWithParam<BreakCase> {};

TEST_P(Level115Break, TheBoxBreaksIntoItsPiecesAndTheLevelStartsOver) {
    const BreakCase& c = GetParam();
    LevelHarness harness(HeldAt(c.g));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    Engine::SceneObject& box = harness.Get("NormalBox");
    Engine::SceneObject& broken = harness.Get(c.brokenParent);
    // The first child is a wall shard in either set, as the shards are added before any liquid.
    Engine::Transform& shard = broken.GetTransform().GetChild(0);
    const glm::vec3 shardStart = shard.LocalPosition();
    Engine::SpriteRenderer& halo = *harness.Get("BoxHalo").GetComponent<Engine::SpriteRenderer>();
    // Waits for a running round first. Otherwise the second wait could end at once, during the
    // pause before the start.
    ASSERT_TRUE(RunUntil(
        harness, [] { return LevelOf().IsLevelActive(); }, 3.0));
    ASSERT_TRUE(RunUntil(
        harness, [] { return !LevelOf().IsLevelActive(); }, 5.0));
    // The counts below are compared with this one, so ticks from before the failure do not matter.
    const size_t ticksAtFail = Plays(TICK);
    // The 0.49 to the edge takes 1.96 seconds at 0.25 per second, leaving 8.04, which is shown
    // rounded down.
    EXPECT_EQ(TimerLabel(harness), "8") << "0.5 to the edge at full speed takes about 2 s";
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_FALSE(broken.ActiveSelf());

    // The two waits end 0.05 before and 0.05 after the break, which pins its delay down from both
    // sides.
    harness.RunFor(c.breakDelay - 0.05);
    EXPECT_FALSE(broken.ActiveSelf()) << "the box flashes first";
    harness.RunFor(0.1);
    EXPECT_FALSE(box.ActiveSelf());
    EXPECT_TRUE(broken.ActiveSelf());
    EXPECT_FALSE(harness.Get(c.untouchedParent).ActiveSelf());
    EXPECT_EQ(Plays(BREAK), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u);
    // Levelled now, so the smoothed reading is upright by the next round and the liquid stays at
    // half.
    harness.Device().acceleration = Leaning(0.0f);
    harness.RunFor(1.0);
    EXPECT_EQ(halo.GetColor().a, 0.0f) << "the flash has faded";
    EXPECT_LT(shard.LocalPosition().y, shardStart.y - 1.0f) << "the pieces fall away";
    EXPECT_EQ(TimerLabel(harness), "8") << "the timer stopped with the failure";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // Two seconds after the failure everything is back, the countdown showing 10 again.
    harness.RunFor(2.0 - c.breakDelay - 0.95);
    // The waits since the failure add up to 2.1 seconds: a tenth after the reset, and 0.9 before
    // the next round starts.
    EXPECT_TRUE(box.ActiveSelf());
    EXPECT_FALSE(broken.ActiveSelf());
    EXPECT_EQ(LevelOf().CurrentLiquidLevel(), 0.5f);
    EXPECT_EQ(TimerLabel(harness), "10");
    EXPECT_FALSE(LevelOf().IsLevelActive());
    EXPECT_EQ(Plays(TICK), ticksAtFail + 1) << "the 10 shown again ticks once";
    // Exact equality holds because the reset writes back the recorded position instead of moving
    // the piece there.
    EXPECT_EQ(shard.LocalPosition(), shardStart);
    EXPECT_EQ(halo.GetColor().a, 1.0f);
    EXPECT_NEAR(halo.GetTransform().LocalScale().x, 0.35f, 1e-6f);
    // The parent is hidden again, so inactive pieces are asked for too.
    for (Engine::SpriteRenderer* piece : broken.GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
        EXPECT_EQ(piece->GetColor().a, 1.0f) << piece->GetSceneObject().Name();
    }
    EXPECT_TRUE(RunUntil(
        harness, [] { return LevelOf().IsLevelActive(); }, 1.1));
    EXPECT_EQ(Plays(TICK), ticksAtFail + 1) << "the restart shows the same 10";
    // One frame of countdown is enough to bring 10 down to 9, since the label rounds down.
    harness.Frames(1);
    EXPECT_EQ(TimerLabel(harness), "9");
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // Held upright, the new countdown runs out and wins.
    harness.RunFor(9.8);
    // About 0.2 seconds are left on the countdown, so a win here would have come too early.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_TRUE(LevelOf().IsLevelActive());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    // Still the one break from the first round, so the second round was won without another.
    EXPECT_EQ(Plays(BREAK), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    WrongMoves, Level115Break,
    ::testing::Values(BreakCase{"FilledToTheBrim", -0.9f, "BrokenBoxFull", "BrokenBoxEmpty", 0.25},
                      BreakCase{"DrainedDry", 0.9f, "BrokenBoxEmpty", "BrokenBoxFull", 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
