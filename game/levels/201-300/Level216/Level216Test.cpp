/*
 * Plays Level216 in its built scene with simulated presses and drags, and checks the loading, the
 * launch and the restart after a failed one. The helpers look the level up anew on each call, so
 * they need a LevelHarness that has it open. DropAt is the basic step: Load repeats it to fill the
 * slots, Cargo reads back which square sits where, and ExpectBackAtTheStart compares the scene
 * with positions noted before loading. Tests advance time through the harness, which lets them
 * stop halfway through a snap or a flight.
 */
#include "game/levels/201-300/Level216/Level216.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level216;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 216;

Level216& LevelOf() {
    return Plumwick::Testing::TheComponent<Level216>();
}

// SquareObject has no transform field, so the square's is reached through its Dragger, which sits
// on the same object.
Engine::Transform& SquareTransform(int square) {
    return LevelOf()._squareObjects[static_cast<size_t>(square)].Dragger->GetTransform();
}

// Read at call time: the slots are children of the rocket, so the result changes once it flies.
glm::vec3 SlotPosition(int slot) {
    return LevelOf()._slots[static_cast<size_t>(slot)].SlotTransform->GetTransform().Position();
}

// The index of the square each slot holds, -1 for an empty one.
std::vector<int> Cargo() {
    // Squares are told apart by address, since PlacedSquare points into _squareObjects. With only
    // square 0 aboard, in the first slot, the result is {0, -1, -1}.
    std::vector<int> cargo;
    for (const Level216::Slot& slot : LevelOf()._slots) {
        int held = -1;
        for (size_t i = 0; i < LevelOf()._squareObjects.size(); ++i) {
            if (slot.PlacedSquare == &LevelOf()._squareObjects[i]) {
                held = static_cast<int>(i);
            }
        }
        // The flag and the pointer record the same fact twice, so each reading of the cargo also
        // checks that they agree.
        EXPECT_EQ(slot.isEmpty, held < 0);
        cargo.push_back(held);
    }
    return cargo;
}

// Picks the square up, carries it to `target` and lets go there, then lets a snap or a return end.
void DropAt(LevelHarness& harness, int square, const glm::vec3& target, double settle = 0.4) {
    const glm::vec3 from = SquareTransform(square).Position();
    harness.Press(harness.ScreenPointOfWorld(from));
    constexpr int STEPS = 20;
    // The pointer travels in 20 equal steps along a straight line, so the drag passes through the
    // places between instead of jumping. Step 20 already lands on the target.
    for (int i = 1; i <= STEPS; ++i) {
        harness.MoveTo(harness.ScreenPointOfWorld(from + (target - from) * (static_cast<float>(i) / STEPS)));
    }
    harness.MoveTo(harness.ScreenPointOfWorld(target));
    harness.MoveTo(harness.ScreenPointOfWorld(target));
    harness.Release(harness.ScreenPointOfWorld(target));
    // The default 0.4 s outlasts a snap or a return; a settle of 0.0 leaves it running for tests
    // that look at the middle of it.
    harness.RunFor(settle);
}

// Square i goes to slot i. Each drop settles before the next, so the slot aimed at is also the
// first free one. The count must not exceed the three squares.
void Load(LevelHarness& harness, int count) {
    for (int i = 0; i < count; ++i) {
        DropAt(harness, i, SlotPosition(i));
    }
}

// The start positions must be taken before any square is moved. A square must also have lost its
// parent, since one still attached to the rocket would follow it on the next launch.
void ExpectBackAtTheStart(const glm::vec3& rocketStart, const std::vector<glm::vec3>& squareStarts,
                          const char* what) {
    EXPECT_FALSE(LevelOf().IsLevelEnded()) << what;
    EXPECT_EQ(LevelOf().AttachedCount(), 0) << what;
    EXPECT_EQ(Cargo(), std::vector<int>(3, -1)) << what;
    EXPECT_LT(glm::distance(LevelOf()._triangleTransform->GetTransform().Position(), rocketStart), 1e-4f)
        << what;
    for (size_t i = 0; i < squareStarts.size(); ++i) {
        EXPECT_LT(glm::distance(SquareTransform(static_cast<int>(i)).Position(), squareStarts[i]), 1e-4f)
            << what;
        EXPECT_EQ(SquareTransform(static_cast<int>(i)).Parent(), nullptr) << what;
    }
    for (const auto& trail : LevelOf()._trailsTriangle) {
        EXPECT_FALSE(trail->ActiveSelf()) << what;
    }
}

TEST(Level216Rules, TheTrailsGrowWithTheLoadAndTheRocketsTraceRunsOnlyEmptyOrOverloaded) {
    struct LookCase {
        int count;
        float factors[3];
        bool traceOn;
    };
    // Three slots can't hold a load of 4; that row pins down the fallback, which looks the same as
    // an empty rocket. Loads of 1 and 2 share a look although only 2 wins.
    const LookCase cases[] = {{0, {4, 6, 2}, true},
                              {1, {6, 8, 4}, false},
                              {2, {6, 8, 4}, false},
                              {3, {10, 12, 8}, false},
                              {4, {4, 6, 2}, true}};
    for (const LookCase& c : cases) {
        const Level216::LaunchLook look = Level216::LookFor(c.count);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(look.trailFactors[i], c.factors[i]) << c.count << " squares, trail " << i;
        }
        EXPECT_EQ(look.traceOn, c.traceOn) << c.count << " squares";
    }
}

TEST(Level216Test, TheSceneHasExactlyThreeTrailsHiddenAtTheStart) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    ASSERT_EQ(LevelOf()._trailsTriangle.size(), 3u);
    for (const auto& trail : LevelOf()._trailsTriangle) {
        EXPECT_FALSE(trail->ActiveSelf());
    }
}

struct LaunchCase {
    int count;
    const char* outcome;
};

class Level216Launch : public ::testing::TestWithParam<LaunchCase> {};

// Two squares fly; none falls; any other load explodes; a failure puts everything back.
TEST_P(Level216Launch, OnlyTwoSquaresAboardFlyTheRocketOffTheOthersResetTheLevel) {
    const LaunchCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    const glm::vec3 rocketStart = LevelOf()._triangleTransform->GetTransform().Position();
    std::vector<glm::vec3> squareStarts;
    for (int i = 0; i < 3; ++i) {
        squareStarts.push_back(SquareTransform(i).Position());
    }
    Load(harness, c.count);
    ASSERT_EQ(LevelOf().AttachedCount(), c.count) << c.outcome;
    // Drops the sounds made while loading, so the counts below cover the launch alone.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    harness.Tap("Rocket");
    // The flag goes up at the tap, before the outcome shows, and comes down again after a failed
    // launch. It says that a launch is under way, not that the level is won.
    EXPECT_TRUE(LevelOf().IsLevelEnded()) << c.outcome;
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().boostOnSFX).size(), 1u) << c.outcome;
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u) << c.outcome;

    harness.RunFor(0.5);
    for (const auto& trail : LevelOf()._trailsTriangle) {
        EXPECT_TRUE(trail->ActiveSelf()) << c.outcome << ": the trails burn from 0.2 s";
    }
    harness.Tap("Rocket");
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().boostOnSFX).size(), 1u) << "a second tap is ignored";
    // Brings the clock to about 1.1 s after the tap. By then the fly-by has sounded and a wrong
    // load has already fallen or exploded, which the checks below rely on.
    harness.RunFor(0.6);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().flyBySFX).size(), 1u) << c.outcome;

    if (c.count == 2) {
        EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
        return;
    }
    if (c.count == 0) {
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().boostOffSFX).size(), 1u);
        EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(LevelOf().explodeSFX).empty());
        EXPECT_LT(LevelOf()._triangleTransform->GetTransform().Position().y, rocketStart.y + 3.0f)
            << "falling";
    } else {
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().explodeSFX).size(), 1u) << c.outcome;
        EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(LevelOf().boostOffSFX).empty()) << c.outcome;
        EXPECT_LT(LevelOf()._trianglePicture->GetColor().a, 0.05f) << c.outcome << ": the rocket is gone";
        for (int i = 0; i < c.count; ++i) {
            EXPECT_LT(LevelOf()._squareObjects[static_cast<size_t>(i)].Picture->GetColor().a, 0.05f)
                << c.outcome;
        }
    }
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u) << c.outcome;
    // About 2.6 s after the tap everything is back in place; the picture gets another 0.4 s to
    // reach full alpha.
    harness.RunFor(1.5);
    ExpectBackAtTheStart(rocketStart, squareStarts, c.outcome);
    harness.RunFor(0.4);
    EXPECT_FLOAT_EQ(LevelOf()._trianglePicture->GetColor().a, 1.0f) << c.outcome;
    // A failed launch restarts the level from within and reports no finish status.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << c.outcome;

    // Playable again: two squares and a tap win.
    Load(harness, 2);
    harness.Tap("Rocket");
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success) << c.outcome;
}

INSTANTIATE_TEST_SUITE_P(CargoCounts, Level216Launch,
                         ::testing::Values(LaunchCase{0, "no cargo falls"},
                                           LaunchCase{1, "one square explodes"},
                                           LaunchCase{2, "two squares win"},
                                           LaunchCase{3, "three squares explode"}));

TEST(Level216Test, ASquareFillsTheFirstFreeSlotAndCountsOnlyOnceItsSnapEnds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    // The second slot lies at y -0.65 and the first at 0.15, so the drop is 0.8 from the first,
    // within the snap distance of 1.5. No settle time is given, to catch the square while it still
    // moves.
    DropAt(harness, 0, SlotPosition(1), 0.0);
    EXPECT_EQ(Cargo(), (std::vector<int>{0, -1, -1})) << "dropped on the second slot, it takes the first";
    EXPECT_EQ(LevelOf().AttachedCount(), 0) << "still snapping";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().blockAttachSFX).size(), 1u);
    harness.RunFor(0.3);
    EXPECT_EQ(LevelOf().AttachedCount(), 1);
    EXPECT_LT(glm::distance(SquareTransform(0).Position(), SlotPosition(0)), 1e-3f);

    // Far from the next free slot and not over it: back to the start.
    const glm::vec3 start = SquareTransform(1).Position();
    // From here to the next free slot at (1.2, -0.65) is about 3.8, well beyond 1.5, so the square
    // goes home.
    DropAt(harness, 1, glm::vec3(-1.0f, -3.8f, 0.0f));
    EXPECT_EQ(Cargo(), (std::vector<int>{0, -1, -1}));
    EXPECT_LT(glm::distance(SquareTransform(1).Position(), start), 1e-3f);
    EXPECT_EQ(LevelOf().AttachedCount(), 1);
}

TEST(Level216Test, TakingOutASquareMovesTheLaterOnesUpAndAnEarlyPickUpIsNeverCounted) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    const glm::vec3 start = SquareTransform(0).Position();
    Load(harness, 3);
    EXPECT_EQ(Cargo(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(LevelOf().AttachedCount(), 3);

    // Square 0 leaves the first slot, the others move up in unchanged order, and the free slot is
    // at the end again.
    DropAt(harness, 0, glm::vec3(-1.0f, -3.8f, 0.0f));
    EXPECT_EQ(Cargo(), (std::vector<int>{1, 2, -1}));
    EXPECT_EQ(LevelOf().AttachedCount(), 2);
    EXPECT_LT(glm::distance(SquareTransform(1).Position(), SlotPosition(0)), 1e-3f);
    EXPECT_LT(glm::distance(SquareTransform(2).Position(), SlotPosition(1)), 1e-3f);
    EXPECT_LT(glm::distance(SquareTransform(0).Position(), start), 1e-3f);

    // Picked up again in the frame after its drop, before its snap ends, and carried away.
    const glm::vec3 third = SlotPosition(2);
    DropAt(harness, 0, third, 0.0);
    EXPECT_EQ(Cargo(), (std::vector<int>{1, 2, 0}));
    // The place reached in mid-snap rather than the slot's centre, since the press has to hit the
    // square where it is now.
    const glm::vec3 picked = SquareTransform(0).Position();
    harness.Press(harness.ScreenPointOfWorld(picked));
    harness.MoveTo(harness.ScreenPointOfWorld(picked));
    EXPECT_EQ(Cargo(), (std::vector<int>{1, 2, -1}));
    EXPECT_EQ(LevelOf().AttachedCount(), 2) << "a square taken out mid-snap was never counted";
    EXPECT_EQ(SquareTransform(0).Parent(), nullptr);
    // Longer than a whole snap: if the cut snap had gone on, it would have moved the square and
    // raised the count to 3 by now.
    harness.RunFor(0.3);
    EXPECT_LT(glm::distance(SquareTransform(0).Position(), picked), 0.05f) << "the cut snap pulls it nowhere";
    EXPECT_EQ(LevelOf().AttachedCount(), 2);
    harness.Release(harness.ScreenPointOfWorld(picked));
    harness.RunFor(0.4);
    EXPECT_EQ(Cargo(), (std::vector<int>{1, 2, 0})) << "dropped beside the third slot again";
    EXPECT_EQ(LevelOf().AttachedCount(), 3);
    // Leaves two aboard, the winning load, after the reordering and the cut snap; state left over
    // from either would spoil the launch below.
    DropAt(harness, 0, glm::vec3(-1.0f, -3.8f, 0.0f));
    EXPECT_EQ(Cargo(), (std::vector<int>{1, 2, -1}));
    EXPECT_EQ(LevelOf().AttachedCount(), 2);
    harness.Tap("Rocket");
    EXPECT_TRUE(LevelOf().IsLevelEnded()) << "the tap launches";
    harness.RunFor(1.0);
    EXPECT_GT(LevelOf()._triangleTransform->GetTransform().Position().y, SlotPosition(0).y)
        << "the rocket rises";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
