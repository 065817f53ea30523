#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEventHandlers.h"

namespace Engine {

class Graphic;

enum class SelectableTransition { None, ColorTint };

// The tints of a selectable's target graphic, one per state, times colorMultiplier.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1.0f};
    Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
    Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
    float colorMultiplier = 1.0f;
    // Seconds of unscaled time a tint change takes.
    float fadeDuration = 0.1f;
};

// The base of the widgets a pointer presses: keeps the interactable flag (its own and that of the
// canvas groups above it), follows hover, press and selection, and tints its target graphic.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    // Defaults to the graphic on the same object when left empty.
    Ref<Graphic> targetGraphic;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag, and no enabled canvas group above it forbids interaction.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;

    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerEnter(const PointerEventData& pointer) override;
    void OnPointerExit(const PointerEventData& pointer) override;
    void OnSelect(const BaseEventData& eventData) override;
    void OnDeselect(const BaseEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Picks up canvas-group changes and advances the tint fade.
    void Update() override;

    bool IsPressed() const { return _pointerDown && _pointerInside && IsInteractable(); }
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    void EvaluateAndTransition(bool instant);
    void StartTint(const Color& tint, bool instant);
    void ApplyTint(const Color& tint);

    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
    SelectionState _lastState = SelectionState::Normal;
    // The graphic carrying the tint, the tint, and the running fade.
    Ref<Graphic> _tintedGraphic;
    Color _appliedTint{1.0f, 1.0f, 1.0f, 1.0f};
    Color _fadeFrom{1.0f, 1.0f, 1.0f, 1.0f};
    Color _fadeTo{1.0f, 1.0f, 1.0f, 1.0f};
    float _fadeElapsed = 0.0f;
    float _fadeDuration = 0.0f;
};

}  // namespace Engine
