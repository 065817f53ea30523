/*
 * Plays the level through the harness: drags move the walls, then the level component is asked for
 * its state. One test checks the angle arithmetic alone. The other two open the level; one drags
 * both walls to spots that win, the other drops a wall on a ball and waits out the reset. Scene
 * objects are found by name, and haptic counts show how often a drop or a break took place.
 */
#include "game/levels/201-300/Level297/Level297.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/device/Haptics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level297;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 297;
// Between red and blue, and above yellow across both of its lines.
const glm::vec3 STANDING_SPOT{0.0f, 1.0f, 0.0f};
const glm::vec3 LYING_SPOT{0.0f, -0.4f, 0.0f};

Level297& LevelOf() {
    return Plumwick::Testing::TheComponent<Level297>();
}

// Takes the named wall (the first object of that name: a scene wall) from where it is to `to`.
void MoveWall(LevelHarness& harness, const std::string& name, const glm::vec3& to) {
    // The path has six points: where the wall is now, the target, and the target four more times,
    // so the finger rests there before the drag ends. Reading the start from the wall itself lets
    // a second call pick it up wherever the first one left it.
    std::vector<glm::vec3> path = {harness.Get(name).GetTransform().Position(), to};
    path.insert(path.end(), 4, to);
    harness.DragThrough(path);
    harness.Frames(2);
}

TEST(Level297Rules, TheAngleOfTwoRotationsIgnoresTheirSignAndTinyDifferences) {
    // A glm quaternion written out this way has w first, so this is the rotation by nothing.
    const glm::quat none{1.0f, 0.0f, 0.0f, 0.0f};
    const auto aboutZ = [](float degrees) {
        return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
    };
    struct Case {
        glm::quat a;
        glm::quat b;
        float degrees;
    };
    // A quaternion and its negative stand for the same rotation, so that pair must give 0. The
    // 0.05 degree pair must also give 0: the tolerance is 0.02, so a result of 0.05 would fail.
    // From 30 to 120 degrees about the same axis is 90.
    for (const Case& c : {Case{none, none, 0.0f}, Case{none, -none, 0.0f}, Case{none, aboutZ(0.05f), 0.0f},
                          Case{none, aboutZ(1.0f), 1.0f}, Case{aboutZ(30.0f), aboutZ(120.0f), 90.0f},
                          Case{none, aboutZ(180.0f), 180.0f}}) {
        EXPECT_NEAR(Level297::AngleBetween(c.a, c.b), c.degrees, 0.02f) << c.degrees;
    }
}

TEST(Level297Test, AStandingAndALyingWallCutEveryBallOffAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    ASSERT_EQ(LevelOf().WallRuntimes().size(), 2u);
    const glm::vec3 standingStart = harness.Get("WallStanding").GetTransform().Position();

    MoveWall(harness, "WallStanding", STANDING_SPOT);
    ASSERT_EQ(LevelOf().WallRuntimes().size(), 3u) << "a fresh wall waits where the first was taken";
    // The two scene walls hold entries 0 and 1, so the wall added by the drag is entry 2.
    const Level297::WallRuntime& copy = LevelOf().WallRuntimes()[2];
    EXPECT_FALSE(copy.isOriginal);
    EXPECT_LT(glm::distance(copy.root->GetTransform().Position(), standingStart), 0.001f);
    EXPECT_LT(glm::distance(harness.Get("WallStanding").GetTransform().Position(), STANDING_SPOT), 0.05f);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 1u) << "the drop's thud";
    EXPECT_FALSE(LevelOf().IsLevelComplete()) << "yellow still sees red and blue";

    // A wall already out in the field leaves no copy when it is moved again.
    MoveWall(harness, "WallStanding", STANDING_SPOT + glm::vec3(0.05f, 0.0f, 0.0f));
    EXPECT_EQ(LevelOf().WallRuntimes().size(), 3u);

    MoveWall(harness, "WallLying", LYING_SPOT);
    EXPECT_TRUE(LevelOf().AllPairsSeparated());
    EXPECT_TRUE(LevelOf().IsLevelComplete());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level297Test, AWallDroppedOnABallBreaksAndTheFieldStartsOver) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const glm::vec3 lyingStart = harness.Get("WallLying").GetTransform().Position();
    MoveWall(harness, "WallStanding", STANDING_SPOT);
    // The standing wall is dropped on a free spot first, so that the field holds a copy for the
    // reset to remove. The lying wall then goes exactly onto the yellow ball.
    MoveWall(harness, "WallLying", harness.Get("BallYellow").GetTransform().Position());
    EXPECT_TRUE(LevelOf().IsResetting());
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u);
    EXPECT_FALSE(harness.Get("WallLyingLook").ActiveSelf());
    EXPECT_TRUE(harness.Get("WallLyingPieces").ActiveSelf());
    EXPECT_FALSE(LevelOf().IsLevelComplete());

    // The reset must be over within this time; the checks before it see the broken state, those
    // after it the restored one.
    harness.RunFor(1.1);
    EXPECT_FALSE(LevelOf().IsResetting());
    ASSERT_EQ(LevelOf().WallRuntimes().size(), 2u) << "the copies are gone";
    for (const Level297::WallRuntime& wall : LevelOf().WallRuntimes()) {
        EXPECT_TRUE(wall.isOriginal);
        EXPECT_LT(glm::distance(wall.root->GetTransform().Position(), wall.levelStartPosition), 0.001f);
        EXPECT_TRUE(wall.dragger->isActive);
    }
    EXPECT_LT(glm::distance(harness.Get("WallLying").GetTransform().Position(), lyingStart), 0.001f);
    EXPECT_TRUE(harness.Get("WallLyingLook").ActiveSelf());
    EXPECT_FALSE(harness.Get("WallLyingPieces").ActiveSelf());

    // The same two moves that win a fresh level must win here too, which shows that the reset
    // leaves nothing behind that blocks play.
    MoveWall(harness, "WallStanding", STANDING_SPOT);
    MoveWall(harness, "WallLying", LYING_SPOT);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
