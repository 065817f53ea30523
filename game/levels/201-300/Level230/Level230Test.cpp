/*
 * Plays the built level with simulated phone turns and taps, and checks it through its getters,
 * the objects' angles and positions, and the recorded sounds and haptics. The parameterised test
 * solves the puzzle once for each input case, while the others use the gyroscope and look at a
 * blocked ball, at which part turns, and at the colours. Several tests first let the level's
 * half-second delayed selection pass, so that their own taps come after it.
 */
#include "game/levels/201-300/Level230/Level230.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/device/HapticPreset.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "tests/support/ColorChecks.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhoneTurn.h"
#include "tests/support/TheComponent.h"
#include "tests/support/TurnInputModes.h"

namespace {

using Plumwick::Levels::Level230;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::Alpha;
using Plumwick::Testing::ExpectColorNear;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::PhoneTurn;
using Plumwick::Testing::TurnInputCase;
using Mode = Level230::RotationInputMode;

constexpr int LEVEL_ID = 230;
// Has to match the level's default thudPlace. With a stale name the check that nothing was touched
// would pass without proving anything.
constexpr const char* THUD = "93_Thud_Place_Set";
constexpr const char* TELEPORT = "131_Warp_Teleport_Flare";

Level230& LevelOf() {
    return Plumwick::Testing::TheComponent<Level230>();
}

// The scene as built, on the case's device, with a test's change to the level before it starts.
LevelHarness::Options Opened(const TurnInputCase& setup, std::function<void(Level230&)> change = {}) {
    return Plumwick::Testing::OpenedWithTurnInput<Level230>(LEVEL_ID, &Plumwick::Levels::BuildLevel230Scene,
                                                            setup, std::move(change));
}

const TurnInputCase GYROSCOPE = Plumwick::Testing::GYROSCOPE_PRESENT;

// part counts from 0 but the objects are named from 1, so part 0 reads Part1Root. The root is read
// because that is the object the level turns.
float ArmAngle(LevelHarness& harness, int part) {
    return harness.Get("Part" + std::to_string(part + 1) + "Root").GetTransform().EulerAngles().z;
}

// Turned by `degrees` over a second, then held still while a smoothed reading settles.
void TurnBy(PhoneTurn& phone, double degrees) {
    // The first argument acts as a rate in degrees per second, so over one second it equals the
    // total turn.
    phone.Turn(degrees, 1.0);
    phone.Rest(0.5);
}

float BallY(LevelHarness& harness) {
    return harness.Get("Ball").GetTransform().Position().y;
}

class Level230InputTest : public ::testing::TestWithParam<TurnInputCase> {};

TEST_P(Level230InputTest, TurningEveryArmOutOfTheWayLetsTheBallRiseAndWin) {
    const TurnInputCase& setup = GetParam();
    LevelHarness harness(Opened(setup));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    EXPECT_EQ(LevelOf().ResolvedInputMode(), setup.readsGyroscope ? Mode::Gyroscope : Mode::Accelerometer);
    PhoneTurn phone(harness, setup.readsGyroscope);
    // Outlasts the 0.5 second delay, so the delayed Select(0) has run before the taps begin.
    phone.Rest(0.6);
    EXPECT_EQ(LevelOf().SelectedIndex(), 0);

    // Each arm swings up, off the ball's column: the lower two one way, the middle one the other.
    const double turns[] = {95.0, -95.0, 95.0};
    for (int part = 0; part < 3; ++part) {
        harness.Tap("Part" + std::to_string(part + 1));
        EXPECT_EQ(LevelOf().SelectedIndex(), part);
        const float before = ArmAngle(harness, part);
        TurnBy(phone, turns[part]);
        // DeltaAngle takes the short way round, so a wrap at 360 does not spoil the difference.
        // The sign is dropped here, so this checks the size of the turn and not its direction.
        // Even 8 degrees short, at 87, an arm still clears the ball.
        EXPECT_NEAR(std::abs(Engine::Mathf::DeltaAngle(before, ArmAngle(harness, part))), 95.0f, 8.0f)
            << "part " << part;
    }
    const float startY = BallY(harness);
    harness.Tap("Ball");
    EXPECT_TRUE(LevelOf().BallMoving());
    harness.FramesUntil([] { return LevelOf().Won(); }, 180);
    ASSERT_TRUE(LevelOf().Won());
    // There is no upper bound, because the ball stops in the first frame at or past its target and
    // may overshoot a little.
    EXPECT_GE(BallY(harness), startY + LevelOf()._ballMoveUpUnits - 0.01f);
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(THUD).empty()) << "the ball touched nothing";
    // The level asks for this sound in every frame above the teleport height, so the number of
    // plays is left open; the same goes for the haptic below.
    EXPECT_FALSE(Engine::Audio::Silent().PlaysOf(TELEPORT).empty());
    EXPECT_GT(haptics.PresetCount(Engine::HapticPreset::Success), 0u);
}

INSTANTIATE_TEST_SUITE_P(InputModes, Level230InputTest,
                         ::testing::ValuesIn(Plumwick::Testing::TURN_INPUT_CASES),
                         Plumwick::Testing::TurnInputCaseName);

TEST(Level230, ABlockedBallReturnsToItsStartAndIgnoresTapsUntilBack) {
    LevelHarness harness(Opened(GYROSCOPE));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.6);
    const float startY = BallY(harness);
    const float armAngle = ArmAngle(harness, 0);
    harness.Tap("Ball");
    // Stops at the first thud, while the ball has barely begun its one-second return, so the
    // checks that follow see the state right after the hit.
    harness.FramesUntil([] { return !Engine::Audio::Silent().PlaysOf(THUD).empty(); }, 120);
    ASSERT_EQ(Engine::Audio::Silent().PlaysOf(THUD).size(), 1u) << "the lowest arm stops the ball";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u);
    EXPECT_FALSE(LevelOf().BallMoving());
    // Contact comes about 1.22 units up, so 2 units leaves room for a frame's travel yet stays
    // below the second arm.
    EXPECT_LT(BallY(harness), startY + 2.0f);

    // On its way back a tap does not send it up again.
    harness.Tap("Ball");
    EXPECT_FALSE(LevelOf().BallMoving());
    // Longer than the one-second return, so the tween has finished and the toucher is active
    // again.
    harness.RunFor(1.2);
    EXPECT_NEAR(BallY(harness), startY, 1e-3f);
    EXPECT_FLOAT_EQ(ArmAngle(harness, 0), armAngle) << "the parts keep their angles";
    EXPECT_FALSE(harness.FinishStatus().has_value());

    // Back at the start it can be sent again.
    harness.Tap("Ball");
    EXPECT_TRUE(LevelOf().BallMoving());
    // The second climb needs only about 0.15 seconds to reach the arm. A total of exactly two
    // thuds shows that each climb gave one hit.
    harness.RunFor(1.0);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(THUD).size(), 2u);
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

TEST(Level230, OnlyTheSelectedPartTurnsAndTurningStartsBeforeTheFirstSelection) {
    LevelHarness harness(Opened(GYROSCOPE));
    ASSERT_TRUE(harness.LevelOpen());
    PhoneTurn phone(harness, true);
    // Part 1 turns from the first frame, before it is picked.
    phone.Turn(60.0, 0.5);
    // 60 degrees per second for half a second makes 30. The arm started at 0, so its angle is the
    // turn itself.
    EXPECT_NEAR(ArmAngle(harness, 0), 30.0f, 2.0f);
    // Carries the clock past the delayed selection of part 1, which would otherwise fall after the
    // tap on part 2.
    phone.Rest(0.2);
    harness.Tap("Part2");
    const float first = ArmAngle(harness, 0);
    TurnBy(phone, -45.0);
    EXPECT_FLOAT_EQ(ArmAngle(harness, 0), first);
    // The second arm starts at 180 and should end near 135. The signed difference also checks the
    // direction of the turn.
    EXPECT_NEAR(Engine::Mathf::DeltaAngle(180.0f, ArmAngle(harness, 1)), -45.0f, 2.0f);
    // Never picked, so the level has not written its angle and it still has the value from the
    // scene.
    EXPECT_FLOAT_EQ(ArmAngle(harness, 2), 0.0f);
}

TEST(Level230, SelectionColoursComeFromTheirTextsOrTheDefaults) {
    const Engine::Color normalDefault{0.80784315f, 0.27058825f, 0.5137255f, 1.0f};
    const Engine::Color selectedDefault{1.0f, 0.5529412f, 0.73333335f, 1.0f};
    const Engine::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    const Engine::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    // The first row's texts spell the default colours, so it cannot tell parsing from falling
    // back; the green and blue row does, and its second text also carries an alpha pair. The last
    // two rows hold an empty text, a colour name, a wrong number of digits and digits that are not
    // hexadecimal, which all end in the defaults.
    const struct {
        const char* normalHex;
        const char* selectedHex;
        Engine::Color normal;
        Engine::Color selected;
    } cases[] = {
        {"#CE4583", "#FF8DBB", normalDefault, selectedDefault},
        {"#00FF00", "#0000FFFF", green, blue},
        {"", "pink", normalDefault, selectedDefault},
        {"#12345", "#GGGGGG", normalDefault, selectedDefault},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.normalHex) + " / " + c.selectedHex);
        // The texts are read once, in Start, so every row needs a fresh level with its texts set
        // beforehand.
        LevelHarness harness(Opened(GYROSCOPE, [&c](Level230& level) {
            level._normalHex = c.normalHex;
            level._selectedHex = c.selectedHex;
        }));
        ASSERT_TRUE(harness.LevelOpen());
        harness.RunFor(0.6);
        // Moves the selection from part 1 to part 3, so Select has painted part 1 back to normal
        // and part 3 selected. Part 2 would show just the colour the scene gave it.
        harness.Tap("Part3");
        const auto colorOf = [&harness](const char* name) {
            return harness.Get(name).GetComponent<Engine::SpriteRenderer>()->GetColor();
        };
        const Engine::Color normal = colorOf("Part1");
        const Engine::Color selected = colorOf("Part3");
        for (const auto& [shown, expected] : {std::pair{normal, c.normal}, std::pair{selected, c.selected}}) {
            ExpectColorNear(shown, expected, 1e-3f, "", Alpha::Compared);
        }
    }
}

}  // namespace
