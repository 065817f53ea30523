/*
 * Moves a content rectangle within a view rectangle in response to drags, wheel scrolls, leftover
 * velocity and normalized positions set from code. Both rectangles are kept as bounds in the
 * view's local space, and CalculateOffset measures from them how far the content has left an edge.
 * Those bounds are cached, so UpdateBounds has to run before anything reads them. The drag
 * handlers place the content relative to where the drag began, while LateUpdate springs or glides
 * it once the drag is over. LateUpdate also compares position and bounds with the last snapshot
 * and invokes onValueChanged when they differ.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

namespace {

// Gaps this small count as rounding error. Without the margin LateUpdate could keep correcting
// content that already rests on an edge.
constexpr float EDGE_TOLERANCE = 0.001f;
// Speeds below this many units a second count as stopped.
constexpr float REST_SPEED = 1.0f;
// How much of the pull past an edge the content follows, against the view size.
constexpr float RUBBER_FACTOR = 0.55f;

// Turns a raw pull past an edge into a damped one with the same sign. For a positive view size the
// result grows with the pull but stays below the view size: a pull of 100 in a view of 100 gives
// (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / (std::abs(overStretching) * RUBBER_FACTOR / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

// Falls back from the viewport to this object's own rect, and adds a RectTransform when there is
// none. A const call can therefore still change the scene object.
RectTransform& ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get(); view != nullptr) {
        return *view;
    }
    RectTransform* own = GetComponent<RectTransform>();
    if (own == nullptr) {
        own = &GetSceneObject().AddComponent<RectTransform>();
    }
    return *own;
}

const Camera* ScrollRect::EventCamera() const {
    const Canvas* canvas = Canvas::FindFor(GetTransform());
    return canvas != nullptr ? canvas->RootCanvas().EventCamera() : nullptr;
}

glm::vec2 ScrollRect::NormalizedPosition() {
    return {NormalizedOnAxis(0), NormalizedOnAxis(1)};
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition() {
    return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 0);
}
float ScrollRect::VerticalNormalizedPosition() {
    return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 1);
}

// Gives the share of the hidden length that lies before the view's minimum edge. With a view from
// 0 to 100 and content of size 300 starting at -50, it is (0 + 50) / 200 = 0.25. Content pulled
// past an edge reads below 0 or above 1.
float ScrollRect::NormalizedOnAxis(int axis) {
    UpdateBounds();
    const float contentSize = _contentBounds.Size()[axis];
    const float viewSize = _viewBounds.Size()[axis];
    const float viewMin = _viewBounds.Min()[axis];
    const float contentMin = _contentBounds.Min()[axis];
    // Content that fits has no scroll range: it reads as one end or the other.
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
        return viewMin > contentMin ? 1.0f : 0.0f;
    }
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// The inverse of NormalizedOnAxis: 0.25 with a hidden length of 200 and a view minimum of 0 puts
// the content's minimum at -50. The value isn't clamped, and the horizontal and vertical flags
// aren't consulted, because the position is written directly.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* target = content.Get();
    if (target == nullptr) {
        return;
    }
    UpdateBounds();
    const float hiddenLength = _contentBounds.Size()[axis] - _viewBounds.Size()[axis];
    const float contentMinWanted = _viewBounds.Min()[axis] - value * hiddenLength;
    glm::vec2 shift(0.0f);
    shift[axis] = contentMinWanted - _contentBounds.Min()[axis];
    const glm::vec2 move = ViewToContentParent(shift);
    // Moves of a hundredth of a unit or less are dropped, and the velocity then stays as it was.
    // Both axes are tested because a rotated parent can turn a shift along one axis into a move
    // along the other.
    if (std::abs(move[axis]) > 0.01f || std::abs(move[1 - axis]) > 0.01f) {
        target->SetAnchoredPosition(target->AnchoredPosition() + move);
        // Stops the glide on this axis only, so that it doesn't carry the content away from the
        // position just set.
        _velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

glm::vec2 ScrollRect::ViewToContentParent(const glm::vec2& delta) const {
    const RectTransform* target = content.Get();
    const Transform* parent = target != nullptr ? target->GetTransform().Parent() : nullptr;
    const Transform& view = ViewRect().GetTransform();
    if (parent == nullptr || parent == &view) {
        return delta;
    }
    // Converts the origin and the tip of the vector and subtracts them, which cancels translation
    // and leaves rotation and scale. If the content's parent is scaled by 2 relative to the view,
    // a delta of 10 becomes 5.
    const glm::vec3 a = parent->InverseTransformPoint(view.TransformPoint(glm::vec3(0.0f)));
    const glm::vec3 b = parent->InverseTransformPoint(view.TransformPoint(glm::vec3(delta, 0.0f)));
    return {b.x - a.x, b.y - a.y};
}

// Stops a running glide. An elastic pull back to the edge still goes on until the drag begins,
// since LateUpdate also acts on the offset alone.
void ScrollRect::OnInitializePotentialDrag(const PointerEventData& /*pointer*/) {
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(const PointerEventData& pointer) {
    RectTransform* target = content.Get();
    if (!IsActiveAndEnabled() || target == nullptr) {
        return;
    }
    UpdateBounds();
    _pointerStartLocalCursor = glm::vec2(0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), pointer.position, EventCamera(),
                                                             _pointerStartLocalCursor);
    // OnDrag adds the whole pointer travel to this start position instead of summing steps, so
    // neither rounding nor the rubber band's damping accumulates over a drag.
    _contentStartPosition = target->AnchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& pointer) {
    RectTransform* target = content.Get();
    if (!_dragging || !IsActiveAndEnabled() || target == nullptr) {
        return;
    }
    glm::vec2 localCursor(0.0f);
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), pointer.position, EventCamera(),
                                                                  localCursor)) {
        return;
    }
    UpdateBounds();
    const glm::vec2 pointerDelta = ViewToContentParent(localCursor - _pointerStartLocalCursor);
    glm::vec2 position = _contentStartPosition + pointerDelta;
    // The cached bounds describe the content where it is now, so the wanted position is passed as
    // a difference from the current one.
    const glm::vec2 offset = CalculateOffset(position - target->AnchoredPosition());
    // The full correction first puts the content exactly on the edge, and the elastic case then
    // gives part of the pull back. Pulled 100 past the edge of a view of 100, the offset is -100
    // and the subtraction adds about 35.5 again.
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Past an edge the content follows the finger less and less.
        if (offset.x != 0.0f) {
            position.x -= RubberDelta(offset.x, _viewBounds.Size().x);
        }
        if (offset.y != 0.0f) {
            position.y -= RubberDelta(offset.y, _viewBounds.Size().y);
        }
    }
    SetContentAnchoredPosition(position);
}

// The velocity gathered while dragging is kept, and LateUpdate glides on with it if inertia is on.
void ScrollRect::OnEndDrag(const PointerEventData& /*pointer*/) {
    _dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& pointer) {
    RectTransform* target = content.Get();
    if (!IsActiveAndEnabled() || target == nullptr) {
        return;
    }
    UpdateBounds();
    // Wheel up shows what lies above: the content moves down.
    glm::vec2 delta(pointer.delta.x, -pointer.delta.y);
    // With a single scrolling axis, the stronger wheel direction drives it. If only vertical is
    // on, a delta of (3, -1) becomes (0, 3).
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    glm::vec2 position = target->AnchoredPosition() + delta * scrollSensitivity;
    // Only Clamped stops at the edge here. Elastic content may overshoot, and LateUpdate brings it
    // back.
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - target->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// Drops the old snapshot, so changes made while disabled aren't reported as scrolling.
void ScrollRect::OnEnable() {
    _hasPrevData = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = glm::vec2(0.0f);
}

void ScrollRect::LateUpdate() {
    RectTransform* target = content.Get();
    if (target == nullptr) {
        return;
    }
    UpdateBounds();
    const float deltaTime = Time::UnscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (deltaTime > 0.0f && !_dragging && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
        const glm::vec2 current = target->AnchoredPosition();
        glm::vec2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            // SmoothDamp aims at the edge and updates the speed it is given, so a fling that runs
            // past the edge passes its velocity on to the spring. Each axis chooses for itself:
            // one can spring while the other glides.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = _velocity[axis];
                position[axis] =
                    Mathf::SmoothDamp(current[axis], current[axis] + offset[axis], speed, elasticity,
                                      std::numeric_limits<float>::infinity(), deltaTime);
                if (std::abs(speed) < REST_SPEED) {
                    speed = 0.0f;
                }
                _velocity[axis] = speed;
            } else if (inertia) {
                // Raising the rate to the elapsed time makes the decay independent of frame rate.
                // At 0.135, two steps of half a second keep about 0.367 each, which again
                // multiplies to 0.135.
                _velocity[axis] *= std::pow(decelerationRate, deltaTime);
                if (std::abs(_velocity[axis]) < REST_SPEED) {
                    _velocity[axis] = 0.0f;
                }
                position[axis] += _velocity[axis] * deltaTime;
            } else {
                _velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - current);
        }
        SetContentAnchoredPosition(position);
    }
    if (_dragging && inertia && deltaTime > 0.0f) {
        const glm::vec2 newVelocity = (target->AnchoredPosition() - _prevPosition) / deltaTime;
        // Blends towards the latest drag speed rather than adopting it: a frame of 0.02 s takes 20
        // percent of the difference, and one of 0.1 s or longer takes all of it. Holding the
        // pointer still before release lets the velocity fade, which weakens the fling.
        const float t = std::min(1.0f, deltaTime * 10.0f);
        _velocity = _velocity + (newVelocity - _velocity) * t;
    }
    if (!_hasPrevData || !(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) ||
        target->AnchoredPosition() != _prevPosition) {
        // The first frame only records where things are.
        if (_hasPrevData) {
            onValueChanged.Invoke(NormalizedPosition());
        }
        // Taken after the listeners are invoked, so the recorded position includes a move made
        // during that call.
        UpdatePrevData();
    }
}

// Drag, wheel and glide write through here, which is where a switched-off axis is held at its
// current position.
void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* target = content.Get();
    if (target == nullptr) {
        return;
    }
    const glm::vec2 current = target->AnchoredPosition();
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position != current) {
        target->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::UpdateBounds() {
    const Rect viewRect = ViewRect().GetRect();
    _viewBounds = Bounds(glm::vec3(viewRect.Center(), 0.0f), glm::vec3(viewRect.Size(), 0.0f));
    _contentBounds = ContentBoundsInView();
    const RectTransform* target = content.Get();
    if (target == nullptr) {
        return;
    }
    // Content smaller than the view is treated as view-sized, placed by its pivot.
    glm::vec3 size = _contentBounds.Size();
    glm::vec3 center = _contentBounds.center;
    const glm::vec2 pivot = target->Pivot();
    const glm::vec3 excess = _viewBounds.Size() - size;
    // The content's own pivot decides which side stays put as the bounds grow. With a view 100
    // wide, content from 0 to 60 and a pivot of 0, the center moves from 30 to 50 and the bounds
    // become 0 to 100, so the left edge is kept. A pivot of 1 keeps the right edge.
    if (excess.x > 0.0f) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = _viewBounds.Size().x;
    }
    if (excess.y > 0.0f) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = _viewBounds.Size().y;
    }
    _contentBounds = Bounds(center, size);
}

Bounds ScrollRect::ContentBoundsInView() const {
    const RectTransform* target = content.Get();
    if (target == nullptr) {
        return Bounds();
    }
    const Transform& view = ViewRect().GetTransform();
    const auto corners = target->GetWorldCorners();
    // Starting from a real corner instead of zero keeps the view's origin out of the box. Testing
    // every corner gives an upright box even if the content is rotated against the view.
    glm::vec3 min = view.InverseTransformPoint(corners[0]);
    glm::vec3 max = min;
    for (const glm::vec3& corner : corners) {
        const glm::vec3 local = view.InverseTransformPoint(corner);
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    min.z = max.z = 0.0f;
    Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

// Returns what must be added to the content, once moved by delta, to bring it back to the edge it
// left. With a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap at the left
// and gives -20. UpdateBounds makes the content at least as large as the view, so no axis has a
// gap at both ends.
glm::vec2 ScrollRect::CalculateOffset(const glm::vec2& delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const glm::vec3 viewMin = _viewBounds.Min();
    const glm::vec3 viewMax = _viewBounds.Max();
    glm::vec3 min = _contentBounds.Min();
    glm::vec3 max = _contentBounds.Max();
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = viewMax.x - max.x;
        const float minOffset = viewMin.x - min.x;
        if (minOffset < -EDGE_TOLERANCE) {
            offset.x = minOffset;
        } else if (maxOffset > EDGE_TOLERANCE) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewMax.y - max.y;
        const float minOffset = viewMin.y - min.y;
        if (maxOffset > EDGE_TOLERANCE) {
            offset.y = maxOffset;
        } else if (minOffset < -EDGE_TOLERANCE) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::UpdatePrevData() {
    const RectTransform* target = content.Get();
    _prevPosition = target != nullptr ? target->AnchoredPosition() : glm::vec2(0.0f);
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    _hasPrevData = true;
}

}  // namespace Engine
