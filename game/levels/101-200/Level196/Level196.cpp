/*
 * Lets pieces push each other while dragged and wins the level once the goal crosses the big
 * ring's centre from one side to the other. Start subscribes to the draggers and trigger emitters,
 * and from then on everything happens in their callbacks. Drag callbacks switch bodies between
 * moving and resting, hole callbacks decide which half of a rim is solid, and the centre callbacks
 * compare the side of entry with the side of exit. The completed flag, set at the win, stops new
 * drags from waking bodies, silences hits and prevents a second win.
 */
#include "game/levels/101-200/Level196/Level196.h"

#include <cmath>
#include <cstddef>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// An empty reference is passed over, so a hole may lack either half.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(active);
    }
}

void PlayOutline(const Level196::DraggableObject& piece) {
    if (AnimationTrigger* outline = piece.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
}

}  // namespace

void Level196::Start() {
    for (size_t i = 0; i < _draggableObjects.size(); ++i) {
        DraggableObject& piece = _draggableObjects[i];
        if (Tools::Dragger* dragger = piece.Dragger.Get()) {
            // The index is captured, not the piece, because a growing vector moves its elements.
            // The list must not be shortened or reordered once these handlers are subscribed.
            dragger->onDragStarted.Subscribe([this, i] { DragStarted(_draggableObjects[i]); });
            dragger->onDragEnded.Subscribe([this, i] { DragEnded(_draggableObjects[i]); });
        }
        if (Tools::TriggerEmitter* emitter = piece.TriggerEmitter.Get()) {
            emitter->onCollisionEnter2D.Subscribe([this, i](const Engine::Collision2D& collision) {
                OnPieceHit(_draggableObjects[i], collision);
            });
            emitter->onCollisionExit2D.Subscribe([this, i](const Engine::Collision2D& collision) {
                OnPieceContactEnded(_draggableObjects[i], collision);
            });
        }
    }
    if (Tools::Dragger* dragger = _smallRingDragger.Dragger.Get()) {
        dragger->onDragStarted.Subscribe([this] { HoleDragStarted(_smallRingDragger); });
        dragger->onDragEnded.Subscribe([this] { HoleDragEnded(_smallRingDragger); });
    }
    SetupHolePhysics(_bigHoleCollider);
    SetupHolePhysics(_smallHoleCollider);
    if (Tools::TriggerEmitter* centre = _centerTrigger.Get()) {
        // Kept for SideOfCentre. If the trigger has no collider, entry and exit both read as 1 and
        // the level can't be won.
        _centerTriggerCollider = centre->GetSceneObject().GetComponent<Engine::Collider2D>();
        centre->onTriggerEnter2D.Subscribe(*this, &Level196::OnCenterTriggerEnter);
        centre->onTriggerExit2D.Subscribe(*this, &Level196::OnCenterTriggerExit);
    }
}

void Level196::DragStarted(DraggableObject& piece) {
    if (_isLevelCompleted) {
        return;
    }
    if (Engine::Rigidbody2D* body = piece.PhysicsBody.Get()) {
        // A dynamic body pushes and is pushed; a piece at rest is kinematic and holds its place
        // when another runs into it.
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    }
}

void Level196::DragEnded(DraggableObject& piece) {
    if (Engine::Rigidbody2D* body = piece.PhysicsBody.Get()) {
        // A kinematic body keeps moving at whatever velocity it has, so the piece would drift on
        // after release without this.
        body->SetVelocity({0.0f, 0.0f});
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
}

void Level196::HoleDragStarted(DraggableObject& ring) {
    // Checked here as well as in DragStarted, whose early return would not stop the collider below
    // from becoming solid.
    if (_isLevelCompleted) {
        return;
    }
    DragStarted(ring);
    if (Engine::Collider2D* collider = _smallRingCollider.Get()) {
        collider->SetIsTrigger(false);
    }
}

// Runs after the win too, so a ring released late still gets its trigger back.
void Level196::HoleDragEnded(DraggableObject& ring) {
    DragEnded(ring);
    if (Engine::Collider2D* collider = _smallRingCollider.Get()) {
        collider->SetIsTrigger(true);
    }
}

void Level196::OnPieceHit(DraggableObject& piece, const Engine::Collision2D& collision) {
    Engine::Collider2D& other = collision.GetCollider();
    const Engine::SceneObject& object = other.GetSceneObject();
    if (object.CompareTag(TAG_OBSTACLE)) {
        // Repeated contact with the same obstacle counts once. Hits on pegs A, A, B, A give
        // feedback three times, because B replaces A as the remembered one. Contacts between
        // pieces skip this memory and give feedback each time.
        if (piece.LastHitCollider.Get() == &other) {
            return;
        }
        piece.LastHitCollider = &other;
    } else if (!object.CompareTag(TAG_PIECE)) {
        return;
    }
    PlayOutline(piece);
    PlayHitFeedback();
}

void Level196::OnPieceContactEnded(DraggableObject& piece, const Engine::Collision2D& collision) {
    const Tools::Dragger* dragger = piece.Dragger.Get();
    // Moving off an obstacle during a drag forgets it, so touching it again counts as a new hit. A
    // contact that ends after release leaves it remembered.
    if (dragger != nullptr && dragger->IsDragging() &&
        collision.GetCollider().GetSceneObject().CompareTag(TAG_OBSTACLE)) {
        piece.LastHitCollider = nullptr;
    }
}

void Level196::PlayHitFeedback() {
    if (_isLevelCompleted) {
        return;
    }
    Kit::PlaySoundOnce(ballHitSFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level196::SetupHolePhysics(HoleCollider& hole) {
    // Both halves start switched off, and stay so until a piece comes into the area around the
    // ring.
    SetActive(hole.LowerCollider, false);
    SetActive(hole.UpperCollider, false);
    if (Tools::TriggerEmitter* emitter = hole.TriggerEmitter.Get()) {
        // The hole is captured by reference, so it has to be a member that lives as long as the
        // level, not a local copy.
        emitter->onTriggerStay2D.Subscribe(
            [this, &hole](Engine::Collider2D& other) { OnHoleStay(hole, other); });
        emitter->onTriggerExit2D.Subscribe([&hole](Engine::Collider2D& other) { OnHoleExit(hole, other); });
    }
}

void Level196::OnHoleStay(HoleCollider& hole, Engine::Collider2D& other) {
    const Tools::TriggerEmitter* emitter = hole.TriggerEmitter.Get();
    const Engine::Collider2D* area =
        emitter != nullptr ? emitter->GetSceneObject().GetComponent<Engine::Collider2D>() : nullptr;
    if (area == nullptr || !other.GetSceneObject().CompareTag(TAG_PIECE)) {
        return;
    }
    const glm::vec3 offset = other.GetBounds().center - area->GetBounds().center;
    // A piece too far to the side meets a closed rim. With a tolerance of 0.8, an offset of (1, 1)
    // closes both halves since 1 > 0.8, while (0.5, 1) counts as coming from above.
    if (std::abs(offset.x) > std::abs(offset.y) * _diagonalTolerance) {
        SetActive(hole.LowerCollider, true);
        SetActive(hole.UpperCollider, true);
    } else {
        // The half on the piece's own side opens and the far one stands. Once the piece's centre
        // drops to the ring's centre or below, the two swap, which lets it leave through the
        // bottom.
        SetActive(hole.LowerCollider, offset.y > 0.0f);
        SetActive(hole.UpperCollider, offset.y <= 0.0f);
    }
}

void Level196::OnHoleExit(HoleCollider& hole, Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(TAG_PIECE)) {
        // Any other piece still inside sets the halves again on its next stay call.
        SetActive(hole.LowerCollider, false);
        SetActive(hole.UpperCollider, false);
    }
}

float Level196::SideOfCentre(const Engine::Collider2D& other) const {
    const Engine::Collider2D* centre = _centerTriggerCollider.Get();
    if (centre == nullptr) {
        return 1.0f;
    }
    // Level with the centre counts as above. The result is exactly 1 or -1, so the sides can be
    // compared with != although they are floats.
    return other.GetBounds().center.y >= centre->GetBounds().center.y ? 1.0f : -1.0f;
}

void Level196::OnCenterTriggerEnter(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(TAG_GOAL)) {
        _entryYDirection = SideOfCentre(other);
    }
}

void Level196::OnCenterTriggerExit(Engine::Collider2D& other) {
    if (_isLevelCompleted || !other.GetSceneObject().CompareTag(TAG_GOAL)) {
        return;
    }
    // Entering from above stores 1, and leaving below gives -1, which wins. Backing out on the
    // side of entry changes nothing, and the goal can try again.
    if (SideOfCentre(other) != _entryYDirection) {
        LevelComplete();
    }
}

void Level196::LevelComplete() {
    // Set before anything else, so that drags and hits arriving from here on already see the level
    // as finished.
    _isLevelCompleted = true;
    Kit::PlaySoundOnce(ringPassSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    for (const DraggableObject& piece : _draggableObjects) {
        PlayOutline(piece);
    }
    if (AnimationTrigger* outline = _outlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    // The small ring may still be in the player's hand, so it is put to rest before its dragger is
    // switched off.
    DragEnded(_smallRingDragger);
    if (Tools::Dragger* dragger = _smallRingDragger.Dragger.Get()) {
        dragger->isActive = false;
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
