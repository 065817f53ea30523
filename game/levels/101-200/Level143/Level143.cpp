/*
 * Lets the player drag balls into boxes that hold one ball each, and wins once the required boxes
 * are all filled. While a ball is dragged, trigger events keep a list of the boxes it overlaps;
 * letting go reads the newest of them and settles the ball there, back in its previous box, or at
 * its start. Occupancy is kept twice, in _boxOwners by box and in CurrentBoxIndex by ball, so both
 * must change together. Start must run first, since it sizes the owner list and records where the
 * balls return to.
 */
#include "game/levels/101-200/Level143/Level143.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

// The ball is moved through its trigger emitter's transform, so without an emitter there is
// nothing to move and callers must expect null.
Engine::Transform* Level143::BallData::Transform() const {
    Tools::TriggerEmitter* emitter = TriggerEmitter.Get();
    return emitter != nullptr ? &emitter->GetTransform() : nullptr;
}

void Level143::BallData::SaveStart() {
    const Engine::Transform* transform = Transform();
    if (transform == nullptr) {
        return;
    }
    StartParent = transform->Parent();
    StartWorldPos = transform->Position();
    StartWorldRot = transform->Rotation();
    StartWorldScale = transform->LossyScale();
}

void Level143::BallData::SetDraggable(bool draggable) {
    if (Tools::Dragger* dragger = Dragger.Get()) {
        dragger->isActive = draggable;
    }
}

// Does not touch _boxOwners: a box the ball held must already have been released, as OnDragStarted
// does.
void Level143::BallData::ResetToStart() {
    if (Engine::Transform* transform = Transform()) {
        transform->SetParent(StartParent.Get(), true);
        transform->SetPosition(StartWorldPos);
        transform->SetRotation(StartWorldRot);
        // Comes after SetParent, because the local scale is worked out from the parent the ball
        // has by then.
        SetLossyScale(*transform, StartWorldScale);
    }
    CurrentBoxIndex = NONE;
    LastDetectedBoxIndex = NONE;
    PrevBoxIndex = NONE;
    ClearOverlaps();
}

void Level143::BallData::SnapTo(Engine::Transform& slot) {
    Engine::Transform* transform = Transform();
    if (transform == nullptr) {
        return;
    }
    // Read before the parent changes, so that the ball can be given the same world size under a
    // slot of any scale.
    const glm::vec3 worldScale = transform->LossyScale();
    transform->SetParent(&slot, true);
    transform->SetPosition(slot.Position());
    SetLossyScale(*transform, worldScale);
}

void Level143::BallData::ClearOverlaps() {
    OverlappingBoxes.clear();
    LastDetectedBoxIndex = NONE;
}

void Level143::BallData::OnEnterBox(int box) {
    // Removing the box before appending it keeps each box in the list once, newest last. Entering
    // 0, 2 and 0 again gives [2, 0], so box 0 is detected; leaving 0 then falls back to 2.
    OverlappingBoxes.erase(std::remove(OverlappingBoxes.begin(), OverlappingBoxes.end(), box),
                           OverlappingBoxes.end());
    OverlappingBoxes.push_back(box);
    LastDetectedBoxIndex = OverlappingBoxes.back();
}

void Level143::BallData::OnExitBox(int box) {
    OverlappingBoxes.erase(std::remove(OverlappingBoxes.begin(), OverlappingBoxes.end(), box),
                           OverlappingBoxes.end());
    LastDetectedBoxIndex = OverlappingBoxes.empty() ? NONE : OverlappingBoxes.back();
}

// Divides the wanted world scale by the parent's, axis by axis: world 1 under a parent of 2 gives
// local 0.5. An axis on which the parent's scale is zero keeps its local value, which avoids a
// division by zero.
void Level143::BallData::SetLossyScale(Engine::Transform& transform, const glm::vec3& worldScale) {
    const Engine::Transform* parent = transform.Parent();
    if (parent == nullptr) {
        transform.SetLocalScale(worldScale);
        return;
    }
    const glm::vec3 parentScale = parent->LossyScale();
    glm::vec3 local = transform.LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
        if (parentScale[axis] != 0.0f) {
            local[axis] = worldScale[axis] / parentScale[axis];
        }
    }
    transform.SetLocalScale(local);
}

void Level143::Start() {
    _boxOwners.assign(_boxes.size(), NONE);
    for (BallData& ball : _balls) {
        ball.SaveStart();
    }
    for (size_t i = 0; i < _balls.size(); ++i) {
        Tools::Dragger* dragger = _balls[i].Dragger.Get();
        Tools::TriggerEmitter* emitter = _balls[i].TriggerEmitter.Get();
        // A ball lacking either component gets no handlers, so it cannot be settled, but its start
        // has still been saved.
        if (dragger == nullptr || emitter == nullptr) {
            continue;
        }
        emitter->onTriggerEnter2D.Subscribe(
            [this, i](Engine::Collider2D& other) { OnBallEntered(i, other); });
        emitter->onTriggerExit2D.Subscribe([this, i](Engine::Collider2D& other) { OnBallExited(i, other); });
        dragger->onDragStarted.Subscribe([this, i] { OnDragStarted(i); });
        dragger->onDragEnded.Subscribe([this, i] { OnDragEnded(i); });
    }
}

// Matches through the hierarchy, so the collider may sit on a child of the box's trigger. The
// first matching box wins, and a collider that belongs to no box gives NONE.
int Level143::GetBoxIndexByCollider(const Engine::Collider2D& collider) const {
    const Engine::Transform& transform = collider.GetTransform();
    for (size_t i = 0; i < _boxes.size(); ++i) {
        const Tools::TriggerEmitter* trigger = _boxes[i].Trigger.Get();
        if (trigger != nullptr && transform.IsChildOf(trigger->GetTransform())) {
            return static_cast<int>(i);
        }
    }
    return NONE;
}

void Level143::OnBallEntered(size_t ball, Engine::Collider2D& other) {
    const Tools::Dragger* dragger = _balls[ball].Dragger.Get();
    const int box = GetBoxIndexByCollider(other);
    // Entries count only during a drag, so a ball moved by other means does not change its
    // overlaps.
    if (dragger != nullptr && dragger->IsDragging() && box != NONE) {
        _balls[ball].OnEnterBox(box);
    }
}

void Level143::OnBallExited(size_t ball, Engine::Collider2D& other) {
    const Tools::Dragger* dragger = _balls[ball].Dragger.Get();
    const int box = GetBoxIndexByCollider(other);
    if (dragger != nullptr && dragger->IsDragging() && box != NONE) {
        _balls[ball].OnExitBox(box);
    }
}

void Level143::OnDragStarted(size_t ball) {
    BallData& data = _balls[ball];
    // Saved before CurrentBoxIndex is cleared below, as OnDragEnded may need to send the ball back
    // there.
    data.PrevBoxIndex = data.CurrentBoxIndex;
    data.ClearOverlaps();
    const int box = data.CurrentBoxIndex;
    if (box >= 0 && static_cast<size_t>(box) < _boxOwners.size()) {
        // Let go without leaving it, the ball goes back into it.
        data.OnEnterBox(box);
        if (_boxOwners[static_cast<size_t>(box)] == static_cast<int>(ball)) {
            _boxOwners[static_cast<size_t>(box)] = NONE;
        }
        data.CurrentBoxIndex = NONE;
    }
}

// A box is free to a ball when nobody owns it or the ball itself does. Indices outside the list
// are refused, which lets callers pass a detected index unchecked.
bool Level143::CanTake(int box, size_t ball) const {
    if (box < 0 || static_cast<size_t>(box) >= _boxOwners.size()) {
        return false;
    }
    const int owner = _boxOwners[static_cast<size_t>(box)];
    return owner == NONE || owner == static_cast<int>(ball);
}

// Indexes the box lists without checking, so callers must ask CanTake first.
void Level143::Settle(size_t ball, int box) {
    BallData& data = _balls[ball];
    _boxOwners[static_cast<size_t>(box)] = static_cast<int>(ball);
    data.CurrentBoxIndex = box;
    data.PrevBoxIndex = NONE;
    data.ClearOverlaps();
    if (Engine::Transform* slot = _boxes[static_cast<size_t>(box)].Slot.Get()) {
        data.SnapTo(*slot);
    }
    Kit::PlaySoundOnce(slideSet);
    PlayHaptic(HapticPresetType::SoftImpact);
    if (AnimationTrigger* place = data.placeAnimation.Get()) {
        place->TriggerAnimation();
    }
}

void Level143::OnDragEnded(size_t ball) {
    BallData& data = _balls[ball];
    // Ball 1 dropped on box 2 while ball 0 owns it is refused here and goes on to its previous
    // box. The win is tested only in this branch, since going back merely restores the earlier
    // occupancy.
    if (CanTake(data.LastDetectedBoxIndex, ball)) {
        Settle(ball, data.LastDetectedBoxIndex);
        if (CheckWin()) {
            LevelComplete();
        }
        return;
    }
    if (CanTake(data.PrevBoxIndex, ball)) {
        Settle(ball, data.PrevBoxIndex);
        return;
    }
    data.PrevBoxIndex = NONE;
    data.ClearOverlaps();
    data.ResetToStart();
}

// Any ball will do in a required box; which one is not compared. An empty list of required boxes
// counts as a win, because all_of is true for an empty range.
bool Level143::CheckWin() const {
    return std::all_of(_winBoxIndices.begin(), _winBoxIndices.end(), [this](int box) {
        return box >= 0 && static_cast<size_t>(box) < _boxOwners.size() &&
               _boxOwners[static_cast<size_t>(box)] != NONE;
    });
}

void Level143::LevelComplete() {
    // All balls are locked before the win is reported, so no drag can empty a box afterwards.
    for (BallData& ball : _balls) {
        ball.SetDraggable(false);
        if (AnimationTrigger* place = ball.placeAnimation.Get()) {
            place->TriggerAnimation();
        }
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
