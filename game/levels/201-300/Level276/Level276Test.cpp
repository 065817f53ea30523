/*
 * Plays the puzzle through simulated taps and drags and checks the win, the failed runs with their
 * reset, and the drops that are refused. The helpers place blocks through the real ramp push and
 * step frames until the ball reaches a wanted state, so timing and physics are part of what is
 * tested. Expected positions follow from the scene's geometry; a change to the rail, ramp, block
 * size or roll speed can therefore require new numbers here.
 */
#include "game/levels/201-300/Level276/Level276.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhysicsDragTest.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level276;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using BallState = Level276::BallState;

constexpr int LEVEL_ID = 276;
// Inside the ramp zone, to the lane's right.
constexpr float RAMP_X = 1.85f;
// With a drag of 5 per second a sliding block has covered about 99 percent of its path after one
// second, so it can be treated as at rest.
constexpr float SETTLE_SECONDS = 1.0f;
// The two heights the winning run stops at.
constexpr float FIRST_STOP_Y = -1.5f;
// Blocks at these heights stop the ball a half block and a radius lower: -1.5 - 0.225 - 0.3 is
// about -2.0, and 0.8 - 0.525 is about 0.3.
constexpr float SECOND_STOP_Y = 0.8f;
// The ball touches the finish zone above this height, and no block on the lane lets it get there.
constexpr float AT_THE_FINISH_Y = 0.9f;

// Looked up anew on each call, because the loop over cases opens a new level every time and a
// stored reference would outlive its level.
Level276& LevelOf() {
    return Plumwick::Testing::TheComponent<Level276>();
}

std::string BlockName(int block) {
    return "Block" + std::to_string(block);
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Drops the block in the ramp zone at height `y` and lets it slide onto the lane.
void PlaceOnLane(LevelHarness& harness, int block, float y) {
    Plumwick::Testing::DragAndHold(harness, BlockName(block), {RAMP_X, y, 0.0f});
    harness.RunFor(SETTLE_SECONDS);
}

// Frames until the ball is in `state`, at most `seconds`.
bool RunUntilState(LevelHarness& harness, BallState state, double seconds = 6.0) {
    // The state is checked before each frame, so a state that already holds returns at once
    // without advancing time. To wait for a second stop, callers must first wait for Rolling, or
    // the old stop would satisfy them.
    for (double t = 0.0; t < seconds; t += 1.0 / 60.0) {
        if (LevelOf().State() == state) {
            return true;
        }
        harness.Frames(1);
    }
    return LevelOf().State() == state;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    // Compares x and y only; the conversion to vec2 drops the depth.
    EXPECT_LT(glm::length(glm::vec2(actual - expected)), 0.05f) << what;
}

// The shortest winning run, also used to show that a reset level can still be won. A failed ASSERT
// here leaves only this function, not the test that called it.
void Solve(LevelHarness& harness) {
    PlaceOnLane(harness, 0, FIRST_STOP_Y);
    PlaceOnLane(harness, 1, SECOND_STOP_Y);
    harness.Tap("Ball");
    ASSERT_TRUE(RunUntilState(harness, BallState::Stopped));
    harness.Tap(BlockName(0));
    // Without this wait the next line could pass on the first stop, which still holds right after
    // the tap.
    ASSERT_TRUE(RunUntilState(harness, BallState::Rolling));
    ASSERT_TRUE(RunUntilState(harness, BallState::Stopped));
    EXPECT_EQ(LevelOf().StopCount(), 2);
    harness.Tap(BlockName(1));
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST(Level276Test, BlocksDroppedInTheRampZoneStopTheBallTwiceAndTheFinishWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Read before the block is moved, to compare with once the block has been freed.
    const glm::vec3 blockStart = PositionOf(harness, BlockName(0));
    PlaceOnLane(harness, 0, FIRST_STOP_Y);
    const glm::vec3 placed = PositionOf(harness, BlockName(0));
    // The rail's edge at -0.8 plus half a block puts the centre near -0.4. The tolerance covers
    // the small gap or overlap that a physics contact leaves.
    EXPECT_NEAR(placed.x, -0.35f, 0.05f) << "slid along the ramp against the rail";
    EXPECT_NEAR(placed.y, FIRST_STOP_Y, 0.1f);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().chessPiecePlaceSfx).size(), 1u);
    PlaceOnLane(harness, 1, SECOND_STOP_Y);

    Plumwick::Testing::CapturingLogSink log;
    harness.Tap("Ball");
    EXPECT_EQ(LevelOf().State(), BallState::Idle) << "the press bounce and the start delay come first";
    ASSERT_TRUE(RunUntilState(harness, BallState::Rolling));
    EXPECT_TRUE(LevelOf().RollingLoopSound().IsPlaying());
    const float rollingFrom = PositionOf(harness, "Ball").y;
    harness.Tap("Ball");
    // Ten frames at 3 units per second move the ball about 0.5 units. The first block stops it
    // only after about 1.6, so it must still be rolling here.
    harness.Frames(10);
    EXPECT_GT(PositionOf(harness, "Ball").y, rollingFrom) << "a press while rolling changes nothing";
    EXPECT_EQ(LevelOf().State(), BallState::Rolling);

    ASSERT_TRUE(RunUntilState(harness, BallState::Stopped));
    EXPECT_EQ(LevelOf().StopCount(), 1);
    EXPECT_FALSE(LevelOf().RollingLoopSound().IsPlaying());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().thudPlaceSetSfx).size(), 1u);
    // The logged state is the one after the stop, so this also checks that the state changes
    // before the line is written.
    EXPECT_TRUE(log.Contains("[L276] OnBallCollisionEnter2D state=Stopped other=Block0"));
    const float stoppedAt = PositionOf(harness, "Ball").y;
    harness.RunFor(0.5);
    EXPECT_FLOAT_EQ(PositionOf(harness, "Ball").y, stoppedAt) << "it waits for the block to be dragged";

    harness.Tap(BlockName(0));
    ASSERT_TRUE(RunUntilState(harness, BallState::Rolling));
    // The ball needs about 0.8 seconds for the 2.3 units to the next block, so the freed block is
    // checked at home while the ball is still on its way.
    harness.RunFor(0.6);
    ExpectNear(PositionOf(harness, BlockName(0)), blockStart, "the freed block went home");
    ASSERT_TRUE(RunUntilState(harness, BallState::Stopped));
    EXPECT_EQ(LevelOf().StopCount(), 2);
    harness.Tap(BlockName(1));
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

// Each case gets its own level and fails in its own way, then waits for the reset and wins. The
// final win shows that no stop count, block position or lock is left over from the failed run.
TEST(Level276Test, AFinishWithoutExactlyTwoStopsPuffsAndResets) {
    struct Case {
        const char* what;
        std::vector<float> blockHeights;
        bool reachesTheFinish;
    };
    const Case cases[] = {
        {"no stop", {}, true},
        {"one stop", {FIRST_STOP_Y}, true},
        {"a third stop", {-2.0f, -0.5f, 1.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelHarness harness(LevelHarness::Level(LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        const Plumwick::Testing::HapticsOn haptics;
        std::vector<glm::vec3> starts;
        for (size_t i = 0; i < c.blockHeights.size(); ++i) {
            starts.push_back(PositionOf(harness, BlockName(static_cast<int>(i))));
            PlaceOnLane(harness, static_cast<int>(i), c.blockHeights[i]);
        }
        const glm::vec3 ballStart = PositionOf(harness, "Ball");
        harness.Tap("Ball");
        for (size_t i = 0; i < c.blockHeights.size(); ++i) {
            // Stops one and two leave the ball waiting, but the third ends the run. For three
            // blocks, i = 2 gives 3 < 3, which is false, so Finished is expected and the last
            // block is not tapped.
            ASSERT_TRUE(RunUntilState(harness, i + 1 < 3 ? BallState::Stopped : BallState::Finished));
            if (i + 1 < 3) {
                harness.Tap(BlockName(static_cast<int>(i)));
                ASSERT_TRUE(RunUntilState(harness, BallState::Rolling));
            }
        }
        ASSERT_TRUE(RunUntilState(harness, BallState::Finished));
        // Tells the two ways of failing apart: the third block at 1.0 holds the ball near 0.5,
        // while a run that reaches the finish ends above 0.9.
        EXPECT_EQ(PositionOf(harness, "Ball").y > AT_THE_FINISH_Y, c.reachesTheFinish);
        harness.RunFor(0.15);
        EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().spaceExplosionPoofSfx).size(), 1u);
        EXPECT_EQ(harness.Get("Ball").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.0f);
        // A failed run leaves the level open: no finish status is reported, only the puff and the
        // reset.
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);

        // Delay and fade are read from the level, so the wait follows its settings: 1.0 + 0.4 +
        // 0.6 = 2 seconds with the scene's values.
        harness.RunFor(LevelOf().resetDelay + LevelOf().resetFadeDuration + 0.6);
        EXPECT_EQ(LevelOf().State(), BallState::Idle);
        EXPECT_EQ(LevelOf().StopCount(), 0);
        ExpectNear(PositionOf(harness, "Ball"), ballStart, "the ball is back");
        EXPECT_EQ(harness.Get("Ball").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f);
        for (size_t i = 0; i < starts.size(); ++i) {
            ExpectNear(PositionOf(harness, BlockName(static_cast<int>(i))), starts[i],
                       BlockName(static_cast<int>(i)));
        }
        Solve(harness);
    }
}

TEST(Level276Test, ABlockDroppedOutsideTheRampOrOnAnotherBlockGoesBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 start0 = PositionOf(harness, BlockName(0));
    const glm::vec3 start1 = PositionOf(harness, BlockName(1));
    // This point lies beyond the rail and far from the zone, which begins at x 1.0.
    Plumwick::Testing::DragAndHold(harness, BlockName(0), {-1.8f, 0.0f, 0.0f});
    harness.RunFor(0.6);
    ExpectNear(PositionOf(harness, BlockName(0)), start0, "dropped left of the lane");
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(LevelOf().chessPiecePlaceSfx).empty());

    // Three blocks pushed at one height stack against the rail; the last rests inside the zone.
    for (const int block : {0, 1, 2}) {
        PlaceOnLane(harness, block, 0.0f);
    }
    // Blocks 0.8 wide stack at about -0.4, 0.4 and 1.2. The third centre is past the zone's edge
    // at 1.0, so the drop above it is inside the zone and can only be refused because of the
    // overlap.
    ASSERT_GT(PositionOf(harness, BlockName(2)).x, 1.0f);
    // Lifted clear of the stack, then lowered to just above the last block: the solid blocks do not
    // touch, their placement areas do.
    const glm::vec3 from = PositionOf(harness, BlockName(1));
    // A distance of 0.5 lies between the solid height of 0.45 and the placement height of 0.55:
    // the blocks stay 0.05 apart while their areas overlap by 0.05.
    const glm::vec3 above = PositionOf(harness, BlockName(2)) + glm::vec3(0.0f, 0.5f, 0.0f);
    std::vector<glm::vec3> path = {from, from + glm::vec3(0.0f, 0.8f, 0.0f),
                                   above + glm::vec3(0.0f, 0.3f, 0.0f), above};
    // Repeating the last point keeps the drag there, so the block is released at rest and not in
    // mid-movement.
    path.insert(path.end(), 12, above);
    harness.DragThrough(path);
    harness.RunFor(0.3);
    // The three sounds belong to the three earlier placements. A fourth would mean that this drop
    // had been pushed as well.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().chessPiecePlaceSfx).size(), 3u) << "no push";
    ExpectNear(PositionOf(harness, BlockName(1)), start1, "back in 0.2 s");
}

}  // namespace
