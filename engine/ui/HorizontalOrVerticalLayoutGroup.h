#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Lines the children up along one axis with spacing between them. With child control the group
// sets their sizes from their min, preferred and flexible sizes; with force expand every child
// counts as flexible and shares the space left over.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    void AppendLayoutInputs(std::vector<double>& inputs) const override;

protected:
    // Sizes along the axis for a row (isVertical false) or a column.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace Engine
