/*
 * Measures the object's layout elements one axis at a time and writes the result back as the size
 * of its own rect. The fitter is registered with LayoutRebuilder only between OnEnable and
 * OnDisable.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::SetLayoutHorizontal() {
    HandleAxis(0);
}

void ContentSizeFitter::SetLayoutVertical() {
    HandleAxis(1);
}

// Appends 2 values without a RectTransform and 8 with one, always in the same order. The current
// size is included, so a resize from elsewhere changes the inputs as well.
void ContentSizeFitter::AppendLayoutInputs(std::vector<double>& inputs) const {
    inputs.insert(inputs.end(), {static_cast<double>(horizontalFit), static_cast<double>(verticalFit)});
    if (const RectTransform* rect = GetComponent<RectTransform>(); rect != nullptr) {
        const glm::vec2 size = rect->GetRect().Size();
        inputs.insert(
            inputs.end(),
            {size.x, size.y, LayoutUtility::GetMinSize(*rect, 0), LayoutUtility::GetPreferredSize(*rect, 0),
             LayoutUtility::GetMinSize(*rect, 1), LayoutUtility::GetPreferredSize(*rect, 1)});
    }
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Register(*this);
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unregister(*this);
}

void ContentSizeFitter::HandleAxis(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rect = GetComponent<RectTransform>();
    // Unconstrained leaves the axis untouched, so a size set by hand survives.
    if (fit == FitMode::Unconstrained || rect == nullptr) {
        return;
    }
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                               : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine
