/*
 * Plays the level by tapping groups by name, and checks the counts, which small circles are
 * active, the sounds and the finish status. The first test fills each group to its target and
 * expects the win with the last one, in two languages. The second overfills one group and follows
 * the drop through time: the fall, the return to place, the second of ignored taps and the first
 * tap that counts again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level73/Level73.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level73;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 73;
// In the order of the level's circles, since the tests use one index for both.
const char* const GROUPS[] = {"GroupTop", "GroupLeft", "GroupRight"};

Level73& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level73").GetComponent<Level73>();
}

// Counts the active circles by name, numbered from 1 as the scene names them. The capacity has to
// be the group's real one, because each name up to it is looked up.
int Shown(LevelHarness& harness, const std::string& group, int capacity) {
    int shown = 0;
    for (int i = 1; i <= capacity; ++i) {
        shown += harness.Get(group + "Small" + std::to_string(i)).ActiveSelf() ? 1 : 0;
    }
    return shown;
}

void TapTimes(LevelHarness& harness, const std::string& group, int times) {
    for (int i = 0; i < times; ++i) {
        harness.Tap(group);
        // Lets each tap be handled before the next, so that quick taps are counted one by one.
        harness.Frames(2);
    }
}

class Level73Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level73Test, SevenTapsOnEveryGroupWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Level73& level = LevelOf(harness);
    ASSERT_EQ(level.circles.size(), 3u);
    for (size_t g = 0; g < level.circles.size(); ++g) {
        SCOPED_TRACE(GROUPS[g]);
        const Level73::CircleGroup& group = level.circles[g];
        const int capacity = static_cast<int>(group.SmallCircles.size());
        // Seven taps then stop short of full, so the win comes from meeting the target and not
        // from running out of circles.
        EXPECT_GT(capacity, group.targetCount) << "the group holds more than it wants";
        EXPECT_EQ(Shown(harness, GROUPS[g], capacity), 0);
        TapTimes(harness, GROUPS[g], group.targetCount);
        EXPECT_EQ(group.currentCount, 7);
        EXPECT_EQ(Shown(harness, GROUPS[g], capacity), 7);
        // False after the first and second group, true after the third.
        EXPECT_EQ(level.Completed(), g + 1 == level.circles.size())
            << "won only once every group stands at 7";
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndJapanese, Level73Test, ::testing::Values("en", "ja"));

TEST(Level73WrongMoves, ATapOnAFullGroupDropsItsCirclesAndItTakesNoTapsForASecond) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level73& level = LevelOf(harness);
    const Level73::CircleGroup& top = level.circles[0];
    const int capacity = static_cast<int>(top.SmallCircles.size());
    TapTimes(harness, "GroupLeft", 3);
    // Taken before the group is tapped, while the circle still stands in its place.
    const glm::vec3 firstStart = harness.Get("GroupTopSmall1").GetTransform().Position();

    TapTimes(harness, "GroupTop", capacity);
    ASSERT_EQ(top.currentCount, capacity) << "an eighth tap goes past the target to full";
    // Clears the sounds of the filling taps, so the count below covers the drop alone.
    Engine::Audio::Silent().ClearRecord();
    harness.Tap("GroupTop");
    harness.Frames(2);
    EXPECT_EQ(top.currentCount, 0);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("73_Wrong").size(), 1u);
    EXPECT_LT(harness.Get("GroupTopSmall1").GetTransform().Position().y, firstStart.y) << "the circles fall";
    // Longer than the 0.35 second fall but shorter than the one second block, so the circles are
    // back while the group is still closed.
    harness.RunFor(0.5);
    EXPECT_EQ(Shown(harness, "GroupTop", capacity), 0) << "fallen circles are hidden";
    EXPECT_NEAR(harness.Get("GroupTopSmall1").GetTransform().Position().y, firstStart.y, 1e-4f)
        << "and back in their places";
    EXPECT_EQ(level.circles[1].currentCount, 3) << "the other groups keep theirs";

    TapTimes(harness, "GroupTop", 2);
    EXPECT_EQ(top.currentCount, 0) << "taps within the second are ignored";
    // Together with the 0.5 seconds above this passes 1.1 seconds since the drop, just beyond the
    // block.
    harness.RunFor(0.6);
    TapTimes(harness, "GroupTop", 1);
    EXPECT_EQ(top.currentCount, 1) << "after it the group counts again";
    // The groups stand at 1, 3 and 0, so none is at its target.
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

}  // namespace
