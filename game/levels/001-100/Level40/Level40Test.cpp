/*
 * Drives level 40 through a simulated phone: each test sets the device's acceleration, steps
 * frames until the ball takes a colour, then taps the ball and checks the outcome. RollInto goes
 * before a tap so that the ball has its new colour and has settled. Results come from the level
 * component, from scene objects looked up by name, and from the silent audio backend, which keeps
 * a record of the sounds played. Each test opens its own harness and first lays the phone flat for
 * half a second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level40/Level40.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level40;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;
using ColorType = Level40::ColorType;

constexpr int LEVEL_ID = 40;
constexpr const char* TAP_SFX = "14_Ball_Bounce";
// Each tilt has length 1 (0.36 + 0.64), as gravity alone gives on a phone held still, with 0.6 of
// it pulling along the screen.
const glm::vec3 TILTED_RIGHT{0.6f, 0.0f, -0.8f};
const glm::vec3 TILTED_LEFT{-0.6f, 0.0f, -0.8f};
const glm::vec3 TILTED_TOWARDS_YOU{0.0f, -0.6f, -0.8f};

Level40& TheLevel() {
    return TheComponent<Level40>();
}

// The condition is tested before each frame, so one that already holds costs no frame. The last
// call counts what the final frame did; false means maxFrames ran out.
bool StepUntil(LevelHarness& harness, const std::function<bool()>& done, int maxFrames = 300) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
        harness.Frames(1);
    }
    return done();
}

// Tilts until the ball has taken the colour, then lays the phone flat and lets it settle.
void RollInto(LevelHarness& harness, const glm::vec3& tilt, ColorType colour) {
    harness.Device().acceleration = tilt;
    // A fatal gtest assertion needs a void function, and a failure here leaves this helper only,
    // not the test that called it.
    ASSERT_TRUE(StepUntil(harness, [&] { return TheLevel().currentBallColorType == colour; }));
    harness.RunFor(0.3);
    harness.Device().acceleration = FLAT;
    harness.RunFor(0.6);
}

// Read from the material of BallFace, not of Ball itself: 0 is the normal, fully shown state, and
// the value grows as the ball fades.
float FadeAmount(LevelHarness& harness) {
    return harness.Get("BallFace")
        .GetComponent<Engine::SpriteRenderer>()
        ->GetMaterial()
        .GetFloat(Engine::Material::FADE_AMOUNT);
}

TEST(Level40Test, RollingIntoBlueGreenAndRedWithATapAfterEachWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Device().acceleration = FLAT;
    harness.RunFor(0.5);
    ASSERT_EQ(TheLevel().currentBallColorType, ColorType::None);

    RollInto(harness, TILTED_RIGHT, ColorType::Blue);
    harness.Tap("Ball");
    EXPECT_EQ(TheLevel().CurrentColorIndex(), 1);
    RollInto(harness, TILTED_TOWARDS_YOU, ColorType::Green);
    harness.Tap("Ball");
    EXPECT_EQ(TheLevel().CurrentColorIndex(), 2);
    RollInto(harness, TILTED_LEFT, ColorType::Red);
    harness.Tap("Ball");
    EXPECT_EQ(TheLevel().CurrentColorIndex(), 3);
    // The third right colour ends the order, so rolling is switched off before the win is
    // reported.
    EXPECT_FALSE(harness.Get("Ball").GetComponent<GyroBasedMovement>()->Enabled()) << "the ball stops";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(TAP_SFX).size(), 3u);
    EXPECT_FALSE(Engine::Audio::Silent().PlaysOf("40_Morph").empty());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level40Test, AWallOfTheBallsOwnColourOnlyPulsesTheRing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Device().acceleration = FLAT;
    harness.RunFor(0.5);
    RollInto(harness, TILTED_RIGHT, ColorType::Blue);
    // The first roll may have hit the wall more than once, so the later check looks for growth
    // over this count, not for a fixed number.
    const size_t hits = Engine::Audio::Silent().PlaysOf("40_Ball_Hit").size();
    ASSERT_EQ(Engine::Audio::Silent().PlaysOf("40_Morph").size(), 1u);

    // Off the blue wall and back into it.
    harness.Device().acceleration = TILTED_LEFT;
    // Long enough to leave the blue wall but too short to reach the red one, which would add a
    // second morph and fail the count below.
    harness.RunFor(0.4);
    harness.Device().acceleration = TILTED_RIGHT;
    ASSERT_TRUE(
        StepUntil(harness, [&] { return Engine::Audio::Silent().PlaysOf("40_Ball_Hit").size() > hits; }));
    EXPECT_TRUE(harness.Get("BallRingPulse").ActiveSelf()) << "the ring pulses at the hit";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("40_Morph").size(), 1u) << "no colour change";
    EXPECT_EQ(TheLevel().currentBallColorType, ColorType::Blue);
}

TEST(Level40Test, ATapInTheWrongColourFadesTheBallOutAndPutsItBackAtTheStart) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Device().acceleration = FLAT;
    harness.RunFor(0.5);
    // Taken before the first roll, while the ball still rests where the level put it.
    const glm::vec3 start = TheLevel().BallInitialPosition();

    RollInto(harness, TILTED_RIGHT, ColorType::Blue);
    harness.Tap("Ball");
    ASSERT_EQ(TheLevel().CurrentColorIndex(), 1);
    // Blue again, where green is wanted next.
    harness.Tap("Ball");
    auto* movement = harness.Get("Ball").GetComponent<GyroBasedMovement>();
    EXPECT_FALSE(movement->Enabled()) << "no rolling while it fades";
    // The two waits bracket the fade: about 0.5 s after the wrong tap it is under way, and 0.6 s
    // later it is over and the amount is back at exactly 0.
    harness.RunFor(0.5);
    EXPECT_GT(FadeAmount(harness), 0.3f);
    EXPECT_LT(FadeAmount(harness), 0.95f);
    harness.Tap("Ball");
    // The right tap and the wrong one each played the sound; the tap during the fade adds no
    // third.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(TAP_SFX).size(), 2u) << "the fading ball takes no tap";
    harness.RunFor(0.6);
    EXPECT_EQ(FadeAmount(harness), 0.0f);
    EXPECT_TRUE(movement->Enabled());
    // Only x and y are compared. The phone is still flat, so the ball stays near the start
    // although rolling is on again.
    EXPECT_LT(glm::length(glm::vec2(harness.Get("Ball").GetTransform().Position() - start)), 0.05f);
    EXPECT_EQ(TheLevel().CurrentColorIndex(), 0) << "the order starts again";
    EXPECT_EQ(TheLevel().currentBallColorType, ColorType::Blue) << "the ball keeps its colour";

    // No roll is needed here: the ball kept its blue, which is the colour wanted at index 0.
    harness.Tap("Ball");
    EXPECT_EQ(TheLevel().CurrentColorIndex(), 1) << "blue is first again";
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
