#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Color.h"

namespace Engine {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

// The way the screen content is turned; Portrait is the phone held upright.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

enum class ArSessionState {
    None,
    Unsupported,
    CheckingAvailability,
    NeedsInstall,
    Installing,
    Ready,
    SessionInitializing,
    SessionTracking,
};

struct GeoLocation {
    double latitude = 0.0;   // degrees
    double longitude = 0.0;  // degrees
    double altitude = 0.0;   // metres
    bool operator==(const GeoLocation&) const = default;
};

// Every sensor and OS value a level can read, as one plain record. An empty optional is "no
// reading" (the sensor is absent or has not reported). Axes are the screen's: x right, y up, z out
// of the screen toward the viewer, so a phone lying face up has gravity (0, 0, -1).
struct DeviceState {
    // Accelerometer, in g, gravity included.
    std::optional<glm::vec3> acceleration;

    // Gyroscope and the attitude service; hasGyroscope false means the device has none. The device's
    // facts (hasGyroscope, gyroscopeEnableFails, hasProximitySensor) count from the moment they are
    // set; readings from the next frame.
    bool hasGyroscope = true;
    bool gyroscopeEnableFails = false;  // the device refuses to switch it on
    std::optional<glm::quat> attitude;
    std::optional<glm::vec3> gravity;           // g; derived from acceleration when absent
    std::optional<glm::vec3> userAcceleration;  // g, gravity removed
    std::optional<glm::vec3> rotationRate;      // rad/s
    std::optional<glm::vec3> rotationRateUnbiased;

    std::optional<float> compassTrueHeading;  // degrees 0..360
    std::optional<GeoLocation> location;
    std::optional<int> steps;  // pedometer count since the app started

    std::optional<float> microphoneDbfs;  // 0 is full scale, silence is very negative

    // Camera image: mean colour and luminance of the frame, 0..1 (luma derived from the colour
    // when absent).
    std::optional<Color> cameraColor;
    std::optional<float> cameraLuma;

    std::optional<float> ambientLux;
    bool hasProximitySensor = true;
    std::optional<bool> proximityNear;

    std::optional<float> screenBrightness;  // 0..1
    std::optional<float> mediaVolume;       // 0..1
    std::optional<float> batteryLevel;      // 0..1
    BatteryStatus batteryStatus = BatteryStatus::Unknown;

    ScreenOrientation screenOrientation = ScreenOrientation::Portrait;
    bool autoRotation = false;
    bool darkTheme = false;

    ArSessionState arState = ArSessionState::None;
    std::optional<glm::vec3> arCameraPosition;  // metres, y up
    std::optional<glm::quat> arCameraRotation;

    // Each increment is one screenshot the player took; the device sends one notice per step.
    uint32_t screenshotRequests = 0;
    // The app is in the background (left) while set; clearing it reopens the app.
    bool appInBackground = false;

    // The record the desktop's device drawer edits and the desktop backend reads. Main thread.
    static DeviceState& Desktop();
};

}  // namespace Engine
