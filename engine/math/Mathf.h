#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace Engine {

// Maths with the phone engine's semantics: angles in degrees, interpolation parameters clamped
// unless the name says otherwise, and rotations built in Z, X, Y order.
class Mathf final {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float DEG2RAD = PI / 180.0f;
    static constexpr float RAD2DEG = 180.0f / PI;
    // The engine's epsilon is the smallest positive float, not the machine epsilon.
    static constexpr float EPSILON = std::numeric_limits<float>::denorm_min();
    static constexpr float INFINITY_VALUE = std::numeric_limits<float>::infinity();

    // |b - a| < max(1e-6 * max(|a|, |b|), 8 * EPSILON).
    static bool Approximately(float a, float b);
    // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4); clamped to the int range,
    // NaN gives 0.
    static int RoundToInt(float value);
    static int RoundToInt(double value);

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, in [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Hermite ease between from and to, t clamped.
    static float SmoothStep(float from, float to, float t);
    // t wrapped into [0, length).
    static float Repeat(float t, float length);
    // t bounced between 0 and length.
    static float PingPong(float t, float length);

    // Shortest signed angle from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float MoveTowards(float current, float target, float maxDelta);
    // As MoveTowards, across the 0/360 wrap.
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // Critically damped spring towards target that never overshoots it; velocity is carried
    // between calls. A deltaTime of 0 (a paused game) leaves current and velocity as they are.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static glm::vec2 SmoothDamp(glm::vec2 current, glm::vec2 target, glm::vec2& velocity, float smoothTime,
                                float maxSpeed, float deltaTime);
    static glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                                float maxSpeed, float deltaTime);

    // Angle between two rotations in degrees; 0 when they are (nearly) the same.
    static float Angle(const glm::quat& a, const glm::quat& b);
    // Shortest-path spherical interpolation, t clamped.
    static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
    // Degrees about Z, then X, then Y.
    static glm::quat Euler(const glm::vec3& degrees);
    // The inverse of Euler, each angle in [0, 360).
    static glm::vec3 ToEuler(const glm::quat& rotation);

    // Uniform Catmull-Rom spline through p1 (t = 0) and p2 (t = 1).
    static float CatmullRom(float p0, float p1, float p2, float p3, float t);
    static glm::vec2 CatmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t);
    static glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t);

    // "#RRGGBB" (alpha 1) or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Color> ParseHtmlColor(std::string_view text);
};

}  // namespace Engine
