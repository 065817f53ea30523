#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>

#include "core/UIManager/UIControllerBase.h"
#include "engine/content/Localization.h"
#include "engine/scene/Scene.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/SceneTransitionManager.h"
#include "game/shell/StartUp/GameInitializer.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Plumwick::GameServices;
using Plumwick::Testing::HeadlessGame;

constexpr double START_UP_SECONDS = 12.0;
constexpr int32_t LEVEL_100_ID = 100;

// The game boots only with every outside host on loopback; pinned before any thread runs.
const bool s_pinned = (Plumwick::Testing::PinTestEnvironment(), true);

// Saves and loads finish on worker threads, so the wait is bounded by the wall clock, not frames.
bool StepUntil(HeadlessGame& game, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        game.Frame();
    }
    return true;
}

void ResetStartUpState() {
    Plumwick::GameInitializer::ResetForTests();
    Plumwick::Levels::LevelManager::ForgetRunState();
}

double CpuMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ProcessCpuMilliseconds() {
    return CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

// A first boot that saves a reached level past the first, so the next boot stays on the home screen.
bool SaveReturningPlayer(const Plumwick::Testing::HeadlessEngine::Options& options) {
    bool saved = false;
    {
        HeadlessGame first(options);
        first.RunFor(START_UP_SECONDS);
        const auto save = GameServices::Instance()->SaveManagerService()->GetProgressionSaveData()->SaveAsync(
            [](auto& container) { container.ReachedLevelNo = 5; });
        saved = StepUntil(first, [&] { return save.IsCompleted(); });
    }
    ResetStartUpState();
    return saved;
}

// A returning player's start-up from the boot to the home screen, frame by frame. With 0 as a
// window has it (the string tables are taken in when their job is done), with 1 as tests have it
// (the frame after the boot waits for them). longestFrameMs is the longest main-thread step (the
// boot counts as one) and longestFrameCpuMs the most main-thread CPU one step took (on a loaded
// machine the wall time of a step mostly waits for a core), cpuToHomeMs the process CPU to the home
// screen.
void BM_StartUpToHome(benchmark::State& state) {
    Plumwick::Testing::CapturingLogSink quiet;
    Plumwick::Testing::TemporaryFolder folder;
    Plumwick::Testing::HeadlessEngine::Options options;
    options.dataDir = folder.Path();
    if (!SaveReturningPlayer(options)) {
        state.SkipWithError("the progression was not saved");
        return;
    }
    Engine::Localization::ResetForTests();
    Engine::Localization::SetVirtualClockWaitsForTables(state.range(0) != 0);
    double longestMs = 0.0;
    double longestCpuMs = 0.0;
    double cpuMs = 0.0;
    int frames = 0;
    for (auto _ : state) {
        const double cpuStart = ProcessCpuMilliseconds();
        const auto timed = [&](const std::function<void()>& step) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStartMs = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
            step();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            longestMs = std::max(longestMs, took.count());
            longestCpuMs = std::max(longestCpuMs, CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - cpuStartMs);
        };
        std::unique_ptr<HeadlessGame> game;
        timed([&] { game = std::make_unique<HeadlessGame>(options); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Plumwick::Testing::HomeScreenShowing() && std::chrono::steady_clock::now() < deadline) {
            timed([&] { game->Frame(); });
            ++frames;
        }
        cpuMs += ProcessCpuMilliseconds() - cpuStart;
        const bool reached = Plumwick::Testing::HomeScreenShowing();
        state.PauseTiming();
        game.reset();
        ResetStartUpState();
        // A window boots once: its boot never frees an earlier run's string tables, as the next
        // boot here would (about 6 ms of the boot's step).
        Engine::Localization::ResetForTests();
        Engine::Localization::SetVirtualClockWaitsForTables(state.range(0) != 0);
        state.ResumeTiming();
        if (!reached) {
            state.SkipWithError("the home screen did not show");
            break;
        }
    }
    Engine::Localization::SetVirtualClockWaitsForTables(true);
    const auto iterations = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["longestFrameMs"] = longestMs;
    state.counters["longestFrameCpuMs"] = longestCpuMs;
    state.counters["cpuToHomeMs"] = cpuMs / iterations;
    state.counters["framesToHome"] = frames / iterations;
}
BENCHMARK(BM_StartUpToHome)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of the home screen of a returning player (a first boot saves a reached level past
// the first, so the second boot stays on the home screen), after the real start-up.
void BM_HomeScreenFrame(benchmark::State& state) {
    Plumwick::Testing::CapturingLogSink quiet;
    Plumwick::Testing::TemporaryFolder folder;
    Plumwick::Testing::HeadlessEngine::Options options;
    options.dataDir = folder.Path();
    {
        HeadlessGame first(options);
        first.RunFor(START_UP_SECONDS);
        const auto saved =
            GameServices::Instance()->SaveManagerService()->GetProgressionSaveData()->SaveAsync(
                [](auto& container) { container.ReachedLevelNo = 5; });
        if (!StepUntil(first, [&] { return saved.IsCompleted(); })) {
            state.SkipWithError("the progression was not saved");
            return;
        }
    }
    ResetStartUpState();
    HeadlessGame game(options);
    const bool reached = StepUntil(game, Plumwick::Testing::HomeScreenShowing);
    // The splash fades out over it; what is timed is the home screen alone.
    game.RunFor(START_UP_SECONDS);
    if (!reached || !Plumwick::Testing::HomeScreenShowing()) {
        state.SkipWithError("the home screen is not showing");
        return;
    }
    for (auto _ : state) {
        game.Frame();
    }
    game.Engine().Shutdown();
    ResetStartUpState();
}
BENCHMARK(BM_HomeScreenFrame)->Unit(benchmark::kMicrosecond);

// One frame of level 100 with the shell's gameplay layout over it, opened through the level flow.
void BM_LevelFrameWithShell(benchmark::State& state) {
    Plumwick::Testing::CapturingLogSink quiet;
    Plumwick::Testing::LevelHarness level(Plumwick::Testing::LevelHarness::Level(LEVEL_100_ID));
    const Engine::Scene* scene = Plumwick::Levels::SceneTransitionManager::LevelScene();
    if (scene == nullptr || scene->Name() != "Level100") {
        state.SkipWithError("level 100 is not the open level");
        return;
    }
    for (auto _ : state) {
        level.Frames(1);
    }
}
BENCHMARK(BM_LevelFrameWithShell)->Unit(benchmark::kMicrosecond);

}  // namespace
