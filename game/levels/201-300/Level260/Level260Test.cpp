/*
 * Plays Level260 through the harness as a player would, tapping boxes and dragging balls by name,
 * then checks the finish status and the level's own ball records. Most of the work sits in a few
 * helpers: one drags a ball to a point and waits for it to settle, another repeats that for the
 * whole winning mix. Every test that plays opens its own level and lets two frames pass before the
 * first input. The rule for the mix is also checked directly, without a scene.
 */
#include "game/levels/201-300/Level260/Level260.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level260;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 260;
// Time allowed after a drop for the ball to come to rest, including the slide back home of a ball
// dropped outside the area.
constexpr double SETTLE_SECONDS = 0.6;

// Free spots in the area, a ball's width apart.
const std::vector<glm::vec3> SPOTS{
    {-1.5f, 1.2f, 0.0f}, {-0.5f, 1.7f, 0.0f}, {0.5f, 1.7f, 0.0f}, {1.5f, 1.7f, 0.0f},
    {-1.5f, 0.7f, 0.0f}, {-0.5f, 0.7f, 0.0f}, {0.5f, 0.7f, 0.0f}, {1.5f, 0.7f, 0.0f},
};
// Paired by index with the spots above, so both lists need the same length. A turquoise ball is
// last, so leaving out the final entry gives one blue, three red and three turquoise.
const std::vector<std::string> WINNING_BALLS{"BlueBall1",      "RedBall1",       "RedBall2",
                                             "RedBall3",       "TurquoiseBall1", "TurquoiseBall2",
                                             "TurquoiseBall3", "TurquoiseBall4"};

Level260& LevelOf() {
    return Plumwick::Testing::TheComponent<Level260>();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Finds the record by comparing scene object addresses, as the lookup starts from an object name.
// The reference points into the level's own list, so it shows the current state and is valid only
// while that level is open. A name that belongs to no ball throws, which fails the test with a
// clear message.
const Level260::Ball& BallOf(LevelHarness& harness, const std::string& name) {
    const Engine::SceneObject& object = harness.Get(name);
    for (const Level260::Ball& ball : LevelOf()._balls) {
        if (&ball.Dragger->GetSceneObject() == &object) {
            return ball;
        }
    }
    throw std::logic_error("no ball " + name);
}

// The drag starts from where the ball is now, not from its starting place, so it also works for a
// ball that has been moved before.
void DropAt(LevelHarness& harness, const std::string& ball, const glm::vec3& point) {
    harness.DragThrough({PositionOf(harness, ball), point});
    harness.RunFor(SETTLE_SECONDS);
}

// Pass an index to leave that ball out, or the size of the list to drop all eight.
void FillWinningMixBut(LevelHarness& harness, size_t skipped) {
    for (size_t i = 0; i < WINNING_BALLS.size(); ++i) {
        if (i != skipped) {
            DropAt(harness, WINNING_BALLS[i], SPOTS[i]);
        }
    }
}

TEST(Level260Test, OneBlueThreeRedAndFourTurquoiseBallsInTheAreaWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    for (const char* box : {"BlueBox", "RedBox", "TurquoiseBox"}) {
        harness.Tap(box);
    }
    // One play for each sound shows that a tap on a box sounds once and that no box sets off
    // another's sound.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("260_Red_Box_Sequence").size(), 1u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("260_Teal_Box_Sequence").size(), 1u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("2_Piano_Hit").size(), 1u);
    FillWinningMixBut(harness, WINNING_BALLS.size() - 1);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "three turquoise are not enough";
    DropAt(harness, WINNING_BALLS.back(), SPOTS.back());
    EXPECT_FALSE(LevelOf()._balls.front().Dragger->isActive) << "the balls lock at the win";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level260Test, ABallTooManyDoesNotWinUntilItIsTakenOutAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    // The spare blue ball goes in first, so the full mix that follows makes two blue, three red
    // and four turquoise.
    DropAt(harness, "BlueBall2", {0.0f, 1.2f, 0.0f});
    FillWinningMixBut(harness, WINNING_BALLS.size());
    EXPECT_TRUE(BallOf(harness, "BlueBall2").IsInside);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // Waits well past the last drop, so that a win that merely came late would be caught too.
    harness.RunFor(2.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "two blue balls";

    // Has to be read before the drag, to compare with the place the ball returns to.
    const glm::vec3 home = BallOf(harness, "BlueBall2").Dragger->InitialPosition();
    // At y = -1.7 the ball's top is at -1.35, far below the area's lower edge at 0.1.
    harness.DragThrough({PositionOf(harness, "BlueBall2"), {0.0f, -1.7f, 0.0f}});
    // A single frame is enough for the record to change: the ball stops counting at the drop, not
    // at the end of its slide home.
    harness.Frames(1);
    EXPECT_FALSE(BallOf(harness, "BlueBall2").IsInside);
    harness.RunFor(SETTLE_SECONDS);
    EXPECT_LT(glm::length(PositionOf(harness, "BlueBall2") - home), 1e-3f) << "slid back to its start";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success)
        << "the drop out leaves the right mix";
}

// The losing cases are one ball over or under in a colour, an empty area, and four, three, one,
// which has the right total of eight but the colours swapped.
TEST(Level260Test, OnlyTheMixOfOneThreeAndFourWins) {
    const struct {
        std::array<int, 3> inside;
        bool wins;
    } cases[] = {
        {{1, 3, 4}, true},  {{2, 3, 4}, false}, {{1, 4, 4}, false}, {{1, 3, 5}, false},
        {{1, 3, 3}, false}, {{0, 3, 4}, false}, {{0, 0, 0}, false}, {{4, 3, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level260::IsWinningMix(c.inside), c.wins)
            << c.inside[0] << " blue, " << c.inside[1] << " red, " << c.inside[2] << " turquoise";
    }
}

TEST(Level260Test, OnlyADraggedBallJoinsTheAreaAndTheAreaKeepsItsBallsApartAndInside) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    // Moved in without a drag: it does not count.
    harness.Get("RedBall4").GetTransform().SetPosition({-1.5f, 1.2f, 0.0f});
    harness.RunFor(0.2);
    EXPECT_FALSE(BallOf(harness, "RedBall4").IsInside);

    // Dropped overlapping the area's right edge: it counts, and the clamp pulls it fully inside.
    const float radius = LevelOf()._ballRadius;
    // The right edge is at 2.2 and the ball covers 2.05 to 2.75, so it overlaps the area although
    // its centre is outside. The clamp then leaves the centre at 2.2 - 0.35 = 1.85.
    DropAt(harness, "RedBall1", {2.4f, 1.2f, 0.0f});
    EXPECT_TRUE(BallOf(harness, "RedBall1").IsInside);
    EXPECT_NEAR(PositionOf(harness, "RedBall1").x, 2.2f - radius, 1e-3f);

    // Two balls dropped nearly on one spot end a ball's width apart.
    DropAt(harness, "RedBall2", {0.0f, 1.2f, 0.0f});
    DropAt(harness, "RedBall3", {0.15f, 1.2f, 0.0f});
    // The centres start only 0.15 apart and must end 0.7 apart, so the balls get extra time to
    // push each other away.
    harness.RunFor(1.0);
    const float apart = glm::length(PositionOf(harness, "RedBall3") - PositionOf(harness, "RedBall2"));
    EXPECT_NEAR(apart, 2.0f * radius, 0.02f);
    // Pushing apart must happen in the plane only and leave the depth alone.
    EXPECT_EQ(PositionOf(harness, "RedBall3").z, 0.0f);
}

}  // namespace
