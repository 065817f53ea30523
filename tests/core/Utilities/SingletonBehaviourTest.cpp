/*
 * Checks the rules for a component of which one instance may exist: how it is looked up, what
 * happens to a second one, and how it can outlive a scene load. The last test covers a dispatcher
 * that queues actions from different threads and runs them during an engine frame.
 */
#include <gtest/gtest.h>

#include "core/Utilities/SingletonBehaviour.h"
#include "core/Utilities/ThreadDispatcher.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace Plumwick::Testing {

// The warnings print the type name with its namespace, so moving or renaming this type changes the
// texts expected below.
class Keeper final : public SingletonBehaviour<Keeper> {};

}  // namespace Plumwick::Testing

namespace {

using Plumwick::Testing::Keeper;

class SingletonBehaviourTest : public ::testing::Test {
protected:
    // Declared before the engine, so it is created first and destroyed last.
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(SingletonBehaviourTest, MissingInstanceWarnsAndAnswersNone) {
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Warning),
              (std::vector<std::string>{"The singleton object could not found! : Plumwick.Testing.Keeper"}));
}

TEST_F(SingletonBehaviourTest, SecondInstanceLosesItsComponentAndTheFirstStays) {
    Engine::SceneManager::RegisterScene(1, "Two", [](Engine::Scene&) {
        Engine::SceneObject::Create("First").AddComponent<Keeper>();
        Engine::SceneObject::Create("Second").AddComponent<Keeper>();
    });
    Engine::SceneManager::LoadScene("Two");
    engine.Frame();
    Keeper* instance = Keeper::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Name(), "First");
    // Just the surplus component is removed; the object that carried it stays in the scene.
    EXPECT_EQ(Engine::SceneObject::Find("Second")->GetComponent<Keeper>(), nullptr);
    EXPECT_NE(Engine::SceneObject::Find("Second"), nullptr);
    EXPECT_EQ(log.Count("There are more than one singleton object! : Plumwick.Testing.Keeper. Destroyed!"),
              1u);
}

TEST_F(SingletonBehaviourTest, DestroyedInstanceIsFoundAgainAndSurvivesLoadsWhenAsked) {
    auto& a = Engine::SceneObject::Create("A");
    {
        // The flag is set while the build scope is open, and the move to the persistent scene is
        // checked once it has closed.
        Engine::BuildScope scope;
        a.AddComponent<Keeper>().dontDestroyOnLoad = true;
    }
    EXPECT_EQ(&a.GetScene(), &Engine::SceneManager::PersistentScene());
    Engine::Destroy(a);
    // The frame lets the destruction finish, so the new component below becomes the instance
    // instead of being treated as a duplicate.
    engine.Frame();
    auto& b = Engine::SceneObject::Create("B").AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), &b);
}

TEST_F(SingletonBehaviourTest, DispatcherRunsActionsFromOtherThreadsOnTheMainThreadInOrder) {
    KerboStudio::KerboLibs::Utilities::ThreadDispatcher::Init();
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because the action runs after the loop has ended.
            KerboStudio::KerboLibs::Utilities::ThreadDispatcher::AddAction(
                [&order, i] { order.push_back(i); });
        }
    });
    // Joining here fixes the order: 0, 1 and 2 are queued before the main thread adds its own
    // action.
    worker.join();
    KerboStudio::KerboLibs::Utilities::ThreadDispatcher::AddAction([&] {
        order.push_back(10);
        // Queued during the drain: runs in the same drain.
        KerboStudio::KerboLibs::Utilities::ThreadDispatcher::AddAction([&] { order.push_back(11); });
    });
    // Adding an action does not run it, even when the caller is already on the main thread.
    EXPECT_TRUE(order.empty());
    engine.Frame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 10, 11}));
    ASSERT_NE(KerboStudio::KerboLibs::Utilities::ThreadDispatcher::Instance(), nullptr);
    EXPECT_EQ(&KerboStudio::KerboLibs::Utilities::ThreadDispatcher::Instance()->GetSceneObject().GetScene(),
              &Engine::SceneManager::PersistentScene());
}

}  // namespace
