/*
 * Filters drag events by direction before the base scroll rect sees them; OnBeginDrag always
 * passes through and records the reference point that OnDrag measures from.
 */
#include "core/UI/CustomScrollRect.h"

#include <stdexcept>

void CustomScrollRect::OnBeginDrag(const Engine::PointerEventData& pointer) {
    Engine::ScrollRect::OnBeginDrag(pointer);
    _lastDragPosition = pointer.position;
    _initialDragPosition = pointer.position;
}

void CustomScrollRect::OnDrag(const Engine::PointerEventData& pointer) {
    // For Down, a drag begun at y 500 passes at 450 and is held back at 520. Moving back from 400
    // to 450 still passes, being below the start.
    const glm::vec2 moved = pointer.position - _initialDragPosition;
    bool allowed = false;
    switch (scrollDirection) {
        case ScrollDirection::Up:
            allowed = moved.y > 0.0f;
            break;
        case ScrollDirection::Down:
            allowed = moved.y < 0.0f;
            break;
        case ScrollDirection::Left:
            allowed = moved.x > 0.0f;
            break;
        case ScrollDirection::Right:
            allowed = moved.x < 0.0f;
            break;
        default:
            throw std::out_of_range("scrollDirection: not a scroll direction");
    }
    if (allowed) {
        Engine::ScrollRect::OnDrag(pointer);
        _lastDragPosition = pointer.position;
    }
}
