#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "app/GameArea.h"

namespace Plumwick::App {

// The mouse standing in for fingers on the game area. The left button is the first finger; while
// the modifier (Ctrl) is held a second finger mirrors it through the area's centre, so pinch and
// rotate gestures can be made with one mouse. Writes to Engine::InputSource; window pixels in.
class MouseFingers final {
public:
    // The platform id the second finger reports to the input package.
    static constexpr int64_t SECOND_FINGER_TOUCH_ID = 1;

    void SetArea(const GameArea& area) { _area = area; }
    const GameArea& Area() const { return _area; }

    void Move(const glm::vec2& window);
    // A press in the bars is no touch: the glass ends at the game area.
    void Press(const glm::vec2& window);
    void Release(const glm::vec2& window);
    // With the button held, the second finger lands or lifts at once.
    void SetModifier(bool held);
    // The window lost the mouse: every finger lifts where it is.
    void LiftAll();

    bool FirstDown() const { return _firstDown; }
    bool SecondDown() const { return _secondDown; }

private:
    GameArea _area;
    bool _modifier = false;
    bool _firstDown = false;
    bool _secondDown = false;
    // The first finger's last game-screen point.
    glm::vec2 _position{0.0f};
};

}  // namespace Plumwick::App
