/*
 * A plain value type that stores a corner and a size and derives the other edges from them on each
 * call.
 */
#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// An axis-aligned rectangle: position of its min corner and its size.
struct Rect final {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // From (1, 2) and (4, 6) comes a size of 3 by 4. The corners are not sorted: a max below min
    // gives a negative size, and Contains then rejects every point.
    static Rect MinMax(const glm::vec2& min, const glm::vec2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    // Edges included.
    bool Contains(const glm::vec2& point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    // Compares the floats exactly, without a tolerance.
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
