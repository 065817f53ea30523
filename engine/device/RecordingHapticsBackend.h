/*
 * Stands in for a haptics device by appending one entry per play or stop request to a list that
 * tests read back. The query for continuous support is answered from a public flag and leaves no
 * entry.
 */
#pragma once

#include <vector>

#include "engine/device/HapticsBackend.h"

namespace Engine {

// The test backend: records every call, in order.
class RecordingHapticsBackend final : public HapticsBackend {
public:
    enum class Kind { Preset, Continuous, Stop };
    // Fields a kind does not use keep their defaults: a Stop entry has preset None and three
    // zeros, and a Preset entry has zeros for amplitude, frequency and seconds.
    struct Call {
        Kind kind = Kind::Preset;
        HapticPreset preset = HapticPreset::None;
        float amplitude = 0.0f;
        float frequency = 0.0f;
        float seconds = 0.0f;
    };

    // Tests switch continuous support off to see the fallback preset.
    bool supportsContinuous = true;

    bool SupportsContinuous() const override { return supportsContinuous; }
    void PlayPreset(HapticPreset preset) override { _calls.push_back(Call{Kind::Preset, preset}); }
    void PlayContinuous(float amplitude, float frequency, float seconds) override {
        _calls.push_back(Call{Kind::Continuous, HapticPreset::None, amplitude, frequency, seconds});
    }
    void Stop() override { _calls.push_back(Call{Kind::Stop}); }

    const std::vector<Call>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

}  // namespace Engine
