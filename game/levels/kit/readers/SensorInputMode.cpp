/*
 * Short-circuit order matters: the gyroscope is switched on only when wanted and supported.
 */
#include "game/levels/kit/readers/SensorInputMode.h"

#include "engine/device/Gyroscope.h"

namespace Plumwick::Tools {

bool UseGyroscope(bool accelerometerRequested) {
    return !accelerometerRequested && Engine::Gyroscope::IsSupported() && Engine::Gyroscope::Enable();
}

}  // namespace Plumwick::Tools
