/*
 * Plays the level through simulated touches and checks the win, the fail with its reset, and the
 * rules for turning the wheel. Each test opens its own LevelHarness, lets the level run for half a
 * second and then acts through SweepLine, Launch or TurnMidFlight. Results are read from the
 * level's state, from the wheel's angle and from the plays counted by the silent audio backend.
 * The solution rests on timing: the turn has to come after the near balls have landed and before
 * the far ones do.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/101-200/Level184/Level184.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level184;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 184;
constexpr const char* ROTATE_SFX = "38_Switch_Turn";
constexpr const char* LAUNCH_SFX = "2_Piano_Hit";
constexpr const char* CORRECT_SFX = "3_Piano_High";
constexpr const char* WRONG_SFX = "3_Piano_Hit_Bold";
// The fall and fade (0.8 s), the pause before the reset (0.25 s) and the balls' way back.
constexpr double FAIL_AND_RESET_SECONDS = 1.4;

Level184& LevelOf() {
    return TheComponent<Level184>();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

glm::vec3 CenterAt(LevelHarness& harness) {
    return harness.Get("Center").GetTransform().Position();
}

// The wheel's turn from its start, in degrees (counter-clockwise positive, -180..180).
float WheelTurn(LevelHarness& harness) {
    // Angles above 180 are folded to the negative side, so 270 reads as -90. A half turn may come
    // out near 180 or near -180, depending on rounding.
    const float z = harness.Get("Center").GetTransform().EulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// A finger down on the first line's body, swept about the centre by `degrees` (counter-clockwise
// positive) and pushed out by `outward`, then up.
void SweepLine(LevelHarness& harness, float degrees, float outward = 0.0f) {
    // Both points are read once, before the press, so the path stays fixed even if the wheel
    // starts to turn under the finger. The sweep starts from wherever the first line is now, not
    // from its place at the start.
    const glm::vec3 center = CenterAt(harness);
    const glm::vec3 from = harness.Get("Line1Body").GetTransform().Position();
    const glm::vec2 arm = glm::vec2(from - center);
    // The point a given share of the way along the sweep: the arm is rotated by that share of the
    // angle, then lengthened by that share of the push. Normalizing needs an arm that isn't zero,
    // which holds because the line's body is 1.1 units from the centre.
    const auto along = [&](float share) {
        const float radians = glm::radians(degrees * share);
        const glm::vec2 turned{arm.x * std::cos(radians) - arm.y * std::sin(radians),
                               arm.x * std::sin(radians) + arm.y * std::cos(radians)};
        const glm::vec2 pushed = turned + glm::normalize(turned) * (outward * share);
        return harness.ScreenPointOfWorld(center + glm::vec3(pushed, 0.0f));
    };
    harness.Press(along(0.0f));
    // Moves at a quarter, half and three quarters of the way; the release supplies the last point.
    for (int step = 1; step <= 3; ++step) {
        harness.MoveTo(along(static_cast<float>(step) / 4.0f));
    }
    harness.Release(along(1.0f));
}

void Launch(LevelHarness& harness) {
    harness.Tap("Center");
}

// Frames until the two near balls have painted their slices (a second or so at most).
bool UntilTheNearBallsLanded(LevelHarness& harness) {
    for (int frame = 0; frame < 90; ++frame) {
        // Slices 0 and 1 are the upper and the right one, where the first two lines point while
        // the wheel is unturned.
        if (LevelOf()._slices[0].IsFilled && LevelOf()._slices[1].IsFilled) {
            return true;
        }
        harness.Frames(1);
    }
    return false;
}

// The helper returns void because ASSERT_TRUE needs that. A failed assertion leaves only this
// helper, and the calling test carries on.
void TurnMidFlight(LevelHarness& harness) {
    Launch(harness);
    ASSERT_TRUE(UntilTheNearBallsLanded(harness));
    EXPECT_FALSE(LevelOf()._slices[2].IsFilled) << "the far balls are still flying";
    // Half of a quarter turn is enough, since the level completes it to 90 degrees. That brings
    // the red ball from the right slice to the lower one and the blue ball from the lower slice to
    // the left one.
    SweepLine(harness, -45.0f);
}

class Level184Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level184Solve, TurningTheWheelWhileTheFarBallsFlyPaintsEverySliceAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    HapticsOn haptics;
    for (const Level184::PieSlice& slice : LevelOf()._slices) {
        EXPECT_FALSE(slice.FillerRenderer->GetSceneObject().ActiveSelf()) << "no paint at the start";
    }
    TurnMidFlight(harness);
    // The balls were launched already, so this tap must add neither a sound nor a haptic pulse to
    // the counts below.
    harness.Tap("Center");
    harness.RunFor(1.5);
    EXPECT_NEAR(WheelTurn(harness), -90.0f, 0.5f) << "a quarter turn clockwise";
    EXPECT_EQ(LevelOf().CompletedSliceCount(), 4);
    for (const Level184::PieSlice& slice : LevelOf()._slices) {
        EXPECT_TRUE(slice.IsFilled);
        EXPECT_TRUE(slice.FillerRenderer->GetSceneObject().ActiveSelf());
        // All four fills show through one shared mask, so a finished slice must no longer depend
        // on it.
        EXPECT_EQ(slice.FillerRenderer->MaskInteraction(), Engine::SpriteMaskInteraction::None)
            << "drawn whole once the paint has spread";
    }
    EXPECT_EQ(Plays(LAUNCH_SFX), 1u) << "the second tap on the centre does nothing";
    EXPECT_EQ(Plays(ROTATE_SFX), 1u);
    EXPECT_EQ(Plays(CORRECT_SFX), 4u);
    EXPECT_EQ(Plays(WRONG_SFX), 0u);
    // With the soft one below that makes six pulses, as many as the four painted slices, one
    // launch and one turn together.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 5u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 1u);
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Locales, Level184Solve, ::testing::Values("en", "de", "th"));

// Without the turn the third ball, red, reaches the blue slice on the right.
TEST(Level184Test, AWrongSliceDropsTheSlicesAndResetsWhileTweensOutsideTheLevelRunOn) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    HapticsOn haptics;
    Level184& level = LevelOf();
    // A slice is compared by its world height because its root is what falls. A ball is compared
    // by its local position along its line, which a turn of the wheel does not change.
    const glm::vec3 sliceStart = level._slices[0].RootTransform->Position();
    const glm::vec3 ballStart = level._lines[2].BallTransform->LocalPosition();
    // Shared with the tween's callback, so the value stays alive even if a failed assertion ends
    // the test before the tween is killed. At 30 seconds the tween outlasts everything checked
    // here.
    const auto outside = std::make_shared<float>(0.0f);
    const Engine::Tween shellTween =
        Engine::Tweens::Float(0.0f, 1.0f, 30.0f, [outside](float value) { *outside = value; });

    Launch(harness);
    // Stops on the frame the level fails, so the half second below is counted from the failure and
    // falls inside the 0.8 second fall.
    for (int frame = 0; frame < 120 && !level.IsLevelFailed(); ++frame) {
        harness.Frames(1);
    }
    ASSERT_TRUE(level.IsLevelFailed());
    // The fourth ball, blue, is as far along and heads for the red slice below, so two balls are
    // on a wrong course. The failure must still be reported just once.
    EXPECT_EQ(Plays(WRONG_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
    EXPECT_FALSE(level._lines[0].LineBodyToucher->isActive) << "the wheel is held while the slices fall";
    harness.RunFor(0.5);
    EXPECT_LT(level._slices[0].RootTransform->Position().y, sliceStart.y - 1.0f) << "falling";
    EXPECT_LT(level._slices[0].BodyRenderer->GetColor().a, 0.9f) << "fading";
    EXPECT_TRUE(shellTween.IsActive()) << "a tween outside the level's scene is left alone";
    const float before = *outside;
    harness.Frames(2);
    EXPECT_GT(*outside, before) << "and keeps playing";

    harness.RunFor(FAIL_AND_RESET_SECONDS);
    EXPECT_FALSE(level.IsLevelFailed());
    EXPECT_FALSE(level.BallsLaunched());
    EXPECT_EQ(level.CompletedSliceCount(), 0);
    for (const Level184::PieSlice& slice : level._slices) {
        EXPECT_FALSE(slice.IsFilled);
        EXPECT_FALSE(slice.FillerRenderer->GetSceneObject().ActiveSelf());
        EXPECT_FLOAT_EQ(slice.BodyRenderer->GetColor().a, 1.0f);
    }
    EXPECT_NEAR(level._slices[0].RootTransform->Position().y, sliceStart.y, 1e-4f);
    EXPECT_NEAR(level._lines[2].BallTransform->LocalPosition().y, ballStart.y, 1e-3f);
    for (const Level184::Line& line : level._lines) {
        EXPECT_TRUE(line.BallTransform->GetSceneObject().ActiveSelf()) << "painted balls come back";
        EXPECT_NEAR(line.BallRenderer->GetColor().a, 1.0f, 1e-3f);
        EXPECT_TRUE(line.LineBodyToucher->isActive);
    }
    EXPECT_TRUE(level._centerToucher->isActive);
    // A wrong slice resets the board in place; it does not end the level.
    EXPECT_FALSE(harness.FinishStatus().has_value());

    // The board plays again from the start.
    TurnMidFlight(harness);
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
    shellTween.Kill();
}

// A press on a line and a release: how far the wheel turns.
struct Sweep {
    // Counter-clockwise is positive for both the sweep and the expected turn.
    float degrees;
    float outward;
    float turn;
    const char* why;
};

class Level184SweepTest : public ::testing::TestWithParam<Sweep> {};

TEST_P(Level184SweepTest, TheWheelTurnsAQuarterByTheSignOfTheSweptAngle) {
    const Sweep& sweep = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    SweepLine(harness, sweep.degrees, sweep.outward);
    harness.RunFor(0.5);
    EXPECT_NEAR(WheelTurn(harness), sweep.turn, 0.5f) << sweep.why;
    EXPECT_EQ(Plays(ROTATE_SFX), sweep.turn != 0.0f ? 1u : 0u);
    EXPECT_FALSE(LevelOf().IsRotating());
}

// Only the sign of the angle counts: 45 degrees already give a full quarter. The last case sweeps
// no angle at all but moves far enough to count, and zero falls on the clockwise side.
INSTANTIATE_TEST_SUITE_P(Sweeps, Level184SweepTest,
                         ::testing::Values(Sweep{-45.0f, 0.0f, -90.0f, "clockwise"},
                                           Sweep{45.0f, 0.0f, 90.0f, "counter-clockwise"},
                                           Sweep{0.0f, 1.0f, -90.0f, "straight out from the centre"}));

TEST(Level184Test, APressAndReleaseUnderFiftyPixelsApartTurnsNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const glm::vec2 from = harness.ScreenPointOf(harness.Get("Line1Body"));
    // The distances are 30, about 49.5 and 49 pixels. The diagonal one shows that the straight
    // distance counts, as its two parts add up to 70.
    for (const glm::vec2 offset :
         {glm::vec2(30.0f, 0.0f), glm::vec2(-35.0f, 35.0f), glm::vec2(0.0f, 49.0f)}) {
        harness.Press(from);
        harness.MoveTo(from + offset * 0.5f);
        harness.Release(from + offset);
        harness.RunFor(0.3);
    }
    EXPECT_NEAR(WheelTurn(harness), 0.0f, 1e-3f);
    EXPECT_EQ(Plays(ROTATE_SFX), 0u);
}

TEST(Level184Test, AReleaseDuringAQuarterTurnIsIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    SweepLine(harness, -45.0f);
    // Proves that the next sweep really falls within the running turn; otherwise the test would
    // pass or fail for another reason.
    ASSERT_TRUE(LevelOf().IsRotating());
    SweepLine(harness, -45.0f);
    harness.RunFor(0.5);
    EXPECT_EQ(Plays(ROTATE_SFX), 1u);
    EXPECT_NEAR(WheelTurn(harness), -90.0f, 0.5f);
    SweepLine(harness, -45.0f);
    harness.RunFor(0.5);
    // Two quarters clockwise end at the seam of WheelTurn's range, where either sign is correct.
    EXPECT_NEAR(std::abs(WheelTurn(harness)), 180.0f, 0.5f) << "the next turn once the first has ended";
}

}  // namespace
