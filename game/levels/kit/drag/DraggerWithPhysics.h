#pragma once

#include <glm/vec3.hpp>

#include "engine/math/Bounds.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/ToolBase.h"

namespace Engine {
class Collider2D;
class Collision2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {

// Drags a dynamic body that stays under physics: the finger sets a target point and the body is
// steered toward it through its velocity every frame, so it pushes and is pushed by other bodies.
// Polls the primary pointer instead of listening for pointer events on its collider.
class DraggerWithPhysics final : public ToolBase {
public:
    enum class DragType { Horizontal = 0, Vertical = 1, Both = 2 };

    static constexpr const char* IGNORE_RAYCAST_LAYER = "Ignore Raycast";
    static constexpr const char* PAGE_DRAG_BOUNDS_NAME = "PageDragBounds";

    DragType dragType = DragType::Both;
    // Desired velocity = distance to the target x dragSpeed.
    float dragSpeed = 20.0f;
    // Share of the velocity error corrected each frame, 0..1.
    float dragDamping = 0.9f;
    bool useBounds = false;
    Engine::Ref<Engine::Collider2D> boundsCollider;
    float linearDrag = 5.0f;
    float angularDrag = 0.5f;
    bool freezeRotation = true;
    bool moveFrontOnDrag = true;
    int frontSortingOrder = 100;
    bool useFingerOffset = false;
    glm::vec3 fingerOffset{0.0f, 1.0f, 0.0f};

    Engine::Event<> onDragStarted;
    Engine::Event<> onDragging;
    Engine::Event<> onDragEnded;
    // The record is only valid during the raise.
    Engine::Event<const Engine::Collision2D&> onCollisionEnter;
    Engine::Event<const Engine::Collision2D&> onCollisionStay;
    Engine::Event<const Engine::Collision2D&> onCollisionExit;

    DraggerWithPhysics() = default;
    // A copy takes the designer's settings only; events, drag state and caches start empty.
    DraggerWithPhysics(const DraggerWithPhysics& other);

    bool IsDragging() const { return _isDragging; }
    bool IsActive() const { return isActive; }
    // Only the switch: a running drag freezes and resumes steering once active again.
    void SetIsActive(bool active) { isActive = active; }
    // Switching off during a drag ends it as a release does.
    void SetActive(bool active);
    // Ends a running drag as a release does; nothing happens when none runs.
    void ForceDragStop();
    // Takes a given collider as the bounds; then caches its box and takes it out of raycasts.
    void UpdateBounds(Engine::Collider2D* newBoundsCollider = nullptr);

    // Editor set-up for scene builders, run once after adding the component: a solid box collider
    // when the object has no collider, and a dynamic body set up for dragging, with continuous
    // collision detection.
    void SetUpComponents();
    // Editor set-up: the collider of the scene's page bounds object becomes the bounds collider;
    // logs an error when the scene has none. False when nothing was taken.
    bool UsePageDragBounds();

protected:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;
    void OnCollisionExit2D(const Engine::Collision2D& collision) override;

private:
    void SetUpBody(Engine::Rigidbody2D& body) const;
    glm::vec3 FingerWorldPoint() const;
    void TryStartDrag();
    void FollowFinger();
    void EndDrag();
    void Steer();

    Engine::Ref<Engine::Rigidbody2D> _body;
    Engine::Ref<Engine::Collider2D> _collider;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    glm::vec3 _dragOffset{0.0f};
    glm::vec3 _targetPosition{0.0f};
    bool _isDragging = false;
    int _originalSortingOrder = 0;
    Engine::Bounds _bounds;
};

}  // namespace Plumwick::Tools
