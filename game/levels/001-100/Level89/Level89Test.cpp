/*
 * Plays level 89 by circling a simulated finger around the dials and checks when they lock, where
 * they end up and when the level is won. TurnDial does the playing: it reads the arrow's present
 * angle, drags along GripAt points to the wanted angle and, unless told to hold, lets go. The
 * wanted angle mostly comes from TargetDegrees, at times with a few degrees added to test the
 * tolerance. All helpers read the live level, so a harness must have opened it first.
 */
#include "game/levels/001-100/Level89/Level89.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level89;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 89;
constexpr const char* SLIDE_SET_SFX = "89_Slide_Set";
constexpr float DEGREES = 57.29578f;
// Where the finger circles a dial, inside its collider.
constexpr float GRIP_RADIUS = 0.8f;
// Short steps make the finger follow the circle closely instead of cutting across the dial.
constexpr float STEP_DEGREES = 3.0f;

Level89& LevelOf() {
    return Plumwick::Testing::TheComponent<Level89>();
}

glm::vec3 CentreOf(size_t dial) {
    return LevelOf().dials[dial].root->GetTransform().Position();
}

// Takes local up as the arrow's direction, which holds for the built dials because they keep the
// default direction and no offset. The result lies between -180 and 180, so differences have to be
// wrapped before they are compared.
float ArrowDegrees(size_t dial) {
    const glm::vec3 up = LevelOf().dials[dial].root->GetTransform().TransformDirection({0.0f, 1.0f, 0.0f});
    return std::atan2(up.y, up.x) * DEGREES;
}

// The direction from the dial to the number it must point at.
float TargetDegrees(LevelHarness& harness, size_t dial) {
    const glm::vec3 centre = CentreOf(dial);
    const glm::vec3 number =
        harness.Get("Number" + std::to_string(LevelOf().dials[dial].targetNumber)).GetTransform().Position();
    return std::atan2(number.y - centre.y, number.x - centre.x) * DEGREES;
}

// Zero degrees is to the right of the centre and 90 above it: for a dial at (-1.3, 0.15), 90 gives
// (-1.3, 0.95). The collider reaches 0.895, so a grip at 0.8 is still on the dial.
glm::vec3 GripAt(size_t dial, float degrees) {
    const glm::vec3 centre = CentreOf(dial);
    return centre + GRIP_RADIUS * glm::vec3(std::cos(degrees / DEGREES), std::sin(degrees / DEGREES), 0.0f);
}

// The finger presses over the arrow and circles the dial the short way until the arrow points at
// `toDegrees`; it lets go there unless told to hold.
void TurnDial(LevelHarness& harness, size_t dial, float toDegrees, bool release = true) {
    float at = ArrowDegrees(dial);
    // Wraps the difference to at most half a turn either way: from 170 to -170 the plain
    // difference is -340, the wrapped one 20.
    float sweep = std::remainder(toDegrees - at, 360.0f);
    harness.Press(harness.ScreenPointOfWorld(GripAt(dial, at)));
    while (std::abs(sweep) > 1e-3f) {
        // Full steps in the direction of the sweep, then whatever is left: a sweep of 7 goes 3, 3,
        // 1. The last step therefore ends on the wanted angle without overshooting.
        const float step = std::abs(sweep) < STEP_DEGREES ? sweep : std::copysign(STEP_DEGREES, sweep);
        at += step;
        sweep -= step;
        harness.MoveTo(harness.ScreenPointOfWorld(GripAt(dial, at)));
    }
    if (release) {
        harness.Release(harness.ScreenPointOfWorld(GripAt(dial, at)));
    }
    // The level judges a dial in its update, so it needs frames after the release before a test
    // looks at the result.
    harness.Frames(2);
}

class Level89Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level89Solve, PointingEveryArrowAtItsNumberLocksTheDialsAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_EQ(LevelOf().dials.size(), 4u);
    // Gives the level time to solve a dial that already stands on its number, which the loop below
    // would then report.
    harness.Frames(2);
    for (const Level89::Dial& dial : LevelOf().dials) {
        EXPECT_FALSE(dial.IsSolved) << "no dial starts on its number";
    }
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    for (size_t dial = 0; dial < 4; ++dial) {
        // Two degrees off on purpose: inside the tolerance of five, but leaving the snap something
        // to correct.
        TurnDial(harness, dial, TargetDegrees(harness, dial) + 2.0f);
        EXPECT_TRUE(LevelOf().dials[dial].IsSolved) << "dial " << dial;
        EXPECT_FALSE(LevelOf().dials[dial].rotator->isActive) << "dial " << dial;
        // The level must stay open until the last dial, so the lock is checked after each of the
        // first three.
        if (dial < 3) {
            EXPECT_FALSE(LevelOf().Locked());
        }
    }
    EXPECT_TRUE(LevelOf().Locked());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(SLIDE_SET_SFX).size(), 4u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 4u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level89Solve, ::testing::Values("en", "ar"));

// How far from the number the dial is let go, with the sign giving the side, and whether it should
// lock.
struct AimCase {
    float offDegrees;
    bool solves;
};

class Level89Tolerance : public ::testing::TestWithParam<AimCase> {};

// A dial let go within five degrees of its number snaps exactly onto it; farther off it stays free.
TEST_P(Level89Tolerance, ADialLetGoWithinFiveDegreesSnapsOntoItsNumber) {
    const AimCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const float target = TargetDegrees(harness, 0);
    TurnDial(harness, 0, target + c.offDegrees);
    const Level89::Dial& dial = LevelOf().dials[0];
    EXPECT_EQ(dial.IsSolved, c.solves) << c.offDegrees;
    // Runs past the end of the snap, so that the angle is not measured halfway through the turn.
    harness.RunFor(dial.snapDuration + 0.1);
    const float error = std::abs(std::remainder(ArrowDegrees(0) - target, 360.0f));
    if (c.solves) {
        EXPECT_LT(error, 0.2f) << "snapped onto the number";
        // A real attempt to drag the locked dial 40 degrees away; the arrow has to stay on the
        // number.
        TurnDial(harness, 0, target + 40.0f);
        EXPECT_LT(std::abs(std::remainder(ArrowDegrees(0) - target, 360.0f)), 0.2f)
            << "a locked dial no longer turns";
    } else {
        EXPECT_NEAR(error, std::abs(c.offDegrees), 0.5f) << "left where it was let go";
        EXPECT_TRUE(dial.rotator->isActive);
    }
}

// The cases lie close to the limit of five on both sides, 4.8 in and 5.4 out, with some room for
// the small error of a simulated drag. Negative angles check that the side does not matter.
INSTANTIATE_TEST_SUITE_P(Angles, Level89Tolerance,
                         ::testing::Values(AimCase{0.0f, true}, AimCase{4.8f, true}, AimCase{-4.8f, true},
                                           AimCase{5.4f, false}, AimCase{-6.0f, false},
                                           AimCase{25.0f, false}));

TEST(Level89Test, HoldingTheDialOnItsNumberDoesNotSolveItLettingGoDoes) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The arrow points exactly at the number, so the finger still being down is the one thing that
    // keeps the dial from locking.
    TurnDial(harness, 1, TargetDegrees(harness, 1), false);
    harness.Frames(10);
    EXPECT_FALSE(LevelOf().dials[1].IsSolved);
    // Lets go at the arrow's present angle, so the release itself does not turn the dial.
    harness.Release(harness.ScreenPointOfWorld(GripAt(1, ArrowDegrees(1))));
    harness.Frames(2);
    EXPECT_TRUE(LevelOf().dials[1].IsSolved);
}

// A rule test: every built dial has its number on the board, so the first is given a seven by hand.
TEST(Level89Rules, ADialGivenByHandANumberNotOnTheBoardNeverSolvesAndTheLevelCannotBeWon) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Works after the level has started, because the target is looked up afresh on each update.
    // The board ends at six, so the lookup finds nothing.
    LevelOf().dials[0].targetNumber = 7;
    // Pointed at each number of the board in turn and let go there: none of them is its number.
    for (const Level89::NumberRef& number : LevelOf().numbers) {
        const glm::vec3 centre = CentreOf(0);
        const glm::vec3 at = number.worldRef->GetTransform().Position();
        TurnDial(harness, 0, std::atan2(at.y - centre.y, at.x - centre.x) * DEGREES);
        // Shows that the arrow really is on this number, so the dial staying unsolved cannot be
        // put down to poor aim.
        EXPECT_LT(Level89::AimError(LevelOf().dials[0], at), LevelOf().dials[0].tolerance) << number.number;
        EXPECT_FALSE(LevelOf().dials[0].IsSolved) << "pointing at " << number.number;
        EXPECT_TRUE(LevelOf().dials[0].rotator->isActive) << "pointing at " << number.number;
    }
    for (size_t dial = 1; dial < 4; ++dial) {
        TurnDial(harness, dial, TargetDegrees(harness, dial));
    }
    EXPECT_FALSE(LevelOf().dials[0].IsSolved);
    EXPECT_TRUE(LevelOf().dials[3].IsSolved);
    // Three solved dials out of four do not lock the level.
    EXPECT_FALSE(LevelOf().Locked());
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

TEST(Level89Test, WithoutTheSnapADialStaysWhereItWasLetGoSilentlyButStillLocksAndLightsItsNumber) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Read at the moment a dial is solved, so it can still be switched off once the level is open.
    LevelOf().dials[2].snapWhenCorrect = false;
    Engine::Audio::Silent().ClearRecord();
    const float target = TargetDegrees(harness, 2);
    TurnDial(harness, 2, target + 3.0f);
    // Longer than the 0.15 s that the number's colour change takes, so the colour read below is
    // the final one.
    harness.RunFor(0.3);
    EXPECT_TRUE(LevelOf().dials[2].IsSolved);
    EXPECT_FALSE(LevelOf().dials[2].rotator->isActive);
    // Still three degrees off, with the sign kept; a snap would have brought this to about zero.
    EXPECT_NEAR(std::remainder(ArrowDegrees(2) - target, 360.0f), 3.0f, 0.5f);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(SLIDE_SET_SFX).empty());
    // The third dial shows 1+2, so the number to light up is three. Green tells the colours apart
    // well: about 0.54 when idle against 0.91 for the dial colour.
    const Engine::Color lit = harness.Get("Number3").GetComponent<Engine::TextRenderer>()->GetColor();
    EXPECT_NEAR(lit.g, LevelOf().idleDialColor.g, 0.02f) << "the number takes the dial colour";
}

}  // namespace
