/*
 * Tracks the enabled event systems and turns keys and presses into handler calls around one
 * selected object. Process works in a fixed order: update-selected, submit, cancel, then the
 * frame's presses, so keys reach the selection before a press can move it. Finding a handler
 * climbs from the pressed object through its ancestors, while delivery stays on the one object
 * found. Selection changes go through SetSelectedGameObject, which refuses to be re-entered.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiEventHandlers.h"

namespace Engine {
namespace {

// In order of enabling, latest at the back; Current() therefore searches from the back.
std::vector<Ref<EventSystem>> s_systems;

template <class Handler>
bool HasHandler(const SceneObject& object) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
        return false;
    }
    for (const auto& component : object.Components()) {
        // Handler interfaces are separate from Component, so the cast needs the runtime type of
        // the component.
        if (!component->IsDestroyed() && component->Enabled() &&
            dynamic_cast<Handler*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

// The object itself or its nearest ancestor with an enabled handler.
template <class Handler>
SceneObject* FindHandlerObject(SceneObject* object) {
    // Starts at the object itself; a null object gives a null result, which Process relies on for
    // presses that hit nothing.
    for (Transform* t = object != nullptr ? &object->GetTransform() : nullptr; t != nullptr;
         t = t->Parent()) {
        if (HasHandler<Handler>(t->GetSceneObject())) {
            return &t->GetSceneObject();
        }
    }
    return nullptr;
}

// Every enabled handler on the object, in component order; handlers that go away meanwhile are
// skipped.
template <class Handler, class Call>
void Execute(SceneObject& object, Call call) {
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) {
        return;
    }
    // Targets are collected before any call, because a handler may add or remove components and so
    // disturb a loop over Components().
    std::vector<Ref<Component>> targets;
    for (const auto& component : object.Components()) {
        if (!component->IsDestroyed() && component->Enabled() &&
            dynamic_cast<Handler*>(component.get()) != nullptr) {
            targets.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& target : targets) {
        Component* component = target.Get();
        // Checked again before each call, since an earlier handler may have disabled this
        // component or deactivated its object.
        if (component != nullptr && component->Enabled() && component->GetSceneObject().ActiveInHierarchy()) {
            call(*dynamic_cast<Handler*>(component));
        }
    }
}

}  // namespace

EventSystem* EventSystem::Current() {
    for (auto it = s_systems.rbegin(); it != s_systems.rend(); ++it) {
        if (EventSystem* system = it->Get(); system != nullptr && system->IsActiveAndEnabled()) {
            return system;
        }
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    // Removing this system before appending it keeps it listed once and moves it to the back when
    // it is enabled again. Entries whose system is gone are dropped on the way.
    std::erase_if(s_systems,
                  [this](const Ref<EventSystem>& r) { return r.Get() == nullptr || r.Get() == this; });
    s_systems.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(s_systems,
                  [this](const Ref<EventSystem>& r) { return r.Get() == nullptr || r.Get() == this; });
}

void EventSystem::SetSelectedGameObject(SceneObject* selected) {
    if (_selecting) {
        Log::Error("Attempting to select " +
                   (selected != nullptr ? selected->Name() : std::string("nothing")) +
                   " while already selecting an object.");
        return;
    }
    SceneObject* previous = _selected.Get();
    if (previous == selected) {
        return;
    }
    _selecting = true;
    // Clears the flag on every way out, also when a handler throws; a flag left set would reject
    // all later selections.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_selecting};
    BaseEventData data;
    // OnDeselect receives the old object and OnSelect the new one. While OnDeselect runs,
    // CurrentSelectedGameObject() still returns the old object.
    data.selectedObject = Ref<SceneObject>(previous);
    if (previous != nullptr) {
        Execute<IDeselectHandler>(*previous, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
    _selected = Ref<SceneObject>(selected);
    data.selectedObject = _selected;
    if (selected != nullptr) {
        Execute<ISelectHandler>(*selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    }
}

bool EventSystem::IsPointerOverGameObject() const {
    return PointerRouter::IsPointerOverUI();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return PointerRouter::IsPointerOverUI(pointerId);
}

void EventSystem::Process() {
    if (SceneObject* selected = _selected.Get()) {
        BaseEventData data;
        data.selectedObject = _selected;
        Execute<IUpdateSelectedHandler>(*selected,
                                        [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
    // The selection is read afresh before each step, because the handlers of the step before may
    // have changed or destroyed it.
    if (SceneObject* selected = _selected.Get();
        selected != nullptr &&
        (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))) {
        BaseEventData data;
        data.selectedObject = _selected;
        Execute<ISubmitHandler>(*selected, [&](ISubmitHandler& h) { h.OnSubmit(data); });
    }
    if (SceneObject* selected = _selected.Get(); selected != nullptr && Input::GetKeyDown(KeyCode::Escape)) {
        BaseEventData data;
        data.selectedObject = _selected;
        Execute<ICancelHandler>(*selected, [&](ICancelHandler& h) { h.OnCancel(data); });
    }
    for (const detail::PointerSample& sample : detail::InputFrame::Pointers()) {
        if (!sample.downThisFrame) {
            continue;
        }
        const std::vector<PointerHit> hits = PointerRouter::RaycastAll(sample.position);
        // The first hit counts as the pressed object; without hits it is null, and the code below
        // clears the selection.
        SceneObject* pressed = hits.empty() ? nullptr : hits.front().object.Get();
        if (SceneObject* dragTarget = FindHandlerObject<IInitializePotentialDragHandler>(pressed)) {
            PointerEventData pointer;
            pointer.pointerId = sample.pointerId;
            pointer.isPrimary = sample.isPrimary;
            pointer.position = sample.position;
            pointer.pressPosition = sample.position;
            // A drag target is found only for a non-null pressed object, so hits has a first
            // element here.
            pointer.currentHit = hits.front();
            pointer.pressTarget = Ref<SceneObject>(pressed);
            pointer.isPointerOverUI = true;
            Execute<IInitializePotentialDragHandler>(*dragTarget, [&](IInitializePotentialDragHandler& h) {
                h.OnInitializePotentialDrag(pointer);
            });
        }
        // A press anywhere else than on the selection moves it, or clears it.
        SceneObject* target = FindHandlerObject<ISelectHandler>(pressed);
        // With several presses in one frame each is handled in turn, and the last one decides the
        // selection.
        if (target != _selected.Get()) {
            SetSelectedGameObject(target);
        }
    }
}

}  // namespace Engine
