/*
 * Tells event-bus handlers the new haptics state as a single flag, so they can act on it without
 * reading the setting back.
 */
#pragma once

#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// The player switched haptics.
struct HapticSettingChangedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.HapticSettingChangedEvent";

    HapticSettingChangedEvent() = default;
    explicit HapticSettingChangedEvent(bool isEnabled) : IsEnabled(isEnabled) {}

    bool IsEnabled = false;
};

}  // namespace Plumwick::GameEvents::Gameplay
