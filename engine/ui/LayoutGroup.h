#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutElementInterface.h"

namespace Engine {

class RectTransform;

// Space kept free inside a layout group's rect, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

// Where a group places children that leave room over, in reading order of a 3x3 grid.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The base of the groups that lay out their active children (those not ignoring layout) inside
// their own rect. A group is itself a layout element: its sizes are its children's, plus padding.
class LayoutGroup : public Component,
                    public ILayoutElement,
                    public ILayoutCalculator,
                    public ILayoutGroup,
                    public ILayoutInputs {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }

    // Gathers the children; the derived groups add their sizes.
    void CalculateLayoutInputHorizontal() override;

    RectTransform& GetRectTransform() const;

    // Its rect size, padding, alignment and each child's identity and sizes; derived groups add
    // their settings.
    void AppendLayoutInputs(std::vector<double>& inputs) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The children gathered by the last CalculateLayoutInputHorizontal that still exist.
    std::vector<RectTransform*> RectChildren() const;
    float TotalMinSize(int axis) const { return _totalMin[axis]; }
    float TotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float TotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    // 0, 0.5 or 1 along the axis (0 = left or top).
    float AlignmentOnAxis(int axis) const;
    // Where a block of this size starts along the axis, from the left or top edge, by the alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;

    // Anchors the child at the parent's top left and puts it `pos` from the left (axis 0) or top
    // (axis 1) edge, keeping its size or setting it.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

private:
    // The active children with a rect that do not ignore layout.
    std::vector<RectTransform*> GatherChildren() const;

    std::vector<Ref<RectTransform>> _rectChildren;
    float _totalMin[2] = {0.0f, 0.0f};
    float _totalPreferred[2] = {0.0f, 0.0f};
    float _totalFlexible[2] = {0.0f, 0.0f};
};

}  // namespace Engine
