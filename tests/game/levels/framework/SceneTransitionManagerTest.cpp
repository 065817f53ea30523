/*
 * Loads and unloads small test scenes through SceneTransitionManager on a headless engine and
 * counts the LevelUnloadedEvent raised on the way. The two scenes are registered under test names
 * and build one object each, so loading needs no game content. The manager remembers one level
 * scene between calls, which is why the teardown makes it forget. Loads and unloads return tasks,
 * and the fixture steps frames until they complete.
 */
#include "game/levels/framework/SceneTransitionManager.h"

#include <gtest/gtest.h>

#include "core/EventBus/EventBus.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Events/LevelUnloadedEvent.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::GameEvents::Gameplay::LevelUnloadedEvent;
using Plumwick::Levels::SceneTransitionManager;
namespace Messaging = KerboStudio::Core::Messaging;

constexpr const char* FIRST_LEVEL = "TransitionTestLevelA";
constexpr const char* SECOND_LEVEL = "TransitionTestLevelB";

class SceneTransitionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        int index = 80;
        for (const char* name : {FIRST_LEVEL, SECOND_LEVEL}) {
            // A registration can outlive the test that made it, so a name already known is
            // skipped. The index moves on either way: 80 belongs to the first level and 81 to the
            // second.
            if (!Engine::SceneManager::IsRegistered(name)) {
                Engine::SceneManager::RegisterScene(
                    index, name, [](Engine::Scene&) { Engine::SceneObject::Create("LevelRoot"); });
            }
            ++index;
        }
        token = Messaging::EventBus::Subscribe<LevelUnloadedEvent>(
            [this](const LevelUnloadedEvent&) { ++unloads; });
    }

    void TearDown() override {
        Messaging::EventBus::Unsubscribe(token);
        // The remembered scene is static state and would otherwise be carried into the next test.
        SceneTransitionManager::ForgetLevelScene();
    }

    // Steps at most 60 frames, so a stuck task fails the expectation instead of hanging the run.
    template <class T>
    T Await(Engine::Task<T> task) {
        for (int i = 0; i < 60 && !task.IsCompleted(); ++i) {
            engine.Frame();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    void Await(Engine::Task<> task) {
        for (int i = 0; i < 60 && !task.IsCompleted(); ++i) {
            engine.Frame();
        }
        EXPECT_TRUE(task.IsCompleted());
    }

    Plumwick::Testing::HeadlessEngine engine;
    Messaging::EventToken<LevelUnloadedEvent> token;
    int unloads = 0;
};

TEST_F(SceneTransitionManagerTest, UnloadsTheLevelSceneOnceAndRaisesTheEventOnce) {
    Engine::Scene* level = Await(SceneTransitionManager::LoadSceneAsync(FIRST_LEVEL));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(SceneTransitionManager::LevelScene(), level);
    Await(SceneTransitionManager::UnloadLevelSceneAsync());
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(FIRST_LEVEL), nullptr);
    EXPECT_EQ(unloads, 1);
    // After the first unload nothing is remembered, so this one has no scene to unload and the
    // count stays at 1.
    Await(SceneTransitionManager::UnloadLevelSceneAsync());
    EXPECT_EQ(unloads, 1);
}

TEST_F(SceneTransitionManagerTest, WithoutALevelSceneItCompletesAtOnceAndRaisesNothing) {
    Engine::Task<> unloading = SceneTransitionManager::UnloadLevelSceneAsync();
    EXPECT_TRUE(unloading.IsCompleted());
    EXPECT_EQ(unloads, 0);
}

TEST_F(SceneTransitionManagerTest, KeepsOnlyTheLastLoadedLevelScene) {
    Await(SceneTransitionManager::LoadSceneAsync(FIRST_LEVEL));
    Engine::Scene* second = Await(SceneTransitionManager::LoadSceneAsync(SECOND_LEVEL));
    EXPECT_EQ(SceneTransitionManager::LevelScene(), second);
    Await(SceneTransitionManager::UnloadLevelSceneAsync());
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(SECOND_LEVEL), nullptr);
    // Loading the second level replaced the remembered scene but did not unload the first, which
    // is still loaded.
    EXPECT_NE(Engine::SceneManager::GetSceneByName(FIRST_LEVEL), nullptr);
}

}  // namespace
