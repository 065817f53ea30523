#include "game/levels/201-300/Level273/Level273.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/device/Haptics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level273;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 273;
constexpr int BALLS = 5;

Level273& LevelOf() {
    return Plumwick::Testing::TheComponent<Level273>();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

std::string Ball(int number) {
    return "SmallBall" + std::to_string(number);
}

// One drag of the big ball, from where it rests over `from` (if given), through the given small
// balls' places, let go at the last.
void Sweep(LevelHarness& harness, const std::vector<int>& balls, std::vector<glm::vec3> from = {}) {
    std::vector<glm::vec3> path = {PositionOf(harness, "BigBall")};
    path.insert(path.end(), from.begin(), from.end());
    for (const int ball : balls) {
        path.push_back(LevelOf()._smallBalls[static_cast<size_t>(ball - 1)].startPosition);
    }
    harness.DragThrough(path);
}

// Every ball free at its place, in its own colour, its star hidden outside the lens.
void ExpectAllBallsHome(LevelHarness& harness) {
    for (int i = 1; i <= BALLS; ++i) {
        const Level273::SmallBall& ball = LevelOf()._smallBalls[static_cast<size_t>(i - 1)];
        EXPECT_FALSE(ball.isPlaced) << Ball(i);
        EXPECT_LT(glm::distance(PositionOf(harness, Ball(i)), ball.startPosition), 0.001f) << Ball(i);
        EXPECT_EQ(ball.ballSpriteRenderer->GetColor().a, ball.originalBallColor.a) << Ball(i);
        EXPECT_EQ(ball.triggerSpriteRenderer->MaskInteraction(),
                  Engine::SpriteMaskInteraction::VisibleInsideMask)
            << Ball(i);
    }
}

TEST(Level273Test, OneQuickSweepOverEveryBallCollectsThemAllAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    ExpectAllBallsHome(harness);
    Sweep(harness, {1, 2, 3, 4, 5});
    EXPECT_EQ(LevelOf().PlacedCount(), BALLS);
    EXPECT_TRUE(LevelOf().IsLevelFinished());
    EXPECT_FALSE(LevelOf().IsTimerRunning());
    harness.RunFor(0.4);
    for (int i = 1; i <= BALLS; ++i) {
        const Level273::SmallBall& ball = LevelOf()._smallBalls[static_cast<size_t>(i - 1)];
        EXPECT_TRUE(ball.isPlaced) << Ball(i);
        EXPECT_EQ(ball.triggerSpriteRenderer->MaskInteraction(), Engine::SpriteMaskInteraction::None)
            << Ball(i);
        EXPECT_LT(glm::distance(PositionOf(harness, Ball(i)),
                                LevelOf()._slots[static_cast<size_t>(i - 1)]->Position()),
                  0.001f)
            << "balls fill the slots in the order they are collected";
    }
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

// Two balls, then too long a pause: every ball flies home with one warning each, and the big ball
// resting where a ball lands collects nothing; a sweep after that still wins.
TEST(Level273Test, WhenTheTimeRunsOutEveryBallFliesBackAndCollectingStartsOver) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    Sweep(harness, {1, 3});
    EXPECT_EQ(LevelOf().PlacedCount(), 2);
    ASSERT_TRUE(LevelOf().IsTimerRunning());
    EXPECT_GT(LevelOf().TimeLeft(), 4.0f);

    harness.RunFor(4.5);
    EXPECT_EQ(LevelOf().PlacedCount(), 2) << "still within the time";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 0u);
    harness.RunFor(0.7);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), static_cast<size_t>(BALLS))
        << "one for every ball, collected or not";
    harness.RunFor(0.2);
    EXPECT_EQ(LevelOf().PlacedCount(), 0);
    EXPECT_FALSE(LevelOf().IsResetting());
    ExpectAllBallsHome(harness);
    EXPECT_FALSE(harness.FinishStatus().has_value());

    // Ball 3 came home under the resting big ball: it counts once the lens has left it and comes back.
    Sweep(harness, {3, 1, 2, 4, 5}, {{0.0f, 0.3f, 0.0f}});
    EXPECT_EQ(LevelOf().PlacedCount(), BALLS);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

}  // namespace
