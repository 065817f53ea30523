/*
 * Plays level 195's built scene in a harness with a simulated phone and checks how turning leads
 * to loose sticks, a win or a logged error. A test opens the scene through a shared helper, which
 * can change the level before it starts, then turns the phone and reads the level's counters. The
 * main winning run is repeated for each input case, while the other tests fix one source, since
 * they are about counting, flat readings or setup.
 */
#include "game/levels/101-200/Level195/Level195.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "engine/device/DeviceState.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhoneTurn.h"
#include "tests/support/TheComponent.h"
#include "tests/support/TurnInputModes.h"

namespace {

using Plumwick::Levels::Level195;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TurnInputCase;
using Phone = Plumwick::Testing::PhoneTurn;
using Mode = Level195::RotationInputMode;

constexpr int LEVEL_ID = 195;
constexpr int STICKS = 4;
// Turns seconds into single frames: the flat phone test steps 4.0 * 60 = 240 of them.
constexpr double FPS = 60.0;

// Looks the level up on each call instead of keeping a reference, since the loop over error cases
// opens a new harness, and with it a new level, on each pass.
Level195& LevelOf() {
    return Plumwick::Testing::TheComponent<Level195>();
}

// The scene as built, on the case's device, with a test's change to the level before it starts.
LevelHarness::Options Opened(const TurnInputCase& setup, std::function<void(Level195&)> change = {}) {
    return Plumwick::Testing::OpenedWithTurnInput<Level195>(LEVEL_ID, &Plumwick::Levels::BuildLevel195Scene,
                                                            setup, std::move(change));
}

// Off the ball and trailing.
bool StickFlying(LevelHarness& harness, int index) {
    Engine::SceneObject& stick = harness.Get("Stick" + std::to_string(index + 1));
    const bool trailing = stick.GetComponent<Plumwick::Tools::TraceMaker>()->IsActive();
    // The two signs of a loose stick have to agree: its trail is active exactly when it has lost
    // its parent. A mismatch is reported under the stick's name, and the test goes on.
    EXPECT_EQ(trailing, stick.GetTransform().Parent() == nullptr) << stick.Name();
    return trailing;
}

class Level195InputTest : public ::testing::TestWithParam<TurnInputCase> {};

TEST_P(Level195InputTest, FourFullTurnsKnockOffTheSticksOneByOneAndWin) {
    const TurnInputCase& setup = GetParam();
    LevelHarness harness(Opened(setup));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_EQ(LevelOf().ResolvedInputMode(), setup.readsGyroscope ? Mode::Gyroscope : Mode::Accelerometer);
    Phone phone(harness, setup.readsGyroscope);
    // Resting must not count as turning, whichever source is read.
    phone.Rest(0.5);
    EXPECT_EQ(LevelOf().NextStickIndex(), 0);

    // A turn and a bit: one stick off, the rest of the turn kept towards the next.
    phone.Turn(180.0, 2.3);
    // 180 degrees a second for 2.3 seconds is 414 degrees: one lap, with 54 degrees or about 0.94
    // rad left over. The bounds below are wide enough for a source that lags a little.
    EXPECT_EQ(LevelOf().NextStickIndex(), 1);
    EXPECT_TRUE(StickFlying(harness, 0));
    EXPECT_FALSE(StickFlying(harness, 1));
    EXPECT_GT(LevelOf().LapProgressRad(), 0.2f);
    EXPECT_LT(LevelOf().LapProgressRad(), 1.2f);
    EXPECT_FALSE(harness.FinishStatus().has_value());

    // Six seconds add 1080 degrees, three more laps, for 1494 in all. That is 54 past the fourth
    // lap, so the last stick doesn't hang on an exact 1440.
    phone.Turn(180.0, 6.0);
    EXPECT_EQ(LevelOf().NextStickIndex(), STICKS);
    EXPECT_TRUE(LevelOf().Completed());
    // The level already counts as completed here, but the finish status may come later, so the
    // harness runs on for up to ten seconds.
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(InputModes, Level195InputTest,
                         ::testing::ValuesIn(Plumwick::Testing::TURN_INPUT_CASES),
                         Plumwick::Testing::TurnInputCaseName);

const TurnInputCase GYROSCOPE = Plumwick::Testing::GYROSCOPE_PRESENT;
const TurnInputCase ACCELEROMETER = Plumwick::Testing::NO_GYROSCOPE;

TEST(Level195, TurningBackBeforeAFullTurnStartsTheTurnOverButAPauseDoesNot) {
    LevelHarness harness(Opened(GYROSCOPE));
    ASSERT_TRUE(harness.LevelOpen());
    Phone phone(harness, true);
    // Three quarters one way, three quarters back: 540° turned, no full turn one way.
    phone.Turn(270.0, 1.0);
    phone.Turn(-270.0, 1.0);
    EXPECT_EQ(LevelOf().NextStickIndex(), 0);
    // The reversal drops the first 270 degrees and the way back builds its own, so progress ends
    // near 4.71 rad, neither cancelled to 0 nor summed to 9.42.
    EXPECT_NEAR(LevelOf().LapProgressRad(), 270.0f * Engine::Mathf::DEG2RAD, 0.1f);
    // After a pause the turn goes on, whichever way.
    phone.Rest(0.5);
    // Half a second adds 135 degrees to the 270 kept through the pause, 405 in all, so a stick
    // goes although this turn runs against the last one. Without the rest, the change of direction
    // would have started the lap over.
    phone.Turn(270.0, 0.5);
    EXPECT_EQ(LevelOf().NextStickIndex(), 1);
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

TEST(Level195, APhoneLyingFlatGivesNoTurn) {
    LevelHarness harness(Opened(ACCELEROMETER));
    ASSERT_TRUE(harness.LevelOpen());
    // Laid down flat first: the smoothed reading passes through the plane on its way there.
    harness.Device().acceleration = glm::vec3(0.0f, 0.0f, -1.0f);
    harness.RunFor(2.0);
    // The baseline is taken after the reading has settled, so turning counted while the phone was
    // being laid down doesn't matter.
    const float startAngle = LevelOf().BallAngleDeg();
    const float startProgress = LevelOf().LapProgressRad();
    for (int i = 0; i < static_cast<int>(4.0 * FPS); ++i) {
        // Gravity into the screen, with a small wobble in the plane.
        const double radians = i * 0.2;
        // The wobble's size in the plane is 0.1, below the level's minimum of 0.2, so its
        // direction has to be ignored. That direction sweeps 0.2 rad a frame, 48 rad or over seven
        // turns in the whole loop, and would show up clearly if it were read.
        harness.Device().acceleration = glm::vec3(0.1f * std::cos(radians), 0.1f * std::sin(radians), -0.99f);
        harness.Frames(1);
    }
    EXPECT_EQ(LevelOf().NextStickIndex(), 0);
    EXPECT_FLOAT_EQ(LevelOf().LapProgressRad(), startProgress);
    EXPECT_FLOAT_EQ(LevelOf().BallAngleDeg(), startAngle);
}

TEST(Level195, EmptyStickEntriesTakeATurnEachAndFewerSticksWinSooner) {
    CapturingLogSink log;
    LevelHarness harness(Opened(GYROSCOPE, [](Level195& level) {
        // Only the level's list shrinks; the other two sticks stay in the scene as children of the
        // ball.
        level._sticks.resize(2);
        level._sticks[0] = nullptr;
    }));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_TRUE(log.Contains("Level195: Expected 4 sticks but got 2. Win may happen early."));
    EXPECT_TRUE(log.Contains("Level195: Stick index 0 is NULL in Inspector. It will be skipped."));
    Phone phone(harness, true);
    // 396 degrees: the first lap is spent on the empty entry and 36 degrees carry over.
    phone.Turn(360.0, 1.1);
    EXPECT_EQ(LevelOf().NextStickIndex(), 1);
    EXPECT_FALSE(StickFlying(harness, 1)) << "the empty entry throws nothing";
    // The second lap takes the last entry of the shortened list, which wins after two turns
    // instead of four.
    phone.Turn(360.0, 1.0);
    EXPECT_TRUE(StickFlying(harness, 1));
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST(Level195, AMissingBallOrNoSticksLogsItsErrorAndSwitchesTheLevelOff) {
    const struct {
        const char* error;
        std::function<void(Level195&)> change;
    } cases[] = {
        {"Level195: BallRoot missing.", [](Level195& level) { level._ballRoot = nullptr; }},
        {"Level195: Sticks missing.", [](Level195& level) { level._sticks.clear(); }},
    };
    for (const auto& c : cases) {
        // Created before the harness so that it catches what the level logs while starting, and
        // anew on each pass so that the count of one belongs to this case alone.
        CapturingLogSink log;
        LevelHarness harness(Opened(GYROSCOPE, c.change));
        ASSERT_TRUE(harness.LevelOpen()) << c.error;
        EXPECT_EQ(log.Count(c.error), 1u) << c.error;
        EXPECT_FALSE(LevelOf().Enabled()) << c.error;
        Phone phone(harness, true);
        // 1800 degrees is five laps, more than enough to win if the level were still running.
        phone.Turn(360.0, 5.0);
        EXPECT_EQ(LevelOf().NextStickIndex(), 0) << c.error;
        EXPECT_FALSE(harness.FinishStatus().has_value()) << c.error;
    }
}

}  // namespace
