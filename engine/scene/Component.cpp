#include "engine/scene/Component.h"

#include "engine/async/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

Component::Component() = default;

Component::Component(const Component& other) : Object(other, 0), _cloner(other._cloner), _enabled(other._enabled) {}

Component::~Component() = default;

Transform& Component::GetTransform() const { return _sceneObject->GetTransform(); }

const std::string& Component::Name() const { return _sceneObject->Name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    detail::Lifecycle::ComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !IsDestroyed() && _sceneObject->ActiveInHierarchy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return detail::RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { detail::RoutineScheduler::Stop(*this, handle); }

void Component::StopAllCoroutines() { detail::RoutineScheduler::StopAllHostedBy(*this); }

}  // namespace Engine
