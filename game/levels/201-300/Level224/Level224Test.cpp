/*
 * Plays the sneaking level through a harness with real drags and checks its three outcomes: solved
 * unseen, seen by a particular caster, and reset after being caught. The scene's objects are
 * reached by name, while the level's public fields give access to colours, bodies and casters.
 * Sounds and haptics are counted from a point chosen in each test, so those counts depend on
 * clearing the record before the moves of interest. The caught test also depends on the order and
 * length of its time steps, which land between the stages of the fail sequence.
 */
#include "game/levels/201-300/Level224/Level224.h"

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
#include "tests/support/FramePicture.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhysicsDragTest.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level224;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::Alpha;
using Plumwick::Testing::ColorsNear;
using Plumwick::Testing::DragAndHold;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 224;
constexpr const char* BURST_SFX = "45_Poof_Explosion_Pop";
constexpr const char* REACH_SFX = "177_Holy_Explosion";
// Against each caster: every line from it runs into the box first.
const glm::vec3 LEFT_COVER{-1.75f, 0.8f, 0.0f};
// The 0.9 wide box then spans x from 1.3 to 2.2, ending 0.1 short of the caster's centre at 2.3,
// so a line starting there enters the box almost at once.
const glm::vec3 RIGHT_COVER{1.75f, 0.8f, 0.0f};
// Out of the corridor, in the open middle.
const glm::vec3 OPEN_MIDDLE{0.0f, -0.2f, 0.0f};

Level224& LevelOf() {
    return Plumwick::Testing::TheComponent<Level224>();
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Counts the plays of one sound in the silent backend's record, which the tests empty with
// ClearRecord first.
size_t Plays(const char* sound) {
    return Engine::Audio::Silent().PlaysOf(sound).size();
}

class Level224Solve : public ::testing::TestWithParam<const char*> {};

// Both boxes go into place before the piece leaves the corridor; the other order would expose it
// in the open middle. Runs once for each locale, with the same expectations.
TEST_P(Level224Solve, BoxesAgainstBothCastersLetThePieceReachTheTargetUnseen) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Level224& level = LevelOf();
    EXPECT_EQ(level.SeeingCaster(), -1) << "the walls hide the piece at its start";

    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    DragAndHold(harness, "Box1", LEFT_COVER);
    DragAndHold(harness, "Box2", RIGHT_COVER);
    EXPECT_FALSE(level.IsGameOver());
    // The scene builds this body as Dynamic, so finding it Kinematic shows that the type was
    // switched by the time the drag ended.
    EXPECT_EQ(level._boxObjects[0].Rb->BodyType(), Engine::RigidbodyType2D::Kinematic)
        << "a let-go box rests";
    DragAndHold(harness, "Player", PositionOf(harness, "Target"));
    EXPECT_TRUE(level.IsPlayerInsideTarget());
    EXPECT_TRUE(level.IsGameOver());
    EXPECT_EQ(Plays(BURST_SFX), 0u) << "never seen on the way";
    EXPECT_EQ(Plays(REACH_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 1u);

    // The piece counts as arrived anywhere within TARGET_REACH (0.5) of the ring, so the much
    // tighter 0.01 below checks that it ends up on the centre.
    harness.RunFor(0.4);
    EXPECT_LT(glm::distance(PositionOf(harness, "Player"), PositionOf(harness, "Target")), 0.01f);
    EXPECT_TRUE(
        ColorsNear(level._playerObject.Picture->GetColor(), level._sideColor, 1e-4f, Alpha::Compared));
    for (const Level224::RayCaster& caster : level._rayCasters) {
        EXPECT_LT(caster.SceneNode->GetTransform().LocalScale().x, 0.01f) << "the casters vanish";
    }
    // Winning and finishing are separate moments: the game is already over here, but the level
    // reports its status only later.
    EXPECT_FALSE(harness.FinishStatus().has_value());
    const std::optional<LevelFinishStatus> status = harness.RunUntilFinished();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, LevelFinishStatus::Success);
    EXPECT_EQ(Plays(REACH_SFX), 1u) << "the target is reached once";
}

INSTANTIATE_TEST_SUITE_P(Locales, Level224Solve, ::testing::Values("en", "ja"));

// One arrangement of covers and the caster expected to see the piece through it.
struct SightCase {
    // Used as the test's name through SightCaseName, so it has to be unique within its suite and
    // made only of letters and digits.
    const char* what;
    bool coverLeft;
    bool coverRight;
    // The left cover put on a layer the lines do not meet.
    bool leftOnOtherLayer;
    // The caster that sees the piece in the open middle, or -1.
    int seenBy;
};

class Level224Sight : public ::testing::TestWithParam<SightCase> {};

TEST_P(Level224Sight, EveryCasterMustBeCoveredByABoxOnTheSightLayer) {
    const SightCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    if (c.coverLeft) {
        DragAndHold(harness, "Box1", LEFT_COVER);
    }
    if (c.coverRight) {
        DragAndHold(harness, "Box2", RIGHT_COVER);
    }
    // Changed after the drag, so the box still stands exactly in the line's way and its layer is
    // the only difference from the case with both covers.
    if (c.leftOnOtherLayer) {
        harness.Get("Box1").SetLayer(0);
    }
    ASSERT_FALSE(LevelOf().IsGameOver());
    // The piece stopped in the open middle (the finger hangs on, the check runs every frame).
    harness.Press(harness.ScreenPointOfWorld(PositionOf(harness, "Player")));
    // Stops at the first frame in which the piece is caught. When no caster should see it, all 40
    // frames run, so the piece is also checked while it rests in the open.
    for (int frame = 0; frame < 40 && !LevelOf().IsGameOver(); ++frame) {
        harness.MoveTo(harness.ScreenPointOfWorld(OPEN_MIDDLE));
    }
    EXPECT_EQ(LevelOf().SeeingCaster(), c.seenBy);
    // Being caught must follow from being seen: an index of 0 or 1 means game over, -1 means play
    // goes on.
    EXPECT_EQ(LevelOf().IsGameOver(), c.seenBy >= 0);
    harness.Release(harness.ScreenPointOfWorld(OPEN_MIDDLE));
}

std::string SightCaseName(const ::testing::TestParamInfo<SightCase>& info) {
    return info.param.what;
}

// With no cover both casters have a clear line, and the lower index, 0, is reported. Covering only
// the left leaves the right one, 1. That case shows that the search goes on past a blocked caster.
INSTANTIATE_TEST_SUITE_P(Covers, Level224Sight,
                         ::testing::Values(SightCase{"NoCover", false, false, false, 0},
                                           SightCase{"LeftOnly", true, false, false, 1},
                                           SightCase{"RightOnly", false, true, false, 0},
                                           SightCase{"Both", true, true, false, -1}),
                         SightCaseName);

// A rule case: every piece the player can move lies on the sight layer, so the box is moved to
// another layer by hand to show the lines meet only that layer.
INSTANTIATE_TEST_SUITE_P(RuleWithALayerSetByHand, Level224Sight,
                         ::testing::Values(SightCase{"LeftOnAnotherLayer", true, true, true, 0}),
                         SightCaseName);

// Follows one catch through its stages: outline flash and cut-off drag, fail colour, burst, reset,
// and the short wait before the checks resume. It ends by solving the level, which shows that
// nothing from the failed try is left behind.
TEST(Level224Caught, ASeenPieceFlashesTurnsRedBurstsAndEverythingComesBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Level224& level = LevelOf();
    // Taken before any drag, since these are the values the reset has to bring back.
    const glm::vec3 playerStart = PositionOf(harness, "Player");
    const glm::vec3 boxStart = PositionOf(harness, "Box1");
    const glm::vec3 playerScale = harness.Get("Player").GetTransform().LocalScale();
    const Engine::Color playerColor = level._playerObject.Picture->GetColor();
    DragAndHold(harness, "Box1", LEFT_COVER);

    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    // Up the corridor and out: the right caster sees it at once.
    harness.Press(harness.ScreenPointOfWorld(playerStart));
    for (int frame = 0; frame < 60 && !level.IsGameOver(); ++frame) {
        harness.MoveTo(harness.ScreenPointOfWorld(OPEN_MIDDLE));
    }
    ASSERT_TRUE(level.IsGameOver()) << "never caught";
    harness.Frames(1);
    // The outline is built with zero alpha, so a clearly visible one after a single frame means
    // that its animation has started.
    EXPECT_GT(harness.Get("PlayerOutline").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.3f);
    EXPECT_EQ(level._playerObject.Rb->BodyType(), Engine::RigidbodyType2D::Kinematic)
        << "the drag was cut off";
    const glm::vec3 caughtAt = PositionOf(harness, "Player");
    // The finger goes on to the target after the catch. A drag still active would carry the piece
    // along with it.
    harness.MoveTo(harness.ScreenPointOfWorld(PositionOf(harness, "Target")));
    harness.Release(harness.ScreenPointOfWorld(PositionOf(harness, "Target")));
    EXPECT_LT(glm::distance(PositionOf(harness, "Player"), caughtAt), 0.01f)
        << "a caught piece cannot be dragged";

    // Still well before the burst at 1.2 s, so the colour change is complete and no burst sound
    // has played yet.
    harness.RunFor(0.8);
    EXPECT_TRUE(
        ColorsNear(level._playerObject.Picture->GetColor(), level._failColor, 1e-4f, Alpha::Compared));
    EXPECT_EQ(Plays(BURST_SFX), 0u);
    // The burst comes 1.2 s after the catch, the reset 1.7 s, the checks again 1.9 s.
    harness.RunFor(0.45);
    EXPECT_EQ(Plays(BURST_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u);
    EXPECT_LT(level._playerObject.Picture->GetColor().a, 1.0f) << "the piece bursts away";

    // The three waits add up to 1.8 s, between the reset at 1.7 s and the return of the checks at
    // 1.9 s. The few single frames run since the catch use up part of the 0.1 s left, so longer
    // waits here could miss that gap.
    harness.RunFor(0.55);
    EXPECT_LT(glm::distance(PositionOf(harness, "Player"), playerStart), 0.01f);
    EXPECT_LT(glm::distance(PositionOf(harness, "Box1"), boxStart), 0.01f) << "the boxes go back too";
    EXPECT_EQ(harness.Get("Player").GetTransform().LocalScale(), playerScale);
    EXPECT_TRUE(ColorsNear(level._playerObject.Picture->GetColor(), playerColor, 1e-4f, Alpha::Compared));
    EXPECT_TRUE(level.IsGameOver()) << "the checks wait a moment after the reset";
    harness.RunFor(0.3);
    EXPECT_FALSE(level.IsGameOver());
    EXPECT_FALSE(level.IsPlayerInsideTarget());
    EXPECT_FALSE(harness.FinishStatus().has_value());

    // Playable again: covered on both sides now, the piece gets through.
    DragAndHold(harness, "Box1", LEFT_COVER);
    DragAndHold(harness, "Box2", RIGHT_COVER);
    DragAndHold(harness, "Player", PositionOf(harness, "Target"));
    const std::optional<LevelFinishStatus> status = harness.RunUntilFinished();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, LevelFinishStatus::Success);
}

}  // namespace
