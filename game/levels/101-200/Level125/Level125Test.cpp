/*
 * Plays Level125 with simulated sensors and drags, on phones with a working gyroscope, a failing
 * one or none. Turn feeds the sensor the level has settled on, TurnUntil repeats it up to a wanted
 * colour, and DragInto carries a ball to a wall by object name. The tests then read the level's
 * state, the sprites, and the recorded sounds and haptics. One parameterised test feeds raw
 * samples to pin down thresholds, smoothing and the cooldown, and a last one checks the colour
 * rule without a level.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level125/Level125.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/SceneBuilder.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level125;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::UPRIGHT;
using Mode = Level125::RotationInputMode;
namespace Palette = Plumwick::Levels::Kit::Palette;

constexpr int LEVEL_ID = 125;
// A quick swing: the smoothed reading moves 0.375 g in the first frame.
const glm::vec3 SWUNG{3.0f, -1.0f, 0.0f};
// Length 4, above the level's rotation threshold of 3.
const glm::vec3 FAST_TURN{0.0f, 0.0f, 4.0f};

Level125& LevelOf() {
    return Plumwick::Testing::TheComponent<Level125>();
}

// The phone with or without a gyroscope that works, held upright.
LevelHarness::Options Phone(bool gyroscope, bool enableFails = false) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // Captures by value, because the callback outlives this function's parameters.
    options.deviceAtBoot = [gyroscope, enableFails](Engine::DeviceState& device) {
        device.hasGyroscope = gyroscope;
        device.gyroscopeEnableFails = enableFails;
        device.acceleration = UPRIGHT;
    };
    return options;
}

// One quick turn, then still past the cooldown: a gyroscope spin, or a swing of the phone to the
// other of two poses.
void Turn(LevelHarness& harness) {
    if (LevelOf().ResolvedInputMode() == Mode::Gyroscope) {
        harness.Device().rotationRateUnbiased = FAST_TURN;
        // One frame of spin is enough for a step; the rate then drops to zero so that the end of
        // the cooldown brings no second one.
        harness.Frames(1);
        harness.Device().rotationRateUnbiased = glm::vec3(0.0f);
    } else {
        // The pose set last tells which way to swing, so each call makes a full jump of the same
        // size.
        const bool swung = harness.Device().acceleration == SWUNG;
        harness.Device().acceleration = swung ? UPRIGHT : SWUNG;
        harness.Frames(1);
        // The reading rests through the cooldown and settles after it.
        harness.RunFor(0.5);
    }
    harness.RunFor(0.6);
}

// From any start, three turns reach every colour of the cycle, so four tries are enough. A failed
// ASSERT leaves only this helper, not the calling test.
void TurnUntil(LevelHarness& harness, int colorIndex) {
    for (int i = 0; i < 4 && LevelOf().CurrentColorIndex() != colorIndex; ++i) {
        Turn(harness);
    }
    ASSERT_EQ(LevelOf().CurrentColorIndex(), colorIndex);
}

// The two extra frames let the contact and its outcome be handled before the caller checks.
void DragInto(LevelHarness& harness, const std::string& ball, const std::string& wall) {
    harness.Drag(harness.ScreenPointOf(harness.Get(ball)), harness.ScreenPointOf(harness.Get(wall)), 30);
    harness.Frames(2);
}

// Looks only at whether the renderer is on, not at its alpha.
bool Visible(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetComponent<Engine::SpriteRenderer>()->Enabled();
}

// `name` becomes part of the test's name, so it may hold only letters, digits and underscores.
struct Phone125 {
    const char* name;
    bool gyroscope;
    bool enableFails;
    Mode resolved;
};

class Level125Solve : public ::testing::TestWithParam<Phone125> {};

// The cycle is red, yellow, blue; the balls stand red, blue, yellow.
TEST_P(Level125Solve, EachBallIntoAWallOfItsColourBreaksThemAllAndWins) {
    const Phone125& phone = GetParam();
    LevelHarness harness(Phone(phone.gyroscope, phone.enableFails));
    ASSERT_TRUE(harness.LevelOpen());
    // Turn relies on this mode to choose its sensor.
    ASSERT_EQ(LevelOf().ResolvedInputMode(), phone.resolved);
    EXPECT_EQ(harness.Get("Wall0").GetComponent<Engine::SpriteRenderer>()->GetColor(), Palette::WHITE);

    TurnUntil(harness, 0);
    DragInto(harness, "Ball0", "Wall0");
    EXPECT_EQ(LevelOf().BrokenWallsCount(), 1);
    EXPECT_FALSE(Visible(harness, "Wall0"));
    EXPECT_FALSE(Visible(harness, "Ball0"));
    // Index 1 is yellow, the colour of Ball2. Any unbroken wall would do, as they all show the
    // same colour.
    TurnUntil(harness, 1);
    DragInto(harness, "Ball2", "Wall1");
    EXPECT_EQ(LevelOf().BrokenWallsCount(), 2);
    TurnUntil(harness, 2);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    DragInto(harness, "Ball1", "Wall2");
    EXPECT_EQ(LevelOf().BrokenWallsCount(), 3);
    // The win is at once; turning after it changes nothing.
    Turn(harness);
    // Without the completed flag this turn would have wrapped the index from 2 to 0.
    EXPECT_EQ(LevelOf().CurrentColorIndex(), 2);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Sensors, Level125Solve,
                         ::testing::Values(Phone125{"Gyroscope", true, false, Mode::Gyroscope},
                                           Phone125{"NoGyroscope", false, false, Mode::Accelerometer},
                                           Phone125{"GyroscopeCannotBeEnabled", true, true,
                                                    Mode::Accelerometer}),
                         [](const auto& info) { return std::string(info.param.name); });

// Breaks one pair first, so the reset has a hidden wall and ball to bring back as well as the ball
// that went wrong.
TEST(Level125Test, AWrongColourShakesTheWallAndHalfASecondLaterEveryWallAndBallIsBack) {
    LevelHarness harness(Phone(true));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    TurnUntil(harness, 0);
    DragInto(harness, "Ball0", "Wall0");
    ASSERT_EQ(LevelOf().BrokenWallsCount(), 1);
    // Drops the sounds of the first break, leaving only what the wrong touch plays.
    Engine::Audio::Silent().ClearRecord();

    // Taken before the touch: the wall has to shake away from its place and return to it exactly.
    const glm::vec3 wallAt = harness.Get("Wall1").GetTransform().Position();
    const glm::vec3 ballStart = harness.Get("Ball1").GetTransform().Position();
    DragInto(harness, "Ball1", "Wall1");  // blue into red
    EXPECT_TRUE(LevelOf().IsReseting());
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().wrongColorSFX).size(), 1u);
    EXPECT_NE(harness.Get("Wall1").GetTransform().Position(), wallAt) << "the wall shakes";
    // The count falls to zero only with the reset, not at the wrong touch.
    EXPECT_EQ(LevelOf().BrokenWallsCount(), 1);
    // Turns and touches count for nothing meanwhile.
    Turn(harness);
    // The spin fell into the pending reset and was ignored. Turn then ran past the 0.5 s delay, so
    // the reset is already done here.
    EXPECT_EQ(LevelOf().CurrentColorIndex(), -1) << "the reset after 0.5 s starts from white";

    EXPECT_FALSE(LevelOf().IsReseting());
    EXPECT_EQ(LevelOf().BrokenWallsCount(), 0);
    EXPECT_TRUE(Visible(harness, "Wall0"));
    EXPECT_TRUE(Visible(harness, "Ball0"));
    EXPECT_EQ(harness.Get("Wall1").GetTransform().Position(), wallAt);
    EXPECT_EQ(harness.Get("Wall0").GetComponent<Engine::SpriteRenderer>()->GetColor(), Palette::WHITE);
    EXPECT_NEAR(glm::length(harness.Get("Ball1").GetTransform().Position() - ballStart), 0.0f, 1e-3f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The start is back: red again after one turn breaks the first wall.
    Turn(harness);
    EXPECT_EQ(LevelOf().CurrentColorIndex(), 0);
    DragInto(harness, "Ball0", "Wall0");
    EXPECT_EQ(LevelOf().BrokenWallsCount(), 1);
}

TEST(Level125Test, ABallLetGoAwayFromTheWallsGoesHomeWithoutFeedback) {
    LevelHarness harness(Phone(true));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const glm::vec3 start = harness.Get("Ball2").GetTransform().Position();
    // The release point at y = -1.2 lies well below the walls, whose lower edge is at 1.0 - 0.9 =
    // 0.1.
    harness.Drag(harness.ScreenPointOf(harness.Get("Ball2")), harness.ScreenPointOfWorld({1.0f, -1.2f, 0.0f}),
                 20);
    // Longer than the 0.3 s slide home.
    harness.RunFor(0.5);
    EXPECT_NEAR(glm::length(harness.Get("Ball2").GetTransform().Position() - start), 0.0f, 1e-3f);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 0u);
}

// Samples one frame each unless told; how many colour steps they make.
struct Sample {
    glm::vec3 value;
    int frames = 1;
};
// With accelerationAtBoot off, the first sample is also the first reading the level gets.
struct TurnCase {
    const char* name;
    bool gyroscope;
    bool accelerationAtBoot;
    std::vector<Sample> samples;
    int steps;
};

class Level125TurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(Level125TurnTest, StepsTheColourAtMostOncePerCooldown) {
    const TurnCase& c = GetParam();
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // A reference is enough here, since the parameter lives as long as the test.
    options.deviceAtBoot = [&c](Engine::DeviceState& device) {
        device.hasGyroscope = c.gyroscope;
        if (c.accelerationAtBoot) {
            device.acceleration = UPRIGHT;
        }
    };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    // With a reading at boot, these frames seed the filter with the upright pose before the
    // samples begin.
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    for (const Sample& sample : c.samples) {
        if (c.gyroscope) {
            harness.Device().rotationRateUnbiased = sample.value;
        } else {
            harness.Device().acceleration = sample.value;
        }
        harness.Frames(sample.frames);
    }
    // Each step plays the colour sound once, so the plays count the steps even if the index should
    // wrap.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().colorChangeSFX).size(), static_cast<size_t>(c.steps));
    // Holds for up to three steps in a cycle of three: none leaves -1, and three end on 2.
    EXPECT_EQ(LevelOf().CurrentColorIndex(), c.steps - 1);
}

// Frames last 1/60 s, so the cooldown is about 30 of them. A spin of 70 frames steps at 0, 0.5 and
// 1.0 s, one of 29 only at the start. After 35 swung frames the filter has moved on only a few
// times and is about halfway, so going back shifts it by roughly 0.2, under 0.35. After 60 it has
// nearly arrived and the way back shifts it by about 0.37.
INSTANTIATE_TEST_SUITE_P(
    Samples, Level125TurnTest,
    ::testing::Values(
        TurnCase{"SpinHeldForASecondStepsTwiceAndAgainAtTheCooldown", true, true, {{FAST_TURN, 70}}, 3},
        TurnCase{"SpinHeldJustUnderTheCooldownStepsOnce", true, true, {{FAST_TURN, 29}}, 1},
        TurnCase{"SpinAtTheThresholdIsNoTurn", true, true, {{{0.0f, 3.0f, 0.0f}, 40}}, 0},
        TurnCase{"SpinOverTheThresholdOnTwoAxes", true, true, {{{2.2f, 2.2f, 0.0f}, 2}}, 1},
        TurnCase{"SwingCounts", false, true, {{SWUNG, 1}}, 1},
        TurnCase{"SwingAndBackInsideTheCooldownCountsOnce", false, true, {{SWUNG, 10}, {UPRIGHT, 10}}, 1},
        // The reading is not filtered during the cooldown: the swing settles only after it.
        TurnCase{"SwingAndBackAfterTheCooldownCountsTwice", false, true, {{SWUNG, 60}, {UPRIGHT, 5}}, 2},
        TurnCase{"BackTooSoonAfterTheCooldownIsNoTurn", false, true, {{SWUNG, 35}, {UPRIGHT, 5}}, 1},
        TurnCase{"SmallSwingIsNoTurn", false, true, {{{2.0f, -1.0f, 0.0f}, 20}}, 0},
        TurnCase{"TheFirstReadingOnlySeeds", false, false, {{SWUNG, 20}}, 0},
        TurnCase{"TheFirstReadingSeedsThenASwingCounts", false, false, {{UPRIGHT, 2}, {SWUNG, 1}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Level125Test, TheFirstAccelerometerReadingAfterAResetNeverCounts) {
    LevelHarness harness(Phone(false));
    ASSERT_TRUE(harness.LevelOpen());
    Turn(harness);  // swung, red
    ASSERT_EQ(LevelOf().CurrentColorIndex(), 0);
    // Needed for the check to mean something: from a settled swung pose, coming upright would
    // count as a turn if the old value were kept.
    harness.RunFor(1.0);  // the smoothed reading settles on the swung pose
    // Blue into red, so the wrong touch starts the reset.
    DragInto(harness, "Ball1", "Wall0");
    ASSERT_TRUE(LevelOf().IsReseting());
    // The phone comes back upright during the reset: the next reading starts afresh, no turn.
    harness.Device().acceleration = UPRIGHT;
    // Covers the 0.5 s delay and leaves a second for readings in the new pose.
    harness.RunFor(1.5);
    EXPECT_FALSE(LevelOf().IsReseting());
    EXPECT_EQ(LevelOf().CurrentColorIndex(), -1);
    // Shows that the filter was seeded upright: a swing from there counts at once.
    harness.Device().acceleration = SWUNG;
    harness.Frames(1);
    EXPECT_EQ(LevelOf().CurrentColorIndex(), 0);
}

TEST(Level125Rules, ColoursMatchWithinAToleranceOnEachChannelAndIgnoreAlpha) {
    const Engine::Color red{0.9f, 0.3f, 0.2f, 1.0f};
    struct Case {
        Engine::Color other;
        bool match;
    };
    // The limit is 0.15 on each channel. The third row differs by 0.14 on all three and still
    // matches, as differences are not added up; the last three rows each go past it on one
    // channel, by 0.16 or 0.17. The second row differs in alpha alone.
    const Case cases[] = {
        {red, true},
        {{0.9f, 0.3f, 0.2f, 0.0f}, true},
        {{0.76f, 0.44f, 0.06f, 1.0f}, true},
        {{0.74f, 0.3f, 0.2f, 1.0f}, false},
        {{0.9f, 0.47f, 0.2f, 1.0f}, false},
        {{0.9f, 0.3f, 0.37f, 1.0f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level125::IsColorApproximate(red, c.other), c.match)
            << c.other.r << " " << c.other.g << " " << c.other.b;
    }
}

}  // namespace
