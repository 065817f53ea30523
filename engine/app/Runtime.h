#pragma once

#include <chrono>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

struct RuntimeOptions {
    // Headless: no window or sound, virtual clock, frames as fast as they come.
    bool headless = true;
    // Length of one virtual frame in headless runs, seconds.
    double frameSeconds = 1.0 / 60.0;
    // The player's data folder; absent uses the default under XDG_DATA_HOME.
    std::optional<std::filesystem::path> dataDir;
    // Wall-clock start of a headless run, UTC milliseconds; absent takes the system's time once.
    std::optional<int64_t> virtualStartUtcMilliseconds;
    // Build index of the first scene; absent boots with no scene loaded.
    std::optional<int> firstScene = 0;
    // How long the quit waits, on the wall clock, for pending saves and file jobs.
    double quitWaitSeconds = 10.0;
};

// Boots the engine, steps frames and runs the quit sequence. One runtime per process at a time.
class Runtime final {
public:
    // Prepares the data folder (an error text naming it when it is unusable; nothing else is
    // started then), loads the preferences, runs the load hooks around the first scene's load.
    static std::optional<std::string> Boot(const RuntimeOptions& options);
    static bool IsBooted();
    static const RuntimeOptions& Options();

    // One frame: the virtual frame length headless, the given length otherwise.
    static void Frame();
    static void Frame(double unscaledSeconds);
    static void Frames(int count);
    // One frame after the file jobs in flight have finished (for up to `mostWait` of real time, so
    // a job that hangs slows the run instead of stopping it): headless, the virtual clock then never
    // runs ahead of the disk, and the same game time finds the same work done.
    static void FrameAfterPendingJobs(std::chrono::milliseconds mostWait = std::chrono::milliseconds(250));
    // Steps frames until `seconds` of real (virtual) time have passed or a quit was asked for.
    static void RunFor(double seconds);

    // Quit callbacks, preferences saved, pending jobs finished (up to quitWaitSeconds while the
    // main-thread queue keeps draining), the application-exit cancellation, then every scene
    // is torn down and the engine's state is reset so another boot can follow.
    static void Shutdown();
};

}  // namespace Engine
