/*
 * Turns the queued input events into one consistent picture per frame, which game code then polls.
 * A hook on the frame's input stage runs Process, which clears last frame's one-frame flags,
 * applies the events, and derives the axes, the primary pointer, the touch list and the router's
 * samples from the result; the router runs straight after. Everything lives in the single s_state,
 * without a lock, so the stage and its readers belong on one thread. Events that would hide a
 * press or release from a once-a-frame reader go back to the queue for the next frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <stdexcept>
#include <unordered_set>

#include "engine/app/FrameLoop.h"
#include "engine/input/InputSource.h"
#include "engine/input/PointerRouter.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr int KEY_COUNT = static_cast<int>(KeyCode::Count);
constexpr int MOUSE_BUTTON_COUNT = 3;
constexpr float AXIS_SENSITIVITY = 3.0f;
constexpr float AXIS_GRAVITY = 3.0f;

// A finger, or the mouse (whose left button makes it a finger while held).
struct Contact {
    bool isMouse = false;
    int64_t touchId = 0;
    // -1 while the mouse's left button is up.
    int fingerId = -1;
    // When it went down, for the platform order of the touch list.
    uint64_t order = 0;
    glm::vec2 position{0.0f};
    // Where the contact was when the frame began; the frame's delta is measured from here.
    glm::vec2 previousPosition{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 releasePosition{0.0f};
    bool isDown = false;
    bool downThisFrame = false;
    bool upThisFrame = false;
    bool canceled = false;
    int tapCount = 1;
};

// The last release that was not canceled. Fingers and mouse share it, so a tap by another finger
// close by continues the same series.
struct LastTap {
    bool valid = false;
    double endTime = 0.0;
    glm::vec2 position{0.0f};
    int count = 0;
};

// Needed beside the touch id because the mouse's touchId is 0, which a real finger may have too.
enum class PrimaryKind { None, Mouse, Touch };

struct InputState {
    // Adding and erasing fingers moves the elements, so the primary finger is remembered by id and
    // looked up again, not kept as a pointer.
    std::vector<Contact> touches;
    Contact mouse{.isMouse = true};
    bool mousePresent = false;
    // Held lasts from press to release; down and up are set for the one frame in which the change
    // was applied. The key sets below work the same way.
    std::bitset<MOUSE_BUTTON_COUNT> mouseHeld, mouseDown, mouseUp;
    std::bitset<KEY_COUNT> keysHeld, keysDown, keysUp;
    std::string typedText;
    glm::vec2 scrollDelta{0.0f};
    float horizontal = 0.0f;
    float vertical = 0.0f;
    std::vector<Touch> touchList;
    std::vector<detail::PointerSample> pointers;
    PrimaryKind primaryKind = PrimaryKind::None;
    int64_t primaryTouchId = 0;
    PrimaryPointerState primary;
    uint64_t nextOrder = 1;
    LastTap lastTap;
};

InputState s_state;

size_t KeyIndex(KeyCode key) {
    return static_cast<size_t>(key);
}

// May return a finger that was lifted this frame, since it stays listed until the next BeginFrame;
// callers check isDown or upThisFrame.
Contact* FindTouch(int64_t touchId) {
    for (Contact& contact : s_state.touches) {
        if (contact.touchId == touchId) {
            return &contact;
        }
    }
    return nullptr;
}

// Ids are reused from the bottom. With fingers 0 and 1 down and 0 lifted, id 0 stays taken for the
// rest of that frame; a press in the next frame gets 0 again while the other finger keeps 1.
int LowestFreeFingerId() {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(s_state.touches.begin(), s_state.touches.end(),
                                      [id](const Contact& c) { return c.fingerId == id; }) ||
                          s_state.mouse.fingerId == id;
        if (!used) {
            return id;
        }
    }
}

// Null before the first press and once a lifted primary finger has been erased. The mouse, once
// primary, is returned even with its button up, so callers must look at isDown.
Contact* PrimaryContact() {
    switch (s_state.primaryKind) {
        case PrimaryKind::Mouse:
            return &s_state.mouse;
        case PrimaryKind::Touch:
            return FindTouch(s_state.primaryTouchId);
        case PrimaryKind::None:
            break;
    }
    return nullptr;
}

// Starts a contact, which for a touch is not in the list yet. A tap that ended at 10.0 s makes a
// press at 10.2 s, 40 pixels away, tap number 2; a press at 10.4 s starts again at 1. How long the
// earlier press lasted plays no part. Times are taken when the event is applied, not when it was
// queued.
void Press(Contact& contact, const glm::vec2& position) {
    const double now = Time::RealtimeSinceStartupAsDouble();
    const LastTap& last = s_state.lastTap;
    const bool repeatsTap = last.valid && now - last.endTime <= Input::MULTI_TAP_SECONDS &&
                            glm::distance(last.position, position) <= Input::MULTI_TAP_PIXELS;
    contact.tapCount = repeatsTap ? last.count + 1 : 1;
    contact.fingerId = LowestFreeFingerId();
    contact.order = s_state.nextOrder++;
    contact.position = position;
    contact.previousPosition = position;
    contact.pressPosition = position;
    contact.isDown = true;
    contact.downThisFrame = true;

    // A contact becomes the primary pointer when none is pressed (or being released) right now.
    const Contact* primary = PrimaryContact();
    // A second finger does not take over when the first is lifted: the role stays empty until the
    // next new press. A primary being released this frame keeps the role so that its release is
    // still reported.
    if (primary == nullptr || (!primary->isDown && !primary->upThisFrame)) {
        s_state.primaryKind = contact.isMouse ? PrimaryKind::Mouse : PrimaryKind::Touch;
        s_state.primaryTouchId = contact.touchId;
    }
}

// The contact keeps its finger id and place in the list so that this frame can report its end;
// BeginFrame removes it afterwards.
void Release(Contact& contact, const glm::vec2& position, bool canceled) {
    contact.position = position;
    contact.releasePosition = position;
    contact.isDown = false;
    contact.upThisFrame = true;
    contact.canceled = canceled;
    // A canceled contact is no tap, so the previous tap stays on record.
    if (!canceled) {
        s_state.lastTap = LastTap{true, Time::RealtimeSinceStartupAsDouble(), position, contact.tapCount};
    }
}

void BeginFrame() {
    // Lifted fingers must go before the flags are cleared below, because upThisFrame is what marks
    // them.
    std::erase_if(s_state.touches, [](const Contact& c) { return c.upThisFrame; });
    if (s_state.mouse.upThisFrame) {
        s_state.mouse.fingerId = -1;
    }
    auto clear = [](Contact& c) {
        c.downThisFrame = false;
        c.upThisFrame = false;
        c.canceled = false;
        c.previousPosition = c.position;
    };
    for (Contact& contact : s_state.touches) {
        clear(contact);
    }
    clear(s_state.mouse);
    s_state.mouseDown.reset();
    s_state.mouseUp.reset();
    s_state.keysDown.reset();
    s_state.keysUp.reset();
    s_state.typedText.clear();
    s_state.scrollDelta = glm::vec2(0.0f);
}

// Applies the queued events; an event that would press or release the same finger, button or key a
// second time this frame waits for the next frame, and so does everything after it for that input.
void ApplyEvents() {
    using Kind = detail::InputEvent::Kind;
    auto& queue = detail::InputEventQueue::Events();
    // Held-back events are collected apart and become the queue at the end. Putting them straight
    // back would keep the loop running forever.
    std::deque<detail::InputEvent> waiting;
    std::unordered_set<int64_t> blockedTouches;
    bool mouseBlocked = false;
    std::bitset<KEY_COUNT> blockedKeys;

    while (!queue.empty()) {
        const detail::InputEvent event = queue.front();
        queue.pop_front();
        switch (event.kind) {
            case Kind::MouseMove:
            case Kind::MouseDown:
            case Kind::MouseUp: {
                // One block covers all three buttons and the moves, so a click that waits does not
                // see the pointer run ahead of it.
                if (mouseBlocked) {
                    waiting.push_back(event);
                    break;
                }
                const auto button = static_cast<size_t>(event.id);
                // Down, up, down queued together take three frames: the first applies the press,
                // the second the release, the third the new press.
                if (event.kind == Kind::MouseDown && !s_state.mouseHeld[button] && s_state.mouseUp[button]) {
                    mouseBlocked = true;
                    waiting.push_back(event);
                    break;
                }
                if (event.kind == Kind::MouseUp && s_state.mouseHeld[button] && s_state.mouseDown[button]) {
                    mouseBlocked = true;
                    waiting.push_back(event);
                    break;
                }
                // The first mouse event sets both positions, so the pointer does not seem to jump
                // there from the origin.
                if (!s_state.mousePresent) {
                    s_state.mousePresent = true;
                    s_state.mouse.previousPosition = event.position;
                }
                s_state.mouse.position = event.position;
                if (event.kind == Kind::MouseDown && !s_state.mouseHeld[button]) {
                    s_state.mouseHeld[button] = true;
                    s_state.mouseDown[button] = true;
                    if (button == 0) {
                        // Press resets previousPosition, which would lose the movement made
                        // earlier this frame. After a move from x 10 to 50 and a click there, the
                        // mouse sample still reports a delta of 40.
                        const glm::vec2 previous = s_state.mouse.previousPosition;
                        Press(s_state.mouse, event.position);
                        s_state.mouse.previousPosition = previous;
                    }
                } else if (event.kind == Kind::MouseUp && s_state.mouseHeld[button]) {
                    s_state.mouseHeld[button] = false;
                    s_state.mouseUp[button] = true;
                    if (button == 0) {
                        Release(s_state.mouse, event.position, false);
                    }
                }
                break;
            }
            case Kind::MouseScroll:
                // Behind a held-back click the turn waits too, so it scrolls where it happened.
                if (mouseBlocked) {
                    waiting.push_back(event);
                } else {
                    // Several turns in one frame add up; for this kind the event's position holds
                    // the turn.
                    s_state.scrollDelta += event.position;
                }
                break;
            case Kind::TouchDown:
            case Kind::TouchMove:
            case Kind::TouchUp:
            case Kind::TouchCancel: {
                if (blockedTouches.contains(event.id)) {
                    waiting.push_back(event);
                    break;
                }
                Contact* contact = FindTouch(event.id);
                if (event.kind == Kind::TouchDown) {
                    // The platform reused the id of a finger lifted this frame. The old contact is
                    // still listed under it, so the new one must wait.
                    if (contact != nullptr && contact->upThisFrame) {
                        blockedTouches.insert(event.id);
                        waiting.push_back(event);
                    } else if (contact == nullptr) {
                        Contact fresh;
                        fresh.touchId = event.id;
                        // Press comes before push_back: it picks the finger id and the primary
                        // role while the list holds just the other fingers.
                        Press(fresh, event.position);
                        s_state.touches.push_back(fresh);
                    } else {
                        // A repeated down for a finger already down counts as a move.
                        contact->position = event.position;
                    }
                    break;
                }
                // Moves and ends of an unknown or already lifted finger are dropped, not kept for
                // later.
                if (contact == nullptr || !contact->isDown) {
                    break;
                }
                if (event.kind == Kind::TouchMove) {
                    contact->position = event.position;
                } else if (contact->downThisFrame) {
                    blockedTouches.insert(event.id);
                    waiting.push_back(event);
                } else {
                    const bool canceled = event.kind == Kind::TouchCancel;
                    // A cancel event carries no real position, so the finger ends where it was
                    // last seen.
                    Release(*contact, canceled ? contact->position : event.position, canceled);
                }
                break;
            }
            case Kind::KeyDown:
            case Kind::KeyUp: {
                const size_t key = KeyIndex(event.key);
                if (blockedKeys[key]) {
                    waiting.push_back(event);
                    break;
                }
                const bool down = event.kind == Kind::KeyDown;
                // Repeated downs of a held key, and ups of a key that is not held, change nothing,
                // so auto-repeat gives no further GetKeyDown.
                if (down == s_state.keysHeld[key]) {
                    break;
                }
                // Each key waits on its own. For A down, A up, D down, this frame shows both
                // presses and the next one A's release.
                if ((down && s_state.keysUp[key]) || (!down && s_state.keysDown[key])) {
                    blockedKeys[key] = true;
                    waiting.push_back(event);
                    break;
                }
                s_state.keysHeld[key] = down;
                (down ? s_state.keysDown : s_state.keysUp)[key] = true;
                break;
            }
            case Kind::Text:
                // Text is never held back, so it can arrive a frame before a key release that was
                // queued ahead of it.
                s_state.typedText += event.text;
                break;
        }
    }
    queue = std::move(waiting);
}

float RawAxis(KeyCode negative, KeyCode negativeArrow, KeyCode positive, KeyCode positiveArrow) {
    const auto& held = s_state.keysHeld;
    // Opposite directions cancel out to 0, and a letter held together with its arrow counts once.
    const float value = (held[KeyIndex(positive)] || held[KeyIndex(positiveArrow)] ? 1.0f : 0.0f) -
                        (held[KeyIndex(negative)] || held[KeyIndex(negativeArrow)] ? 1.0f : 0.0f);
    return value;
}

// With frames of 0.1 s the step is 0.3, so a held key gives 0.3, 0.6, 0.9, then 1 by the clamp.
// Reversing at 0.6 drops to 0 and reaches -0.3 in the same frame. After release, the clamp at 0
// keeps the value from swinging past it.
float SmoothAxis(float value, float target, float deltaTime) {
    if (target != 0.0f) {
        if (value != 0.0f && (value > 0.0f) != (target > 0.0f)) {
            value = 0.0f;
        }
        const float step = AXIS_SENSITIVITY * deltaTime;
        return target > 0.0f ? std::min(value + step, target) : std::max(value - step, target);
    }
    const float step = AXIS_GRAVITY * deltaTime;
    return value > 0.0f ? std::max(value - step, 0.0f) : std::min(value + step, 0.0f);
}

void UpdateAxes() {
    const float deltaTime = Time::UnscaledDeltaTime();
    s_state.horizontal =
        SmoothAxis(s_state.horizontal,
                   RawAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow), deltaTime);
    s_state.vertical = SmoothAxis(
        s_state.vertical, RawAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow), deltaTime);
}

void UpdatePrimary() {
    PrimaryPointerState& primary = s_state.primary;
    const Contact* contact = PrimaryContact();
    if (contact != nullptr) {
        primary.position = contact->position;
        primary.isDown = contact->isDown;
        primary.downThisFrame = contact->downThisFrame;
        primary.upThisFrame = contact->upThisFrame;
        primary.pressPosition = contact->pressPosition;
        primary.releasePosition = contact->releasePosition;
        return;
    }
    // Without a primary contact the flags are cleared but the press and release positions remain.
    // The position follows the mouse if there is one; otherwise it stays at the last lift.
    primary.isDown = false;
    primary.downThisFrame = false;
    primary.upThisFrame = false;
    if (s_state.mousePresent) {
        primary.position = s_state.mouse.position;
    }
}

// The order of the tests matters: a canceled contact also has upThisFrame set, and a finger that
// moved in its first frame still counts as Began.
TouchPhase PhaseOf(const Contact& contact) {
    if (contact.canceled) {
        return TouchPhase::Canceled;
    }
    if (contact.upThisFrame) {
        return TouchPhase::Ended;
    }
    if (contact.downThisFrame) {
        return TouchPhase::Began;
    }
    return contact.position != contact.previousPosition ? TouchPhase::Moved : TouchPhase::Stationary;
}

void BuildTouchesAndPointers() {
    std::vector<const Contact*> fingers;
    for (const Contact& contact : s_state.touches) {
        fingers.push_back(&contact);
    }
    // The mouse keeps its finger id through the frame of its release, so that frame still lists it
    // as Ended.
    if (s_state.mouse.fingerId >= 0) {
        fingers.push_back(&s_state.mouse);
    }
    std::sort(fingers.begin(), fingers.end(),
              [](const Contact* a, const Contact* b) { return a->order < b->order; });

    const Contact* primary = PrimaryContact();
    s_state.touchList.clear();
    s_state.pointers.clear();
    if (s_state.mousePresent) {
        const Contact& mouse = s_state.mouse;
        // Listed even with no button held, which is what allows hovering; its id of -1 cannot
        // clash with finger ids, which start at 0.
        s_state.pointers.push_back(detail::PointerSample{
            Input::MOUSE_POINTER_ID, mouse.position, mouse.position - mouse.previousPosition, mouse.isDown,
            mouse.downThisFrame, mouse.upThisFrame, false, primary == &mouse, s_state.scrollDelta});
    }
    for (const Contact* finger : fingers) {
        // A finger's first frame reports no movement. One that lands at x 10 and moves to 14
        // before the frame is read has position 14 and delta 0.
        const glm::vec2 delta =
            finger->downThisFrame ? glm::vec2(0.0f) : finger->position - finger->previousPosition;
        s_state.touchList.push_back(
            Touch{finger->fingerId, finger->position, delta, PhaseOf(*finger), finger->tapCount});
        // The mouse already has its sample from above; a second one would report the same press
        // twice.
        if (!finger->isMouse) {
            s_state.pointers.push_back(detail::PointerSample{
                finger->fingerId, finger->position, delta, finger->isDown, finger->downThisFrame,
                finger->upThisFrame, finger->canceled, primary == finger, glm::vec2(0.0f)});
        }
    }
}

// Names are compared in exact case, and an unknown one throws instead of reading as 0.
float AxisValue(std::string_view axisName, bool raw) {
    if (axisName == "Horizontal") {
        return raw ? RawAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow)
                   : s_state.horizontal;
    }
    if (axisName == "Vertical") {
        return raw ? RawAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow) : s_state.vertical;
    }
    throw std::invalid_argument("axisName");
}

// Must run before the key sets are indexed, since operator[] of std::bitset does not check its
// range.
void CheckKey(KeyCode key) {
    if (key == KeyCode::None || key >= KeyCode::Count) {
        throw std::invalid_argument("key");
    }
}

void CheckButton(int button) {
    if (button < 0 || button >= MOUSE_BUTTON_COUNT) {
        throw std::invalid_argument("button");
    }
}

}  // namespace

int Input::TouchCount() {
    return static_cast<int>(s_state.touchList.size());
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        throw std::invalid_argument("index");
    }
    return s_state.touchList[static_cast<size_t>(index)];
}

// The list behind this reference is rebuilt at each input stage; copy it to keep touches across
// frames.
const std::vector<Touch>& Input::Touches() {
    return s_state.touchList;
}

// Button 0 reads the primary pointer, so while a finger holds that role a left click does not show
// here. Buttons 1 and 2 read the mouse directly.
bool Input::GetMouseButton(int button) {
    CheckButton(button);
    return button == 0 ? s_state.primary.isDown : s_state.mouseHeld[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) {
    CheckButton(button);
    return button == 0 ? s_state.primary.downThisFrame : s_state.mouseDown[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
    CheckButton(button);
    return button == 0 ? s_state.primary.upThisFrame : s_state.mouseUp[static_cast<size_t>(button)];
}

glm::vec2 Input::MousePosition() {
    return s_state.primary.position;
}

const PrimaryPointerState& Input::PrimaryPointer() {
    return s_state.primary;
}

glm::vec2 Input::MouseScrollDelta() {
    return s_state.scrollDelta;
}

// Looks at the contacts themselves, so a second finger still held counts after the primary was
// lifted. The right and middle buttons do not.
bool Input::AnyPointerDown() {
    return s_state.mouse.isDown || std::any_of(s_state.touches.begin(), s_state.touches.end(),
                                               [](const Contact& c) { return c.isDown; });
}

bool Input::GetKey(KeyCode key) {
    CheckKey(key);
    return s_state.keysHeld[KeyIndex(key)];
}

bool Input::GetKeyDown(KeyCode key) {
    CheckKey(key);
    return s_state.keysDown[KeyIndex(key)];
}

bool Input::GetKeyUp(KeyCode key) {
    CheckKey(key);
    return s_state.keysUp[KeyIndex(key)];
}

const std::string& Input::InputString() {
    return s_state.typedText;
}

float Input::GetAxis(std::string_view axisName) {
    return AxisValue(axisName, false);
}
float Input::GetAxisRaw(std::string_view axisName) {
    return AxisValue(axisName, true);
}

void Input::Install() {
    s_state = InputState{};
    // Events queued before this call are discarded along with the old state.
    detail::InputEventQueue::Events().clear();
    detail::PointerRouting::Reset();
    FrameLoop::AddHook(FrameStage::Input, [] {
        // The router reads the samples that Process builds, so it has to come second.
        detail::InputFrame::Process();
        detail::PointerRouting::Route();
    });
}

// BeginFrame comes first because it wipes the flags that ApplyEvents sets; the last three steps
// read what the events left behind.
void detail::InputFrame::Process() {
    BeginFrame();
    ApplyEvents();
    UpdateAxes();
    UpdatePrimary();
    BuildTouchesAndPointers();
}

const std::vector<detail::PointerSample>& detail::InputFrame::Pointers() {
    return s_state.pointers;
}

}  // namespace Engine
