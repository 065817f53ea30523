/*
 * Turns the frame's pointer samples into handler calls on scene objects. Route takes each sample
 * with the state kept for its pointer id and passes both to RoutePointer, which finds the hit,
 * updates hover, then handles scroll, press or drag, and release in that order. HitAt picks the
 * object, the Find functions climb from it to one with a handler, and Send delivers. The
 * registered raycasters and the pointer states share one static RouterState, so handlers that add
 * or remove raycasters change it in the middle of routing.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>

#include "engine/input/Input.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/input/PointerHandlers.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

struct Registration {
    PointerRaycaster* raycaster = nullptr;
    int priority = 0;
    uint64_t sequence = 0;
};

// A target and where it came from (colliders follow the primary pointer only).
struct Target {
    Ref<SceneObject> object;
    bool fromColliders = false;

    SceneObject* Get() const { return object.Get(); }
};

// What one pointer carries from frame to frame. pressing is set even when the press hit nothing or
// found no handler, so press and drag may be empty while it is true.
struct PointerState {
    Target hover;
    bool pressing = false;
    Target press;
    Target drag;
    glm::vec2 pressPosition{0.0f};
    float dragThreshold = 0.0f;
    bool dragging = false;
};

struct RouterState {
    std::vector<Registration> raycasters;
    uint64_t nextSequence = 1;
    std::map<int, PointerState> pointers;
};

RouterState s_router;
Physics2DRaycaster s_colliders;

struct StageHit {
    PointerHit hit;
    bool fromColliders = false;
    float dragThreshold = 0.0f;
};

// Compares addresses without touching the object, so it can be asked about a raycaster that has
// been removed and destroyed since the list was copied.
bool IsRegistered(const PointerRaycaster* raycaster) {
    return std::any_of(s_router.raycasters.begin(), s_router.raycasters.end(),
                       [raycaster](const Registration& r) { return r.raycaster == raycaster; });
}

// Asks the raycasters in order; a copy, because a raycaster may be removed by what it calls.
template <class Visit>
void ForEachRaycaster(Visit visit) {
    const std::vector<Registration> ordered = s_router.raycasters;
    for (const Registration& registration : ordered) {
        if (IsRegistered(registration.raycaster) && !visit(*registration.raycaster)) {
            return;
        }
    }
}

void DropEmpty(std::vector<PointerHit>& hits) {
    std::erase_if(hits, [](const PointerHit& hit) { return hit.object.IsEmpty(); });
}

// The first registered raycaster with a non-empty hit decides, and its drag threshold travels with
// the hit. Colliders are asked only for the primary pointer and leave the threshold at 0. With no
// hit, the result holds an empty object.
StageHit HitAt(const detail::PointerSample& sample) {
    StageHit result;
    bool found = false;
    std::vector<PointerHit> hits;
    ForEachRaycaster([&](PointerRaycaster& raycaster) {
        hits.clear();
        raycaster.Raycast(sample.position, hits);
        DropEmpty(hits);
        if (hits.empty()) {
            return true;
        }
        result.hit = hits.front();
        result.dragThreshold = raycaster.DragThreshold();
        found = true;
        return false;
    });
    if (found || !sample.isPrimary) {
        return result;
    }
    hits.clear();
    s_colliders.Raycast(sample.position, hits);
    DropEmpty(hits);
    if (!hits.empty()) {
        result.hit = hits.front();
        result.fromColliders = true;
    }
    return result;
}

// Looks through the hits of every registered raycaster, not just the topmost, so a UI object
// counts even when something on another layer covers it. Colliders are not asked.
bool OverUIAt(const glm::vec2& screenPosition) {
    for (const PointerHit& hit : PointerRouter::RaycastAll(screenPosition)) {
        if (hit.object.Get()->Layer() == LAYER_UI) {
            return true;
        }
    }
    return false;
}

// Pointer events never reach a disabled component: levels switch touch off by disabling it.
bool Eligible(const Component& component, bool /*fromColliders*/) {
    return !component.IsDestroyed() && component.Enabled();
}

template <class Handler>
bool HasHandler(const SceneObject& object, bool fromColliders) {
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    for (const auto& component : object.Components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr && Eligible(*component, fromColliders)) {
            return true;
        }
    }
    return false;
}

// The hit object or its nearest parent with a component for the event.
template <class Handler>
Target FindHandlerObject(SceneObject* start, bool fromColliders) {
    for (SceneObject* object = start; object != nullptr;) {
        if (HasHandler<Handler>(*object, fromColliders)) {
            return Target{Ref<SceneObject>(object), fromColliders};
        }
        Transform* parent = object->GetTransform().Parent();
        object = parent != nullptr ? &parent->GetSceneObject() : nullptr;
    }
    return Target{};
}

// Every eligible component on the object, each checked again when its turn comes, since earlier
// handlers may destroy, disable or deactivate things.
template <class Handler>
void Send(const Target& target, void (Handler::*method)(const PointerEventData&),
          const PointerEventData& data) {
    SceneObject* object = target.Get();
    if (object == nullptr) {
        return;
    }
    // The receivers are collected before the first call because a handler may add or remove
    // components, which would upset a loop over the object's own list. Components added by a
    // handler wait for the next event.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : object->Components()) {
        if (dynamic_cast<Handler*>(component.get()) != nullptr) {
            receivers.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& receiver : receivers) {
        Component* component = receiver.Get();
        if (component == nullptr || !Eligible(*component, target.fromColliders) ||
            !component->GetSceneObject().ActiveInHierarchy()) {
            continue;
        }
        // A std::exception from one handler is logged and the remaining receivers still get the
        // event. Anything else thrown passes through to the caller of Route.
        try {
            (dynamic_cast<Handler*>(component)->*method)(data);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

SceneObject* ParentOf(SceneObject* object) {
    Transform* parent = object->GetTransform().Parent();
    return parent != nullptr ? &parent->GetSceneObject() : nullptr;
}

bool IsAncestorOrSelf(SceneObject* ancestor, SceneObject* object) {
    for (SceneObject* o = object; o != nullptr; o = ParentOf(o)) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

// Exit goes from the old object up to the first object shared with the new one, enter from the new
// object up to it, so a parent under both hears neither.
void ChangeHover(PointerState& state, const StageHit& now, const PointerEventData& data) {
    SceneObject* oldObject = state.hover.Get();
    SceneObject* newObject = now.hit.object.Get();
    // With buttons A and B under one panel, moving from A to B makes the panel the common object:
    // A gets exit, B gets enter, the panel gets neither. Without an old object there is no common
    // one, so enter goes all the way to the root.
    SceneObject* common = nullptr;
    for (SceneObject* o = newObject; o != nullptr && oldObject != nullptr; o = ParentOf(o)) {
        if (IsAncestorOrSelf(o, oldObject)) {
            common = o;
            break;
        }
    }
    const bool oldFromColliders = state.hover.fromColliders;
    state.hover = Target{now.hit.object, now.fromColliders};
    for (SceneObject* o = oldObject; o != nullptr && o != common; o = ParentOf(o)) {
        Send<IPointerExitHandler>(Target{Ref<SceneObject>(o), oldFromColliders},
                                  &IPointerExitHandler::OnPointerExit, data);
    }
    for (SceneObject* o = newObject; o != nullptr && o != common; o = ParentOf(o)) {
        Send<IPointerEnterHandler>(Target{Ref<SceneObject>(o), now.fromColliders},
                                   &IPointerEnterHandler::OnPointerEnter, data);
    }
}

template <class Handler>
SceneObject* HandlerObject(SceneObject* start, bool fromColliders) {
    return FindHandlerObject<Handler>(start, fromColliders).Get();
}

// One object takes the whole drag: the nearest with a handler for any of the three drag events. If
// a child handles only the end of a drag and its parent handles OnDrag, the child is chosen and
// the parent hears nothing.
Target DragTargetFor(SceneObject* start, bool fromColliders) {
    for (SceneObject* object = start; object != nullptr; object = ParentOf(object)) {
        if (HasHandler<IDragHandler>(*object, fromColliders) ||
            HasHandler<IBeginDragHandler>(*object, fromColliders) ||
            HasHandler<IEndDragHandler>(*object, fromColliders)) {
            return Target{Ref<SceneObject>(object), fromColliders};
        }
    }
    return Target{};
}

void RoutePointer(const detail::PointerSample& sample, PointerState& state) {
    const StageHit now = HitAt(sample);
    PointerEventData data;
    data.pointerId = sample.pointerId;
    data.isPrimary = sample.isPrimary;
    data.position = sample.position;
    data.delta = sample.delta;
    data.currentHit = now.hit;
    data.isPointerOverUI = OverUIAt(sample.position);
    // Copies the press state into the event data. It must run again after each state change that
    // the next event should show.
    auto refresh = [&] {
        data.pressPosition = state.pressing ? state.pressPosition : sample.position;
        data.pressTarget = state.press.object;
        data.dragging = state.dragging;
    };
    refresh();

    if (now.hit.object.Get() != state.hover.Get()) {
        ChangeHover(state, now, data);
    }

    if (sample.scrollDelta != glm::vec2(0.0f)) {
        // The scroll amount goes into a copy, so the events that follow in this frame still carry
        // the pointer's movement in delta.
        PointerEventData scroll = data;
        scroll.delta = sample.scrollDelta;
        Send<IScrollHandler>(FindHandlerObject<IScrollHandler>(now.hit.object.Get(), now.fromColliders),
                             &IScrollHandler::OnScroll, scroll);
    }

    if (sample.downThisFrame) {
        SceneObject* object = now.hit.object.Get();
        state.pressing = true;
        state.pressPosition = sample.position;
        // The threshold is fixed at the press; sliding onto something hit by another raycaster
        // does not change it.
        state.dragThreshold = now.dragThreshold;
        state.dragging = false;
        state.press = FindHandlerObject<IPointerDownHandler>(object, now.fromColliders);
        // When nothing handles down, the nearest click handler takes the press instead, so that it
        // can still get its click on release.
        if (state.press.Get() == nullptr) {
            state.press = FindHandlerObject<IPointerClickHandler>(object, now.fromColliders);
        }
        state.drag = DragTargetFor(object, now.fromColliders);
        refresh();
        Send<IPointerDownHandler>(state.press, &IPointerDownHandler::OnPointerDown, data);
    } else if (sample.isDown && state.pressing) {
        // Runs at the earliest in the frame after the press, since the press has the branch
        // before. With a threshold of 0 a pointer that has not moved passes at once, as distance 0
        // >= 0; with 10, a move of 6 across and 8 up is just enough. OnDrag follows in the same
        // frame.
        if (!state.dragging && state.drag.Get() != nullptr &&
            glm::distance(sample.position, state.pressPosition) >= state.dragThreshold) {
            state.dragging = true;
            refresh();
            Send<IBeginDragHandler>(state.drag, &IBeginDragHandler::OnBeginDrag, data);
        }
        if (state.dragging) {
            Send<IDragHandler>(state.drag, &IDragHandler::OnDrag, data);
        }
    }

    if (sample.upThisFrame && state.pressing) {
        // The state is cleared before the events go out, so the press is over even if an exception
        // leaves a handler. The sends below and the event data work from these copies.
        const Target press = state.press;
        const Target drag = state.drag;
        const bool wasDragging = state.dragging;
        // The nearest click handler under the pointer must be the very object that took the press,
        // so the pointer may slide off and come back, or move between children of that object, and
        // still click.
        const bool overPressed =
            press.Get() != nullptr &&
            HandlerObject<IPointerClickHandler>(now.hit.object.Get(), now.fromColliders) == press.Get();
        state.pressing = false;
        state.press = Target{};
        state.drag = Target{};
        state.dragging = false;
        data.pressTarget = press.object;
        data.dragging = wasDragging;
        // A press that turned into a drag of something else (the scroll list around a button) is
        // that drag's, not a click.
        const bool draggedElsewhere = wasDragging && drag.Get() != press.Get();
        // A canceled touch gives no click, but up and end-drag still follow, so a handler that
        // started something on down or begin-drag can finish it.
        if (overPressed && !sample.canceled && !draggedElsewhere) {
            Send<IPointerClickHandler>(press, &IPointerClickHandler::OnPointerClick, data);
        }
        Send<IPointerUpHandler>(press, &IPointerUpHandler::OnPointerUp, data);
        if (wasDragging) {
            Send<IEndDragHandler>(drag, &IEndDragHandler::OnEndDrag, data);
        }
    }

    // A lifted finger leaves the screen.
    if (sample.upThisFrame && sample.pointerId != Input::MOUSE_POINTER_ID && state.hover.Get() != nullptr) {
        ChangeHover(state, StageHit{}, data);
    }
}

}  // namespace

void PointerRouter::AddRaycaster(PointerRaycaster& raycaster, int priority) {
    // Removing it first keeps one entry per raycaster and gives a repeated add a new sequence
    // number. Adding A and B with priority 0 and then C with 5 gives the order C, B, A; adding A
    // again with 0 gives C, A, B.
    RemoveRaycaster(raycaster);
    s_router.raycasters.push_back(Registration{&raycaster, priority, s_router.nextSequence++});
    std::stable_sort(s_router.raycasters.begin(), s_router.raycasters.end(),
                     [](const Registration& a, const Registration& b) {
                         return a.priority != b.priority ? a.priority > b.priority : a.sequence > b.sequence;
                     });
}

void PointerRouter::RemoveRaycaster(PointerRaycaster& raycaster) {
    std::erase_if(s_router.raycasters, [&](const Registration& r) { return r.raycaster == &raycaster; });
}

std::vector<PointerHit> PointerRouter::RaycastAll(const glm::vec2& screenPosition) {
    std::vector<PointerHit> all;
    std::vector<PointerHit> hits;
    ForEachRaycaster([&](PointerRaycaster& raycaster) {
        hits.clear();
        raycaster.Raycast(screenPosition, hits);
        DropEmpty(hits);
        all.insert(all.end(), hits.begin(), hits.end());
        return true;
    });
    return all;
}

bool PointerRouter::IsPointerOverUI() {
    return OverUIAt(Input::MousePosition());
}

bool PointerRouter::IsPointerOverUI(int pointerId) {
    for (const detail::PointerSample& sample : detail::InputFrame::Pointers()) {
        if (sample.pointerId == pointerId) {
            return OverUIAt(sample.position);
        }
    }
    return false;
}

void detail::PointerRouting::Route() {
    const std::vector<PointerSample> samples = InputFrame::Pointers();
    for (const PointerSample& sample : samples) {
        // RoutePointer holds this reference while handlers run, which works because inserting into
        // a std::map leaves references to its other entries valid.
        RoutePointer(sample, s_router.pointers[sample.pointerId]);
    }
    // A finger's state goes once it is lifted or missing from the samples, so a later finger that
    // reuses the id starts fresh. The mouse keeps its state with no button down, because its hover
    // must last between frames.
    std::erase_if(s_router.pointers, [&](const auto& entry) {
        const int id = entry.first;
        const bool present = std::any_of(samples.begin(), samples.end(), [id](const PointerSample& s) {
            return s.pointerId == id && (s.isDown || s.pointerId == Input::MOUSE_POINTER_ID);
        });
        return !present;
    });
}

// Drops the registered raycasters as well as the pointer states, without sending exit or up. It
// must not be called from a pointer handler, since RoutePointer still uses its state entry after
// the handler returns.
void detail::PointerRouting::Reset() {
    s_router = RouterState{};
}

}  // namespace Engine
