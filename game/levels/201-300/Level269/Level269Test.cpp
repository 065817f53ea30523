/*
 * Plays the built level through taps and simulated time, once to a win and once through a crash
 * and a rebuild. Sticks are found by the names the scene gives them, and the helpers read position
 * and opacity back from the scene objects. The waits are chosen against the level's timing: a
 * stick stands still for 0.3 seconds after a tap, then slides 15 units at 8 a second, so checks
 * fall before, during or after a slide.
 */
#include "game/levels/201-300/Level269/Level269.h"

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
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level269;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 269;
// The start-up, then more than the whole slide: 15 units at 8 a second.
constexpr double SLIDE_OUT_SECONDS = 0.3 + 15.0 / 8.0 + 0.1;
// The burst and the pause before the pile is rebuilt, and the fade back in.
constexpr double REBUILD_SECONDS = 0.3 + 1.5 + 0.4;
// Each stick's path is clear once the ones before it have gone.
const std::vector<int> SOLUTION = {4, 0, 1, 3, 2};

Level269& LevelOf() {
    return Plumwick::Testing::TheComponent<Level269>();
}

std::string Stick(int index) {
    return "Stick" + std::to_string(index);
}

// Returns a copy, so a position saved before a tap keeps its value while the stick moves.
glm::vec3 PositionOf(LevelHarness& harness, int index) {
    return harness.Get(Stick(index)).GetTransform().Position();
}

float AlphaOf(LevelHarness& harness, int index) {
    return harness.Get(Stick(index)).GetComponent<Engine::SpriteRenderer>()->GetColor().a;
}

TEST(Level269Test, SlidingTheSticksOutInAFreeOrderWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    const glm::vec3 start = PositionOf(harness, 4);
    harness.Tap(Stick(4));
    harness.RunFor(0.25);
    EXPECT_EQ(PositionOf(harness, 4), start) << "a short start-up first";
    // That makes 0.6 seconds since the tap, about 0.3 of them spent sliding, or roughly 2.4 of the
    // 15 units.
    harness.RunFor(0.35);
    EXPECT_LT(PositionOf(harness, 4).y, start.y) << "then down, its way";
    EXPECT_NEAR(PositionOf(harness, 4).x, start.x, 1e-4f);

    // The next ones go while the earlier ones still slide.
    for (size_t i = 1; i < SOLUTION.size(); ++i) {
        harness.Tap(Stick(SOLUTION[i]));
        harness.RunFor(0.6);
    }
    // The last stick was tapped only 0.6 seconds ago and needs 0.3 + 1.875 = 2.175 to get out, so
    // the level must still be open.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    harness.RunFor(SLIDE_OUT_SECONDS);
    EXPECT_EQ(LevelOf().ExitedStickCount(), 5);
    EXPECT_FALSE(LevelOf().IsLevelFailed());
    EXPECT_NEAR(glm::distance(PositionOf(harness, 4), start), LevelOf()._moveRange, 1e-3f);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 5u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 0u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level269Test, AStickThatHitsAnotherCrashesBothAndThePileIsRebuilt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    std::vector<glm::vec3> starts;
    for (int i = 0; i < 5; ++i) {
        starts.push_back(PositionOf(harness, i));
    }
    // Stick 3 has a free way from the start. Getting it out first gives the rebuild a count to
    // take back to zero.
    harness.Tap(Stick(3));
    harness.RunFor(SLIDE_OUT_SECONDS);
    EXPECT_EQ(LevelOf().ExitedStickCount(), 1);

    // Stick 0 slides left into stick 4; stick 1, touched just before, never gets going.
    harness.Tap(Stick(0));
    // Stick 1 is tapped while stick 0 is still in its start-up. Stick 0 starts moving at 0.3
    // seconds and crosses the 0.275 gap in about 0.03, so it hits at about 0.33, before stick 1
    // could move at 0.15 + 0.3 = 0.45.
    harness.RunFor(0.15);
    harness.Tap(Stick(1));
    harness.RunFor(0.5);
    EXPECT_TRUE(LevelOf().IsLevelFailed());
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u)
        << "one crash, though both sticks touch";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf()._crashSFX).size(), 1u);
    EXPECT_EQ(PositionOf(harness, 1), starts[1]);
    EXPECT_LT(glm::distance(PositionOf(harness, 0), starts[0]), 0.5f) << "stopped where it hit";
    // Stick 2 took no part in the crash, yet its touch input must be off too.
    EXPECT_FALSE(harness.Get(Stick(2)).GetComponent<Plumwick::Tools::Toucher>()->isActive);
    harness.RunFor(0.3);
    EXPECT_EQ(AlphaOf(harness, 0), 0.0f);
    EXPECT_EQ(AlphaOf(harness, 4), 0.0f);
    EXPECT_EQ(AlphaOf(harness, 2), 1.0f) << "only the two that met burst";
    harness.Tap(Stick(2));
    EXPECT_EQ(PositionOf(harness, 2), starts[2]) << "nothing moves until the rebuild";

    harness.RunFor(REBUILD_SECONDS);
    EXPECT_FALSE(LevelOf().IsLevelFailed());
    EXPECT_EQ(LevelOf().ExitedStickCount(), 0) << "the stick already out counts no more";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(PositionOf(harness, i), starts[static_cast<size_t>(i)]) << "stick " << i;
        EXPECT_EQ(AlphaOf(harness, i), 1.0f) << "stick " << i;
    }
    // Playing the full solution, stick 3 included, shows that sticks that left or burst can be
    // played again.
    for (const int stick : SOLUTION) {
        harness.Tap(Stick(stick));
        harness.RunFor(0.6);
    }
    EXPECT_EQ(harness.RunUntilFinished(SLIDE_OUT_SECONDS + 5.0), LevelFinishStatus::Success);
}

}  // namespace
