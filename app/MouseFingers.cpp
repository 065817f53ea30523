/*
 * Turns mouse buttons, modifier keys and wheel turns into mouse and touch events on InputSource.
 * Window points are converted to game-screen points first; presses and pins must start inside the
 * area, while a held finger is clamped to it. The left button and a wheel drag both speak as mouse
 * button 0, so a real press ends the wheel drag before going down. Wheel only queues a drag's
 * travel, and Step must run each frame to spend it and finally lift the finger.
 */
#include "app/MouseFingers.h"

#include <algorithm>
#include <cmath>

#include "core/UI/SnappingScrollRect.h"
#include "engine/input/InputSource.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Plumwick::App {

using Engine::InputSource;

namespace {

// How the thing under the pointer takes a wheel turn.
struct WheelTarget {
    // Scroll is also the answer when nothing suitable is found; the pager is set only for Page.
    enum class Use { Scroll, Page, Drag };
    Use use = Use::Scroll;
    SnappingScrollRect* pager = nullptr;
};

// Destroyed or disabled components don't count as handlers.
template <class Handler>
bool HasHandler(const Engine::SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && !component->IsDestroyed() &&
            component->Enabled()) {
            return true;
        }
    }
    return false;
}

// The hit object or its nearest parent that scrolls, pages or is dragged, as the pointer router
// would send it the scroll or the drag.
WheelTarget TargetFrom(Engine::SceneObject* start) {
    // At each level the pager is tested first, then scrolling, then dragging, so an object that
    // both scrolls and drags gets the scroll. Inactive objects are passed over, but the walk still
    // goes on to their parents.
    for (Engine::SceneObject* object = start; object != nullptr;) {
        if (object->ActiveInHierarchy()) {
            SnappingScrollRect* pager = object->GetComponent<SnappingScrollRect>();
            if (pager != nullptr && pager->Enabled() && HasHandler<Engine::IScrollHandler>(*object)) {
                return {WheelTarget::Use::Page, pager};
            }
            if (HasHandler<Engine::IScrollHandler>(*object)) {
                return {};
            }
            if (HasHandler<Engine::IDragHandler>(*object)) {
                return {WheelTarget::Use::Drag, nullptr};
            }
        }
        Engine::Transform* parent = object->GetTransform().Parent();
        object = parent != nullptr ? &parent->GetSceneObject() : nullptr;
    }
    return {};
}

// UI first, then the 2D colliders, as the pointer router asks them.
WheelTarget TargetAt(const glm::vec2& screen) {
    // The first hit whose object still exists decides alone. If nothing in its parent chain takes
    // the wheel, the result is a plain scroll and the colliders are not asked.
    const std::vector<Engine::PointerHit> hits = Engine::PointerRouter::RaycastAll(screen);
    for (const Engine::PointerHit& hit : hits) {
        if (Engine::SceneObject* object = hit.object.Get()) {
            return TargetFrom(object);
        }
    }
    std::vector<Engine::PointerHit> colliders;
    Engine::Physics2DRaycaster().Raycast(screen, colliders);
    for (const Engine::PointerHit& hit : colliders) {
        if (Engine::SceneObject* object = hit.object.Get()) {
            return TargetFrom(object);
        }
    }
    return {};
}

}  // namespace

void MouseFingers::Move(const glm::vec2& window) {
    const glm::vec2 screen = _area.ToScreen(window);
    // With no button held, a pointer over the bars reports nothing and the last point inside the
    // area is kept.
    if (!_firstDown) {
        _overArea = _area.Contains(screen);
        if (_overArea) {
            _position = screen;
            // A wheel drag holds the finger until it lifts.
            if (!_wheelDrag.active) {
                InputSource::MouseMove(screen);
            }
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
    // The wheel drag's button-up has to precede the new button-down.
    EndWheelDrag();
    _position = screen;
    _firstDown = true;
    InputSource::MouseDown(0, _position);
    if (_modifier) {
        _secondDown = true;
        InputSource::TouchDown(SECOND_FINGER_TOUCH_ID, _area.Mirror(_position));
    }
}

// Accepted outside the area too, at the nearest point inside, so a drag that leaves the picture
// still ends. A release whose press was ignored does nothing.
void MouseFingers::Release(const glm::vec2& window) {
    if (!_firstDown) {
        return;
    }
    const glm::vec2 screen = _area.ToScreen(window);
    _overArea = _area.Contains(screen);
    _position = _area.Clamp(screen);
    // The second finger lifts first, mirrored from the final position.
    if (_secondDown) {
        _secondDown = false;
        InputSource::TouchUp(SECOND_FINGER_TOUCH_ID, _area.Mirror(_position));
    }
    _firstDown = false;
    InputSource::MouseUp(0, _position);
}

// The state is remembered even without a press, so a later Press lands both fingers. Repeating the
// same state sends nothing more.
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
    // With no pins the search returns the end, which is tested before the pin is read.
    if (nearest != _pins.end() && glm::distance(nearest->position, screen) <= PIN_GRAB_RADIUS) {
        // An armed pin has sent no touch down, so it goes without a touch up.
        if (!nearest->armed) {
            InputSource::TouchUp(nearest->touchId, nearest->position);
        }
        _pins.erase(nearest);
        return;
    }
    // Ids start at 2 and only count up: after pin 2 is lifted while 3 stays, the next one is 4.
    _pins.push_back(Pin{_nextPinId++, screen, _arming});
    if (_arming) {
        // Stays set even if that pin is taken back during the same hold; letting go then lifts
        // nothing.
        _armedThisHold = true;
    } else {
        InputSource::TouchDown(_pins.back().touchId, screen);
    }
}

void MouseFingers::SetArming(bool held) {
    // A repeated held call would otherwise clear the record of pins placed during this hold, and
    // letting go would lift them all.
    if (held == _arming) {
        return;
    }
    _arming = held;
    if (held) {
        _armedThisHold = false;
        return;
    }
    if (!_armedThisHold) {
        // Let go with nothing placed: every pin lifts in the same frame.
        for (const Pin& pin : _pins) {
            if (!pin.armed) {
                InputSource::TouchUp(pin.touchId, pin.position);
            }
        }
        _pins.clear();
        return;
    }
    for (Pin& pin : _pins) {
        if (pin.armed) {
            pin.armed = false;
            InputSource::TouchDown(pin.touchId, pin.position);
        }
    }
}

void MouseFingers::Wheel(const glm::vec2& notches) {
    if (notches == glm::vec2(0.0f) || !(_firstDown || _overArea)) {
        return;
    }
    // With the button held the finger is busy: the wheel only scrolls.
    const WheelTarget target = _firstDown || _wheelDrag.active ? WheelTarget{} : TargetAt(_position);
    if (_wheelDrag.active) {
        // Further notches extend the running drag without looking up a target again. In an area
        // 1000 high, one notch toward the player adds 50 pixels of upward travel.
        StartWheelDrag(-notches * WHEEL_DRAG_NOTCH_SHARE * static_cast<float>(_area.height));
        return;
    }
    switch (target.use) {
        case WheelTarget::Use::Scroll:
            InputSource::MouseScroll(notches * WHEEL_NOTCH);
            break;
        case WheelTarget::Use::Page: {
            // Down or right is the next page, as a list scrolled down shows what follows.
            _pageTurn += std::abs(notches.y) >= std::abs(notches.x) ? -notches.y : notches.x;
            // Fractions add up until a whole page is reached: three turns of 0.4 make 1.2, which
            // turns one page and keeps 0.2. Truncating toward zero treats both directions alike.
            const float whole = std::trunc(_pageTurn);
            if (whole != 0.0f) {
                _pageTurn -= whole;
                target.pager->SetPage(target.pager->CurrentPageIndex() + static_cast<int>(whole));
            }
            break;
        }
        case WheelTarget::Use::Drag:
            // As on the glass: to see what lies below, the finger pushes the page up (screen y is up).
            StartWheelDrag(-notches * WHEEL_DRAG_NOTCH_SHARE * static_cast<float>(_area.height));
            break;
    }
}

// Puts the finger down at the pointer if no drag runs, then adds to the travel still owed.
// Opposite notches cancel out, and each call restarts the rest count.
void MouseFingers::StartWheelDrag(const glm::vec2& travel) {
    if (!_wheelDrag.active) {
        _wheelDrag.active = true;
        _wheelDrag.at = _position;
        _wheelDrag.left = glm::vec2(0.0f);
        InputSource::MouseDown(0, _wheelDrag.at);
    }
    _wheelDrag.left += travel;
    _wheelDrag.restFrames = 0;
}

// Spends the travel in limited steps. For 50 pixels in an area 1000 high, three calls move 20, 20
// and 10; the next four find nothing left, and the fourth of them lifts the finger.
void MouseFingers::Step() {
    if (!_wheelDrag.active) {
        return;
    }
    const float distance = glm::length(_wheelDrag.left);
    if (distance > 0.0f) {
        const float stepLength =
            std::min(distance, WHEEL_DRAG_FRAME_SHARE * static_cast<float>(std::max(_area.height, 1)));
        const glm::vec2 step = _wheelDrag.left / distance * stepLength;
        // A remainder within a thousandth of a pixel is dropped, so rounding residue cannot keep
        // the drag going.
        _wheelDrag.left = distance - stepLength > 1e-3f ? _wheelDrag.left - step : glm::vec2(0.0f);
        // Travel past the area's edge is used up while the finger stays on the edge.
        _wheelDrag.at = _area.Clamp(_wheelDrag.at + step);
        InputSource::MouseMove(_wheelDrag.at);
        return;
    }
    if (++_wheelDrag.restFrames >= WHEEL_DRAG_REST_FRAMES) {
        EndWheelDrag();
    }
}

// Lifts at the drag's own position, not the pointer's. Travel still owed is discarded, as the next
// drag starts from zero.
void MouseFingers::EndWheelDrag() {
    if (!_wheelDrag.active) {
        return;
    }
    _wheelDrag.active = false;
    InputSource::MouseUp(0, _wheelDrag.at);
}

// Sends cancels, where unpinning by click sends an ordinary touch up. Armed pins just vanish, and
// arming itself is left unchanged.
void MouseFingers::LiftPins() {
    for (const Pin& pin : _pins) {
        if (!pin.armed) {
            InputSource::TouchCancel(pin.touchId);
        }
    }
    _pins.clear();
}

void MouseFingers::LiftAll() {
    LiftPins();
    // Cleared directly because the pins are already gone; nothing is left to land.
    _arming = false;
    EndWheelDrag();
    if (_secondDown) {
        _secondDown = false;
        InputSource::TouchCancel(SECOND_FINGER_TOUCH_ID);
    }
    // Press ends a wheel drag and none starts while the button is held, so at most one button-up
    // is sent here.
    if (_firstDown) {
        _firstDown = false;
        InputSource::MouseUp(0, _position);
    }
    // The next press uses a single finger until SetModifier reports the key as held again.
    _modifier = false;
}

}  // namespace Plumwick::App
