/*
 * Plays the level through the harness with one finger per circle. The first test holds all four
 * circles and checks that later lifts change nothing; the second lifts too early, waits out the
 * reset with some fingers still down, and then solves the level from a clean start. Circles are
 * numbered from 0 here, while object names and finger ids use the number plus one.
 */
#include "game/levels/201-300/Level253/Level253.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level253;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 253;
// Must match the number of circles the scene builds, as the helpers look each one up by name.
constexpr int CIRCLES = 4;

Level253& LevelOf() {
    return Plumwick::Testing::TheComponent<Level253>();
}

std::string CircleName(int circle) {
    return "Circle" + std::to_string(circle + 1);
}

// Finger n + 1 goes down on circle n and stays.
void Hold(LevelHarness& harness, int circle) {
    harness.Press(harness.ScreenPointOf(harness.Get(CircleName(circle))), circle + 1);
}

// Uses the same finger id as Hold, so the release belongs to the press made on that circle.
void Lift(LevelHarness& harness, int circle) {
    harness.Release(harness.ScreenPointOf(harness.Get(CircleName(circle))), circle + 1);
}

// Both halves must hold: the popped child is showing and the circle's own sprite is off.
bool Popped(LevelHarness& harness, int circle) {
    return harness.Get(CircleName(circle) + "Popped").ActiveSelf() &&
           !harness.Get(CircleName(circle)).GetComponent<Engine::SpriteRenderer>()->Enabled();
}

TEST(Level253, HoldingEveryCircleAtOnceSolvesAndLaterLiftsAreIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn hapticsOn;
    for (int circle = 0; circle < CIRCLES; ++circle) {
        Hold(harness, circle);
        harness.Frames(10);
        // The win must come with the last circle and not before: false after presses 0, 1 and 2,
        // true after 3.
        EXPECT_EQ(LevelOf().IsWon(), circle == CIRCLES - 1) << circle;
    }
    // One pulse for each accepted press, the winning one included.
    EXPECT_EQ(hapticsOn.PresetCount(Engine::HapticPreset::SoftImpact), static_cast<size_t>(CIRCLES));
    for (int circle = 0; circle < CIRCLES; ++circle) {
        Lift(harness, circle);
        EXPECT_FALSE(Popped(harness, circle));
    }
    EXPECT_FALSE(LevelOf().IsResetting());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level253, LiftingAFingerEarlyPopsThatCircleAndAllComeBackASecondLater) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Hold(harness, 0);
    Hold(harness, 1);
    Hold(harness, 2);
    Lift(harness, 1);
    EXPECT_TRUE(LevelOf().IsResetting());
    EXPECT_TRUE(Popped(harness, 1));
    EXPECT_FALSE(Popped(harness, 0));
    EXPECT_FALSE(Popped(harness, 2));
    // While it waits, presses change nothing.
    Hold(harness, 3);
    EXPECT_FALSE(LevelOf().IsCirclePressed(3));
    // This release also falls into the pause, so it pops nothing and does not extend the wait.
    Lift(harness, 3);

    // Slightly longer than the level's default reset delay of 1 second.
    harness.RunFor(1.05);
    EXPECT_FALSE(LevelOf().IsResetting());
    for (int circle = 0; circle < CIRCLES; ++circle) {
        EXPECT_FALSE(Popped(harness, circle)) << circle;
        EXPECT_FALSE(LevelOf().IsCirclePressed(circle)) << circle;
    }

    // Fingers 1 and 3 stayed down through the reset: their circles no longer count as held, and
    // lifting one of them fails that circle again.
    Hold(harness, 1);
    Hold(harness, 3);
    // All four fingers are down, but only circles 1 and 3 were pressed since the reset, so two of
    // the four flags are set.
    EXPECT_FALSE(LevelOf().IsWon());
    Lift(harness, 0);
    EXPECT_TRUE(Popped(harness, 0));
    harness.RunFor(1.05);
    // The first of these lifts pops its circle and starts a pause; the other two fall into that
    // pause and are ignored. The wait after them ends it with no finger left down.
    Lift(harness, 1);
    Lift(harness, 2);
    Lift(harness, 3);
    harness.RunFor(1.05);
    EXPECT_FALSE(harness.FinishStatus().has_value());

    for (int circle = 0; circle < CIRCLES; ++circle) {
        Hold(harness, circle);
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
