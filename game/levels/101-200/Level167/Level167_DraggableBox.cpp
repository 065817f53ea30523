/*
 * Decides which snap spot holds a box and keeps the spots' occupied flags in step with that.
 * Trigger events during a drag only nominate a candidate; the drop in CheckSnap makes it the
 * current spot, or sends the box back to the spot it left or to its start. Picking the box up
 * releases its spot and dropping it claims one, so the flags rely on both drag events arriving in
 * turn. ResetBox restores the spot that Start found.
 */
#include "game/levels/101-200/Level167/Level167_DraggableBox.h"

#include <glm/vec2.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/101-200/Level167/Level167_SnapSpot.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

namespace {

// The free or taken spot of a snap-spot trigger, or null for anything else.
Level167_SnapSpot* SpotOf(const Engine::Collider2D& other) {
    const Engine::SceneObject& object = other.GetSceneObject();
    return object.Tag() == Level167_DraggableBox::SNAP_SPOT_TAG ? object.GetComponent<Level167_SnapSpot>()
                                                                : nullptr;
}

}  // namespace

AnimationTrigger* Level167_DraggableBox::OutlineTrigger() const {
    return _outlineTrigger.Get();
}

Level167_SnapSpot* Level167_DraggableBox::CurrentSpot() const {
    return _currentSpot.Get();
}

void Level167_DraggableBox::Start() {
    Engine::Transform& transform = GetTransform();
    _startPos = transform.Position();
    const glm::vec2 at(_startPos);
    // A box that starts within 0.1 of a spot counts as standing on it: it is lined up in x and y,
    // keeps its own z and marks the spot as taken. With no spot there, both spot references stay
    // null.
    if (Engine::Collider2D* found = Engine::Physics2D::OverlapCircle(at, START_SPOT_RADIUS, _snapSpotLayer)) {
        if (auto* spot = found->GetSceneObject().GetComponent<Level167_SnapSpot>()) {
            _initialSpot = spot;
            _currentSpot = spot;
            const glm::vec3 spotPosition = spot->GetTransform().Position();
            transform.SetPosition({spotPosition.x, spotPosition.y, _startPos.z});
            spot->SetOccupied(true);
        }
    }
    if (Tools::Dragger* dragger = _dragger.Get()) {
        Keep(dragger->onDragStarted.Listen([this] {
            _candidateSpot = nullptr;
            // `_currentSpot` goes on pointing at the released spot, so a drop without a candidate
            // can still return to it.
            if (Level167_SnapSpot* spot = _currentSpot.Get()) {
                spot->SetOccupied(false);
            }
        }));
        Keep(dragger->onDragEnded.Listen([this] { CheckSnap(); }));
    }
    if (Tools::TriggerEmitter* emitter = _triggerEmitter.Get()) {
        Keep(emitter->onTriggerEnter2D.Listen([this](Engine::Collider2D& other) {
            Level167_SnapSpot* spot = SpotOf(other);
            if (spot != nullptr && !spot->IsOccupied()) {
                _candidateSpot = spot;
            }
        }));
        Keep(emitter->onTriggerExit2D.Listen([this](Engine::Collider2D& other) {
            Level167_SnapSpot* candidate = _candidateSpot.Get();
            // Only leaving the present candidate clears it. If the box enters spot B before it has
            // left spot A, the late exit from A must not wipe out B.
            if (other.GetSceneObject().Tag() == SNAP_SPOT_TAG && candidate != nullptr &&
                &other.GetSceneObject() == &candidate->GetSceneObject()) {
                _candidateSpot = nullptr;
            }
        }));
    }
}

void Level167_DraggableBox::GlideTo(const glm::vec3& position, bool withOutline) {
    Engine::Transform& transform = GetTransform();
    const glm::vec3 end{position.x, position.y, transform.Position().z};
    // The box may be gone when the tween ends, so the callback holds a Ref and checks it.
    const Engine::Ref<Level167_DraggableBox> self(this);
    Engine::TransformTweens::Move(transform, end, SNAP_SECONDS)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([self, withOutline] {
            Level167_DraggableBox* box = self.Get();
            if (box != nullptr && withOutline) {
                if (AnimationTrigger* outline = box->OutlineTrigger()) {
                    outline->TriggerAnimation();
                }
            }
        });
}

void Level167_DraggableBox::CheckSnap() {
    Level167_SnapSpot* candidate = _candidateSpot.Get();
    // Tested again at the drop, because the spot may have been taken since the box entered it.
    if (candidate != nullptr && !candidate->IsOccupied()) {
        GlideTo(candidate->GetTransform().Position(), true);
        _currentSpot = candidate;
        // Claimed at once rather than after the glide, so no other box can choose the spot in the
        // meantime.
        candidate->SetOccupied(true);
        if (Engine::Collider2D* collider = _boxCollider.Get()) {
            collider->SetEnabled(true);
        }
    } else if (Level167_SnapSpot* spot = _currentSpot.Get()) {
        GlideTo(spot->GetTransform().Position(), true);
        spot->SetOccupied(true);
    } else {
        GlideTo(_startPos, false);
    }
}

void Level167_DraggableBox::ResetBox() {
    Engine::Transform& transform = GetTransform();
    // A glide still running would go on moving the box after its position is restored.
    Engine::Tweens::Kill(transform);
    // The release comes before the claim below: when the current and initial spots are the same,
    // the reverse order would leave it marked free.
    if (Level167_SnapSpot* spot = _currentSpot.Get()) {
        spot->SetOccupied(false);
    }
    transform.SetPosition(_startPos);
    _candidateSpot = nullptr;
    _currentSpot = _initialSpot;
    if (Level167_SnapSpot* spot = _initialSpot.Get()) {
        spot->SetOccupied(true);
    }
}

}  // namespace Plumwick::Levels
