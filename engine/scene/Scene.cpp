/*
 * Ties the lifecycle's build scope to the lifetime of a BuildScope object, and lists a scene's
 * root objects in sibling order.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {

Scene::Scene(std::string name, int buildIndex, int handle)
    : _name(std::move(name)), _buildIndex(buildIndex), _handle(handle) {}

// Defined here, where SceneObject is complete, because _objects deletes its elements.
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(_roots.size());
    for (Transform* t : _roots) {
        roots.push_back(&t->GetSceneObject());
    }
    return roots;
}

BuildScope::BuildScope() {
    detail::Lifecycle::OpenBuildScope();
}
BuildScope::~BuildScope() {
    detail::Lifecycle::CloseBuildScope();
}

}  // namespace Engine
