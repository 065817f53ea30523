/*
 * Checks the two angle rules of Level106 as plain functions, then plays the built level by
 * pressing and dragging the magnet on screen. The played tests find objects by their scene names
 * and follow progress through the sounds, so a renamed object or sound id has to be changed here
 * as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level106/Level106.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level106;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 106;

TEST(Level106Rules, AnglesDifferTheShortWayRound) {
    const struct {
        float from;
        float to;
        float difference;
    } cases[] = {{0.0f, 90.0f, 90.0f},      {90.0f, 0.0f, -90.0f},  {350.0f, 10.0f, 20.0f},
                 {10.0f, 350.0f, -20.0f},   {0.0f, 180.0f, 180.0f}, {0.0f, -180.0f, 180.0f},
                 {-170.0f, 170.0f, -20.0f}, {720.0f, 45.0f, 45.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Level106::AngleDifference(c.from, c.to), c.difference, 1e-4f) << c.from << " to " << c.to;
    }
}

TEST(Level106Rules, AnArrowCountsAlongItsTargetEitherEndOnlyWhenNearlyStill) {
    const struct {
        float angle;
        float speed;
        bool aligned;
    } cases[] = {
        {60.0f, 0.0f, true},    {64.9f, 0.0f, true},   {65.1f, 0.0f, false},
        {240.0f, 0.0f, true},  // the other end
        {-120.0f, 0.0f, true},  {60.0f, 9.9f, true},   {60.0f, 10.0f, false},
        {60.0f, -12.0f, false}, {150.0f, 0.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level106::IsAligned(c.angle, 60.0f, 5.0f, c.speed), c.aligned)
            << c.angle << " at " << c.speed;
    }
}

TEST(Level106Test, TheMagnetHeldOnTheStarTurnsEveryArrowToItAndBursts) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec2 magnet = harness.ScreenPointOf(harness.Get("Magnet"));
    const glm::vec2 star = harness.ScreenPointOf(harness.Get("Star"));
    harness.Press(magnet);
    // The last step has the fraction 1, so the drag ends exactly on the star.
    for (int step = 1; step <= 30; ++step) {
        harness.MoveTo(magnet + (star - magnet) * (static_cast<float>(step) / 30.0f));
    }
    EXPECT_TRUE(TheComponent<Level106>().IsDragging());
    EXPECT_TRUE(Engine::Audio::IsSoundGroupPlaying("52_Sub_Bass_Loop"));
    // Waits at most 600 frames and leaves at the burst, so the check for exactly one burst sound
    // below also fails on a timeout.
    for (int frame = 0; frame < 60 * 10 && harness.FinishStatus() == std::nullopt &&
                        !Engine::Audio::Silent().PlaysOf("45_Poof_Explosion_Pop").size();
         ++frame) {
        harness.Frames(1);
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("45_Poof_Explosion_Pop").size(), 1u) << "the magnet bursts";
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying("52_Sub_Bass_Loop"));
    harness.Release(star);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level106Test, TheMagnetHeldElsewhereLeavesTheLevelUnsolvedAndItsHumStopsWithTheLevel) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec2 magnet = harness.ScreenPointOf(harness.Get("Magnet"));
    // From the middle arrow at (0, -1.5) this point lies at about -37 degrees, 53 away from the
    // arrow's target line.
    const glm::vec2 aside = harness.ScreenPointOfWorld({2.0f, -3.0f, 0.0f});
    harness.Press(magnet);
    for (int step = 1; step <= 10; ++step) {
        harness.MoveTo(magnet + (aside - magnet) * (static_cast<float>(step) / 10.0f));
    }
    harness.RunFor(6.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // The hum must still be heard here, or its silence after the switch-off would prove nothing.
    ASSERT_TRUE(Engine::Audio::IsSoundGroupPlaying("52_Sub_Bass_Loop"));
    harness.Get("Level106").SetActive(false);  // as a skip takes the level away under the finger
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying("52_Sub_Bass_Loop"));
}

}  // namespace
