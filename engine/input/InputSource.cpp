/*
 * Queues raw input until the next input stage takes it. The functions check their arguments and
 * append; pairing presses with releases and tracking fingers is left to the reader, which gets the
 * queue itself through Events. There is no lock, so producers and reader must share a thread.
 */
#include "engine/input/InputSource.h"

#include <stdexcept>

namespace Engine {
namespace {

std::deque<detail::InputEvent> s_events;

// Throws at the caller, before anything is queued: the reader later uses the button as an index
// without checking it again. CheckKey does the same for keys.
void CheckButton(int button) {
    if (button < 0 || button > 2) {
        throw std::invalid_argument("button");
    }
}

void CheckKey(KeyCode key) {
    if (key == KeyCode::None || key >= KeyCode::Count) {
        throw std::invalid_argument("key");
    }
}

void Push(detail::InputEvent::Kind kind, int64_t id, KeyCode key, const glm::vec2& position) {
    s_events.push_back(detail::InputEvent{kind, id, key, position, {}});
}

}  // namespace

using Kind = detail::InputEvent::Kind;

void InputSource::MouseMove(const glm::vec2& position) {
    Push(Kind::MouseMove, 0, KeyCode::None, position);
}

void InputSource::MouseDown(int button, const glm::vec2& position) {
    CheckButton(button);
    Push(Kind::MouseDown, button, KeyCode::None, position);
}

void InputSource::MouseUp(int button, const glm::vec2& position) {
    CheckButton(button);
    Push(Kind::MouseUp, button, KeyCode::None, position);
}

void InputSource::MouseScroll(const glm::vec2& delta) {
    Push(Kind::MouseScroll, 0, KeyCode::None, delta);
}

void InputSource::TouchDown(int64_t touchId, const glm::vec2& position) {
    Push(Kind::TouchDown, touchId, KeyCode::None, position);
}

void InputSource::TouchMove(int64_t touchId, const glm::vec2& position) {
    Push(Kind::TouchMove, touchId, KeyCode::None, position);
}

void InputSource::TouchUp(int64_t touchId, const glm::vec2& position) {
    Push(Kind::TouchUp, touchId, KeyCode::None, position);
}

// No position is given; the reader uses the finger's last one.
void InputSource::TouchCancel(int64_t touchId) {
    Push(Kind::TouchCancel, touchId, KeyCode::None, {});
}

void InputSource::KeyDown(KeyCode key) {
    CheckKey(key);
    Push(Kind::KeyDown, 0, key, {});
}

void InputSource::KeyUp(KeyCode key) {
    CheckKey(key);
    Push(Kind::KeyUp, 0, key, {});
}

void InputSource::TypeText(std::string utf8) {
    // An empty text would add nothing, so it takes no place in the queue.
    if (utf8.empty()) {
        return;
    }
    detail::InputEvent event;
    event.kind = Kind::Text;
    event.text = std::move(utf8);
    s_events.push_back(std::move(event));
}

// Can be above zero right after the input stage, because events held back for the next frame count
// too.
size_t InputSource::PendingCount() {
    return s_events.size();
}

// A mutable reference: the reader removes events and then replaces the whole content with those it
// held back.
std::deque<detail::InputEvent>& detail::InputEventQueue::Events() {
    return s_events;
}

}  // namespace Engine
