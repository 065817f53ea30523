/*
 * Builds tweens that read and write a transform through small getter and setter lambdas. Plain
 * moves and scales go to Tweens::To, jumps and paths to their own Tweens factories, while
 * rotations, punches and shakes create their core in the manager here. In each case the transform
 * is passed along or set as the target, which the lambdas depend on because they hold a bare
 * pointer. World and local variants differ only in the accessor pair they pick.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/tween/EffectTweeners.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

// The getters and setters hold the transform by pointer: the tween checks its target before each
// use, so they never run once the transform is destroyed.
detail::VectorGetter PositionGetter(Transform* t) {
    return [t] { return t->Position(); };
}
detail::VectorSetter PositionSetter(Transform* t) {
    return [t](const glm::vec3& value) { t->SetPosition(value); };
}
detail::VectorGetter LocalPositionGetter(Transform* t) {
    return [t] { return t->LocalPosition(); };
}
detail::VectorSetter LocalPositionSetter(Transform* t) {
    return [t](const glm::vec3& value) { t->SetLocalPosition(value); };
}
// Angles are worked out from the stored quaternion at each read, so they need not match the
// degrees last set: 370 and 10 describe the same rotation.
detail::VectorGetter LocalEulerGetter(Transform* t) {
    return [t] { return Mathf::ToEuler(t->LocalRotation()); };
}
// Replaces the whole local rotation, so two tweens that both write through this setter override
// each other even if they change different angles.
detail::VectorSetter LocalEulerSetter(Transform* t) {
    return [t](const glm::vec3& degrees) { t->SetLocalRotation(Mathf::Euler(degrees)); };
}
detail::VectorGetter LocalScaleGetter(Transform* t) {
    return [t] { return t->LocalScale(); };
}
detail::VectorSetter LocalScaleSetter(Transform* t) {
    return [t](const glm::vec3& value) { t->SetLocalScale(value); };
}

// Index 0, 1 or 2 of `axis` selects x, y or z, and `local` selects parent or world space for both
// reading and writing.
Tweener<float> AxisMove(Transform& transform, int axis, bool local, float end, float duration) {
    Transform* t = &transform;
    // Everything is captured by value because the lambdas outlive this call; capturing the
    // parameters by reference would leave them dangling.
    auto getter = [t, axis, local] { return (local ? t->LocalPosition() : t->Position())[axis]; };
    auto setter = [t, axis, local](const float& value) {
        // The position is read afresh at each write so that changes made to the other axes
        // meanwhile survive. With (1, 2, 3), axis 1 and value 5, it becomes (1, 5, 3).
        glm::vec3 position = local ? t->LocalPosition() : t->Position();
        position[axis] = value;
        if (local) {
            t->SetLocalPosition(position);
        } else {
            t->SetPosition(position);
        }
    };
    return Tweens::To<float>(transform, getter, setter, end, duration);
}

// Core and Handle must be named by the caller, since neither can be deduced; the remaining
// arguments are forwarded to the manager to construct the core. The target is set before the
// handle is returned, so no caller gets a tween whose lambdas have an unguarded pointer.
template <class Core, class Handle, class... Args>
Handle Make(Transform& transform, Args&&... args) {
    auto& core = detail::TweenManager::Create<Core>(std::forward<Args>(args)...);
    core.SetTarget(transform);
    return Handle(core.Id());
}

// Shared last step of punches and shakes, which don't go through Make because they also need their
// ease replaced. The ease is set before the handle goes out, so a caller's own SetEase comes later
// and wins.
Tween Effect(detail::TweenCore& core, Transform& transform) {
    core.SetTarget(transform);
    // The effect's own envelope shapes the motion, so its timeline runs straight unless eased.
    core.SetEase(Ease::Linear, std::nullopt, std::nullopt);
    return Tween(core.Id());
}

// Both kinds of shake use the same core class and differ only in the accessors: local Euler
// degrees for a rotation, local position otherwise. The settings' strength is therefore in degrees
// or in units of length, depending on `rotation`.
Tween Shake(Transform& transform, float duration, bool rotation, const detail::ShakeSettings& settings) {
    Transform* t = &transform;
    auto& core = rotation ? detail::TweenManager::Create<detail::ShakeTweener>(
                                LocalEulerGetter(t), LocalEulerSetter(t), duration, settings)
                          : detail::TweenManager::Create<detail::ShakeTweener>(
                                LocalPositionGetter(t), LocalPositionSetter(t), duration, settings);
    return Effect(core, transform);
}

}  // namespace

// The current position is not read here; the getter is handed over so that the tween can read it
// later, which matters when it waits in a sequence.
Tweener<glm::vec3> TransformTweens::Move(Transform& transform, const glm::vec3& end, float duration) {
    return Tweens::To<glm::vec3>(transform, PositionGetter(&transform), PositionSetter(&transform), end,
                                 duration);
}

Tweener<float> TransformTweens::MoveX(Transform& transform, float end, float duration) {
    return AxisMove(transform, 0, false, end, duration);
}
Tweener<float> TransformTweens::MoveY(Transform& transform, float end, float duration) {
    return AxisMove(transform, 1, false, end, duration);
}
Tweener<float> TransformTweens::MoveZ(Transform& transform, float end, float duration) {
    return AxisMove(transform, 2, false, end, duration);
}

// The end is in the parent's space, so a parent that moves during the tween carries the motion
// along with it.
Tweener<glm::vec3> TransformTweens::LocalMove(Transform& transform, const glm::vec3& end, float duration) {
    return Tweens::To<glm::vec3>(transform, LocalPositionGetter(&transform), LocalPositionSetter(&transform),
                                 end, duration);
}

Tweener<float> TransformTweens::LocalMoveX(Transform& transform, float end, float duration) {
    return AxisMove(transform, 0, true, end, duration);
}
Tweener<float> TransformTweens::LocalMoveY(Transform& transform, float end, float duration) {
    return AxisMove(transform, 1, true, end, duration);
}
Tweener<float> TransformTweens::LocalMoveZ(Transform& transform, float end, float duration) {
    return AxisMove(transform, 2, true, end, duration);
}

// The end is given in Euler degrees, yet the accessors exchange quaternions: the tweener does the
// conversion, with `mode` deciding how it gets there. This is why it can't use the Euler accessors
// above, which are for the local effects.
Tweener<glm::vec3> TransformTweens::Rotate(Transform& transform, const glm::vec3& endDegrees, float duration,
                                           RotateMode mode) {
    Transform* t = &transform;
    return Make<detail::EulerRotationTweener, Tweener<glm::vec3>>(
        transform, [t] { return t->Rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); }, endDegrees,
        duration, mode);
}

// Same tweener as Rotate, but start, end and writes are all relative to the parent.
Tweener<glm::vec3> TransformTweens::LocalRotate(Transform& transform, const glm::vec3& endDegrees,
                                                float duration, RotateMode mode) {
    Transform* t = &transform;
    return Make<detail::EulerRotationTweener, Tweener<glm::vec3>>(
        transform, [t] { return t->LocalRotation(); }, [t](const glm::quat& q) { t->SetLocalRotation(q); },
        endDegrees, duration, mode);
}

// Takes the end as a quaternion and has no RotateMode, so a turn of more than one revolution can't
// be expressed here; the Euler version takes degrees and a mode.
Tweener<glm::quat> TransformTweens::RotateQuaternion(Transform& transform, const glm::quat& end,
                                                     float duration) {
    Transform* t = &transform;
    return Make<detail::QuaternionTweener, Tweener<glm::quat>>(
        transform, [t] { return t->Rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); }, end,
        duration);
}

Tweener<glm::quat> TransformTweens::LocalRotateQuaternion(Transform& transform, const glm::quat& end,
                                                          float duration) {
    Transform* t = &transform;
    return Make<detail::QuaternionTweener, Tweener<glm::quat>>(
        transform, [t] { return t->LocalRotation(); }, [t](const glm::quat& q) { t->SetLocalRotation(q); },
        end, duration);
}

Tweener<glm::vec3> TransformTweens::Scale(Transform& transform, const glm::vec3& end, float duration) {
    return Tweens::To<glm::vec3>(transform, LocalScaleGetter(&transform), LocalScaleSetter(&transform), end,
                                 duration);
}

// A uniform end of 2 becomes (2, 2, 2). The handle is still one for a vector, so later options on
// it take vectors, not a float.
Tweener<glm::vec3> TransformTweens::Scale(Transform& transform, float uniformEnd, float duration) {
    return Scale(transform, glm::vec3(uniformEnd), duration);
}

// The transform goes in beside its accessors because the target has to be known to the tween that
// holds their pointer.
Tween TransformTweens::Jump(Transform& transform, const glm::vec3& end, float jumpPower, int numJumps,
                            float duration) {
    return Tweens::Jump(transform, PositionGetter(&transform), PositionSetter(&transform), end, jumpPower,
                        numJumps, duration);
}

Tween TransformTweens::LocalJump(Transform& transform, const glm::vec3& end, float jumpPower, int numJumps,
                                 float duration) {
    return Tweens::Jump(transform, LocalPositionGetter(&transform), LocalPositionSetter(&transform), end,
                        jumpPower, numJumps, duration);
}

// The punch is an offset in scale units, not a scale to reach: (0.5, 0, 0) kicks x alone.
Tween TransformTweens::PunchScale(Transform& transform, const glm::vec3& punch, float duration, int vibrato,
                                  float elasticity) {
    auto& core = detail::TweenManager::Create<detail::PunchTweener>(
        LocalScaleGetter(&transform), LocalScaleSetter(&transform), punch, duration, vibrato, elasticity);
    return Effect(core, transform);
}

// Works on local Euler angles, so the axes of `punchDegrees` are those of the local rotation, even
// under a turned parent.
Tween TransformTweens::PunchRotation(Transform& transform, const glm::vec3& punchDegrees, float duration,
                                     int vibrato, float elasticity) {
    auto& core = detail::TweenManager::Create<detail::PunchTweener>(
        LocalEulerGetter(&transform), LocalEulerSetter(&transform), punchDegrees, duration, vibrato,
        elasticity);
    return Effect(core, transform);
}

Tween TransformTweens::ShakePosition(Transform& transform, float duration, const glm::vec3& strength,
                                     int vibrato, float randomness, bool snapping, bool fadeOut,
                                     ShakeRandomnessMode mode) {
    // The settings are filled by position, so this order must follow the fields of ShakeSettings;
    // vibrato and randomness are both numbers and could be swapped with little notice.
    return Shake(transform, duration, false,
                 detail::ShakeSettings{strength, vibrato, randomness, snapping, fadeOut, mode});
}

Tween TransformTweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                                     float randomness, bool snapping, bool fadeOut,
                                     ShakeRandomnessMode mode) {
    // A strength of 0.5 becomes (0.5, 0.5, 0), leaving z still. Passing a vector is also what
    // selects the other overload; a plain float would call this one again without end.
    return ShakePosition(transform, duration, glm::vec3(strength, strength, 0.0f), vibrato, randomness,
                         snapping, fadeOut, mode);
}

Tween TransformTweens::ShakeRotation(Transform& transform, float duration, const glm::vec3& strengthDegrees,
                                     int vibrato, float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    // The fixed `false` is the snapping flag, which the rotation shakes don't offer to callers.
    return Shake(transform, duration, true,
                 detail::ShakeSettings{strengthDegrees, vibrato, randomness, false, fadeOut, mode});
}

Tween TransformTweens::ShakeRotation(Transform& transform, float duration, float strengthDegrees, int vibrato,
                                     float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    // Unlike the position shake, all three axes get the strength: 90 becomes (90, 90, 90).
    return ShakeRotation(transform, duration, glm::vec3(strengthDegrees), vibrato, randomness, fadeOut, mode);
}

// The waypoints are taken by value and moved on, so a caller that passes a temporary or moves its
// list avoids a copy.
Tween TransformTweens::Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                            PathType pathType, PathMode pathMode, int resolution) {
    return Tweens::Path(transform, PositionGetter(&transform), PositionSetter(&transform),
                        std::move(waypoints), duration, pathType, pathMode, resolution);
}

// Waypoints are points in the parent's space, matching the local accessors.
Tween TransformTweens::LocalPath(Transform& transform, std::vector<glm::vec3> waypoints, float duration,
                                 PathType pathType, PathMode pathMode, int resolution) {
    return Tweens::Path(transform, LocalPositionGetter(&transform), LocalPositionSetter(&transform),
                        std::move(waypoints), duration, pathType, pathMode, resolution);
}

}  // namespace Engine
