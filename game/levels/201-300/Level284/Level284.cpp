/*
 * Lets objects be dragged on physics onto their target spots and wins once all of them rest there.
 * Start freezes the objects and listens to each dragger. A drag start frees the body; a drag end
 * freezes it again, gives feedback if it landed, and checks the whole set. _isLevelCompleted is
 * set once and keeps later releases from winning again.
 */
#include "game/levels/201-300/Level284/Level284.h"

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"

namespace Plumwick::Levels {

// Compares squares and so needs no root: an offset of (0.25, 0.25, 0) gives 0.125, within 0.5 *
// 0.5 = 0.25. Depth counts as well, so position and target must share a z.
bool Level284::Reached(const glm::vec3& position, const glm::vec3& target, float tolerance) {
    const glm::vec3 offset = position - target;
    return glm::dot(offset, offset) <= tolerance * tolerance;
}

// An object without a dragger never counts as reached, and so keeps the level from being won.
bool Level284::DraggableObject::IsReached() const {
    const Tools::DraggerWithPhysics* dragger = Dragger.Get();
    return dragger != nullptr && Reached(dragger->GetTransform().Position(), TargetPosition, Tolerance);
}

// The listeners hold references to elements of _draggableObjects. The vector must not grow, shrink
// or be reassigned after this, or they would dangle.
void Level284::Start() {
    for (DraggableObject& object : _draggableObjects) {
        if (Engine::Rigidbody2D* body = object.Rigidbody.Get()) {
            body->SetMass(RESTING_MASS);
            body->SetIsKinematic(true);
        }
        if (Tools::DraggerWithPhysics* dragger = object.Dragger.Get()) {
            Keep(dragger->onCollisionEnter.Listen([&object](const Engine::Collision2D& collision) {
                if (collision.GetSceneObject().CompareTag(BUMPER_TAG)) {
                    PlayOutlines(object);
                }
            }));
            Keep(dragger->onDragStarted.Listen([this, &object] { HandleDragStarted(object); }));
            Keep(dragger->onDragEnded.Listen([this, &object] { HandleDragEnded(object); }));
        }
    }
}

void Level284::HandleDragStarted(DraggableObject& object) {
    if (Engine::Rigidbody2D* body = object.Rigidbody.Get()) {
        body->SetMass(HELD_MASS);
        body->SetIsKinematic(false);
    }
}

void Level284::HandleDragEnded(DraggableObject& object) {
    // Comes before the completed check, so that a release after the win still freezes the object.
    PhysicReset(object);
    if (_isLevelCompleted) {
        return;
    }
    if (object.IsReached()) {
        Kit::PlaySoundOnce(_placeSFX);
        PlayHaptic(HapticPresetType::LightImpact);
        PlayOutlines(object);
    }
    // Positions are tested afresh for the whole set, so an object that was moved off its spot
    // again counts as missing.
    CheckWinCondition();
}

void Level284::PhysicReset(DraggableObject& object) {
    Engine::Rigidbody2D* body = object.Rigidbody.Get();
    if (body == nullptr) {
        return;
    }
    // Speed left from the drag is cleared, so the object stays where it was let go and does not
    // start its next drag with old motion.
    body->SetVelocity({0.0f, 0.0f});
    body->SetAngularVelocity(0.0f);
    body->SetIsKinematic(true);
    body->SetMass(RESTING_MASS);
}

void Level284::PlayOutlines(DraggableObject& object) {
    for (const Engine::Ref<AnimationTrigger>& ref : object.OutlineAnimations) {
        if (AnimationTrigger* outline = ref.Get()) {
            outline->TriggerAnimation();
        }
    }
}

void Level284::CheckWinCondition() {
    if (_isLevelCompleted) {
        return;
    }
    for (const DraggableObject& object : _draggableObjects) {
        if (!object.IsReached()) {
            return;
        }
    }
    LevelCompleted();
}

void Level284::LevelCompleted() {
    // Set before the draggers are switched off, so a drag end arriving from here on stops after
    // the freeze.
    _isLevelCompleted = true;
    for (DraggableObject& object : _draggableObjects) {
        if (Tools::DraggerWithPhysics* dragger = object.Dragger.Get()) {
            dragger->SetIsActive(false);
        }
        PlayOutlines(object);
    }
    Win(1.0f, 2.5f);
}

}  // namespace Plumwick::Levels
