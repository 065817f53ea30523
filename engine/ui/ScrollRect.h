#pragma once

#include <glm/vec2.hpp>

#include "engine/input/PointerHandlers.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandlers.h"

namespace Engine {

class Camera;
class RectTransform;

// The listeners of a scroll rect's position; each gets the normalized position.
class ScrollRectEvent final : public UiEvent<glm::vec2> {};

// A drag area that moves its content inside its viewport, with rubber-band edges, inertia after
// a fling and clamping, on unscaled time. Subclasses may wrap the drag handlers (pass a drag on
// only in one direction).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // The visible area; the scroll rect's own rect when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back inside the viewport.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of the velocity kept after one second.
    float decelerationRate = 0.135f;
    // Content units per unit of wheel scroll.
    float scrollSensitivity = 1.0f;
    ScrollRectEvent onValueChanged;

    // Content units per second along each axis.
    glm::vec2 Velocity() const { return _velocity; }
    void SetVelocity(const glm::vec2& velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = glm::vec2(0.0f); }

    // 0 at the left (bottom) end of the content, 1 at the right (top) end.
    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(const glm::vec2& position);
    float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);

    RectTransform& ViewRect() const;
    bool IsDragging() const { return _dragging; }

    void OnInitializePotentialDrag(const PointerEventData& pointer) override;
    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;
    void OnScroll(const PointerEventData& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Springs back, glides and reports the position once a frame, after the frame's moves.
    void LateUpdate() override;

    void SetContentAnchoredPosition(glm::vec2 position);

private:
    void UpdateBounds();
    Bounds ContentBoundsInView() const;
    glm::vec2 CalculateOffset(const glm::vec2& delta) const;
    float NormalizedOnAxis(int axis);
    void SetNormalizedOnAxis(float value, int axis);
    // A vector of the view's local space in the content's parent space.
    glm::vec2 ViewToContentParent(const glm::vec2& delta) const;
    const Camera* EventCamera() const;
    void UpdatePrevData();

    glm::vec2 _pointerStartLocalCursor{0.0f};
    glm::vec2 _contentStartPosition{0.0f};
    Bounds _viewBounds;
    Bounds _contentBounds;
    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    glm::vec2 _prevPosition{0.0f};
    Bounds _prevViewBounds;
    Bounds _prevContentBounds;
    bool _hasPrevData = false;
};

}  // namespace Engine
