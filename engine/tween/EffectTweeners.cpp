/*
 * Turns tween progress into positions for four effects: hops towards an end point, a decaying
 * punch, a random shake and a path followed at even speed. Constructors store the settings and
 * pass the cycle length to the base. ReadStartValues then captures the current value through the
 * getter and prepares what the motion needs; Render maps eased progress to a value and gives it to
 * the setter. Render works from that stored start and never calls the getter, so the start values
 * must be read first. Shake and path build tables of points at that stage, which leaves only
 * lookup and interpolation for rendering.
 */
#include "engine/tween/EffectTweeners.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace Engine::detail {

// A count below one is raised to one, so Render always has at least one arc to spread over the
// cycle.
JumpTweener::JumpTweener(VectorGetter getter, VectorSetter setter, const glm::vec3& end, float power,
                         int count, float duration)
    : TweenCore(false),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _endSetting(end),
      _power(power),
      _count(std::max(1, count)) {
    SetCycleDuration(duration);
}

void JumpTweener::ReadStartValues() {
    _start = _getter();
    _end = IsRelative() ? _start + _endSetting : _endSetting;
}

double JumpTweener::SpeedDistance() const {
    return glm::length(_end - _start);
}

void JumpTweener::Render(int cycle, double position, bool complete, bool /*backwards*/) {
    const double eased = Eased(CycleFraction(cycle, position, complete));
    // Only incremental loops carry whole offsets forward: cycle 2 at eased 0.5 stands 2.5 offsets
    // from the start.
    const double increments = GetLoopType() == LoopType::Incremental ? cycle : 0;
    glm::vec3 value = _start + (_end - _start) * static_cast<float>(increments + eased);
    // Each hop is the parabola 4u(1 - u): up eased out, down eased in.
    const double phase = std::clamp(eased, 0.0, 1.0) * _count;
    // With three hops and eased 0.5, phase is 1.5 and hop 0.5, the top of the second arc, where 4
    // * 0.5 * 0.5 gives exactly the full power. Because phase was clamped, an overshooting ease
    // moves past the end point at ground height instead of starting another arc.
    const double hop = phase >= _count ? 0.0 : phase - std::floor(phase);
    value.y += static_cast<float>(_power * 4.0 * hop * (1.0 - hop));
    _setter(value);
}

// The half-swing count is fixed here from the constructor's duration: vibrato 10 over 0.5 seconds
// gives 5, and a zero or negative product gives 1.
PunchTweener::PunchTweener(VectorGetter getter, VectorSetter setter, const glm::vec3& punch, float duration,
                           int vibrato, float elasticity)
    : TweenCore(false),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _punch(punch),
      _halfSwings(
          std::max(1, static_cast<int>(std::lround(std::max(0.0f, static_cast<float>(vibrato) * duration))))),
      _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {
    SetCycleDuration(duration);
}

// The sine crosses zero at both ends, so the offset starts and finishes at nothing. With two
// half-swings and elasticity 0.5, u = 0.25 gives 1 * 0.75 = 0.75 and u = 0.75 gives -1 * 0.25 *
// 0.5 = -0.125. An elasticity of 0 removes the backward swings altogether.
double PunchTweener::Swing(double u, int halfSwings, float elasticity) {
    u = std::clamp(u, 0.0, 1.0);
    double swing = std::sin(Mathf::PI * halfSwings * u) * (1.0 - u);
    if (swing < 0.0) {
        swing *= elasticity;
    }
    return swing;
}

void PunchTweener::ReadStartValues() {
    _start = _getter();
}

void PunchTweener::Render(int cycle, double position, bool complete, bool /*backwards*/) {
    const double swing = Swing(Eased(CycleFraction(cycle, position, complete)), _halfSwings, _elasticity);
    _setter(_start + _punch * static_cast<float>(swing));
}

ShakeTweener::ShakeTweener(VectorGetter getter, VectorSetter setter, float duration,
                           const ShakeSettings& settings)
    : TweenCore(false), _getter(std::move(getter)), _setter(std::move(setter)), _settings(settings) {
    SetCycleDuration(duration);
}

// Lays out swings + 1 offsets whose first and last stay zero, so the shake leaves from and returns
// to the start even without fading. The swing count comes from the cycle duration at this moment,
// not from the one given at construction.
void ShakeTweener::ReadStartValues() {
    _start = _getter();
    const int swings = std::max(2, static_cast<int>(std::lround(std::max(
                                       0.0, static_cast<double>(_settings.vibrato) * CycleDuration()))));
    // Axes with zero strength are left out, so the turning direction is spread over the remaining
    // ones: strength (0, 2, 3) puts the cosine on y and the sine on z.
    std::vector<int> axes;
    for (int axis = 0; axis < 3; ++axis) {
        if (_settings.strength[axis] != 0.0f) {
            axes.push_back(axis);
        }
    }
    float randomness = std::clamp(_settings.randomness, 0.0f, 180.0f);
    if (_settings.mode == ShakeRandomnessMode::Harmonic) {
        randomness *= 0.25f;
    }
    // On one axis the swings alternate from +1; on more a random first direction turns each time.
    float angle = axes.size() >= 2 ? Random::Range(0.0f, 360.0f) : 0.0f;
    _points.assign(static_cast<size_t>(swings) + 1, glm::vec3(0.0f));
    for (int k = 1; k < swings; ++k) {
        // The half turn is skipped for the first swing, so without randomness a single axis goes
        // cos 0 = 1, cos 180 = -1 and so on. On a single axis, a random angle only shows as a
        // shorter or reversed swing.
        angle += (k > 1 ? 180.0f : 0.0f) + Random::Range(-randomness, randomness);
        const float radians = angle * Mathf::DEG2RAD;
        glm::vec3 direction(0.0f);
        if (!axes.empty()) {
            direction[axes[0]] = std::cos(radians);
        }
        if (axes.size() >= 2) {
            direction[axes[1]] = std::sin(radians);
        }
        if (axes.size() >= 3) {
            direction[axes[2]] = Random::Range(-1.0f, 1.0f);
        }
        // With ten swings the first point keeps 0.9 of the strength and the ninth 0.1.
        const float fade =
            _settings.fadeOut ? static_cast<float>(swings - k) / static_cast<float>(swings) : 1.0f;
        _points[static_cast<size_t>(k)] = direction * _settings.strength * fade;
    }
}

void ShakeTweener::Render(int cycle, double position, bool complete, bool /*backwards*/) {
    const double eased = std::clamp(Eased(CycleFraction(cycle, position, complete)), 0.0, 1.0);
    const int swings = static_cast<int>(_points.size()) - 1;
    const double scaled = eased * swings;
    // At eased 1, scaled equals swings and index + 1 would run past the table; the cap selects the
    // last pair with local = 1, which is the zero end point.
    const int index = std::min(swings - 1, static_cast<int>(scaled));
    const auto local = static_cast<float>(scaled - index);
    const glm::vec3 offset =
        glm::mix(_points[static_cast<size_t>(index)], _points[static_cast<size_t>(index) + 1], local);
    glm::vec3 value = _start + offset;
    if (_settings.snapping) {
        value = glm::vec3(std::round(value.x), std::round(value.y), std::round(value.z));
    }
    _setter(value);
}

PathTweener::PathTweener(VectorGetter getter, VectorSetter setter, std::vector<glm::vec3> waypoints,
                         float duration, PathType type, int resolution)
    : TweenCore(false),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _waypoints(std::move(waypoints)),
      _type(type),
      _resolution(std::max(1, resolution)) {
    SetCycleDuration(duration);
}

// Builds the point list, starting with the current value, and a running table of chord lengths
// that PointAtDistance searches. A linear segment needs one sample because its chord is the
// segment itself; on a curve, more samples bring the measured length closer to the true one.
void PathTweener::ReadStartValues() {
    const glm::vec3 start = _getter();
    _points.clear();
    _points.push_back(start);
    for (const glm::vec3& point : _waypoints) {
        _points.push_back(IsRelative() ? start + point : point);
    }
    _samplesPerSegment = _type == PathType::Linear ? 1 : _resolution;
    _lengths.assign(1, 0.0);
    glm::vec3 previous = start;
    for (size_t segment = 0; segment + 1 < _points.size(); ++segment) {
        for (int sample = 1; sample <= _samplesPerSegment; ++sample) {
            const glm::vec3 point =
                PointOnSegment(segment, static_cast<float>(sample) / static_cast<float>(_samplesPerSegment));
            _lengths.push_back(_lengths.back() + glm::length(point - previous));
            previous = point;
        }
    }
    _length = _lengths.back();
}

glm::vec3 PathTweener::PointOnSegment(size_t segment, float t) const {
    const glm::vec3& from = _points[segment];
    const glm::vec3& to = _points[segment + 1];
    if (_type == PathType::Linear) {
        return glm::mix(from, to, t);
    }
    // The ends get mirrored control points so the curve starts and stops along its first and last leg.
    const glm::vec3 before = segment > 0 ? _points[segment - 1] : from * 2.0f - to;
    const glm::vec3 after = segment + 2 < _points.size() ? _points[segment + 2] : to * 2.0f - from;
    return Mathf::CatmullRom(before, from, to, after, t);
}

glm::vec3 PathTweener::PointAtDistance(double distance) const {
    // With no waypoints or no distance between them there is no segment to search. The start is
    // always in the list, so back() has an element.
    if (_points.size() < 2 || _length <= 0.0) {
        return _points.back();
    }
    distance = std::clamp(distance, 0.0, _length);
    const auto upper = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
    // Finds the interval holding the distance: lengths 0, 2, 5 and distance 3 give upper index 2,
    // sample 1 and within 1/3. At the full length upper is the end iterator, and the cap keeps
    // sample + 1 inside the table.
    const size_t sample = std::min(static_cast<size_t>(upper - _lengths.begin()), _lengths.size() - 1) - 1;
    const double span = _lengths[sample + 1] - _lengths[sample];
    const double within = span > 0.0 ? (distance - _lengths[sample]) / span : 0.0;
    const size_t segment = sample / static_cast<size_t>(_samplesPerSegment);
    // Turns the sample back into a segment parameter: with 10 samples per segment, sample 23 and
    // within 0.5 give segment 2 and t = 0.35.
    const double t =
        (static_cast<double>(sample % static_cast<size_t>(_samplesPerSegment)) + within) / _samplesPerSegment;
    return PointOnSegment(segment, static_cast<float>(t));
}

void PathTweener::Render(int cycle, double position, bool complete, bool /*backwards*/) {
    const double eased = std::clamp(Eased(CycleFraction(cycle, position, complete)), 0.0, 1.0);
    glm::vec3 value = PointAtDistance(eased * _length);
    if (GetLoopType() == LoopType::Incremental) {
        value += (_points.back() - _points.front()) * static_cast<float>(cycle);
    }
    _setter(value);
}

}  // namespace Engine::detail
