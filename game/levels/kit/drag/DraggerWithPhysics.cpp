/*
 * Drags a physics body after the pointer by setting its velocity instead of its position, so
 * contacts still act on it. Awake caches the components and the bounds box that the drag relies
 * on. Update then works around _isDragging: a press on the collider starts a drag, holding moves
 * _targetPosition, and release ends it, while Steer pulls the body toward the target. SetActive
 * and ForceDragStop leave through the same EndDrag, so velocity, sorting order and event are
 * handled alike.
 */
#include "game/levels/kit/drag/DraggerWithPhysics.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Plumwick::Tools {

DraggerWithPhysics::DraggerWithPhysics(const DraggerWithPhysics& other)
    : ToolBase(other),
      dragType(other.dragType),
      dragSpeed(other.dragSpeed),
      dragDamping(other.dragDamping),
      useBounds(other.useBounds),
      boundsCollider(other.boundsCollider),
      linearDrag(other.linearDrag),
      angularDrag(other.angularDrag),
      freezeRotation(other.freezeRotation),
      moveFrontOnDrag(other.moveFrontOnDrag),
      frontSortingOrder(other.frontSortingOrder),
      useFingerOffset(other.useFingerOffset),
      fingerOffset(other.fingerOffset) {}

void DraggerWithPhysics::Awake() {
    Engine::SceneObject& object = GetSceneObject();
    _body = object.GetComponent<Engine::Rigidbody2D>();
    _collider = object.GetComponent<Engine::Collider2D>();
    _spriteRenderer = object.GetComponent<Engine::SpriteRenderer>();
    if (Engine::Rigidbody2D* body = _body.Get()) {
        SetUpBody(*body);
    }
    UpdateBounds();
    if (const Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        // Read once here: EndDrag goes back to this value, not to an order set later.
        _originalSortingOrder = sprite->SortingOrder();
    }
}

// Shared by Awake and SetUpComponents. Without gravity a released body does not fall, and the
// damping slows it down. With freezeRotation off, the body's own rotation setting is left as it
// is.
void DraggerWithPhysics::SetUpBody(Engine::Rigidbody2D& body) const {
    body.SetBodyType(Engine::RigidbodyType2D::Dynamic);
    body.SetLinearDamping(linearDrag);
    body.SetAngularDamping(angularDrag);
    body.SetGravityScale(0.0f);
    if (freezeRotation) {
        body.SetFreezeRotation(true);
    }
}

void DraggerWithPhysics::Update() {
    if (!isActive) {
        return;
    }
    if (Engine::Input::GetMouseButtonDown(0)) {
        TryStartDrag();
    } else if (Engine::Input::GetMouseButton(0) && _isDragging) {
        FollowFinger();
    } else if (Engine::Input::GetMouseButtonUp(0) && _isDragging) {
        EndDrag();
    }
    // Tested after the input, so the press frame already steers and raises onDragging after
    // onDragStarted, while the release frame does neither.
    if (_isDragging) {
        Steer();
        onDragging.Invoke();
    }
}

glm::vec3 DraggerWithPhysics::FingerWorldPoint() const {
    const Engine::Camera* camera = MainCamera();
    if (camera == nullptr) {
        return glm::vec3(0.0f);
    }
    // The plane z = 0 for a camera on the negative z axis.
    return camera->ScreenToWorldPoint(Engine::Input::MousePosition(), -camera->GetTransform().Position().z);
}

void DraggerWithPhysics::TryStartDrag() {
    const Engine::Collider2D* collider = _collider.Get();
    Engine::Rigidbody2D* body = _body.Get();
    if (IsMouseOverUI() || collider == nullptr || body == nullptr) {
        return;
    }
    const glm::vec3 finger = FingerWorldPoint();
    if (!collider->OverlapPoint({finger.x, finger.y})) {
        return;
    }
    _isDragging = true;
    const glm::vec2 position = body->Position();
    // Keeps the grabbed spot under the finger: body at (2, 1) and finger at (2.5, 1) give (-0.5,
    // 0), so a finger at (4, 1) later targets (3.5, 1).
    _dragOffset = glm::vec3(position, 0.0f) - finger;
    if (useFingerOffset) {
        _dragOffset += fingerOffset;
    }
    // Starts on the body itself, so the first Steer asks for no movement; FollowFinger takes over
    // on the next held frame.
    _targetPosition = glm::vec3(position, 0.0f);
    body->SetVelocity({0.0f, 0.0f});
    body->SetAngularVelocity(0.0f);
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get(); moveFrontOnDrag && sprite != nullptr) {
        sprite->SetSortingOrder(frontSortingOrder);
    }
    onDragStarted.Invoke();
}

void DraggerWithPhysics::FollowFinger() {
    const Engine::Rigidbody2D* body = _body.Get();
    if (body == nullptr) {
        return;
    }
    const glm::vec2 position = body->Position();
    _targetPosition = FingerWorldPoint() + _dragOffset;
    // The locked axis takes the body's current coordinate, not the one at the press, so a body
    // pushed sideways by a contact is not pulled back.
    if (dragType == DragType::Vertical) {
        _targetPosition.x = position.x;
    } else if (dragType == DragType::Horizontal) {
        _targetPosition.y = position.y;
    }
    // The target is clamped, not the body: a fast body may overshoot before it is pulled back.
    if (useBounds && boundsCollider) {
        // The box limits the body's position, not its edges. It is the one cached by UpdateBounds,
        // so a bounds collider that moves or resizes needs another call.
        const glm::vec3 low = _bounds.Min();
        const glm::vec3 high = _bounds.Max();
        _targetPosition.x = std::clamp(_targetPosition.x, low.x, high.x);
        _targetPosition.y = std::clamp(_targetPosition.y, low.y, high.y);
    }
}

// The flag is cleared first, so a listener of onDragEnded that calls ForceDragStop does not end
// the drag twice. The body keeps half its speed and glides on: (8, 0) becomes (4, 0).
void DraggerWithPhysics::EndDrag() {
    _isDragging = false;
    if (Engine::Rigidbody2D* body = _body.Get()) {
        body->SetVelocity(body->Velocity() * 0.5f);
    }
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get(); moveFrontOnDrag && sprite != nullptr) {
        sprite->SetSortingOrder(_originalSortingOrder);
    }
    onDragEnded.Invoke();
}

void DraggerWithPhysics::Steer() {
    Engine::Rigidbody2D* body = _body.Get();
    if (body == nullptr) {
        return;
    }
    // Once per frame, not scaled by the frame time.
    const glm::vec2 velocity = body->Velocity();
    // One unit from the target at dragSpeed 20 wants a speed of 20; a resting body with
    // dragDamping 0.9 gets 18 in this frame. The wanted speed shrinks with the distance, so the
    // body slows as it arrives.
    const glm::vec2 desired = (glm::vec2(_targetPosition) - body->Position()) * dragSpeed;
    body->SetVelocity(velocity + (desired - velocity) * std::clamp(dragDamping, 0.0f, 1.0f));
}

void DraggerWithPhysics::SetActive(bool active) {
    isActive = active;
    if (!active && _isDragging) {
        EndDrag();
    }
}

void DraggerWithPhysics::ForceDragStop() {
    if (_isDragging) {
        EndDrag();
    }
}

// Null keeps the current collider and only refreshes the box. As a trigger the collider does not
// push out the bodies that move inside it.
void DraggerWithPhysics::UpdateBounds(Engine::Collider2D* newBoundsCollider) {
    if (newBoundsCollider != nullptr) {
        boundsCollider = newBoundsCollider;
    }
    if (Engine::Collider2D* collider = boundsCollider.Get()) {
        _bounds = collider->GetBounds();
        collider->SetIsTrigger(true);
        collider->GetSceneObject().SetLayer(Engine::LayerNameToLayer(IGNORE_RAYCAST_LAYER));
    }
}

void DraggerWithPhysics::SetUpComponents() {
    Engine::SceneObject& object = GetSceneObject();
    if (object.GetComponent<Engine::Collider2D>() == nullptr) {
        object.AddComponent<Engine::BoxCollider2D>().SetIsTrigger(false);
    }
    Engine::Rigidbody2D* body = object.GetComponent<Engine::Rigidbody2D>();
    if (body == nullptr) {
        body = &object.AddComponent<Engine::Rigidbody2D>();
    }
    SetUpBody(*body);
    // Steering can make the body fast; continuous detection keeps it from passing through thin
    // colliders between two physics steps.
    body->SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
}

// Only stores the collider: useBounds stays as set, and the box is not cached until UpdateBounds
// runs, as Awake does.
bool DraggerWithPhysics::UsePageDragBounds() {
    Engine::SceneObject* bounds = Engine::SceneObject::Find(PAGE_DRAG_BOUNDS_NAME);
    Engine::Collider2D* collider = bounds != nullptr ? bounds->GetComponent<Engine::Collider2D>() : nullptr;
    if (collider == nullptr) {
        Engine::Log::Error(std::string("Add an object named \"") + PAGE_DRAG_BOUNDS_NAME +
                           "\" with a 2D collider to the level scene: it bounds the drag of " +
                           GetSceneObject().Name() + ".");
        return false;
    }
    boundsCollider = collider;
    Engine::Log::Info("PageDragBounds set successfully!");
    return true;
}

// The three collision handlers pass contacts on whether or not a drag runs or the tool is active.
void DraggerWithPhysics::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    onCollisionEnter.Invoke(collision);
}

void DraggerWithPhysics::OnCollisionStay2D(const Engine::Collision2D& collision) {
    onCollisionStay.Invoke(collision);
}

void DraggerWithPhysics::OnCollisionExit2D(const Engine::Collision2D& collision) {
    onCollisionExit.Invoke(collision);
}

}  // namespace Plumwick::Tools
