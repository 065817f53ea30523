/*
 * Boots the game with one demonstration level at a time and plays it through simulated drags and
 * accelerometer readings until it reports success. Each test opens its scene through the fixture,
 * first does something that must not win, then performs the winning move. Positions are given in
 * world units and converted with the main camera, so a level must be open before they are used.
 * Registries and scenes are static, so the teardown empties them for the next test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/RequestBus/RequestBus.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/kit/demo/DragSnapDemoLevel.h"
#include "game/levels/kit/demo/PhysicsPushDemoLevel.h"
#include "game/levels/kit/demo/ShakeDemoLevel.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Levels::LevelOrderTables;
using Plumwick::Levels::LevelScenes;
using Plumwick::Levels::Kit::DragSnapDemoLevel;
using Plumwick::Levels::Kit::PhysicsPushDemoLevel;
using Plumwick::Levels::Kit::ShakeDemoLevel;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::UPRIGHT;

constexpr int32_t DRAG_SNAP_ID = 901;
constexpr int32_t SHAKE_ID = 902;
constexpr int32_t PHYSICS_PUSH_ID = 903;

// Number 1 of both level orders opens the demonstration scene under its test id.
void RegisterDemo(int32_t idNo, const Engine::SceneBuilder& builder) {
    LevelOrderTables::Table table;
    table.levelOrderDict[1] = std::to_string(idNo);
    table.useDictCountAsTotal = true;
    // Both language groups get the same table, so the scene opens whichever of the two is in
    // force.
    LevelOrderTables::Register(LevelOrderTables::LanguageGroup::English, table);
    LevelOrderTables::Register(LevelOrderTables::LanguageGroup::Global, table);
    LevelScenes::Register(idNo, builder);
}

class KitDemoScenesTest : public ::testing::Test {
protected:
    void Open(int32_t idNo, const Engine::SceneBuilder& builder) {
        LevelHarness::Options options;
        options.levelId = idNo;
        // The callback holds its own copies of the id and the builder, so it does not depend on
        // the arguments of this call.
        options.beforeBoot = [idNo, builder] { RegisterDemo(idNo, builder); };
        _harness = std::make_unique<LevelHarness>(options);
    }

    void TearDown() override {
        // The harness goes first, so nothing of the running game is left when the registries it
        // used are emptied.
        _harness.reset();
        Engine::SceneManager::ForgetScenes();
        KerboStudio::Core::Messaging::RequestBus::Reset();
        LevelScenes::ResetForTests();
        LevelOrderTables::ResetForTests();
    }

    // Valid only after Open, which creates the harness.
    LevelHarness& Harness() { return *_harness; }
    glm::vec2 Screen(glm::vec2 world) const {
        return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(glm::vec3(world, 0.0f)));
    }
    glm::vec3 PositionOf(const std::string& name) const {
        // The result of Find is used unchecked, so the name must belong to an object in the open
        // scene.
        return _harness->Find(name)->GetTransform().Position();
    }

    std::unique_ptr<LevelHarness> _harness;
};

TEST_F(KitDemoScenesTest, DraggingTheKeyOntoTheLockWins) {
    Open(DRAG_SNAP_ID, DragSnapDemoLevel::BuildScene);
    ASSERT_TRUE(Harness().LevelOpen());
    ASSERT_NE(Engine::FindObjectOfType<DragSnapDemoLevel>(), nullptr);

    // Dropped beside the lock, the key stays where it was left and nothing is won.
    Harness().Drag("Key", Screen({-2.0f, -0.5f}));
    EXPECT_NEAR(PositionOf("Key").x, -2.0f, 0.05f);
    // An empty result means the level did not finish within this second, which leaves time for a
    // late win to show.
    EXPECT_EQ(Harness().RunUntilFinished(1.0), std::nullopt);

    Harness().Drag("Key", Screen({0.0f, 2.5f}), 24);
    EXPECT_EQ(Harness().RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST_F(KitDemoScenesTest, ShakingTheDeviceDropsTheAppleIntoTheBasket) {
    Open(SHAKE_ID, ShakeDemoLevel::BuildScene);
    ASSERT_TRUE(Harness().LevelOpen());
    auto* level = Engine::FindObjectOfType<ShakeDemoLevel>();
    ASSERT_NE(level, nullptr);
    // Taken before any shake, as the height the apple is compared with later.
    const glm::vec3 hanging = PositionOf("Apple");

    // A device held still (and one with no reading) shakes nothing.
    Harness().Device().acceleration = UPRIGHT;
    Harness().RunFor(1.0);
    Harness().Device().acceleration.reset();
    Harness().RunFor(0.5);
    EXPECT_EQ(level->ShakeCount(), 0);

    // Each jerk of 3 g for one frame is one shake.
    Harness().Device().acceleration = UPRIGHT;
    // The reading was absent a moment ago, so the device rests for 30 frames before the first
    // jerk. The same pause follows each jerk, which keeps two jerks from running together.
    Harness().Frames(30);
    for (int shake = 1; shake <= 3; ++shake) {
        Harness().Device().acceleration = UPRIGHT + glm::vec3(3.0f, 0.0f, 0.0f);
        Harness().Frames(1);
        Harness().Device().acceleration = UPRIGHT;
        Harness().Frames(30);
        EXPECT_EQ(level->ShakeCount(), shake);
        // The third shake is the one that drops the apple, so the checks that it still hangs stop
        // at two.
        if (shake < 3) {
            EXPECT_GT(PositionOf("Apple").y, hanging.y - 0.01f) << "the apple still hangs";
            EXPECT_EQ(Harness().FinishStatus(), std::nullopt);
        }
    }
    EXPECT_EQ(Harness().RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST_F(KitDemoScenesTest, TheDraggedBallPushesTheCrateIntoTheGoal) {
    Open(PHYSICS_PUSH_ID, PhysicsPushDemoLevel::BuildScene);
    ASSERT_TRUE(Harness().LevelOpen());
    ASSERT_NE(Engine::FindObjectOfType<PhysicsPushDemoLevel>(), nullptr);

    // The crate itself is not a handle: dragging it moves nothing.
    Harness().Drag("Crate", Screen({2.0f, 0.0f}));
    // Half a second of physics gives a delayed push time to show before the position is read.
    Harness().RunFor(0.5);
    EXPECT_NEAR(PositionOf("Crate").x, 0.0f, 0.05f);
    EXPECT_EQ(Harness().FinishStatus(), std::nullopt);

    // The ball is the handle here: it is dragged to the right, through the crate's place at x = 0,
    // and the crate has to be carried into the goal by contact.
    Harness().Drag("Ball", Screen({1.6f, 0.0f}), 40);
    EXPECT_EQ(Harness().RunUntilFinished(10.0), LevelFinishStatus::Success);
}

}  // namespace
