/*
 * Builds tweens as cores held by the TweenManager and returns handles made from their ids, so a
 * handle does not own its tween. The bulk operations hand the manager a predicate, and it applies
 * them to the live root tweens; a tween inside a sequence is therefore not matched on its own.
 * Install has to run before anything moves, because its two hooks drive the manager's updates.
 */
#include "engine/tween/Tweens.h"

#include <memory>

#include "engine/app/FrameLoop.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/EffectTweeners.h"
#include "engine/tween/SequenceCore.h"

namespace Engine {

void Tweens::Install() {
    detail::TweenManager::Reset();
    FrameLoop::AddHook(FrameStage::PhysicsStep,
                       [] { detail::TweenManager::UpdatePhysicsStep(Time::FixedDeltaTime()); });
    // The deltas are read inside the hook, so each pass gets the current frame's times. Both
    // clocks go into one call, which lets scaled and unscaled tweens advance together in creation
    // order.
    FrameLoop::AddHook(FrameStage::Tweens, [] {
        detail::TweenManager::UpdateFrame(Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
}

Tweener<Color> Tweens::BlendableColor(const Object& target, std::function<Color()> getter,
                                      std::function<void(const Color&)> setter, const Color& endValue,
                                      float duration) {
    using Math = detail::TweenValueMath<Color>;
    // Needs a callable getter, and has to read it before it is moved into the core below. With red
    // at 0.2 and an end of 0.8 the change is 0.6; if another tween adds 0.1 meanwhile, red ends at
    // 0.9.
    const Color change = Math::Subtract(endValue, getter());
    auto& core = detail::TweenManager::Create<detail::BlendableTweener<Color>>(
        std::move(getter), std::move(setter), change, duration);
    core.SetTarget(target);
    return Tweener<Color>(core.Id());
}

Tweener<float> Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // There is no object to read the number from, so both lambdas share it on the heap: the getter
    // returns what the setter last stored, beginning with `from`. It lives as long as the lambdas
    // do.
    auto value = std::make_shared<float>(from);
    return To<float>([value] { return *value; },
                     [value, onValue = std::move(onValue)](const float& next) {
                         *value = next;
                         // An empty onValue is allowed; the stored number still advances.
                         if (onValue) {
                             onValue(next);
                         }
                     },
                     to, duration);
}

Tween Tweens::Jump(const Object& target, std::function<glm::vec3()> getter,
                   std::function<void(const glm::vec3&)> setter, const glm::vec3& end, float jumpPower,
                   int numJumps, float duration) {
    auto& core = detail::TweenManager::Create<detail::JumpTweener>(std::move(getter), std::move(setter), end,
                                                                   jumpPower, numJumps, duration);
    // Kill, Pause, Resume and IsTweening find the tween by this target.
    core.SetTarget(target);
    // The hops make the motion; the timeline runs straight unless eased.
    core.SetEase(Ease::Linear, std::nullopt, std::nullopt);
    return Tween(core.Id());
}

Tween Tweens::Path(const Object& target, std::function<glm::vec3()> getter,
                   std::function<void(const glm::vec3&)> setter, std::vector<glm::vec3> waypoints,
                   float duration, PathType pathType, PathMode /*pathMode*/, int resolution) {
    auto& core = detail::TweenManager::Create<detail::PathTweener>(
        std::move(getter), std::move(setter), std::move(waypoints), duration, pathType, resolution);
    core.SetTarget(target);
    return Tween(core.Id());
}

Sequence Tweens::CreateSequence() {
    return Sequence(detail::TweenManager::Create<detail::SequenceCore>().Id());
}

// The delay is a sequence with a single interval, and the callback is its completion.
Tween Tweens::DelayedCall(float delaySeconds, std::function<void()> callback, bool ignoreTimeScale) {
    auto& core = detail::TweenManager::Create<detail::SequenceCore>();
    core.AppendInterval(delaySeconds);
    core.SetOnComplete(std::move(callback));
    core.SetUpdateType(ignoreTimeScale ? TweenUpdateType::Unscaled : TweenUpdateType::Scaled);
    return Tween(core.Id());
}

int Tweens::Kill(const Object& target, bool complete) {
    // The predicates compare instance ids, so only this very object matches. HasTarget is tested
    // first, which keeps tweens without a target out whatever id they report.
    const int32_t id = target.GetInstanceID();
    return detail::TweenManager::KillWhere(
        [id](const detail::TweenCore& tween) { return tween.HasTarget() && tween.TargetInstanceId() == id; },
        complete);
}

int Tweens::Kill(const Scene& scene, bool complete) {
    return detail::TweenManager::KillWhere(
        [&scene](const detail::TweenCore& tween) {
            return tween.HasTarget() && tween.TargetScene() == &scene;
        },
        complete);
}

int Tweens::KillAll(bool complete) {
    return detail::TweenManager::KillWhere([](const detail::TweenCore&) { return true; }, complete);
}

int Tweens::Pause(const Object& target) {
    const int32_t id = target.GetInstanceID();
    return detail::TweenManager::ChangeWhere(
        [id](const detail::TweenCore& tween) {
            // Tweens already paused are left out of the count: with three on the object and one
            // paused, the result is 2.
            return tween.HasTarget() && tween.TargetInstanceId() == id && tween.IsPlaying();
        },
        [](detail::TweenCore& tween) { tween.Pause(); });
}

int Tweens::Resume(const Object& target) {
    const int32_t id = target.GetInstanceID();
    return detail::TweenManager::ChangeWhere(
        [id](const detail::TweenCore& tween) {
            // A tween may be stopped because it was paused or because it ended; the IsComplete
            // test keeps the ended ones from being played again.
            return tween.HasTarget() && tween.TargetInstanceId() == id && !tween.IsPlaying() &&
                   !tween.IsComplete();
        },
        [](detail::TweenCore& tween) { tween.Play(); });
}

// Paused tweens count too unless alsoCheckIfPlaying is set.
bool Tweens::IsTweening(const Object& target, bool alsoCheckIfPlaying) {
    const int32_t id = target.GetInstanceID();
    return detail::TweenManager::CountWhere([id, alsoCheckIfPlaying](const detail::TweenCore& tween) {
               return tween.HasTarget() && tween.TargetInstanceId() == id &&
                      (!alsoCheckIfPlaying || tween.IsPlaying());
           }) > 0;
}

int Tweens::ActiveCount() {
    return detail::TweenManager::CountWhere([](const detail::TweenCore&) { return true; });
}

}  // namespace Engine
