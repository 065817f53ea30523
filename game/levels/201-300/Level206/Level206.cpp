/*
 * Runs a puzzle in which pieces are dragged onto a bar from either of its ends. Start connects
 * each piece's drag and collision events to handlers that know the piece by its index. While a
 * piece is dragged, it is either free and tested against the two ends, or on the bar and held to
 * it by ApplyBarLimits. Entering the bar and being locked are separate steps: a piece joins
 * _objectsOnBar near an end and sets IsLocked once it fits wholly between them. Letting go sends a
 * free piece home, or checks whether all pieces are locked and the level is won.
 */
#include "game/levels/201-300/Level206/Level206.h"

#include <algorithm>
#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float HOME_SECONDS = 0.5f;
constexpr float SETTLE_SECONDS = 0.1f;
constexpr float SETTLE_OFF_BAR = 0.05f;
// Differences up to this size are left alone, so a piece is not put back in place over tiny
// physics errors.
constexpr float LIMIT_SLACK = 0.01f;
constexpr double FLASH_PAUSE = 0.2;
constexpr float DEFAULT_HALF_WIDTH = 0.5f;

// A piece is identified by the object its dragger sits on. The result is null when the dragger is
// gone, so callers test it first.
Engine::SceneObject* ObjectOf(const Level206::DraggableObject& piece) {
    Tools::DraggerWithPhysics* dragger = piece.Dragger.Get();
    return dragger != nullptr ? &dragger->GetSceneObject() : nullptr;
}

void Flash(const Level206::DraggableObject& piece) {
    if (AnimationTrigger* outline = piece.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
}

// Stops only tweens on the piece's own transform. An outline that is flashing has its own
// transform and carries on.
void KillTweens(Engine::SceneObject& object) {
    Engine::Tweens::Kill(object.GetTransform());
}

// Moves the piece and its body together, so the next physics step starts from there.
void PlaceAt(Level206::DraggableObject& piece, Engine::SceneObject& object, const glm::vec3& at) {
    object.GetTransform().SetPosition(at);
    if (Engine::Rigidbody2D* body = piece.PhysicsBody.Get()) {
        body->SetPosition({at.x, at.y});
    }
}

// Rotation is frozen in both cases, which keeps pieces upright; HalfWidth depends on that, since
// it measures along x only.
void Constrain(Engine::Rigidbody2D& body, bool freezeY) {
    body.SetConstraints(freezeY ? Engine::RigidbodyConstraints2D::FreezeRotation |
                                      Engine::RigidbodyConstraints2D::FreezePositionY
                                : Engine::RigidbodyConstraints2D::FreezeRotation);
}

}  // namespace

void Level206::Start() {
    if (const Engine::SceneObject* left = leftEntryPoint.Get()) {
        // The bar's height is read from the left end alone, so both ends must be placed at the
        // same height.
        _barYPosition = left->GetTransform().Position().y;
    }
    for (size_t i = 0; i < draggers.size(); ++i) {
        DraggableObject& piece = draggers[i];
        Engine::SceneObject* object = ObjectOf(piece);
        if (object == nullptr) {
            continue;
        }
        // Remembered as the place a free piece glides back to in OnDragEnded.
        piece.InitialPosition = object->GetTransform().Position();
        piece.IsLocked = false;
        if (Engine::Rigidbody2D* body = piece.PhysicsBody.Get()) {
            // Pieces rest as kinematic bodies, so the piece being dragged cannot push them about.
            // OnDragStarted makes just the held piece dynamic.
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
            body->SetGravityScale(0.0f);
            Constrain(*body, false);
        }
        // An emitter that is already assigned is kept; otherwise the object's own is used, and one
        // is added only if there is none.
        if (!piece.TriggerEmitter) {
            Tools::TriggerEmitter* emitter = object->GetComponent<Tools::TriggerEmitter>();
            piece.TriggerEmitter =
                emitter != nullptr ? emitter : &object->AddComponent<Tools::TriggerEmitter>();
        }
        // The handlers capture the index, not a reference to the piece. An index stays right even
        // if the vector moves its elements, and it is the same key that _objectsOnBar stores.
        piece.TriggerEmitter->onCollisionEnter2D.Subscribe(
            [this, i](const Engine::Collision2D& collision) { HandleCollision(i, collision); });
        Tools::DraggerWithPhysics& dragger = *piece.Dragger;
        dragger.dragType = Tools::DraggerWithPhysics::DragType::Both;
        dragger.onDragStarted.Subscribe([this, i] { OnDragStarted(i); });
        dragger.onDragging.Subscribe([this, i] { OnDragging(i); });
        dragger.onDragEnded.Subscribe([this, i] { OnDragEnded(i); });
    }
}

// Pieces are added to this list but never taken off it, so once true this stays true for the rest
// of the level.
bool Level206::IsOnBar(size_t piece) const {
    return std::find(_objectsOnBar.begin(), _objectsOnBar.end(), piece) != _objectsOnBar.end();
}

// The bar blocks free pieces, which forces them round to an end, but it must not block a piece
// that is sliding along it. One switch serves all pieces, so it is set again on every drag start,
// insertion and drag end.
void Level206::SetStickSolid(bool solid) {
    if (Engine::Collider2D* stick = _stickCollider.Get()) {
        stick->SetEnabled(solid);
    }
}

void Level206::OnDragStarted(size_t index) {
    if (_levelCompleted) {
        return;
    }
    const bool threaded = IsOnBar(index);
    SetStickSolid(!threaded);
    DraggableObject& piece = draggers[index];
    if (Engine::Rigidbody2D* body = piece.PhysicsBody.Get()) {
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        // A piece on the bar may move only along x, while a free one may move both ways.
        Constrain(*body, threaded);
    }
    if (Engine::SceneObject* object = ObjectOf(piece)) {
        // A piece caught while it glides home would otherwise be pulled by the tween and the
        // finger at once.
        KillTweens(*object);
    }
}

void Level206::OnDragging(size_t index) {
    if (IsOnBar(index)) {
        ApplyBarLimits(index);
    } else {
        CheckInsertion(index);
    }
}

// Compares the piece's centre with each end, one axis at a time and limits included. With an end
// at (-2, -1) and reaches of 0.5 and 0.3, a centre at (-2.4, -0.75) is threaded, while (-2.4,
// -0.6) is 0.4 too high or low and is not.
void Level206::CheckInsertion(size_t index) {
    const Engine::SceneObject* object = ObjectOf(draggers[index]);
    if (object == nullptr) {
        return;
    }
    const glm::vec3 at = object->GetTransform().Position();
    for (const Engine::Ref<Engine::SceneObject>& entryRef : {leftEntryPoint, rightEntryPoint}) {
        const Engine::SceneObject* entry = entryRef.Get();
        if (entry == nullptr) {
            continue;
        }
        const glm::vec3 point = entry->GetTransform().Position();
        if (std::abs(at.x - point.x) <= snapDistanceX && std::abs(at.y - point.y) <= snapDistanceY) {
            InsertToBar(index);
            return;
        }
    }
}

void Level206::InsertToBar(size_t index) {
    if (IsOnBar(index)) {
        return;
    }
    // The list is sorted by x at the moment of insertion, which gives OnBar() its order from left
    // to right.
    _objectsOnBar.push_back(index);
    std::stable_sort(_objectsOnBar.begin(), _objectsOnBar.end(), [this](size_t a, size_t b) {
        const Engine::SceneObject* first = ObjectOf(draggers[a]);
        const Engine::SceneObject* second = ObjectOf(draggers[b]);
        return first != nullptr && second != nullptr &&
               first->GetTransform().Position().x < second->GetTransform().Position().x;
    });
    SetStickSolid(false);
    DraggableObject& piece = draggers[index];
    piece.IsLocked = false;
    if (Engine::Rigidbody2D* body = piece.PhysicsBody.Get()) {
        // Drops the speed left from the free drag, so the piece does not shoot along the bar.
        body->SetVelocity({0.0f, 0.0f});
        Constrain(*body, true);
    }
    if (Engine::SceneObject* object = ObjectOf(piece)) {
        glm::vec3 at = object->GetTransform().Position();
        at.y = _barYPosition;
        PlaceAt(piece, *object, at);
    }
    // Comes last, because the limits have to be applied to the position the piece has just been
    // given on the bar.
    ApplyBarLimits(index);
}

// Half the box's width in world units: a box of size 1 on an object scaled to 0.6 gives 0.3. A
// missing shape, or one that is not a box, counts as 0.5.
float Level206::HalfWidth(const DraggableObject& piece) const {
    const auto* box = dynamic_cast<const Engine::BoxCollider2D*>(piece.BodyShape.Get());
    if (box == nullptr) {
        return DEFAULT_HALF_WIDTH;
    }
    return box->Size().x * box->GetTransform().LossyScale().x * 0.5f;
}

// Keeps a piece at the bar's height and within a stretch along x, and locks it the first time it
// fits between the ends. With ends at -2 and 2 and a half width of 0.3, it locks between -1.7 and
// 1.7. Until then, a padding of 2 lets it move between -3.7 and 3.7, since a newly threaded piece
// still sticks out past the end.
void Level206::ApplyBarLimits(size_t index) {
    DraggableObject& piece = draggers[index];
    Engine::SceneObject* object = ObjectOf(piece);
    const Engine::SceneObject* left = leftEntryPoint.Get();
    const Engine::SceneObject* right = rightEntryPoint.Get();
    if (object == nullptr || left == nullptr || right == nullptr) {
        return;
    }
    const float h = HalfWidth(piece);
    const float low = left->GetTransform().Position().x + h;
    const float high = right->GetTransform().Position().x - h;
    const glm::vec3 at = object->GetTransform().Position();
    // Read before locking, so the narrow limits apply from the next call on. In the locking call
    // itself the piece is already inside them.
    const bool wasLocked = piece.IsLocked;
    // IsLocked is never cleared for a piece on the bar after this, so sound and haptic come once
    // per piece.
    if (!piece.IsLocked && at.x >= low && at.x <= high) {
        piece.IsLocked = true;
        Kit::PlaySoundOnce(skewerSFX);
        PlayHaptic(HapticPresetType::SoftImpact);
    }
    const float padding = wasLocked ? 0.0f : entryLimitPadding;
    const float from = low - padding;
    const float to = high + padding;
    if (at.x < from - LIMIT_SLACK || at.x > to + LIMIT_SLACK ||
        std::abs(at.y - _barYPosition) > LIMIT_SLACK) {
        PlaceAt(piece, *object, {std::clamp(at.x, from, to), _barYPosition, at.z});
    }
}

void Level206::OnDragEnded(size_t index) {
    // Done before any early return, so the bar is solid again however the drag ends.
    SetStickSolid(true);
    DraggableObject& piece = draggers[index];
    if (Engine::Rigidbody2D* body = piece.PhysicsBody.Get()) {
        // The speed must be cleared as well as the type changed, because a kinematic body goes on
        // moving at the velocity it has.
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        Constrain(*body, true);
    }
    Engine::SceneObject* object = ObjectOf(piece);
    if (_levelCompleted || object == nullptr) {
        return;
    }
    Engine::Transform& transform = object->GetTransform();
    if (!IsOnBar(index)) {
        KillTweens(*object);
        Engine::TransformTweens::Move(transform, piece.InitialPosition, HOME_SECONDS)
            .SetEase(Engine::Ease::OutQuad);
        return;
    }
    // The last physics step of the drag ran after the last limit check: hold the piece to its stretch.
    ApplyBarLimits(index);
    if (std::abs(transform.Position().y - _barYPosition) > SETTLE_OFF_BAR) {
        Engine::TransformTweens::MoveY(transform, _barYPosition, SETTLE_SECONDS);
    }
    // A piece that is threaded but still sticks out past an end gives no flash.
    if (piece.IsLocked) {
        Flash(piece);
    }
    // Winning is tested only on release, so locking the last piece in mid-drag does not end the
    // level yet.
    CheckLevelComplete();
}

// Being on the bar is not enough; each piece must also be locked. The flag is set before the
// draggers are switched off, so drag handlers that run later see a finished level.
void Level206::CheckLevelComplete() {
    if (_objectsOnBar.size() != draggers.size()) {
        return;
    }
    for (const size_t index : _objectsOnBar) {
        if (!draggers[index].IsLocked) {
            return;
        }
    }
    _levelCompleted = true;
    for (const size_t index : _objectsOnBar) {
        if (Tools::DraggerWithPhysics* dragger = draggers[index].Dragger.Get()) {
            dragger->SetIsActive(false);
        }
        Flash(draggers[index]);
    }
    Win(0.5f, 2.0f);
}

// Both pieces in a bump report it. The first report flashes the two outlines and starts a pause of
// 0.2 seconds shared by all pieces, which swallows the second. The time is noted only when the
// other object is a known piece, so touching something else does not use up the pause.
void Level206::HandleCollision(size_t index, const Engine::Collision2D& collision) {
    const Engine::SceneObject& other = collision.GetCollider().GetSceneObject();
    if (!other.CompareTag(targetTag) || Engine::Time::TimeSinceStart() - _lastCollisionTime < FLASH_PAUSE) {
        return;
    }
    for (const DraggableObject& piece : draggers) {
        if (ObjectOf(piece) == &other) {
            Flash(draggers[index]);
            Flash(piece);
            _lastCollisionTime = Engine::Time::TimeSinceStart();
            return;
        }
    }
}

}  // namespace Plumwick::Levels
