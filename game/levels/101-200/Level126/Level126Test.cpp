/*
 * Plays level 126 with a simulated finger and checks its friction rules. One test calls the band
 * check directly; the others open the level in a harness, turn an arm with Turn and let time pass
 * with RunFor. Turn leaves the finger pressed, so a test that needs the arm released calls Lift
 * with the angle where the turn ended. Angles passed to the helpers are degrees around the arm's
 * own pivot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level126/Level126.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level126;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 126;

TEST(Level126Rules, TheRubbingBandHoldsFortyToFortyFiveDegreesEitherWay) {
    const std::pair<float, bool> cases[] = {{39.9f, false},  {40.0f, true},   {42.5f, true},  {45.0f, true},
                                            {45.1f, false},  {-40.0f, true},  {-45.0f, true}, {-42.0f, true},
                                            {-39.9f, false}, {-45.1f, false}, {0.0f, false}};
    for (const auto& [angle, rubs] : cases) {
        EXPECT_EQ(Level126::InFrictionBand(angle, 40.0f, 45.0f), rubs) << angle;
    }
}

glm::vec3 PivotOf(LevelHarness& harness, const char* rotator) {
    return harness.Get(rotator).GetTransform().Position();
}

// Zero degrees points right and positive angles run counterclockwise. At radius 1.2, -42 degrees
// is about 0.89 right of the pivot and 0.80 below it.
glm::vec2 AtAngle(LevelHarness& harness, const glm::vec3& pivot, float radius, float degrees) {
    const float radians = glm::radians(degrees);
    return harness.ScreenPointOfWorld(pivot + radius * glm::vec3(std::cos(radians), std::sin(radians), 0.0f));
}

// Presses the arm at `from` degrees around its pivot and circles the finger to `to`, keeping it down.
void Turn(LevelHarness& harness, const char* rotator, float from, float to) {
    const glm::vec3 pivot = PivotOf(harness, rotator);
    harness.Press(AtAngle(harness, pivot, 1.2f, from));
    const int steps = 20;
    // Counting from 1 to 20 makes the last move land on `to` itself. A turn from 0 to -42 goes in
    // steps of 2.1 degrees, so the arm follows an arc instead of one jump.
    for (int step = 1; step <= steps; ++step) {
        harness.MoveTo(AtAngle(harness, pivot, 1.2f, from + (to - from) * static_cast<float>(step) / steps));
    }
}

void Lift(LevelHarness& harness, const char* rotator, float at) {
    harness.Release(AtAngle(harness, PivotOf(harness, rotator), 1.2f, at));
}

float DownAngle(LevelHarness& harness) {
    return harness.Get("DownRotator").GetComponent<Plumwick::Tools::Rotator>()->Angle();
}

TEST(Level126Test, RubbingFiveSecondsMakesTheBallThatTheUpperArmHandsToTheMainBall) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level126& level = TheComponent<Level126>();

    Turn(harness, "DownRotator", 0.0f, -42.0f);
    ASSERT_TRUE(Level126::InFrictionBand(DownAngle(harness), 40.0f, 45.0f)) << DownAngle(harness);
    // 4.8 seconds stop short of the five needed and the next 0.3 pass them, which pins the start
    // of the ball between the two checks.
    harness.RunFor(4.8);
    EXPECT_FALSE(level.ElectricBallMoving()) << "not yet five seconds";
    harness.RunFor(0.3);
    EXPECT_TRUE(level.ElectricBallMoving());
    Lift(harness, "DownRotator", -42.0f);
    EXPECT_FALSE(harness.Get("DownRotator").GetComponent<Plumwick::Tools::Rotator>()->isActive);

    harness.RunFor(6.5);
    ASSERT_TRUE(level.ElectricBallAtTip());
    // Compares addresses: the ball has to hang from the upper arm's tip itself, so that turning
    // that arm carries it along.
    EXPECT_EQ(harness.Get("ElectricBall").GetTransform().Parent(),
              &harness.Get("UpRotatorTip").GetTransform());

    Turn(harness, "UpRotator", 180.0f, 310.0f);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level126Test, LiftingTheFingerForOneFrameStartsTheCountAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level126& level = TheComponent<Level126>();

    Turn(harness, "DownRotator", 0.0f, -42.0f);
    harness.RunFor(3.0);
    Lift(harness, "DownRotator", -42.0f);
    // The timer has to be back at zero as soon as the finger lifts, not merely paused.
    EXPECT_EQ(level.FrictionTimer(), 0.0f);
    const glm::vec3 pivot = PivotOf(harness, "DownRotator");
    harness.Press(AtAngle(harness, pivot, 1.2f, -42.0f));
    harness.RunFor(3.0);
    EXPECT_FALSE(level.ElectricBallMoving()) << "three and three seconds are not five in a row";
    // The second press has now lasted 3.0 + 2.1 = 5.1 seconds, enough without the first three.
    harness.RunFor(2.1);
    EXPECT_TRUE(level.ElectricBallMoving());
}

TEST(Level126Test, ThePlateLeavingTheGroundFlashesTheSparksOnItsSideAndScrapes) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_FALSE(harness.Get("FrictionLeft").ActiveSelf());

    Turn(harness, "DownRotator", 0.0f, -42.0f);
    harness.RunFor(0.5);
    const glm::vec3 pivot = PivotOf(harness, "DownRotator");
    for (int step = 1; step <= 10; ++step) {
        // Moves from -39.5 up to -17 degrees. The first step already leaves the band, whose nearer
        // edge is at -40.
        harness.MoveTo(AtAngle(harness, pivot, 1.2f, -42.0f + 2.5f * static_cast<float>(step)));
    }
    EXPECT_TRUE(harness.Get("FrictionLeft").ActiveSelf()) << "a left lean scrapes on the left";
    EXPECT_FALSE(harness.Get("FrictionRight").ActiveSelf());
    // Either scrape sound will do, so the plays of both are added up.
    EXPECT_GE(Engine::Audio::Silent().PlaysOf("126_Scrape").size() +
                  Engine::Audio::Silent().PlaysOf("126_Scrape_2").size(),
              1u);
    EXPECT_EQ(TheComponent<Level126>().FrictionTimer(), 0.0f) << "out of the band";
}

}  // namespace
