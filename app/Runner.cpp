#include "app/Runner.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/DesktopWindow.h"
#include "app/DeviceDrawer.h"
#include "app/Game.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceState.h"
#include "engine/log/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Time.h"
#include "game/shell/StartUp/GameInitializer.h"

namespace Plumwick::App {
namespace {

extern "C" void OnQuitSignal(int) {
    Engine::Application::Quit();
}

constexpr double FRAME_SECONDS = 1.0 / 60.0;
// A frame held up longer (a debugger, a dragged window) counts as this long, so the game does not
// jump ahead.
constexpr double MAX_FRAME_SECONDS = 0.1;

bool QuitWithFailure() {
    return Engine::Application::QuitRequested() && Engine::Application::RequestedExitCode() != 0;
}

Engine::RuntimeOptions OptionsFor(const CommandLine& commandLine, bool headless) {
    Engine::RuntimeOptions options;
    options.headless = headless;
    if (commandLine.dataDir) {
        options.dataDir = *commandLine.dataDir;
    }
    return options;
}

int RunHeadless(const CommandLine& commandLine) {
    RegisterGame();
    if (const auto error = Engine::Runtime::Boot(OptionsFor(commandLine, true))) {
        std::fprintf(stderr, "plumwick: %s\n", error->c_str());
        return 1;
    }
    if (commandLine.seconds) {
        const double end = Engine::Time::RealtimeSinceStartupAsDouble() + *commandLine.seconds;
        while (Engine::Time::RealtimeSinceStartupAsDouble() + 1e-9 < end &&
               !Engine::Application::QuitRequested()) {
            Engine::Runtime::FrameAfterPendingJobs();
        }
        // The last frame, drawn with SDL2's software renderer: no display needed. A run that failed
        // (a level beyond the order) shows no picture of what it did not open.
        if (commandLine.screenshot && !QuitWithFailure() &&
            !Engine::Screenshot::CaptureLastFrame(*commandLine.screenshot)) {
            std::fprintf(stderr, "plumwick: could not write the screenshot %s\n",
                         commandLine.screenshot->c_str());
            Engine::Runtime::Shutdown();
            return 1;
        }
    } else {
        while (!Engine::Application::QuitRequested()) {
            Engine::Runtime::FrameAfterPendingJobs();
        }
    }
    // Read before the shutdown forgets it.
    const int requested = Engine::Application::RequestedExitCode();
    Engine::Runtime::Shutdown();
    return requested;
}

int RunWindowed(const CommandLine& commandLine) {
    DesktopWindow window;
    if (const auto error = window.Open()) {
        std::fprintf(stderr,
                     "plumwick: cannot open the window (%s); without a display, run with --headless\n",
                     error->c_str());
        return 1;
    }
    RegisterGame();
    if (const auto error = Engine::Runtime::Boot(OptionsFor(commandLine, false))) {
        std::fprintf(stderr, "plumwick: %s\n", error->c_str());
        return 1;
    }
    window.AttachToEngine();
    Engine::Device::UseDesktopBackends();
    // The drawer shows what levels read: the record merged with the hardware's readings.
    const Engine::Ref<DeviceDrawer> drawer =
        DeviceDrawer::Create(Engine::DeviceState::Desktop(),
                             []() -> const Engine::DeviceState& { return Engine::Device::Current(); });
    window.SetDrawerKeyHandler([drawer] {
        if (drawer) {
            drawer->Toggle();
        }
    });
    window.SetShortcutHandler([drawer](Engine::KeyCode key) {
        if (drawer) {
            drawer->Controls().PressShortcut(key);
        }
    });
    window.LiftPinsWhenLevelsClose();

    using Clock = std::chrono::steady_clock;
    const auto frameLength =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
    auto last = Clock::now() - frameLength;
    auto nextFrame = Clock::now();
    double played = 0.0;
    int exitCode = 0;
    while (true) {
        window.PumpEvents();
        const auto now = Clock::now();
        const double seconds =
            std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, MAX_FRAME_SECONDS);
        last = now;
        Engine::Runtime::Frame(seconds);
        played += seconds;
        const bool done = Engine::Application::QuitRequested() ||
                          (commandLine.seconds && played + 1e-9 >= *commandLine.seconds);
        if (done) {
            // Read back before presenting: afterwards the drawn picture is gone.
            if (commandLine.screenshot && !QuitWithFailure() &&
                !window.WriteScreenshot(*commandLine.screenshot)) {
                std::fprintf(stderr, "plumwick: could not write the screenshot %s\n",
                             commandLine.screenshot->c_str());
                exitCode = 1;
            }
            break;
        }
        window.Present();
        // Sixty frames a second; a late frame starts the next at once instead of catching up.
        nextFrame = std::max(nextFrame + frameLength, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    const int requested = Engine::Application::RequestedExitCode();
    Engine::Runtime::Shutdown();
    return exitCode != 0 ? exitCode : requested;
}

}  // namespace

int Run(const CommandLine& commandLine) {
    // Taken as a number of the current order; start-up maps it to its level id once the order is known.
    if (commandLine.level) {
        GameInitializer::LevelNoToStartWith() = *commandLine.level;
    }
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    return commandLine.headless ? RunHeadless(commandLine) : RunWindowed(commandLine);
}

}  // namespace Plumwick::App
