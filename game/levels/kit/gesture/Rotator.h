#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Event.h"
#include "game/levels/framework/ToolBase.h"

namespace Plumwick::Tools {

// Turns its object about the screen axis as the finger that pressed it circles around the object's
// position, optionally clamped to [minAngle, maxAngle]. Degrees, counter-clockwise positive.
class Rotator final : public ToolBase,
                      public Engine::IPointerDownHandler,
                      public Engine::IDragHandler,
                      public Engine::IPointerUpHandler {
public:
    // Keep Angle within [minAngle, maxAngle]; with a negative minAngle the angle is first read in
    // -180..180, otherwise it is not wrapped.
    bool clampAngle = true;
    // Limits, -360..360.
    float minAngle = 0.0f;
    float maxAngle = 45.0f;
    // Turn about (0, 0, -1): the object turns the other way for the same finger motion.
    bool reverseRotationAxis = false;

    Engine::Event<> onPress;
    // The new Angle after every counted drag frame.
    Engine::Event<float> onRotate;
    Engine::Event<> onRelease;

    Rotator() = default;
    // A copy takes the designer's settings only.
    Rotator(const Rotator& other);

    float Angle() const { return _angle; }
    float MinAngle() const { return minAngle; }
    float MaxAngle() const { return maxAngle; }

    // Set the object's local rotation to a limit at once; Angle stays and nothing is raised.
    void RotateToMinAngle();
    void RotateToMaxAngle();

    // Editor set-up for scene builders, run once after adding the component: a 2D collider (a box
    // when there is none) marked as a trigger.
    void SetUpCollider();

    void OnPointerDown(const Engine::PointerEventData& pointer) override;
    void OnDrag(const Engine::PointerEventData& pointer) override;
    void OnPointerUp(const Engine::PointerEventData& pointer) override;

protected:
    void Start() override;

private:
    glm::vec3 Axis() const;
    // The object's local rotation as an angle about Axis(), in 0..360.
    float ReadAngle() const;
    void SetRotation(float degrees);
    glm::vec2 PointerOffset() const;

    float _angle = 0.0f;
    glm::vec2 _dragStartVector{0.0f};
};

}  // namespace Plumwick::Tools
