#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/DrawItem.h"

namespace Engine {

// Clips triangles to a region made of convex pieces (the triangles of the active sprite masks),
// on the CPU, since SDL2's renderer has no stencil. Only x and y count: masks act in the 2D plane.
class TriangleClipper final {
public:
    using Polygon = std::vector<glm::vec2>;

    // Adds a convex piece of the region. Pieces of one group (one mask) must not overlap; pieces of
    // different groups may, and overlaps are drawn once. Degenerate pieces are ignored.
    void AddPiece(const Polygon& convex, int group);
    void Clear() { _pieces.clear(); }
    bool Empty() const { return _pieces.empty(); }

    // The part of `item` inside the region, with colours, uvs and z interpolated.
    DrawItem Clip(const DrawItem& item) const;

    // The part of `subject` (convex) inside `clip` (convex, either winding).
    static Polygon ClipConvex(const Polygon& subject, const Polygon& clip);
    // `subject` minus `clip`, as disjoint convex pieces.
    static std::vector<Polygon> Subtract(const Polygon& subject, const Polygon& clip);
    static float SignedArea(const Polygon& polygon);
    // Thinner than a pixel could show at any scale: its height on its longest side is a tiny share
    // of that side. SDL's software renderer pairs triangles into quads and mistakes a pair holding
    // such a triangle for a rectangle, dropping the real triangle beside it, so none is drawn.
    static bool IsFlat(glm::vec2 a, glm::vec2 b, glm::vec2 c);

private:
    struct Piece {
        Polygon points;  // counter-clockwise
        glm::vec2 min;
        glm::vec2 max;
        int group;
    };
    std::vector<Piece> _pieces;
};

}  // namespace Engine
