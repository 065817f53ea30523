/*
 * Declares two tweeners that produce quaternions through the same getter and setter types but take
 * their end value as Euler angles or as a quaternion. Each keeps the requested end apart from the
 * resolved start and end, which are settled either when the tween reads its start values or
 * earlier, when a from value locks them. Rendering uses the resolved values only.
 */
#pragma once

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/ValueTweener.h"

namespace Engine::detail {

using QuaternionGetter = std::function<glm::quat()>;
using QuaternionSetter = std::function<void(const glm::quat&)>;

// A rotation towards Euler angles (degrees) in one of the rotate modes; incremental loops keep
// turning by the same change.
class EulerRotationTweener final : public TypedTweenCore<glm::vec3> {
public:
    EulerRotationTweener(QuaternionGetter getter, QuaternionSetter setter, const glm::vec3& endDegrees,
                         float duration, RotateMode mode);

    void SetFrom(bool relative) override;
    void SetFromValue(const glm::vec3& degrees, bool setImmediately, bool relative) override;
    // Before startup this replaces the stored end and, if newDuration is positive, the duration.
    // After startup a speed-based tween derives its duration again and ignores newDuration.
    void ChangeEndValue(const glm::vec3& endDegrees, float newDuration, bool snapStartValue) override;

protected:
    void ReadStartValues() override;
    double SpeedDistance() const override;
    void Render(int cycle, double position, bool complete, bool backwards) override;

private:
    void ComputeChange();
    void LockStart(const glm::vec3& startDegrees, const glm::vec3& endDegrees, bool setImmediately);
    // These modes turn by an amount instead of towards an orientation, so the from setters return
    // early for them.
    bool AddsAngles() const { return _mode == RotateMode::WorldAxisAdd || _mode == RotateMode::LocalAxisAdd; }

    QuaternionGetter _getter;
    QuaternionSetter _setter;
    RotateMode _mode;
    // The end as requested: absolute angles, an offset when relative, or the angles to add. _end
    // holds the resolved target.
    glm::vec3 _endSetting;
    // The start as a quaternion, which the adding modes multiply directly without going through
    // Euler angles.
    glm::quat _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _start{0.0f};
    glm::vec3 _end{0.0f};
    // Degrees covered in one cycle, signed per axis; its length is also the distance for
    // speed-based durations.
    glm::vec3 _change{0.0f};
    // Set once LockStart has fixed both ends, so that startup does not overwrite them.
    bool _startLocked = false;
};

// A rotation to a quaternion, the shorter way round.
class QuaternionTweener final : public TypedTweenCore<glm::quat> {
public:
    QuaternionTweener(QuaternionGetter getter, QuaternionSetter setter, const glm::quat& end, float duration);

    void SetFrom(bool relative) override;
    void SetFromValue(const glm::quat& value, bool setImmediately, bool relative) override;
    void ChangeEndValue(const glm::quat& end, float newDuration, bool snapStartValue) override;

    // Spherical interpolation that keeps going past t = 1 (and before 0) for overshooting eases.
    static glm::quat SlerpUnclamped(const glm::quat& from, glm::quat to, float t);

protected:
    void ReadStartValues() override;
    double SpeedDistance() const override;
    void Render(int cycle, double position, bool complete, bool backwards) override;

private:
    void LockStart(const glm::quat& start, const glm::quat& end, bool setImmediately);

    QuaternionGetter _getter;
    QuaternionSetter _setter;
    // The end as requested; when relative, it is multiplied onto the start from the right to give
    // _end.
    glm::quat _endSetting;
    glm::quat _start{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _end{1.0f, 0.0f, 0.0f, 0.0f};
    bool _startLocked = false;
};

}  // namespace Engine::detail
