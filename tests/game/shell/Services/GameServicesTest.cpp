/*
 * Checks the order in which the game's services start, and what happens when a step waits, is
 * missing or fails. The fixture builds a GameServices object with its managers on child objects
 * and replaces the last three steps with callbacks that write their name to a shared list.
 * Recording components do the same for the achievement steps, so each test compares one list with
 * the expected sequence. Saving uses real file jobs, so the tests alternate between waiting for
 * those and running frames.
 */
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Managers/HapticManager.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/AchievementProgressController.h"
#include "game/common/Services/AchievementService.h"
#include "game/common/Services/GameServices.h"
#include "game/economy/EconomyManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/RequestBus/RequestBus.h"
#include "core/SaveSystem/Utilities/Crypto/EncryptionSettingsProvider.h"
#include "engine/app/Runtime.h"
#include "engine/async/JobPool.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Levels/LevelSceneSet.h"
#include "game/common/SaveData/SettingsSaveData.h"
#include "game/shell/UI/GameUIBuilder.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::GameServices;

// The recording components are created by type and get no constructor arguments, so they reach the
// test's list through this pointer. It is valid only between SetUp and TearDown.
std::vector<std::string>* s_calls = nullptr;

// Records its step, and what had already started when it ran.
class RecordingAchievementService final : public Plumwick::AchievementService {
public:
    // Looks at the settings record at the moment it runs, so the text it leaves tells whether the
    // save records were loaded first.
    Engine::Task<> InitializeAsync() override {
        GameServices* services = GameServices::Instance();
        const bool recordsLoaded = services->SaveManagerService()->GetSettingsSaveData() != nullptr;
        s_calls->push_back(recordsLoaded ? "achievements after records" : "achievements before records");
        co_return;
    }
};

// Its step ends when the test lets it.
class RecordingAchievementProgressController final : public Plumwick::AchievementProgressController {
public:
    // Set by the test to let the step finish. If it is set before the step gets to its wait, the
    // step goes straight on.
    Engine::TaskCompletionSource<bool> release;

    // Two entries, one on each side of the wait, so a test can see the step under way as well as
    // finished.
    Engine::Task<> Initialize() override {
        s_calls->push_back("progress");
        co_await release.GetTask();
        s_calls->push_back("progress done");
    }
};

// Reading a manager's status before its start throws a logic error, and that is what is turned
// into false. Other exception types pass through and fail the test.
bool Started(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

// The achievement object starts out empty. Each test adds the components it needs before it starts
// the services, and leaving them out is a case of its own.
class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_calls = &calls;
        Engine::SceneObject& object = Engine::SceneObject::Create("GameServices");
        // The managers are assigned straight to the fields below, in place of the links a scene
        // would supply.
        services = &object.AddComponent<GameServices>();
        const auto child = [&object](const char* name) -> Engine::SceneObject& {
            Engine::SceneObject& made = Engine::SceneObject::Create(name);
            made.GetTransform().SetParent(&object.GetTransform(), false);
            return made;
        };
        services->_saveManagerService = &child("Saves").AddComponent<Plumwick::SaveManagerService>();
        services->_dataManager = &child("Data").AddComponent<Plumwick::DataManager>();
        services->_economyManager = &child("Economy").AddComponent<Plumwick::Economy::EconomyManager>();
        services->_audioManager = &child("Audio").AddComponent<Plumwick::AudioManager>();
        services->_hapticManager = &child("Haptics").AddComponent<::HapticManager>();
        services->_uiManager = &Plumwick::GameUIBuilder::Build(nullptr);
        services->_levelSceneSet = std::make_shared<const Plumwick::Levels::LevelSceneSet>(
            std::vector<Plumwick::Levels::LevelSceneSet::LevelMetadata>(3));
        // Runs as a step of the sequence and looks at audio and haptics at that moment. A wrong
        // order shows up as "flash pack too early" in the list.
        services->flashPackOfferInitialize = [this]() -> Engine::Task<> {
            const bool audio = Started([] { static_cast<void>(Plumwick::AudioManager::SoundStatus()); });
            const bool haptics = Started([] { static_cast<void>(::HapticManager::HapticStatus()); });
            calls.push_back(std::string("flash pack") +
                            (audio && haptics ? " after audio and haptics" : " too early"));
            co_return;
        };
        // The lambda is a coroutine, so its capture lives in the stored function and not in the
        // coroutine. The function must not be replaced while the step is running.
        services->notificationManagerInitAsync = [this]() -> Engine::Task<> {
            calls.push_back("notifications");
            // Read when the step runs, so a test may set the flag after SetUp. The name is already
            // in the list by then, and the exception ends up in the task.
            if (failNotifications) {
                throw std::runtime_error("notifications refused");
            }
            co_return;
        };
        services->iapRunnerInitAsync = [this]() -> Engine::Task<> {
            calls.push_back("purchases");
            co_return;
        };
        encryption.Init();
        // The component look-up covers the object and its children, so the achievement components
        // are found only once this object hangs below it.
        achievementObject.GetTransform().SetParent(&services->GetTransform(), false);
        engine.Frame();
    }

    // The list dies with the fixture, so the pointer to it goes first. Audio and haptics keep
    // static state, and without the resets the next test would find them already started.
    void TearDown() override {
        s_calls = nullptr;
        Plumwick::AudioManager::ResetForTests();
        ::HapticManager::ResetForTests();
        KerboStudio::Core::Messaging::RequestBus::Reset();
    }

    // Runs the task to its end (frames, waiting for file jobs between them).
    void RunToEnd(const Engine::Task<>& task) {
        // A task that never ends makes the test fail after ten seconds instead of hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            Engine::JobPool::WaitForActivity(std::chrono::milliseconds(5));
            engine.Frame();
        }
        // A failed task counts as completed too, so each test still has to look at the result. The
        // assertion leaves this helper, not the test that called it.
        ASSERT_TRUE(task.IsCompleted());
    }

    // Must stay the first member: the initializers of the two objects below already create scene
    // objects and need a running engine.
    Plumwick::Testing::HeadlessEngine engine;
    Plumwick::Testing::CapturingLogSink log;
    Engine::SceneObject& achievementObject = Engine::SceneObject::Create("Achievements");
    KerboStudio::Core::Utilities::Encryption::EncryptionSettingsProvider& encryption =
        Engine::SceneObject::Create("Encryption")
            .AddComponent<KerboStudio::Core::Utilities::Encryption::EncryptionSettingsProvider>();
    GameServices* services = nullptr;
    std::vector<std::string> calls;
    bool failNotifications = false;
};

TEST_F(GameServicesTest, StartsTheManagersInTheirFixedOrderAfterTheSaveRecords) {
    achievementObject.AddComponent<RecordingAchievementService>();
    auto& progress = achievementObject.AddComponent<RecordingAchievementProgressController>();
    const Engine::Task<> init = services->InitializeAsync();
    // Released at once, as this test is about the order and not about the wait.
    progress.release.TrySetResult(true);
    RunToEnd(init);
    // Reading the result rethrows whatever a step threw, so a hidden failure shows up here.
    EXPECT_NO_THROW(init.Result());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"achievements after records", "progress", "progress done",
                                        "flash pack after audio and haptics", "notifications", "purchases"}));
    EXPECT_EQ(log.Count("is missing on GameServices object or children!"), 0u);
}

TEST_F(GameServicesTest, TheNextStepWaitsForTheAchievementProgressStepToEnd) {
    auto& progress = achievementObject.AddComponent<RecordingAchievementProgressController>();
    const Engine::Task<> init = services->InitializeAsync();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Runs until the first entry appears, which is the progress step since no achievement service
    // was added.
    while (calls.empty() && std::chrono::steady_clock::now() < deadline) {
        Engine::JobPool::WaitForActivity(std::chrono::milliseconds(5));
        engine.Frame();
    }
    // Thirty more frames give a later step every chance to run too early. Without them the checks
    // below could pass just because nothing had had time to happen.
    for (int frame = 0; frame < 30; ++frame) {
        Engine::JobPool::WaitForActivity(std::chrono::milliseconds(1));
        engine.Frame();
    }
    EXPECT_FALSE(init.IsCompleted());
    EXPECT_EQ(calls, (std::vector<std::string>{"progress"}));
    EXPECT_THROW(static_cast<void>(Plumwick::AudioManager::SoundStatus()), std::logic_error)
        << "audio has not started yet";

    progress.release.TrySetResult(true);
    RunToEnd(init);
    EXPECT_NO_THROW(init.Result());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"progress", "progress done", "flash pack after audio and haptics",
                                        "notifications", "purchases"}));
}

TEST_F(GameServicesTest, MissingAchievementComponentsAreSkippedWithAWarningAtEveryLookUp) {
    const Engine::Task<> init = services->InitializeAsync();
    RunToEnd(init);
    EXPECT_NO_THROW(init.Result());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"flash pack after audio and haptics", "notifications", "purchases"}));
    const char* serviceWarning =
        "[GameServices] AchievementService is missing on GameServices object or children!";
    const char* progressWarning =
        "[GameServices] AchievementProgressController is missing on GameServices object or children!";
    // One warning each from the start itself. The two getter calls below raise the counts to two,
    // which shows that a missing component is looked up again each time.
    EXPECT_EQ(log.Count(serviceWarning), 1u);
    EXPECT_EQ(log.Count(progressWarning), 1u);
    EXPECT_EQ(services->AchievementService(), nullptr);
    EXPECT_EQ(services->AchievementProgressController(), nullptr);
    EXPECT_EQ(log.Count(serviceWarning), 2u);
    EXPECT_EQ(log.Count(progressWarning), 2u);

    // Found once it exists, and kept.
    RecordingAchievementService& added = achievementObject.AddComponent<RecordingAchievementService>();
    EXPECT_EQ(services->AchievementService(), &added);
    // Still two, so the successful look-up added no warning.
    EXPECT_EQ(log.Count(serviceWarning), 2u);
}

TEST_F(GameServicesTest, AFailingStepFailsTheTaskAndStopsTheSequence) {
    failNotifications = true;
    const Engine::Task<> init = services->InitializeAsync();
    RunToEnd(init);
    // The original exception type has to come through the task unchanged.
    EXPECT_THROW(init.Result(), std::runtime_error);
    // "purchases" is absent, so the step after the failing one was never begun.
    EXPECT_EQ(calls, (std::vector<std::string>{"flash pack after audio and haptics", "notifications"}));
}

}  // namespace
