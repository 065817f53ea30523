/*
 * Reports the current device state's theme and holds the event for its changes.
 */
#include "engine/device/ColorTheme.h"

#include "engine/device/Device.h"

namespace Engine {

bool ColorTheme::IsDark() {
    return Device::Current().darkTheme;
}

Event<bool>& ColorTheme::OnChanged() {
    static Event<bool> s_changed;
    return s_changed;
}

}  // namespace Engine
