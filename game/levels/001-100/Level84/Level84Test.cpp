/*
 * Tests Level84 from the bare matching rule up to whole games played by a simulated finger.
 * DragThrough does the playing: it presses on the square wherever it stands and leads it over
 * named balls, so calls can be chained to continue a stack. The games cover a win, a wrong stack
 * followed by a second try, and a drag that misses the square.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level84/Level84.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level84;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using BallType = Level84::BallType;

constexpr int LEVEL_ID = 84;

Level84& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level84").GetComponent<Level84>();
}

// Holds the square from its middle and leads it over each ball in turn, waiting on every ball
// until the square has caught up with the finger.
void DragThrough(LevelHarness& harness, const std::vector<std::string>& ballNames) {
    glm::vec2 finger = harness.ScreenPointOf(harness.Get("Square"));
    harness.Press(finger);
    for (const std::string& name : ballNames) {
        // Read when the ball's turn comes, while it still lies at home; once collected it moves
        // with the square.
        const glm::vec2 to = harness.ScreenPointOf(harness.Get(name));
        constexpr int STEPS = 20;
        const glm::vec2 from = finger;
        for (int i = 1; i <= STEPS; ++i) {
            finger = from + (to - from) * (static_cast<float>(i) / STEPS);
            harness.MoveTo(finger);
        }
        // The square closes only part of the gap at each update, so it trails behind the finger.
        // Turning to the next ball too early would let it cut the corner and perhaps miss this
        // one.
        for (int i = 0; i < 40; ++i) {
            harness.MoveTo(finger);
        }
    }
    harness.Release(finger);
    harness.Frames(2);
}

struct StackCase {
    std::vector<BallType> bottomToTop;
    bool matches;
};

// The second case is the expected list itself, which fails because a stack is read from the other
// end. The third has only its two lowest balls swapped, and the fourth is one ball short.
TEST(Level84Rules, OnlyRedGreenBlueYellowFromTheBottomMatches) {
    const std::vector<BallType> expected = {BallType::Yellow, BallType::Blue, BallType::Green, BallType::Red};
    const StackCase cases[] = {
        {{BallType::Red, BallType::Green, BallType::Blue, BallType::Yellow}, true},
        {{BallType::Yellow, BallType::Blue, BallType::Green, BallType::Red}, false},
        {{BallType::Green, BallType::Red, BallType::Blue, BallType::Yellow}, false},
        {{BallType::Red, BallType::Green, BallType::Blue}, false},
    };
    for (const StackCase& c : cases) {
        EXPECT_EQ(Level84::StackMatches(c.bottomToTop, expected), c.matches);
    }
    EXPECT_FALSE(Level84::StackMatches({BallType::Red, BallType::Green, BallType::Blue, BallType::Yellow},
                                       {BallType::Yellow, BallType::Blue, BallType::Green}))
        << "a required list shorter than four never matches";
}

class Level84Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level84Solve, CollectingYellowBlueGreenRedStacksThemInOrderAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    DragThrough(harness, {"YellowBall", "BlueBall", "GreenBall"});
    // The last ball touched lies lowest, so yellow, blue, green reads as green, blue, yellow from
    // the bottom.
    EXPECT_EQ(LevelOf(harness).StackBottomToTop(),
              (std::vector<BallType>{BallType::Green, BallType::Blue, BallType::Yellow}));
    // A new press picks the square up where the first drag left it, which shows that the stack
    // survives letting go.
    DragThrough(harness, {"RedBall"});
    // A win keeps the stack, whereas a wrong one would have been emptied by now and give 0.
    EXPECT_EQ(LevelOf(harness).StackBottomToTop().size(), 4u);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level84Solve, ::testing::Values("en", "ar"));

TEST(Level84Test, AWrongOrderDropsTheStackAndSendsTheSquareHome) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& square = harness.Get("Square");
    const glm::vec3 home = square.GetTransform().Position();
    const glm::vec3 blueHome = harness.Get("BlueBall").GetTransform().Position();

    DragThrough(harness, {"BlueBall", "YellowBall", "GreenBall", "RedBall"});
    EXPECT_TRUE(LevelOf(harness).StackBottomToTop().empty()) << "the stack is emptied at once";
    // The way home takes a wait of 0.5 s and a move of 0.25 s, so 1.1 s leaves room to spare.
    harness.RunFor(Level84::RESET_DELAY + 0.6);
    EXPECT_LT(glm::distance(square.GetTransform().Position(), home), 0.01f);
    EXPECT_LT(glm::distance(harness.Get("BlueBall").GetTransform().Position(), blueHome), 0.01f);
    // Being in the right place is not enough: a ball still parented to the square would leave with
    // it on the next drag.
    EXPECT_EQ(harness.Get("BlueBall").GetTransform().Parent(), nullptr);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // Back home the square collects again, and the right order wins.
    DragThrough(harness, {"YellowBall", "BlueBall", "GreenBall", "RedBall"});
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level84Test, ADragStartingBesideTheSquareLeavesItInPlace) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& square = harness.Get("Square");
    const glm::vec3 home = square.GetTransform().Position();
    // The finger passes over two balls, but it goes down at y -0.5, far above the square waiting
    // at y -3, so no drag begins and no ball is collected.
    harness.Drag(harness.ScreenPointOf(harness.Get("GreenBall")),
                 harness.ScreenPointOf(harness.Get("RedBall")), 20);
    harness.Frames(10);
    EXPECT_LT(glm::distance(square.GetTransform().Position(), home), 1e-4f);
    EXPECT_TRUE(LevelOf(harness).StackBottomToTop().empty());
}

}  // namespace
