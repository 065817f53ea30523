/*
 * Plays the level through a simulated phone: shakes, presses and drags go in, and the tests read
 * back the split stage, the lock, the visible pieces, colours, haptics and the finish status. Each
 * test opens a level of its own, so none depends on another. The helpers find objects by the names
 * the scene builder gave them. Waits are chosen against the level's own durations, so changing
 * those can break a test although the rules still hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level95/Level95.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level95;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::HeldAt;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::Shake;
using Plumwick::Testing::UPRIGHT;

constexpr int LEVEL_ID = 95;
const char* const QUARTERS[] = {"Quarter0", "Quarter1", "Quarter2", "Quarter3"};

// Looks the component up on every call, so a harness with an open level has to exist first.
Level95& LevelOf() {
    return Plumwick::Testing::TheComponent<Level95>();
}

// Asks for the object's own active flag, which is what the level switches when it shows or hides a
// piece.
bool Shown(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).ActiveSelf();
}

// Pointer input is given in screen points, so scene positions are converted here. A hidden object
// still has a position and can serve as a target.
glm::vec2 At(LevelHarness& harness, const std::string& name) {
    return harness.ScreenPointOf(harness.Get(name));
}

Engine::Color ColorOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetComponent<Engine::SpriteRenderer>()->GetColor();
}

// Both ends are worked out before the drag begins, so the piece's own movement does not shift the
// target. The 0.3 s afterwards outlasts the 0.16 s snapDuration, so positions read next are at
// rest.
void DragInto(LevelHarness& harness, const std::string& piece, const std::string& slot) {
    harness.Drag(At(harness, piece), At(harness, slot), 40);
    harness.RunFor(0.3);
}

TEST(Level95Test, HoldingOneHalfWhileShakingAgainSplitsTheOtherAndThreePiecesInTheirSlotsWin) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_TRUE(Shown(harness, "Square"));
    Shake(harness, UPRIGHT);
    // Longer than the 0.25 s of SPLIT_SECONDS, so the halves have finished sliding when their
    // positions are checked.
    harness.RunFor(0.4);
    EXPECT_EQ(LevelOf().SplitStage(), 1);
    EXPECT_FALSE(Shown(harness, "Square"));
    ASSERT_TRUE(Shown(harness, "HalfA"));
    ASSERT_TRUE(Shown(harness, "HalfB"));
    EXPECT_LT(harness.Get("HalfA").GetTransform().Position().x, -0.6f);
    EXPECT_GT(harness.Get("HalfB").GetTransform().Position().x, 0.6f);

    // Halves cannot be dragged yet: one pulled at stays put.
    const glm::vec3 halfBStart = harness.Get("HalfB").GetTransform().Position();
    harness.Drag(At(harness, "HalfB"), At(harness, "QuarterSlotRight"), 20);
    EXPECT_EQ(harness.Get("HalfB").GetTransform().Position(), halfBStart);

    harness.RunFor(1.0);  // past the detector's rest
    // The press is left open through the shake and released afterwards, because the level decides
    // which half to split by what is held at that moment.
    harness.Press(At(harness, "HalfA"));
    harness.Frames(2);
    Shake(harness, UPRIGHT);
    harness.Release(At(harness, "HalfA"));
    harness.RunFor(0.4);
    EXPECT_EQ(LevelOf().SplitStage(), 2);
    EXPECT_TRUE(Shown(harness, "HalfA")) << "the held half stays whole";
    EXPECT_FALSE(Shown(harness, "HalfB"));
    EXPECT_TRUE(Shown(harness, "Quarter0"));
    EXPECT_TRUE(Shown(harness, "Quarter1"));
    // A split with a half held uses Quarter0 and Quarter1, whichever half breaks. The other two
    // are needed when both halves break at once, in a fail.
    EXPECT_FALSE(Shown(harness, "Quarter2"));

    // A slot takes only its own size.
    const glm::vec3 quarterStart = harness.Get("Quarter0").GetTransform().Position();
    DragInto(harness, "Quarter0", "HalfSlot");
    // Shows that the drag did move the quarter, so the empty half slot below is a refusal and not
    // a drag that never started.
    EXPECT_NE(harness.Get("Quarter0").GetTransform().Position(), quarterStart) << "quarters drag now";
    EXPECT_FALSE(LevelOf().halfSlot.filled);
    DragInto(harness, "Quarter0", "QuarterSlotLeft");
    EXPECT_TRUE(LevelOf().quarterSlotLeft.filled);
    DragInto(harness, "HalfA", "QuarterSlotRight");
    EXPECT_FALSE(LevelOf().quarterSlotRight.filled);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    DragInto(harness, "HalfA", "HalfSlot");
    EXPECT_TRUE(LevelOf().halfSlot.filled);
    // Far tighter than the 0.8 of snapPosTolerance: the piece has to be moved onto the slot's
    // middle, not just accepted near it.
    EXPECT_NEAR(glm::length(harness.Get("HalfA").GetTransform().Position() -
                            harness.Get("HalfSlot").GetTransform().Position()),
                0.0f, 1e-3f);
    // A piece in its slot stays there.
    const glm::vec3 snapped = harness.Get("HalfA").GetTransform().Position();
    // The square is hidden by now and serves only as a point to pull towards.
    harness.Drag(At(harness, "HalfA"), At(harness, "Square"), 20);
    EXPECT_EQ(harness.Get("HalfA").GetTransform().Position(), snapped);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    DragInto(harness, "Quarter1", "QuarterSlotRight");
    // Filling the third slot locks the level at once, while the success arrives after a delay,
    // hence the run of up to 5 seconds.
    EXPECT_TRUE(LevelOf().Locked());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// Pointer events on 2D colliders follow the primary pointer only, so a second finger cannot hold
// the other half; the rule is pinned with the second hold set on the record.
TEST(Level95Test, HoldingBothHalvesSplitsTheLeftOneAndKeepsTheRight) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Shake(harness, UPRIGHT);
    harness.RunFor(1.2);
    harness.Press(At(harness, "HalfA"));
    LevelOf().halfB.isHeld = true;
    Shake(harness, UPRIGHT);
    harness.RunFor(0.4);
    EXPECT_EQ(LevelOf().SplitStage(), 2);
    EXPECT_FALSE(Shown(harness, "HalfA"));
    EXPECT_TRUE(Shown(harness, "HalfB"));
    // The quarters stand one above the other where the broken half was, so they share its x. The
    // hidden half still reports its place.
    EXPECT_NEAR(harness.Get("Quarter0").GetTransform().Position().x,
                harness.Get("HalfA").GetTransform().Position().x, 1e-3f);
}

TEST(Level95Test, ASecondShakeWithNoHalfHeldTurnsFourQuartersRedThenTheSquareComesBack) {
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    // Drops whatever was recorded up to here, so the sound count below belongs to the shakes.
    Engine::Audio::Silent().ClearRecord();
    Shake(harness, UPRIGHT);
    harness.RunFor(1.2);
    Shake(harness, UPRIGHT);
    EXPECT_TRUE(LevelOf().Locked());
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().error_Dud_Hit_SFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u) << "only the first split cracked";
    // Past the 0.2 s colour change but short of the 0.45 s the failure stays on show, so the
    // quarters are fully red and still there.
    harness.RunFor(0.3);
    for (const char* quarter : QUARTERS) {
        ASSERT_TRUE(Shown(harness, quarter)) << quarter;
        EXPECT_GT(ColorOf(harness, quarter).r, 0.9f) << quarter;
        EXPECT_LT(ColorOf(harness, quarter).g, 0.1f) << quarter;
    }
    EXPECT_FALSE(Shown(harness, "HalfA"));
    EXPECT_FALSE(Shown(harness, "HalfB"));
    // Presses and shakes count for nothing while the red quarters show.
    harness.Tap(At(harness, "Quarter0"));
    Shake(harness, UPRIGHT);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);

    harness.RunFor(0.6);
    EXPECT_FALSE(LevelOf().Locked());
    EXPECT_EQ(LevelOf().SplitStage(), 0);
    EXPECT_TRUE(Shown(harness, "Square"));
    for (const char* quarter : QUARTERS) {
        EXPECT_FALSE(Shown(harness, quarter)) << quarter;
    }
    // Read from a hidden quarter: the reset has to restore the colour too, or the next split would
    // show red pieces.
    EXPECT_NEAR(ColorOf(harness, "Quarter0").g, LevelOf().pieceColor.g, 0.02f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The start is back: the next shake splits the square again.
    harness.RunFor(1.0);
    // Over 1.6 s have gone by since the last shake, so the detector is past its rest whether or
    // not it counted that one.
    Shake(harness, UPRIGHT);
    EXPECT_EQ(LevelOf().SplitStage(), 1);
    EXPECT_TRUE(Shown(harness, "HalfA"));
}

// Shakes at these seconds after the first; the detector rests a second after each it counts.
struct ShakeRun {
    const char* name;
    // Counted from the start of the first shake, in rising order and at least a few frames apart,
    // since the loop subtracts the time already used.
    std::vector<double> after;
    bool holdHalfA;
    // The stage expected after the last shake; a failed run stays at 1, because the fail does not
    // raise it.
    int stage;
    bool failed;
};

class Level95ShakeTest : public ::testing::TestWithParam<ShakeRun> {};

TEST_P(Level95ShakeTest, ShakesInsideTheRestCountOnce) {
    const ShakeRun& run = GetParam();
    LevelHarness harness(HeldAt(UPRIGHT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    Shake(harness, UPRIGHT);
    double elapsed = 3.0 / 60.0;  // the first shake's frames
    bool holding = false;
    // The shake and the press take frames of their own; the waits make up the rest.
    constexpr double FRAME = 1.0 / 60.0;
    for (const double at : run.after) {
        // For a shake at 1.2 the first wait is 1.2 - 0.05 = 1.15 s, as the first shake already
        // took three frames.
        harness.RunFor(at - elapsed);
        elapsed = at;
        // Pressed once, as soon as the half is there, and never released, so later shakes in the
        // same run still find it held.
        if (run.holdHalfA && !holding && Shown(harness, "HalfA")) {
            harness.Press(At(harness, "HalfA"));
            holding = true;
            elapsed += FRAME;
        }
        Shake(harness, UPRIGHT);
        elapsed += 3 * FRAME;
    }
    // Checked right after the last shake, without a wait, because a failed run unlocks itself
    // again within a second.
    EXPECT_EQ(LevelOf().SplitStage(), run.stage);
    EXPECT_EQ(LevelOf().Locked(), run.failed);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), run.failed ? 1u : 0u);
}

// The rest runs from the last shake that counted. In the run with 0.5 and 1.2 the shake at 0.5 is
// ignored and does not start the rest anew; if it did, 1.2 would come only 0.7 s later and be
// ignored as well.
INSTANTIATE_TEST_SUITE_P(
    Timings, Level95ShakeTest,
    ::testing::Values(ShakeRun{"SecondInsideTheRest", {0.5}, false, 1, false},
                      ShakeRun{"ManyInsideTheRest", {0.2, 0.4, 0.6, 0.85}, true, 1, false},
                      ShakeRun{"SecondAfterTheRestHoldingSplits", {1.2}, true, 2, false},
                      ShakeRun{"SecondAfterTheRestEmptyHandedFails", {1.2}, false, 1, true},
                      ShakeRun{"InsideThenAfterTheRestHolding", {0.5, 1.2}, true, 2, false},
                      ShakeRun{"ShakesAfterTheSecondSplitDoNothing", {1.2, 2.4, 3.6}, true, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
