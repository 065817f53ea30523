#pragma once

#include <cstdint>

namespace Engine {

// Frame time as game code reads it. The frame loop advances it; headless runs feed it a virtual
// frame length, the desktop runner the measured one, so nothing here reads the system clock.
class Time final {
public:
    // Scaled frame time; inside a fixed step it is the fixed step length.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Scaled time since start-up (frozen at time scale 0).
    static double TimeSinceStart();
    static double UnscaledTime();
    // Real time since start-up; keeps advancing at time scale 0.
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    static float TimeScale();
    // A negative scale is a programming error.
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // True while the fixed-step callbacks of a frame run.
    static bool InFixedStep();
    // Longest scaled frame time used for the fixed-step catch-up (one third of a second).
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;
};

namespace detail {
// Written only by the frame loop (and by test fixtures resetting the engine).
struct TimeControl final {
    static void Reset();
    // Starts frame N+1 after unscaledSeconds of real time have passed.
    static void BeginFrame(double unscaledSeconds);
    // Returns how many fixed steps this frame owes, and consumes them from the accumulator.
    static int TakeFixedSteps();
    static void BeginFixedStep();
    static void EndFixedStep();
};
}  // namespace detail

}  // namespace Engine
