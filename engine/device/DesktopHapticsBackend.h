#pragma once

#include "engine/device/HapticsBackend.h"

namespace Engine {

// A desktop has no vibrator: each vibration is one log line.
class DesktopHapticsBackend final : public HapticsBackend {
public:
    bool SupportsContinuous() const override { return true; }
    void PlayPreset(HapticPreset preset) override;
    void PlayContinuous(float amplitude, float frequency, float seconds) override;
    void Stop() override;
};

}  // namespace Engine
