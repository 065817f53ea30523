#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/UIManager/UIControllerBase.h"
#include "engine/scene/Scene.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/SceneTransitionManager.h"
#include "game/shell/SaveData/ProgressionSaveData.h"
#include "game/shell/SaveData/SaveManagerService.h"
#include "game/shell/Services/GameServices.h"
#include "game/shell/StartUp/GameInitializer.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "game/shell/UI/UIManager.h"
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
    Plumwick::Levels::LevelManager::ResetForTests();
}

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
    const auto homeShowing = [] {
        const GameServices* services = GameServices::Instance();
        const auto* home = services != nullptr && services->UIManager() != nullptr
                               ? services->UIManager()->GetUIIfInstantiated<Plumwick::HomeLayoutController>()
                               : nullptr;
        return home != nullptr && home->IsVisible();
    };
    const bool reached = StepUntil(game, homeShowing);
    // The splash fades out over it; what is timed is the home screen alone.
    game.RunFor(START_UP_SECONDS);
    if (!reached || !homeShowing()) {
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
