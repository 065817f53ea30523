#pragma once

#include <glm/vec3.hpp>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Event.h"
#include "game/levels/framework/ToolBase.h"

namespace Plumwick::Tools {

// Scales its object with two fingers between scaleMin and scaleMax once the object's collider is
// pressed, and reports the scale as a fraction of that range every frame two fingers are down.
class Pincher final : public ToolBase, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    // Smallest and largest x and y scale.
    float scaleMin = 0.5f;
    float scaleMax = 1.5f;
    // (scale x - scaleMin) / (scaleMax - scaleMin).
    Engine::Event<float> onPinch;
    Engine::Event<> onPressed;
    Engine::Event<> onReleased;

    Pincher() = default;
    // A copy takes the designer's settings only: not pressed.
    Pincher(const Pincher& other) : ToolBase(other), scaleMin(other.scaleMin), scaleMax(other.scaleMax) {}

    bool IsPressing() const { return _isPressing; }

    // Editor set-up for scene builders, run once after adding the component: a 2D collider (a box
    // when there is none) marked as a trigger, and an existing 2D rigid body made kinematic.
    void SetUpCollider();

    void OnPointerDown(const Engine::PointerEventData& pointer) override;
    void OnPointerUp(const Engine::PointerEventData& pointer) override;

protected:
    void Update() override;

private:
    void TakeBaseline(float fingersDistance);

    bool _isPressing = false;
    // Screen pixels.
    float _initialFingersDistance = 0.0f;
    glm::vec3 _initialScale{1.0f};
};

}  // namespace Plumwick::Tools
