/*
 * Reduces the interactable flag, press, hover and selection to one state and shows it as a tint on
 * the target graphic. The event handlers set a flag and then call EvaluateAndTransition, which
 * passes the state through the virtual DoStateTransition to StartTint. Update catches state
 * changes that came without a handler call and moves a running fade forward. The tint written last
 * is remembered, so a new fade can start from it.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

Color TintFor(const ColorBlock& colors, Selectable::SelectionState state) {
    Color c;
    switch (state) {
        case Selectable::SelectionState::Normal:
            c = colors.normalColor;
            break;
        case Selectable::SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case Selectable::SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case Selectable::SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case Selectable::SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    return {c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier,
            c.a * colors.colorMultiplier};
}

Color LerpColor(const Color& a, const Color& b, float t) {
    return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t),
            Mathf::Lerp(a.a, b.a, t)};
}

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) {
        return;
    }
    _interactable = interactable;
    if (!interactable) {
        EventSystem* events = EventSystem::Current();
        // An object that can't be used gives up the selection, unless the event system is already
        // in the middle of changing it; a nested change is avoided here as it is in Select.
        if (events != nullptr && !events->AlreadySelecting() &&
            events->CurrentSelectedGameObject() == &GetSceneObject()) {
            events->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::InteractableOf(GetTransform());
}

// The order of the tests is the priority. A selected widget under the pointer shows Selected
// rather than Highlighted, and a press dragged off the widget no longer counts as Pressed until
// the pointer returns.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (IsPressed()) {
        return SelectionState::Pressed;
    }
    if (_hasSelection) {
        return SelectionState::Selected;
    }
    if (_pointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* events = EventSystem::Current();
    if (events == nullptr || events->AlreadySelecting()) {
        return;
    }
    events->SetSelectedGameObject(&GetSceneObject());
}

void Selectable::OnPointerDown(const PointerEventData& /*pointer*/) {
    _pointerDown = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(const PointerEventData& /*pointer*/) {
    _pointerDown = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(const PointerEventData& /*pointer*/) {
    _pointerInside = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(const PointerEventData& /*pointer*/) {
    _pointerInside = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(const BaseEventData& /*eventData*/) {
    _hasSelection = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect(const BaseEventData& /*eventData*/) {
    _hasSelection = false;
    EvaluateAndTransition(false);
}

void Selectable::Awake() {
    if (targetGraphic.IsEmpty()) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    const EventSystem* events = EventSystem::Current();
    // OnDisable cleared this flag, so it is read back from the event system, which may still hold
    // this object as selected.
    _hasSelection = events != nullptr && events->CurrentSelectedGameObject() == &GetSceneObject();
    // Instant, so the widget appears in its proper tint instead of fading into it.
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    _pointerDown = false;
    _pointerInside = false;
    _hasSelection = false;
    // A disabled widget shows its graphic untinted.
    ApplyTint(Color{1.0f, 1.0f, 1.0f, 1.0f});
    // Ends a running fade, which would otherwise resume in Update after the widget is enabled
    // again and overwrite the tint.
    _fadeDuration = 0.0f;
    _lastState = SelectionState::Normal;
}

void Selectable::Update() {
    if (CurrentSelectionState() != _lastState) {
        EvaluateAndTransition(false);
    }
    if (_fadeDuration > 0.0f) {
        _fadeElapsed += Time::UnscaledDeltaTime();
        // Capped at 1 so that a long frame lands exactly on the target tint. With a fade of 0.1 s,
        // 0.05 s elapsed gives 0.5.
        const float t = std::min(1.0f, _fadeElapsed / _fadeDuration);
        ApplyTint(LerpColor(_fadeFrom, _fadeTo, t));
        if (t >= 1.0f) {
            _fadeDuration = 0.0f;
        }
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition == SelectableTransition::ColorTint) {
        StartTint(TintFor(colors, state), instant);
    }
}

// Does nothing while inactive; the flags still change, and OnEnable evaluates the state afresh.
// The state is recorded before the transition so that Update doesn't start the same one again and
// restart its fade each frame.
void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    _lastState = CurrentSelectionState();
    DoStateTransition(_lastState, instant);
}

void Selectable::StartTint(const Color& tint, bool instant) {
    if (instant || colors.fadeDuration <= 0.0f) {
        _fadeDuration = 0.0f;
        ApplyTint(tint);
        return;
    }
    // Starts from the tint now on show, so a state change in the middle of a fade continues
    // without a jump.
    _fadeFrom = _appliedTint;
    _fadeTo = tint;
    _fadeElapsed = 0.0f;
    _fadeDuration = colors.fadeDuration;
}

// The tint is the graphic's draw-time factor, so its own colour stays what game code set.
void Selectable::ApplyTint(const Color& tint) {
    Graphic* graphic = targetGraphic.Get();
    // When the target has been replaced, the previous graphic is set back to white, or it would
    // keep the last tint. The swap is noticed at the next tint written, not at the moment of
    // assignment.
    if (graphic != _tintedGraphic.Get()) {
        if (Graphic* old = _tintedGraphic.Get(); old != nullptr) {
            old->SetTint(Color{1.0f, 1.0f, 1.0f, 1.0f});
        }
        _tintedGraphic = graphic;
    }
    _appliedTint = tint;
    if (graphic != nullptr) {
        graphic->SetTint(tint);
    }
}

}  // namespace Engine
