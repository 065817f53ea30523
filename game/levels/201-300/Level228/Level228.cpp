/*
 * Runs the joining of two rectangle halves and two triangles. Start links each piece's drag events
 * to its index; the end of a drag leads to CheckDropAction, which turns the piece, joins it to its
 * partner, flashes its outline or does nothing. Joins are tweened, and a pair counts as complete
 * when its tween ends; the second completed pair ends the level. IsSnapped, IsRotated and the
 * draggers' isActive flag keep pieces out of play in between. Tween callbacks hold pointers and
 * references to elements of _draggablePieces, so that vector must not grow or shrink once play has
 * begun.
 */
#include "game/levels/201-300/Level228/Level228.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/shapes/DraggedShapeParts.h"

namespace Plumwick::Levels {
namespace {

constexpr float TURN_SECONDS = 0.5f;
constexpr float JOIN_SECONDS = 0.3f;
// The rectangle effect sits a little under the joined halves' middle.
constexpr float RECTANGLE_EFFECT_DROP = 0.14f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

// Dereferences Dragger without a check. CheckDropAction tests both pieces of a pair before any
// call gets here.
Engine::Transform& TransformOf(const Level228::DraggablePiece& piece) {
    return piece.Dragger->GetSceneObject().GetTransform();
}

glm::vec2 Planar(const glm::vec3& point) {
    return {point.x, point.y};
}

// Depth is left out, so pieces at different z still count as near each other.
float PlanarDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(Planar(a), Planar(b));
}

// Moves the effect before triggering it, so that it plays at the join. A missing effect is skipped
// and the join goes on without it.
void PlayAt(AnimationTrigger* effect, const glm::vec3& at) {
    if (effect == nullptr) {
        return;
    }
    effect->GetSceneObject().GetTransform().SetPosition(at);
    effect->TriggerAnimation();
}

}  // namespace

// Dragger is the input and the other three refs are filled from it, so it has to be assigned
// first.
void Level228::DraggablePiece::FillFromDragger() {
    FillDraggedShapeParts(Dragger, Picture, OutlineAnimation, PhysicsBody);
}

// Bodies rest as kinematic, so other pieces cannot push them about; they are dynamic just while
// dragged.
void Level228::Start() {
    for (size_t i = 0; i < _draggablePieces.size(); ++i) {
        DraggablePiece& piece = _draggablePieces[i];
        piece.FillFromDragger();
        if (Engine::Rigidbody2D* body = piece.PhysicsBody.Get()) {
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        }
        if (Tools::DraggerWithPhysics* dragger = piece.Dragger.Get()) {
            // The handlers capture the index by value, as the loop variable and the piece
            // reference end with each pass.
            dragger->onDragStarted.Subscribe([this, i] { OnDragStarted(i); });
            dragger->onDragEnded.Subscribe([this, i] { OnDragEnded(i); });
        }
    }
}

void Level228::OnDragStarted(size_t index) {
    const DraggablePiece& piece = _draggablePieces[index];
    // A joined or finished piece must not become dynamic again, or it could drift away from its
    // partner.
    if (_isLevelCompleted || piece.IsSnapped) {
        return;
    }
    if (Engine::Rigidbody2D* body = piece.PhysicsBody.Get()) {
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    }
}

void Level228::OnDragEnded(size_t index) {
    const DraggablePiece& piece = _draggablePieces[index];
    if (_isLevelCompleted || piece.IsSnapped) {
        return;
    }
    if (Engine::Rigidbody2D* body = piece.PhysicsBody.Get()) {
        // Both velocities are cleared because a kinematic body still moves by the velocity it has;
        // without this a piece let go in motion would glide on.
        body->SetAngularVelocity(0.0f);
        body->SetVelocity({0.0f, 0.0f});
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    // Comes last, so the piece is at rest before a turn or join starts moving its transform.
    CheckDropAction(index);
}

// Finds the first other piece of the same type, or null if there is none. With two of each kind
// this is the other half or the other triangle. The pointer leads into _draggablePieces.
Level228::DraggablePiece* Level228::PartnerOf(size_t index) {
    for (size_t i = 0; i < _draggablePieces.size(); ++i) {
        if (i != index && _draggablePieces[i].Type == _draggablePieces[index].Type) {
            return &_draggablePieces[i];
        }
    }
    return nullptr;
}

// Asked before a turn: two triangles both upside down would point the same way again and could not
// close up into one shape.
bool Level228::AnotherOfKindRotated(size_t index) const {
    for (size_t i = 0; i < _draggablePieces.size(); ++i) {
        if (i != index && _draggablePieces[i].Type == _draggablePieces[index].Type &&
            _draggablePieces[i].IsRotated) {
            return true;
        }
    }
    return false;
}

// Decides what a drop means, in a fixed order: the zone first, then the partner's state, then the
// distance.
void Level228::CheckDropAction(size_t index) {
    DraggablePiece& piece = _draggablePieces[index];
    if (piece.Dragger.Get() == nullptr) {
        return;
    }
    const glm::vec3 at = TransformOf(piece).Position();
    const Engine::Collider2D* zone = _rotateZoneCollider.Get();
    // A piece dropped in the zone only ever turns, never joins.
    if (piece.CanRotate && zone != nullptr && zone->OverlapPoint(Planar(at))) {
        // A piece already turned, or one whose partner is, stays where it was dropped, and the
        // return below still ends the check.
        if (!piece.IsRotated && !AnotherOfKindRotated(index)) {
            PerformRotationSequence(piece);
        }
        return;
    }
    DraggablePiece* partner = PartnerOf(index);
    if (partner == nullptr || partner->IsSnapped || partner->Dragger.Get() == nullptr) {
        return;
    }
    // The limit itself still counts as near. With the default of 1.5, pieces 1.5 apart join and
    // pieces 1.6 apart do not.
    if (PlanarDistance(at, TransformOf(*partner).Position()) > _snapDistance) {
        return;
    }
    // Halves cannot rotate and so join at once. Triangles join when either one is turned; if both
    // are upright, the dropped one just flashes its outline as a hint.
    if (!piece.CanRotate || piece.IsRotated || partner->IsRotated) {
        SnapPieces(piece, *partner);
    } else if (AnimationTrigger* outline = piece.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
}

void Level228::PerformRotationSequence(DraggablePiece& piece) {
    Tools::DraggerWithPhysics* dragger = piece.Dragger.Get();
    // Dragging is off during the turn, so the player cannot pull the piece while the tween is
    // rotating it.
    dragger->isActive = false;
    Kit::PlaySoundOnce(_triangleRotateSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    DraggablePiece* turning = &piece;
    // A relative turn adds 180 degrees to the present angle: a triangle at 0 ends at 180.
    Engine::TransformTweens::Rotate(TransformOf(piece), {0.0f, 0.0f, 180.0f}, TURN_SECONDS,
                                    Engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Engine::Ease::InOutQuad)
        .OnComplete([turning] {
            // Set at the end of the turn, so a triangle still turning does not yet allow a join.
            // The dragger and outline are looked up again because half a second has passed.
            turning->IsRotated = true;
            if (Tools::DraggerWithPhysics* alive = turning->Dragger.Get()) {
                alive->isActive = true;
            }
            if (AnimationTrigger* outline = turning->OutlineAnimation.Get()) {
                outline->TriggerAnimation();
            }
        });
}

// The first piece is the one just dropped, the second its resting partner. Both are locked before
// any tween starts, so neither can be dragged or joined again during the 0.3 s of the join.
void Level228::SnapPieces(DraggablePiece& first, DraggablePiece& second) {
    for (DraggablePiece* piece : {&first, &second}) {
        piece->IsSnapped = true;
        piece->Dragger->isActive = false;
    }
    // Partners share a type, so looking at the first is enough.
    if (first.Type == PieceType::Rectangle) {
        SnapRectangles(first, second);
    } else {
        SnapTriangles(first, second);
    }
}

// The dropped half becomes a child of the resting one. The resting half glides to a slot and
// carries the other along, while the dropped half slides to its side.
void Level228::SnapRectangles(DraggablePiece& first, DraggablePiece& second) {
    Engine::Transform& moving = TransformOf(first);
    Engine::Transform& anchor = TransformOf(second);
    const glm::vec3 firstAt = moving.Position();
    const glm::vec3 secondAt = anchor.Position();
    // Without a slot the resting half stays where it is and the dropped one comes to it.
    glm::vec3 destination = second.TargetSnapSlot ? second.TargetSnapSlot->Position() : secondAt;
    if (first.TargetSnapSlot && second.TargetSnapSlot) {
        const glm::vec3 firstSlot = first.TargetSnapSlot->Position();
        const glm::vec3 secondSlot = second.TargetSnapSlot->Position();
        // Compares the total way if the halves swap slots with the way if each takes its own. Say
        // the right half is dropped at (-1, 0) and the left half rests at (0, 0), with slots at x
        // = -0.385 and 0.385, y = 1.7. Crossed is about 3.55 and straight about 3.94, so the
        // resting half goes to the right slot and the halves need not change sides.
        const float crossed = PlanarDistance(firstAt, secondSlot) + PlanarDistance(secondAt, firstSlot);
        const float straight = PlanarDistance(firstAt, firstSlot) + PlanarDistance(secondAt, secondSlot);
        if (crossed < straight) {
            destination = firstSlot;
        }
    }
    // The dropped half stays on the side it came from; with equal x it goes to the right.
    const float side = firstAt.x < secondAt.x ? -RECTANGLE_SIDE_OFFSET : RECTANGLE_SIDE_OFFSET;
    // Must come before LocalMove, whose target is measured in the partner's frame.
    moving.SetParent(&anchor, true);

    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    sequence.Append(
        Engine::TransformTweens::Move(anchor, destination, JOIN_SECONDS).SetEase(Engine::Ease::OutQuad));
    // Joined to the glide, so both moves run together over the same 0.3 s.
    sequence.Join(
        Engine::TransformTweens::LocalMove(moving, {side, 0.0f, 0.0f}, JOIN_SECONDS)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete([this, &moving, &anchor] {
                Kit::PlaySoundOnce(_rectangleMergeSFX);
                PlayHaptic(HapticPresetType::SoftImpact);
                const glm::vec3 a = moving.Position();
                const glm::vec3 b = anchor.Position();
                // Halfway between the halves in x: with the resting half in the slot at 0.385 and
                // the other at -0.385, the effect plays at x = 0.
                PlayAt(_rectangleSnapAnimation.Get(), {(a.x + b.x) * 0.5f, b.y - RECTANGLE_EFFECT_DROP, b.z});
            }));
    sequence.OnComplete([this, &first, &second] { PairCompleted(first, second); });
    sequence.SetTarget(*this);
    sequence.Play();
}

// The turned triangle is always the one that moves, whichever was dropped, because the offset is
// given in the upright one's frame. CheckDropAction has made sure that one of the two is turned,
// so if it is not the first it is the second.
void Level228::SnapTriangles(DraggablePiece& first, DraggablePiece& second) {
    DraggablePiece& turned = first.IsRotated ? first : second;
    DraggablePiece& unturned = first.IsRotated ? second : first;
    Engine::Transform& moving = TransformOf(turned);
    Engine::Transform& anchor = TransformOf(unturned);
    moving.SetParent(&anchor, true);
    Engine::TransformTweens::LocalMove(moving, {TRIANGLE_OFFSET_X, TRIANGLE_OFFSET_Y, 0.0f}, JOIN_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([this, &moving, &anchor, &first, &second] {
            const glm::vec3 a = moving.Position();
            const glm::vec3 b = anchor.Position();
            // The midpoint lies (0.29, 0.135) from the upright triangle's centre, which is the
            // middle of the side the two share.
            PlayAt(_triangleSnapAnimation.Get(), {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, b.z});
            PairCompleted(first, second);
        });
}

// Reached once per pair, since IsSnapped bars a second join. Static bodies then hold the joined
// pieces in place.
void Level228::PairCompleted(DraggablePiece& first, DraggablePiece& second) {
    ++_completedPairs;
    for (const DraggablePiece* piece : {&first, &second}) {
        if (Engine::Rigidbody2D* body = piece->PhysicsBody.Get()) {
            body->SetBodyType(Engine::RigidbodyType2D::Static);
        }
    }
    // Counting finished joins makes the win wait for the later of the two when both overlap.
    if (_completedPairs >= 2) {
        LevelComplete();
    }
}

void Level228::LevelComplete() {
    // From here on both drag handlers return at once.
    _isLevelCompleted = true;
    for (const DraggablePiece& piece : _draggablePieces) {
        if (Tools::DraggerWithPhysics* dragger = piece.Dragger.Get()) {
            dragger->isActive = false;
        }
        if (Engine::Rigidbody2D* body = piece.PhysicsBody.Get()) {
            body->SetBodyType(Engine::RigidbodyType2D::Static);
        }
    }
    // Both effects play once more where PlayAt last put them, as no position is set here.
    for (const Engine::Ref<AnimationTrigger>& effect : {_rectangleSnapAnimation, _triangleSnapAnimation}) {
        if (AnimationTrigger* alive = effect.Get()) {
            alive->TriggerAnimation();
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
