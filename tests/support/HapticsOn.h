#pragma once

#include <cstddef>

#include "engine/device/Haptics.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "game/common/Managers/HapticManager.h"

namespace Plumwick::Testing {

// The player's haptics switch on (a new game has it off) and the device's haptic calls recorded,
// for one test; both are put back after it.
struct HapticsOn final {
    HapticsOn() : calls(Engine::Haptics::UseRecordingBackend()), _wasOn(::HapticManager::HapticStatus()) {
        if (!_wasOn) {
            ::HapticManager::ReverseHapticStatus();
        }
    }
    ~HapticsOn() {
        if (::HapticManager::HapticStatus() != _wasOn) {
            ::HapticManager::ReverseHapticStatus();
        }
        Engine::Haptics::UseDefaultBackend();
    }
    HapticsOn(const HapticsOn&) = delete;
    HapticsOn& operator=(const HapticsOn&) = delete;

    Engine::RecordingHapticsBackend& calls;

    // How many times the preset was played.
    size_t PresetCount(Engine::HapticPreset preset) const {
        size_t count = 0;
        for (const auto& call : calls.Calls()) {
            count +=
                call.kind == Engine::RecordingHapticsBackend::Kind::Preset && call.preset == preset ? 1 : 0;
        }
        return count;
    }

private:
    bool _wasOn;
};

}  // namespace Plumwick::Testing
