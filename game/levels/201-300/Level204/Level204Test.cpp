#include "game/levels/201-300/Level204/Level204.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/kit/gesture/Rotator.h"
#include "tests/support/DialTurn.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level204;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 204;
constexpr const char* RELEASE_SFX = "33_Slide_Set";
constexpr const char* FILL_SFX = "58_Grow_Fill_Set_Slide";
// The tiles in the level's list, with the angles they start at.
constexpr size_t TILES = 4;
constexpr float START_ANGLES[TILES] = {150.0f, 250.0f, 100.0f, 300.0f};
constexpr Plumwick::Testing::DialTurn FINGER{};

Level204& LevelOf() {
    return Plumwick::Testing::TheComponent<Level204>();
}

Level204::RotateableObject& Tile(size_t tile) {
    return LevelOf()._rotateableObjects[tile];
}

glm::vec3 Middle(size_t tile) {
    return Tile(tile).Rotator->GetTransform().Position();
}

glm::vec2 FingerAt(LevelHarness& harness, size_t tile, float degrees) {
    return FINGER.FingerAt(harness, Middle(tile), degrees);
}

// Presses the tile and circles the finger by `degrees` (counter-clockwise positive), keeping it down.
void TurnHeld(LevelHarness& harness, size_t tile, float degrees) {
    FINGER.TurnHeld(harness, Middle(tile), degrees);
}

void Turn(LevelHarness& harness, size_t tile, float degrees) {
    FINGER.Turn(harness, Middle(tile), degrees);
}

float OffTarget(size_t tile) {
    return Engine::Mathf::Angle(Tile(tile).CurrentRotation(), Tile(tile).TargetRotation());
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

class Level204Solve : public ::testing::TestWithParam<const char*> {};

// Each tile is turned by hand to a few degrees off upright; the last release snaps them all upright,
// fills them and wins. Holding the last tile upright does nothing until it is let go.
TEST_P(Level204Solve, EveryTileNearlyUprightAtAReleaseSnapsFillsAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    for (size_t tile = 0; tile < TILES; ++tile) {
        EXPECT_NEAR(OffTarget(tile), std::fabs(Engine::Mathf::DeltaAngle(START_ANGLES[tile], 0.0f)), 0.01f);
        EXPECT_EQ(Tile(tile).FillerSprite->MaskInteraction(),
                  Engine::SpriteMaskInteraction::VisibleInsideMask);
        EXPECT_EQ(Tile(tile).Mask->GetTransform().LocalScale(), glm::vec3(0.0f));
    }
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    // Short of upright by a few degrees, either way round.
    const float turns[TILES] = {-150.0f + 8.0f, 110.0f - 5.0f, -100.0f + 12.0f, 60.0f + 7.0f};
    for (size_t tile = 0; tile + 1 < TILES; ++tile) {
        Turn(harness, tile, turns[tile]);
        EXPECT_LT(OffTarget(tile), 15.0f) << tile;
        EXPECT_EQ(Plays(RELEASE_SFX), tile + 1);
        EXPECT_FALSE(LevelOf().IsLevelCompleted()) << "a tile is still turned away";
    }
    TurnHeld(harness, TILES - 1, turns[TILES - 1]);
    harness.RunFor(0.5);
    EXPECT_FALSE(LevelOf().IsLevelCompleted()) << "judged on release only";
    harness.Release(FingerAt(harness, TILES - 1, turns[TILES - 1]));
    EXPECT_TRUE(LevelOf().IsLevelCompleted());
    EXPECT_EQ(Plays(RELEASE_SFX), TILES);
    EXPECT_EQ(Plays(FILL_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), TILES);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
    for (size_t tile = 0; tile < TILES; ++tile) {
        EXPECT_FALSE(Tile(tile).Rotator->isActive);
        EXPECT_FALSE(Tile(tile).Rotator->Enabled());
    }

    harness.RunFor(0.4);
    for (size_t tile = 0; tile < TILES; ++tile) {
        EXPECT_LT(OffTarget(tile), 0.01f) << "snapped upright: " << tile;
        const float maskScale = Tile(tile).Mask->GetTransform().LocalScale().x;
        EXPECT_GT(maskScale, 0.0f);
        EXPECT_LT(maskScale, 1.0f);
        EXPECT_EQ(Tile(tile).FillerSprite->MaskInteraction(),
                  Engine::SpriteMaskInteraction::VisibleInsideMask);
    }
    // A turn after the win moves nothing.
    Turn(harness, 0, 90.0f);
    EXPECT_LT(OffTarget(0), 0.01f);
    EXPECT_EQ(Plays(RELEASE_SFX), TILES);

    harness.RunFor(1.2);
    for (size_t tile = 0; tile < TILES; ++tile) {
        EXPECT_NEAR(Tile(tile).Mask->GetTransform().LocalScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(Tile(tile).FillerSprite->MaskInteraction(), Engine::SpriteMaskInteraction::None);
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level204Solve, ::testing::Values("en", "ar"));

struct AngleCase {
    float target;
    // Where the heart tile is turned to by hand, from its start at 150, in the rotator's own count.
    float turnedTo;
    bool counts;
};

class Level204Tolerance : public ::testing::TestWithParam<AngleCase> {};

// The others already on their targets, the heart's release decides: within 15 degrees of its target,
// measured between orientations, so a full turn more or across 0/360 degrees makes no difference.
TEST_P(Level204Tolerance, TheReleaseWinsExactlyWhenTheTurnedTileIsWithinFifteenDegrees) {
    const AngleCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    for (size_t tile = 1; tile < TILES; ++tile) {
        Tile(tile).TargetEulerAngles = {0.0f, 0.0f, START_ANGLES[tile]};
    }
    Tile(0).TargetEulerAngles = {0.0f, 0.0f, c.target};
    Engine::Audio::Silent().ClearRecord();
    Turn(harness, 0, c.turnedTo - START_ANGLES[0]);
    EXPECT_NEAR(Tile(0).Rotator->Angle(), c.turnedTo, 0.05f);
    EXPECT_EQ(Plays(RELEASE_SFX), 1u);
    EXPECT_EQ(LevelOf().IsLevelCompleted(), c.counts) << c.target << " / " << c.turnedTo;
    harness.RunFor(0.4);
    if (c.counts) {
        EXPECT_LT(OffTarget(0), 0.01f) << "snapped onto the target";
    } else {
        EXPECT_TRUE(Tile(0).Rotator->isActive) << "the level waits for the next release";
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(InsideAndOutside, Level204Tolerance,
                         ::testing::Values(AngleCase{0.0f, 14.0f, true}, AngleCase{0.0f, 16.0f, false},
                                           AngleCase{0.0f, 346.0f, true}, AngleCase{0.0f, 344.0f, false},
                                           AngleCase{90.0f, 450.0f, true}, AngleCase{90.0f, 436.0f, true},
                                           AngleCase{90.0f, 466.0f, false}, AngleCase{350.0f, 4.0f, true},
                                           AngleCase{350.0f, 6.0f, false}, AngleCase{10.0f, -4.0f, true},
                                           AngleCase{10.0f, -6.0f, false}, AngleCase{150.0f, 150.0f, true}));

// A listener the scene puts on a tile's release is dropped when the level starts; the level's own
// check still hears the release.
TEST(Level204Test, TheScenesOwnReleaseListenersAreRemovedWhenTheLevelStarts) {
    auto designerCalls = std::make_shared<int>(0);
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.beforeBoot = [designerCalls] {
        Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(
            LEVEL_ID, [designerCalls](Engine::Scene& scene) {
                Plumwick::Levels::BuildLevel204Scene(scene);
                Engine::SceneObject::Find("HeartTile")
                    ->GetComponent<Plumwick::Tools::Rotator>()
                    ->onRelease.Subscribe([designerCalls] { ++*designerCalls; });
            });
    };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    Turn(harness, 0, 30.0f);
    EXPECT_EQ(*designerCalls, 0);
    EXPECT_EQ(Plays(RELEASE_SFX), 1u);
}

}  // namespace
