/*
 * Writes haptic requests to the log in place of vibrating.
 */
#include "engine/device/DesktopHapticsBackend.h"

#include <cstdio>
#include <string>

#include "engine/log/Log.h"

namespace Engine {

void DesktopHapticsBackend::PlayPreset(HapticPreset preset) {
    Log::Info("Haptics: preset " + std::string(HapticPresetName(preset)));
}

void DesktopHapticsBackend::PlayContinuous(float amplitude, float frequency, float seconds) {
    // A longer text is cut to fit by snprintf. Amplitude 0.5, frequency 1 and 0.25 seconds log
    // "amplitude 0.50 frequency 1.00 for 0.25 s".
    char text[96];
    std::snprintf(text, sizeof(text), "Haptics: continuous amplitude %.2f frequency %.2f for %.2f s",
                  amplitude, frequency, seconds);
    Log::Info(text);
}

void DesktopHapticsBackend::Stop() {
    Log::Info("Haptics: stop");
}

}  // namespace Engine
