#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace Engine {

class AnimationCurve;
class Scene;

namespace detail {

class SequenceCore;

// Identifies a tween in the package's slot table; a killed tween's id never comes back to life.
struct TweenId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool operator==(const TweenId&) const = default;
};

// The state machine every tween shares: delay, start-up, loops, ease, callbacks and control. A
// tweener renders values; a sequence renders the tweens it holds. Owned by the TweenManager;
// handles reach it through its id. Main thread only.
class TweenCore {
public:
    using Callback = std::function<void()>;

    explicit TweenCore(bool isSequence);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    TweenId Id() const { return _id; }
    bool IsAlive() const { return _alive; }
    bool IsSequence() const { return _isSequence; }
    bool IsNested() const { return _parent != nullptr; }
    TweenUpdateType UpdateType() const { return _updateType; }

    // The object the tween was created on: kill-by-target matches it by instance, and the tween
    // dies quietly once it is destroyed.
    void SetTarget(const Object& target);
    bool HasTarget() const { return _hasTarget; }
    int32_t TargetInstanceId() const { return _targetInstanceId; }
    bool TargetAlive() const { return !_hasTarget || _target.Get() != nullptr; }
    // The scene of a component or scene-object target; none for other targets.
    const Scene* TargetScene() const;

    void SetEase(Ease ease, std::optional<float> overshootOrAmplitude, std::optional<float> period);
    void SetEaseCurve(const AnimationCurve& curve);
    void SetDelay(float seconds);
    void SetLoops(int loops, LoopType loopType);
    void SetRelative(bool relative);
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
    void SetSpeedBased(bool speedBased);
    void SetUpdateType(TweenUpdateType type) { _updateType = type; }
    // Plays from the end value (or the current value plus it) to the current value; the target
    // jumps to the start at once. Only before start-up; sequences and effect tweens ignore it.
    virtual void SetFrom(bool relative);

    void SetOnStart(Callback callback) { _onStart = std::move(callback); }
    void SetOnUpdate(Callback callback) { _onUpdate = std::move(callback); }
    void SetOnStepComplete(Callback callback) { _onStepComplete = std::move(callback); }
    void SetOnComplete(Callback callback) { _onComplete = std::move(callback); }
    void SetOnKill(Callback callback) { _onKill = std::move(callback); }

    bool IsPlaying() const { return _alive && _playing && !_complete; }
    bool IsComplete() const { return _complete; }
    float Duration(bool includeLoops) const;
    float Elapsed(bool includeLoops) const;
    int CompletedLoops() const { return _completedLoops; }
    int Loops() const { return _loops; }
    float Delay() const { return _delay; }

    // Kill without completing runs only on-kill; with completing, Complete first.
    void Kill(bool complete);
    // Ends the tween without any callback (destroyed target, reset of the package).
    void KillQuietly();
    // Jumps to the end, runs on-update, the remaining on-step-completes and on-complete, then
    // kills the tween unless auto-kill is off. An endless loop ends at the end of its cycle.
    void Complete();
    void Pause() { _playing = false; }
    void Play() { _playing = true; }
    void Restart(bool includeDelay);
    void Rewind(bool includeDelay);
    // Lets the current cycle finish and ends the tween there.
    void StopSmoothly();
    // Completes when the tween completes or is killed.
    Task<> WaitForCompletionAsync();

    // A frame (or fixed step) of a root tween.
    void UpdateRoot(double deltaSeconds);

protected:
    // Reads the start values from the target; may throw (the tween then dies with a log line).
    virtual void ReadStartValues() = 0;
    // The distance that a speed-based tween covers at its speed.
    virtual double SpeedDistance() const { return 0.0; }
    // Shows the tween `position` seconds into cycle `cycle` (the last cycle at its end when
    // `complete`). `backwards` is set when a sequence plays back over this tween.
    virtual void Render(int cycle, double position, bool complete, bool backwards) = 0;
    // Sequences put the nested tweens back to their start when rewound.
    virtual void RenderRewind() { Render(0, 0.0, false, true); }
    // Sequences end the tweens they hold with themselves.
    virtual void KillChildren() {}
    // A cycle's fraction (0..1) through this tween's ease (exact for Linear).
    double Eased(double fraction) const;
    // The fraction of cycle `cycle` after the loop type: yoyo plays odd cycles backwards.
    double CycleFraction(int cycle, double position, bool complete) const;

    bool StartupDone() const { return _startupDone; }
    bool IsRelative() const { return _relative; }
    bool IsFrom() const { return _isFrom; }
    void MarkFrom() { _isFrom = true; }
    LoopType GetLoopType() const { return _loopType; }
    double CycleDuration() const { return _duration; }
    void SetCycleDuration(double seconds) { _duration = seconds; }
    // Speed-based retarget: the duration that covers SpeedDistance at the tween's speed.
    void RecomputeSpeedDuration();
    bool IsSpeedBased() const { return _speedBased; }
    // After new values: restarts the cycle count from here (the start value is the current one).
    void RestartFromHere();
    // Re-renders the current position after the end values changed.
    void RenderCurrent();
    // Logs a fault of the target's getter or setter and ends the whole tween quietly.
    void FailQuietly(const std::exception& error);
    // The root of the sequence tree this tween belongs to.
    TweenCore& Root();

private:
    friend class SequenceCore;
    friend class TweenManager;

    bool Startup();
    // Moves to `elapsed` seconds past the delay; false when the tween died on the way.
    bool Goto(double elapsed, bool backwards);
    // For a parent sequence: local time in this tween; false when the root must die.
    bool GotoNested(double local, bool backwards);
    double TotalDuration() const;
    void Fire(Callback& callback);
    void ResolveWaiters();

    TweenId _id;
    bool _isSequence;
    SequenceCore* _parent = nullptr;

    Ref<Object> _target;
    int32_t _targetInstanceId = 0;
    bool _hasTarget = false;

    double _duration = 0.0;
    double _speed = 0.0;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = DEFAULT_EASE;
    float _overshoot = 0.0f;
    float _period = 0.0f;
    std::shared_ptr<const AnimationCurve> _curve;
    TweenUpdateType _updateType = TweenUpdateType::Scaled;
    bool _autoKill = true;
    bool _speedBased = false;
    bool _relative = false;
    bool _isFrom = false;

    Callback _onStart;
    Callback _onUpdate;
    Callback _onStepComplete;
    Callback _onComplete;
    Callback _onKill;

    bool _alive = true;
    bool _playing = true;
    bool _delayDone = true;
    double _elapsedDelay = 0.0;
    bool _startupDone = false;
    bool _startFired = false;
    bool _complete = false;
    double _elapsed = 0.0;
    int _completedLoops = 0;
    std::vector<TaskCompletionSource<>> _waiters;
};

}  // namespace detail
}  // namespace Engine
