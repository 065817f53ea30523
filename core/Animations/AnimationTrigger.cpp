/*
 * Turns the entries into engine tweens on this object and keeps a slot for each, through which a
 * run can later be killed or given callbacks. A trigger rewinds what the slots hold, saves the
 * pose as the origin, then fills the slots anew from PlayEntry, which hands its tween back in
 * currentTweener. The stop methods go back to that saved pose, so they leave the transform alone
 * until a first trigger has created the slot list. Callbacks that may run later hold a Ref to the
 * component and check it before use.
 */
#include "core/Animations/AnimationTrigger.h"

#include <stdexcept>

#include "core/Animations/AnimationTweens.h"
#include "core/Animations/FadeableComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace {

// Length of the scale and rotation easing in RestoreSmoothly; alphas are set at once.
constexpr float SMOOTH_RESTORE_SECONDS = 0.3f;

}  // namespace

// The rewind has to come before the pose is saved. If a scale of 1 is on its way to 2 and the
// trigger fires again at 1.5, the scale is put back to 1 and 1 is saved; saving first would make
// 1.5 the origin, and repeated triggers would drift.
void AnimationTrigger::TriggerAnimation() {
    Engine::Transform& transform = GetTransform();
    const auto fadeables = AnimationTweens::CollectFadeables(GetSceneObject());
    if (!tweeners) {
        tweeners.emplace();
    }
    // The pose is rewound only if some slot holds a tween. After a list made only of None or jump
    // entries, the current pose is kept and becomes the new origin.
    for (const auto& slot : *tweeners) {
        if (!slot) {
            continue;
        }
        slot->Kill();
        transform.SetLocalPosition(originPosition);
        transform.SetLocalScale(originScale);
        RestoreRotationInstantly();
        AnimationTweens::RestoreAlphas(fadeables);
    }
    tweeners->clear();

    // Both rotations are saved, because useLocalRotationForOrigin is read only when restoring and
    // may have changed by then.
    originRotation = transform.Rotation();
    originLocalRotation = transform.LocalRotation();
    originPosition = transform.LocalPosition();
    originScale = transform.LocalScale();

    // Taken by reference, since PlayEntry writes end values read from a source transform back into
    // the entry.
    for (TweenAnimationParams& params : animationParams) {
        // Without this reset, an entry that makes no tween would put the previous entry's tween
        // into its own slot.
        currentTweener.reset();
        PlayEntry(params);
        if (currentTweener) {
            AnimationTweens::ApplySettings(*currentTweener, params);
        }
        // Pushed even when empty, so that slot indexes match entry indexes and the last slot
        // belongs to the last entry, as SetLastCallbacks expects.
        tweeners->push_back(currentTweener);
    }
}

// Leaves the entry's tween in currentTweener, or nothing. A source transform is sampled once,
// here, so the tween does not follow it if it moves later. With no source available, the
// endValueV3 already in the entry is used.
void AnimationTrigger::PlayEntry(TweenAnimationParams& params) {
    Engine::Transform& transform = GetTransform();
    Engine::Transform* source = params.EndValueIsTransform ? params.endValueTransform.Get() : nullptr;
    switch (params.AnimationTypo) {
        case AnimationType::None:
            return;
        case AnimationType::Move:
            if (source != nullptr) {
                params.endValueV3 = source->Position();
            }
            currentTweener = Engine::TransformTweens::Move(transform, params.endValueV3, params.Duration)
                                 .SetEase(params.EaseType);
            return;
        case AnimationType::LocalMove:
            if (source != nullptr) {
                params.endValueV3 = source->LocalPosition();
            }
            currentTweener = Engine::TransformTweens::LocalMove(transform, params.endValueV3, params.Duration)
                                 .SetEase(params.EaseType);
            return;
        case AnimationType::Rotate:
            if (source != nullptr) {
                params.endValueV3 = source->EulerAngles();
            }
            currentTweener = Engine::TransformTweens::Rotate(transform, params.endValueV3, params.Duration,
                                                             params.RotateMode)
                                 .SetEase(params.EaseType);
            return;
        case AnimationType::LocalRotate:
            if (source != nullptr) {
                params.endValueV3 = source->LocalEulerAngles();
            }
            currentTweener = Engine::TransformTweens::LocalRotate(transform, params.endValueV3,
                                                                  params.Duration, params.RotateMode)
                                 .SetEase(params.EaseType);
            return;
        case AnimationType::Scale: {
            if (source != nullptr) {
                params.endValueV3 = source->LocalScale();
            }
            // The uniform value wins even when a source scale was just read: uniformValue 1.5
            // targets (1.5, 1.5, 1.5).
            const glm::vec3 target =
                params.IsUniformScale ? glm::vec3(params.uniformValue) : params.endValueV3;
            currentTweener =
                Engine::TransformTweens::Scale(transform, target, params.Duration).SetEase(params.EaseType);
            return;
        }
        case AnimationType::Fade:
            if (params.includeChildren) {
                currentTweener = AnimationTweens::FadeChildren(GetSceneObject(), params, true);
            } else {
                const auto fades = AnimationTweens::FadeOwn(GetSceneObject(), params);
                if (!fades.empty()) {
                    currentTweener = fades.back();
                }
            }
            return;
        // Jump applies the entry's settings itself and returns nothing, so for jumps
        // currentTweener stays empty and the caller skips ApplySettings.
        case AnimationType::Jump:
        case AnimationType::JumpWorld:
        case AnimationType::JumpWorldLocal:
            if (source != nullptr) {
                params.endValueV3 = source->Position();
            }
            AnimationTweens::Jump(transform, params);
            return;
        case AnimationType::LocalJump:
            if (source != nullptr) {
                params.endValueV3 = source->LocalPosition();
            }
            AnimationTweens::Jump(transform, params);
            return;
    }
    // Every listed case returns, so this is reached only by a number outside the enum. Slots of
    // earlier entries are already filled by then.
    throw std::out_of_range("AnimationTypo: unknown animation type");
}

// The callbacks go on after triggering, because triggering discards the old slots and creates the
// tweens they attach to.
void AnimationTrigger::TriggerAnimation(std::function<void()> onComplete,
                                        std::function<void()> onStepComplete) {
    TriggerAnimation();
    SetLastCallbacks(std::move(onComplete), std::move(onStepComplete));
}

void AnimationTrigger::TriggerAnimation(const std::vector<TweenAnimationParams>& parameters,
                                        std::function<void()> onComplete,
                                        std::function<void()> onStepComplete) {
    // The list is copied, so end values written back by PlayEntry do not reach the caller's
    // entries. It can be replaced before the old run is rewound because the rewind uses the slots
    // and the saved pose, not the entries.
    animationParams = parameters;
    TriggerAnimation(std::move(onComplete), std::move(onStepComplete));
}

void AnimationTrigger::TriggerAnimation(const TweenAnimationParams& parameters,
                                        std::function<void()> onComplete,
                                        std::function<void()> onStepComplete) {
    animationParams = {parameters};
    TriggerAnimation(std::move(onComplete), std::move(onStepComplete));
}

void AnimationTrigger::SetLastCallbacks(std::function<void()> onComplete,
                                        std::function<void()> onStepComplete) {
    // By the time an empty list throws here, TriggerAnimation has already rewound the old run and
    // saved a new origin.
    if (!tweeners || tweeners->empty()) {
        throw std::out_of_range("animationParams: the list has no entries");
    }
    const std::optional<Engine::Tween>& last = tweeners->back();
    if (!last) {
        return;
    }
    // The wrappers let callers pass null callbacks, as calling an empty std::function would throw
    // std::bad_function_call.
    last->OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
    last->OnStepComplete([onStepComplete = std::move(onStepComplete)] {
        if (onStepComplete) {
            onStepComplete();
        }
    });
}

void AnimationTrigger::StopAnimation(bool smooth) {
    if (smooth) {
        StopAnimationSmoothly();
        return;
    }
    const auto fadeables = AnimationTweens::CollectFadeables(GetSceneObject());
    if (!tweeners) {
        return;
    }
    // All tweens are killed before the pose is written, so none can overwrite the restored values.
    // Unlike the rewind in TriggerAnimation, the restore runs even if every slot is empty.
    for (const auto& slot : *tweeners) {
        if (slot) {
            slot->Kill();
        }
    }
    Engine::Transform& transform = GetTransform();
    transform.SetLocalScale(originScale);
    transform.SetLocalPosition(originPosition);
    RestoreRotationInstantly();
    AnimationTweens::RestoreAlphas(fadeables);
}

// Running tweens are not cut off; a step callback kills each one at the end of its cycle. With
// three slots, the callbacks of slots 0 and 1 only kill, while slot 2 passes the check 2 + 1 == 3
// and starts the easing.
void AnimationTrigger::StopAnimationSmoothly() {
    const auto fadeables = AnimationTweens::CollectFadeables(GetSceneObject());
    if (!tweeners || tweeners->empty()) {
        return;
    }
    const Engine::Ref<AnimationTrigger> self(this);
    for (size_t i = 0; i < tweeners->size(); ++i) {
        const std::optional<Engine::Tween>& slot = (*tweeners)[i];
        if (!slot) {
            continue;
        }
        if (slot->IsActive()) {
            // The callback keeps its own handle, since a new trigger may clear the slots before it
            // runs.
            const Engine::Tween tween = *slot;
            // Ends the tween where its current cycle ends; the last slot eases the pose back.
            slot->OnStepComplete([self, tween, i, fadeables] {
                tween.Kill();
                AnimationTrigger* trigger = self.Get();
                if (trigger != nullptr && trigger->tweeners && i + 1 == trigger->tweeners->size()) {
                    trigger->RestoreSmoothly(fadeables);
                }
            });
        } else {
            // A tween that is no longer active has no cycle end to wait for, so the easing starts
            // now.
            RestoreSmoothly(fadeables);
        }
    }
}

// The local rotation turns with the parent, while the world rotation gives back the old facing
// even if the parent has turned since the trigger.
void AnimationTrigger::RestoreRotationInstantly() {
    if (useLocalRotationForOrigin) {
        GetTransform().SetLocalRotation(originLocalRotation);
    } else {
        GetTransform().SetRotation(originRotation);
    }
}

void AnimationTrigger::RestoreSmoothly(const std::vector<Engine::Ref<FadeableComponent>>& fadeables) {
    Engine::Transform& transform = GetTransform();
    Engine::TransformTweens::Scale(transform, originScale, SMOOTH_RESTORE_SECONDS)
        .SetEase(Engine::Ease::OutQuad);
    if (useLocalRotationForOrigin) {
        Engine::TransformTweens::LocalRotateQuaternion(transform, originLocalRotation, SMOOTH_RESTORE_SECONDS)
            .SetEase(Engine::Ease::OutQuad);
    } else {
        Engine::TransformTweens::RotateQuaternion(transform, originRotation, SMOOTH_RESTORE_SECONDS)
            .SetEase(Engine::Ease::OutQuad);
    }
    AnimationTweens::RestoreAlphas(fadeables);
}

// The stop hangs on the last entry's completion, so it also cuts off longer entries before it:
// with durations of 2 and 1 seconds and no delays or loops, both end after 1 second. An empty list
// throws from here.
void AnimationTrigger::OnEnable() {
    if (autoPlayOnStart) {
        const Engine::Ref<AnimationTrigger> self(this);
        TriggerAnimation([self] {
            if (AnimationTrigger* trigger = self.Get()) {
                trigger->StopAnimation(false);
            }
        });
    }
}

void AnimationTrigger::OnDisable() {
    if (autoPlayOnStart) {
        StopAnimation(false);
    }
}

// Only kills, with no pose to restore on an object that is going away; a tween left running could
// still act on its transform.
void AnimationTrigger::OnDestroy() {
    if (!tweeners) {
        return;
    }
    for (const auto& slot : *tweeners) {
        if (slot) {
            slot->Kill();
        }
    }
}
