/*
 * Reports the new music state to event-bus handlers as one flag; the explicit constructor keeps a
 * plain bool from converting into this event unnoticed.
 */
#pragma once

#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// The player switched music.
struct MusicSettingChangedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.MusicSettingChangedEvent";

    MusicSettingChangedEvent() = default;
    explicit MusicSettingChangedEvent(bool isEnabled) : IsEnabled(isEnabled) {}

    bool IsEnabled = false;
};

}  // namespace Plumwick::GameEvents::Gameplay
