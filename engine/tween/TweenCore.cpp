/*
 * Turns elapsed seconds into a cycle and a position that the derived class renders, and keeps the
 * tween's life cycle around that. UpdateRoot uses up the delay, runs Startup once and passes the
 * new time to Goto, which stores the state, renders, then fires callbacks. A parent sequence
 * enters through GotoNested instead, which looks at neither delay nor the playing flag. Rendering
 * and callbacks can kill the tween, so _alive is tested again after them. A kill only queues the
 * object with TweenManager, so its members stay readable until a later sweep.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Easing.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace Engine::detail {
namespace {

// Steps of float length (a fixed step of 0.02f is a little under 0.02 s) still end a cycle on time.
constexpr double TIME_TOLERANCE = 1e-6;

}  // namespace

TweenCore::TweenCore(bool isSequence) : _isSequence(isSequence) {
    _ease = isSequence ? Ease::Linear : DEFAULT_EASE;
    _overshoot = Easing::DefaultOvershootOrAmplitude(_ease);
    _period = Easing::DefaultPeriod(_ease);
}

TweenCore::~TweenCore() = default;

// The id is kept beside the reference, so kill-by-target can still compare it after the object is
// destroyed.
void TweenCore::SetTarget(const Object& target) {
    _target = Ref<Object>(const_cast<Object*>(&target));
    _targetInstanceId = target.GetInstanceID();
    _hasTarget = true;
}

// A destroyed target gives a null pointer, which fails both casts and ends in nullptr like any
// other kind.
const Scene* TweenCore::TargetScene() const {
    Object* target = _target.Get();
    if (auto* component = dynamic_cast<Component*>(target)) {
        return &component->GetSceneObject().GetScene();
    }
    if (auto* object = dynamic_cast<SceneObject*>(target)) {
        return &object->GetScene();
    }
    return nullptr;
}

// Unset is resolved first, so the default overshoot and period belong to the ease really used. An
// earlier curve is dropped.
void TweenCore::SetEase(Ease ease, std::optional<float> overshootOrAmplitude, std::optional<float> period) {
    if (ease == Ease::Unset) {
        ease = _isSequence ? Ease::Linear : DEFAULT_EASE;
    }
    _ease = ease;
    _curve.reset();
    _overshoot = overshootOrAmplitude.value_or(Easing::DefaultOvershootOrAmplitude(ease));
    _period = period.value_or(Easing::DefaultPeriod(ease));
}

// Takes its own copy, so the caller's curve need not outlive the call.
void TweenCore::SetEaseCurve(const AnimationCurve& curve) {
    _ease = Ease::Custom;
    _curve = std::make_shared<const AnimationCurve>(curve);
}

void TweenCore::SetDelay(float seconds) {
    // A nested tween's delay became its place in the sequence; a started one has used it up.
    if (_startupDone || _parent != nullptr) {
        return;
    }
    _delay = std::max(0.0f, seconds);
    // Delay already waited counts: after 0.5 s, a new delay of 0.3 is over at once, while 2 leaves
    // 1.5 s to go.
    _delayDone = _elapsedDelay >= _delay;
}

void TweenCore::SetLoops(int loops, LoopType loopType) {
    if (_parent != nullptr) {
        return;
    }
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = loopType;
    // An endless tween of no length would never reach its end, so it plays once. Before start-up
    // the length may still change, and Startup makes the same test.
    if (_startupDone && _duration <= 0.0 && _loops < 0) {
        _loops = 1;
    }
}

void TweenCore::SetRelative(bool relative) {
    if (_startupDone || _isFrom) {
        return;
    }
    _relative = relative;
}

void TweenCore::SetSpeedBased(bool speedBased) {
    if (!_startupDone) {
        _speedBased = speedBased;
    }
}

void TweenCore::SetFrom(bool /*relative*/) {}

float TweenCore::Duration(bool includeLoops) const {
    if (!includeLoops) {
        return static_cast<float>(_duration);
    }
    return _loops < 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(_duration * _loops);
}

float TweenCore::Elapsed(bool includeLoops) const {
    if (includeLoops) {
        return static_cast<float>(_elapsed);
    }
    // At completion _completedLoops equals _loops, so the subtraction below would give 0: three
    // loops of 2 s end at 6 - 3 * 2. The full cycle is reported instead.
    if (_complete) {
        return static_cast<float>(_duration);
    }
    return static_cast<float>(_elapsed - _completedLoops * _duration);
}

void TweenCore::Kill(bool complete) {
    if (!_alive || _parent != nullptr) {
        return;
    }
    if (complete) {
        Complete();
        // With auto-kill on, Complete has already killed the tween and run on-kill; going on would
        // retire it twice.
        if (!_alive) {
            return;
        }
    }
    // Cleared before on-kill runs, so a Kill call from inside that callback returns at once.
    _alive = false;
    _playing = false;
    KillChildren();
    TweenManager::Retire(*this);
    Fire(_onKill);
    ResolveWaiters();
}

// Works on nested tweens too, unlike Kill. Waiters are still resolved, so code awaiting the tween
// goes on.
void TweenCore::KillQuietly() {
    if (!_alive) {
        return;
    }
    _alive = false;
    _playing = false;
    KillChildren();
    TweenManager::Retire(*this);
    ResolveWaiters();
}

void TweenCore::Complete() {
    if (!_alive || _complete || _parent != nullptr) {
        return;
    }
    if (!TargetAlive()) {
        KillQuietly();
        return;
    }
    // Start-up comes before the jump because it reads the start values and fixes a speed-based
    // duration, which TotalDuration needs.
    if (!_startupDone && !Startup()) {
        return;
    }
    _delayDone = true;
    // Gives an endless tween a finite end: 5 s into 2 s cycles, two are complete, so _loops
    // becomes 3 and the jump goes to 6 s.
    if (_loops < 0) {
        _loops = _completedLoops + 1;
    }
    Goto(TotalDuration(), false);
}

void TweenCore::Restart(bool includeDelay) {
    if (!_alive || _parent != nullptr) {
        return;
    }
    if (!TargetAlive()) {
        KillQuietly();
        return;
    }
    Rewind(includeDelay);
    // Rewind leaves the tween paused, and a failed render in it may have killed the tween.
    if (_alive) {
        _playing = true;
    }
}

// _startupDone and _startFired stay set, so a replay uses the start values read the first time and
// does not fire on-start again.
void TweenCore::Rewind(bool includeDelay) {
    if (!_alive || _parent != nullptr) {
        return;
    }
    if (!TargetAlive()) {
        KillQuietly();
        return;
    }
    if (_startupDone) {
        try {
            RenderRewind();
        } catch (const std::exception& error) {
            FailQuietly(error);
            return;
        }
    }
    _elapsed = 0.0;
    _completedLoops = 0;
    _complete = false;
    _playing = false;
    _elapsedDelay = 0.0;
    _delayDone = !includeDelay || _delay <= 0.0f;
}

void TweenCore::StopSmoothly() {
    if (!_alive || _parent != nullptr) {
        return;
    }
    // Only ever shortens: with 5 loops and one complete, _loops becomes 2. In the last cycle
    // nothing changes.
    if (_loops < 0 || _loops > _completedLoops + 1) {
        _loops = _completedLoops + 1;
    }
}

Task<> TweenCore::WaitForCompletionAsync() {
    if (!_alive || _complete) {
        return Task<>::CompletedTask();
    }
    _waiters.emplace_back();
    return _waiters.back().GetTask();
}

void TweenCore::UpdateRoot(double deltaSeconds) {
    if (!_alive) {
        return;
    }
    if (!TargetAlive()) {
        KillQuietly();
        return;
    }
    if (!_playing || _complete) {
        return;
    }
    if (!_delayDone) {
        _elapsedDelay += deltaSeconds;
        if (_elapsedDelay < _delay) {
            return;
        }
        // Time beyond the delay goes into the first cycle: with 0.4 s of a 0.5 s delay waited, a
        // 0.3 s frame leaves 0.2 s to play.
        deltaSeconds = _elapsedDelay - _delay;
        _elapsedDelay = _delay;
        _delayDone = true;
    }
    if (!_startupDone && !Startup()) {
        return;
    }
    if (!_startFired) {
        _startFired = true;
        Fire(_onStart);
        // On-start may kill or pause the tween; then this frame does not move it.
        if (!_alive || !_playing) {
            return;
        }
    }
    Goto(_elapsed + deltaSeconds, false);
}

double TweenCore::Eased(double fraction) const {
    // Returns early to keep double precision; the other eases go through float.
    if (_ease == Ease::Linear) {
        return fraction;
    }
    const auto t = static_cast<float>(fraction);
    if (_ease == Ease::Custom && _curve) {
        return Easing::Evaluate(*_curve, t);
    }
    return Easing::Evaluate(_ease, t, _overshoot, _period);
}

// A complete cycle counts as 1 even with no duration. Yoyo mirrors odd cycles: 0.5 s into a 2 s
// cycle 1 gives 0.75, and a two-loop yoyo ends at 0, back on its start value.
double TweenCore::CycleFraction(int cycle, double position, bool complete) const {
    double fraction = 1.0;
    if (!complete) {
        fraction = _duration > 0.0 ? std::clamp(position / _duration, 0.0, 1.0) : 0.0;
    }
    if (_loopType == LoopType::Yoyo && cycle % 2 == 1) {
        fraction = 1.0 - fraction;
    }
    return fraction;
}

// A distance of 10 at speed 5 gives 2 s. No distance or no positive speed gives 0, which rules out
// endless loops.
void TweenCore::RecomputeSpeedDuration() {
    _duration = _speed > 0.0 ? SpeedDistance() / _speed : 0.0;
    if (_duration <= 0.0 && _loops < 0) {
        _loops = 1;
    }
}

// Resets the counters only; delay, playing flag and what is shown stay as they are.
void TweenCore::RestartFromHere() {
    _elapsed = 0.0;
    _completedLoops = 0;
    _complete = false;
}

void TweenCore::RenderCurrent() {
    if (!_startupDone || !_alive) {
        return;
    }
    if (!TargetAlive()) {
        Root().KillQuietly();
        return;
    }
    int cycle = 0;
    double position = 0.0;
    if (_complete) {
        // _completedLoops is one past the last cycle here, so the index comes from _loops.
        cycle = std::max(0, _loops - 1);
        position = _duration;
    } else if (_duration > 0.0) {
        cycle = _completedLoops;
        position = std::max(0.0, _elapsed - _completedLoops * _duration);
    }
    try {
        Render(cycle, position, _complete, false);
    } catch (const std::exception& error) {
        FailQuietly(error);
    }
}

void TweenCore::FailQuietly(const std::exception& error) {
    Log::Exception(error);
    Root().KillQuietly();
}

TweenCore& TweenCore::Root() {
    TweenCore* root = this;
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    return *root;
}

bool TweenCore::Startup() {
    // Set before anything can fail, so the start values are not read a second time.
    _startupDone = true;
    if (!TargetAlive()) {
        Root().KillQuietly();
        return false;
    }
    try {
        ReadStartValues();
    } catch (const std::exception& error) {
        FailQuietly(error);
        return false;
    }
    // Inside a sequence the duration is the tween's place in the timeline, so speed is ignored.
    if (_speedBased && _parent == nullptr) {
        // Until now _duration held the speed in units per second; it is saved before the real
        // duration overwrites it.
        _speed = _duration;
        RecomputeSpeedDuration();
    }
    if (_duration <= 0.0 && _loops < 0) {
        _loops = 1;
    }
    return true;
}

double TweenCore::TotalDuration() const {
    return _loops < 0 ? std::numeric_limits<double>::infinity() : _duration * _loops;
}

// With three 2 s loops, 4.5 s gives two loops done and position 0.5 in cycle 2. Playing backwards
// never completes the tween.
bool TweenCore::Goto(double elapsed, bool backwards) {
    bool complete = false;
    if (!backwards && elapsed + TIME_TOLERANCE >= TotalDuration()) {
        elapsed = TotalDuration();
        complete = true;
    }
    elapsed = std::max(0.0, elapsed);

    int loops = 0;
    int cycle = 0;
    double position = 0.0;
    if (complete) {
        loops = _loops;
        cycle = std::max(0, _loops - 1);
        position = _duration;
    } else if (_duration > 0.0) {
        loops = static_cast<int>(std::floor((elapsed + TIME_TOLERANCE) / _duration));
        if (_loops >= 0) {
            // Going backwards from the very end, 6 s of three 2 s loops would floor to 3; the
            // limit keeps cycle 2 at position 2, the end of the last cycle.
            loops = std::min(loops, _loops - 1);
        }
        position = std::max(0.0, elapsed - loops * _duration);
        cycle = loops;
    }

    const int previousLoops = _completedLoops;
    const bool wasComplete = _complete;
    // Stored before rendering and callbacks, so a callback that asks for the elapsed time or loops
    // sees the new state.
    _elapsed = elapsed;
    _completedLoops = loops;
    _complete = complete;

    if (!TargetAlive()) {
        Root().KillQuietly();
        return false;
    }
    try {
        Render(cycle, position, complete, backwards);
    } catch (const std::exception& error) {
        FailQuietly(error);
        return false;
    }
    if (!_alive) {
        return false;
    }
    Fire(_onUpdate);
    if (!_alive) {
        return false;
    }
    if (!backwards) {
        // A long step can pass several cycle ends: going from 1 to 3 completed loops fires twice.
        for (int i = previousLoops; i < loops; ++i) {
            Fire(_onStepComplete);
            if (!_alive) {
                return false;
            }
        }
    }
    // A sequence may place a finished tween at its end again; on-complete runs only on the change
    // to complete.
    if (complete && !wasComplete) {
        Fire(_onComplete);
        if (!_alive) {
            return false;
        }
        ResolveWaiters();
        // An on-complete that restarted the tween keeps it.
        if (_parent == nullptr && _autoKill && _complete) {
            Kill(false);
            return false;
        }
    }
    return true;
}

bool TweenCore::GotoNested(double local, bool backwards) {
    if (!_alive) {
        return false;
    }
    if (!TargetAlive()) {
        Root().KillQuietly();
        return false;
    }
    if (!_startupDone) {
        // Played backwards before it ever started, the tween has changed nothing, so there is
        // nothing to put back.
        if (backwards) {
            return true;
        }
        if (!Startup()) {
            return false;
        }
    }
    if (!_startFired && !backwards) {
        _startFired = true;
        Fire(_onStart);
        if (!_alive) {
            return false;
        }
    }
    return Goto(local, backwards);
}

// Exceptions are logged and stop here, so a failing callback does not interrupt the tween. The old
// callback is put back unless it set a new one.
void TweenCore::Fire(Callback& callback) {
    if (!callback) {
        return;
    }
    // Held aside while it runs, so a callback may replace itself.
    Callback running = std::move(callback);
    try {
        running();
    } catch (const std::exception& error) {
        Log::Exception(error);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    if (!callback) {
        callback = std::move(running);
    }
}

void TweenCore::ResolveWaiters() {
    // Moved out first, so a continuation that starts another wait does not change the list being
    // walked.
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (const auto& waiter : waiters) {
        waiter.TrySetResult();
    }
}

}  // namespace Engine::detail
