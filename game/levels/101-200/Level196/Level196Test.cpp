/*
 * Plays level 196 through the harness with simulated finger drags and checks how it answers: the
 * win, which rims of the big ring stand, and the hit sound with its haptic. Each test opens its
 * own harness, stops if the level did not open, and lets it run 0.5 before the first touch. Drag
 * carries the gestures: it returns the finger's position, so a later call can carry on the same
 * touch and the test can look at the scene in between.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level196/Level196.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/HeldDrag.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level196;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::DragAndHold;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 196;
constexpr const char* HIT_SFX = "196_Hit";
constexpr const char* PASS_SFX = "196_Pass";
// Straight above and below the big ring, and its centre.
const glm::vec2 ABOVE{0.0f, 1.0f};
const glm::vec2 BELOW{0.0f, -2.75f};
// Down the left side, clear of the rim and of the peg.
constexpr float LEFT_WAY = -1.6f;
const glm::vec2 CENTRE{0.0f, -1.0f};
constexpr float RIM = 1.25f - 0.07f;

glm::vec3 At(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Reads the silent backend's record of plays. Tests that expect a fixed count such as 0 or 1 rely
// on that record being empty when they begin; the others take a count first and compare with it.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

bool Shown(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).ActiveSelf();
}

// The piece dragged along the waypoints, or the finger already holding it moved on from `held`.
glm::vec3 Drag(LevelHarness& harness, const std::string& piece, const std::vector<glm::vec2>& waypoints,
               bool release = true, std::optional<glm::vec3> held = std::nullopt) {
    // Without `held` the touch begins at the piece's own position. With it, alreadyDown is set, so
    // the finger goes on from there and no second press is made. The piece is looked up in both
    // cases, because the argument of value_or is evaluated first.
    const glm::vec3 finger = DragAndHold(
        harness, held.value_or(At(harness, piece)), waypoints,
        {.release = release, .alreadyDown = held.has_value(), .worldStep = 0.08f, .holdFrames = 20});
    if (release) {
        harness.Frames(2);
    }
    // The finger and the piece can be apart, for instance when a rim stops the ball, so a
    // continued drag needs this point and not the piece's position.
    return finger;
}

TEST(Level196Test, TheBallDraggedDownThroughTheBigRingFromAboveWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    Level196& level = TheComponent<Level196>();
    EXPECT_FALSE(Shown(harness, "BigRingUpper"));
    EXPECT_FALSE(Shown(harness, "BigRingLower"));

    // The first half stops at y 0.5, above the ring's top at about -1.0 + 1.18 = 0.18, and keeps
    // the finger down, so the rims can be checked before the ball goes in.
    const glm::vec3 finger = Drag(harness, "Ball", {ABOVE, {0.0f, 0.5f}}, false);
    EXPECT_TRUE(Shown(harness, "BigRingLower")) << "from above only the lower rim stands";
    EXPECT_FALSE(Shown(harness, "BigRingUpper"));
    Drag(harness, "Ball", {BELOW}, true, finger);
    EXPECT_LT(At(harness, "Ball").y, CENTRE.y) << "the ball went through, until the won level took the drag";
    EXPECT_TRUE(level.IsLevelCompleted());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    EXPECT_EQ(Plays(PASS_SFX), 1u);
    EXPECT_GE(haptics.PresetCount(Engine::HapticPreset::LightImpact), 1u);
}

// Enters twice and turns back 0.1 short of the centre line at y -1.0: at -0.9 when coming from
// above, at -1.1 when coming from below. The last drag then crosses the whole ring in one
// direction and wins.
TEST(Level196Test, TheBallComingBackOutOnTheSideItEnteredDoesNotWinButGoingOnThroughDoes) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Level196& level = TheComponent<Level196>();

    // In over the centre from above and back up.
    Drag(harness, "Ball", {ABOVE, {CENTRE.x, CENTRE.y + 0.1f}, ABOVE});
    EXPECT_NEAR(At(harness, "Ball").y, ABOVE.y, 0.1f);
    EXPECT_FALSE(level.IsLevelCompleted());
    // In from below and back down.
    Drag(harness, "Ball",
         {{LEFT_WAY, ABOVE.y}, {LEFT_WAY, BELOW.y}, BELOW, {CENTRE.x, CENTRE.y - 0.1f}, BELOW});
    EXPECT_NEAR(At(harness, "Ball").y, BELOW.y, 0.1f);
    EXPECT_FALSE(level.IsLevelCompleted());
    // Gives a wrongly counted pass time to show up before the absence of a finish and of the pass
    // sound is checked.
    harness.RunFor(1.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_EQ(Plays(PASS_SFX), 0u);

    // From below right up through it.
    Drag(harness, "Ball", {ABOVE});
    EXPECT_TRUE(level.IsLevelCompleted());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level196Test, TheBallPushedAtTheRingFromTheSideMeetsBothRimsAndStaysOutside) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Goes down at x -2.3, well outside the ring, then straight right towards the centre. The
    // finger arrives there while the ball is held back.
    Drag(harness, "Ball", {{-2.3f, 1.0f}, {-2.3f, CENTRE.y}, CENTRE}, false);
    EXPECT_TRUE(Shown(harness, "BigRingUpper"));
    EXPECT_TRUE(Shown(harness, "BigRingLower"));
    EXPECT_LT(At(harness, "Ball").x, -RIM) << "stopped at the rim";
    // The touch is lifted where the finger is, at the centre, and not where the ball was stopped.
    harness.Release(harness.ScreenPointOfWorld({CENTRE, 0.0f}));
    harness.Frames(2);
    EXPECT_EQ(harness.Get("Ball").GetComponent<Engine::Rigidbody2D>()->BodyType(),
              Engine::RigidbodyType2D::Kinematic)
        << "a piece let go stands still";
    EXPECT_FALSE(TheComponent<Level196>().IsLevelCompleted());

    // Away from the ring the rims are open again.
    Drag(harness, "Ball", {{-2.3f, CENTRE.y}, {-2.3f, 1.2f}, {-0.5f, 1.4f}});
    EXPECT_FALSE(Shown(harness, "BigRingUpper"));
    EXPECT_FALSE(Shown(harness, "BigRingLower"));
}

TEST(Level196Test, AnObstacleGivesFeedbackOncePerContactAndAgainOnlyAfterADragLeftIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    const glm::vec3 peg = At(harness, "PegLeft");
    // 0.9 to the right of the peg. The ball gets here without a hit, which the ASSERT below
    // confirms, so the counts in the table start from 0.
    const glm::vec2 beside{peg.x + 0.9f, peg.y};
    const glm::vec2 into{peg.x, peg.y};
    Drag(harness, "Ball", {{LEFT_WAY, 1.0f}, {LEFT_WAY, -2.6f}, beside});
    ASSERT_EQ(Plays(HIT_SFX), 0u);

    // Each step: where the finger goes, whether it is lifted there, and the hits heard by then.
    const struct {
        const char* what;
        glm::vec2 to;
        bool release;
        // A running total, not the hits of one step: 1, still 1 after pulling away, then 2.
        size_t hits;
    } steps[] = {
        // Held against it: one hit however long the push lasts.
        {"pushed into the peg", into, false, 1u},
        {"pulled off during the drag", beside, false, 1u},
        {"pushed in again", into, true, 2u},
    };
    std::optional<glm::vec3> held;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const glm::vec3 finger = Drag(harness, "Ball", {step.to}, step.release, held);
        // A lifted finger cannot be continued, so the next step would have to press on the ball
        // again.
        held = step.release ? std::nullopt : std::optional<glm::vec3>(finger);
        EXPECT_EQ(Plays(HIT_SFX), step.hits);
        EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), step.hits);
    }
}

TEST(Level196Test, APieceAtRestIsNotPushedAndAPieceHitAlwaysCounts) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // The ball parked left of the cube, round the outside of the ring.
    Drag(harness, "Ball", {{LEFT_WAY, 1.0f}, {LEFT_WAY, -2.6f}, {-0.3f, -3.6f}});
    const glm::vec3 ball = At(harness, "Ball");
    // Parking the ball may already have caused hits, so only those added by the cube's drag are
    // judged.
    const size_t hits = Plays(HIT_SFX);
    const glm::vec3 cube = At(harness, "Cube");
    // Moves the cube sideways at its own height to the ball's x, straight at the parked ball.
    Drag(harness, "Cube", {{ball.x, cube.y}});
    EXPECT_NEAR(glm::length(At(harness, "Ball") - ball), 0.0f, 1e-3f) << "a piece at rest is not pushed";
    EXPECT_GE(Plays(HIT_SFX), hits + 1) << "the ball counts as a piece";
}

TEST(Level196Test, ContactWithAnUntaggedBodyGivesNoHit) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const size_t hits = Plays(HIT_SFX);
    // The small ring is solid while dragged and carries no tag.
    const glm::vec3 ball = At(harness, "Ball");
    Drag(harness, "SmallRing", {{ball.x, ball.y}});
    // Shows that the two really came close; without it, a ring that never reached the ball would
    // pass the check below as well.
    EXPECT_LT(glm::length(At(harness, "SmallRing") - ball), 1.0f) << "the ring was brought against the ball";
    EXPECT_EQ(Plays(HIT_SFX), hits);
}

}  // namespace
