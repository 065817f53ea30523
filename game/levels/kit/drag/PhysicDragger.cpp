/*
 * Lets the pointer pull tagged physics bodies by a temporary spring joint. Each frame Update turns
 * the pointer into a world point and either grabs on press, drops on release, or moves the target
 * of the joint that Grab left in _joint. The joint lives only from Grab to Drop, and its presence
 * is what marks a running pull.
 */
#include "game/levels/kit/drag/PhysicDragger.h"

#include <glm/vec3.hpp>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/Helpers.h"

namespace Plumwick::Tools {

PhysicDragger::PhysicDragger(const PhysicDragger& other)
    : Engine::Component(other),
      dragTag(other.dragTag),
      m_Damping(other.m_Damping),
      m_Frequency(other.m_Frequency) {}

void PhysicDragger::Update() {
    const Engine::Camera* camera = Helpers::MainCamera();
    if (camera == nullptr) {
        return;
    }
    const glm::vec3 world = camera->ScreenToWorldPoint(Engine::Input::MousePosition());
    if (Engine::Input::GetMouseButtonDown(0)) {
        Grab(world);
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        Drop();
    } else if (Engine::TargetJoint2D* joint = _joint.Get()) {
        joint->SetTarget({world.x, world.y});
    }
}

void PhysicDragger::Grab(const glm::vec3& worldPoint) {
    Engine::Collider2D* collider = Engine::Physics2D::OverlapPoint({worldPoint.x, worldPoint.y});
    if (collider == nullptr || collider->GetSceneObject().Tag() != dragTag) {
        return;
    }
    Engine::Log::Info("I am dragged: " + collider->Name());
    // Set before the body check, so a tagged collider without a body is reported as grabbed
    // although no joint exists.
    _grabbedCollider = collider;
    Engine::Rigidbody2D* body = collider->AttachedRigidbody();
    if (body == nullptr) {
        return;
    }
    Engine::TargetJoint2D& joint = body->GetSceneObject().AddComponent<Engine::TargetJoint2D>();
    joint.SetDampingRatio(m_Damping);
    joint.SetFrequency(m_Frequency);
    // The anchor is in the body's local space, so the spring pulls at the pressed point and can
    // turn the body. For an unrotated, unscaled body at (3, 2), a press at (3.5, 2) gives (0.5,
    // 0).
    const glm::vec3 local = body->GetTransform().InverseTransformPoint(worldPoint);
    joint.SetAnchor({local.x, local.y});
    _joint = &joint;
}

// Runs on every release, with or without a grab.
void PhysicDragger::Drop() {
    _grabbedCollider = nullptr;
    if (Engine::TargetJoint2D* joint = _joint.Get()) {
        // Off now, so the spring pulls no more in the steps before the end of the frame.
        joint->SetEnabled(false);
        Engine::Destroy(*joint);
    }
    _joint = nullptr;
}

}  // namespace Plumwick::Tools
