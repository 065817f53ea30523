/*
 * Plays the level through simulated drags and checks both the level's own item data and the
 * objects in the scene. Dropping one tile on another turns the target by 30 degrees, up to 90, and
 * puts the dragged tile back. An eight counts only if it is already fully turned when it enters
 * the box. The tests aim every drag at the tiles' current positions, so they depend on what
 * earlier drags in the same test left behind.
 */
#include "game/levels/201-300/Level258/Level258.h"

#include <gtest/gtest.h>

#include <string>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/Haptics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level258;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 258;
constexpr const char* BUMP_SFX = "147_Move_Whoosh_Short";
constexpr const char* WIN_SFX = "3_Light_Switch";
constexpr double TURN_SECONDS = 0.3;

Level258& LevelOf() {
    return Plumwick::Testing::TheComponent<Level258>();
}

// Looks a tile up by its digit. ADD_FAILURE does not leave the function, so an unknown digit marks
// the test failed and the caller goes on with -1.
float Turn(const std::string& digit) {
    for (const Level258::DragItem& item : LevelOf()._items) {
        if (item.objectName == digit) {
            return item.rotatedAmount;
        }
    }
    ADD_FAILURE() << "no item " << digit;
    return -1.0f;
}

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Both positions are read before the drag begins, so the path does not bend if a tile moves on the
// way. The extra run time lets the turn play out before a caller reads the angle.
void DragOnto(LevelHarness& harness, const std::string& from, const std::string& to) {
    harness.DragThrough({PositionOf(harness, from), PositionOf(harness, to)});
    harness.RunFor(TURN_SECONDS);
}

// Tile3 can bump again and again because it jumps back after each drop; its position is still read
// anew each time.
void Bump(LevelHarness& harness, const std::string& target, int times) {
    for (int i = 0; i < times; ++i) {
        DragOnto(harness, "Tile3", target);
    }
}

TEST(Level258Test, ThreeBumpsLayTheEightDownAndItWinsInTheBox) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const HapticsOn haptics;
    harness.Frames(2);
    EXPECT_FALSE(harness.Get("FinalObject").ActiveSelf());
    const glm::vec3 threeStart = PositionOf(harness, "Tile3");
    for (int bump = 1; bump <= 3; ++bump) {
        Bump(harness, "Tile8", 1);
        EXPECT_EQ(Turn("8"), 30.0f * static_cast<float>(bump));
        // The item's amount and the digit's rotation are checked separately: the first exactly, as
        // 30, 60 and 90 have exact float values, the second with half a degree to spare.
        EXPECT_NEAR(harness.Get("Tile8Digit").GetTransform().LocalEulerAngles().z,
                    30.0f * static_cast<float>(bump), 0.5f);
        const glm::vec3 three = PositionOf(harness, "Tile3");
        EXPECT_NEAR(three.x, threeStart.x, 1e-4f) << "the dragged tile jumps back";
        EXPECT_NEAR(three.y, threeStart.y, 1e-4f);
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(BUMP_SFX).size(), 3u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 3u);
    EXPECT_EQ(Turn("3"), 0.0f) << "only the bumped tile turns";

    DragOnto(harness, "Tile8", "FinalArea");
    EXPECT_TRUE(LevelOf().Won());
    EXPECT_TRUE(harness.Get("FinalObject").ActiveSelf());
    EXPECT_FALSE(harness.Get("Tile8").ActiveSelf());
    EXPECT_FALSE(harness.Get("FinalArea").ActiveSelf());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WIN_SFX).size(), 1u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level258Test, OtherTilesOrAnEightNotFullyTurnedDoNothingInTheBox) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    // Up the free middle, touching no other tile.
    harness.DragThrough(
        {PositionOf(harness, "Tile6"), {0.0f, -3.3f, 0.0f}, PositionOf(harness, "FinalArea")});
    harness.Frames(2);
    EXPECT_FALSE(LevelOf().Won()) << "another tile";
    // Turns go up from 0, so a sum of 0 means that none of the three tiles turned.
    EXPECT_EQ(Turn("8") + Turn("3") + Turn("0"), 0.0f);
    // Carries Tile6 off to the left, so that the next drag brings the eight to the box without it.
    harness.DragThrough({PositionOf(harness, "Tile6"), {0.0f, -3.3f, 0.0f}, {-1.5f, -3.3f, 0.0f}});
    harness.Frames(2);
    DragOnto(harness, "Tile8", "FinalArea");
    EXPECT_FALSE(LevelOf().Won()) << "an upright eight";

    // Turned all the way while it rests in the box: it has to come in again.
    Bump(harness, "Tile8", 3);
    ASSERT_EQ(Turn("8"), 90.0f);
    EXPECT_FALSE(LevelOf().Won());
    // One drag takes the eight out of the box by way of the middle and back in, which gives the
    // fresh entry that the win needs.
    harness.DragThrough(
        {PositionOf(harness, "Tile8"), {0.0f, -1.0f, 0.0f}, PositionOf(harness, "FinalArea")});
    harness.Frames(2);
    EXPECT_TRUE(LevelOf().Won());
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level258Test, ABumpOnAFullyTurnedTileStillSoundsAndSendsTheDraggedTileBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    const glm::vec3 threeStart = PositionOf(harness, "Tile3");
    // One bump more than the turn needs: 30, 60, 90, and then the angle stays at 90 while the
    // sound count still goes up to 4.
    Bump(harness, "Tile0", 4);
    EXPECT_EQ(Turn("0"), 90.0f);
    EXPECT_NEAR(harness.Get("Tile0Digit").GetTransform().LocalEulerAngles().z, 90.0f, 0.5f);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(BUMP_SFX).size(), 4u);
    EXPECT_NEAR(PositionOf(harness, "Tile3").y, threeStart.y, 1e-4f);
}

}  // namespace
