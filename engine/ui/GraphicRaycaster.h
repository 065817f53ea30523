#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/PointerRaycaster.h"
#include "engine/scene/Component.h"

namespace Engine {

class Canvas;
class Graphic;

// Finds the graphics of its canvas under a screen point for pointer routing, topmost (drawn last)
// first: raycast target on, active and enabled, canvas drawn, inside every rect mask above them,
// raycasts allowed by the canvas groups. Registered with PointerRouter while enabled, overlay
// canvases above camera and world ones, then by sorting layer and order.
class GraphicRaycaster final : public Component, public PointerRaycaster {
public:
    ~GraphicRaycaster() override;

    void Raycast(const glm::vec2& screenPosition, std::vector<PointerHit>& hits) override;
    float DragThreshold() const override;

    // The graphics hit, topmost first.
    std::vector<Graphic*> RaycastGraphics(const glm::vec2& screenPosition) const;
    // Where PointerRouter asks this raycaster among the others.
    int Priority() const;
    Canvas* GetCanvas() const;

    // Re-registers when the canvas's sorting changed; the UI pass calls it.
    void RefreshPriority();
    // The enabled raycasters on active objects, in hierarchy order.
    static std::vector<GraphicRaycaster*> Registered();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool _registered = false;
    int _registeredPriority = 0;
};

}  // namespace Engine
