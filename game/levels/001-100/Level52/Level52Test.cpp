/*
 * Plays level 52 in a harness twice over: once tapping straight through in order, and once making
 * mistakes before a full correct run. Movement is judged by a box's x position across frames,
 * progress by the level's click count, and sounds by the plays the silent audio backend has
 * recorded.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "game/levels/001-100/Level52/Level52.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level52;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 52;
// The boxes by the number they show: the tap order.
const char* const IN_ORDER[] = {"Box1", "Box3", "Box0", "Box2"};

bool Moving(LevelHarness& harness, const std::string& box) {
    // Runs the game for two frames, so every call also moves time on. The exact comparison holds
    // because a paused box keeps its x unchanged.
    const float before = harness.Get(box).GetTransform().Position().x;
    harness.Frames(2);
    return harness.Get(box).GetTransform().Position().x != before;
}

Level52& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level52").GetComponent<Level52>();
}

class Level52Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level52Test, TappingTheBoxesInOrderStopsThemAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    for (const char* box : IN_ORDER) {
        ASSERT_TRUE(Moving(harness, box)) << box;
    }
    for (size_t i = 0; i < std::size(IN_ORDER); ++i) {
        // Asked before each tap, so a win that comes before the last box would be caught.
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        harness.Tap(IN_ORDER[i]);
        EXPECT_EQ(LevelOf(harness).ClickIndex(), static_cast<int>(i) + 1);
        EXPECT_FALSE(Moving(harness, IN_ORDER[i])) << IN_ORDER[i] << " stopped";
    }
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
    // One correct sound for each of the four boxes.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("52_Box_Correct").size(), 4u);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf("52_Box_Wrong").empty());
}

INSTANTIATE_TEST_SUITE_P(EnglishAndKorean, Level52Test, ::testing::Values("en", "ko"));

TEST(Level52Test, ATapOutOfOrderRestartsTheStoppedBoxesAndTheOrderStartsAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    harness.Tap("Box1");
    harness.Tap("Box3");
    ASSERT_FALSE(Moving(harness, "Box1"));
    ASSERT_FALSE(Moving(harness, "Box3"));

    harness.Tap("Box2");  // the fourth, out of order
    // The first two taps had raised the count to 2, and Box2 holds index 3, so the mismatch clears
    // the count and restarts both stopped boxes.
    EXPECT_EQ(LevelOf(harness).ClickIndex(), 0);
    EXPECT_TRUE(Moving(harness, "Box1"));
    EXPECT_TRUE(Moving(harness, "Box3"));
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("52_Box_Wrong").size(), 1u);

    // A stopped box tapped again is out of order too.
    harness.Tap("Box1");
    // The tap before this one stopped Box1 and raised the count to 1; now its index 0 no longer
    // matches, so it moves again.
    harness.Tap("Box1");
    EXPECT_EQ(LevelOf(harness).ClickIndex(), 0);
    EXPECT_TRUE(Moving(harness, "Box1"));
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);

    // After two resets the whole order has to work again from its first box.
    for (const char* box : IN_ORDER) {
        harness.Tap(box);
    }
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

}  // namespace
