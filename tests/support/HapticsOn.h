#pragma once

#include "engine/device/Haptics.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "game/shell/Managers/HapticManager.h"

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

private:
    bool _wasOn;
};

}  // namespace Plumwick::Testing
