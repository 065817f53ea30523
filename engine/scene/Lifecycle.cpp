/*
 * Drives component callbacks and the deferred destruction of scene objects, with the shared lists
 * and counters in s_life. Activation runs Awake, then OnEnable, and appends the component to a
 * flat active list that the per-frame passes walk in order. Destruction has two steps: marking
 * empties the handles and takes components out of that list, then FlushDestroyed, or DestroyNow at
 * once, runs OnDisable and OnDestroy and deletes. Callbacks can re-enter this code, so flags
 * change before hooks run, removal leaves holes, and compaction waits until no pass is iterating.
 */
#include <algorithm>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Engine {

namespace detail {
namespace {

// The handle reads empty if the object is destroyed by another route first, and the entry is then
// dropped without effect.
struct DelayedDestroy {
    Ref<SceneObject> object;
    double at = 0;
};

struct LifecycleState {
    // Components that get per-frame calls, in the order they were enabled; holes are compacted
    // once the frame's passes are over.
    std::vector<Component*> active;
    bool activeHasHoles = false;
    // Counts nested passes. While it is above zero the active list may grow or gain holes, but its
    // entries must not move.
    int iterating = 0;
    int buildDepth = 0;
    // Handles rather than raw pointers, so a component destroyed before the build scope closes is
    // skipped.
    std::vector<Ref<Component>> pending;
    bool destroyPending = false;
    std::vector<DelayedDestroy> delayed;
};

LifecycleState s_life;

void VisitHierarchy(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    visit(object);
    // Children may change while visiting; walk a copy.
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children) {
        VisitHierarchy(child->GetSceneObject(), visit);
    }
}

// Returns false as soon as a visit does, which ends the walk at each level above. Unlike
// VisitHierarchy it takes no copy of the child list, so the visitor must not add or remove
// children.
bool VisitUntil(SceneObject& object, const std::function<bool(SceneObject&)>& visit) {
    if (!visit(object)) {
        return false;
    }
    for (Transform* child : object.GetTransform().Children()) {
        if (!VisitUntil(child->GetSceneObject(), visit)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Slides live entries down over the holes, keeping their order, and rewrites each _activeIndex to
// match. For example [A, null, B] becomes [A, B] and B's index goes from 2 to 1. Inside a pass it
// does nothing, as moving entries would make the running loop skip some; the flag stays set for a
// later call.
void Lifecycle::CompactActive() {
    if (!s_life.activeHasHoles || s_life.iterating > 0) {
        return;
    }
    auto& active = s_life.active;
    size_t out = 0;
    for (size_t i = 0; i < active.size(); ++i) {
        if (active[i] != nullptr) {
            active[out] = active[i];
            active[out]->_activeIndex = static_cast<int32_t>(out);
            ++out;
        }
    }
    active.resize(out);
    s_life.activeHasHoles = false;
}

// Stops exceptions here so that one failing component neither ends the pass for the others nor
// leaves the iterating counter raised.
void Lifecycle::Invoke(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("unknown exception in a component callback");
    }
}

bool Lifecycle::BuildScopeOpen() {
    return s_life.buildDepth > 0;
}

void Lifecycle::OpenBuildScope() {
    s_life.buildDepth += 1;
}

// Only the outermost close activates: with depth 2 the first close returns at 1, the second
// reaches 0 and drains the list. The depth is already 0 during the drain, so Activate runs the
// hooks instead of queuing again.
void Lifecycle::CloseBuildScope() {
    if (--s_life.buildDepth > 0) {
        return;
    }
    // Awake of one component may add more; they are activated in the same pass.
    for (size_t i = 0; i < s_life.pending.size(); ++i) {
        Component* component = s_life.pending[i].Get();
        if (component == nullptr) {
            continue;
        }
        // Cleared before Activate so that the component can be queued again by a later build
        // scope.
        component->_pendingActivation = false;
        // An object left inactive by the builder is passed over; HierarchyActiveChanged activates
        // its components when it is switched on.
        if (component->GetSceneObject().ActiveInHierarchy()) {
            Activate(*component);
        }
    }
    s_life.pending.clear();
}

void Lifecycle::ComponentAdded(Component& component) {
    if (component.GetSceneObject().ActiveInHierarchy()) {
        Activate(component);
    }
}

// Safe to call repeatedly: _awoken and _onEnableCalled let each hook through once per state
// change. Awake does not depend on _enabled, so a disabled component on an active object gets
// Awake now and OnEnable when it is enabled.
void Lifecycle::Activate(Component& component) {
    if (s_life.buildDepth > 0) {
        if (!component._pendingActivation) {
            component._pendingActivation = true;
            s_life.pending.emplace_back(&component);
        }
        return;
    }
    if (!component._awoken) {
        component._awoken = true;
        Invoke(component, &Component::Awake);
        // Awake may have deactivated the object or destroyed the component.
        if (component.IsDestroyed() || !component.GetSceneObject().ActiveInHierarchy()) {
            return;
        }
    }
    // _onEnableCalled is tested again here because Awake may have enabled the component itself,
    // which comes back through Activate and has then already run OnEnable.
    if (component._enabled && !component._onEnableCalled) {
        component._onEnableCalled = true;
        // The index and list entry are in place before OnEnable runs, so a component that disables
        // itself there is removed correctly.
        component._activeIndex = static_cast<int32_t>(s_life.active.size());
        s_life.active.push_back(&component);
        Invoke(component, &Component::OnEnable);
    }
}

// Leaves a null instead of erasing, which keeps the other components' _activeIndex values valid
// and does not shift a running pass. An index of -1 means not listed, so a second call does
// nothing.
void Lifecycle::RemoveFromActive(Component& component) {
    if (component._activeIndex >= 0) {
        s_life.active[static_cast<size_t>(component._activeIndex)] = nullptr;
        component._activeIndex = -1;
        s_life.activeHasHoles = true;
    }
}

void Lifecycle::Disable(Component& component) {
    if (!component._onEnableCalled) {
        return;
    }
    // Cleared first, so a nested disable from within OnDisable returns early instead of calling
    // the hook again.
    component._onEnableCalled = false;
    RemoveFromActive(component);
    Invoke(component, &Component::OnDisable);
    component.EndSubscriptions(false);
}

void Lifecycle::ComponentEnabledChanged(Component& component) {
    if (component.IsDestroyed() || !component.GetSceneObject().ActiveInHierarchy()) {
        return;
    }
    if (component._enabled) {
        Activate(component);
    } else {
        Disable(component);
    }
}

// An object is active when its parent is and its own _activeSelf is set. If that result is
// unchanged, the subtree is unaffected too and the walk stops: switching on a parent does not wake
// a child whose own flag is off, nor anything below it.
void Lifecycle::HierarchyActiveChanged(SceneObject& object, bool parentActive) {
    const bool now = parentActive && object._activeSelf;
    if (now == object._activeInHierarchy) {
        return;
    }
    object._activeInHierarchy = now;
    // Copy: callbacks may add components.
    std::vector<Component*> components;
    for (const auto& c : object._components) {
        if (c.get() != object._transform && !c->IsDestroyed()) {
            components.push_back(c.get());
        }
    }
    // A callback may destroy this object. The handle then reads empty, and the loop stops before
    // touching the remaining components or children.
    const Ref<SceneObject> guard(&object);
    for (Component* c : components) {
        if (now) {
            Activate(*c);
        } else {
            Disable(*c);
            RoutineScheduler::StopAllHostedBy(*c);
        }
        if (!guard) {
            return;
        }
    }
    const std::vector<Transform*> children = object._transform->Children();
    for (Transform* child : children) {
        HierarchyActiveChanged(child->GetSceneObject(), now);
    }
}

// Leaves _onEnableCalled and _awoken as they are: FlushDestroyed reads them later to decide which
// of OnDisable and OnDestroy are still owed.
void Lifecycle::MarkDestroyed(Component& component) {
    if (component.IsDestroyed()) {
        return;
    }
    RemoveFromActive(component);
    RoutineScheduler::StopAllHostedBy(component);
    ObjectAccess::MarkDestroyed(component);
    s_life.destroyPending = true;
}

void Lifecycle::MarkDestroyed(SceneObject& object) {
    if (object.IsDestroyed()) {
        return;
    }
    VisitHierarchy(object, [](SceneObject& o) {
        for (const auto& c : o._components) {
            if (!c->IsDestroyed()) {
                RemoveFromActive(*c);
                RoutineScheduler::StopAllHostedBy(*c);
                ObjectAccess::MarkDestroyed(*c);
            }
        }
        ObjectAccess::MarkDestroyed(o);
    });
    s_life.destroyPending = true;
}

// Does not set destroyPending; FlushDestroyed checks the delayed list separately and compares this
// time with Time::TimeSinceStart.
void Lifecycle::ScheduleDestroy(SceneObject& object, double atScaledTime) {
    s_life.delayed.push_back(DelayedDestroy{Ref<SceneObject>(&object), atScaledTime});
}

// Runs OnDisable and OnDestroy for an object's subtree and deletes it. The caller has already
// marked the subtree destroyed (so handles are empty) or destroys it at once.
void Lifecycle::FinishDestroy(SceneObject& object) {
    std::vector<SceneObject*> subtree;
    // Collected up front, parents before children, so that the later loops don't depend on the
    // hierarchy staying unchanged during the hooks.
    VisitHierarchy(object, [&](SceneObject& o) { subtree.push_back(&o); });
    for (SceneObject* o : subtree) {
        for (const auto& c : o->_components) {
            if (c->_onEnableCalled) {
                c->_onEnableCalled = false;
                // No hole is made in the active list here, so the component must already have been
                // taken out of it by the marking step.
                c->_activeIndex = -1;
                Invoke(*c, &Component::OnDisable);
                c->EndSubscriptions(false);
            }
            if (c->_awoken) {
                c->_awoken = false;
                Invoke(*c, &Component::OnDestroy);
                c->EndSubscriptions(true);
            }
        }
    }
    object._transform->DetachFromParent();
    for (SceneObject* o : subtree) {
        auto& owned = SceneAccess::Objects(*o->_scene);
        const auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == o; });
        if (it != owned.end()) {
            // Children first leave their parent's list, so no transform points at a deleted one.
            o->_transform->_children.clear();
            // Ownership is moved out and the list entry erased before the object is deleted, so
            // its destructor runs while the scene's list no longer holds it.
            auto keep = std::move(*it);
            owned.erase(it);
            keep.reset();
        }
    }
}

// By the time FinishDestroy runs for an object, its children have been deleted and detached by the
// recursion. The closing CompactActive has no effect when this is called from inside a pass.
void Lifecycle::DestroyNow(SceneObject& object) {
    // Children last-first, then the object itself.
    const std::vector<Transform*> children = object._transform->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        DestroyNow((*it)->GetSceneObject());
    }
    for (const auto& c : object._components) {
        if (!c->IsDestroyed()) {
            RemoveFromActive(*c);
            RoutineScheduler::StopAllHostedBy(*c);
            ObjectAccess::MarkDestroyed(*c);
        }
    }
    if (!object.IsDestroyed()) {
        ObjectAccess::MarkDestroyed(object);
    }
    FinishDestroy(object);
    CompactActive();
}

void Lifecycle::FlushDestroyed() {
    if (!s_life.delayed.empty()) {
        const double now = Time::TimeSinceStart();
        // Entries still waiting go to the front; due ones and those with an empty handle go to the
        // back and are removed. With at = 5.0, an entry stays at time 4.9 and fires at 5.0.
        auto due = std::partition(s_life.delayed.begin(), s_life.delayed.end(),
                                  [&](const DelayedDestroy& d) { return d.object && d.at > now; });
        std::vector<DelayedDestroy> fire(std::make_move_iterator(due),
                                         std::make_move_iterator(s_life.delayed.end()));
        // Removed from the shared list before any of them is marked, leaving only waiting entries
        // there.
        s_life.delayed.erase(due, s_life.delayed.end());
        for (auto& d : fire) {
            if (SceneObject* o = d.object.Get()) {
                MarkDestroyed(*o);
            }
        }
    }
    // OnDestroy of one object may destroy others; repeat until nothing is left pending.
    while (s_life.destroyPending) {
        // Reset before the scan, so a destroy requested by a hook below sets it again and causes
        // another round.
        s_life.destroyPending = false;
        std::vector<SceneObject*> topObjects;
        std::vector<std::pair<SceneObject*, Component*>> lone;
        std::vector<Scene*> scenes;
        for (int i = 0; i < SceneManager::SceneCount(); ++i) {
            scenes.push_back(&SceneManager::GetSceneAt(i));
        }
        scenes.push_back(&SceneManager::PersistentScene());
        for (Scene* scene : scenes) {
            for (const auto& owned : SceneAccess::Objects(*scene)) {
                SceneObject& o = *owned;
                const Transform* parent = o._transform->Parent();
                if (o.IsDestroyed()) {
                    // Only the top of each destroyed subtree is collected, since FinishDestroy
                    // handles everything beneath it. Collecting a child as well would finish it
                    // twice.
                    if (parent == nullptr || !parent->GetSceneObject().IsDestroyed()) {
                        topObjects.push_back(&o);
                    }
                    continue;
                }
                for (const auto& c : o._components) {
                    if (c->IsDestroyed()) {
                        lone.emplace_back(&o, c.get());
                    }
                }
            }
        }
        for (const auto& [object, component] : lone) {
            SceneObject* o = object;
            Component* c = component;
            if (c->_onEnableCalled) {
                c->_onEnableCalled = false;
                Invoke(*c, &Component::OnDisable);
                c->EndSubscriptions(false);
            }
            if (c->_awoken) {
                c->_awoken = false;
                Invoke(*c, &Component::OnDestroy);
                c->EndSubscriptions(true);
            }
            // The object keeps a separate raw pointer to this component, which must not outlive
            // the erase below.
            if (o->_rectTransform == c) {
                o->_rectTransform = nullptr;
            }
            std::erase_if(o->_components, [c](const auto& p) { return p.get() == c; });
        }
        for (SceneObject* o : topObjects) {
            FinishDestroy(*o);
        }
    }
    CompactActive();
}

void Lifecycle::ForEachLoadedObject(const std::function<bool(SceneObject&)>& visit) {
    const auto visitScene = [&](Scene& scene) {
        const std::vector<Transform*> roots = SceneAccess::Roots(scene);
        for (Transform* root : roots) {
            if (!VisitUntil(root->GetSceneObject(), visit)) {
                return false;
            }
        }
        return true;
    };
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        if (!visitScene(SceneManager::GetSceneAt(i))) {
            return;
        }
    }
    visitScene(SceneManager::PersistentScene());
}

// Builds a key whose lexicographic order is hierarchy order. The third child of the first root in
// the second scene gives [2, 0], then the scene rank 1, reversed to [1, 0, 2]. A parent's path is
// a prefix of its children's, so it sorts before them. The persistent scene ranks after the
// others, and an object in none of these scenes yields an empty path.
std::vector<int> Lifecycle::HierarchyPath(const SceneObject& object) {
    int sceneRank = -1;
    const Scene* scene = object._scene;
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        if (&SceneManager::GetSceneAt(i) == scene) {
            sceneRank = i;
            break;
        }
    }
    if (sceneRank < 0 && scene == &SceneManager::PersistentScene()) {
        sceneRank = SceneManager::SceneCount();
    }
    if (sceneRank < 0) {
        return {};
    }
    std::vector<int> path;
    for (const Transform* t = object._transform; t != nullptr; t = t->Parent()) {
        path.push_back(t->GetSiblingIndex());
    }
    path.push_back(sceneRank);
    std::reverse(path.begin(), path.end());
    return path;
}

const SceneObject* Lifecycle::ObjectOf(const Component& component) {
    return component._sceneObject;
}

template <class Call>
void Lifecycle::ForEachActive(bool startedOnly, Call call) {
    s_life.iterating += 1;
    // The count is fixed at the start, so components enabled during the pass wait for the next
    // one. Indexing is needed because the vector may reallocate as they are appended.
    const size_t count = s_life.active.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = s_life.active[i];
        if (c != nullptr && (!startedOnly || c->_started)) {
            call(*c);
        }
    }
    s_life.iterating -= 1;
}

// Components that have not had Start yet are left out, so FixedUpdate never comes before Start.
void Lifecycle::RunFixedUpdate() {
    ForEachActive(true, [](Component& c) { Invoke(c, &Component::FixedUpdate); });
}

void Lifecycle::RunStartAndUpdate() {
    // Start for everything enabled since the last frame (and what those Starts enable in turn).
    s_life.iterating += 1;
    // The size is read again on each step, unlike in ForEachActive, so components enabled by a
    // Start get their own Start in this loop and their first Update in the same frame.
    for (size_t i = 0; i < s_life.active.size(); ++i) {
        Component* c = s_life.active[i];
        if (c != nullptr && !c->_started) {
            c->_started = true;
            Invoke(*c, &Component::Start);
        }
    }
    s_life.iterating -= 1;
    ForEachActive(true, [](Component& c) { Invoke(c, &Component::Update); });
}

void Lifecycle::RunLateUpdate() {
    ForEachActive(true, [](Component& c) { Invoke(c, &Component::LateUpdate); });
    CompactActive();
}

void Lifecycle::DispatchPause(bool paused) {
    // Passes false, so components still waiting for Start are told as well. The hook takes an
    // argument, which Invoke cannot forward.
    ForEachActive(false, [paused](Component& c) {
        try {
            c.OnApplicationPause(paused);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    });
}

void Lifecycle::DispatchFocus(bool focused) {
    ForEachActive(false, [focused](Component& c) {
        try {
            c.OnApplicationFocus(focused);
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    });
}

void Lifecycle::DispatchQuit() {
    ForEachActive(false, [](Component& c) { Invoke(c, &Component::OnApplicationQuit); });
}

// Holes are not counted, so the result is right between a removal and the next compaction.
size_t Lifecycle::ActiveComponentCount() {
    return static_cast<size_t>(
        std::count_if(s_life.active.begin(), s_life.active.end(), [](Component* c) { return c != nullptr; }));
}

// Drops the lists, delayed destroys and counters together without running any hook.
void Lifecycle::ForgetComponents() {
    s_life = LifecycleState{};
}

}  // namespace detail
}  // namespace Engine
