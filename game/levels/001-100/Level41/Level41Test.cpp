/*
 * Plays level 41 with simulated presses and checks the throwing order, the sound of each throw,
 * and that only the blue box wins, and only once it has landed. PressThrower waits out a whole
 * cycle, so calls in a row throw one box each while some are left. The second test instead taps
 * twice in quick succession and then taps a box in mid-flight.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level41/Level41.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level41;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 41;
// The press shrinks the box, throws, and grows it back before it takes the next press.
constexpr double THROW_CYCLE = 0.5;
const char* const BOXES[] = {"RedBox", "YellowBox", "PinkBox", "BlueBox"};

Level41& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level41").GetComponent<Level41>();
}

// Counts plays since the record was last cleared, so the expected values are running totals.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// A press alone throws: the finger is still down when the box comes out.
void PressThrower(LevelHarness& harness) {
    const glm::vec2 at = harness.ScreenPointOf(harness.Get("ThrowingBox"));
    harness.Press(at);
    // Shrinking and growing take 0.2 s each, so 0.5 s leaves 0.1 s to spare before the next press.
    harness.RunFor(THROW_CYCLE);
    harness.Release(at);
}

// Adds nothing of its own; it only carries the language code that the level is opened with.
class Level41Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level41Test, PressingOutEveryBoxThenTappingTheBlueOneWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // Drops whatever sounded while the level opened, so the counts below start from zero.
    Engine::Audio::Silent().ClearRecord();
    for (const char* box : BOXES) {
        EXPECT_FALSE(harness.Get(box).ActiveSelf()) << box << " waits inside";
    }

    struct Throw {
        size_t bold;
        size_t high;
    };
    // The first two throws sound bold, the later ones high.
    const Throw sounds[] = {{1, 0}, {2, 0}, {2, 1}, {2, 2}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(BOXES[i]);
        PressThrower(harness);
        EXPECT_EQ(LevelOf(harness).CurrentBoxIndex(), i + 1);
        EXPECT_TRUE(harness.Get(BOXES[i]).ActiveSelf());
        EXPECT_EQ(Plays("41_Piano_Hit_Bold"), sounds[i].bold);
        EXPECT_EQ(Plays("41_Piano_High"), sounds[i].high);
    }
    // The last toss starts 0.2 s into its cycle and takes 0.5 s, so it lands 0.7 s after the
    // press, later than PressThrower waits.
    harness.RunFor(0.5);
    EXPECT_TRUE(harness.Get("BlueBox").GetComponent<Plumwick::Tools::Toucher>()->isActive) << "landed";

    PressThrower(harness);
    EXPECT_EQ(LevelOf(harness).CurrentBoxIndex(), 4) << "nothing is left to throw";
    EXPECT_EQ(Plays("41_Piano_High"), 2u);

    // The red box has landed and takes taps by now, but no win is tied to it.
    harness.Tap("RedBox");
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt) << "only the blue box wins";
    harness.Tap("BlueBox");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, Level41Test, ::testing::Values("en", "ja"));

TEST(Level41Test, TheBlueBoxCannotBeTappedBeforeItHasLandedNorPressesCountDuringAThrow) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    PressThrower(harness);
    PressThrower(harness);
    PressThrower(harness);
    // Two quick presses: the second comes while the box is still shrinking for the first.
    harness.Tap("ThrowingBox");
    harness.Tap("ThrowingBox");
    // Past the 0.2 s shrink, so the fourth box is out, but short of the end of its 0.5 s toss, so
    // its toucher is still off.
    harness.RunFor(0.3);
    EXPECT_EQ(LevelOf(harness).CurrentBoxIndex(), 4);
    EXPECT_TRUE(harness.Get("BlueBox").ActiveSelf());
    EXPECT_FALSE(harness.Get("BlueBox").GetComponent<Plumwick::Tools::Toucher>()->isActive);
    harness.Tap("BlueBox");
    EXPECT_EQ(harness.RunUntilFinished(0.1), std::nullopt) << "still flying";
    // Lets the toss finish, after which the same tap that just did nothing wins.
    harness.RunFor(1.0);
    harness.Tap("BlueBox");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
