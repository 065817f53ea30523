/*
 * Checks the aiming rule on its own and then plays the whole level through a harness that presses,
 * waits and releases on the throw area. Throw is the shared step: it waits until a ball is ready,
 * so tests can call it back to back without timing the reload. The played tests cover a win, a
 * reset after one ball too many, and the level being switched off in mid-hold.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level109/Level109.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level109;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 109;

TEST(Level109Rules, EachWholeSecondHeldAimsOneBoxFurther) {
    // Part seconds are dropped, so 0.99 still aims at box 0 and 2.5 at box 2. Holds past the end
    // stay on the last box, and an empty list gives 0 rather than -1.
    const struct {
        float seconds;
        int boxes;
        int index;
    } cases[] = {{0.0f, 3, 0}, {0.99f, 3, 0}, {1.0f, 3, 1}, {2.5f, 3, 2},
                 {7.0f, 3, 2}, {5.0f, 1, 0},  {1.5f, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level109::TargetBoxIndex(c.seconds, c.boxes), c.index) << c.seconds << " s, " << c.boxes;
    }
}

// Waits for the next ball on the thrower, then holds the throw area for `seconds` and lets go.
void Throw(LevelHarness& harness, double seconds) {
    auto* area = harness.Get("ThrowArea").GetComponent<Plumwick::Tools::Toucher>();
    // Both conditions matter: the area must be active and a ball must be on the thrower. The limit
    // of 600 frames makes a level that never gets there fail instead of hanging.
    for (int frame = 0; frame < 600 && !(area->isActive && TheComponent<Level109>().ActiveBall()); ++frame) {
        harness.Frames(1);
    }
    ASSERT_TRUE(area->isActive) << "no ball came to the thrower";
    const glm::vec2 at = harness.ScreenPointOf(harness.Get("ThrowArea"));
    harness.Press(at);
    harness.RunFor(seconds);
    harness.Release(at);
}

TEST(Level109Test, ThrowsHeldForTheRightTimesFillEveryBoxToItsNumber) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level109& level = TheComponent<Level109>();

    Throw(harness, 0.3);
    Throw(harness, 0.3);
    harness.RunFor(1.0);
    EXPECT_EQ(level._boxDatas[0].CurrentScore, 2);
    EXPECT_NEAR(
        harness.Get("Ball2").GetTransform().Position().y - harness.Get("Ball1").GetTransform().Position().y,
        0.8f, 1e-3f)
        << "the second ball stacks on the first";
    EXPECT_TRUE(harness.Get("Box1Fill").ActiveSelf()) << "a box at its number fills";

    Throw(harness, 1.3);
    // The last box wants three balls, and 4.0 s would mean index 4, so these throws also exercise
    // the upper limit.
    for (int i = 0; i < 3; ++i) {
        Throw(harness, 4.0);  // held past the last box still aims at it
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf("69_Error_Dud_Hit").empty());
}

TEST(Level109Test, OneBallTooManyEmptiesEveryBoxAndTheThrowingStartsAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level109& level = TheComponent<Level109>();

    Throw(harness, 0.3);
    Throw(harness, 1.3);
    Throw(harness, 1.3);  // the middle box wants one
    harness.RunFor(1.0);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("69_Error_Dud_Hit").size(), 1u);
    EXPECT_EQ(harness.RunUntilFinished(0.5), std::nullopt);
    for (const Level109::BoxData& box : level._boxDatas) {
        EXPECT_EQ(box.CurrentScore, 0);
    }
    EXPECT_FALSE(harness.Get("Box2Fill").ActiveSelf());
    EXPECT_TRUE(harness.Get("Ball1").ActiveSelf()) << "the first ball is back on the thrower";
    // The parent shows that the ball was put back on the thrower, not just left visible in the
    // box.
    EXPECT_EQ(harness.Get("Ball1").GetTransform().Parent(), &harness.Get("FireSpot").GetTransform());
    EXPECT_FALSE(harness.Get("Ball2").ActiveSelf());
}

TEST(Level109Test, TheBassLoopStopsWhenTheLevelGoesWhileHeld) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Press(harness.ScreenPointOf(harness.Get("ThrowArea")));
    harness.RunFor(0.5);
    // Without this check the last expectation would also pass if the loop had never started.
    ASSERT_TRUE(Engine::Audio::IsSoundGroupPlaying("52_Sub_Bass_Loop"));
    harness.Get("Level109").SetActive(false);  // as a skip takes the level away under the finger
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying("52_Sub_Bass_Loop"));
}

}  // namespace
