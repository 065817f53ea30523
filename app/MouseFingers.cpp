#include "app/MouseFingers.h"

#include "engine/input/InputSource.h"

namespace Plumwick::App {

using Engine::InputSource;

void MouseFingers::Move(const glm::vec2& window) {
    const glm::vec2 screen = _area.ToScreen(window);
    if (!_firstDown) {
        if (_area.Contains(screen)) {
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
    _position = _area.Clamp(_area.ToScreen(window));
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

void MouseFingers::LiftAll() {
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
