/*
 * Provides a rectangular mask's shape for clipping and for pointer tests, both taken from the
 * RectTransform on the same object. MasksAbove collects the masks that apply to a transform by
 * walking up its parents.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void RectMask::Awake() {
    if (GetComponent<RectTransform>() == nullptr) {
        GetSceneObject().AddComponent<RectTransform>();
    }
}

std::vector<glm::vec2> RectMask::WorldPolygon() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    // Without a rect the polygon is empty, and ContainsScreenPoint likewise reports no hit.
    if (rect == nullptr) {
        return {};
    }
    const auto corners = rect->GetWorldCorners();
    // Corners run clockwise from the bottom left; the clipper wants them the other way round.
    return {glm::vec2(corners[0]), glm::vec2(corners[3]), glm::vec2(corners[2]), glm::vec2(corners[1])};
}

bool RectMask::ContainsScreenPoint(const glm::vec2& screen, const Camera* camera) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, camera);
}

std::vector<const RectMask*> RectMask::MasksAbove(const Transform& transform) {
    std::vector<const RectMask*> masks;
    // Starts at the transform itself, so its own mask counts, and lists inner masks before outer
    // ones.
    for (const Transform* t = &transform; t != nullptr; t = t->Parent()) {
        const SceneObject& object = t->GetSceneObject();
        if (!object.ActiveInHierarchy()) {
            // Skips only this object's masks; the walk still goes on to its parents.
            continue;
        }
        for (const auto& component : object.Components()) {
            if (const RectMask* mask = detail::ComponentAs<RectMask>(*component);
                mask != nullptr && !mask->IsDestroyed() && mask->Enabled()) {
                masks.push_back(mask);
            }
        }
    }
    return masks;
}

}  // namespace Engine
