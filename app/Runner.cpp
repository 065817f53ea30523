#include "app/Runner.h"

#include <csignal>
#include <cstdio>

#include "app/Game.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/Screenshot.h"

namespace Plumwick::App {
namespace {

extern "C" void OnQuitSignal(int) { Engine::Application::Quit(); }

}  // namespace

int Run(const CommandLine& commandLine) {
    if (commandLine.level) {
        std::fprintf(stderr, "plumwick: --level needs the level flow, which this build does not have yet\n");
        return 1;
    }
    if (!commandLine.headless) {
        Engine::Log::Info("The window front-end is not built yet; running headless.");
    }

    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    RegisterGame();
    Engine::RuntimeOptions options;
    options.headless = true;
    if (commandLine.dataDir) {
        options.dataDir = *commandLine.dataDir;
    }
    if (const auto error = Engine::Runtime::Boot(options)) {
        std::fprintf(stderr, "plumwick: %s\n", error->c_str());
        return 1;
    }
    if (commandLine.seconds) {
        Engine::Runtime::RunFor(*commandLine.seconds);
        // The last frame, drawn with SDL2's software renderer: no display needed.
        if (commandLine.screenshot && !Engine::Screenshot::CaptureLastFrame(*commandLine.screenshot)) {
            std::fprintf(stderr, "plumwick: could not write the screenshot %s\n", commandLine.screenshot->c_str());
            Engine::Runtime::Shutdown();
            return 1;
        }
    } else {
        while (!Engine::Application::QuitRequested()) {
            Engine::Runtime::Frame();
        }
    }
    Engine::Runtime::Shutdown();
    return 0;
}

}  // namespace Plumwick::App
