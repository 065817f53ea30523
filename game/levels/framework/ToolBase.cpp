/*
 * Forwards camera and pointer queries to Helpers and prepares the physics components on a tool's
 * own object.
 */
#include "game/levels/framework/ToolBase.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/Helpers.h"

namespace Plumwick::Tools {

Engine::Camera* ToolBase::MainCamera() {
    return Helpers::MainCamera();
}

bool ToolBase::IsMouseOverUI() {
    return Helpers::IsMouseOverUI();
}

glm::vec2 ToolBase::GetMousePosition() {
    return Helpers::GetMousePos();
}

Engine::Collider2D& ToolBase::EnsureTriggerCollider() {
    Engine::SceneObject& object = GetSceneObject();
    Engine::Collider2D* collider = object.GetComponent<Engine::Collider2D>();
    // The lookup asks for the base type, so a collider of another shape is kept and just has its
    // trigger flag set. A second call finds the collider the first one added.
    if (collider == nullptr) {
        collider = &object.AddComponent<Engine::BoxCollider2D>();
    }
    collider->SetIsTrigger(true);
    return *collider;
}

void ToolBase::MakeBodyKinematic() {
    if (auto* body = GetSceneObject().GetComponent<Engine::Rigidbody2D>()) {
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
}

// Unlike MakeBodyKinematic, which changes an existing body and never adds one, this leaves an
// existing body's type alone.
void ToolBase::AddKinematicBodyWhenMissing() {
    Engine::SceneObject& object = GetSceneObject();
    if (object.GetComponent<Engine::Rigidbody2D>() == nullptr) {
        object.AddComponent<Engine::Rigidbody2D>().SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
}

}  // namespace Plumwick::Tools
