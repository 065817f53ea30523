#pragma once

namespace Plumwick::Tools {

// Switches the gyroscope on unless the accelerometer is asked for; true when the gyroscope is in
// use. A device without one, or one that refuses to switch it on, falls back to the accelerometer.
bool UseGyroscope(bool accelerometerRequested);

// For a reader's or level's own mode enumeration with the members Gyroscope and Accelerometer; any
// other requested value (Auto) behaves as Gyroscope.
template <typename Mode>
Mode ResolveSensorInputMode(Mode requested) {
    return UseGyroscope(requested == Mode::Accelerometer) ? Mode::Gyroscope : Mode::Accelerometer;
}

}  // namespace Plumwick::Tools
