#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "app/GameArea.h"

namespace Plumwick::App {

// The mouse standing in for fingers on the game area. The left button is the moving finger; while
// the modifier (Ctrl) is held a second finger mirrors it through the area's centre, so pinch and
// rotate gestures can be made with one mouse. A right click pins a finger that stays down where it
// was put, and a right click on a pinned finger lifts it, so several fingers can hold still while the
// left one moves. The wheel scrolls what lies under the pointer. Writes to Engine::InputSource;
// window pixels in.
class MouseFingers final {
public:
    // The platform id the second finger reports to the input package; pinned fingers count up from
    // the next one and never reuse an id.
    static constexpr int64_t SECOND_FINGER_TOUCH_ID = 1;
    // A right click this close to a pinned finger (game-screen pixels) lifts it.
    static constexpr float PIN_GRAB_RADIUS = 24.0f;
    // Scroll units per wheel notch: about a line of a list on the reference canvas.
    static constexpr float WHEEL_NOTCH = 120.0f;

    struct Pin {
        int64_t touchId = 0;
        glm::vec2 position{0.0f};  // game-screen point
    };

    void SetArea(const GameArea& area) { _area = area; }
    const GameArea& Area() const { return _area; }

    void Move(const glm::vec2& window);
    // A press in the bars is no touch: the glass ends at the game area.
    void Press(const glm::vec2& window);
    void Release(const glm::vec2& window);
    // With the button held, the second finger lands or lifts at once.
    void SetModifier(bool held);
    // Pins a finger at the point, or lifts the pinned finger nearest it within PIN_GRAB_RADIUS.
    void TogglePin(const glm::vec2& window);
    // Wheel notches, y away from the player; over the bars nothing scrolls.
    void Wheel(const glm::vec2& notches);
    // The window lost the mouse: every finger lifts where it is, pinned ones too, as fingers leave the
    // glass when the player leaves the app.
    void LiftAll();

    bool FirstDown() const { return _firstDown; }
    bool SecondDown() const { return _secondDown; }
    const std::vector<Pin>& Pins() const { return _pins; }

private:
    GameArea _area;
    bool _modifier = false;
    bool _firstDown = false;
    bool _secondDown = false;
    // The pointer is over the game area (while no button holds it there).
    bool _overArea = false;
    // The first finger's last game-screen point.
    glm::vec2 _position{0.0f};
    std::vector<Pin> _pins;
    int64_t _nextPinId = SECOND_FINGER_TOUCH_ID + 1;
};

}  // namespace Plumwick::App
