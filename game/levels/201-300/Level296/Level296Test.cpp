/*
 * Checks the bar level in two ways: the static rules on plain height lists, and whole plays driven
 * by a simulated finger. Stretch presses a bar, moves in steps and lets go, and the tests then
 * read the outcome from the running level. The plays rely on the scene's starting heights of 3,
 * 1.5, 4.5 and 2, so changing those changes the drags they need.
 */
#include "game/levels/201-300/Level296/Level296.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level296;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 296;
// Has to equal the scene's own BAR_SCALE, since it turns bar units into world distances for the
// finger.
constexpr float BAR_SCALE = 0.22f;

Level296& LevelOf() {
    return Plumwick::Testing::TheComponent<Level296>();
}

float HeightOf(int bar) {
    return LevelOf()._bars[static_cast<size_t>(bar)].currentHeight;
}

// Presses bar `bar` in its middle and drags the finger up by `units` bar units before letting go.
void Stretch(LevelHarness& harness, int bar, float units) {
    const glm::vec3 from = harness.Get("Bar" + std::to_string(bar + 1)).GetTransform().Position();
    harness.Press(harness.ScreenPointOfWorld(from));
    glm::vec3 at = from;
    // For 2.5 units the finger rises 2.5 * 0.22 = 0.55 in ten steps of 0.055. The release repeats
    // the last point, so letting go adds no further movement.
    for (int i = 1; i <= 10; ++i) {
        at = from + glm::vec3(0.0f, units * BAR_SCALE * static_cast<float>(i) / 10.0f, 0.0f);
        harness.MoveTo(harness.ScreenPointOfWorld(at));
    }
    harness.Release(harness.ScreenPointOfWorld(at));
}

// Equal neighbours do not break the row, and only the dropped bar is compared: in {3, 1, 2}
// dropping bar 2 passes although bar 0 towers over bar 1, while dropping bar 0 breaks.
TEST(Level296Rules, ADropBreaksTheRowOnlyBelowItsLeftOrAboveItsRightNeighbour) {
    const struct {
        std::vector<float> heights;
        size_t dropped;
        bool breaks;
    } cases[] = {{{1, 2, 3}, 1, false}, {{1, 1, 3}, 1, false}, {{2, 1, 3}, 1, true}, {{1, 4, 3}, 1, true},
                 {{3, 1, 2}, 2, false}, {{5}, 0, false},       {{3, 1, 2}, 0, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level296::BreaksOrder(c.heights, c.dropped), c.breaks) << c.dropped;
    }
}

// Target 25 less tolerance 0.1 makes 24.9 the lowest winning last bar. Two equal heights or an
// empty row do not win, and a lone bar may still reach 5 when the target is only 3.
TEST(Level296Rules, TheRowWinsStrictlyRisingWithTheLastBarAtItsTarget) {
    const struct {
        std::vector<float> heights;
        bool won;
    } cases[] = {{{1, 2, 3, 24.9f}, true},
                 {{1, 2, 3, 24.8f}, false},
                 {{1, 3, 3, 25}, false},
                 {{24.9f}, true},
                 {{}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level296::IsWon(c.heights, 25.0f, 0.1f), c.won) << c.heights.size();
    }
    EXPECT_FLOAT_EQ(Level296::MaxHeightOf(0, 4, 5.0f, 25.0f), 5.0f);
    EXPECT_FLOAT_EQ(Level296::MaxHeightOf(3, 4, 5.0f, 25.0f), 25.0f);
    EXPECT_FLOAT_EQ(Level296::MaxHeightOf(0, 1, 5.0f, 3.0f), 5.0f);
}

TEST(Level296Test, TheLastBarPulledFarAndTheSecondSetBetweenItsNeighboursWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Taken before the drag, as centre minus half the height, to compare with the foot afterwards.
    const float bottom = harness.Get("Bar4").GetTransform().Position().y - HeightOf(3) * 0.5f * BAR_SCALE;
    HapticsOn haptics;
    // 2 + 30 would be 32, so the limit has to step in. The row is then 3, 1.5, 4.5, 25, which is
    // not rising yet.
    Stretch(harness, 3, 30.0f);
    EXPECT_FLOAT_EQ(HeightOf(3), 25.0f) << "the last bar stops at 25";
    const auto& bar = harness.Get("Bar4");
    EXPECT_FLOAT_EQ(bar.GetComponent<Engine::SpriteRenderer>()->Size().x, 25.0f);
    EXPECT_FLOAT_EQ(bar.GetComponent<Engine::BoxCollider2D>()->Size().x, 25.0f);
    EXPECT_NEAR(bar.GetTransform().Position().y - 25.0f * 0.5f * BAR_SCALE, bottom, 1e-3f)
        << "its foot stays";
    EXPECT_FALSE(LevelOf().LevelCompleted());

    // 1.5 + 2.5 = 4 fits between 3 and 4.5, so the row 3, 4, 4.5, 25 wins.
    Stretch(harness, 1, 2.5f);
    EXPECT_NEAR(HeightOf(1), 4.0f, 1e-3f);
    EXPECT_TRUE(LevelOf().LevelCompleted());
    EXPECT_FALSE(LevelOf().IsResetting());
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 2u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level296Test, ABarPulledAboveItsRightNeighbourBreaksTheRowWhichGrowsBackAndCanStillWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    // Bar 0 would go from 3 to 9; even its limit of 5 lies above the 1.5 on its right.
    Stretch(harness, 0, 6.0f);
    EXPECT_TRUE(LevelOf().IsResetting());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf()._breakSFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    harness.RunFor(0.5);
    Stretch(harness, 3, 10.0f);
    EXPECT_FLOAT_EQ(HeightOf(3), 2.0f) << "a press during the break drags nothing";
    harness.RunFor(1.0);
    EXPECT_FALSE(LevelOf().IsResetting());
    EXPECT_FLOAT_EQ(HeightOf(0), 3.0f);
    EXPECT_NEAR(harness.Get("Bar1").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f, 1e-3f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The same two drags as in the direct win, so they only work if the break has restored the
    // starting heights.
    Stretch(harness, 3, 30.0f);
    Stretch(harness, 1, 2.5f);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

}  // namespace
