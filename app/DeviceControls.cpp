/*
 * Builds a table of labelled rows, each with a pair of closures that read and write one simulated
 * device value. Presses, shortcuts and slider moves all end in SetValue, which checks and clamps
 * the number before the row's write closure sees it. Most writes change the device record at once.
 * The tilt, turn and shake rows only change angles and timers kept here, and Update turns those
 * into sensor readings once per frame.
 */
#include "app/DeviceControls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/device/DeviceState.h"
#include "engine/device/MediaVolume.h"
#include "game/levels/kit/readers/BrightnessReader.h"

namespace Plumwick::App {
namespace {

using Engine::ArSessionState;
using Engine::BatteryStatus;
using Engine::Color;
using Engine::DeviceState;
using Engine::KeyCode;
using Engine::ScreenOrientation;
using Kind = DeviceControl::Kind;

struct NamedColor {
    const char* name;
    Color color;
};
// The first entry clears the camera picture (no camera reading).
const NamedColor CAMERA_COLORS[] = {
    {"none", {0.0f, 0.0f, 0.0f, 1.0f}},   {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},  {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"green", {0.0f, 1.0f, 0.0f, 1.0f}},  {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
};

// Finds the row's choice by exact comparison, which works because the drawer stores colours
// straight from this table. The search starts at 1 since "none" and "black" hold the same colour,
// and black would otherwise show as "none". A colour that isn't in the table also gives 0, and
// alpha is not compared.
int CameraColorIndex(const std::optional<Color>& color) {
    if (!color) {
        return 0;
    }
    for (size_t i = 1; i < std::size(CAMERA_COLORS); ++i) {
        const Color& c = CAMERA_COLORS[i].color;
        if (c.r == color->r && c.g == color->g && c.b == color->b) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

// Rounds to the nearest whole number, so a float that sits just below an index, such as 1.9999,
// still gives 2 and not 1.
int Index(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

// The closures capture this object and pointers to its angles, so it must stay where it was built
// for as long as they are used. The record is held by reference and must outlive it.
DeviceControls::DeviceControls(DeviceState& state, Readings readings)
    : _state(state), _readings(std::move(readings)) {
    // Makes the closures for one angle. The write leaves the record alone and sets the flag that
    // makes Update start writing motion.
    const auto motion = [this](float* angle) {
        return Row{[angle] { return *angle; },
                   [this, angle](float v) {
                       *angle = v;
                       _motionSet = true;
                   }};
    };
    Add({"Tilt forward", Kind::Slider, -180.0f, 180.0f, {}}, motion(&_tilt));
    Add({"Tilt sideways", Kind::Slider, -90.0f, 90.0f, {}}, motion(&_sideways));
    Add({"Turn", Kind::Slider, 0.0f, 360.0f, {}}, motion(&_turn));
    Add({"Shake", Kind::Button, 0.0f, 1.0f, {}, KeyCode::F5}, {[] { return 0.0f; },
                                                               [this](float) {
                                                                   // A press during a running shake starts it over with
                                                                   // its full length and from its first peak.
                                                                   _shakeLeft = SHAKE_SECONDS;
                                                                   _shakeTime = 0.0f;
                                                                   _motionSet = true;
                                                               }});
    Add({"Shake strength (g)", Kind::Slider, 0.5f, MAX_SHAKE_G, {}},
        {[this] { return _shakeG; }, [this](float v) { _shakeG = v; }});
    Add({"Lay flat", Kind::Button, 0.0f, 1.0f, {}}, {[] { return 0.0f; },
                                                     [this](float) {
                                                         // Leaves the turn angle as it is, so the compass
                                                         // heading survives.
                                                         _tilt = FLAT_TILT_DEGREES;
                                                         _sideways = 0.0f;
                                                         _motionSet = true;
                                                     }});
    Add({"Has a gyroscope", Kind::Toggle, 0.0f, 1.0f, {}},
        {[this] { return _state.hasGyroscope ? 1.0f : 0.0f; },
         [this](float v) { _state.hasGyroscope = v > 0.5f; }});
    Add({"Enabling the gyroscope fails", Kind::Toggle, 0.0f, 1.0f, {}},
        {[this] { return _state.gyroscopeEnableFails ? 1.0f : 0.0f; },
         [this](float v) { _state.gyroscopeEnableFails = v > 0.5f; }});
    // The position of a label is cast straight to the session state, so the labels must stay in
    // the order of the enum's values, and the row's maximum must be the last index.
    Add({"AR state",
         Kind::Choice,
         0.0f,
         7.0f,
         {"none", "unsupported", "checking", "needs install", "installing", "ready", "starting", "tracking"}},
        {[this] { return static_cast<float>(_state.arState); },
         [this](float v) {
             _state.arState = static_cast<ArSessionState>(Index(v));
             // A tracking session always has a camera pose.
             if (_state.arState == ArSessionState::SessionTracking && !_state.arCameraPosition) {
                 _state.arCameraPosition = glm::vec3(0.0f, DEFAULT_AR_CAMERA_HEIGHT, 0.0f);
             }
         }});
    Add({"AR camera height (m)", Kind::Slider, 0.0f, MAX_AR_CAMERA_HEIGHT, {}},
        {[this] { return _state.arCameraPosition ? _state.arCameraPosition->y : DEFAULT_AR_CAMERA_HEIGHT; },
         [this](float v) {
             // Keeps x and z of a known position and takes 0 for both when there was none. From
             // then on the record has a position.
             glm::vec3 position = _state.arCameraPosition.value_or(glm::vec3(0.0f));
             position.y = v;
             _state.arCameraPosition = position;
         }});
    // Reads go through Read(), which may be a merged view, while writes go to the record itself.
    // Handing on the optional lets the row show that there is no reading.
    Add({"Light (lux)", Kind::Slider, 0.0f, 2000.0f, {}},
        {[this]() -> std::optional<float> { return Read().ambientLux; },
         [this](float v) { _state.ambientLux = v; }});
    Add({"Proximity near", Kind::Toggle, 0.0f, 1.0f, {}},
        {[this] { return Read().proximityNear.value_or(false) ? 1.0f : 0.0f; },
         [this](float v) { _state.proximityNear = v > 0.5f; }});
    // Falls back on the brightness reader's own default, so this row has a value even without a
    // reading.
    Add({"Brightness", Kind::Slider, 0.0f, 1.0f, {}},
        {[this] { return Read().screenBrightness.value_or(BrightnessReader::DEFAULT_TEST_BRIGHTNESS); },
         [this](float v) { _state.screenBrightness = v; }});
    Add({"Media volume", Kind::Slider, 0.0f, 1.0f, {}},
        {[this] { return Read().mediaVolume.value_or(Engine::MediaVolume::MISSING_VOLUME); },
         [this](float v) { _state.mediaVolume = v; }});
    Add({"Microphone (dBFS)", Kind::Slider, -90.0f, 0.0f, {}},
        {[this]() -> std::optional<float> { return Read().microphoneDbfs; },
         [this](float v) { _state.microphoneDbfs = v; }});
    Add({"Battery", Kind::Slider, 0.0f, 1.0f, {}},
        {[this]() -> std::optional<float> { return Read().batteryLevel; },
         [this](float v) { _state.batteryLevel = v; }});
    // A full battery also shows as on. Switching on writes Charging, so a full state isn't
    // restored by turning the switch off and on again.
    Add({"Charging", Kind::Toggle, 0.0f, 1.0f, {}},
        {[this] {
             return Read().batteryStatus == BatteryStatus::Charging ||
                            Read().batteryStatus == BatteryStatus::Full
                        ? 1.0f
                        : 0.0f;
         },
         [this](float v) {
             _state.batteryStatus = v > 0.5f ? BatteryStatus::Charging : BatteryStatus::Discharging;
         }});
    Add({"Orientation",
         Kind::Choice,
         0.0f,
         3.0f,
         {"portrait", "upside down", "landscape left", "landscape right"}},
        {[this] { return static_cast<float>(_state.screenOrientation); },
         [this](float v) { _state.screenOrientation = static_cast<ScreenOrientation>(Index(v)); }});
    Add({"Dark theme", Kind::Toggle, 0.0f, 1.0f, {}}, {[this] { return _state.darkTheme ? 1.0f : 0.0f; },
                                                       [this](float v) { _state.darkTheme = v > 0.5f; }});
    std::vector<std::string> colorNames;
    for (const NamedColor& named : CAMERA_COLORS) {
        colorNames.emplace_back(named.name);
    }
    // The maximum comes from the table's length, 6 for its seven entries, so an added colour gets
    // its choice without a change here.
    Add({"Camera colour", Kind::Choice, 0.0f, static_cast<float>(colorNames.size() - 1), colorNames},
        {[this] { return static_cast<float>(CameraColorIndex(_state.cameraColor)); },
         [this](float v) {
             const int index = Index(v);
             // The luma follows the colour unless someone set it on purpose.
             _state.cameraLuma.reset();
             // Index 0 removes the colour instead of storing the table's black, which would count
             // as a camera reading.
             if (index == 0) {
                 _state.cameraColor.reset();
             } else {
                 _state.cameraColor = CAMERA_COLORS[index].color;
             }
         }});
    // Without a step count the walk starts from 0, so two presses give 10 and then 20.
    Add({"Walk 10 steps", Kind::Button, 0.0f, 1.0f, {}, KeyCode::F6},
        {[this] { return static_cast<float>(_state.steps.value_or(0)); },
         [this](float) { _state.steps = _state.steps.value_or(0) + 10; }});
    Add({"Take a screenshot", Kind::Button, 0.0f, 1.0f, {}, KeyCode::F7},
        {[this] { return static_cast<float>(_state.screenshotRequests); },
         [this](float) { ++_state.screenshotRequests; }});
    Add({"Leave the app", Kind::Toggle, 0.0f, 1.0f, {}, KeyCode::F8},
        {[this] { return _state.appInBackground ? 1.0f : 0.0f; },
         [this](float v) { _state.appInBackground = v > 0.5f; }});
}

// The three lists share one index, so a row must enter all of them together and they must never be
// reordered apart.
void DeviceControls::Add(DeviceControl control, Row row) {
    _controls.push_back(std::move(control));
    _rows.push_back(std::move(row));
    _presses.push_back(0);
}

// Compares the whole label, case included, and returns the first match, so labels have to be
// unique.
size_t DeviceControls::IndexOf(const std::string& label) const {
    for (size_t i = 0; i < _controls.size(); ++i) {
        if (_controls[i].label == label) {
            return i;
        }
    }
    throw std::invalid_argument("label");
}

// Asks the read closure afresh on each call. The checked at() throws on a bad index before the
// unchecked access to the same index in the other list.
float DeviceControls::Value(size_t index) const {
    return _rows.at(index).read().value_or(_controls[index].min);
}

bool DeviceControls::HasValue(size_t index) const {
    return _rows.at(index).read().has_value();
}

bool DeviceControls::PressShortcut(KeyCode key) {
    // Rows without a shortcut hold None, so a None key would match the first of them. The loop
    // condition keeps it from running at all.
    for (size_t i = 0; key != KeyCode::None && i < _controls.size(); ++i) {
        if (_controls[i].shortcut != key) {
            continue;
        }
        if (_controls[i].kind == Kind::Toggle) {
            SetValue(i, Value(i) > 0.5f ? 0.0f : 1.0f);
        } else {
            Press(i);
        }
        return true;
    }
    return false;
}

void DeviceControls::SetValue(size_t index, float value) {
    if (index >= _controls.size()) {
        throw std::invalid_argument("index");
    }
    const DeviceControl& control = _controls[index];
    // NaN compares false with both bounds, so the clamp would let it through into the record.
    // Throwing here comes before anything is counted or written.
    if (!std::isfinite(value)) {
        throw std::invalid_argument("value");
    }
    value = std::clamp(value, control.min, control.max);
    // Rounding after the clamp keeps a choice inside its list: for the camera colours 2.6 becomes
    // 3, and 9 is clamped to 6.
    if (control.kind == Kind::Toggle || control.kind == Kind::Choice) {
        value = static_cast<float>(Index(value));
    }
    if (control.kind == Kind::Button) {
        ++_presses[index];
    }
    _rows[index].write(value);
}

std::string DeviceControls::ValueText(size_t index) const {
    const DeviceControl& control = _controls.at(index);
    if (!HasValue(index)) {
        return "none";
    }
    const float value = Value(index);
    char text[32];
    switch (control.kind) {
        case Kind::Toggle:
            return value > 0.5f ? "on" : "off";
        case Kind::Choice:
            // The value comes from the record, which others may write, so it hasn't necessarily
            // been through the clamp in SetValue.
            return control.choices.at(static_cast<size_t>(
                std::clamp(Index(value), 0, static_cast<int>(control.choices.size()) - 1)));
        case Kind::Slider: {
            // Enough digits that one pixel of a short range still shows.
            const float span = control.max - control.min;
            // Brightness spans 1 and shows "0.50", shake strength spans 5.5 and shows "3.0", and
            // light spans 2000 and shows "350".
            std::snprintf(text, sizeof(text), span <= 1.0f ? "%.2f" : span <= 10.0f ? "%.1f" : "%.0f", value);
            return text;
        }
        case Kind::Button:
            std::snprintf(text, sizeof(text), "%.0f", value);
            return text;
    }
    return {};
}

void DeviceControls::Update(float deltaSeconds) {
    if (_motionSet) {
        // A negative frame time counts as zero, so a running shake can't go backwards.
        WriteMotion(std::max(deltaSeconds, 0.0f));
    }
}

// Derives all motion readings from the three angles and the shake timer, so that they agree with
// each other. Gravity keeps a length of 1 g at every angle: upright it is (0, -1, 0), at tilt 90
// it is (0, 0, -1), and at sideways 90 it is (1, 0, 0).
void DeviceControls::WriteMotion(float deltaSeconds) {
    const float tilt = glm::radians(_tilt);
    const float sideways = glm::radians(_sideways);
    // Upright gravity points down the screen; tilting the top away turns it into the screen.
    const glm::vec3 gravity{std::sin(sideways), -std::cos(sideways) * std::cos(tilt),
                            -std::cos(sideways) * std::sin(tilt)};
    glm::vec3 shake{0.0f};
    if (_shakeLeft > 0.0f) {
        // The quarter-turn phase starts the wave at its peak, so the first frame already has the
        // full jolt. At 3 g and 60 frames a second the next frame reads about 2 g. The time moves
        // on after it is used, or that peak would be missed.
        shake.x = _shakeG * std::sin(glm::two_pi<float>() * SHAKE_HERTZ * _shakeTime + glm::half_pi<float>());
        _shakeTime += deltaSeconds;
        _shakeLeft -= deltaSeconds;
    }
    _state.gravity = gravity;
    _state.userAcceleration = shake;
    // The raw reading holds both parts, as an accelerometer's does: an upright phone at a 3 g peak
    // gives (3, -1, 0).
    _state.acceleration = gravity + shake;
    // The product applies from right to left: sideways about y, then tilt about x, then turn about
    // z. The turn is negated because compass headings grow clockwise while positive angles about z
    // run the other way.
    _state.attitude = glm::angleAxis(-glm::radians(_turn), glm::vec3(0, 0, 1)) *
                      glm::angleAxis(tilt, glm::vec3(1, 0, 0)) * glm::angleAxis(sideways, glm::vec3(0, 1, 0));
    // The slider's top end of 360 becomes 0, so the heading stays below 360.
    _state.compassTrueHeading = std::fmod(_turn, 360.0f);
    glm::vec3 rate{0.0f};
    // A frame without elapsed time reports no rotation instead of dividing by zero. Otherwise the
    // change since the last call becomes radians per second: 9 degrees of tilt in 0.1 s is 90
    // degrees, about 1.57 radians, per second.
    if (deltaSeconds > 0.0f) {
        rate = glm::radians(glm::vec3(_tilt - _lastTilt, _sideways - _lastSideways, _turn - _lastTurn)) /
               deltaSeconds;
    }
    _state.rotationRate = rate;
    _state.rotationRateUnbiased = rate;
    // Stored after the rate is worked out, so a slider that rests reads zero rotation on the next
    // frame.
    _lastTilt = _tilt;
    _lastSideways = _sideways;
    _lastTurn = _turn;
}

}  // namespace Plumwick::App
