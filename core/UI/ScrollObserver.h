#pragma once

#include <glm/vec2.hpp>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

// Reports the vertical distance (screen units) each finished drag on its object travelled:
// negative when the pointer ended lower than it started.
class ScrollObserver : public Engine::Component,
                       public Engine::IBeginDragHandler,
                       public Engine::IEndDragHandler {
public:
    // Raised after ScrollEndedLocal, for every observer.
    static Engine::Event<float>& ScrollEndedGlobal();
    Engine::Event<float> ScrollEndedLocal;

    void OnBeginDrag(const Engine::PointerEventData& pointer) override;
    void OnEndDrag(const Engine::PointerEventData& pointer) override;

private:
    glm::vec2 _dragStart{0.0f};
};
