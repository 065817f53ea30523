#pragma once

#include "game/levels/kit/readers/GravityAngleRate.h"

namespace Plumwick::Tools {

// Degrees per second the phone turns about the screen axis this frame: the gyroscope's unbiased z
// rate times `gyroSensitivity`, or, reading the accelerometer, the turn of gravity in the screen
// plane; 0 without a reading.
float ScreenTurnRateDegPerSec(bool useGyroscope, float gyroSensitivity, GravityAngleRateState& state,
                              const GravityAngleRateSettings& settings);

}  // namespace Plumwick::Tools
