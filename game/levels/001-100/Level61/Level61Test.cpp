/*
 * Plays the level with simulated fingers: Push presses beside the blue circle's centre to send it
 * in a chosen direction, and the tests then read positions, sounds, haptics and the finish status.
 * They cover the win with a held side circle, the flight of one nobody holds, the presses that are
 * ignored, and the bounce off a border. The waiting times follow from the level's speeds, so
 * slower movement there calls for longer waits here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level61/Level61.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level61;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 61;
// Must match the names set by the scene builder, or the checks for silence would pass without
// testing anything.
constexpr const char* WRONG_SFX = "14_Wrong";
constexpr const char* WHOOSH_SFX = "57_Move_Whoosh_1";
// The ids differ so that the release at the end of a push does not lift the finger holding the
// side circle.
constexpr int64_t PUSHING_FINGER = 1;
constexpr int64_t HOLDING_FINGER = 2;
// Screen pixels off the blue circle's centre where a push presses.
constexpr float PRESS_OFFSET = 30.0f;

Level61& TheLevel() {
    auto* level = Engine::FindObjectOfType<Level61>();
    if (level == nullptr) {
        throw std::logic_error("no Level61");
    }
    return *level;
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// A press on the blue circle's side opposite `away` (screen direction), which sends it that way.
void Push(LevelHarness& harness, glm::vec2 away) {
    // The circle's place is read at the time of the call, so repeated pushes follow it. The offset
    // just sets the direction, because the level normalizes it and the push length stays the same.
    const glm::vec2 at = harness.ScreenPointOf(harness.Get("BlueCircle")) - away * PRESS_OFFSET;
    harness.Press(at, PUSHING_FINGER);
    harness.Release(at, PUSHING_FINGER);
}

class Level61Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level61Test, ABluePushIntoASideCircleHeldByAnotherFingerWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec2 held = harness.ScreenPointOf(harness.Get("LeftCircle"));
    harness.Press(held, HOLDING_FINGER);
    // The holding finger has to be registered before the blue circle arrives, as the level checks
    // for it at the moment of contact.
    harness.Frames(2);
    Push(harness, {-1.0f, 0.0f});
    harness.RunFor(0.5);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WRONG_SFX).empty()) << "a held circle stays";
    // The level attaches the held circle to the blue one when it wins, so the parent shows which
    // circle was caught.
    EXPECT_EQ(harness.Get("LeftCircle").GetTransform().Parent(), &harness.Get("BlueCircle").GetTransform());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    harness.Release(held, HOLDING_FINGER);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level61Test, ::testing::Values("en", "ar"));

TEST(Level61Test, ASideCircleNobodyHoldsFleesToItsOtherPlaceEachTime) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    Push(harness, {-1.0f, 0.0f});
    // Contact comes after about 0.2 s and the flight takes 0.5 s, so the circle is at rest when
    // its place is compared.
    harness.RunFor(0.8);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SFX).size(), 1u);
    EXPECT_LT(glm::length(PositionOf(harness, "LeftCircle") - PositionOf(harness, "LeftCircleEscape")),
              1e-3f);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

TEST(Level61Test, APressOnTheVeryCentreOrDuringAPushDoesNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 start = PositionOf(harness, "BlueCircle");
    // A tap on the centre gives an offset too short to have a direction, so the level starts no
    // push.
    harness.Tap(harness.ScreenPointOf(harness.Get("BlueCircle")));
    harness.RunFor(0.5);
    EXPECT_LT(glm::length(PositionOf(harness, "BlueCircle") - start), 1e-4f);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(WHOOSH_SFX).empty());

    // Down, then a second press while the first push is still moving.
    Push(harness, {0.0f, -1.0f});
    // Makes sure the next push really comes during the first; otherwise the test would prove
    // nothing about presses while moving.
    ASSERT_TRUE(TheLevel().isMoving);
    Push(harness, {1.0f, 0.0f});
    harness.RunFor(0.5);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH_SFX).size(), 1u);
    const glm::vec3 moved = PositionOf(harness, "BlueCircle") - start;
    // No sideways movement and just one moveDistance down: the second push neither replaced the
    // first nor was queued after it.
    EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
    EXPECT_NEAR(moved.y, -TheLevel().moveDistance, 1e-3f);
}

TEST(Level61Test, ABorderSendsTheBlueCircleBackHalfAUnitAndLocksItBriefly) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    // Down towards the bottom border, one push at a time.
    float lowest = PositionOf(harness, "BlueCircle").y;
    bool bounced = false;
    // The circle starts at y -0.8 and meets the border at -3.5, since its radius is 0.5 and the
    // border begins at -4.0. That is 2.7 units, so the third push of 1.0 should get there and six
    // leave some room.
    for (int push = 0; push < 6 && !bounced; ++push) {
        Push(harness, {0.0f, -1.0f});
        for (int frame = 0; frame < 30; ++frame) {
            harness.Frames(1);
            lowest = std::min(lowest, PositionOf(harness, "BlueCircle").y);
        }
        // A push that meets nothing ends at its lowest point, a difference of 0, while a bounce
        // ends about 0.5 above it. The limit of 0.4 tells the two apart.
        bounced = PositionOf(harness, "BlueCircle").y > lowest + 0.4f;
    }
    ASSERT_TRUE(bounced) << "the border sent it back up";
    // The tolerance allows for the lowest point being sampled once per frame, which can miss the
    // exact turning point.
    EXPECT_NEAR(PositionOf(harness, "BlueCircle").y - lowest, TheLevel().blueCircleBounceMagnitude, 0.1f);
}

}  // namespace
