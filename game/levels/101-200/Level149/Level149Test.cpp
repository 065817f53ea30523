/*
 * Checks the ball splitting of Level149 at two depths: a table calls the geometry rules of
 * SplitSettings directly, and two tests drive the running level with simulated drags. The drag
 * tests address balls by index and fetch the level afresh through LevelOf, so they follow the list
 * as splits append to it. The playthrough repeats one cycle: lift, split, clear the station,
 * refill it. The other test holds one drag across several moves, because whether a lift splits
 * depends on what came earlier in that drag.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level149/Level149.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level149;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 149;
constexpr const char* SPLIT_SFX = "149_Split";

// The dragged ball at `offset` from its partner.
struct PairCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits or underscores.
    const char* name;
    glm::vec2 offset;
    bool pairs;
    bool splits;
    bool breaks;
};

class Level149Pairing : public ::testing::TestWithParam<PairCase> {};

TEST_P(Level149Pairing, PairsLevelBallsSplitsALiftWithinItsWindowAndBreaksFarPairs) {
    const PairCase& c = GetParam();
    const Level149::SplitSettings settings;
    const glm::vec3 partner(0.0f);
    const glm::vec3 dragged(c.offset, 0.0f);
    EXPECT_EQ(settings.CanPair(dragged, partner), c.pairs);
    EXPECT_EQ(settings.LiftSplits(dragged, partner), c.splits);
    EXPECT_EQ(settings.PairBreaks(dragged, partner), c.breaks);
}

// The rows pin down three separate rules. Pairing allows 2.0 sideways and 0.3 up or down. A split
// needs a rise from 0.85 to 1.5, and still happens 2.9 to the side. A pair holds at (2.8, 1.0),
// about 2.97 apart, and breaks at (2.9, 1.0), about 3.07 apart, so the last row both splits and
// breaks.
INSTANTIATE_TEST_SUITE_P(
    Offsets, Level149Pairing,
    ::testing::Values(PairCase{"Level", {0.0f, 0.0f}, true, false, false},
                      PairCase{"AtTheEdgeOfPairing", {2.0f, 0.3f}, true, false, false},
                      PairCase{"JustBelowWithinTheTolerance", {-1.5f, -0.3f}, true, false, false},
                      PairCase{"TooFarSideways", {2.01f, 0.0f}, false, false, false},
                      PairCase{"TooHighToPair", {0.0f, 0.31f}, false, false, false},
                      PairCase{"LiftedNotQuiteEnough", {0.0f, 0.84f}, false, false, false},
                      PairCase{"LiftedExactlyTheLeast", {0.0f, 0.85f}, false, true, false},
                      PairCase{"LiftedExactlyTheMost", {0.0f, 1.5f}, false, true, false},
                      PairCase{"LiftedTooHigh", {0.0f, 1.51f}, false, false, false},
                      PairCase{"PulledBelow", {0.0f, -1.0f}, false, false, false},
                      PairCase{"LiftedAndAside", {2.8f, 1.0f}, false, true, false},
                      PairCase{"BeyondThePairsReach", {2.9f, 1.0f}, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

Level149& LevelOf() {
    return Plumwick::Testing::TheComponent<Level149>();
}

glm::vec3 At(size_t ball) {
    return LevelOf().balls[ball].ballRoot->Position();
}

// The ball nearest the point.
size_t BallAt(const glm::vec3& point) {
    // A tie keeps the lower index, since only a strictly smaller distance replaces the best. An
    // empty list would give 0, so the caller needs at least one ball.
    size_t nearest = 0;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < LevelOf().balls.size(); ++i) {
        const float d = glm::length(At(i) - point);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    return nearest;
}

// One drag of a ball through the points, then time for a split to play out.
void DragBall(LevelHarness& harness, size_t ball, std::vector<glm::vec3> through, double settle = 0.6) {
    // The path has to start where the ball is now, so that the press lands on it.
    through.insert(through.begin(), At(ball));
    harness.DragThrough(through);
    harness.RunFor(settle);
}

// A split never comes from a drag down or sideways, so every ball goes to its place that way but
// the lifted one. Two balls wait level at the station; the right one is lifted and splits; the left
// goes down to a free slot and the two halves down to the station.
const glm::vec3 STATION_LEFT{-0.5f, 0.8f, 0.0f};
const glm::vec3 STATION_RIGHT{0.5f, 0.8f, 0.0f};
// The rise of 1.1 lies between the 0.85 and 1.5 that a split needs, with room on both sides.
const glm::vec3 LIFT{0.0f, 1.1f, 0.0f};

// Three rows of seven columns, from x = -2.1 to 2.1, give 21 places, lowest row first. The
// playthrough uses 17 of them: two before the loop and one after each split but the last.
std::vector<glm::vec3> Slots() {
    std::vector<glm::vec3> slots;
    for (const float y : {-3.2f, -2.3f, -1.4f}) {
        for (int column = 0; column < 7; ++column) {
            slots.emplace_back(-2.1f + 0.7f * static_cast<float>(column), y, 0.0f);
        }
    }
    return slots;
}

TEST(Level149Test, SixteenSplitsOfTheFourBallsMakeTwentyAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.3);
    ASSERT_EQ(LevelOf().balls.size(), 4u);
    const std::vector<glm::vec3> slots = Slots();
    size_t nextSlot = 0;
    DragBall(harness, 2, {slots[nextSlot++]});
    DragBall(harness, 3, {slots[nextSlot++]});
    DragBall(harness, 0, {STATION_LEFT});
    DragBall(harness, 1, {STATION_RIGHT});
    ASSERT_EQ(LevelOf().balls.size(), 4u) << "moves down and sideways split nothing";

    for (int split = 1; split <= 16; ++split) {
        SCOPED_TRACE("split " + std::to_string(split));
        // Found by position, since the balls at the station change each round: after the first
        // split ball 1 goes left and the new ball 4 goes right. Indices stay valid across the lift
        // because a new ball is appended, so its index is the old size.
        const size_t right = BallAt(STATION_RIGHT);
        const size_t left = BallAt(STATION_LEFT);
        const size_t before = LevelOf().balls.size();
        DragBall(harness, right, {At(right) + LIFT});
        ASSERT_EQ(LevelOf().balls.size(), before + 1);
        const size_t copy = before;
        EXPECT_TRUE(LevelOf().balls[copy].isClone);
        EXPECT_NEAR(At(copy).x - At(right).x, 1.0f, 0.02f) << "the halves move apart";
        EXPECT_NEAR(LevelOf().balls[right].ballRoot->LocalScale().x, 1.0f, 1e-4f) << "the pulse settles";
        // The winning split also switches the draggers off, so the moves below could no longer be
        // made.
        if (LevelOf().HasWon()) {
            break;
        }
        // The left ball leaves before one of the halves takes its place. These moves split
        // nothing, so 0.1 seconds is enough to wait.
        DragBall(harness, left, {slots[nextSlot++]}, 0.1);
        DragBall(harness, right, {STATION_LEFT}, 0.1);
        DragBall(harness, copy, {STATION_RIGHT}, 0.1);
    }
    EXPECT_EQ(LevelOf().balls.size(), 20u);
    EXPECT_TRUE(LevelOf().HasWon());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(SPLIT_SFX).size(), 16u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 16u);
    for (const Level149::Ball& ball : LevelOf().balls) {
        EXPECT_FALSE(ball.dragger->isActive);
    }
    harness.RunFor(2.1);
    const Engine::Color& green = Plumwick::Levels::Kit::Palette::GREEN;
    for (const Level149::Ball& ball : LevelOf().balls) {
        const Engine::Color& color = ball.ballRenderer->GetColor();
        EXPECT_NEAR(color.g, green.g, 0.02f);
        EXPECT_NEAR(color.r, green.r, 0.02f);
    }
    EXPECT_EQ(harness.RunUntilFinished(3.0), LevelFinishStatus::Success);
}

// The held finger through the points, about a tenth of a unit a frame, from where it is.
void Glide(LevelHarness& harness, glm::vec3 from, const std::vector<glm::vec3>& through) {
    for (const glm::vec3& to : through) {
        // Rounding up keeps a step at about 0.1 or less and still ends on the point itself: 0.25
        // units make 3 steps. A point equal to the current one gives no steps, only the two frames
        // below.
        const int steps = static_cast<int>(std::ceil(glm::length(to - from) / 0.1f));
        for (int i = 1; i <= steps; ++i) {
            harness.MoveTo(harness.ScreenPointOfWorld(from + (to - from) * (static_cast<float>(i) / steps)));
        }
        harness.Frames(2);
        from = to;
    }
}

TEST(Level149Test, ALiftSplitsOnlyAfterTheBallHasBeenLevelWithAnother) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.3);
    // Ball 1 rests 0.9 above ball 2 and is never level with it on the way to 1.2 above it.
    const glm::vec3 below = At(1);
    const glm::vec3 start = At(0);
    harness.Press(harness.ScreenPointOfWorld(start));
    // Both points are close beside ball 1 but 1.0 and 1.2 above it, far over the 0.3 that pairing
    // allows. A rise of 1.2 would be enough to split a connected pair.
    Glide(harness, start, {below + glm::vec3(-0.8f, 1.0f, 0.0f), below + glm::vec3(-0.8f, 1.2f, 0.0f)});
    EXPECT_FALSE(LevelOf().balls[0].hasConnection);
    EXPECT_EQ(LevelOf().balls.size(), 4u);
    EXPECT_FALSE(LevelOf().IsAnySplitting());
    // Level with it, then up again in the same drag.
    Glide(harness, below + glm::vec3(-0.8f, 1.2f, 0.0f),
          {below + glm::vec3(-0.8f, 0.1f, 0.0f), below + glm::vec3(-0.8f, 1.2f, 0.0f)});
    // Passing 0.1 above ball 1 connected the two, so the climb towards the same height of 1.2 now
    // splits.
    EXPECT_TRUE(LevelOf().balls[0].hasBeenSplit);
    // Asked before the release, so it is the split and not the lifted finger that ended the drag.
    EXPECT_FALSE(harness.Get("Ball1").GetComponent<Plumwick::Tools::Dragger>()->IsDragging())
        << "the split ends the drag";
    harness.Release(harness.ScreenPointOfWorld(below + glm::vec3(-0.8f, 1.2f, 0.0f)));
    harness.RunFor(0.6);
    ASSERT_EQ(LevelOf().balls.size(), 5u);

    // The copy drags too, and only within the page.
    const Level149::Ball copy = LevelOf().balls[4];
    EXPECT_EQ(copy.ringAnimation->GetSceneObject().Name(), Level149::RING_CHILD_NAME);
    EXPECT_EQ(copy.ringAnimation->GetSceneObject().GetComponent<Engine::SpriteRenderer>()->GetColor().a,
              0.0f);
    DragBall(harness, 4, {At(4) + glm::vec3(6.0f, 0.0f, 0.0f)}, 0.1);
    const Engine::Bounds page = harness.Get("PageDragBounds").GetComponent<Engine::Collider2D>()->GetBounds();
    // The limit applies to the ball's centre, not its rim: it stops at the page's centre plus its
    // half-width.
    EXPECT_NEAR(At(4).x, page.center.x + page.extents.x, 1e-4f);
    EXPECT_EQ(LevelOf().balls.size(), 5u);
}

}  // namespace
