/*
 * Plays the ball level through a harness that taps, tilts the phone and steps frames, then checks
 * positions, the active ball and the finish status. SteerInto is the shared driver: it taps a ball
 * and corrects the tilt frame by frame until the contact clears the active ball. The tests cover
 * winning by matching each pair, moving one ball at a time, and the drop and reset after a
 * mismatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/DeviceState.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level170/Level170.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level170;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::HeldAt;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 170;
constexpr int BALLS = 6;

std::string Ball(int n) {
    return "Ball" + std::to_string(n);
}

glm::vec2 At(LevelHarness& harness, const std::string& name) {
    const glm::vec3 at = harness.Get(name).GetTransform().Position();
    return {at.x, at.y};
}

// Ball n is found at index n - 1, so moved[3] below is Ball4.
std::vector<glm::vec2> Positions(LevelHarness& harness) {
    std::vector<glm::vec2> all;
    for (int n = 1; n <= BALLS; ++n) {
        all.push_back(At(harness, Ball(n)));
    }
    return all;
}

// Only x and y change; z stays at -1, so a zero tilt is the phone lying flat.
void Tilt(LevelHarness& harness, glm::vec2 tilt) {
    harness.Device().acceleration = glm::vec3(tilt.x, tilt.y, -1.0f);
}

// Taps the ball and tilts it towards the other one, easing off as it speeds up, until the contact
// takes the tilt away from it; the phone is then held flat.
bool SteerInto(LevelHarness& harness, int from, int to) {
    // The tap has to come first, since tilt moves only the active ball. A tap that doesn't take,
    // as during a reset, ends the attempt here.
    harness.Tap(Ball(from));
    if (TheComponent<Level170>().ActiveBall() != &harness.Get(Ball(from))) {
        return false;
    }
    const auto* body = harness.Get(Ball(from)).GetComponent<Engine::Rigidbody2D>();
    // At 60 frames a second this gives the ball ten seconds to arrive.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        // The pull grows with the distance and shrinks with the speed. From rest 4 units away it
        // is 2.0, cut to 0.4 below; at 0.5 units and a speed of 0.5 it is 0.25 - 0.15 = 0.1, so
        // the ball arrives gently.
        glm::vec2 tilt = 0.5f * (At(harness, Ball(to)) - At(harness, Ball(from))) - 0.3f * body->Velocity();
        if (glm::length(tilt) > 0.4f) {
            tilt = glm::normalize(tilt) * 0.4f;
        }
        Tilt(harness, tilt);
        harness.Frames(1);
        // The level drops its active ball on contact with either colour, so this shows that the
        // balls met, not whether they matched.
        if (TheComponent<Level170>().ActiveBall() == nullptr) {
            harness.Device().acceleration = FLAT;
            return true;
        }
    }
    return false;
}

TEST(Level170Test, RollingEachBallIntoItsColourBurstsEveryPairAndWins) {
    LevelHarness harness(HeldAt(FLAT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Each entry is a pair of one colour: blue, yellow, then red.
    const struct {
        int from;
        int to;
    } pairs[] = {{2, 4}, {3, 5}, {1, 6}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(Ball(pair.from));
        ASSERT_TRUE(SteerInto(harness, pair.from, pair.to));
        EXPECT_FALSE(TheComponent<Level170>().IsResetting());
        // 0.7 s falls just short of BURST_DELAY_SECONDS, 0.8. The second wait brings the total to
        // 1.4 s, past even the burst and vanish delays added together, 1.3.
        harness.RunFor(0.7);
        EXPECT_TRUE(harness.Get(Ball(pair.to)).ActiveSelf()) << "the pair waits before it bursts";
        harness.RunFor(0.7);
        // A ball that is missing and one that is merely inactive both count as gone; Find comes
        // first so that Get runs only on a ball that exists.
        EXPECT_FALSE(harness.Find(Ball(pair.from)) != nullptr && harness.Get(Ball(pair.from)).ActiveSelf());
        EXPECT_EQ(TheComponent<Level170>().ActiveBall(), nullptr) << "no ball is active after a burst";
        // The last pair may already have finished the level, so only the first two must leave it
        // open.
        if (&pair != &pairs[2]) {
            EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        }
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level170Test, OnlyTheActiveBallRollsAndTappingAnotherStopsItWhereItIs) {
    LevelHarness harness(HeldAt(FLAT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The phone is tilted before any tap, to show that tilt alone moves nothing.
    Tilt(harness, {0.3f, 0.0f});
    harness.RunFor(0.5);
    const std::vector<glm::vec2> start = Positions(harness);
    for (int n = 1; n <= BALLS; ++n) {
        EXPECT_NEAR(glm::length(start[n - 1] - At(harness, Ball(n))), 0.0f, 1e-4f);
    }

    harness.Tap(Ball(4));
    Tilt(harness, {0.0f, 0.3f});
    harness.RunFor(1.0);
    const std::vector<glm::vec2> moved = Positions(harness);
    EXPECT_GT(moved[3].y - start[3].y, 0.4f);
    for (int n : {1, 2, 3, 5, 6}) {
        EXPECT_NEAR(glm::length(moved[n - 1] - start[n - 1]), 0.0f, 1e-4f) << Ball(n);
    }

    // The phone stays tilted through this tap, so Ball4 standing still afterwards comes from
    // losing its active state and not from a flat phone.
    harness.Tap(Ball(6));
    EXPECT_EQ(TheComponent<Level170>().ActiveBall(), &harness.Get(Ball(6)));
    const glm::vec2 stopped = At(harness, Ball(4));
    harness.RunFor(1.0);
    EXPECT_NEAR(glm::length(At(harness, Ball(4)) - stopped), 0.0f, 1e-3f);
    EXPECT_GT(At(harness, Ball(6)).y - start[5].y, 0.2f);
}

// A red ball into a blue one: the two drop at once, the others one by one from the highest down,
// and every ball, the burst blue pair too, comes back to its start with none active.
TEST(Level170Test, ABallOfAnotherColourDropsEveryBallAndBringsAllBack) {
    LevelHarness harness(HeldAt(FLAT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level170& level = TheComponent<Level170>();
    const std::vector<glm::vec2> start = Positions(harness);
    // The blue pair is burst first so that the reset also has to bring back balls that were
    // already inactive.
    ASSERT_TRUE(SteerInto(harness, 2, 4));
    harness.RunFor(1.5);
    ASSERT_FALSE(harness.Get(Ball(2)).ActiveSelf());

    // Ball1 is red and Ball3 yellow, so this contact is a mismatch.
    ASSERT_TRUE(SteerInto(harness, 1, 3));
    EXPECT_TRUE(level.IsResetting());
    // The frame, counted from the contact's, in which each ball starts to drop.
    std::vector<int> dropFrame(BALLS, -1);
    // Taken after the contact's frame, so a ball already falling by then shows its next movement
    // at frame 1.
    std::vector<glm::vec2> before = Positions(harness);
    // 45 frames are 0.75 s, enough to see the last drop begin at 0.6 s.
    for (int frame = 1; frame <= 45; ++frame) {
        harness.Frames(1);
        const std::vector<glm::vec2> now = Positions(harness);
        for (int n = 0; n < BALLS; ++n) {
            // Only the first downward step is recorded; the 1e-4 margin keeps rounding noise from
            // counting as a drop.
            if (dropFrame[n] < 0 && now[n].y < before[n].y - 1e-4f) {
                dropFrame[n] = frame;
            }
        }
        before = now;
    }
    // Balls 1 and 3 at once (already in the contact's frame); then the burst ball 2, which ended
    // highest, and balls 4 to 6, level with each other, in their order.
    const struct {
        // The waiting balls follow dropDelayMin plus a dropDelayStep for each one before them:
        // 0.3, 0.4, 0.5 and 0.6 s.
        int ball;
        float seconds;
    } drops[] = {{1, 0.0f}, {3, 0.0f}, {2, 0.3f}, {4, 0.4f}, {5, 0.5f}, {6, 0.6f}};
    for (const auto& drop : drops) {
        SCOPED_TRACE(Ball(drop.ball));
        // Two frames of slack allow for starts that fall between frames.
        EXPECT_NEAR(static_cast<float>(dropFrame[drop.ball - 1]) / 60.0f, drop.seconds, 2.0f / 60.0f);
    }
    // The last drop starts at 0.6 s and takes 0.4 s, so at 0.75 s the reset is still pending.
    EXPECT_TRUE(level.IsResetting());
    harness.Tap(Ball(5));
    EXPECT_EQ(level.ActiveBall(), nullptr) << "taps are ignored until the reset";
    // This passes 1.2 s after the contact, where the last drop has ended (1.0) and the 0.2 s pause
    // is over too.
    harness.RunFor(0.5);
    EXPECT_FALSE(level.IsResetting());
    for (int n = 1; n <= BALLS; ++n) {
        SCOPED_TRACE(Ball(n));
        Engine::SceneObject& ball = harness.Get(Ball(n));
        EXPECT_TRUE(ball.ActiveSelf());
        EXPECT_NEAR(glm::length(At(harness, Ball(n)) - start[n - 1]), 0.0f, 1e-3f);
        // An active object can still have its renderer switched off, so visibility is checked
        // separately.
        EXPECT_TRUE(ball.GetComponent<Engine::SpriteRenderer>()->Enabled());
    }
    EXPECT_EQ(level.ActiveBall(), nullptr);
    // The colour's alpha gets another second to return to full before it is checked.
    harness.RunFor(1.0);
    EXPECT_NEAR(harness.Get(Ball(2)).GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f, 1e-3f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    ASSERT_TRUE(SteerInto(harness, 2, 4)) << "the blue pair plays again";
}

}  // namespace
