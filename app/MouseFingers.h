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
// left one moves. Pins placed while arming (Shift) is held wait, and all go down in the same frame
// when it is let go; letting go of it with none placed lifts every pin at once. The wheel scrolls
// what lies under the pointer: a list takes it as scrolling, a pager turns its page, and something
// that is dragged (a level's page) gets a short drag of the moving finger. Writes to
// Engine::InputSource; window pixels in.
class MouseFingers final {
public:
    // The platform id the second finger reports to the input package; pinned fingers count up from
    // the next one and never reuse an id.
    static constexpr int64_t SECOND_FINGER_TOUCH_ID = 1;
    // A right click this close to a pinned finger (game-screen pixels) lifts it.
    static constexpr float PIN_GRAB_RADIUS = 24.0f;
    // Scroll units per wheel notch: about a line of a list on the reference canvas.
    static constexpr float WHEEL_NOTCH = 120.0f;
    // A wheel drag: each notch moves the finger this share of the area's height, at most this share
    // a frame, and the finger lifts once the wheel has rested for some frames.
    static constexpr float WHEEL_DRAG_NOTCH_SHARE = 0.05f;
    static constexpr float WHEEL_DRAG_FRAME_SHARE = 0.02f;
    static constexpr int WHEEL_DRAG_REST_FRAMES = 4;

    struct Pin {
        int64_t touchId = 0;
        glm::vec2 position{0.0f};  // game-screen point
        // Placed while arming: not down yet.
        bool armed = false;
    };

    void SetArea(const GameArea& area) { _area = area; }
    const GameArea& Area() const { return _area; }

    void Move(const glm::vec2& window);
    // A press in the bars is no touch: the glass ends at the game area.
    void Press(const glm::vec2& window);
    void Release(const glm::vec2& window);
    // With the button held, the second finger lands or lifts at once.
    void SetModifier(bool held);
    // Pins a finger at the point, or lifts the pinned finger nearest it within PIN_GRAB_RADIUS (an
    // armed one is taken back).
    void TogglePin(const glm::vec2& window);
    // Arming held (Shift): new pins wait; on letting go they all land together.
    void SetArming(bool held);
    // Wheel notches, y away from the player; over the bars nothing scrolls.
    void Wheel(const glm::vec2& notches);
    // Once a frame, before the engine's: moves a wheel drag on.
    void Step();
    // Every pin lifts (its level has closed); the moving finger stays as it is.
    void LiftPins();
    // The window lost the mouse: every finger lifts where it is, pinned ones too, as fingers leave the
    // glass when the player leaves the app.
    void LiftAll();

    bool FirstDown() const { return _firstDown; }
    bool SecondDown() const { return _secondDown; }
    bool WheelDragging() const { return _wheelDrag.active; }
    const std::vector<Pin>& Pins() const { return _pins; }

private:
    void StartWheelDrag(const glm::vec2& travel);
    void EndWheelDrag();

    struct WheelDrag {
        bool active = false;
        glm::vec2 at{0.0f};
        glm::vec2 left{0.0f};
        int restFrames = 0;
    };

    GameArea _area;
    bool _modifier = false;
    bool _arming = false;
    bool _armedThisHold = false;
    WheelDrag _wheelDrag;
    // Wheel turns toward the next page not yet a whole notch.
    float _pageTurn = 0.0f;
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
