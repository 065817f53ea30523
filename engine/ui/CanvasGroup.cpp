#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Visits the enabled groups from the transform upwards until one that ignores its parents; stops
// early when visit returns false.
template <class Visit>
void ForEachGroup(const Transform& transform, Visit visit) {
    for (const Transform* t = &transform; t != nullptr; t = t->Parent()) {
        for (const auto& component : t->GetSceneObject().Components()) {
            // Asked for every graphic drawn each frame: no list of the groups is built.
            const CanvasGroup* group = detail::ComponentAs<CanvasGroup>(*component);
            if (group == nullptr || group->IsDestroyed() || !group->Enabled()) {
                continue;
            }
            if (!visit(*group) || group->IgnoreParentGroups()) {
                return;
            }
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaOf(const Transform& transform) {
    float alpha = 1.0f;
    ForEachGroup(transform, [&](const CanvasGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::RaycastsAllowed(const Transform& transform) {
    bool allowed = true;
    ForEachGroup(transform, [&](const CanvasGroup& group) {
        allowed = group.BlocksRaycasts();
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::InteractableOf(const Transform& transform) {
    bool interactable = true;
    ForEachGroup(transform, [&](const CanvasGroup& group) {
        interactable = group.Interactable();
        return interactable;
    });
    return interactable;
}

}  // namespace Engine
