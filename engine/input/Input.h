#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace Engine {

// The press state of the primary pointer: the mouse's left button, or on a touch screen the finger
// that went down while no other was pressed (the "first finger"). Screen pixels.
struct PrimaryPointerState {
    glm::vec2 position{0.0f};
    bool isDown = false;
    bool downThisFrame = false;
    bool upThisFrame = false;
    // Where the current or last press began and where the last press ended.
    glm::vec2 pressPosition{0.0f};
    glm::vec2 releasePosition{0.0f};
};

// Pointer, touch and key state of the current frame, read by game code. It changes only at the
// frame's input stage, from the events queued on InputSource; pointer events are routed to scene
// objects right after (PointerRouter).
class Input final {
public:
    // Fingers of this frame in the order they went down. The mouse's left button counts as one
    // finger while it is held (and in the frame it is released): one contact, one touch.
    static int TouchCount();
    // An index outside 0..TouchCount()-1 is a programming error.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // Button 0 is the primary pointer (mouse left, or the first finger); 1 and 2 are the mouse's
    // right and middle buttons. Other buttons are a programming error.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The primary pointer's screen position; it stays where the last finger was lifted.
    static glm::vec2 MousePosition();
    static const PrimaryPointerState& PrimaryPointer();
    // The wheel's turn this frame in scroll units, y positive away from the player; zero when it
    // did not turn.
    static glm::vec2 MouseScrollDelta();
    // The mouse's left button is held or any finger is down.
    static bool AnyPointerDown();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // The text typed this frame (UTF-8), in the order it was typed; empty when nothing was.
    static const std::string& InputString();
    // The back key: Escape went down this frame.
    static bool BackKeyDown() { return GetKeyDown(KeyCode::Escape); }

    // "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows), -1..1. GetAxis
    // moves toward the keys' direction at 3 per second and back to 0 at 3 per second (snapping to 0
    // when reversed); GetAxisRaw is -1, 0 or 1. Other names are a programming error.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);

    // Engine boot only: registers the input stage and clears all input state.
    static void Install();

    // Taps in quick succession: the next touch begins within this time of the last one's end and
    // this close to where it ended.
    static constexpr double MULTI_TAP_SECONDS = 0.3;
    static constexpr float MULTI_TAP_PIXELS = 100.0f;
    static constexpr int MOUSE_POINTER_ID = -1;
};

namespace detail {

// One pointer contact of this frame as the router sees it. Touches use their finger id; the mouse
// is MOUSE_POINTER_ID and exists from its first event on, also while no button is held.
struct PointerSample {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    bool isDown = false;
    bool downThisFrame = false;
    bool upThisFrame = false;
    bool canceled = false;
    bool isPrimary = false;
    // The mouse only: the wheel's turn this frame.
    glm::vec2 scrollDelta{0.0f};
};

struct InputFrame final {
    // Reads the queued events into this frame's state.
    static void Process();
    static const std::vector<PointerSample>& Pointers();
};

}  // namespace detail

}  // namespace Engine
