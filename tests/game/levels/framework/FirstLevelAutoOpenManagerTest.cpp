#include "game/levels/framework/FirstLevelAutoOpenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelManager.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Levels::FirstLevelAutoOpenManager;
using Plumwick::Levels::LevelManager;

// A level flow that reports a fixed reached level (or fails to read it) and records level starts.
class RecordingLevelManager final : public LevelManager {
public:
    int32_t reached = 1;
    // Makes the read throw from inside a coroutine, so the error goes to the task's promise and
    // reaches the code that awaits it.
    bool failRead = false;
    std::vector<int32_t> started;

    Engine::Task<bool> StartLevelAsync(int32_t levelNo) override {
        started.push_back(levelNo);
        co_return true;
    }
    Engine::Task<int32_t> GetReachedLevelNoAsync() override {
        if (failRead) {
            throw std::runtime_error("progression record unreadable");
        }
        co_return reached;
    }
};

class FirstLevelAutoOpenManagerTest : public ::testing::Test {
protected:
    // Members are initialised in this order, so the engine is up before the object and its
    // components are created below.
    Plumwick::Testing::HeadlessEngine engine;
    Plumwick::Testing::CapturingLogSink log;
    Engine::SceneObject& object = Engine::SceneObject::Create("Levels");
    RecordingLevelManager& levels = object.AddComponent<RecordingLevelManager>();
    FirstLevelAutoOpenManager& autoOpen = object.AddComponent<FirstLevelAutoOpenManager>();
};

TEST_F(FirstLevelAutoOpenManagerTest, OnlyAPlayerBelowLevelTwoIsTakenIntoLevelOne) {
    autoOpen.SetLevelManager(&levels);
    // The limit lies between 1 and 2; 0 and 25 cover the values further out.
    const struct {
        int32_t reached;
        bool opensLevelOne;
    } cases[] = {{0, true}, {1, true}, {2, false}, {25, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reached);
        levels.reached = c.reached;
        // All cases share one level manager, so starts from the previous case must go first.
        levels.started.clear();
        Engine::Task<> check = autoOpen.CheckForFirstLevelAutoOpenAsync();
        ASSERT_TRUE(check.IsCompleted());
        // Rethrows an error held by the task, so a failure cannot pass for a case without starts.
        check.Result();
        EXPECT_EQ(levels.started, c.opensLevelOne ? std::vector<int32_t>{1} : std::vector<int32_t>{});
    }
}

TEST_F(FirstLevelAutoOpenManagerTest, AFailureIsLoggedAndNeverFailsTheTask) {
    const struct {
        const char* name;
        bool withLevelManager;
    } cases[] = {{"unreadable progression", true}, {"no level manager", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Matters only in the first case. In the second the manager pointer is null, so no read
        // takes place, yet the logged line must be the same.
        levels.failRead = true;
        levels.started.clear();
        autoOpen.SetLevelManager(c.withLevelManager ? &levels : nullptr);
        Engine::Task<> check = autoOpen.CheckForFirstLevelAutoOpenAsync();
        ASSERT_TRUE(check.IsCompleted());
        EXPECT_NO_THROW(check.Result());
        EXPECT_TRUE(levels.started.empty());
        EXPECT_EQ(log.Count("FirstLevelAutoOpenManager --> CheckForFirstLevelAutoOpenAsync()"), 1u);
    }
}

}  // namespace
