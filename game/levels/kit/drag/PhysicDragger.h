#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Collider2D;
class TargetJoint2D;
}  // namespace Engine

namespace Plumwick::Tools {

// A scene-wide grabber: a press on a body whose collider carries `dragTag` hangs the grabbed point
// of the body on a spring toward the finger until the press ends. Polls the primary pointer.
class PhysicDragger final : public Engine::Component {
public:
    std::string dragTag = "CustomTag9";
    // Damping ratio of the spring, 0..100.
    float m_Damping = 1.0f;
    // Spring frequency in hertz, 0..100.
    float m_Frequency = 5.0f;

    PhysicDragger() = default;
    // A copy takes the designer's settings only; it holds no grab.
    PhysicDragger(const PhysicDragger& other);

    // The spring of the running grab, if any.
    Engine::TargetJoint2D* Joint() const { return _joint.Get(); }
    Engine::Collider2D* GrabbedCollider() const { return _grabbedCollider.Get(); }

protected:
    void Update() override;

private:
    void Grab(const glm::vec3& worldPoint);
    void Drop();

    Engine::Ref<Engine::TargetJoint2D> _joint;
    Engine::Ref<Engine::Collider2D> _grabbedCollider;
};

}  // namespace Plumwick::Tools
