/*
 * Judges a dragged shape at the moment it enters the question mark's trigger area. Such an entry
 * ends the drag and starts a glide onto the mark; the shape's tag then decides whether it is sent
 * back or the level is won. The start and end of each drag also give haptics, and the end a sound.
 */
#include "game/levels/201-300/Level226/Level226.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// The animation of a shape is on its first child.
void PlayShapeAnimation(const Tools::Dragger& shape) {
    const Engine::Transform& transform = shape.GetTransform();
    if (transform.ChildCount() == 0) {
        return;
    }
    if (AnimationTrigger* animation =
            transform.GetChild(0).GetSceneObject().GetComponent<AnimationTrigger>()) {
        animation->TriggerAnimation();
    }
}

}  // namespace

void Level226::Start() {
    if (Tools::TriggerEmitter* mark = questionMark.Get()) {
        mark->onTriggerEnter2D.Subscribe(*this, &Level226::OnQuestionMarkTriggerEnter);
    }
    for (const Engine::Ref<Tools::Dragger>& shape : shapes) {
        Tools::Dragger* dragger = shape.Get();
        if (dragger == nullptr) {
            continue;
        }
        dragger->onDragStarted.Subscribe([] { PlayHaptic(HapticPresetType::LightImpact); });
        // Gives one sound and one haptic per drag, whether the finger lifts or the level cancels
        // the drag at the mark.
        dragger->onDragEnded.Subscribe([this] {
            Kit::PlaySoundOnce(moveWhooshShortSfx);
            PlayHaptic(HapticPresetType::LightImpact);
        });
    }
}

void Level226::OnQuestionMarkTriggerEnter(Engine::Collider2D& other) {
    Tools::Dragger* shape = other.GetSceneObject().GetComponent<Tools::Dragger>();
    // Shapes gliding onto the mark or back through it are not judged again.
    if (shape == nullptr || !shape->IsDragging()) {
        return;
    }
    // Must come before the glide, or the finger and the tween would both move the shape.
    shape->CancelDrag(false);
    if (!other.GetSceneObject().CompareTag(RIGHT_SHAPE_TAG)) {
        PlayShapeAnimation(*shape);
        GlideOntoQuestionMark(*shape, true);
        return;
    }
    GlideOntoQuestionMark(*shape, false);
    for (const Engine::Ref<Tools::Dragger>& each : shapes) {
        if (const Tools::Dragger* dragger = each.Get()) {
            PlayShapeAnimation(*dragger);
        }
    }
    Win(0.5f, 2.0f);
}

void Level226::GlideOntoQuestionMark(Tools::Dragger& shape, bool returns) {
    const Tools::TriggerEmitter* mark = questionMark.Get();
    if (mark == nullptr) {
        return;
    }
    // The tween is speed based, so moveSpeed is units per second and the distance sets the time: 3
    // units at 1.5 take 2 s.
    auto glide =
        Engine::TransformTweens::Move(shape.GetTransform(), mark->GetTransform().Position(), moveSpeed)
            .SetSpeedBased();
    if (returns) {
        // The glide ends later, when the shape may be gone, so the callback holds a Ref and looks
        // the shape up again.
        Engine::Ref<Tools::Dragger> wrong = &shape;
        glide.OnComplete([wrong] {
            if (Tools::Dragger* dragger = wrong.Get()) {
                dragger->ResetPosition();
            }
        });
    }
}

}  // namespace Plumwick::Levels
