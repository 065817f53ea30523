#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

// A filled outline made of one or more closed paths (each path its own filled polygon). Concave
// paths and paths of more than 8 points are split into convex pieces of at most 8 points, as the
// physics engine needs. A path of fewer than 3 distinct points, or one that crosses itself so that it
// cannot be split, adds nothing (with a warning).
class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D();
    PolygonCollider2D(const PolygonCollider2D& other) = default;

    // Path 0.
    const std::vector<glm::vec2>& Points() const { return _paths.front(); }
    void SetPoints(std::vector<glm::vec2> points) { SetPath(0, std::move(points)); }
    int PathCount() const { return static_cast<int>(_paths.size()); }
    // Growing adds empty paths; at least one path remains.
    void SetPathCount(int count);
    // An index outside 0..PathCount()-1 is a programming error.
    const std::vector<glm::vec2>& GetPath(int index) const;
    void SetPath(int index, std::vector<glm::vec2> points);
    int GetTotalPointCount() const;
    ColliderShape2D ShapeType() const override { return ColliderShape2D::Polygon; }

protected:
    void CollectPieces(std::vector<detail::ShapePiece2D>& pieces) const override;

private:
    void Decompose();

    std::vector<std::vector<glm::vec2>> _paths;
    // Convex pieces of all paths in the collider's own space, offset not yet applied.
    std::vector<std::vector<glm::vec2>> _convex;
};

}  // namespace Engine
