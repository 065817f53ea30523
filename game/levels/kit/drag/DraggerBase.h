#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/input/PointerHandlers.h"
#include "engine/math/Bounds.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/ToolBase.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
}  // namespace Engine

namespace Plumwick::Tools {

// What the two drag tools share: the press, drag frames and release on the object's own 2D
// collider, the axes, the bounds box, the grab offset and the glide back to the return point.
// `Dragger` and `DraggerInteractableWithUI` differ only in the few policies below.
class DraggerBase : public ToolBase,
                    public Engine::IPointerDownHandler,
                    public Engine::IDragHandler,
                    public Engine::IPointerUpHandler {
public:
    enum class DragType { Horizontal = 0, Vertical = 1, Both = 2 };
    enum class Space { World = 0, Local = 1 };

    // World units per second the object may move toward the finger.
    static constexpr float MAX_DRAG_SPEED = 30.0f;
    static constexpr const char* IGNORE_RAYCAST_LAYER = "Ignore Raycast";

    DragType dragType = DragType::Both;
    bool isBoundDrag = true;
    Engine::Ref<Engine::Collider2D> dragBoundsCollider;
    bool autoResetPositionOnRelease = false;
    Space autoResetSpace = Space::World;
    float autoResetDuration = 0.5f;
    bool moveFrontOnDrag = false;
    float moveFrontZ = -9.0f;
    bool useFingerOffset = false;
    bool useRigidbody2D = false;

    Engine::Event<> onDragStarted;
    Engine::Event<> onDrag;
    Engine::Event<> onDragEnded;
    Engine::Event<> onPositionReset;

    bool IsDragging() const { return _isDragging; }
    const glm::vec3& InitialPosition() const { return _initialPosition; }

    // Ends a running drag as a release does; glides back only when asked and auto reset is on.
    void CancelDrag(bool canResetPosition = false);
    // Glides to InitialPosition in autoResetSpace over autoResetDuration.
    void ResetPosition();
    // The given point, or the object's current position in autoResetSpace, becomes the return point.
    void UpdateAutoResetPosition(std::optional<glm::vec3> autoResetPosition = std::nullopt);
    // Takes a given collider as the bounds; then caches the bounds collider's box as it is now and
    // takes the collider out of raycasts so it never catches or blocks a press.
    void UpdateDragBounds(Engine::Collider2D* newDragBoundsCollider = nullptr);
    void DisableAutoResetPosition() { autoResetPositionOnRelease = false; }

    // Name of the scene object whose collider bounds a page-sized drag.
    static constexpr const char* PAGE_DRAG_BOUNDS_NAME = "PageDragBounds";
    // Editor set-up: takes the collider of the scene's page bounds object as the bounds collider;
    // logs an error when the scene has no such object. False when nothing was taken.
    bool UsePageDragBounds();

    // Editor set-up for scene builders, run once after adding the component: a trigger collider (a
    // box when there is none) and a 2D body, kinematic unless the drag moves the body.
    void SetUpComponents();

    void OnPointerDown(const Engine::PointerEventData& pointer) override;
    void OnDrag(const Engine::PointerEventData& pointer) override;
    void OnPointerUp(const Engine::PointerEventData& pointer) override;

protected:
    DraggerBase() = default;
    // A copy takes the designer's settings only; events, drag state and caches start empty.
    DraggerBase(const DraggerBase& other);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void HandleDragStart(const glm::vec3& formattedPoint);
    virtual void HandleDrag(const glm::vec3& formattedPoint);
    virtual void HandleDragEnd(bool canResetPosition);

    // The primary pointer's world point (or the given screen point's, at depth 0) on the drag axes.
    glm::vec3 GetFormattedMousePosition(std::optional<glm::vec2> screenPoint = std::nullopt) const;

    // Policies of the variants.
    virtual bool AcceptsPointer() const = 0;
    virtual bool ClampsBeforeBodyMove() const = 0;
    virtual bool RequiresBodyForBodyMove() const = 0;
    virtual glm::vec3 FingerOffsetValue() const = 0;

private:
    void EndDragQuietly();
    Engine::Routine ResetAfterPhysicsStep();

    bool _isDragging = false;
    // The drag was switched off while the finger held it: its remaining frames move nothing.
    bool _isDragSuspended = false;
    glm::vec3 _dragOffset{0.0f};
    glm::vec3 _initialPosition{0.0f};
    Engine::Bounds _dragBounds;
    Engine::Ref<Engine::Rigidbody2D> _body;
    Engine::Tween _resetTween;
    Engine::RoutineHandle _pendingReset;
};

}  // namespace Plumwick::Tools
