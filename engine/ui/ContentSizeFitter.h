#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/LayoutController.h"

namespace Engine {

class RectTransform;

// Sizes its own rect to what its layout elements ask for (a group's children, a text's lines),
// per axis, keeping the anchors.
class ContentSizeFitter final : public Component, public ILayoutSelfController, public ILayoutInputs {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    // The fit modes and what the object's layout elements ask for.
    void AppendLayoutInputs(std::vector<double>& inputs) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleAxis(int axis);
};

}  // namespace Engine
