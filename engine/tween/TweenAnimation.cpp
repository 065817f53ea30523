/*
 * Runs one tween on its object's transform, configured by the component's fields. The tween is
 * made on demand by CreateTween, from Start, Play or Restart, whenever none is active; the other
 * controls just pass through to the handle. Fields are read at that moment, so later edits take
 * effect only when a new tween is made.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Engine {

// A tween already made by an earlier Play or Restart is kept. Otherwise one is made even without
// autoPlay, but left paused.
void TweenAnimation::Start() {
    if (!_tween.IsActive()) {
        CreateTween(autoPlay);
    }
}

// The tween's target is the transform, not this component, so removing the component alone would
// not end it.
void TweenAnimation::OnDestroy() {
    _tween.Kill();
}

void TweenAnimation::Play() {
    if (!_tween.IsActive()) {
        CreateTween(true);
        return;
    }
    _tween.Play();
}

void TweenAnimation::Pause() {
    _tween.Pause();
}

void TweenAnimation::Restart() {
    if (!_tween.IsActive()) {
        CreateTween(true);
        return;
    }
    _tween.Restart();
}

void TweenAnimation::Rewind() {
    _tween.Rewind();
}

void TweenAnimation::Complete() {
    _tween.Complete();
}

void TweenAnimation::Kill() {
    _tween.Kill();
}

// Covers direct children only, not the parent itself or deeper descendants.
void TweenAnimation::RestartAllOnChildren(const Transform& parent) {
    for (Transform* child : parent.Children()) {
        for (TweenAnimation* animation : child->GetSceneObject().GetComponents<TweenAnimation>()) {
            animation->Restart();
        }
    }
}

void TweenAnimation::CreateTween(bool play) {
    Transform& transform = GetTransform();
    // A source transform takes precedence over `endValue`. It is sampled once below, so the tween
    // does not follow it if it moves.
    const Transform* source = endValueTransform.Get();
    glm::vec3 end = endValue;
    switch (animationType) {
        case TweenAnimationType::Move:
            end = source != nullptr ? source->Position() : end;
            _tween = TransformTweens::Move(transform, end, duration);
            break;
        case TweenAnimationType::LocalMove:
            end = source != nullptr ? source->LocalPosition() : end;
            _tween = TransformTweens::LocalMove(transform, end, duration);
            break;
        case TweenAnimationType::Rotate:
            end = source != nullptr ? Mathf::ToEuler(source->Rotation()) : end;
            _tween = TransformTweens::Rotate(transform, end, duration, rotateMode);
            break;
        case TweenAnimationType::LocalRotate:
            end = source != nullptr ? Mathf::ToEuler(source->LocalRotation()) : end;
            _tween = TransformTweens::LocalRotate(transform, end, duration, rotateMode);
            break;
        case TweenAnimationType::Scale:
            end = source != nullptr ? source->LocalScale() : end;
            _tween = TransformTweens::Scale(transform, end, duration);
            break;
    }
    _tween.SetEase(easeType)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetSpeedBased(isSpeedBased)
        .SetUpdate(ignoreTimeScale)
        .SetAutoKill(autoKill);
    // A value taken from a source is already absolute; adding it to the start would overshoot the
    // source.
    if (isRelative && source == nullptr) {
        _tween.SetRelative();
    }
    if (isFrom) {
        _tween.From(isRelative && source == nullptr);
    }
    if (!play) {
        _tween.Pause();
    }
}

}  // namespace Engine
