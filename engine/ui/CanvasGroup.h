#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Transform;

// Alpha, interaction and raycast blocking for a whole sub-tree. Groups multiply down the tree until
// one that ignores its parents; only enabled groups count, on inactive objects too.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // An invisible group (alpha 0) still blocks raycasts while this is on.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // The product of the group alphas at and above the transform.
    static float AlphaOf(const Transform& transform);
    // No group at or above the transform turns raycasts off.
    static bool RaycastsAllowed(const Transform& transform);
    // No group at or above the transform turns interaction off.
    static bool InteractableOf(const Transform& transform);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
