/*
 * Turns a screen point into the 2D colliders beneath it, topmost first. Raycast queries physics at
 * the pointer's world x and y, drops colliders outside the camera's clip planes and pairs each one
 * left with a sorting key. SortingKeyOf gets that key by walking up the parents with FindSource.
 * The keys serve only the sort and are not handed to the caller.
 */
#include "engine/input/Physics2DRaycaster.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingKey.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Two searches in one. With groupsOnly it accepts a source that sorts its subtree and is active
// and enabled; without it, the first source that does not sort its subtree, enabled or not.
const ISortingKeySource* FindSource(const SceneObject& object, bool groupsOnly) {
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) {
            continue;
        }
        const auto* source = dynamic_cast<const ISortingKeySource*>(component.get());
        if (source == nullptr) {
            continue;
        }
        if (!groupsOnly && !source->SortsSubtree()) {
            return source;
        }
        if (groupsOnly && source->SortsSubtree() && component->IsActiveAndEnabled()) {
            return source;
        }
    }
    return nullptr;
}

// The outermost enabled sorting group above the object decides; else a renderer on the object.
SortingKey SortingKeyOf(const SceneObject& object) {
    const ISortingKeySource* group = nullptr;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (const ISortingKeySource* found = FindSource(t->GetSceneObject(), true)) {
            group = found;
        }
    }
    if (group != nullptr) {
        return group->GetSortingKey();
    }
    const ISortingKeySource* renderer = FindSource(object, false);
    return renderer != nullptr ? renderer->GetSortingKey() : SortingKey{};
}

struct Candidate {
    PointerHit hit;
    SortingKey key;
    int32_t instanceId = 0;
};

}  // namespace

void Physics2DRaycaster::Raycast(const glm::vec2& screenPosition, std::vector<PointerHit>& hits) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const glm::vec3 cameraPosition = camera->GetTransform().Position();
    const glm::vec3 forward = camera->GetTransform().Forward();
    const glm::vec3 point = camera->ScreenToWorldPoint(screenPosition, 0.0f);

    std::vector<Candidate> candidates;
    for (Collider2D* collider : Physics2D::OverlapPointAll(glm::vec2(point))) {
        SceneObject& object = collider->GetSceneObject();
        const glm::vec3 position = collider->GetTransform().Position();
        // Depth is measured along the view direction, not in a straight line: a camera at z -10
        // looking along +z sees a collider at z 2 at depth 12, however far it lies to the side.
        const float depth = glm::dot(position - cameraPosition, forward);
        if (depth < camera->NearClipPlane() || depth > camera->FarClipPlane()) {
            continue;
        }
        const glm::vec3 world = camera->ScreenToWorldPoint(screenPosition, depth);
        candidates.push_back(Candidate{PointerHit{Ref<SceneObject>(object), world, depth},
                                       SortingKeyOf(object), object.GetInstanceID()});
    }
    // With equal keys, depth 10 comes before depth 12. Colliders that tie on key, depth and id, as
    // two on one object can, keep the order of the physics query.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.key != b.key) {
            return a.key > b.key;
        }
        if (a.hit.distance != b.hit.distance) {
            return a.hit.distance < b.hit.distance;
        }
        return a.instanceId > b.instanceId;
    });
    for (Candidate& candidate : candidates) {
        hits.push_back(std::move(candidate.hit));
    }
}

}  // namespace Engine
