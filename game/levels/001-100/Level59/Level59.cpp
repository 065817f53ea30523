/*
 * Runs a puzzle of two independent parts: two triangles that lock into a star and loose points
 * that lock onto places. The centre emitter of the upright triangle keeps trianglesMatched up to
 * date while things move, and a drop reads that flag to decide whether to lock. A point locks as
 * soon as it is dragged into a free place, without waiting for a drop. Both paths switch off
 * input, start a glide, and then call Check, so either part may be finished last.
 */
#include "game/levels/001-100/Level59/Level59.h"

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/common/Managers/HapticPresetType.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Longer than MOVE_SECONDS, so the last piece has finished its 0.4 second glide before everything
// bumps.
constexpr float OUTER_ANIMATION_DELAY = 0.5f;

void SetColliderEnabled(const Engine::Component& component, bool enabled) {
    if (auto* collider = component.GetComponent<Engine::Collider2D>()) {
        collider->SetEnabled(enabled);
    }
}

}  // namespace

void Level59::Start() {
    if (Tools::Dragger* dragger = normalTriangle.TriangleDragger.Get()) {
        dragger->onDragEnded.Subscribe(*this, &Level59::OnNormalTriangleDropped);
    }
    if (Tools::Dragger* dragger = reversedTriangle.TriangleDragger.Get()) {
        dragger->onDragEnded.Subscribe(*this, &Level59::OnReversedTriangleDropped);
    }
    // Only the upright triangle's centre is listened to; the other centre is recognised by its
    // tag.
    if (Tools::TriggerEmitter* center = normalTriangle.TriangleCenterTE.Get()) {
        center->onTriggerEnter2D.Subscribe(*this, &Level59::OnCenterEntered);
        center->onTriggerExit2D.Subscribe(*this, &Level59::OnCenterExited);
    }
    const Engine::Ref<Level59> self(this);
    for (const Engine::Ref<Tools::TriggerEmitter>& placeRef : circlePointTEs) {
        if (Tools::TriggerEmitter* place = placeRef.Get()) {
            // A lambda and not a member handler, because the event passes only the entering
            // collider and OnPointEntered must also know which place it entered.
            place->onTriggerEnter2D.Subscribe([self, placeRef](Engine::Collider2D& other) {
                Level59* level = self.Get();
                Tools::TriggerEmitter* target = placeRef.Get();
                if (level != nullptr && target != nullptr) {
                    level->OnPointEntered(*target, other);
                }
            });
        }
    }
}

void Level59::OnCenterEntered(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(TRIANGLE_CENTER_TAG)) {
        trianglesMatched = true;
    }
}

void Level59::OnCenterExited(Engine::Collider2D& other) {
    // Without the tag test, some other collider leaving the centre would clear a match that still
    // holds.
    if (other.GetSceneObject().CompareTag(TRIANGLE_CENTER_TAG)) {
        trianglesMatched = false;
    }
}

void Level59::OnNormalTriangleDropped() {
    OnTrianglesDropped(normalTriangle, reversedTriangle, STAR_OFFSET);
}

void Level59::OnReversedTriangleDropped() {
    OnTrianglesDropped(reversedTriangle, normalTriangle, -STAR_OFFSET);
}

void Level59::OnTrianglesDropped(Triangle& dropped, const Triangle& other, float up) {
    // A drop without a match changes nothing here, and the player may drag again.
    if (!trianglesMatched) {
        return;
    }
    Tools::Dragger* droppedDragger = dropped.TriangleDragger.Get();
    Tools::Dragger* otherDragger = other.TriangleDragger.Get();
    if (droppedDragger == nullptr || otherDragger == nullptr) {
        return;
    }
    const glm::vec3 target = otherDragger->GetTransform().Position() + glm::vec3(0.0f, up, 0.0f);
    Engine::TransformTweens::Move(droppedDragger->GetTransform(), target, MOVE_SECONDS)
        .SetEase(Engine::Ease::OutBack);
    if (&dropped == &reversedTriangle) {
        SetColliderEnabled(*droppedDragger, false);
        SetColliderEnabled(*otherDragger, false);
    }
    // Both draggers go off, not just the dropped one, since moving either would break the star.
    droppedDragger->isActive = false;
    otherDragger->isActive = false;
    if (AnimationTrigger* trigger = dropped.OuterAnimationTrigger.Get()) {
        trigger->TriggerAnimation();
    }
    if (!switchSFX.empty()) {
        Engine::Audio::PlaySound(switchSFX);
    }
    PlayHaptic(HapticPresetType::LightImpact);
    Check();
}

void Level59::OnPointEntered(Tools::TriggerEmitter& place, Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(POINT_TAG)) {
        return;
    }
    auto* dragger = other.GetComponent<Tools::Dragger>();
    // A point has to be in the player's hand, so one that merely glides past after its release is
    // not caught. The two sets keep the pairing one to one: a place takes one point, and a point
    // goes to one place.
    if (dragger == nullptr || !dragger->IsDragging() || !place.isActive ||
        placedCirclePoints.contains(&place) || placedCircleDraggers.contains(dragger)) {
        return;
    }
    place.isActive = false;
    SetColliderEnabled(place, false);
    dragger->isActive = false;
    other.SetEnabled(false);

    Engine::Transform& point = dragger->GetTransform();
    // With the place as parent, local zero is the place's centre, so the glide below needs no
    // world target.
    point.SetParent(&place.GetTransform(), true);
    auto* effect = point.GetSceneObject().GetComponentInChildren<AnimationTrigger>();
    const Engine::Ref<AnimationTrigger> effectRef(effect);
    Engine::TransformTweens::LocalMove(point, glm::vec3(0.0f), MOVE_SECONDS)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([effectRef] {
            if (AnimationTrigger* trigger = effectRef.Get()) {
                trigger->TriggerAnimation();
            }
        });

    // Must come before Check, which compares the size of this set with the number of places.
    placedCirclePoints.insert(&place);
    placedCircleDraggers.insert(dragger);
    if (!switchSFX.empty()) {
        Engine::Audio::PlaySound(switchSFX);
    }
    PlayHaptic(HapticPresetType::LightImpact);
    Check();
}

void Level59::Check() {
    // With three places, the third point passes the count, 3 < 3 being false, and wins if the
    // triangles already match. If they do not, the call from their drop wins later.
    if (placedCirclePoints.size() < circlePointTEs.size() || !trianglesMatched) {
        return;
    }
    Win(0.5f, 1.5f);
    ExtensionMethods::WaitAndDo(*this, OUTER_ANIMATION_DELAY, [this] {
        for (const auto& trigger : outerAnimationTriggers) {
            if (trigger) {
                trigger->TriggerAnimation();
            }
        }
    });
}

}  // namespace Plumwick::Levels
