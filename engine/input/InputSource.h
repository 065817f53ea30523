#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include <glm/glm.hpp>

#include "engine/input/KeyCode.h"

namespace Engine {

// The raw pointer and key events that the next frame's input stage reads, in the order they
// happened. Tests script them between frames; the desktop window forwards its SDL events here.
// Positions are screen pixels from the bottom left. Main thread only.
//
// Each frame takes at most one press and one release of the same finger, button or key: a tap that
// goes down and up before a frame is read shows as pressed in that frame and released in the next,
// so code that polls once a frame sees both. Later events of that finger, button or key wait too.
class InputSource final {
public:
    // Mouse buttons: 0 left, 1 right, 2 middle. The left button is also a finger on the touch list.
    static void MouseMove(const glm::vec2& position);
    static void MouseDown(int button, const glm::vec2& position);
    static void MouseUp(int button, const glm::vec2& position);
    // The wheel turned by `delta` scroll units, y positive away from the player (scrolling up); it
    // scrolls what lies under the mouse pointer.
    static void MouseScroll(const glm::vec2& delta);

    // `touchId` is the platform's own id of the contact; Input hands out the finger ids.
    static void TouchDown(int64_t touchId, const glm::vec2& position);
    static void TouchMove(int64_t touchId, const glm::vec2& position);
    static void TouchUp(int64_t touchId, const glm::vec2& position);
    static void TouchCancel(int64_t touchId);

    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);

    // Text the keyboard typed (UTF-8, already composed by the platform), read as
    // Input::InputString() in the frame that takes it. Empty text is ignored.
    static void TypeText(std::string utf8);

    // Events not read yet.
    static size_t PendingCount();
};

namespace detail {

struct InputEvent {
    enum class Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        MouseScroll,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        Text
    };
    Kind kind = Kind::MouseMove;
    // The touch id or the mouse button.
    int64_t id = 0;
    KeyCode key = KeyCode::None;
    // A pointer's position, or the wheel's turn.
    glm::vec2 position{0.0f};
    std::string text;
};

// The queue behind InputSource; the input stage takes from its front.
struct InputEventQueue final {
    static std::deque<InputEvent>& Events();
};

}  // namespace detail

}  // namespace Engine
