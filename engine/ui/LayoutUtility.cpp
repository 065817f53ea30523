/*
 * Answers size queries by asking the object's enabled layout elements through one shared search,
 * LayoutProperty, which takes the getter to call as a member pointer. The public methods pick the
 * getter for the axis and fall back to 0 when no element has an opinion.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutElementInterface.h"

namespace Engine {

namespace {

using Property = float (ILayoutElement::*)() const;

float LayoutProperty(const RectTransform& rect, Property property, float defaultValue) {
    float result = defaultValue;
    int maxPriority = INT_MIN;
    for (ILayoutElement* element : rect.GetSceneObject().GetComponents<ILayoutElement>()) {
        const auto* component = dynamic_cast<const Component*>(element);
        if (component != nullptr && !component->IsActiveAndEnabled()) {
            continue;
        }
        const auto* overrides = dynamic_cast<const LayoutElement*>(element);
        // Only LayoutElement carries a priority; other elements, such as groups, rank at 0.
        const int priority = overrides != nullptr ? overrides->layoutPriority : 0;
        if (priority < maxPriority) {
            continue;
        }
        const float value = (element->*property)();
        // Skipped before maxPriority is raised, so an element without an opinion does not block
        // lower ones. With values 80 and 120 at priority 0, a LayoutElement at priority 1 holding
        // -1 leaves 120, while one holding 50 gives 50.
        if (value < 0.0f) {
            continue;
        }
        if (priority > maxPriority) {
            result = value;
            maxPriority = priority;
        } else if (value > result) {
            result = value;
        }
    }
    return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return LayoutProperty(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float min = GetMinSize(rect, axis);
    const float preferred = LayoutProperty(
        rect, axis == 0 ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight, 0.0f);
    // A minimum of 50 with a preferred size of 30 gives 50.
    return std::max(min, preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return LayoutProperty(rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight,
                          0.0f);
}

}  // namespace Engine
