/*
 * Drives the car level with taps aimed at screen points, since the car moves, grows and trades
 * places with its ghost. MiddleOf finds the point to tap from the current height, and TapTheCar
 * picks whichever of the two is nearer the centre. The first test taps all the way to the win; the
 * second checks that the ghost matches the car, takes taps like it and hands over its place at the
 * wrap.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level164/Level164.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level164;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 164;

float Height(LevelHarness& harness, const char* car) {
    return harness.Get(car).GetComponent<Engine::SpriteRenderer>()->Size().y;
}

// The middle of the car's body, which stands on its own position.
glm::vec2 MiddleOf(LevelHarness& harness, const char* car) {
    // The position is at the car's bottom, so the aim has to rise by half the height, which grows
    // with every tap.
    const glm::vec3 at = harness.Get(car).GetTransform().Position();
    return harness.ScreenPointOfWorld(at + glm::vec3(0.0f, Height(harness, car) * 0.5f, 0.0f));
}

// Taps whichever of car and ghost stands more inside the screen.
void TapTheCar(LevelHarness& harness) {
    const float car = std::abs(harness.Get("Car").GetTransform().Position().x);
    const float ghost = std::abs(harness.Get("CarGhost").GetTransform().Position().x);
    // The smaller distance from x = 0 wins, and a tie goes to the car.
    harness.Tap(MiddleOf(harness, car <= ghost ? "Car" : "CarGhost"));
}

TEST(Level164Test, TwentyThreeTapsBringTheCarToItsTopSpeedAndItIsGone) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const float start = harness.Get("Car").GetTransform().Position().x;
    harness.RunFor(2.0);
    EXPECT_EQ(harness.Get("Car").GetTransform().Position().x, start) << "it stands until the first tap";

    for (int tap = 1; tap <= 22; ++tap) {
        TapTheCar(harness);
        // At speeds from 0.7 to 4.9 these pauses add up to about 9.2 units of driving, so the car
        // can leave the screen and the ghost has to take over some taps.
        harness.RunFor(0.15);
    }
    Level164& level = TheComponent<Level164>();
    EXPECT_NEAR(level.Speed(), 0.5f + 22 * 0.2f, 1e-3f);
    EXPECT_FALSE(harness.Get("Rocket").ActiveSelf());
    TapTheCar(harness);
    // Checked with no wait after the tap, because the swap happens within OnTap itself.
    EXPECT_TRUE(harness.Get("Rocket").ActiveSelf());
    EXPECT_FALSE(harness.Get("Car").ActiveSelf());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level164Test, TheGhostCountsAsTheCarAndWrapsSeamlesslyAsTallAsIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level164& level = TheComponent<Level164>();
    // Ten taps without a pause keep the car near its start. They bring the speed to 2.5 and the
    // height from 0.7 to 2.0.
    for (int tap = 0; tap < 10; ++tap) {
        harness.Tap(MiddleOf(harness, "Car"));
    }
    EXPECT_EQ(Height(harness, "CarGhost"), Height(harness, "Car"));
    const auto* car = harness.Get("Car").GetComponent<Engine::BoxCollider2D>();
    const auto* ghost = harness.Get("CarGhost").GetComponent<Engine::BoxCollider2D>();
    EXPECT_EQ(ghost->Size(), car->Size());
    EXPECT_EQ(ghost->Offset(), car->Offset());
    EXPECT_NEAR(car->Offset().y, car->Size().y * 0.5f, 1e-4f) << "the body grows upwards from the road";

    // Drive until the ghost has come in on the left, then tap it.
    for (int frame = 0; frame < 60 * 10 && harness.Get("CarGhost").GetTransform().Position().x < -1.0f;
         ++frame) {
        harness.Frames(1);
    }
    const float speed = level.Speed();
    harness.Tap(MiddleOf(harness, "CarGhost"));
    EXPECT_NEAR(level.Speed(), speed + 0.2f, 1e-4f);

    // The car jumps to the ghost's place once it has left on the right, with its grown width.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        // Noted before the frame that may wrap. The car then lands one frame's drive further on,
        // about 0.045 units at speed 2.7, well within the 0.2 allowed.
        const glm::vec3 ghostAt = harness.Get("CarGhost").GetTransform().Position();
        harness.Frames(1);
        // The car is on the right half by now, so a negative x means it has jumped.
        if (harness.Get("Car").GetTransform().Position().x < 0.0f) {
            EXPECT_NEAR(harness.Get("Car").GetTransform().Position().x, ghostAt.x, 0.2f);
            return;
        }
    }
    FAIL() << "the car never wrapped";
}

}  // namespace
