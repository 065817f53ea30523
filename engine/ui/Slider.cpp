/*
 * Turns pointer positions into a value between two limits and shows that value through the anchors
 * of the fill and handle rects. A press or drag goes through UpdateDrag to SetNormalizedValue and
 * on to Set, which clamps, stores, redraws and notifies. Changing a limit or whole-number mode
 * sends the stored value through Set again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

const Camera* EventCameraOf(const Transform& transform) {
    const Canvas* canvas = Canvas::FindFor(transform);
    return canvas != nullptr ? canvas->RootCanvas().EventCamera() : nullptr;
}

}  // namespace

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
    // Needed even though Set redraws, because Set returns early when the value itself stays the
    // same. With limits 0 to 10 and a value of 5, raising the maximum to 20 moves the handle from
    // 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::Value() const {
    return _wholeNumbers ? std::round(_value) : _value;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    // Equal limits leave no range to divide by, so the slider reads as its start.
    if (Mathf::Approximately(_minValue, _maxValue)) {
        return 0.0f;
    }
    return Mathf::InverseLerp(_minValue, _maxValue, Value());
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(_minValue, _maxValue, value));
}

void Slider::OnPointerDown(const PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    _offset = glm::vec2(0.0f);
    RectTransform* handle = handleRect.Get();
    const Camera* camera = EventCameraOf(GetTransform());
    if (handle != nullptr &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, pointer.position, camera)) {
        glm::vec2 local(0.0f);
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, pointer.position, camera,
                                                                     local)) {
            // Remembers where the handle was grabbed. A press 4 units right of its center stores
            // 4, which UpdateDrag subtracts so the handle doesn't jump to center itself under the
            // pointer.
            _offset = local - handle->GetRect().Center();
        }
        return;
    }
    // A press beside the handle moves it there at once.
    UpdateDrag(pointer);
}

void Slider::OnDrag(const PointerEventData& pointer) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    UpdateDrag(pointer);
}

void Slider::OnInitializePotentialDrag(const PointerEventData& /*pointer*/) {}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a value set up outside the limits back into range without telling the listeners.
    Set(_value, false);
    UpdateVisuals();
}

int Slider::Axis() const {
    return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::ReverseValue() const {
    return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

float Slider::ClampValue(float value) const {
    // Ordering the limits first lets a slider run with its minimum above its maximum.
    float clamped = Mathf::Clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) {
        clamped = std::round(clamped);
    }
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    // An unchanged value stops here, so a drag that stays on the same whole number doesn't notify
    // again.
    if (_value == clamped) {
        return;
    }
    _value = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(clamped);
    }
}

// Expresses the value as anchors, so the parent's size needn't be known. At 0.25 the fill spans 0
// to 0.25, or 0.75 to 1 when reversed; the handle has both anchors at 0.25, or at 0.75.
void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float normalized = NormalizedValue();
    if (RectTransform* fill = fillRect.Get(); fill != nullptr) {
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        if (ReverseValue()) {
            anchorMin[axis] = 1.0f - normalized;
        } else {
            anchorMax[axis] = normalized;
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.Get(); handle != nullptr) {
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        anchorMin[axis] = anchorMax[axis] = ReverseValue() ? 1.0f - normalized : normalized;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

// The handle's parent comes first because the handle's anchors run along that rect, so pointer and
// handle share one scale. Without a usable parent the result is null and UpdateDrag ignores the
// pointer.
RectTransform* Slider::ClickRect() const {
    if (const RectTransform* handle = handleRect.Get(); handle != nullptr) {
        if (RectTransform* parent = handle->ParentRectTransform(); parent != nullptr) {
            return parent;
        }
    }
    if (const RectTransform* fill = fillRect.Get(); fill != nullptr) {
        return fill->ParentRectTransform();
    }
    return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& pointer) {
    RectTransform* clickRect = ClickRect();
    if (clickRect == nullptr) {
        return;
    }
    const int axis = Axis();
    const Rect rect = clickRect->GetRect();
    // A rect without length on this axis would mean dividing by zero below.
    if (rect.Size()[axis] <= 0.0f) {
        return;
    }
    glm::vec2 local(0.0f);
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, pointer.position,
                                                                  EventCameraOf(GetTransform()), local)) {
        return;
    }
    // Measures from the rect's minimum corner, wherever its pivot lies. In a rect 200 long, a
    // pointer at 54 with a grab offset of 4 gives 50 / 200 = 0.25, and 0.75 for a reversed
    // direction.
    local -= rect.Min();
    const float t = Mathf::Clamp01((local - _offset)[axis] / rect.Size()[axis]);
    SetNormalizedValue(ReverseValue() ? 1.0f - t : t);
}

}  // namespace Engine
