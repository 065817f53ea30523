/*
 * Runs the whole game in this process through `Plumwick::App::Run` and judges each run from
 * outside, by its exit code, the files in the data folder and the captured log. The fixture gives
 * every test a fresh folder and clears the process-wide registrations afterwards, because one
 * process boots the game many times. Exit code 0 is a clean run, 1 a boot or screenshot that
 * failed, 2 a level number the order lacks. Two tests outside the fixture check that outside hosts
 * point at loopback and that quitting waits for running jobs.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <future>

#include "app/Runner.h"

#include <string>

#include "content/levels/LevelOrders.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/LoadHooks.h"
#include "engine/async/JobPool.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelOrderTables.h"
#include "game/shell/StartUp/GameInitializer.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/HeadlessGame.h"

namespace {

// Registers the orders itself because the tests look up counts and ids before `Run` has booted the
// game. The result can be null, which both helpers below turn into an empty answer.
const Plumwick::Levels::LevelOrderTables::Table* EnglishOrder() {
    Plumwick::Content::RegisterLevelOrders();
    using Plumwick::Levels::LevelOrderTables;
    return LevelOrderTables::Find(LevelOrderTables::LanguageGroup::English);
}

// How many levels the game's English order has; it grows as levels are built.
int32_t EnglishLevelCount() {
    const auto* table = EnglishOrder();
    return table != nullptr ? static_cast<int32_t>(table->levelOrderDict.size()) : 0;
}

// The id the English order gives the level number; empty when the order has no such number.
std::string EnglishIdOf(int32_t levelNo) {
    const auto* table = EnglishOrder();
    if (table == nullptr) {
        return "";
    }
    const auto entry = table->levelOrderDict.find(levelNo);
    return entry != table->levelOrderDict.end() ? entry->second : "";
}

// The log sink lives as long as the test, so its counts cover all the runs a test makes. Tests
// that call `Run` twice use the same data folder for both.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override { _dataDir = Plumwick::Testing::MakeTempFolder(); }
    void TearDown() override {
        Plumwick::GameInitializer::ResetForTests();
        // A run whose boot failed (an unusable data folder) shuts nothing down; the next test in
        // the process registers the game's scenes and load hooks afresh, as a new process would.
        Engine::SceneManager::ForgetScenes();
        Engine::LoadHooks::Clear();
        std::filesystem::remove_all(_dataDir);
    }
    // Sets just what keeps a run off the screen and inside the test's folder. Each test adds its
    // own seconds, level or screenshot path.
    Plumwick::App::CommandLine Headless() {
        Plumwick::App::CommandLine line;
        line.headless = true;
        line.dataDir = _dataDir.string();
        return line;
    }
    Plumwick::Testing::CapturingLogSink log;
    std::filesystem::path _dataDir;
};

TEST_F(RunnerTest, RunsForTheGivenGameSecondsAndExitsCleanly) {
    int64_t frames = 0;
    // The hook overwrites the value on every render, so after the run it holds the number of the
    // last rendered frame.
    Engine::FrameLoop::AddHook(Engine::FrameStage::Render, [&] { frames = Engine::Time::FrameCount(); });
    auto line = Headless();
    line.seconds = 2.0;
    EXPECT_EQ(Plumwick::App::Run(line), 0);
    // 2.0 game seconds give 120 frames, so a headless frame is 1/60 of a second whatever the wall
    // clock says.
    EXPECT_EQ(frames, 120);
}

TEST_F(RunnerTest, TerminationSignalQuitsCleanlyAndSavesPreferences) {
    Engine::FrameLoop::AddHook(Engine::FrameStage::Render, [] {
        // Acting on one exact frame raises the signal once, while the loop is running. No seconds
        // are set on this line, so the test relies on the signal to end the run.
        if (Engine::Time::FrameCount() == 3) {
            Engine::PlayerPrefs::SetInt("quit-test", 42);
            // `raise` delivers the signal before it returns, so a run that had not installed a
            // handler by frame 3 would take the whole test process down.
            std::raise(SIGTERM);
        }
    });
    EXPECT_EQ(Plumwick::App::Run(Headless()), 0);
    EXPECT_TRUE(std::filesystem::exists(_dataDir / "prefs.json"));
}

TEST_F(RunnerTest, ScreenshotOfTheLastFrameIsWrittenOrTheRunFails) {
    auto line = Headless();
    line.seconds = 0.5;
    line.screenshot = (_dataDir / "shot.png").string();
    EXPECT_EQ(Plumwick::App::Run(line), 0);
    EXPECT_GT(std::filesystem::file_size(_dataDir / "shot.png"), 0u);

    // The parent folder does not exist, so the picture cannot be written. The run then has to
    // report 1, although the same line with a writable path gave 0.
    line.screenshot = (_dataDir / "no-such-folder" / "shot.png").string();
    EXPECT_EQ(Plumwick::App::Run(line), 1);
}

TEST_F(RunnerTest, LevelNumberBeyondTheOrderEndsTheRunWithExitCodeTwo) {
    auto line = Headless();
    line.seconds = 30.0;
    const int32_t count = EnglishLevelCount();
    // Counting from the real order keeps the number out of range as levels are added. With 20
    // levels the run asks for 24 and the log must say "There is no level 24: the current order has
    // 20 levels".
    line.level = count + 4;
    EXPECT_EQ(Plumwick::App::Run(line), 2);
    EXPECT_EQ(log.Count("There is no level " + std::to_string(count + 4) + ": the current order has " +
                        std::to_string(count) + " levels"),
              1u);
    EXPECT_EQ(log.Count("Integer değeri"), 0u) << "nothing was started";
}

TEST_F(RunnerTest, LevelNumberBeyondTheOrderWritesNoScreenshot) {
    auto line = Headless();
    line.seconds = 30.0;
    line.level = EnglishLevelCount() + 4;
    // The path is as writable as in the screenshot test above, so a missing file means the run
    // refused to take the picture, not that writing it failed.
    line.screenshot = (_dataDir / "shot.png").string();
    EXPECT_EQ(Plumwick::App::Run(line), 2);
    EXPECT_FALSE(std::filesystem::exists(_dataDir / "shot.png")) << "no picture of the home screen";
}

TEST_F(RunnerTest, LevelNumberIsMappedToItsIdAndStartedInsteadOfTheFirstLevel) {
    auto line = Headless();
    line.seconds = 10.0;
    // The last number of the order is the highest id built so far.
    line.level = EnglishLevelCount();
    const std::string id = EnglishIdOf(*line.level);
    // If the last number mapped to id "1", a run that ignored the request and opened the first
    // level would pass as well, so the test stops here.
    ASSERT_NE(id, "1");
    EXPECT_EQ(Plumwick::App::Run(line), 0);
    // The one level started is that one: the new player's level 1 is not opened besides it.
    EXPECT_EQ(log.Count("Integer değeri: " + id), 1u);
    // The same text without an id counts every level start, so a second level with another id
    // would show up here.
    EXPECT_EQ(log.Count("Integer değeri"), 1u);
}

TEST_F(RunnerTest, UnusableDataFolderIsExitCodeOne) {
    auto line = Headless();
    // Folders cannot be created under /proc, even by root, so the boot fails on whatever account
    // runs the tests.
    line.dataDir = "/proc/plumwick-cannot-be-here";
    line.seconds = 0.1;
    EXPECT_EQ(Plumwick::App::Run(line), 1);
}

TEST(HeadlessGame, EveryOutsideHostSettingPointsAtLoopback) {
    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessGame game;
    game.Frames(2);
    EXPECT_NO_THROW(Plumwick::Testing::RequireLoopbackSettings());
}

// Quit waits for file jobs still running, and their results still reach the main thread.
TEST(Quit, PendingJobsFinishBeforeTheProcessEnds) {
    Plumwick::Testing::CapturingLogSink log;
    // The job blocks on this promise, and the quit callback is what fulfils it. The job is
    // therefore certain to be unfinished when shutdown begins.
    std::promise<void> release;
    auto released = release.get_future().share();
    bool resultArrived = false;
    std::vector<std::string> order;
    // The component is made by `AddComponent` without arguments, so it gets its two pointers
    // afterwards. They must be set before shutdown calls `OnApplicationQuit`, which uses them
    // unchecked.
    struct QuitListener : Engine::Component {
        std::promise<void>* release = nullptr;
        std::vector<std::string>* order = nullptr;
        void OnApplicationQuit() override {
            order->push_back("quit callback");
            // A promise accepts one value and throws on a second, so this also relies on the quit
            // callback running once.
            release->set_value();
        }
    };
    {
        Plumwick::Testing::HeadlessEngine engine;
        auto& listener = Engine::SceneObject::Create("L").AddComponent<QuitListener>();
        listener.release = &release;
        listener.order = &order;
        auto job = Engine::JobPool::Run([released] {
            released.wait();
            return 7;
        });
        // The coroutine takes everything as parameters and captures nothing, because the lambda
        // object is gone after this statement while the coroutine is still waiting. The two
        // references stay valid since their targets are declared outside the engine's block.
        [](Engine::Task<int> t, bool& arrived, std::vector<std::string>& o) -> Engine::Task<> {
            const int value = co_await t;
            arrived = value == 7;
            o.push_back("job result");
        }(job, resultArrived, order)
                                                                                   .Forget();
        engine.Frames(2);
        engine.Shutdown();
    }
    EXPECT_TRUE(resultArrived);
    // The order shows that the callback released the job and that its result was still handed over
    // during `Shutdown`.
    EXPECT_EQ(order, (std::vector<std::string>{"quit callback", "job result"}));
}

}  // namespace
