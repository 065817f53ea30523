/*
 * Plays the one tween that animationParams describes, after undoing whatever an earlier tracked
 * tween left on the object. TriggerAnimation sets the order: kill and rewind, save the pose, empty
 * _tweener, call Play, then add the shared settings and the callback. Play reports through
 * _tweener, which stays empty for None and for jumps, so the later steps skip those. The saved
 * origin is used only while _tweener holds a tween.
 */
#include "core/Animations/TweenAnimationTrigger.h"

#include <stdexcept>

#include "core/Animations/AnimationTweens.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

void TweenAnimationTrigger::TriggerAnimation(std::function<void()> onComplete) {
    Engine::Transform& transform = GetTransform();
    const auto fadeables = AnimationTweens::CollectFadeables(GetSceneObject());
    if (_tweener) {
        // Killed before the pose is written back, so the old tween can't move the object again
        // afterwards.
        _tweener->Kill();
        transform.SetLocalPosition(_originPosition);
        transform.SetLocalScale(_originScale);
        transform.SetLocalRotation(_originRotation);
        AnimationTweens::RestoreAlphas(fadeables);
    }
    // Must follow the rewind. If a run began at local x = 0 and is interrupted at 3, x is first
    // put back to 0 and 0 is saved again; saving earlier would make 3 the new origin and replays
    // would drift.
    UpdateOriginValues();
    // Play doesn't assign _tweener for every type, so without this the settings and callback below
    // could go to the tween just killed.
    _tweener.reset();
    if (!Play()) {
        return;
    }
    if (_tweener) {
        AnimationTweens::ApplySettings(*_tweener, animationParams);
        if (onComplete) {
            _tweener->OnComplete(std::move(onComplete));
        }
    }
}

bool TweenAnimationTrigger::Play() {
    Engine::Transform& transform = GetTransform();
    TweenAnimationParams& params = animationParams;
    switch (params.AnimationTypo) {
        case AnimationType::None:
            return true;
        case AnimationType::Move:
            _tweener = Engine::TransformTweens::Move(transform, params.endValueV3, params.Duration)
                           .SetEase(params.EaseType);
            return true;
        case AnimationType::LocalMove:
            _tweener = Engine::TransformTweens::LocalMove(transform, params.endValueV3, params.Duration)
                           .SetEase(params.EaseType);
            return true;
        case AnimationType::Rotate:
            _tweener = Engine::TransformTweens::Rotate(transform, params.endValueV3, params.Duration,
                                                       params.RotateMode)
                           .SetEase(params.EaseType);
            return true;
        case AnimationType::LocalRotate:
            _tweener = Engine::TransformTweens::LocalRotate(transform, params.endValueV3, params.Duration,
                                                            params.RotateMode)
                           .SetEase(params.EaseType);
            return true;
        case AnimationType::Scale: {
            // A uniformValue of 1.5 gives the target (1.5, 1.5, 1.5), and endValueV3 is then
            // ignored.
            const glm::vec3 target =
                params.IsUniformScale ? glm::vec3(params.uniformValue) : params.endValueV3;
            _tweener =
                Engine::TransformTweens::Scale(transform, target, params.Duration).SetEase(params.EaseType);
            return true;
        }
        case AnimationType::Fade:
            if (params.includeChildren) {
                _tweener = AnimationTweens::FadeChildren(GetSceneObject(), params, false);
                // False makes TriggerAnimation return before ApplySettings and the callback; the
                // helper has been given params itself.
                return false;
            }
            if (auto* image = GetComponent<Engine::Image>()) {
                _tweener = Engine::UiTweens::Fade(*image, params.fadeValue, params.Duration)
                               .SetEase(params.EaseType);
                return true;
            }
            Engine::Log::Error("Animation requires Image component");
            return false;
        case AnimationType::Jump:
            if (params.EndValueIsTransform && params.endValueTransform) {
                // Read once at the start and kept in animationParams, so this jump's end value
                // doesn't follow a target that moves later.
                params.endValueV3 = params.endValueTransform->Position();
            }
            // Nothing is stored in _tweener, so KillTweener and the next trigger's rewind don't
            // act on a jump.
            AnimationTweens::Jump(transform, params);
            return true;
        case AnimationType::LocalJump:
            if (params.EndValueIsTransform && params.endValueTransform) {
                params.endValueV3 = params.endValueTransform->LocalPosition();
            }
            AnimationTweens::Jump(transform, params);
            return true;
        case AnimationType::JumpWorld:
        case AnimationType::JumpWorldLocal:
            break;
    }
    // By now the previous tween is already killed, rewound and forgotten, so a caller that catches
    // this finds the object at its origin.
    throw std::out_of_range("AnimationTypo: not an animation type of this trigger");
}

// The entry replaces animationParams, so later triggers without parameters replay it. The callback
// is attached afterwards, and only if a tween is tracked.
void TweenAnimationTrigger::TriggerAnimation(const TweenAnimationParams& parameters,
                                             std::function<void()> onComplete) {
    animationParams = parameters;
    TriggerAnimation(std::function<void()>{});
    if (_tweener && onComplete) {
        _tweener->OnComplete(std::move(onComplete));
    }
}

void TweenAnimationTrigger::UpdateOriginValues() {
    const Engine::Transform& transform = GetTransform();
    _originRotation = transform.LocalRotation();
    _originPosition = transform.LocalPosition();
    _originScale = transform.LocalScale();
}

// Leaves the pose as it is and keeps _tweener set, so the next trigger still rewinds to the saved
// origin.
void TweenAnimationTrigger::KillTweener() {
    if (_tweener) {
        _tweener->Kill();
    }
}

void TweenAnimationTrigger::OnDestroy() {
    KillTweener();
}
