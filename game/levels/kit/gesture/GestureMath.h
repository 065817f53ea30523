#pragma once

#include <charconv>
#include <cmath>
#include <string>

#include <glm/vec2.hpp>

namespace Plumwick::Tools::Gesture {

// Degrees from `from` to `to`, counter-clockwise positive, in -180..180; 0 when either has no length.
inline float SignedAngle(glm::vec2 from, glm::vec2 to) {
    if (from.x == 0.0f && from.y == 0.0f) {
        return 0.0f;
    }
    if (to.x == 0.0f && to.y == 0.0f) {
        return 0.0f;
    }
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    return std::atan2(cross, dot) * (180.0f / 3.14159265358979f);
}

// The angle brought into [0, 360).
inline float WrapTo360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The angle brought into (-180, 180].
inline float WrapTo180(float degrees) {
    const float wrapped = WrapTo360(degrees);
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

// The shortest text that reads back as the same float ("45", "0.1", "-12.5"), as debug lines show it.
inline std::string FloatText(float value) {
    char text[32];
    const std::to_chars_result end = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, end.ptr);
}

}  // namespace Plumwick::Tools::Gesture
