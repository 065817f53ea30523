/*
 * Supplies the child list, size totals and placement arithmetic that layout groups build on. While
 * enabled, a group is registered with LayoutRebuilder, which compares the numbers from
 * AppendLayoutInputs with those of the last pass to decide on a rebuild. In a rebuild,
 * CalculateLayoutInputHorizontal has to come first, because it refreshes the list that
 * RectChildren returns. SetLayoutInputForAxis stores the totals that the size getters report to an
 * outer group.
 */
#include "engine/ui/LayoutGroup.h"

#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// One enabled element with the flag is enough; a disabled element has no say.
bool IgnoresLayout(const SceneObject& object) {
    for (const LayoutElement* element : object.GetComponents<LayoutElement>()) {
        if (element->IsActiveAndEnabled() && element->ignoreLayout) {
            return true;
        }
    }
    return false;
}

}  // namespace

RectTransform& LayoutGroup::GetRectTransform() const {
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        // A missing rect is added on demand, so even this const getter can change the object.
        rect = &GetSceneObject().AddComponent<RectTransform>();
    }
    return *rect;
}

std::vector<RectTransform*> LayoutGroup::GatherChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : GetTransform().Children()) {
        SceneObject& object = child->GetSceneObject();
        RectTransform* rect = object.GetComponent<RectTransform>();
        if (rect == nullptr || !object.ActiveInHierarchy() || IgnoresLayout(object)) {
            continue;
        }
        children.push_back(rect);
    }
    return children;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Kept as Refs, since a child may be destroyed between this step and the placement that reads
    // the list.
    _rectChildren.clear();
    for (RectTransform* child : GatherChildren()) {
        _rectChildren.emplace_back(child);
    }
}

void LayoutGroup::AppendLayoutInputs(std::vector<double>& inputs) const {
    const glm::vec2 size = GetRectTransform().GetRect().Size();
    inputs.insert(inputs.end(), {size.x, size.y, static_cast<double>(padding.left),
                                 static_cast<double>(padding.right), static_cast<double>(padding.top),
                                 static_cast<double>(padding.bottom), static_cast<double>(childAlignment)});
    // Gathers afresh instead of using _rectChildren: this runs before a rebuild, when the stored
    // list would not yet show children that were added, removed or switched off.
    for (const RectTransform* child : GatherChildren()) {
        const glm::vec2 sizeDelta = child->SizeDelta();
        const glm::vec2 pivot = child->Pivot();
        // The address comes first, so swapping two children of equal size still changes the
        // numbers. The anchored position is left out, so moving a child by itself causes no
        // rebuild.
        inputs.insert(
            inputs.end(),
            {static_cast<double>(reinterpret_cast<uintptr_t>(child)), LayoutUtility::GetMinSize(*child, 0),
             LayoutUtility::GetPreferredSize(*child, 0), LayoutUtility::GetFlexibleSize(*child, 0),
             LayoutUtility::GetMinSize(*child, 1), LayoutUtility::GetPreferredSize(*child, 1),
             LayoutUtility::GetFlexibleSize(*child, 1), sizeDelta.x, sizeDelta.y, pivot.x, pivot.y});
    }
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> children;
    children.reserve(_rectChildren.size());
    for (const Ref<RectTransform>& ref : _rectChildren) {
        if (RectTransform* child = ref.Get(); child != nullptr) {
            children.push_back(child);
        }
    }
    return children;
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Register(*this);
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(*this);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    // Relies on the row-by-row order of TextAnchor: MiddleRight is 5, so 5 % 3 = 2 gives 1 across
    // and 5 / 3 = 1 gives 0.5 down.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float paddingOnAxis = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = GetRectTransform().GetRect().Size()[axis];
    // For a width of 200, padding of 10 on both sides and content of 100, the surplus is 80;
    // centred content starts at 10 + 40 = 50. Content that is too large makes the surplus
    // negative, so centred content overflows both sides equally.
    const float surplus = available - (requiredSpaceWithoutPadding + paddingOnAxis);
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.SizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Each setter re-applies the child's tree; the frame's rebuild mostly writes what is there.
    const glm::vec2 topLeft(0.0f, 1.0f);
    // With both anchors on one point the rect no longer stretches with its parent, so sizeDelta
    // can serve as the size.
    if (child.AnchorMin() != topLeft) {
        child.SetAnchorMin(topLeft);
    }
    if (child.AnchorMax() != topLeft) {
        child.SetAnchorMax(topLeft);
    }
    glm::vec2 sizeDelta = child.SizeDelta();
    if (sizeDelta[axis] != size) {
        sizeDelta[axis] = size;
        child.SetSizeDelta(sizeDelta);
    }
    glm::vec2 position = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // The position refers to the pivot, and y grows upwards, so distances from the top are
    // negative. With pos 10, size 40 and pivot 0.25, x is 10 + 10 = 20 and y is -10 - 30 = -40.
    const float wanted = axis == 0 ? pos + size * pivot : -pos - size * (1.0f - pivot);
    if (position[axis] != wanted) {
        position[axis] = wanted;
        child.SetAnchoredPosition(position);
    }
}

}  // namespace Engine
