/*
 * Creates, copies, searches, moves and destroys scene objects. A scene's storage owns its objects,
 * each object owns its components, and transforms link objects into a tree, so making or moving an
 * object has to keep the storage, the root list and the object's scene pointer in step. Creation
 * enters an object as a root and then parents it; Instantiate copies a whole subtree as loose
 * roots, links them and only then activates them. Activation and destruction are handed to
 * detail::Lifecycle, which also supplies the walk behind the global finds.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <typeinfo>

#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

// The cast holds because the SceneObject constructor sets this cloner on its own Transform.
std::unique_ptr<Component> CloneTransform(const Component& c) {
    return std::make_unique<Transform>(static_cast<const Transform&>(c));
}

// Lists a parent before its children and siblings in order: A with children B and C, where B has
// child D, gives A, B, D, C. Instantiate needs the root at index 0.
void CollectSubtree(const SceneObject& root, std::vector<const SceneObject*>& out) {
    out.push_back(&root);
    for (const Transform* child : root.GetTransform().Children()) {
        CollectSubtree(child->GetSceneObject(), out);
    }
}

}  // namespace

// Changes only the object's scene pointer; the storage and root lists are left to the caller.
void SceneAccess::Rebind(SceneObject& object, Scene& scene) {
    object._scene = &scene;
}

// Matches the exact spelling, so "ui" gives -1, a value SetLayer refuses.
int LayerNameToLayer(std::string_view name) {
    if (name == "Default") {
        return LAYER_DEFAULT;
    }
    if (name == "TransparentFX") {
        return 1;
    }
    if (name == "Ignore Raycast") {
        return LAYER_IGNORE_RAYCAST;
    }
    if (name == "Water") {
        return 4;
    }
    if (name == "UI") {
        return LAYER_UI;
    }
    return -1;
}

// Makes the transform the first component, which the destructor counts on. The object is not in
// any scene list yet; CreateIn does that.
SceneObject::SceneObject(CreateKey, std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {
    auto transform = std::make_unique<Transform>();
    static_cast<Component&>(*transform)._cloner = &CloneTransform;
    // Set before attaching, because AttachComponent reads the type.
    static_cast<Component&>(*transform)._type = &ComponentTypeOf<Transform>::type;
    AttachComponent(std::move(transform), true);
}

// Copies the plain fields only; CopyInto adds the components. The copy starts inactive in the
// hierarchy whatever the original's state, and Instantiate activates it once it is linked and
// placed.
SceneObject::SceneObject(CreateKey, const SceneObject& original, Scene& scene)
    : Object(original, 0),
      _name(original._name),
      _tag(original._tag),
      _layer(original._layer),
      _activeSelf(original._activeSelf),
      _activeInHierarchy(false),
      _scene(&scene) {}

// Runs inside Instantiate's clone context, after Instantiate has checked that each live component
// has a cloner. Components keep their order, so the transform stays first.
SceneObject& SceneObject::CopyInto(const SceneObject& original, Scene& scene) {
    auto object = std::make_unique<SceneObject>(CreateKey{}, original, scene);
    for (const auto& c : original._components) {
        if (!c->IsDestroyed()) {
            object->AttachComponent(c->_cloner(*c), c.get() == original._transform);
        }
    }
    SceneObject& ref = *object;
    SceneAccess::Objects(scene).push_back(std::move(object));
    // Each copy starts as a root, even one whose original is a child; Instantiate then hands the
    // children to their parents.
    SceneAccess::Roots(scene).push_back(ref._transform);
    return ref;
}

SceneObject::~SceneObject() {
    // Cleared first, as it points at one of the components freed below.
    _rectTransform = nullptr;
    // The transform goes last: other components may still read it while they are destroyed.
    while (_components.size() > 1) {
        _components.pop_back();
    }
    _components.clear();
}

// While a builder runs, the active scene is the one being loaded, so the object lands there.
SceneObject& SceneObject::Create(std::string name) {
    return CreateIn(SceneManager::SceneForNewObject(), std::move(name), nullptr);
}

SceneObject& SceneObject::Create(std::string name, Transform& parent) {
    return CreateIn(parent.GetSceneObject().GetScene(), std::move(name), &parent);
}

SceneObject& SceneObject::CreateIn(Scene& scene, std::string name, Transform* parent) {
    auto object = std::make_unique<SceneObject>(CreateKey{}, std::move(name), scene);
    // Taken before the move; moving the owning pointer leaves the object at the same address.
    SceneObject& ref = *object;
    SceneAccess::Objects(scene).push_back(std::move(object));
    // Entered as a root first, so SetParent finds the new object in the same state as any other
    // root.
    SceneAccess::Roots(scene).push_back(ref._transform);
    if (parent != nullptr) {
        ref._transform->SetParent(parent, false);
    }
    return ref;
}

void SceneObject::SetLayer(int layer) {
    // A layer is one bit of a 32-bit mask, so 31 is the highest that `1u << layer` can shift to.
    if (layer < 0 || layer > 31) {
        throw std::invalid_argument("layer");
    }
    _layer = layer;
}

void SceneObject::SetActive(bool active) {
    // Setting the same value again is a no-op, so callbacks are not triggered twice.
    if (_activeSelf == active || IsDestroyed()) {
        return;
    }
    _activeSelf = active;
    const Transform* parent = _transform->Parent();
    // A root counts as having an active parent. Under an inactive parent this passes false, even
    // when the object's own flag has just become true.
    detail::Lifecycle::HierarchyActiveChanged(
        *this, parent == nullptr || parent->GetSceneObject().ActiveInHierarchy());
}

// Only stores the component and sets its owner; AddComponent tells the lifecycle about it
// separately.
void SceneObject::AttachComponent(std::unique_ptr<Component> component, bool isTransform) {
    component->_sceneObject = this;
    if (isTransform) {
        _transform = static_cast<Transform*>(component.get());
    }
    // The first RectTransform stays the cached one; a later one takes its place only if the cached
    // one is already marked destroyed.
    if (component->_type == &ComponentTypeOf<RectTransform>::type &&
        (_rectTransform == nullptr || _rectTransform->IsDestroyed())) {
        _rectTransform = component.get();
    }
    _components.push_back(std::move(component));
}

// Depth-first walk with its own stack instead of recursion. When `visit` returns false the whole
// walk ends, not just the current object. `visit` must not add components to the object it is
// called for, since that could invalidate the loop over them.
void SceneObject::VisitComponentsInChildren(bool includeInactive,
                                            const std::function<bool(Component&)>& visit) const {
    if (!includeInactive && !_activeInHierarchy) {
        return;
    }
    std::vector<const SceneObject*> stack{this};
    while (!stack.empty()) {
        const SceneObject* object = stack.back();
        stack.pop_back();
        for (const auto& c : object->_components) {
            if (!c->IsDestroyed() && !visit(*c)) {
                return;
            }
        }
        const auto& children = object->_transform->Children();
        // Pushed last-first so the first child is popped first: for children B and C, C is pushed,
        // then B, and B's whole subtree is visited before C.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const SceneObject& child = (*it)->GetSceneObject();
            // Skipping an inactive child skips its subtree too, as nothing below it can be active
            // in the hierarchy.
            if (includeInactive || child._activeInHierarchy) {
                stack.push_back(&child);
            }
        }
    }
}

void SceneObject::VisitComponentsInParents(bool includeInactive,
                                           const std::function<bool(Component&)>& visit) const {
    for (const Transform* t = _transform; t != nullptr; t = t->Parent()) {
        const SceneObject& object = t->GetSceneObject();
        if (!includeInactive && !object._activeInHierarchy) {
            // Skips this object but keeps climbing: a switched-off child under an active parent
            // still reaches the parent's components.
            continue;
        }
        for (const auto& c : object._components) {
            if (!c->IsDestroyed() && !visit(*c)) {
                return;
            }
        }
    }
}

// Compares the whole name, so a slash has no special meaning. Inactive objects are passed over,
// and null means no match.
SceneObject* SceneObject::Find(std::string_view name) {
    SceneObject* found = nullptr;
    detail::Lifecycle::ForEachLoadedObject([&](SceneObject& o) {
        if (o._activeInHierarchy && o._name == name) {
            found = &o;
        }
        // Returning false ends the walk, so the first match in hierarchy order wins.
        return found == nullptr;
    });
    return found;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    detail::Lifecycle::ForEachLoadedObject([&](SceneObject& o) {
        if (o._activeInHierarchy && o._tag == tag) {
            found = &o;
        }
        return found == nullptr;
    });
    return found;
}

std::vector<SceneObject*> SceneObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    detail::Lifecycle::ForEachLoadedObject([&](SceneObject& o) {
        if (o._activeInHierarchy && o._tag == tag) {
            found.push_back(&o);
        }
        // Goes on after a match, to collect them all.
        return true;
    });
    return found;
}

void Destroy(SceneObject& object) {
    detail::Lifecycle::MarkDestroyed(object);
}

void Destroy(Component& component) {
    // Each object needs its transform for its place in the tree, so it can't be removed alone.
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        throw std::logic_error("Destroy: a transform is destroyed only with its object");
    }
    detail::Lifecycle::MarkDestroyed(component);
}

void Destroy(SceneObject& object, float delaySeconds) {
    if (delaySeconds <= 0) {
        Destroy(object);
        return;
    }
    // Passes a point in time, not a duration: a delay of 2.5 at time 10 is scheduled for 12.5.
    // Until then the object is not marked destroyed.
    detail::Lifecycle::ScheduleDestroy(object, Time::TimeSinceStart() + delaySeconds);
}

void DestroyImmediate(SceneObject& object) {
    detail::Lifecycle::DestroyNow(object);
}

void DontDestroyOnLoad(SceneObject& object) {
    if (object.GetTransform().Parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Scene& persistent = SceneManager::PersistentScene();
    Scene& from = object.GetScene();
    // A second call for the same object changes nothing.
    if (&from == &persistent) {
        return;
    }
    std::vector<const SceneObject*> subtree;
    // The whole subtree moves, because children left in the old scene's storage would be destroyed
    // when that scene unloads.
    CollectSubtree(object, subtree);
    auto& fromObjects = SceneAccess::Objects(from);
    for (const SceneObject* o : subtree) {
        // Relies on each object of the subtree being stored in the same scene as its root.
        auto it =
            std::find_if(fromObjects.begin(), fromObjects.end(), [&](const auto& p) { return p.get() == o; });
        auto owned = std::move(*it);
        fromObjects.erase(it);
        // Ownership and scene pointer change together. The object itself stays at its address, so
        // parent links and pointers to it still hold.
        owned->_scene = &persistent;
        SceneAccess::Objects(persistent).push_back(std::move(owned));
    }
    // Only the top object is in the root list, so one entry moves however large the subtree is.
    std::erase(SceneAccess::Roots(from), &object.GetTransform());
    SceneAccess::Roots(persistent).push_back(&object.GetTransform());
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    if (original.IsDestroyed()) {
        throw std::invalid_argument("original");
    }
    std::vector<const SceneObject*> originals;
    CollectSubtree(original, originals);

    Scene& scene =
        parent != nullptr ? parent->GetSceneObject().GetScene() : SceneManager::SceneForNewObject();
    // Awake and OnEnable of the copy wait until it is complete and placed; the clone context must
    // end before that, so handles copied by Awake are not remapped.
    BuildScope scope;
    std::vector<SceneObject*> clones;
    clones.reserve(originals.size());
    {
        detail::CloneContext context;
        // A first pass reserves a slot for each object and live component before anything is
        // copied, so a reference from A to its child B can be redirected although B's copy comes
        // later.
        for (const SceneObject* o : originals) {
            context.Map(ObjectAccess::Slot(*o), detail::ObjectRegistry::Reserve());
            for (const auto& c : o->Components()) {
                if (c->IsDestroyed()) {
                    continue;
                }
                // Checked in this pass so that an uncopyable component throws before any copy has
                // entered the scene.
                if (c->_cloner == nullptr) {
                    // Through the reference, typeid gives the component's actual class and not
                    // Component.
                    const Component& component = *c;
                    throw std::logic_error("Instantiate: a component of type " +
                                           DemangledName(typeid(component)) + " cannot be copied");
                }
                context.Map(ObjectAccess::Slot(*c), detail::ObjectRegistry::Reserve());
            }
        }
        for (const SceneObject* o : originals) {
            // clones[i] is the copy of originals[i]; the linking below depends on this pairing.
            clones.push_back(&SceneObject::CopyInto(*o, scene));
        }
    }
    // Rebuild the hierarchy among the clones, in the originals' sibling order.
    for (size_t i = 1; i < originals.size(); ++i) {
        const SceneObject& originalParent = originals[i]->GetTransform().Parent()->GetSceneObject();
        const auto at = std::find(originals.begin(), originals.end(), &originalParent);
        clones[static_cast<size_t>(at - originals.begin())]->GetTransform().AdoptChild(
            clones[i]->GetTransform());
    }
    SceneObject& root = *clones.front();
    Transform& rootTransform = root.GetTransform();
    // The copied local pose is not the world pose when the original has a parent: local x 1 under
    // a parent at x 5 is world x 6, and the copy is set to 6. With a new parent and
    // worldPositionStays false, the copied local pose is kept instead.
    if (parent == nullptr || worldPositionStays) {
        rootTransform.SetPosition(original.GetTransform().Position());
        rootTransform.SetRotation(original.GetTransform().Rotation());
    }
    if (parent != nullptr) {
        rootTransform.SetParent(parent, worldPositionStays);
    }
    // Comes after linking and placing, so the whole copy gets its active state at once. The hooks
    // wait until `scope` closes on return, or longer if an outer scope is open.
    detail::Lifecycle::HierarchyActiveChanged(
        root, parent == nullptr || parent->GetSceneObject().ActiveInHierarchy());
    return root;
}

}  // namespace Engine

namespace Engine {

SceneObject& Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    SceneObject& copy = Instantiate(original, parent, false);
    // Set after parenting, so the pose is a world pose under `parent` too and replaces the one
    // taken from the original.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    return copy;
}

}  // namespace Engine
