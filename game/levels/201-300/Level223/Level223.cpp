/*
 * Runs a sorting puzzle in which circles are dragged into two boxes until each box holds exactly
 * its target count. Trigger events during a drag record which box the circle is over, and the end
 * of the drag turns that record into a placement or a trip home. How full a box is gets read from
 * the children of its slots, so reparenting a circle is what changes the count. Outlines and the
 * win check therefore have to run after the reparenting. Each circle's own IsPlaced flag decides
 * whether a new touch carries it or sends it back.
 */
#include "game/levels/201-300/Level223/Level223.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 3.0f;

bool IsBoxTag(const std::string& tag) {
    return tag == Level223::FIRST_BOX_TAG || tag == Level223::SECOND_BOX_TAG;
}

bool IsDragging(const Level223::CircleData& circle) {
    const Tools::Dragger* dragger = circle.Dragger.Get();
    return dragger != nullptr && dragger->IsDragging();
}

// The emitter sits on the circle's root object, so its transform moves the picture, outline and
// collider together. Without an emitter the result is null, and callers then leave the circle's
// position alone.
Engine::Transform* TransformOf(const Level223::CircleData& circle) {
    Tools::TriggerEmitter* emitter = circle.TriggerEmitter.Get();
    return emitter != nullptr ? &emitter->GetTransform() : nullptr;
}

void PlayPlaceAnimation(const Level223::CircleData& circle) {
    if (AnimationTrigger* animation = circle.placeAnimation.Get()) {
        animation->TriggerAnimation();
    }
}

// Compares object identity, not tags. A null parent, as for a circle at the scene root, belongs to
// no box.
bool IsSlotOf(const Level223::CircleContainer& box, const Engine::Transform* parent) {
    for (const Engine::Ref<Engine::SceneObject>& slot : box.Slots) {
        if (parent != nullptr && slot.Get() == &parent->GetSceneObject()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A slot counts once however many children it has, and an empty reference counts as unfilled.
// Nothing but circles may be parented to a slot, or the count goes wrong.
int Level223::FilledSlots(const CircleContainer& box) {
    int filled = 0;
    for (const Engine::Ref<Engine::SceneObject>& slot : box.Slots) {
        if (const Engine::SceneObject* object = slot.Get();
            object != nullptr && object->GetTransform().ChildCount() > 0) {
            ++filled;
        }
    }
    return filled;
}

// Exact equality: with a target of 3, four circles are as incomplete as two.
bool Level223::IsItComplete(const CircleContainer& box) {
    return FilledSlots(box) == box.TargetValue;
}

void Level223::Start() {
    for (CircleData& circle : _circles) {
        if (const Engine::Transform* transform = TransformOf(circle)) {
            // The home pose is kept in local terms together with the parent, because
            // ReturnToInitialState restores the parent first and then the local position under it.
            circle.InitialParent = transform->Parent();
            circle.InitialLocalPosition = transform->LocalPosition();
            circle.InitialLocalScale = transform->LocalScale();
        }
        circle.IsPlaced = false;
        if (Engine::SceneObject* outline = circle.OutlineObject.Get()) {
            outline->SetActive(false);
        }
        if (Tools::TriggerEmitter* emitter = circle.TriggerEmitter.Get()) {
            // The handlers hold references to elements of _circles, so the vector must not grow,
            // shrink or be reordered after this point.
            emitter->onTriggerEnter2D.Subscribe(
                [this, &circle](Engine::Collider2D& other) { OnTriggerEnter(circle, other); });
            emitter->onTriggerExit2D.Subscribe(
                [this, &circle](Engine::Collider2D& other) { OnTriggerExit(circle, other); });
        }
        if (Tools::Dragger* dragger = circle.Dragger.Get()) {
            dragger->onDragStarted.Subscribe([this, &circle] { OnDragStarted(circle); });
            dragger->onDragEnded.Subscribe([this, &circle] { OnDragEnded(circle); });
        }
    }
}

// The box entered last wins, even while the circle still touches the other one. Events outside a
// drag are ignored, so a circle that is merely being reparented records nothing.
void Level223::OnTriggerEnter(CircleData& circle, Engine::Collider2D& other) {
    const std::string& tag = other.GetSceneObject().Tag();
    if (IsDragging(circle) && IsBoxTag(tag)) {
        circle.LastDetectedCollisionTag = tag;
    }
}

void Level223::OnTriggerExit(CircleData& circle, Engine::Collider2D& other) {
    const std::string& tag = other.GetSceneObject().Tag();
    // Only leaving the recorded box clears the record. Going from the first box to the second
    // across the gap, the second is entered before the first is left, and that late exit must not
    // erase the second's tag.
    if (IsDragging(circle) && IsBoxTag(tag) && circle.LastDetectedCollisionTag == tag) {
        circle.LastDetectedCollisionTag.clear();
    }
}

// An unplaced circle starts its drag with an empty record, since its CollisonTag is empty, so a
// tag from an earlier drag cannot decide this drop.
void Level223::OnDragStarted(CircleData& circle) {
    if (!circle.IsPlaced) {
        circle.LastDetectedCollisionTag = circle.CollisonTag;
        return;
    }
    // A touch takes a placed circle out; dragging it needs a new touch.
    ReturnBallToBottom(circle);
    if (Tools::Dragger* dragger = circle.Dragger.Get()) {
        dragger->CancelDrag(false);
    }
    // Taking a circle out can win as well: with 4 and 2 placed against targets of 3 and 2,
    // removing one from the first box completes both.
    CheckResult();
}

void Level223::OnDragEnded(CircleData& circle) {
    if (circle.IsPlaced) {
        return;
    }
    // Copied, because SetCircleToSlot clears the field before the tag is stored in CollisonTag
    // below.
    const std::string tag = circle.LastDetectedCollisionTag;
    if (tag.empty() || tag == circle.CollisonTag) {
        PlayPlaceAnimationAndGoHome(circle);
        return;
    }
    CircleContainer* box = tag == FIRST_BOX_TAG ? &_firstBox : tag == SECOND_BOX_TAG ? &_secBox : nullptr;
    // A full box refuses the circle, which then goes home without sound or haptic.
    if (box == nullptr || !SetCircleToSlot(circle, *box)) {
        PlayPlaceAnimationAndGoHome(circle);
        return;
    }
    circle.CollisonTag = tag;
    Kit::PlaySoundOnce(placeSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    UpdateOutlines();
    // On a win LevelComplete already plays the animation for each placed circle, this one
    // included, so it is played here only when the level goes on.
    if (!CheckResult()) {
        PlayPlaceAnimation(circle);
    }
}

bool Level223::SetCircleToSlot(CircleData& circle, CircleContainer& box) {
    Engine::Transform* transform = TransformOf(circle);
    if (transform == nullptr) {
        return false;
    }
    for (const Engine::Ref<Engine::SceneObject>& slot : box.Slots) {
        Engine::SceneObject* free = slot.Get();
        // Skips missing slots as well as taken ones. A slot emptied earlier is found again, so
        // gaps are refilled from the front.
        if (free == nullptr || free->GetTransform().ChildCount() > 0) {
            continue;
        }
        circle.LastDetectedCollisionTag.clear();
        transform->SetParent(&free->GetTransform(), false);
        transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
        circle.IsPlaced = true;
        return true;
    }
    return false;
}

void Level223::PlayPlaceAnimationAndGoHome(CircleData& circle) {
    PlayPlaceAnimation(circle);
    ReturnToInitialState(circle);
}

void Level223::ReturnBallToBottom(CircleData& circle) {
    // The circle must leave its slot before the outlines are updated. With three in the box, two
    // remain, and their outlines go off; counted too early, they would stay on.
    ReturnToInitialState(circle);
    UpdateOutlines();
    PlayPlaceAnimation(circle);
    if (Engine::Transform* transform = TransformOf(circle)) {
        // A bump may still be running from an earlier touch. Killing it and resetting the scale
        // makes each bump start from the initial size, so quick touches don't build up growth.
        Engine::Tweens::Kill(*transform);
        transform->SetLocalScale(circle.InitialLocalScale);
        Engine::TransformTweens::Scale(*transform, circle.InitialLocalScale * BUMP_SCALE, BUMP_SECONDS)
            .SetLoops(2, Engine::LoopType::Yoyo);
    }
}

// Also used for circles that never reached a slot, so it has to hold whether or not the circle was
// placed. It leaves the scale and the other circles' outlines to the caller.
void Level223::ReturnToInitialState(CircleData& circle) {
    circle.CollisonTag.clear();
    circle.LastDetectedCollisionTag.clear();
    if (Engine::Transform* transform = TransformOf(circle)) {
        transform->SetParent(circle.InitialParent.Get(), false);
        transform->SetLocalPosition(circle.InitialLocalPosition);
    }
    circle.IsPlaced = false;
    if (Engine::SceneObject* outline = circle.OutlineObject.Get()) {
        outline->SetActive(false);
    }
}

bool Level223::CheckResult() {
    if (IsItComplete(_firstBox) && IsItComplete(_secBox)) {
        LevelComplete();
        return true;
    }
    return false;
}

void Level223::UpdateOutlines() {
    const int first = FilledSlots(_firstBox);
    const int second = FilledSlots(_secBox);
    for (const CircleData& circle : _circles) {
        Engine::SceneObject* outline = circle.OutlineObject.Get();
        const Engine::Transform* transform = TransformOf(circle);
        // Unplaced circles are skipped because ReturnToInitialState has already hidden their
        // outlines.
        if (!circle.IsPlaced || outline == nullptr || transform == nullptr) {
            continue;
        }
        if (IsSlotOf(_firstBox, transform->Parent())) {
            outline->SetActive(first > OUTLINE_ABOVE);
        } else if (IsSlotOf(_secBox, transform->Parent())) {
            outline->SetActive(second > OUTLINE_ABOVE);
        }
    }
}

void Level223::LevelComplete() {
    for (CircleData& circle : _circles) {
        if (Tools::Dragger* dragger = circle.Dragger.Get()) {
            dragger->isActive = false;
        }
        // Placed circles stay and animate; the leftover ones fade and burst.
        if (circle.IsPlaced) {
            PlayPlaceAnimation(circle);
            continue;
        }
        if (Engine::SpriteRenderer* picture = circle.Picture.Get()) {
            // The fade ends later, so its callback holds references and checks both again instead
            // of keeping raw pointers.
            const Engine::Ref<Engine::SpriteRenderer> faded(picture);
            const Engine::Ref<Tools::AutoColorTween> colorTween = circle.AutoColorTween;
            Engine::RendererTweens::Fade(*picture, 0.0f, VANISH_SECONDS).OnComplete([faded, colorTween] {
                const Engine::SpriteRenderer* sprite = faded.Get();
                Tools::AutoColorTween* tween = colorTween.Get();
                if (sprite != nullptr && tween != nullptr) {
                    // The level's end colours then leave it invisible.
                    tween->ChangeInitialColor(sprite->GetColor(), false);
                    tween->ChangeFinalColor(sprite->GetColor(), false);
                }
            });
        }
        if (Engine::ParticleSystem* burst = circle.ExplodeParticleSystem.Get()) {
            burst->Play();
        }
    }
    // The colour delay of 1.0 is longer than the 0.5 fade, which gives the leftover circles time
    // to swap their end colours first.
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
