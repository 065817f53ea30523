/*
 * Plays level 151 through a harness with simulated taps and fingers, covering both the win and the
 * reset after a wrong tap. Progress is read through the level's public getters, popped balls
 * through their sprite's enabled flag, and sounds through the plays recorded by the silent audio
 * backend. The wrong-tap test is parameterized, so each entry at the bottom runs the same checks
 * after its own taps.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level151/Level151.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level151;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 151;
constexpr const char* POP = "151_Pop";
constexpr const char* WRONG = "151_Wrong";

// Popping a ball disables its sprite and leaves the object in place, so this flag tells a popped
// ball from a whole one.
bool Shown(const LevelHarness& harness, const std::string& ball) {
    return harness.Get(ball).GetComponent<Engine::SpriteRenderer>()->Enabled();
}

// The finger number keeps simultaneous touches apart; Lift must be given the number that pressed
// the ball.
void Hold(LevelHarness& harness, const std::string& ball, int64_t finger) {
    harness.Press(harness.ScreenPointOf(harness.Get(ball)), finger);
}

void Lift(LevelHarness& harness, const std::string& ball, int64_t finger) {
    harness.Release(harness.ScreenPointOf(harness.Get(ball)), finger);
}

// A finger on each orange ball, one after the other, all held.
void HoldAllOrange(LevelHarness& harness) {
    Hold(harness, "Orange1", 1);
    Hold(harness, "Orange2", 2);
    Hold(harness, "Orange3", 3);
}

TEST(Level151Test, OrangeHeldAtOnceFirstThenBothOrdersInterleavedWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level151& level = TheComponent<Level151>();
    Hold(harness, "Orange1", 1);
    Hold(harness, "Orange2", 2);
    EXPECT_FALSE(level.OrangeDone());
    EXPECT_TRUE(Shown(harness, "Orange1"));
    Hold(harness, "Orange3", 3);
    EXPECT_TRUE(level.OrangeDone());
    for (const char* ball : {"Orange1", "Orange2", "Orange3"}) {
        EXPECT_FALSE(Shown(harness, ball)) << ball;
    }
    // The effect runs once per orange ball, hence three pops from a single completed hold.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(POP).size(), 3u);
    Lift(harness, "Orange1", 1);
    Lift(harness, "Orange2", 2);
    Lift(harness, "Orange3", 3);

    // Each colour has its own counter, so switching between them is no mistake. Purple3 is left
    // out to show that one missing ball holds back the win.
    for (const char* ball : {"Purple1", "Blue1", "Purple2", "Blue2", "Blue3"}) {
        harness.Tap(ball);
        EXPECT_FALSE(Shown(harness, ball)) << ball;
    }
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_EQ(level.PurpleIndex(), 2);
    harness.Tap("Purple3");
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG).size(), 0u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level151Test, TheOrangeGroupPopsOnlyWhileEveryBallIsHeldAtTheSameMoment) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level151& level = TheComponent<Level151>();
    Hold(harness, "Orange1", 1);
    Hold(harness, "Orange2", 2);
    // This clears the first flag, so pressing Orange3 finds false, true, true and the group stays
    // whole.
    Lift(harness, "Orange1", 1);
    Hold(harness, "Orange3", 3);
    EXPECT_FALSE(level.OrangeDone()) << "the first finger had gone";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(POP).size(), 0u);
    // Fingers 2 and 3 are still down, so one new press on Orange1 completes the set.
    Hold(harness, "Orange1", 4);
    EXPECT_TRUE(level.OrangeDone());
    EXPECT_FALSE(level.Resetting()) << "no penalty for a finger lifted early";
}

// Wrong taps: each shakes every ball, plays the wrong sound and after a second brings all back.
struct WrongTap {
    const char* name;
    // Shorter sequences leave the remaining slots null, and the test skips those.
    const char* taps[4];
};

class Level151WrongTapTest : public ::testing::TestWithParam<WrongTap> {};

TEST_P(Level151WrongTapTest, ShakesAndAfterASecondEveryBallIsBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level151& level = TheComponent<Level151>();
    // Taken before any tap, since the shake moves the ball away from this position.
    const glm::vec3 blueHome = harness.Get("Blue1").GetTransform().Position();
    // The orange group held first: it comes back too.
    HoldAllOrange(harness);
    // Lifting after the pop does not undo it, and it frees the same finger numbers for the second
    // hold at the end.
    Lift(harness, "Orange1", 1);
    Lift(harness, "Orange2", 2);
    Lift(harness, "Orange3", 3);
    ASSERT_TRUE(level.OrangeDone());
    for (const char* tap : GetParam().taps) {
        if (tap != nullptr) {
            harness.Tap(tap);
        }
    }
    EXPECT_TRUE(level.Resetting());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG).size(), 1u);
    harness.Frames(5);
    EXPECT_GT(glm::distance(harness.Get("Blue1").GetTransform().Position(), blueHome), 1e-4f) << "shaking";
    harness.Tap("Purple1");  // ignored while resetting
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG).size(), 1u);
    // The reset delay defaults to one second and five frames have already passed, so another full
    // second takes the level beyond it.
    harness.RunFor(1.0);
    EXPECT_FALSE(level.Resetting());
    EXPECT_EQ(level.PurpleIndex(), 0);
    EXPECT_EQ(level.BlueIndex(), 0);
    EXPECT_FALSE(level.OrangeDone());
    for (const char* ball :
         {"Purple1", "Purple2", "Purple3", "Blue1", "Blue2", "Blue3", "Orange1", "Orange2"}) {
        EXPECT_TRUE(Shown(harness, ball)) << ball;
    }
    EXPECT_LT(glm::distance(harness.Get("Blue1").GetTransform().Position(), blueHome), 1e-4f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // The orange group is whole again and pops again.
    HoldAllOrange(harness);
    EXPECT_TRUE(level.OrangeDone());
}

// Each sequence ends in its only mistake. In PurpleSkipped, Purple3 is index 2 while purple
// expects 1, and the Blue1 tap between them changes nothing for purple. In PoppedPlaceAgain,
// Purple1 is index 0 while purple already expects 2.
INSTANTIATE_TEST_SUITE_P(Taps, Level151WrongTapTest,
                         ::testing::Values(WrongTap{"PurpleSecondFirst", {"Purple2"}},
                                           WrongTap{"BlueLastFirst", {"Blue3"}},
                                           WrongTap{"PurpleSkipped", {"Purple1", "Blue1", "Purple3"}},
                                           WrongTap{"PoppedPlaceAgain", {"Purple1", "Purple2", "Purple1"}}),
                         [](const ::testing::TestParamInfo<WrongTap>& info) {
                             // GoogleTest builds the test's name from this string, so every entry
                             // needs a unique name made of letters and digits.
                             return std::string(info.param.name);
                         });

}  // namespace
