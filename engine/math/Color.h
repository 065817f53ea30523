#pragma once

namespace Engine {

// Linear RGBA, each component normally 0 to 1.
struct Color final {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    bool operator==(const Color&) const = default;
};

}  // namespace Engine
