/*
 * Turns pointer events on an object into a drag, with an optional glide back to a return point. A
 * press fixes the grab offset, each drag event moves the transform or the 2D body to the finger
 * plus that offset, and a release ends the drag and may schedule the glide. The dragging flag
 * gates all three steps, while a second flag freezes a drag that was switched off midway.
 * Subclasses settle the differences through the policy methods, and listeners follow along through
 * the events.
 */
#include "game/levels/kit/drag/DraggerBase.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"

namespace Plumwick::Tools {

DraggerBase::DraggerBase(const DraggerBase& other)
    : ToolBase(other),
      dragType(other.dragType),
      isBoundDrag(other.isBoundDrag),
      dragBoundsCollider(other.dragBoundsCollider),
      autoResetPositionOnRelease(other.autoResetPositionOnRelease),
      autoResetSpace(other.autoResetSpace),
      autoResetDuration(other.autoResetDuration),
      moveFrontOnDrag(other.moveFrontOnDrag),
      moveFrontZ(other.moveFrontZ),
      useFingerOffset(other.useFingerOffset),
      useRigidbody2D(other.useRigidbody2D) {}

void DraggerBase::Awake() {
    // The body is looked up only here, so switching useRigidbody2D on after Awake leaves the
    // reference empty.
    if (useRigidbody2D) {
        _body = GetSceneObject().GetComponent<Engine::Rigidbody2D>();
    }
    // The return point is where the object was placed in the scene.
    UpdateAutoResetPosition();
    UpdateDragBounds();
}

void DraggerBase::Update() {
    // A drag switched off while held stays frozen until its press ends; it never resumes.
    if (_isDragging && !isActive) {
        // Checking each frame catches a switch-off that happens while the finger rests and no drag
        // event arrives.
        _isDragSuspended = true;
    }
}

void DraggerBase::OnDisable() {
    // A disabled component hears no release, so the drag ends here rather than going stale.
    if (_isDragging) {
        EndDragQuietly();
    }
}

void DraggerBase::OnDestroy() {
    // The tween's completion callback captures this object, so the tween must not outlive it.
    _resetTween.Kill();
}

void DraggerBase::OnPointerDown(const Engine::PointerEventData& /*pointer*/) {
    // A second press during a drag is refused, so it cannot replace the grab offset.
    if (!isActive || _isDragging || !AcceptsPointer()) {
        return;
    }
    HandleDragStart(GetFormattedMousePosition());
}

void DraggerBase::OnDrag(const Engine::PointerEventData& /*pointer*/) {
    if (_isDragging && !isActive) {
        _isDragSuspended = true;
    }
    if (!isActive || !_isDragging || _isDragSuspended || !AcceptsPointer()) {
        return;
    }
    HandleDrag(GetFormattedMousePosition());
}

void DraggerBase::OnPointerUp(const Engine::PointerEventData& /*pointer*/) {
    if (!_isDragging) {
        return;
    }
    if (!isActive) {
        // Switched off during the drag: the drag ends with its press, raising nothing, so the next
        // press starts afresh instead of being refused and dragged by the old grab offset.
        EndDragQuietly();
        return;
    }
    // A suspended drag that was switched back on before the release also ends here, with its event
    // and possible glide; only its movement was stopped.
    HandleDragEnd(true);
}

void DraggerBase::HandleDragStart(const glm::vec3& formattedPoint) {
    // A glide or animation still running would pull the object away from the finger, so both stop
    // before the start position is read.
    _resetTween.Kill();
    Engine::SceneObject& object = GetSceneObject();
    if (auto* trigger = object.GetComponent<AnimationTrigger>()) {
        trigger->StopAnimation(false);
    }
    glm::vec3 start = GetTransform().Position();
    if (moveFrontOnDrag) {
        start.z = moveFrontZ;
    }
    // Keeps the object from jumping to the finger: grabbed at x = 1.5 while standing at x = 2, it
    // stays 0.5 to the right of the finger. The formatted point holds 0 on z and on a locked axis,
    // so there the offset carries the object's own coordinate, or moveFrontZ, and the target keeps
    // it.
    _dragOffset = start - formattedPoint;
    if (useFingerOffset) {
        _dragOffset += FingerOffsetValue();
    }
    if (useRigidbody2D && _body) {
        // Speed left from before the grab would otherwise keep carrying the body during the drag.
        _body->SetVelocity({0.0f, 0.0f});
        _body->SetAngularVelocity(0.0f);
    }
    _isDragging = true;
    _isDragSuspended = false;
    onDragStarted.Invoke();
}

void DraggerBase::HandleDrag(const glm::vec3& formattedPoint) {
    glm::vec3 target = formattedPoint + _dragOffset;
    const bool hasBody = static_cast<bool>(_body);
    // Without a body, a variant that requires one stays in body mode and moves nothing, while the
    // other falls back to moving the transform. onDrag is raised either way.
    const bool bodyMove = useRigidbody2D && (hasBody || RequiresBodyForBodyMove());
    if ((!bodyMove || ClampsBeforeBodyMove()) && isBoundDrag && dragBoundsCollider) {
        const glm::vec3 low = _dragBounds.center - _dragBounds.extents;
        const glm::vec3 high = _dragBounds.center + _dragBounds.extents;
        // Limits the object's position, not its outline, so its edges may reach past the box. With
        // a centre of 0 and an extent of 3, a target x of 4 becomes 3.
        target.x = std::clamp(target.x, low.x, high.x);
        target.y = std::clamp(target.y, low.y, high.y);
    }
    if (bodyMove) {
        if (hasBody) {
            _body->MovePosition({target.x, target.y});
        }
    } else {
        Engine::Transform& transform = GetTransform();
        const glm::vec3 current = transform.Position();
        const glm::vec3 toTarget = target - current;
        const float distance = glm::length(toTarget);
        const float maxStep = MAX_DRAG_SPEED * Engine::Time::DeltaTime();
        // Caps the step by frame time: at 1/60 s the limit is 0.5 units. The z distance counts
        // too, so moving from z = 0 to -9 takes about 18 such drag frames. A zero distance takes
        // this branch and never reaches the division.
        if (distance <= maxStep || distance == 0.0f) {
            transform.SetPosition(target);
        } else {
            transform.SetPosition(current + toTarget / distance * maxStep);
        }
    }
    onDrag.Invoke();
}

void DraggerBase::HandleDragEnd(bool canResetPosition) {
    // Does nothing on an inactive tool, so CancelDrag has to come before the switch-off if
    // listeners should hear the end.
    if (!isActive || !_isDragging) {
        return;
    }
    // Cleared before onDragEnded, so handlers already see the drag as over.
    _isDragging = false;
    _isDragSuspended = false;
    if (canResetPosition && autoResetPositionOnRelease) {
        // Stops an earlier waiting reset, so that at most one is pending.
        StopCoroutine(_pendingReset);
        if (GetSceneObject().ActiveInHierarchy()) {
            _pendingReset = StartCoroutine(ResetAfterPhysicsStep());
        } else {
            // No physics step reaches an inactive object's triggers.
            ResetPosition();
        }
    }
    onDragEnded.Invoke();
}

// The last drag frame may have carried the object into a trigger the physics has not stepped over
// yet (a frame need not hold a physics step). The glide back waits for that step, so a trigger that
// takes the object, switching its drag off, wins over the release however the frames fall.
Engine::Routine DraggerBase::ResetAfterPhysicsStep() {
    co_yield Engine::Wait::FixedUpdate();
    // Checked again after the wait, because a new press or a switch-off in between must cancel the
    // glide.
    if (isActive && !_isDragging) {
        ResetPosition();
    }
}

void DraggerBase::EndDragQuietly() {
    _isDragging = false;
    _isDragSuspended = false;
    _dragOffset = glm::vec3(0.0f);
}

void DraggerBase::CancelDrag(bool canResetPosition) {
    HandleDragEnd(canResetPosition);
}

void DraggerBase::ResetPosition() {
    _resetTween.Kill();
    Engine::Transform& transform = GetTransform();
    // The return point carries no space of its own, so after changing autoResetSpace it must be
    // taken again with UpdateAutoResetPosition, or its numbers are read in the wrong space.
    auto move = autoResetSpace == Space::Local
                    ? Engine::TransformTweens::LocalMove(transform, _initialPosition, autoResetDuration)
                    : Engine::TransformTweens::Move(transform, _initialPosition, autoResetDuration);
    _resetTween = move.OnComplete([this] {
        onPositionReset.Invoke();
        if (auto* trigger = GetSceneObject().GetComponent<AnimationTrigger>()) {
            trigger->TriggerAnimation();
        }
    });
}

void DraggerBase::UpdateAutoResetPosition(std::optional<glm::vec3> autoResetPosition) {
    if (autoResetPosition.has_value()) {
        // Stored unconverted, so the caller must give it in autoResetSpace.
        _initialPosition = *autoResetPosition;
        return;
    }
    const Engine::Transform& transform = GetTransform();
    _initialPosition = autoResetSpace == Space::Local ? transform.LocalPosition() : transform.Position();
}

void DraggerBase::UpdateDragBounds(Engine::Collider2D* newDragBoundsCollider) {
    if (newDragBoundsCollider != nullptr) {
        dragBoundsCollider = newDragBoundsCollider;
    }
    if (Engine::Collider2D* collider = dragBoundsCollider.Get()) {
        // The box is a snapshot: if the bounds object moves or resizes, this must be called again.
        // A null argument keeps the current collider and just refreshes the box.
        _dragBounds = collider->GetBounds();
        collider->SetIsTrigger(true);
        collider->GetSceneObject().SetLayer(Engine::LayerNameToLayer(IGNORE_RAYCAST_LAYER));
    }
}

bool DraggerBase::UsePageDragBounds() {
    Engine::SceneObject* bounds = Engine::SceneObject::Find(PAGE_DRAG_BOUNDS_NAME);
    if (bounds == nullptr) {
        Engine::Log::Error(std::string("Add an object named \"") + PAGE_DRAG_BOUNDS_NAME +
                           "\" to the level scene: it bounds the drag of " + GetSceneObject().Name() + ".");
        return false;
    }
    // Stores only the reference; the box used for clamping is filled by UpdateDragBounds, which
    // Awake calls.
    dragBoundsCollider = bounds->GetComponent<Engine::Collider2D>();
    return true;
}

void DraggerBase::SetUpComponents() {
    Engine::SceneObject& object = GetSceneObject();
    Engine::Collider2D* collider = object.GetComponent<Engine::Collider2D>();
    if (collider == nullptr) {
        collider = &object.AddComponent<Engine::BoxCollider2D>();
    }
    collider->SetIsTrigger(true);
    Engine::Rigidbody2D* body = object.GetComponent<Engine::Rigidbody2D>();
    if (body == nullptr) {
        body = &object.AddComponent<Engine::Rigidbody2D>();
    }
    // A kinematic body is not moved by gravity or contacts, so only the drag and the glide place
    // it. With useRigidbody2D the existing body type stays.
    if (!useRigidbody2D) {
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    // Continuous detection keeps a body that follows a quick finger from skipping through thin
    // colliders between steps.
    body->SetCollisionDetectionMode(useRigidbody2D ? Engine::CollisionDetectionMode2D::Continuous
                                                   : Engine::CollisionDetectionMode2D::Discrete);
}

glm::vec3 DraggerBase::GetFormattedMousePosition(std::optional<glm::vec2> screenPoint) const {
    glm::vec2 point{0.0f};
    if (screenPoint.has_value()) {
        // Without a main camera a given screen point yields the world origin.
        if (Engine::Camera* camera = MainCamera()) {
            point = glm::vec2(camera->ScreenToWorldPoint(*screenPoint, 0.0f));
        }
    } else {
        point = GetMousePosition();
    }
    switch (dragType) {
        case DragType::Horizontal:
            return {point.x, 0.0f, 0.0f};
        case DragType::Vertical:
            return {0.0f, point.y, 0.0f};
        case DragType::Both:
            break;
    }
    return {point.x, point.y, 0.0f};
}

}  // namespace Plumwick::Tools
