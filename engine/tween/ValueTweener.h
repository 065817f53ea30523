/*
 * Tweens typed values through a getter and a setter, with the arithmetic for each type supplied by
 * TweenValueMath. ValueTweener writes absolute values between a start and an end, while
 * BlendableTweener writes only the difference since its last update. Timing, easing and loops
 * belong to TweenCore, which works through the overrides here. In ValueTweener, ReadStartValues
 * has to run before the first Render, because it computes the change that Render scales.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/tween/TweenCore.h"

namespace Engine::detail {

// The arithmetic a value tween needs of its type.
template <class T>
struct TweenValueMath;

template <>
struct TweenValueMath<float> {
    static float Zero() { return 0.0f; }
    static float Add(float a, float b) { return a + b; }
    static float Subtract(float a, float b) { return a - b; }
    // The product is formed in double and narrowed last; the vector and colour versions narrow the
    // factor first.
    static float Scale(float a, double s) { return static_cast<float>(a * s); }
    static double Length(float a) { return std::fabs(a); }
};

template <class Vector>
struct TweenVectorMath {
    static Vector Zero() { return Vector(0.0f); }
    static Vector Add(const Vector& a, const Vector& b) { return a + b; }
    static Vector Subtract(const Vector& a, const Vector& b) { return a - b; }
    static Vector Scale(const Vector& a, double s) { return a * static_cast<float>(s); }
    // Euclidean length: a change of (3, 4) is a distance of 5 for a speed-based tween.
    static double Length(const Vector& a) { return glm::length(a); }
};

template <>
struct TweenValueMath<glm::vec2> : TweenVectorMath<glm::vec2> {};
template <>
struct TweenValueMath<glm::vec3> : TweenVectorMath<glm::vec3> {};
template <>
struct TweenValueMath<glm::vec4> : TweenVectorMath<glm::vec4> {};

template <>
struct TweenValueMath<Color> {
    static Color Zero() { return Color{0.0f, 0.0f, 0.0f, 0.0f}; }
    static Color Add(const Color& a, const Color& b) {
        return Color{a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    }
    // Components are not clamped, since a change may be negative: red from 1 to 0.25 gives -0.75.
    static Color Subtract(const Color& a, const Color& b) {
        return Color{a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    }
    static Color Scale(const Color& a, double s) {
        const auto f = static_cast<float>(s);
        return Color{a.r * f, a.g * f, a.b * f, a.a * f};
    }
    // Alpha counts as a fourth component of the distance.
    static double Length(const Color& a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }
};

// TweenValueMath is only declared for other types, so a type without a specialization is rejected
// here. Only Add is checked; the other operations must exist as well.
template <class T>
concept TweenValue = requires(const T& a) {
    { TweenValueMath<T>::Add(a, a) } -> std::same_as<T>;
};

// A tween whose end value has the type T: it can be played from a given value and retargeted.
template <class T>
class TypedTweenCore : public TweenCore {
public:
    TypedTweenCore() : TweenCore(false) {}

    // Plays from `value` (the current value plus it when relative) to the end value.
    virtual void SetFromValue(const T& value, bool setImmediately, bool relative) = 0;
    // A new end value; snapStartValue restarts from the current value (a speed-based tween then
    // takes the time the rest of the way needs). newDuration <= 0 keeps the duration.
    virtual void ChangeEndValue(const T& endValue, float newDuration, bool snapStartValue) = 0;
};

// A value read and written through a getter and a setter, eased from start to end.
template <TweenValue T>
class ValueTweener final : public TypedTweenCore<T> {
    using Math = TweenValueMath<T>;

public:
    // Keeps the end as it was given and does not call the getter. Whether it is absolute or an
    // offset is decided later, so the tween can still be made relative after creation.
    ValueTweener(std::function<T()> getter, std::function<void(const T&)> setter, const T& endValue,
                 float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endSetting(endValue) {
        this->SetCycleDuration(duration);
    }

    // Swaps the direction: the given value becomes the start and the current value the end. With
    // the value at 2 and a setting of 10 it plays from 10 to 2, or from 12 to 2 when relative. The
    // IsFrom test stops a second call, which would take the already moved value for the end.
    void SetFrom(bool relative) override {
        if (this->StartupDone() || this->IsFrom() || !this->TargetAlive()) {
            return;
        }
        try {
            const T current = _getter();
            LockStart(relative ? Math::Add(current, _endSetting) : _endSetting, current, true);
        } catch (const std::exception& error) {
            this->FailQuietly(error);
        }
    }

    void SetFromValue(const T& value, bool setImmediately, bool relative) override {
        if (this->StartupDone() || this->IsFrom() || !this->TargetAlive()) {
            return;
        }
        try {
            const T current = _getter();
            // IsRelative is read before LockStart clears it. It concerns the end, while `relative`
            // concerns the start: with the value at 2, a relative setting of 10 and a relative 5,
            // the tween plays from 7 to 12.
            const T end = this->IsRelative() ? Math::Add(current, _endSetting) : _endSetting;
            LockStart(relative ? Math::Add(current, value) : value, end, setImmediately);
        } catch (const std::exception& error) {
            this->FailQuietly(error);
        }
    }

    void ChangeEndValue(const T& endValue, float newDuration, bool snapStartValue) override {
        _endSetting = endValue;
        if (!this->StartupDone()) {
            this->SetRelative(false);
            // With a locked start ReadStartValues no longer derives the end, so the new one has to
            // be stored here as well.
            if (_startLocked) {
                _end = endValue;
            }
            if (newDuration > 0.0f) {
                this->SetCycleDuration(newDuration);
            }
            return;
        }
        // Without a snap the start stays and the position is kept, so the value can jump: halfway
        // from 0 to 10 under linear ease it is 5, and a new end of 20 makes it 10 at once.
        if (snapStartValue && this->TargetAlive()) {
            try {
                _start = _getter();
            } catch (const std::exception& error) {
                this->FailQuietly(error);
                return;
            }
        }
        _end = endValue;
        // Must precede the duration step, as SpeedDistance measures _change. A speed-based tween
        // ignores newDuration.
        _change = Math::Subtract(_end, _start);
        if (this->IsSpeedBased()) {
            this->RecomputeSpeedDuration();
        } else if (newDuration > 0.0f) {
            this->SetCycleDuration(newDuration);
        }
        if (snapStartValue) {
            this->RestartFromHere();
        }
        this->RenderCurrent();
    }

protected:
    void ReadStartValues() override {
        if (!_startLocked) {
            _start = _getter();
            _end = this->IsRelative() ? Math::Add(_start, _endSetting) : _endSetting;
        }
        // Computed for a locked start too, because LockStart sets only the two ends.
        _change = Math::Subtract(_end, _start);
    }

    double SpeedDistance() const override { return Math::Length(_change); }

    void Render(int cycle, double position, bool complete, bool /*backwards*/) override {
        const double eased = this->Eased(this->CycleFraction(cycle, position, complete));
        // Each finished incremental cycle adds a whole change: from 0 with a change of 10, cycle 2
        // at an eased 0.5 gives 25. The other loop types stay between the same two ends.
        const int increments = this->GetLoopType() == LoopType::Incremental ? cycle : 0;
        _setter(Math::Add(_start, Math::Scale(_change, increments + eased)));
    }

private:
    void LockStart(const T& start, const T& end, bool setImmediately) {
        // Both ends are absolute from here on, so the relative flag must not be applied to them
        // again.
        this->SetRelative(false);
        _start = start;
        _end = end;
        _startLocked = true;
        this->MarkFrom();
        if (setImmediately) {
            _setter(_start);
        }
    }

    std::function<T()> _getter;
    std::function<void(const T&)> _setter;
    // The end as the caller set it, possibly an offset; _end is the absolute value derived from
    // it.
    T _endSetting;
    T _start{};
    T _end{};
    T _change{};
    bool _startLocked = false;
};

// Adds its change to whatever the value is at each update, so that several blendable tweens on
// one value sum up. The change is fixed when the tween is made: the end value minus the value then.
template <TweenValue T>
class BlendableTweener final : public TypedTweenCore<T> {
    using Math = TweenValueMath<T>;

public:
    BlendableTweener(std::function<T()> getter, std::function<void(const T&)> setter, const T& change,
                     float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _change(change), _applied(Math::Zero()) {
        this->SetCycleDuration(duration);
    }

    // A blendable tween has no start or end of its own, only a change, so both calls leave it as
    // it is.
    void SetFromValue(const T& /*value*/, bool /*setImmediately*/, bool /*relative*/) override {}
    void ChangeEndValue(const T& /*endValue*/, float /*newDuration*/, bool /*snapStartValue*/) override {}

protected:
    void ReadStartValues() override {}
    double SpeedDistance() const override { return Math::Length(_change); }

    void Render(int cycle, double position, bool complete, bool /*backwards*/) override {
        const double eased = this->Eased(this->CycleFraction(cycle, position, complete));
        const int increments = this->GetLoopType() == LoopType::Incremental ? cycle : 0;
        const T offset = Math::Scale(_change, increments + eased);
        // Adds only what is new since the last update: with 4 applied and an offset of 6, it adds
        // 2 to the current value. When a yoyo runs back the offset shrinks and the difference
        // turns negative, which takes the contribution out again.
        _setter(Math::Add(_getter(), Math::Subtract(offset, _applied)));
        // Stored after the write, so a setter that throws leaves its share uncounted.
        _applied = offset;
    }

private:
    std::function<T()> _getter;
    std::function<void(const T&)> _setter;
    T _change;
    T _applied;
};

}  // namespace Engine::detail
