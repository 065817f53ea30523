#pragma once

#include <memory>

#include "engine/device/HapticPreset.h"

namespace Engine {

class HapticsBackend;
class RecordingHapticsBackend;

// The haptics package: preset patterns and continuous vibration. Whether the player wants them is
// the game's matter; this layer always plays, and Stop always stops. Main thread.
class Haptics final {
public:
    // None plays nothing.
    static void PlayPreset(HapticPreset preset);
    // A constant vibration: amplitude and frequency (sharpness) clamped to 0..1, for `seconds` (0
    // plays nothing). A device without continuous vibration plays the fallback preset instead.
    // A duration that is negative or not finite throws std::invalid_argument.
    static void PlayContinuous(float amplitude, float frequency, float seconds);
    static void SetFallbackPreset(HapticPreset preset);
    static HapticPreset FallbackPreset();
    // Stops the vibration that plays; harmless when none does.
    static void Stop();
    // A continuous vibration runs: started, not stopped, its duration not over (engine clock).
    static bool IsContinuousPlaying();

    // The recording backend for tests and headless runs, the logging one for the window; the
    // first use picks by the run's kind.
    static RecordingHapticsBackend& UseRecordingBackend();
    static void UseDesktopBackend();
    // Back to the default for the run's kind (tests leave it so).
    static void UseDefaultBackend();
    // nullptr is a programming error.
    static void SetBackend(std::shared_ptr<HapticsBackend> backend);
    static HapticsBackend& Backend();
};

}  // namespace Engine
