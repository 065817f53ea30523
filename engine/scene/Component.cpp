/*
 * Gives components their shared behaviour: enabling, routines and the handlers they hold. State
 * changes go to detail::Lifecycle and routines to detail::RoutineScheduler, with the component
 * passed as host. Handlers sit in two lists, one ended on disable and both ended on destruction.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/async/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

Component::Component() = default;

// The object pointer, subscriptions and lifecycle flags are left at their defaults, so a clone
// starts unbound, not awoken and without handlers.
Component::Component(const Component& other)
    : Object(other, 0), _cloner(other._cloner), _type(other._type), _enabled(other._enabled) {}

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _sceneObject->GetTransform();
}

const std::string& Component::Name() const {
    return _sceneObject->Name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Set before the notice, so code it runs sees the new state and a repeated call with the same
    // value returns early.
    _enabled = enabled;
    detail::Lifecycle::ComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !IsDestroyed() && _sceneObject->ActiveInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return detail::RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    detail::RoutineScheduler::Stop(*this, handle);
}

namespace {
// Parameters are taken by value because the coroutine outlives the call that made it; references
// could dangle after the first wait.
Routine Repeat(std::function<void()> action, float delaySeconds, float repeatRate) {
    co_yield Wait::Seconds(delaySeconds);
    while (true) {
        action();
        co_yield Wait::Seconds(repeatRate);
    }
}
}  // namespace

RoutineHandle Component::InvokeRepeating(std::function<void()> action, float delaySeconds, float repeatRate) {
    if (!action) {
        throw std::invalid_argument("action");
    }
    // Written as a negation so that NaN is rejected along with zero and negative rates.
    if (!(repeatRate > 0)) {
        throw std::invalid_argument("repeatRate");
    }
    return StartCoroutine(Repeat(std::move(action), delaySeconds, repeatRate));
}

void Component::Keep(Subscription subscription) {
    if (_subscriptions == nullptr) {
        _subscriptions = std::make_unique<detail::ComponentSubscriptions>();
    }
    _subscriptions->untilDestroyed.push_back(std::move(subscription));
}

void Component::KeepWhileEnabled(Subscription subscription) {
    if (_subscriptions == nullptr) {
        _subscriptions = std::make_unique<detail::ComponentSubscriptions>();
    }
    _subscriptions->untilDisabled.push_back(std::move(subscription));
}

void Component::EndSubscriptions(bool destroyed) {
    if (_subscriptions == nullptr) {
        return;
    }
    // Moved out first: ending one must not meet a list that is being cleared.
    std::vector<Subscription> ending = std::move(_subscriptions->untilDisabled);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before reuse by
    // the next enable.
    _subscriptions->untilDisabled.clear();
    if (destroyed) {
        for (Subscription& subscription : _subscriptions->untilDestroyed) {
            ending.push_back(std::move(subscription));
        }
        _subscriptions->untilDestroyed.clear();
    }
    ending.clear();
}

void Component::StopAllCoroutines() {
    detail::RoutineScheduler::StopAllHostedBy(*this);
}

}  // namespace Engine
