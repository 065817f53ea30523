/*
 * Plays level 69 through taps and drags on the running scene and checks positions, counters and
 * sounds. The first test follows the full solution to the win, the second the wrong moves: a
 * blocked tap and a shot that misses. Both wait out the intro first, and the later waits are
 * chosen to outlast the shake, slide, flight or fade they follow. Sound checks compare with a
 * count taken beforehand, so earlier plays don't matter.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level69/Level69.h"
#include "game/levels/001-100/Level69/Level69_Neddle.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level69;
using Plumwick::Levels::Level69_Neddle;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 69;
// The balloons grow in one after another before anything takes input.
constexpr double INTRO_SECONDS = 1.5;

Level69& LevelOf() {
    return Plumwick::Testing::TheComponent<Level69>();
}

glm::vec3 PositionOf(LevelHarness& harness, const char* name) {
    return harness.Get(name).GetTransform().Position();
}

size_t Plays(const std::string& group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

void TapAndWait(LevelHarness& harness, const char* name, double seconds) {
    harness.Tap(name);
    harness.RunFor(seconds);
}

// Three knocks on the big needle free the small one, which slides to the ship point.
void ShipTheSmallNeedle(LevelHarness& harness) {
    // Three knocks at 0.35 seconds apart, then 0.6 seconds more for the slide to end before a
    // caller reads the needle's position.
    for (int knock = 1; knock <= Level69::KNOCKS_TO_SHIP; ++knock) {
        TapAndWait(harness, "NeedleBig", 0.35);
    }
    harness.RunFor(0.6);
}

TEST(Level69Test, KnocksDragsAndShotsPopEveryBalloon) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(INTRO_SECONDS);
    Level69& level = LevelOf();

    // The tip flies about 2.9 units at 9 units per second, some 0.32 seconds, and the popped
    // balloon is hidden one second later, so 1.6 seconds covers both.
    TapAndWait(harness, "NeedleLeft", 1.6);
    EXPECT_EQ(level.ExplodedCircleCount(), 1);
    EXPECT_FALSE(harness.Get("BalloonLeft").ActiveSelf()) << "a popped balloon goes after a second";

    const size_t knocks = Plays(level.wrongShakeSFX);
    ShipTheSmallNeedle(harness);
    EXPECT_TRUE(level.SmallNeedleShipped());
    EXPECT_EQ(Plays(level.wrongShakeSFX), knocks + 2) << "the third knock gives no knock sound";
    EXPECT_LT(glm::length(PositionOf(harness, "NeedleSmall") - PositionOf(harness, "ShipPoint")), 0.01f);
    // The small needle has been shipped but not used up, so it still blocks the big one.
    TapAndWait(harness, "NeedleBig", 0.6);
    EXPECT_EQ(level.BigNeddleClickCount(), 3) << "a fourth knock does nothing";

    // The loose balloon is dragged into the small needle's way.
    const glm::vec3 balloon = PositionOf(harness, "BalloonLoose");
    const glm::vec3 way{PositionOf(harness, "ShipPoint").x, 1.0f, 0.0f};
    // The balloon goes left at its own height first and then up. At y -0.6 its lower edge is at
    // -1.05, clear of the big needle's tip, which ends at about -1.3.
    harness.DragThrough({balloon, {way.x, balloon.y, 0.0f}, way});
    harness.RunFor(0.2);
    EXPECT_LT(glm::length(PositionOf(harness, "BalloonLoose") - way), 0.05f);
    TapAndWait(harness, "NeedleSmall", 1.2);
    EXPECT_EQ(level.ExplodedCircleCount(), 2);
    // Two balloons of three are not enough to finish the level.
    EXPECT_FALSE(harness.RunUntilFinished(0.05).has_value());

    // The small needle was used up by its hit, which leaves the big one free to shoot.
    TapAndWait(harness, "NeedleBig", 1.2);
    EXPECT_EQ(level.ExplodedCircleCount(), 3);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level69Test, ABlockedNeedleOnlyShakesAndAMissReturnsTheNeedleToItsStart) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(INTRO_SECONDS);
    Level69& level = LevelOf();

    const glm::vec3 small = PositionOf(harness, "NeedleSmall");
    const size_t duds = Plays(level.dudHitSFX);
    harness.Tap("NeedleSmall");
    // Caught in the middle of the half-second shake; the 0.6 seconds that follow let it run out,
    // and the needle must be back exactly.
    harness.RunFor(0.1);
    EXPECT_LT(glm::length(PositionOf(harness, "NeedleSmall") - small), 0.2f) << "a shake, not a shot";
    harness.RunFor(0.6);
    EXPECT_LT(glm::length(PositionOf(harness, "NeedleSmall") - small), 0.001f);
    EXPECT_EQ(Plays(level.dudHitSFX), duds + 1);

    // Freed, the small needle shoots up its empty way and comes back to the ship point.
    ShipTheSmallNeedle(harness);
    // The return is measured from the ship point, so this also checks that the needle's start was
    // updated after the slide.
    const glm::vec3 shipped = PositionOf(harness, "NeedleSmall");
    harness.Tap("NeedleSmall");
    harness.RunFor(0.3);
    // After 0.3 seconds at speed 9 the needle is about 2.7 units up, well past the 1.0 asked for,
    // with the 5.6 unit flight not yet over.
    EXPECT_GT(PositionOf(harness, "NeedleSmall").y, shipped.y + 1.0f) << "in flight";
    harness.RunFor(1.0);
    EXPECT_LT(glm::length(PositionOf(harness, "NeedleSmall") - shipped), 0.001f);
    EXPECT_EQ(level.ExplodedCircleCount(), 0);
    const size_t dudsAfterMiss = Plays(level.dudHitSFX);
    // A miss does not mark the small needle as moved, so the big one stays blocked and gives the
    // dud sound.
    TapAndWait(harness, "NeedleBig", 0.6);
    EXPECT_EQ(Plays(level.dudHitSFX), dudsAfterMiss + 1) << "the big needle waits for the small one";
    EXPECT_EQ(harness.RunUntilFinished(0.5), std::nullopt);
}

}  // namespace
