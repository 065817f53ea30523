#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutElementInterface.h"

namespace Engine {

// Overrides the sizes a layout group reads for its object; -1 leaves a size to the object's other
// layout elements. With ignoreLayout the object is left out of its parent's group.
class LayoutElement final : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    // Among an object's layout elements the highest priority with an opinion wins.
    int layoutPriority = 1;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
};

}  // namespace Engine
