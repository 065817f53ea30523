/*
 * Does the arithmetic shared by rows and columns, one axis at a time. CalcAlongAxis adds up what
 * the children ask for and stores the totals; SetChildrenAlongAxis reads those totals back and
 * splits the real size among the children, so an axis must be calculated before it is set. Both
 * get the numbers for a child from GetChildSizes, which keeps the requested and the assigned sizes
 * consistent.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child the group doesn't control has one fixed size, so its minimum and preferred sizes are
    // equal and it never shrinks.
    if (!controlSize) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Also applies to uncontrolled children: their slot grows while they keep their size and are
    // aligned inside it. A child already asking for more than 1 keeps its larger share.
    if (forceExpand) {
        flexible = std::max(flexible, 1.0f);
    }
}

void HorizontalOrVerticalLayoutGroup::AppendLayoutInputs(std::vector<double>& inputs) const {
    LayoutGroup::AppendLayoutInputs(inputs);
    inputs.insert(
        inputs.end(),
        {spacing, static_cast<double>(childForceExpandWidth), static_cast<double>(childForceExpandHeight),
         static_cast<double>(childControlWidth), static_cast<double>(childControlHeight)});
}

// Stores the padding plus the children's sizes as the group's own request for this axis.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // Across the row (heights of a horizontal group) the largest child decides; along it they add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (const RectTransform* child : RectChildren()) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Each child brings one gap along, and the surplus one goes after the loop. Preferred
            // widths 50 and 80 with spacing 10 and padding 20 give 20 + 60 + 90 - 10 = 160.
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // Without children no gap was added, and taking one off would eat into the padding.
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps the preferred total from falling below the minimum; the shrink factor in
    // SetChildrenAlongAxis divides by their difference.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = GetRectTransform().GetRect().Size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    // True for the heights of a row (false != true) and the widths of a column (true != false),
    // where children don't follow one another.
    const bool alongOtherAxis = isVertical != (axis == 1);
    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : RectChildren()) {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child fills the inner size, others stop at their preferred one, and
            // neither goes below its minimum. With 80 inside the padding, minimum 10 and preferred
            // 50, the child gets 50, or 80 if flexible.
            const float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float start = StartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // Only the position is set. A child 50 high in a slot of 80 with alignment 0.5
                // moves in by 15.
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // Nobody takes the surplus, so the children move as one block by the alignment. The
        // padding comes off because the stored total includes it.
        if (TotalFlexibleSize(axis) == 0.0f) {
            pos = StartOffset(axis, TotalPreferredSize(axis) - combinedPadding);
        } else if (TotalFlexibleSize(axis) > 0.0f) {
            // Units handed out per point of flexible size: a surplus of 60 over a total of 3 gives
            // 20, so a child with flexible 2 grows by 40.
            flexibleMultiplier = surplus / TotalFlexibleSize(axis);
        }
    }
    // Between the min and the preferred totals the children shrink together.
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero, and then nothing can shrink anyway. With totals of 100
    // and 200 in a size of 150 the factor is 0.5, so a child between 20 and 60 gets 40. Below the
    // minimum total the factor stays 0 and the children run past the end.
    if (TotalMinSize(axis) != TotalPreferredSize(axis)) {
        minMaxLerp =
            Mathf::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));
    }
    for (RectTransform* child : RectChildren()) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Moves on by the slot, not by the child's own size, so an uncontrolled child doesn't pull
        // the next one closer.
        pos += childSize + spacing;
    }
}

}  // namespace Engine
