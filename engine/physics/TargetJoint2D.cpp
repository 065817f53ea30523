/*
 * Pulls a body towards a world point with a Box2D mouse joint held between the physics world's
 * ground body and the body on the same object. Enabling registers the component and tries to build
 * the joint; disabling destroys it and unregisters. Settings live in the component, so they can
 * change while no joint exists, and the setters for target and tuning also update a live one.
 */
#include "engine/physics/TargetJoint2D.h"

#include <stdexcept>

#include "engine/time/Time.h"

#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {
detail::PhysicsWorld2D& World() {
    return detail::PhysicsWorld2D::Get();
}
}  // namespace

// Copies settings only: _joint and _wanted keep their defaults, so two components never own the
// same Box2D joint.
TargetJoint2D::TargetJoint2D(const TargetJoint2D& other)
    : Component(other),
      _anchor(other._anchor),
      _target(other._target),
      _autoConfigureTarget(other._autoConfigureTarget),
      _frequency(other._frequency),
      _dampingRatio(other._dampingRatio),
      _maxForce(other._maxForce) {}

// After OnDisable both conditions are false, so the world is contacted here only if the component
// is still registered or holds a joint.
TargetJoint2D::~TargetJoint2D() {
    if (_wanted || _joint != nullptr) {
        DestroyJoint();
        World().RemoveJoint(*this);
    }
}

void TargetJoint2D::OnEnable() {
    _wanted = true;
    World().AddJoint(*this);
    World().SyncTransforms();
    Create();
    if (_joint == nullptr) {
        Log::Warning(GetSceneObject().Name() + ": TargetJoint2D needs an enabled Rigidbody2D on its object");
    }
}

void TargetJoint2D::OnDisable() {
    _wanted = false;
    DestroyJoint();
    World().RemoveJoint(*this);
}

void TargetJoint2D::OnDestroy() {
    OnDisable();
}

Rigidbody2D* TargetJoint2D::AttachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

void TargetJoint2D::Create() {
    if (_joint != nullptr) {
        return;
    }
    Rigidbody2D* body = AttachedRigidbody();
    // Leaves _joint null without an error. The body's simulated flag is not tested here.
    if (body == nullptr || body->_body == nullptr || !body->_active) {
        return;
    }
    b2Body& b = *body->_body;
    World().SyncBody(*body);
    const glm::vec3 anchor = GetTransform().TransformPoint(glm::vec3(_anchor, 0.0f));
    b2MouseJointDef def;
    def.bodyA = &World().Ground();
    def.bodyB = &b;
    // A mouse joint anchors the body where its target first stands.
    def.target.Set(anchor.x, anchor.y);
    def.maxForce = _maxForce;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2LinearStiffness(def.stiffness, def.damping, _frequency, _dampingRatio, def.bodyA, def.bodyB);
    _joint = static_cast<b2MouseJoint*>(World().World().CreateJoint(&def));
    // With the anchor at (2, 3) and a stored target of (5, 3), the joint is made at (2, 3) and
    // then retargeted, so it pulls along +x.
    if (_autoConfigureTarget) {
        _target = glm::vec2(def.target.x, def.target.y);
    } else {
        _joint->SetTarget(b2Vec2(_target.x, _target.y));
    }
}

void TargetJoint2D::DestroyJoint() {
    if (_joint != nullptr) {
        b2Joint* joint = _joint;
        _joint = nullptr;
        World().World().DestroyJoint(joint);
    }
}

// Stiffness and damping depend on the bodies' masses as well as the settings, so both are
// recomputed together.
void TargetJoint2D::ApplyTuning() {
    if (_joint == nullptr) {
        return;
    }
    float stiffness = 0.0f;
    float damping = 0.0f;
    b2LinearStiffness(stiffness, damping, _frequency, _dampingRatio, _joint->GetBodyA(), _joint->GetBodyB());
    _joint->SetStiffness(stiffness);
    _joint->SetDamping(damping);
    _joint->SetMaxForce(_maxForce);
}

// With auto-configure on, rebuilding also moves _target to the new anchor point.
void TargetJoint2D::SetAnchor(const glm::vec2& localAnchor) {
    _anchor = localAnchor;
    if (_joint != nullptr) {
        // Box2D fixes the anchor when the joint is made.
        DestroyJoint();
        Create();
    }
}

// Clearing the flag makes a later Create keep this target instead of replacing it with the anchor.
void TargetJoint2D::SetTarget(const glm::vec2& worldTarget) {
    _target = worldTarget;
    _autoConfigureTarget = false;
    if (_joint != nullptr) {
        _joint->SetTarget(b2Vec2(worldTarget.x, worldTarget.y));
    }
}

// Takes effect when a joint is next created; a live joint keeps its target.
void TargetJoint2D::SetAutoConfigureTarget(bool autoConfigure) {
    _autoConfigureTarget = autoConfigure;
}

void TargetJoint2D::SetFrequency(float hertz) {
    // The negated test also rejects NaN, before any state changes.
    if (!(hertz >= 0.0f)) {
        throw std::invalid_argument("TargetJoint2D::SetFrequency: hertz must not be negative");
    }
    _frequency = hertz;
    ApplyTuning();
}

void TargetJoint2D::SetDampingRatio(float ratio) {
    if (!(ratio >= 0.0f)) {
        throw std::invalid_argument("TargetJoint2D::SetDampingRatio: ratio must not be negative");
    }
    _dampingRatio = ratio;
    ApplyTuning();
}

void TargetJoint2D::SetMaxForce(float force) {
    if (!(force >= 0.0f)) {
        throw std::invalid_argument("TargetJoint2D::SetMaxForce: force must not be negative");
    }
    _maxForce = force;
    ApplyTuning();
}

glm::vec2 TargetJoint2D::ReactionForce() const {
    if (_joint == nullptr) {
        return glm::vec2(0.0f);
    }
    // Box2D multiplies the step's impulse by this inverse step time: an impulse of 2 over 0.02 s
    // reads as 100.
    const b2Vec2 force = _joint->GetReactionForce(1.0f / Time::FixedDeltaTime());
    return {force.x, force.y};
}

}  // namespace Engine
