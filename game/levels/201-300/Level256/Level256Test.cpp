/*
 * Plays level 256 from outside: taps go to named boxes through a harness, time is run forward, and
 * the outcome is read from the level component, the scene objects, the recorded sounds and the
 * haptic counts. Objects are looked up by name, so these strings have to match the names used in
 * the built scene. The tests cover the winning path, the restart after a wrong box, and taps that
 * have to be ignored.
 */
#include "game/levels/201-300/Level256/Level256.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/Haptics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level256;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 256;
constexpr const char* WRONG_SFX = "131_Space_Explosion_Poof";
constexpr const char* RIGHT_SFX = "33_Slide_Set";
// Longer than the stage change's slowest part.
constexpr double STAGE_CHANGE_SECONDS = 0.4;
constexpr double RESTART_SECONDS = 1.5;
// The right box of each stage: the largest number.
const char* const RIGHT_BOXES[] = {"Stage1Box2", "Stage2Box1", "Stage3Box3"};

Level256& LevelOf() {
    return Plumwick::Testing::TheComponent<Level256>();
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// Asks about the active state in the hierarchy and nothing else: an object shrunk to zero or faded
// out still counts as shown, which is why scale and alpha are tested separately.
bool Shown(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).ActiveInHierarchy();
}

// The alpha has to be exactly 1, so a box caught halfway through a fade counts as not drawn. The
// closed picture is its own object, named after the box as in Stage3Box1Closed, and must carry a
// SpriteRenderer.
bool ClosedBoxDrawn(LevelHarness& harness, const std::string& box) {
    const auto* sprite = harness.Get(box + "Closed").GetComponent<Engine::SpriteRenderer>();
    return sprite->Enabled() && sprite->GetColor().a == 1.0f;
}

// Expects the level to stand at its first stage, and a count of at most 3, the length of
// RIGHT_BOXES. The run after each tap lets the stage change end, because a tap made during it
// would be dropped.
void PlayStages(LevelHarness& harness, int count) {
    for (int s = 0; s < count; ++s) {
        harness.Tap(RIGHT_BOXES[s]);
        harness.RunFor(STAGE_CHANGE_SECONDS);
    }
}

TEST(Level256Test, TheRightBoxOfEveryStageWinsWithTheLastBoxOpened) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn haptics;
    harness.Frames(2);
    EXPECT_EQ(harness.Get("Stage2").GetTransform().LocalScale().x, 0.0f) << "later stages wait unseen";

    harness.Tap(RIGHT_BOXES[0]);
    EXPECT_TRUE(LevelOf().IsTransitioning());
    EXPECT_FALSE(Shown(harness, "Stage1Box1")) << "the other boxes vanish at once";
    harness.RunFor(STAGE_CHANGE_SECONDS);
    EXPECT_EQ(LevelOf().CurrentStageIndex(), 1);
    EXPECT_FALSE(Shown(harness, "Stage1"));
    EXPECT_EQ(harness.Get("Stage2").GetTransform().LocalScale().x, 1.0f) << "grown in";

    harness.Tap(RIGHT_BOXES[1]);
    harness.RunFor(STAGE_CHANGE_SECONDS);
    ASSERT_EQ(LevelOf().CurrentStageIndex(), 2);
    harness.Tap(RIGHT_BOXES[2]);
    // The win is decided at the tap itself, with no time run in between; the finish status follows
    // later, within the 5 seconds allowed below.
    EXPECT_TRUE(LevelOf().Won());
    EXPECT_TRUE(Shown(harness, "Stage3Box3Opened")) << "the gift inside";
    EXPECT_TRUE(Shown(harness, "Stage3Box1Opened"));
    EXPECT_FALSE(ClosedBoxDrawn(harness, "Stage3Box1"));
    EXPECT_EQ(Plays(RIGHT_SFX), 3u);
    EXPECT_EQ(Plays(WRONG_SFX), 0u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 3u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level256Test, AWrongBoxInALaterStageOpensItAndRestartsFromTheFirstStage) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn haptics;
    PlayStages(harness, 2);
    ASSERT_EQ(LevelOf().CurrentStageIndex(), 2);

    harness.Tap("Stage3Box1");
    EXPECT_EQ(Plays(WRONG_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_TRUE(Shown(harness, "Stage3Box1Opened")) << "empty";
    EXPECT_FALSE(ClosedBoxDrawn(harness, "Stage3Box1"));
    harness.Tap(RIGHT_BOXES[2]);
    EXPECT_FALSE(LevelOf().Won()) << "taps while the opened box shows are ignored";
    // Still the two plays from PlayStages; had the tap on the right box been taken, this would be
    // 3.
    EXPECT_EQ(Plays(RIGHT_SFX), 2u);

    // 1.3 seconds pass here and 0.3 more below, 1.6 in all, so the restart is pinned down from
    // both sides.
    harness.RunFor(RESTART_SECONDS - 0.2);
    EXPECT_EQ(LevelOf().CurrentStageIndex(), 2) << "still showing the opened box";
    harness.RunFor(0.3);
    EXPECT_EQ(LevelOf().CurrentStageIndex(), 0);
    EXPECT_FALSE(LevelOf().IsTransitioning());
    for (const char* name : {"Stage1", "Stage2", "Stage3", "Stage1Box2", "Stage2Box1", "Stage3Box1"}) {
        EXPECT_TRUE(Shown(harness, name)) << name;
    }
    EXPECT_FALSE(Shown(harness, "Stage3Box1Opened"));
    EXPECT_TRUE(ClosedBoxDrawn(harness, "Stage3Box1"));
    EXPECT_TRUE(ClosedBoxDrawn(harness, "Stage1Box2")) << "faded box back";
    EXPECT_EQ(harness.Get("Stage1Box2").GetTransform().LocalScale().x, 1.0f) << "back at its recorded scale";
    EXPECT_EQ(harness.Get("Stage3").GetTransform().LocalScale().x, 0.0f);

    // A full second run shows that the restart left no stage, box or tap switch in a state that
    // blocks winning.
    PlayStages(harness, 3);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level256Test, TapsOfAnotherStageOrDuringAStageChangeDoNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_FALSE(harness.Get(RIGHT_BOXES[1]).GetComponent<Plumwick::Tools::Toucher>()->Enabled())
        << "only the first stage takes taps";
    harness.Tap(RIGHT_BOXES[0]);
    ASSERT_TRUE(LevelOf().IsTransitioning());
    // On the spot the other boxes of the first stage left: the growing stage takes no tap yet.
    harness.Tap(RIGHT_BOXES[1]);
    harness.RunFor(STAGE_CHANGE_SECONDS);
    EXPECT_EQ(LevelOf().CurrentStageIndex(), 1) << "the tap during the change was dropped";
    // The sound of the first tap alone; the dropped one would have made it 2.
    EXPECT_EQ(Plays(RIGHT_SFX), 1u);
    harness.Tap("Stage2Box3");
    EXPECT_EQ(Plays(WRONG_SFX), 1u) << "a wrong box in the second stage";
    harness.RunFor(RESTART_SECONDS + 0.1);
    EXPECT_EQ(LevelOf().CurrentStageIndex(), 0);
}

}  // namespace
