#pragma once

#include <glm/vec2.hpp>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandlers.h"

namespace Engine {

class RectTransform;

// The listeners of a slider's value; each gets the new value.
class SliderEvent final : public UiEvent<float> {};

// A value between minValue and maxValue, set by pressing or dragging along the slider. The fill
// rect stretches from the start to the value; the handle sits at the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderEvent onValueChanged;

    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);

    float Value() const;
    // Clamped to the range (and rounded with whole numbers); onValueChanged only on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnInitializePotentialDrag(const PointerEventData& pointer) override;

protected:
    void OnEnable() override;

private:
    int Axis() const;
    bool ReverseValue() const;
    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    // The rect a press is measured against: the handle's parent, else the fill's parent.
    RectTransform* ClickRect() const;
    void UpdateDrag(const PointerEventData& pointer);

    Direction _direction = Direction::LeftToRight;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    // Where in the handle the press landed, so grabbing the handle does not make it jump.
    glm::vec2 _offset{0.0f};
};

}  // namespace Engine
