#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Engine {

class Scene;
class Transform;
class RectTransform;

// Layers are numbered 0..31; layer 2 is "Ignore Raycast" and the default mask leaves it out.
constexpr int LAYER_DEFAULT = 0;
constexpr int LAYER_IGNORE_RAYCAST = 2;
constexpr int LAYER_UI = 5;
constexpr uint32_t LAYER_MASK_DEFAULT_RAYCASTS = ~(1u << LAYER_IGNORE_RAYCAST);
// "Default" -> 0, "Ignore Raycast" -> 2, "UI" -> 5; -1 for an unknown name.
int LayerNameToLayer(std::string_view name);

// An object in a scene: a name, a tag, a layer, an active flag, a transform and components.
// The scene owns it; code keeps it through Ref<SceneObject> across frames.
class SceneObject final : public Object {
public:
    // Creates an object at the root of the active scene (or under `parent`, in its scene).
    static SceneObject& Create(std::string name = "New Game Object");
    static SceneObject& Create(std::string name, Transform& parent);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }

    // Awake and OnEnable run at once when the object is active, unless a BuildScope is open; then
    // they wait until the scope closes, so builders can set designer fields first.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Depth-first from this object, first match; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Global finds over every loaded scene, in hierarchy order. Objects destroyed this frame still
    // answer until the end of the frame.
    static SceneObject* Find(std::string_view name);
    static SceneObject* FindWithTag(std::string_view tag);
    static std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend struct SceneAccess;
    friend struct detail::Lifecycle;
    friend SceneObject& Instantiate(const SceneObject&, Transform*, bool);
    friend void DontDestroyOnLoad(SceneObject&);
    struct CreateKey {};

public:
    SceneObject(CreateKey, std::string name, Scene& scene);
    SceneObject(CreateKey, const SceneObject& original, Scene& scene);

private:
    // Copies the object and its components (not its children) into `scene`, as a root.
    static SceneObject& CopyInto(const SceneObject& original, Scene& scene);
    void AttachComponent(std::unique_ptr<Component> component, bool isTransform);
    void VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component&)>& visit) const;
    void VisitComponentsInParents(bool includeInactive, const std::function<bool(Component&)>& visit) const;
    static SceneObject& CreateIn(Scene& scene, std::string name, Transform* parent);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = LAYER_DEFAULT;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    Scene* _scene = nullptr;
    Transform* _transform = nullptr;
    // Kept at hand: the UI pass asks every frame (GetComponent<RectTransform>).
    Component* _rectTransform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
};

// Destroying is deferred to the end of the frame (OnDisable and OnDestroy run then), but handles
// read empty at once. A component's transform cannot be destroyed alone.
void Destroy(SceneObject& object);
void Destroy(Component& component);
void Destroy(SceneObject& object, float delaySeconds);
// Destroys now: children last-first, then the object.
void DestroyImmediate(SceneObject& object);
// Moves a root object to the scene that survives scene loads; a child only gets a warning.
void DontDestroyOnLoad(SceneObject& object);

// Copies an object with its components and children. References between objects inside the copy
// point into the copy. The copy is placed under `parent` (world pose kept when worldPositionStays).
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr,
                         bool worldPositionStays = false);
// The copy at a world pose, under `parent` when given.
SceneObject& Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);
template <class T>
requires std::derived_from<T, Component> T& Instantiate(const T& original, Transform* parent = nullptr,
                                                        bool worldPositionStays = false) {
    SceneObject& copy = Instantiate(original.GetSceneObject(), parent, worldPositionStays);
    T* component = copy.GetComponent<T>();
    if (component == nullptr) {
        throw std::logic_error("Instantiate: the copy lacks the original's component");
    }
    return *component;
}

// First object of type T in all loaded scenes: active only, or including inactive objects.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

namespace detail {
// The component as a T: a compare of the stored type for a final T, the type's cached answer for a
// type with a trait bit, a cast otherwise.
template <class T>
T* ComponentAs(Component& component) {
    if (const ComponentType* type = component.Type()) {
        if constexpr (std::is_final_v<T>) {
            return type == &ComponentTypeOf<T>::type ? static_cast<T*>(&component) : nullptr;
        } else if constexpr (COMPONENT_TRAIT_BIT<T> != 0) {
            constexpr uint32_t bit = COMPONENT_TRAIT_BIT<T>;
            if ((type->traitsKnown & bit) == 0) {
                if (dynamic_cast<T*>(&component) != nullptr) {
                    type->traits |= bit;
                }
                type->traitsKnown |= bit;
            }
            return (type->traits & bit) != 0 ? static_cast<T*>(&component) : nullptr;
        }
    }
    return dynamic_cast<T*>(&component);
}

// The engine's bookkeeping of component callbacks; the frame loop drives it.
struct Lifecycle {
    static void ComponentAdded(Component& component);
    static bool BuildScopeOpen();
    static void OpenBuildScope();
    static void CloseBuildScope();
    // Hierarchy order over every loaded scene, then the persistent one; stop when visit is false.
    static void ForEachLoadedObject(const std::function<bool(SceneObject&)>& visit);
    // Where ForEachLoadedObject meets the object: scene, root index, then child indices down to
    // it. Empty for an object outside the loaded scenes.
    static std::vector<int> HierarchyPath(const SceneObject& object);
    // The component's object; null before the component is put on one.
    static const SceneObject* ObjectOf(const Component& component);

    static void RunFixedUpdate();
    static void RunStartAndUpdate();
    static void RunLateUpdate();
    static void FlushDestroyed();
    static void DispatchPause(bool paused);
    static void DispatchFocus(bool focused);
    static void DispatchQuit();
    static size_t ActiveComponentCount();

    // Called by SceneObject and Component.
    static void HierarchyActiveChanged(SceneObject& object, bool parentActive);
    static void ComponentEnabledChanged(Component& component);
    static void MarkDestroyed(SceneObject& object);
    static void MarkDestroyed(Component& component);
    static void DestroyNow(SceneObject& object);
    static void ScheduleDestroy(SceneObject& object, double atScaledTime);
    // Drops every component it drives and every destroy it has scheduled, without calling a hook.
    static void ForgetComponents();

private:
    static void Activate(Component& component);
    static void Disable(Component& component);
    static void Invoke(Component& component, void (Component::*hook)());
    static void RemoveFromActive(Component& component);
    static void FinishDestroy(SceneObject& object);
    // Closes the holes disabled components left in the per-frame list, keeping each index right.
    static void CompactActive();
    template <class Call>
    static void ForEachActive(bool startedOnly, Call call);
};
// Puts components kept in a list into hierarchy order, leaving out those outside the loaded scenes:
// what a walk over every object would have found, without the walk.
template <class T>
void KeepLoadedInHierarchyOrder(std::vector<T*>& items) {
    std::vector<std::pair<std::vector<int>, T*>> keyed;
    keyed.reserve(items.size());
    for (T* item : items) {
        if (std::vector<int> path = Lifecycle::HierarchyPath(item->GetSceneObject()); !path.empty()) {
            keyed.emplace_back(std::move(path), item);
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    items.clear();
    for (const auto& [path, item] : keyed) {
        items.push_back(item);
    }
}
}  // namespace detail

// ---- templates ----

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::derived_from<T, Component>, "AddComponent needs a Component type");
    static_assert(!std::derived_from<T, Transform>, "an object has exactly one transform");
    if (IsDestroyed()) {
        throw std::logic_error("AddComponent on a destroyed object");
    }
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    static_cast<Component&>(ref)._type = &ComponentTypeOf<T>::type;
    if constexpr (std::is_copy_constructible_v<T>) {
        static_cast<Component&>(ref)._cloner = [](const Component& c) -> std::unique_ptr<Component> {
            auto copy = std::make_unique<T>(static_cast<const T&>(c));
            static_cast<Component&>(*copy)._type = &ComponentTypeOf<T>::type;
            return copy;
        };
    }
    AttachComponent(std::move(component), false);
    detail::Lifecycle::ComponentAdded(ref);
    return ref;
}

template <class T>
T* Component::GetComponent() const {
    return _sceneObject->GetComponent<T>();
}

template <class T>
T* SceneObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        T* transform = _transform;
        return transform->IsDestroyed() ? nullptr : transform;
    } else if constexpr (std::is_same_v<T, RectTransform>) {
        return _rectTransform != nullptr && !_rectTransform->IsDestroyed() ? static_cast<T*>(_rectTransform)
                                                                           : nullptr;
    } else {
        for (const auto& c : _components) {
            if (c->IsDestroyed()) {
                continue;
            }
            if (auto* t = detail::ComponentAs<T>(*c)) {
                return t;
            }
        }
        return nullptr;
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : _components) {
        if (auto* t = detail::ComponentAs<T>(*c); t != nullptr && !c->IsDestroyed()) {
            found.push_back(t);
        }
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponentsInChildren(includeInactive, [&](Component& c) {
        found = detail::ComponentAs<T>(c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitComponentsInChildren(includeInactive, [&](Component& c) {
        if (auto* t = detail::ComponentAs<T>(c)) {
            found.push_back(t);
        }
        return true;
    });
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::Lifecycle::ForEachLoadedObject([&](SceneObject& object) {
        if (!includeInactive && !object.ActiveInHierarchy()) {
            return true;
        }
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    detail::Lifecycle::ForEachLoadedObject([&](SceneObject& object) {
        if (includeInactive || object.ActiveInHierarchy()) {
            for (T* t : object.GetComponents<T>()) {
                found.push_back(t);
            }
        }
        return true;
    });
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    T* found = nullptr;
    VisitComponentsInParents(includeInactive, [&](Component& c) {
        found = detail::ComponentAs<T>(c);
        return found == nullptr;
    });
    return found;
}

}  // namespace Engine
