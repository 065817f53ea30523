#pragma once

#include <glm/vec2.hpp>

#include "core/UI/ScrollDirection.h"
#include "engine/ui/ScrollRect.h"

// A scroll rect that passes a drag on to its content only while the pointer is on the allowed
// side of where the drag began.
class CustomScrollRect final : public Engine::ScrollRect {
public:
    ScrollDirection scrollDirection = ScrollDirection::Down;

    void SetDirection(ScrollDirection direction) { scrollDirection = direction; }
    // Screen position of the last drag event passed on.
    const glm::vec2& LastDragPosition() const { return _lastDragPosition; }

    void OnBeginDrag(const Engine::PointerEventData& pointer) override;
    // Compared with the start of the drag, never with the previous event. A direction outside the
    // four is std::out_of_range.
    void OnDrag(const Engine::PointerEventData& pointer) override;

private:
    glm::vec2 _lastDragPosition{0.0f};
    glm::vec2 _initialDragPosition{0.0f};
};
