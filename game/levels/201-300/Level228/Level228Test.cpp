/*
 * Plays level 228 through a harness that drags its pieces by name, then checks what the level
 * records about them. Two halves must join each other, and two triangles must join once one of
 * them has been turned in a circle. The helpers at the top look up the live level or object on
 * each call, so a check sees the state of that moment. Order matters inside a test: first the
 * drop, then enough simulated time for the turn or slide, then the reading of angle or position.
 */
#include "game/levels/201-300/Level228/Level228.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhysicsDragTest.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level228;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::DragAndHold;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 228;
constexpr const char* MERGE_SFX = "126_Spark_Electricity_1";
constexpr const char* ROTATE_SFX = "24_Wrong_Shake";
// Pieces in the level's list.
constexpr size_t HALF1 = 0;
// These indexes must follow the order of _draggablePieces; the harness finds the same pieces by
// object name instead, so a reordered list would break only the Piece checks.
constexpr size_t HALF2 = 1;
constexpr size_t TRIANGLE1 = 2;
constexpr size_t TRIANGLE2 = 3;
// Drops within reach of the partner (1.2 and 1.3 away) and beyond it (1.9 away).
const glm::vec3 BESIDE_HALF2{0.5f, 0.7f, 0.0f};
const glm::vec3 BEYOND_HALF2{-0.2f, 0.7f, 0.0f};
const glm::vec3 BESIDE_TRIANGLE2{0.2f, -2.1f, 0.0f};

Level228& LevelOf() {
    return Plumwick::Testing::TheComponent<Level228>();
}

// Hands back a reference into the level's own list, so its flags are current whenever they are
// read. The index is not range-checked and must be one of the four above.
const Level228::DraggablePiece& Piece(size_t index) {
    return LevelOf()._draggablePieces[index];
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Counts the plays of one sound in the silent backend's record, which the tests empty with
// ClearRecord after the level has opened.
size_t Plays(const char* sound) {
    return Engine::Audio::Silent().PlaysOf(sound).size();
}

// The turn of a piece about its depth axis, 0..360.
float TurnOf(LevelHarness& harness, const std::string& name) {
    // Adding a full turn before the remainder folds negative angles up: -180 gives 180, and 180
    // gives 540, which is 180 again.
    const float z = harness.Get(name).GetTransform().EulerAngles().z;
    return std::fmod(z + 360.0f, 360.0f);
}

// Into the turning circle, then the half-second turn.
void Turn(LevelHarness& harness, const std::string& name) {
    // The drop in the circle starts the turn; 0.6 s outlasts its half second, so the angle has
    // settled on return.
    DragAndHold(harness, name, PositionOf(harness, "RotateZone"));
    harness.RunFor(0.6);
}

// Drops the first half within reach of the second and waits out the slide, so that callers can
// compare final positions.
void JoinHalves(LevelHarness& harness) {
    DragAndHold(harness, "Half1", BESIDE_HALF2);
    harness.RunFor(0.4);
}

// One run of the solving test: the language the level opens in, and which pair is joined first.
struct SolveCase {
    const char* locale;
    bool halvesFirst;
};

class Level228Solve : public ::testing::TestWithParam<SolveCase> {};

TEST_P(Level228Solve, TheHalvesJoinOnTheirPlacesAndATurnedTriangleJoinsItsPartnerAndBothPairsWin) {
    const SolveCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, c.locale));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    // Empties the sound record once the opening frames are over, so the exact counts below cover
    // only what the drags cause.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    if (c.halvesFirst) {
        JoinHalves(harness);
        EXPECT_EQ(LevelOf().CompletedPairs(), 1);
    }
    Turn(harness, "Triangle1");
    EXPECT_TRUE(Piece(TRIANGLE1).IsRotated);
    EXPECT_NEAR(TurnOf(harness, "Triangle1"), 180.0f, 0.5f);
    EXPECT_EQ(Plays(ROTATE_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 1u);
    DragAndHold(harness, "Triangle1", BESIDE_TRIANGLE2);
    // The flag is set by the drop itself, whereas the position is compared only after the 0.4 s
    // that the slide needs.
    EXPECT_TRUE(Piece(TRIANGLE1).IsSnapped);
    harness.RunFor(0.4);
    // The turned triangle sits on its partner's slanted side.
    const glm::vec3 offset = PositionOf(harness, "Triangle1") - PositionOf(harness, "Triangle2");
    EXPECT_NEAR(offset.x, Level228::TRIANGLE_OFFSET_X, 0.01f);
    EXPECT_NEAR(offset.y, Level228::TRIANGLE_OFFSET_Y, 0.01f);
    // With the halves first, their one sound is already in the record; with the triangles first,
    // the record must still hold none.
    EXPECT_EQ(Plays(MERGE_SFX), c.halvesFirst ? 1u : 0u) << "the triangles join silently";
    if (!c.halvesFirst) {
        EXPECT_EQ(LevelOf().CompletedPairs(), 1);
        // One pair of two must not finish the level.
        EXPECT_FALSE(harness.FinishStatus().has_value());
        JoinHalves(harness);
    }
    EXPECT_EQ(Plays(MERGE_SFX), 1u);
    // One soft tap over both joins, whichever pair came first.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 1u);
    // The dropped half slid beside its partner, and the partner went to its own place.
    EXPECT_LT(glm::distance(PositionOf(harness, "Half2"), PositionOf(harness, "SlotRight")), 0.01f);
    EXPECT_LT(glm::distance(PositionOf(harness, "Half1"), PositionOf(harness, "SlotLeft")), 0.01f);
    EXPECT_EQ(LevelOf().CompletedPairs(), 2);
    EXPECT_TRUE(LevelOf().IsLevelCompleted());
    // After the second pair, all pieces are fixed: their bodies no longer move and their draggers
    // are off.
    for (const Level228::DraggablePiece& piece : LevelOf()._draggablePieces) {
        EXPECT_EQ(piece.PhysicsBody->BodyType(), Engine::RigidbodyType2D::Static);
        EXPECT_FALSE(piece.Dragger->isActive);
    }
    const std::optional<LevelFinishStatus> status = harness.RunUntilFinished();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, LevelFinishStatus::Success);
}

// Both orders run in one language, and the triangles-first order runs again in a second one.
INSTANTIATE_TEST_SUITE_P(Orders, Level228Solve,
                         ::testing::Values(SolveCase{"en", true}, SolveCase{"en", false},
                                           SolveCase{"de", false}));

TEST(Level228Drops, ADropBesideButOutOfReachOrAnUnturnedTriangleJoinsNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();

    DragAndHold(harness, "Half1", BEYOND_HALF2);
    harness.RunFor(0.4);
    EXPECT_FALSE(Piece(HALF1).IsSnapped);
    EXPECT_FALSE(Piece(HALF2).IsSnapped);
    EXPECT_LT(glm::distance(PositionOf(harness, "Half1"), BEYOND_HALF2), 0.3f)
        << "it stays where it was let go";
    // A half that joined nothing keeps a kinematic body, unlike the static ones of a solved level.
    EXPECT_EQ(Piece(HALF1).PhysicsBody->BodyType(), Engine::RigidbodyType2D::Kinematic);
    EXPECT_TRUE(Piece(HALF1).Dragger->isActive) << "it can be picked up again";

    // Within reach, but neither triangle is turned: only the dropped one's outline flashes.
    DragAndHold(harness, "Triangle1", BESIDE_TRIANGLE2);
    // Two frames are enough to catch the outline while it is lit; the checks on joining wait until
    // the flash has had time to pass.
    harness.Frames(2);
    EXPECT_GT(harness.Get("Triangle1Outline").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.5f);
    EXPECT_EQ(harness.Get("Triangle2Outline").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.0f);
    harness.RunFor(0.5);
    EXPECT_FALSE(Piece(TRIANGLE1).IsSnapped);
    EXPECT_EQ(LevelOf().CompletedPairs(), 0);
    EXPECT_EQ(Plays(MERGE_SFX), 0u);
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

TEST(Level228Turns, OnlyOneTriangleTurnsOnceAndNotWhileTurning) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();

    // Dragged without the Turn helper, whose wait would let the turn finish before the dragger
    // could be seen switched off.
    DragAndHold(harness, "Triangle1", PositionOf(harness, "RotateZone"));
    EXPECT_FALSE(Piece(TRIANGLE1).Dragger->isActive) << "a turning piece cannot be dragged";
    const glm::vec3 turningAt = PositionOf(harness, "Triangle1");
    // A drag tried in the middle of the turn must leave the piece where it was.
    DragAndHold(harness, "Triangle1", BESIDE_TRIANGLE2);
    EXPECT_LT(glm::distance(PositionOf(harness, "Triangle1"), turningAt), 0.01f);
    harness.RunFor(0.6);
    EXPECT_TRUE(Piece(TRIANGLE1).IsRotated);
    EXPECT_TRUE(Piece(TRIANGLE1).Dragger->isActive);

    // The turned one dropped in the circle again keeps its turn.
    DragAndHold(harness, "Triangle1", PositionOf(harness, "RotateZone") + glm::vec3(0.1f, 0.0f, 0.0f));
    // Waits as long as a real turn takes, so a wrongly started second turn would show in the
    // angle.
    harness.RunFor(0.6);
    EXPECT_NEAR(TurnOf(harness, "Triangle1"), 180.0f, 0.5f);
    // Out of the way, then the other one: one turned triangle of a kind is enough.
    DragAndHold(harness, "Triangle1", {-1.5f, -2.1f, 0.0f});
    DragAndHold(harness, "Triangle2", PositionOf(harness, "RotateZone"));
    harness.RunFor(0.6);
    EXPECT_FALSE(Piece(TRIANGLE2).IsRotated);
    EXPECT_NEAR(TurnOf(harness, "Triangle2"), 0.0f, 0.5f);
    // Three drops in the circle so far, two of Triangle1 and one of Triangle2, and only the first
    // made the sound.
    EXPECT_EQ(Plays(ROTATE_SFX), 1u);
    DragAndHold(harness, "Triangle2", {1.5f, -2.1f, 0.0f});
    // A half cannot turn: in the circle it is simply dropped.
    DragAndHold(harness, "Half2", PositionOf(harness, "RotateZone"));
    harness.RunFor(0.6);
    EXPECT_NEAR(TurnOf(harness, "Half2"), 0.0f, 0.5f);
    EXPECT_FALSE(Piece(HALF2).IsRotated);
    EXPECT_EQ(LevelOf().CompletedPairs(), 0);
}

}  // namespace
