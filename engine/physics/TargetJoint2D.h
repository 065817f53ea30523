#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

class b2MouseJoint;

namespace Engine {

class Rigidbody2D;

// A spring that pulls one point of the body on its object (the anchor, in the object's local space,
// its scale included) towards a world target: the frequency (Hz) sets its stiffness, the damping
// ratio how quickly it settles, and maxForce caps the pull. It needs a Rigidbody2D on the same object
// and acts while both are enabled on an active object. With autoConfigureTarget on (until a target
// is set), the target stands where the anchor is, so the joint pulls nothing until the target is
// moved. A frequency of 0 gives no spring.
class TargetJoint2D final : public Component {
public:
    TargetJoint2D() = default;
    TargetJoint2D(const TargetJoint2D& other);
    ~TargetJoint2D() override;

    const glm::vec2& Anchor() const { return _anchor; }
    void SetAnchor(const glm::vec2& localAnchor);
    const glm::vec2& Target() const { return _target; }
    void SetTarget(const glm::vec2& worldTarget);
    bool AutoConfigureTarget() const { return _autoConfigureTarget; }
    void SetAutoConfigureTarget(bool autoConfigure);
    float Frequency() const { return _frequency; }
    // Negative values are programming errors.
    void SetFrequency(float hertz);
    float DampingRatio() const { return _dampingRatio; }
    void SetDampingRatio(float ratio);
    float MaxForce() const { return _maxForce; }
    void SetMaxForce(float force);
    Rigidbody2D* AttachedRigidbody() const;
    // The pull on the body at the last step.
    glm::vec2 ReactionForce() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class detail::PhysicsWorld2D;

    void Create();
    void DestroyJoint();
    void ApplyTuning();

    glm::vec2 _anchor{0.0f};
    glm::vec2 _target{0.0f};
    bool _autoConfigureTarget = true;
    float _frequency = 5.0f;
    float _dampingRatio = 1.0f;
    float _maxForce = 10000.0f;

    b2MouseJoint* _joint = nullptr;
    bool _wanted = false;
};

}  // namespace Engine
