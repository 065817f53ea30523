#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace Engine {
struct DeviceState;
}

namespace Plumwick::App {

// One row of the device drawer: a slider, an on/off switch, a choice stepped through, or a button.
struct DeviceControl {
    enum class Kind { Slider, Toggle, Choice, Button };
    std::string label;
    Kind kind = Kind::Button;
    // Sliders: the range; toggles are 0 or 1, choices an index into `choices`.
    float min = 0.0f;
    float max = 1.0f;
    std::vector<std::string> choices;
    // Momentary rows (buttons, and leaving the app) also answer a function key.
    Engine::KeyCode shortcut = Engine::KeyCode::None;
};

// The values behind the device drawer, written into one device record (DeviceState::Desktop() in
// the window). A value the drawer never touched stays as it is in the record, so hardware readings
// and other writers keep it. Tilt, turn and shake become the accelerometer, gyroscope and compass
// readings, written every frame from the first touch of one of them on. The AR camera's height moves
// its position's y, metres above the floor.
class DeviceControls final {
public:
    // What levels read, when it is not the record itself: in the window, the record merged with the
    // hardware's readings (Device::Current()).
    using Readings = std::function<const Engine::DeviceState&()>;
    explicit DeviceControls(Engine::DeviceState& state, Readings readings = {});

    const std::vector<DeviceControl>& Controls() const { return _controls; }
    // The index of the row with this label; std::invalid_argument when there is none.
    size_t IndexOf(const std::string& label) const;

    // The row's value as the drawer shows it: what levels read, or what they answer without a reading
    // (the row's minimum where they have no answer of their own).
    float Value(size_t index) const;
    // False while there is no reading and levels fall back on values of their own (light, microphone).
    bool HasValue(size_t index) const;
    // How often a button row was pressed here.
    uint32_t Presses(size_t index) const { return _presses.at(index); }
    // The row whose shortcut this is pressed (a toggle flips); false when the key is no shortcut.
    bool PressShortcut(Engine::KeyCode key);
    // Clamped into the row's range; an index out of range is a programming error. Buttons act.
    void SetValue(size_t index, float value);
    void Press(size_t index) { SetValue(index, 1.0f); }
    // The row's value as text ("0.50", "on", "Portrait", "none").
    std::string ValueText(size_t index) const;

    // Each frame: the motion (tilt, turn and a running shake) into the record.
    void Update(float deltaSeconds);

    // Tilt forward: the top edge away from the player, degrees; 90 is lying flat face up.
    static constexpr float FLAT_TILT_DEGREES = 90.0f;
    static constexpr float SHAKE_SECONDS = 0.6f;
    // The shake's peak sideways jolt, in g: set on its own row, this by default. Above 2.5 g, the
    // strongest user acceleration a level asks of a shake.
    static constexpr float DEFAULT_SHAKE_G = 3.0f;
    static constexpr float MAX_SHAKE_G = 6.0f;
    static constexpr float SHAKE_HERTZ = 8.0f;
    // Where the AR camera stands until the drawer moves it: a phone held at chest height, metres.
    static constexpr float DEFAULT_AR_CAMERA_HEIGHT = 1.2f;
    static constexpr float MAX_AR_CAMERA_HEIGHT = 3.0f;

private:
    struct Row {
        std::function<std::optional<float>()> read;
        std::function<void(float)> write;
    };
    void Add(DeviceControl control, Row row);
    void WriteMotion(float deltaSeconds);
    const Engine::DeviceState& Read() const { return _readings ? _readings() : _state; }

    Engine::DeviceState& _state;
    Readings _readings;
    std::vector<uint32_t> _presses;
    std::vector<DeviceControl> _controls;
    std::vector<Row> _rows;
    float _tilt = 0.0f;      // degrees
    float _sideways = 0.0f;  // degrees, right edge down
    float _turn = 0.0f;      // degrees, compass heading
    bool _motionSet = false;
    float _shakeG = DEFAULT_SHAKE_G;
    float _shakeLeft = 0.0f;
    float _shakeTime = 0.0f;
    float _lastTilt = 0.0f;
    float _lastSideways = 0.0f;
    float _lastTurn = 0.0f;
};

}  // namespace Plumwick::App
