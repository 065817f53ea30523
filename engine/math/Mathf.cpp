/*
 * Provides stateless helpers for numbers, angles, smoothing, rotations, splines and colour text.
 * The public functions build on one another: clamping bounds the interpolation parameters, and
 * Repeat carries the angle wrapping that DeltaAngle and MoveTowardsAngle use. File-local templates
 * hold the formulas shared by the vector and spline overloads. The one value carried from call to
 * call is the velocity of SmoothDamp, which the caller owns and must pass back for the same
 * motion.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <glm/geometric.hpp>

namespace Engine {
namespace {

int RoundHalfEvenToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // nearbyint rounds in the default mode: to nearest, halves to even.
    const double rounded = std::nearbyint(value);
    // Clamping has to come before the cast, because converting a double outside the int range is
    // undefined. It also takes care of both infinities.
    if (rounded >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (rounded <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(rounded);
}

// The vector form of the scalar SmoothDamp. It limits the length of the gap instead of each
// component, so a capped speed does not bend the direction of travel.
template <typename Vector>
Vector SmoothDampVector(Vector current, Vector target, Vector& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector originalTarget = target;

    Vector change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    // A zero length does not exceed a non-negative limit, so the division below is not reached
    // when current is already at the target.
    if (length > maxChange) {
        change = change / length * maxChange;
    }
    target = current - change;

    const Vector temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector output = target + (change + temp) * decay;

    // Never step past the target.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = Vector(0.0f);
    }
    return output;
}

// The weights give p1 at t = 0 and p2 at t = 1, with slope (p2 - p0) / 2 at p1 and (p3 - p1) / 2
// at p2, so neighbouring segments join without a kink. Evenly spaced points 0, 1, 2, 3 give 1.5 at
// t = 0.5.
template <typename T>
T CatmullRomOf(T p0, T p1, T p2, T p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

float NormalizedDegrees(double radians) {
    // fmod keeps the sign of its input, so a quarter turn backwards is -90 here and needs the 360
    // added below to become 270.
    double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    const float result = static_cast<float>(degrees);
    // -1e-9 + 360 reads as 360 in float; the range is [0, 360).
    return result >= 360.0f ? 0.0f : result;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

bool Mathf::Approximately(float a, float b) {
    // The small absolute term matters at zero: the comparison is strict, so without it two equal
    // zeros would fail 0 < 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), EPSILON * 8.0f);
}

int Mathf::RoundToInt(float value) {
    return RoundHalfEvenToInt(static_cast<double>(value));
}
int Mathf::RoundToInt(double value) {
    return RoundHalfEvenToInt(value);
}

// NaN fails both comparisons and is returned unchanged.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// Also works for a falling range: from 10 to 0, the value 2.5 lies at 0.75.
float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // 3t^2 - 2t^3 is flat at both ends; t = 0.25 becomes 0.15625, so from 10 to 20 the result is
    // 11.5625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::Repeat(float t, float length) {
    // floor rounds downwards, so negative input wraps too: -30 with length 360 gives 330. The
    // clamp catches rounding errors that would fall just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the double-length cycle at its middle: with length 5, t = 7 is 2 past the peak and
    // gives 3.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // More than half a turn is shorter the other way. From 10 to 350 the wrapped difference is
    // 340, which becomes -20; from 350 to 10 it is already 20.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // The goal is restated next to current, so the result may pass 360: from 350 to 10 with a step
    // of 15 it is 365. Once in reach, the caller's own target is returned instead.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Without this exit a zero step taken exactly at the target would pass the overshoot test
    // below and clear the velocity.
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). It stays between 0 and 1 for any positive x, so a long frame damps the
    // motion rather than making it grow.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;

    // Caps the gap the spring feels, and so its pull: with smoothTime 0.5 and maxSpeed 10 a gap of
    // 20 acts like one of 5. The real target is kept aside for the overshoot test.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Never step past the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

glm::vec2 Mathf::SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

glm::vec3 Mathf::SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::Angle(const glm::quat& a, const glm::quat& b) {
    // The absolute value treats q and -q as one rotation, and the limit of 1 keeps rounding errors
    // out of the acos domain. The dot product of unit quaternions is the cosine of half the angle,
    // hence the factor 2 below.
    const float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * RAD2DEG;
}

glm::quat Mathf::Slerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Clamp01(t);
    glm::quat to = b;
    float cosine = glm::dot(a, b);
    // q and -q are the same rotation; take the short way round.
    if (cosine < 0.0f) {
        to = -b;
        cosine = -cosine;
    }
    // For nearly equal rotations the sine below approaches zero, so a normalized straight blend
    // replaces the division.
    if (cosine > 0.9995f) {
        return glm::normalize(glm::quat(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t,
                                        a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t));
    }
    const float theta = std::acos(cosine);
    const float sine = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sine;
    const float wb = std::sin(t * theta) / sine;
    return glm::normalize(a * wa + to * wb);
}

glm::quat Mathf::Euler(const glm::vec3& degrees) {
    const glm::quat x = glm::angleAxis(degrees.x * DEG2RAD, glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(degrees.y * DEG2RAD, glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(degrees.z * DEG2RAD, glm::vec3(0, 0, 1));
    // Quaternion products apply from right to left, so Z turns first. ToEuler reads its angles
    // from this same order, and the two must change together.
    return y * x * z;
}

glm::vec3 Mathf::ToEuler(const glm::quat& rotation) {
    const glm::quat q = glm::normalize(rotation);
    const double w = q.w, x = q.x, y = q.y, z = q.z;
    // Rotation matrix entries (row, column) of R = Ry * Rx * Rz.
    const double r00 = 1 - 2 * (y * y + z * z);
    const double r01 = 2 * (x * y - w * z);
    const double r02 = 2 * (x * z + w * y);
    const double r10 = 2 * (x * y + w * z);
    const double r11 = 1 - 2 * (x * x + z * z);
    const double r12 = 2 * (y * z - w * x);
    const double r22 = 1 - 2 * (x * x + y * y);

    const double cosX = std::sqrt(r02 * r02 + r22 * r22);
    // cosX is never negative, so X lies within a quarter turn of level. Larger X angles come back
    // as an equivalent triple: (100, 0, 0) reads as (80, 180, 180), up to rounding.
    const double angleX = std::atan2(-r12, cosX);
    double angleY = 0;
    double angleZ = 0;
    if (cosX > 1e-6) {
        angleY = std::atan2(r02, r22);
        angleZ = std::atan2(r10, r11);
    } else if (-r12 > 0) {
        // Looking straight down: only Y - Z is defined; put it all in Y.
        angleY = std::atan2(r01, r00);
    } else {
        // Looking straight up, only Y + Z is defined; Z stays 0 here as well.
        angleY = std::atan2(-r01, r00);
    }
    return {NormalizedDegrees(angleX), NormalizedDegrees(angleY), NormalizedDegrees(angleZ)};
}

float Mathf::CatmullRom(float p0, float p1, float p2, float p3, float t) {
    return CatmullRomOf(p0, p1, p2, p3, t);
}

glm::vec2 Mathf::CatmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
    return CatmullRomOf(p0, p1, p2, p3, t);
}

glm::vec3 Mathf::CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t) {
    return CatmullRomOf(p0, p1, p2, p3, t);
}

std::optional<Color> Mathf::ParseHtmlColor(std::string_view text) {
    // The length test runs first, so front() is not called on empty text, and it guarantees two
    // digits for each component read below.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') {
        return std::nullopt;
    }
    float components[4] = {0, 0, 0, 1};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = HexDigit(text[1 + i * 2]);
        const int low = HexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // "#FF8000" gives 1, 128 / 255 = 0.502 and 0; with only three pairs the preset alpha of 1
        // stays.
        components[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{components[0], components[1], components[2], components[3]};
}

}  // namespace Engine
