#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include <glm/vec3.hpp>

namespace Plumwick::Levels {

enum class Level111ShapeType : int32_t {
    Square = 0,
    Trapezoid = 1,
    Triangle = 2,
    Rectangle = 3,
    Rhombus = 4
};

// Which shapes level 111's four corners form: pure tests of the corners (world positions) and two
// tolerances. Every test but SortPointsByAngle takes the corners already sorted.
struct Level111_ShapeRules {
    using Corners = std::array<glm::vec3, 4>;

    // Degrees.
    float angleTolerance = 15.0f;
    // World units.
    float distanceTolerance = 0.5f;

    // Ascending by the angle about their centroid in the screen plane (a stable sort), so
    // neighbours in the result are neighbours on the figure.
    static Corners SortPointsByAngle(const Corners& corners);

    // A corner on the line through its neighbours, or two corners on top of each other.
    bool IsTriangle(const Corners& sorted) const;
    bool IsRectangle(const Corners& sorted) const;
    // 0..1; an equal-sided figure scores at most 0.75.
    float GetRectangleScore(const Corners& sorted) const;
    // Never when the figure is a triangle or a rectangle, nor with an angle near a right one.
    bool IsTrapezoid(const Corners& sorted) const;
    float GetTrapezoidScore(const Corners& sorted) const;
    bool IsRhombus(const Corners& sorted) const;

    // The first shape, tested in the order triangle, rectangle, trapezoid, rhombus, that `found`
    // holds as not found and the figure forms. Types `found` lacks are never tested, nor the square.
    std::optional<Level111ShapeType> FirstNewShape(const Corners& sorted,
                                                   const std::map<Level111ShapeType, bool>& found) const;
};

}  // namespace Plumwick::Levels
