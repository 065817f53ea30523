#pragma once

#include "engine/device/HapticPreset.h"

namespace Engine {

// Where vibrations go: the phone's vibrator, the desktop's log, a test's record. Main thread.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;

    // False for devices that only play presets; the package plays the fallback preset instead.
    virtual bool SupportsContinuous() const = 0;
    virtual void PlayPreset(HapticPreset preset) = 0;
    // amplitude and frequency 0..1, seconds > 0.
    virtual void PlayContinuous(float amplitude, float frequency, float seconds) = 0;
    virtual void Stop() = 0;
};

}  // namespace Engine
