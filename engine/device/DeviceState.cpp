/*
 * Holds one shared record, built with its defaults at first use.
 */
#include "engine/device/DeviceState.h"

namespace Engine {

DeviceState& DeviceState::Desktop() {
    static DeviceState s_desktop;
    return s_desktop;
}

}  // namespace Engine
