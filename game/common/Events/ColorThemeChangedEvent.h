#pragma once

#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// The in-level colour theme changed to dark (true) or light (false).
struct ColorThemeChangedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.ColorThemeChangedEvent";

    ColorThemeChangedEvent() = default;
    explicit ColorThemeChangedEvent(bool isDarkTheme) : IsDarkTheme(isDarkTheme) {}

    bool IsDarkTheme = false;
};

}  // namespace Plumwick::GameEvents::Gameplay
