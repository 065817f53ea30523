#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/Object.h"
#include "engine/scene/Subscription.h"

namespace Engine {

class SceneObject;
class Transform;
class Routine;
class RoutineHandle;
class Collider2D;
class Collision2D;

namespace detail {
struct Lifecycle;
class PhysicsWorld2D;

template <class M>
struct ListenerClass {};
template <class C, class R, class... A>
struct ListenerClass<R (C::*)(A...)> {
    using type = C;
};
template <class C, class R, class... A>
struct ListenerClass<R (C::*)(A...) const> {
    using type = const C;
};
template <class C, class R, class... A>
struct ListenerClass<R (C::*)(A...) noexcept> {
    using type = C;
};
template <class C, class R, class... A>
struct ListenerClass<R (C::*)(A...) const noexcept> {
    using type = const C;
};
}  // namespace detail

// One record per component type, told apart by its address: GetComponent compares it instead of
// casting every component. Engine layers above the scene keep what they learned about a type in
// `traits`, so a per-frame pass asks the type once, not every component.
struct ComponentType final {
    mutable uint32_t traits = 0;
    mutable uint32_t traitsKnown = 0;
};

template <class T>
struct ComponentTypeOf final {
    static inline const ComponentType type{};
};

// A non-final component type that per-frame passes look for claims one bit of the traits, so a
// lookup casts once per component type, not once per component. Zero: cast every time.
template <class T>
inline constexpr uint32_t COMPONENT_TRAIT_BIT = 0;
namespace ComponentTraitBits {
constexpr uint32_t RENDERER = 1u << 0;
constexpr uint32_t GRAPHIC = 1u << 1;
}  // namespace ComponentTraitBits

// A behaviour attached to a scene object. The engine calls the hooks below in its own order:
// Awake (first activation), OnEnable, Start (before the first Update), Update, FixedUpdate (per
// physics step), LateUpdate (after every Update of the frame), OnDisable, OnDestroy, and the
// application's pause, focus and quit notices.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    // Separate from the object's active state: a disabled component gets no per-frame calls, but
    // its routines keep running.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // The component's own (most derived) type; null only for a type the engine never saw added.
    const ComponentType* Type() const { return _type; }

    // Starts a routine hosted by this component; its first step runs inside this call. Starting on
    // an inactive object starts nothing and logs an error.
    RoutineHandle StartCoroutine(Routine routine);
    // Stops a routine only when this component is its host.
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();
    // Calls `action` after `delaySeconds` of scaled time, then every `repeatRate` seconds, until the
    // returned routine is stopped or the object is deactivated.
    RoutineHandle InvokeRepeating(std::function<void()> action, float delaySeconds, float repeatRate);

protected:
    Component();
    // Clones copy a component's designer-set values; the engine rebinds the copy to its new object.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

    // Handlers of this component's own methods that end by themselves: Listen's after OnDestroy has
    // run, ListenWhileEnabled's after the next OnDisable has run (or OnDestroy, whichever comes
    // first). `source` is an event (Event, LatchedEvent, UiEvent); a bus comes as the type argument
    // (`Listen<GameplayEvents>(&Level7::OnHintUnlocked)`). Each call adds one handler.
    template <class Source, class M>
    void Listen(Source& source, M method) {
        Keep(source.Listen(Self<M>(), method));
    }
    template <class Source, class M>
    void ListenWhileEnabled(Source& source, M method) {
        KeepWhileEnabled(source.Listen(Self<M>(), method));
    }
    template <class Bus, class M>
    void Listen(M method) {
        Keep(Bus::Listen(&Self<M>(), method));
    }
    template <class Bus, class M>
    void ListenWhileEnabled(M method) {
        KeepWhileEnabled(Bus::Listen(&Self<M>(), method));
    }
    // The same for a subscription made elsewhere (a callable's, say).
    void Keep(Subscription subscription);
    void KeepWhileEnabled(Subscription subscription);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // 2D contacts of the collider on this object or of a collider of this object's body, after the
    // physics step (stay once per step); delivered to disabled components too.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

private:
    friend class SceneObject;
    friend struct detail::Lifecycle;
    friend class detail::PhysicsWorld2D;
    friend SceneObject& Instantiate(const SceneObject&, Transform*, bool);

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    template <class M>
    typename detail::ListenerClass<M>::type& Self() {
        using C = typename detail::ListenerClass<M>::type;
        static_assert(std::is_base_of_v<Component, std::remove_const_t<C>>,
                      "listen with a method of a component");
        return dynamic_cast<C&>(*this);
    }
    // Called by the engine right after OnDisable (destroyed false) and OnDestroy (true).
    void EndSubscriptions(bool destroyed);

    SceneObject* _sceneObject = nullptr;
    Cloner _cloner = nullptr;
    const ComponentType* _type = nullptr;
    // Made by the first Listen or Keep.
    std::unique_ptr<detail::ComponentSubscriptions> _subscriptions;
    bool _enabled = true;
    bool _awoken = false;
    bool _onEnableCalled = false;
    bool _started = false;
    bool _pendingActivation = false;
    // Index in the engine's list of components that get per-frame calls, or -1.
    int32_t _activeIndex = -1;
};

}  // namespace Engine

// Component's templates need the complete SceneObject.
#include "engine/scene/SceneObject.h"
