#include "app/MouseFingers.h"

#include <algorithm>

#include "engine/input/InputSource.h"

namespace Plumwick::App {

using Engine::InputSource;

void MouseFingers::Move(const glm::vec2& window) {
    const glm::vec2 screen = _area.ToScreen(window);
    if (!_firstDown) {
        _overArea = _area.Contains(screen);
        if (_overArea) {
            _position = screen;
            InputSource::MouseMove(screen);
        }
        return;
    }
    _position = _area.Clamp(screen);
    InputSource::MouseMove(_position);
    if (_secondDown) {
        InputSource::TouchMove(SECOND_FINGER_TOUCH_ID, _area.Mirror(_position));
    }
}

void MouseFingers::Press(const glm::vec2& window) {
    const glm::vec2 screen = _area.ToScreen(window);
    if (_firstDown || !_area.Contains(screen)) {
        return;
    }
    _position = screen;
    _firstDown = true;
    InputSource::MouseDown(0, _position);
    if (_modifier) {
        _secondDown = true;
        InputSource::TouchDown(SECOND_FINGER_TOUCH_ID, _area.Mirror(_position));
    }
}

void MouseFingers::Release(const glm::vec2& window) {
    if (!_firstDown) {
        return;
    }
    const glm::vec2 screen = _area.ToScreen(window);
    _overArea = _area.Contains(screen);
    _position = _area.Clamp(screen);
    if (_secondDown) {
        _secondDown = false;
        InputSource::TouchUp(SECOND_FINGER_TOUCH_ID, _area.Mirror(_position));
    }
    _firstDown = false;
    InputSource::MouseUp(0, _position);
}

void MouseFingers::SetModifier(bool held) {
    _modifier = held;
    if (held && _firstDown && !_secondDown) {
        _secondDown = true;
        InputSource::TouchDown(SECOND_FINGER_TOUCH_ID, _area.Mirror(_position));
    } else if (!held && _secondDown) {
        _secondDown = false;
        InputSource::TouchUp(SECOND_FINGER_TOUCH_ID, _area.Mirror(_position));
    }
}

void MouseFingers::TogglePin(const glm::vec2& window) {
    const glm::vec2 screen = _area.ToScreen(window);
    if (!_area.Contains(screen)) {
        return;
    }
    const auto nearest = std::min_element(_pins.begin(), _pins.end(), [&](const Pin& a, const Pin& b) {
        return glm::distance(a.position, screen) < glm::distance(b.position, screen);
    });
    if (nearest != _pins.end() && glm::distance(nearest->position, screen) <= PIN_GRAB_RADIUS) {
        InputSource::TouchUp(nearest->touchId, nearest->position);
        _pins.erase(nearest);
        return;
    }
    _pins.push_back(Pin{_nextPinId++, screen});
    InputSource::TouchDown(_pins.back().touchId, screen);
}

void MouseFingers::Wheel(const glm::vec2& notches) {
    if ((_firstDown || _overArea) && notches != glm::vec2(0.0f)) {
        InputSource::MouseScroll(notches * WHEEL_NOTCH);
    }
}

void MouseFingers::LiftAll() {
    for (const Pin& pin : _pins) {
        InputSource::TouchCancel(pin.touchId);
    }
    _pins.clear();
    if (_secondDown) {
        _secondDown = false;
        InputSource::TouchCancel(SECOND_FINGER_TOUCH_ID);
    }
    if (_firstDown) {
        _firstDown = false;
        InputSource::MouseUp(0, _position);
    }
    _modifier = false;
}

}  // namespace Plumwick::App
