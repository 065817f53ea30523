#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/tween/TweenCore.h"

namespace Engine::detail {

using VectorGetter = std::function<glm::vec3()>;
using VectorSetter = std::function<void(const glm::vec3&)>;

// Moves to an end point while hopping: `count` arcs of height `power` along the y axis of the
// getter's space. Relative makes the end an offset; incremental loops jump on by the same offset.
class JumpTweener final : public TweenCore {
public:
    JumpTweener(VectorGetter getter, VectorSetter setter, const glm::vec3& end, float power, int count,
                float duration);

protected:
    void ReadStartValues() override;
    double SpeedDistance() const override;
    void Render(int cycle, double position, bool complete, bool backwards) override;

private:
    VectorGetter _getter;
    VectorSetter _setter;
    glm::vec3 _endSetting;
    float _power;
    int _count;
    glm::vec3 _start{0.0f};
    glm::vec3 _end{0.0f};
};

// A kick towards `punch` that swings back and forth around the start and settles there:
// round(vibrato x duration) half-swings (at least one), the backward ones scaled by elasticity
// (0..1), the amplitude fading linearly to zero.
class PunchTweener final : public TweenCore {
public:
    PunchTweener(VectorGetter getter, VectorSetter setter, const glm::vec3& punch, float duration,
                 int vibrato, float elasticity);

    // The offset, as a fraction of the punch, at progress u in [0, 1].
    static double Swing(double u, int halfSwings, float elasticity);

protected:
    void ReadStartValues() override;
    void Render(int cycle, double position, bool complete, bool backwards) override;

private:
    VectorGetter _getter;
    VectorSetter _setter;
    glm::vec3 _punch;
    int _halfSwings;
    float _elasticity;
    glm::vec3 _start{0.0f};
};

struct ShakeSettings {
    glm::vec3 strength{1.0f};
    int vibrato = 10;
    float randomness = 90.0f;
    bool snapping = false;
    bool fadeOut = true;
    ShakeRandomnessMode mode = ShakeRandomnessMode::Full;
};

// Shakes around the start: round(vibrato x duration) swings (at least two) through random points
// of at most `strength` per axis, each turned from the opposite of the previous one by up to the
// randomness angle, shrinking to nothing when fading out; it ends on the start.
class ShakeTweener final : public TweenCore {
public:
    ShakeTweener(VectorGetter getter, VectorSetter setter, float duration, const ShakeSettings& settings);

protected:
    void ReadStartValues() override;
    void Render(int cycle, double position, bool complete, bool backwards) override;

private:
    VectorGetter _getter;
    VectorSetter _setter;
    ShakeSettings _settings;
    glm::vec3 _start{0.0f};
    std::vector<glm::vec3> _points;
};

// Moves along a path from the current value through the given points at an even speed.
// Catmull-Rom paths are measured with `resolution` samples per segment.
class PathTweener final : public TweenCore {
public:
    PathTweener(VectorGetter getter, VectorSetter setter, std::vector<glm::vec3> waypoints, float duration,
                PathType type, int resolution);

    double PathLength() const { return _length; }

protected:
    void ReadStartValues() override;
    double SpeedDistance() const override { return _length; }
    void Render(int cycle, double position, bool complete, bool backwards) override;

private:
    glm::vec3 PointOnSegment(size_t segment, float t) const;
    glm::vec3 PointAtDistance(double distance) const;

    VectorGetter _getter;
    VectorSetter _setter;
    std::vector<glm::vec3> _waypoints;
    PathType _type;
    int _resolution;
    std::vector<glm::vec3> _points;
    // Cumulative length at each sample: (segment count x samples per segment) + 1 entries.
    std::vector<double> _lengths;
    int _samplesPerSegment = 1;
    double _length = 0.0;
};

}  // namespace Engine::detail
