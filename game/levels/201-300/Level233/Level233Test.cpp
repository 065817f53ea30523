/*
 * Plays the petal puzzle through real taps and checks state, mask, sounds and haptics around each
 * animation. One list of taps serves as the solution; the full run uses all of it, and the erase
 * test stops one tap short to work on an almost solved level. Each tap is followed by a wait
 * slightly longer than the animation, because the level ignores taps while one runs. Sound records
 * are cleared before the part being counted, so only its own plays are seen.
 */
#include "game/levels/201-300/Level233/Level233.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level233;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 233;
// Has to match the level's `fillDuration`; a shorter value would let the next tap fall into a
// running animation.
constexpr double FILL_SECONDS = 0.5;

Level233& LevelOf() {
    return Plumwick::Testing::TheComponent<Level233>();
}

Level233::Petal& PetalOf(int flower, int petal) {
    return LevelOf().flowers[static_cast<size_t>(flower)].Petals[static_cast<size_t>(petal)];
}

void TapPetal(LevelHarness& harness, int flower, int petal) {
    // Indices count from zero but object names from one: flower 0, petal 3 is "Flower1Petal4".
    harness.Tap("Flower" + std::to_string(flower + 1) + "Petal" + std::to_string(petal + 1));
}

// Each petal's paint state, flower by flower, and whether its fill is on screen.
std::vector<bool> Filled() {
    std::vector<bool> filled;
    for (const Level233::Flower& flower : LevelOf().flowers) {
        for (const Level233::Petal& petal : flower.Petals) {
            filled.push_back(petal.IsFilled);
            // This holds only between animations. During an erase the state is already false while
            // the fill is still active, so the helper must not be called then.
            EXPECT_EQ(petal.FillerRenderer->GetSceneObject().ActiveSelf(), petal.IsFilled);
        }
    }
    return filled;
}

// The petals a solution taps, as (flower, petal): the lower petal of the first flower is washed off,
// then the missing upper petals painted.
const std::vector<std::pair<int, int>> SOLUTION = {{0, 3}, {0, 0}, {0, 1}, {0, 5}, {1, 0}, {1, 5}};

class Level233Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level233Solve, WashingTheLowerPetalAndPaintingTheUpperOnesWinsAfterTheLastPaintHasSpread) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SpriteMask& mask = *LevelOf().sharedSpriteMask;
    EXPECT_FALSE(mask.GetSceneObject().ActiveSelf());
    // Six entries per flower: index 3 is the first flower's lowest petal and index 7 = 6 + 1 the
    // second flower's petal 1.
    EXPECT_EQ(Filled(), (std::vector<bool>{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}));

    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    for (size_t i = 0; i < SOLUTION.size(); ++i) {
        const auto [flower, petal] = SOLUTION[i];
        TapPetal(harness, flower, petal);
        Level233::Petal& tapped = PetalOf(flower, petal);
        EXPECT_TRUE(LevelOf().isAnimating);
        EXPECT_TRUE(mask.GetSceneObject().ActiveSelf());
        EXPECT_EQ(tapped.FillerRenderer->MaskInteraction(), Engine::SpriteMaskInteraction::VisibleInsideMask);
        // The tap lands on the petal's middle, so the mask should lie within 0.05 of the petal's
        // own position.
        const glm::vec3 maskAt = mask.GetTransform().Position();
        const glm::vec3 petalAt = tapped.Toucher->GetTransform().Position();
        EXPECT_NEAR(maskAt.x, petalAt.x, 0.05f) << "the mask sits at the tap point";
        EXPECT_NEAR(maskAt.y, petalAt.y, 0.05f);
        // After the last tap every state already equals its target, yet completion is checked only
        // when the animation ends.
        if (i + 1 == SOLUTION.size()) {
            EXPECT_FALSE(LevelOf().IsOver()) << "the win waits for the paint to spread";
        }
        harness.RunFor(FILL_SECONDS + 0.05);
        EXPECT_FALSE(LevelOf().isAnimating);
        EXPECT_FALSE(mask.GetSceneObject().ActiveSelf());
        EXPECT_EQ(tapped.FillerRenderer->MaskInteraction(), Engine::SpriteMaskInteraction::None);
    }
    // Of the six taps one erases and five paint, and each gives one soft haptic.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf()._eraseSFX).size(), 1u);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf()._paintSFX).size(), 5u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 6u);
    // Petals 0, 1 and 5 of both flowers are painted. The second flower's petal 1 was so from the
    // start and is not tapped.
    EXPECT_EQ(Filled(), (std::vector<bool>{1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1}));
    EXPECT_TRUE(LevelOf().IsOver());
    for (const Level233::Flower& flower : LevelOf().flowers) {
        for (const Level233::Petal& petal : flower.Petals) {
            EXPECT_FALSE(petal.Toucher->isActive) << "no petal takes taps after the win";
        }
    }
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// The same solution runs under both language settings, since the petals' layout does not depend on
// the text.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level233Solve, ::testing::Values("en", "ar"));

TEST(Level233Test, ATapDuringAnotherPetalsAnimationChangesNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const std::vector<bool> start = Filled();
    Engine::Audio::Silent().ClearRecord();
    TapPetal(harness, 0, 0);
    // No time is run between the two taps, so the second should meet the first one's animation and
    // be dropped, not queued: only entry 0 changes and one paint sound plays.
    TapPetal(harness, 0, 1);
    std::vector<bool> expected = start;
    expected[0] = true;
    harness.RunFor(FILL_SECONDS + 0.05);
    EXPECT_EQ(Filled(), expected);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf()._paintSFX).size(), 1u);
}

// Every petal of the solution right but one upper petal washed off again: no win until it is
// painted once more.
TEST(Level233Test, ErasingARightPetalUndoesIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Leaves out the last tap, (1, 5), so one petal is still bare and the level is not yet won.
    for (size_t i = 0; i + 1 < SOLUTION.size(); ++i) {
        TapPetal(harness, SOLUTION[i].first, SOLUTION[i].second);
        harness.RunFor(FILL_SECONDS + 0.05);
    }
    Engine::Audio::Silent().ClearRecord();
    // This petal was painted from the start and is right as it is, so the tap moves the level away
    // from its solution.
    TapPetal(harness, 1, 1);
    EXPECT_FALSE(PetalOf(1, 1).IsFilled);
    EXPECT_TRUE(PetalOf(1, 1).FillerRenderer->GetSceneObject().ActiveSelf())
        << "the paint shrinks away first";
    harness.RunFor(FILL_SECONDS + 0.05);
    EXPECT_FALSE(PetalOf(1, 1).FillerRenderer->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf()._eraseSFX).size(), 1u);

    // Paints the petal left out above. The erased one is now the only mismatch, so a check that
    // overlooked it would win here.
    TapPetal(harness, 1, 5);
    harness.RunFor(FILL_SECONDS + 0.05);
    EXPECT_FALSE(LevelOf().IsOver()) << "the washed petal is missing";
    // Runs past the level's 2.5 s win delay before making sure that no finish status has appeared.
    harness.RunFor(3.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // Repainting the petal restores the last match, which shows that an erase can be undone and
    // that the earlier failed checks did not block the win.
    TapPetal(harness, 1, 1);
    harness.RunFor(FILL_SECONDS + 0.05);
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
