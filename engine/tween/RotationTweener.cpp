/*
 * Interpolates rotations in two ways: one tweener works on Euler angles in degrees and builds a
 * quaternion at each render, the other follows the arc between two quaternions. Both take their
 * start from the getter in ReadStartValues, unless SetFrom or SetFromValue has already fixed both
 * ends through LockStart. ChangeEndValue only stores settings before startup; afterwards it
 * recomputes and renders at once. Standard exceptions thrown while a from value is being set go to
 * FailQuietly instead of the caller.
 */
#include "engine/tween/RotationTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine::detail {
namespace {

// Keeps long incremental turns precise: the angle only matters modulo a full turn.
glm::vec3 WrapDegrees(double x, double y, double z) {
    // The remainder is taken in double before narrowing to float and keeps its sign: 730 becomes
    // 10 and -730 becomes -10.
    return glm::vec3(static_cast<float>(std::fmod(x, 360.0)), static_cast<float>(std::fmod(y, 360.0)),
                     static_cast<float>(std::fmod(z, 360.0)));
}

}  // namespace

EulerRotationTweener::EulerRotationTweener(QuaternionGetter getter, QuaternionSetter setter,
                                           const glm::vec3& endDegrees, float duration, RotateMode mode)
    : _getter(std::move(getter)), _setter(std::move(setter)), _mode(mode), _endSetting(endDegrees) {
    SetCycleDuration(duration);
}

// Swaps the roles: the configured end becomes the start and the current rotation the end. With 30
// degrees now and a setting of 90, a relative call runs from 120 back to 30. Nothing happens after
// startup, on a second call, or in the modes that add angles, which have no absolute end to swap.
void EulerRotationTweener::SetFrom(bool relative) {
    if (StartupDone() || IsFrom() || AddsAngles() || !TargetAlive()) {
        return;
    }
    try {
        const glm::vec3 current = Mathf::ToEuler(_getter());
        LockStart(relative ? current + _endSetting : _endSetting, current, true);
    } catch (const std::exception& error) {
        FailQuietly(error);
    }
}

void EulerRotationTweener::SetFromValue(const glm::vec3& degrees, bool setImmediately, bool relative) {
    if (StartupDone() || IsFrom() || AddsAngles() || !TargetAlive()) {
        return;
    }
    try {
        const glm::vec3 current = Mathf::ToEuler(_getter());
        // A relative end has to be resolved before LockStart, which clears the relative flag.
        const glm::vec3 end = IsRelative() ? current + _endSetting : _endSetting;
        LockStart(relative ? current + degrees : degrees, end, setImmediately);
    } catch (const std::exception& error) {
        FailQuietly(error);
    }
}

void EulerRotationTweener::ChangeEndValue(const glm::vec3& endDegrees, float newDuration,
                                          bool snapStartValue) {
    _endSetting = endDegrees;
    if (!StartupDone()) {
        // The new end is absolute, so an earlier relative setting must not turn it into an offset
        // at startup.
        SetRelative(false);
        if (_startLocked) {
            _end = endDegrees;
        }
        if (newDuration > 0.0f) {
            SetCycleDuration(newDuration);
        }
        return;
    }
    if (snapStartValue && TargetAlive()) {
        try {
            _startRotation = _getter();
        } catch (const std::exception& error) {
            FailQuietly(error);
            return;
        }
        _start = Mathf::ToEuler(_startRotation);
    }
    _end = endDegrees;
    // The change has to be current before the duration is recomputed, since SpeedDistance measures
    // _change.
    ComputeChange();
    if (IsSpeedBased()) {
        RecomputeSpeedDuration();
    } else if (newDuration > 0.0f) {
        SetCycleDuration(newDuration);
    }
    if (snapStartValue) {
        RestartFromHere();
    }
    RenderCurrent();
}

void EulerRotationTweener::ReadStartValues() {
    if (_startLocked) {
        // With a locked start the getter is not consulted; the quaternion form is derived from the
        // fixed angles.
        _startRotation = Mathf::Euler(_start);
    } else {
        _startRotation = _getter();
        _start = Mathf::ToEuler(_startRotation);
        _end = IsRelative() ? _start + _endSetting : _endSetting;
    }
    ComputeChange();
}

// Sets the signed change for one cycle. From 350 to 10, FastBeyond360 gives the plain difference
// of -340, while Fast takes DeltaAngle on each axis. The two adding modes use the requested angles
// directly and ignore _end.
void EulerRotationTweener::ComputeChange() {
    switch (_mode) {
        case RotateMode::Fast:
            _change = glm::vec3(Mathf::DeltaAngle(_start.x, _end.x), Mathf::DeltaAngle(_start.y, _end.y),
                                Mathf::DeltaAngle(_start.z, _end.z));
            break;
        case RotateMode::FastBeyond360:
            _change = _end - _start;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            _change = _endSetting;
            break;
    }
}

double EulerRotationTweener::SpeedDistance() const {
    return glm::length(_change);
}

void EulerRotationTweener::Render(int cycle, double position, bool complete, bool /*backwards*/) {
    const double eased = Eased(CycleFraction(cycle, position, complete));
    // Incremental loops count finished cycles as whole changes: a change of 90 at the start of
    // cycle 5 is 450 degrees, wrapped to 90. Eased values beyond 1 pass through, so overshoot is
    // kept.
    const double amount = (GetLoopType() == LoopType::Incremental ? cycle : 0) + eased;
    if (AddsAngles()) {
        const glm::quat added =
            Mathf::Euler(WrapDegrees(_change.x * amount, _change.y * amount, _change.z * amount));
        // Quaternion products apply the right factor first: with the added turn on the left it is
        // about fixed axes, and on the right about the object's own, already rotated ones.
        _setter(_mode == RotateMode::WorldAxisAdd ? added * _startRotation : _startRotation * added);
        return;
    }
    _setter(Mathf::Euler(WrapDegrees(_start.x + _change.x * amount, _start.y + _change.y * amount,
                                     _start.z + _change.z * amount)));
}

// Both ends are absolute from here on, so the relative flag is cleared, and _startLocked makes
// ReadStartValues leave them alone. The setter runs last and may throw; both callers catch that.
void EulerRotationTweener::LockStart(const glm::vec3& startDegrees, const glm::vec3& endDegrees,
                                     bool setImmediately) {
    SetRelative(false);
    _start = startDegrees;
    _end = endDegrees;
    _startLocked = true;
    MarkFrom();
    if (setImmediately) {
        _setter(Mathf::Euler(_start));
    }
}

QuaternionTweener::QuaternionTweener(QuaternionGetter getter, QuaternionSetter setter, const glm::quat& end,
                                     float duration)
    : _getter(std::move(getter)), _setter(std::move(setter)), _endSetting(end) {
    SetCycleDuration(duration);
}

// A quaternion and its negative are the same rotation, so a negative dot product is flipped to
// take the shorter arc. For theta of 90 degrees and t = 0.5 both weights are about 0.707; past t =
// 1 the weight of from turns negative, which carries the rotation beyond the end.
glm::quat QuaternionTweener::SlerpUnclamped(const glm::quat& from, glm::quat to, float t) {
    float cosine = glm::dot(from, to);
    if (cosine < 0.0f) {
        to = -to;
        cosine = -cosine;
    }
    // Nearly equal rotations make the sine approach zero, and dividing by it would lose precision;
    // over so small an arc a normalised straight blend is close enough.
    if (cosine > 0.9995f) {
        return glm::normalize(from + (to - from) * t);
    }
    const double theta = std::acos(std::clamp(static_cast<double>(cosine), -1.0, 1.0));
    const double sine = std::sin(theta);
    const auto a = static_cast<float>(std::sin((1.0 - t) * theta) / sine);
    const auto b = static_cast<float>(std::sin(t * theta) / sine);
    return glm::normalize(from * a + to * b);
}

void QuaternionTweener::SetFrom(bool relative) {
    if (StartupDone() || IsFrom() || !TargetAlive()) {
        return;
    }
    try {
        const glm::quat current = _getter();
        // A relative value is multiplied on the right, so the offset turns about the axes of the
        // current rotation.
        LockStart(relative ? current * _endSetting : _endSetting, current, true);
    } catch (const std::exception& error) {
        FailQuietly(error);
    }
}

void QuaternionTweener::SetFromValue(const glm::quat& value, bool setImmediately, bool relative) {
    if (StartupDone() || IsFrom() || !TargetAlive()) {
        return;
    }
    try {
        const glm::quat current = _getter();
        const glm::quat end = IsRelative() ? current * _endSetting : _endSetting;
        LockStart(relative ? current * value : value, end, setImmediately);
    } catch (const std::exception& error) {
        FailQuietly(error);
    }
}

void QuaternionTweener::ChangeEndValue(const glm::quat& end, float newDuration, bool snapStartValue) {
    _endSetting = end;
    if (!StartupDone()) {
        SetRelative(false);
        if (_startLocked) {
            _end = end;
        }
        if (newDuration > 0.0f) {
            SetCycleDuration(newDuration);
        }
        return;
    }
    if (snapStartValue && TargetAlive()) {
        try {
            _start = _getter();
        } catch (const std::exception& error) {
            FailQuietly(error);
            return;
        }
    }
    _end = end;
    if (IsSpeedBased()) {
        // Needs the new _start and _end in place, because the distance is the angle between them.
        RecomputeSpeedDuration();
    } else if (newDuration > 0.0f) {
        SetCycleDuration(newDuration);
    }
    if (snapStartValue) {
        RestartFromHere();
    }
    RenderCurrent();
}

void QuaternionTweener::ReadStartValues() {
    if (!_startLocked) {
        _start = _getter();
        _end = IsRelative() ? _start * _endSetting : _endSetting;
    }
}

double QuaternionTweener::SpeedDistance() const {
    return Mathf::Angle(_start, _end);
}

// The cycle number only feeds CycleFraction, so each cycle runs between the same two rotations,
// whatever the loop type.
void QuaternionTweener::Render(int cycle, double position, bool complete, bool /*backwards*/) {
    _setter(
        SlerpUnclamped(_start, _end, static_cast<float>(Eased(CycleFraction(cycle, position, complete)))));
}

void QuaternionTweener::LockStart(const glm::quat& start, const glm::quat& end, bool setImmediately) {
    SetRelative(false);
    _start = start;
    _end = end;
    _startLocked = true;
    MarkFrom();
    if (setImmediately) {
        _setter(_start);
    }
}

}  // namespace Engine::detail
