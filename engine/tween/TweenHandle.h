#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/async/Task.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class AnimationCurve;
class Object;

// What every tween handle offers. A handle is a small value and copies name the same tween; once
// the tween is gone (killed, completed with auto-kill, or its target destroyed) every handle reads
// inactive and its calls do nothing. The setters return the handle, so they chain.
//
// Settings that shape the start (relative, from, speed-based, delay) count only before the tween
// starts, that is before its first update after the delay; the others may change at any time.
// Tweens inside a sequence are driven by the sequence: their own control calls are ignored.
template <class Self>
class TweenHandle {
public:
    bool IsActive() const { return Core() != nullptr; }
    // Active, not paused and not complete.
    bool IsPlaying() const {
        const auto* core = Core();
        return core != nullptr && core->IsPlaying();
    }
    bool IsComplete() const {
        const auto* core = Core();
        return core != nullptr && core->IsComplete();
    }
    // Seconds of one cycle, or of all loops (infinite for endless loops); known for a
    // speed-based tween once it has started.
    float Duration(bool includeLoops = true) const {
        const auto* core = Core();
        return core != nullptr ? core->Duration(includeLoops) : 0.0f;
    }
    float Elapsed(bool includeLoops = true) const {
        const auto* core = Core();
        return core != nullptr ? core->Elapsed(includeLoops) : 0.0f;
    }
    int CompletedLoops() const {
        const auto* core = Core();
        return core != nullptr ? core->CompletedLoops() : 0;
    }
    // -1 for endless loops.
    int Loops() const {
        const auto* core = Core();
        return core != nullptr ? core->Loops() : 0;
    }
    float Delay() const {
        const auto* core = Core();
        return core != nullptr ? core->Delay() : 0.0f;
    }

    // Without completing, only on-kill runs; with completing, Complete comes first.
    void Kill(bool complete = false) const {
        if (auto* core = Core()) {
            core->Kill(complete);
        }
    }
    // Jumps to the end value, runs on-update, the remaining on-step-completes and on-complete
    // once, then kills the tween (unless auto-kill is off). An endless loop ends where its current
    // cycle ends.
    void Complete() const {
        if (auto* core = Core()) {
            core->Complete();
        }
    }
    void Pause() const {
        if (auto* core = Core()) {
            core->Pause();
        }
    }
    void Play() const {
        if (auto* core = Core()) {
            core->Play();
        }
    }
    // Back to the start values and playing again; the start values read at the first start stay.
    void Restart(bool includeDelay = true) const {
        if (auto* core = Core()) {
            core->Restart(includeDelay);
        }
    }
    // Back to the start values, paused.
    void Rewind(bool includeDelay = true) const {
        if (auto* core = Core()) {
            core->Rewind(includeDelay);
        }
    }
    // Lets the current loop cycle finish and completes the tween there.
    void StopSmoothly() const {
        if (auto* core = Core()) {
            core->StopSmoothly();
        }
    }
    // Completes when the tween completes or is killed (at once for an inactive handle).
    Task<> WaitForCompletionAsync() const {
        auto* core = Core();
        return core != nullptr ? core->WaitForCompletionAsync() : Task<>::CompletedTask();
    }

    // Unset is the default ease (DEFAULT_EASE; Linear for sequences).
    Self SetEase(Ease ease) const {
        return Apply([&](auto& c) { c.SetEase(ease, std::nullopt, std::nullopt); });
    }
    // Back's overshoot, Elastic's amplitude or Flash's number of flashes.
    Self SetEase(Ease ease, float overshootOrAmplitude) const {
        return Apply([&](auto& c) { c.SetEase(ease, overshootOrAmplitude, std::nullopt); });
    }
    // Elastic's amplitude and period (a fraction of the duration), or Flash's count and damping.
    Self SetEase(Ease ease, float overshootOrAmplitude, float period) const {
        return Apply([&](auto& c) { c.SetEase(ease, overshootOrAmplitude, period); });
    }
    Self SetEase(const AnimationCurve& curve) const {
        return Apply([&](auto& c) { c.SetEaseCurve(curve); });
    }
    // Seconds before the first cycle, on the tween's own clock.
    Self SetDelay(float seconds) const {
        return Apply([&](auto& c) { c.SetDelay(seconds); });
    }
    // -1 (any negative) loops for ever; 0 and 1 play once.
    Self SetLoops(int loops, LoopType loopType = LoopType::Restart) const {
        return Apply([&](auto& c) { c.SetLoops(loops, loopType); });
    }
    // The end value is an offset from the start value. Ignored on a "from" tween.
    Self SetRelative(bool relative = true) const {
        return Apply([&](auto& c) { c.SetRelative(relative); });
    }
    // Plays from the end value to the current one (relative: from the current value plus the end
    // value); the target takes the start value at once.
    Self From(bool isRelative = false) const {
        return Apply([&](auto& c) { c.SetFrom(isRelative); });
    }
    // Off: a completed tween stays (replayable through Restart and Rewind) until killed.
    Self SetAutoKill(bool autoKill = true) const {
        return Apply([&](auto& c) { c.SetAutoKill(autoKill); });
    }
    // The duration given at creation is a speed in units (degrees) per second; the duration
    // becomes distance / speed at the start. Ignored inside sequences.
    Self SetSpeedBased(bool speedBased = true) const {
        return Apply([&](auto& c) { c.SetSpeedBased(speedBased); });
    }
    Self SetUpdate(TweenUpdateType type) const {
        return Apply([&](auto& c) { c.SetUpdateType(type); });
    }
    // true: unscaled time; false: scaled time.
    Self SetUpdate(bool ignoreTimeScale) const {
        return SetUpdate(ignoreTimeScale ? TweenUpdateType::Unscaled : TweenUpdateType::Scaled);
    }
    // Kill-by-target finds the tween through this object, and the tween ends quietly once the
    // object is destroyed. Shortcuts set it to the object they were called on.
    Self SetTarget(const Object& target) const {
        return Apply([&](auto& c) { c.SetTarget(target); });
    }

    // Callback order: on-start (first update after the delay), on-update (after each change),
    // on-step-complete (end of each loop cycle, the last included), on-complete, on-kill.
    Self OnStart(std::function<void()> callback) const {
        return Apply([&](auto& c) { c.SetOnStart(std::move(callback)); });
    }
    Self OnUpdate(std::function<void()> callback) const {
        return Apply([&](auto& c) { c.SetOnUpdate(std::move(callback)); });
    }
    // May be replaced while the tween runs, also from inside itself.
    Self OnStepComplete(std::function<void()> callback) const {
        return Apply([&](auto& c) { c.SetOnStepComplete(std::move(callback)); });
    }
    Self OnComplete(std::function<void()> callback) const {
        return Apply([&](auto& c) { c.SetOnComplete(std::move(callback)); });
    }
    Self OnKill(std::function<void()> callback) const {
        return Apply([&](auto& c) { c.SetOnKill(std::move(callback)); });
    }

    detail::TweenId Id() const { return _id; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(detail::TweenId id) : _id(id) {}

    detail::TweenCore* Core() const { return detail::TweenManager::Find(_id); }

private:
    template <class Change>
    Self Apply(Change change) const {
        if (auto* core = Core()) {
            change(*core);
        }
        return static_cast<const Self&>(*this);
    }

    detail::TweenId _id;
};

}  // namespace Engine
