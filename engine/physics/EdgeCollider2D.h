#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace Engine {

// An open chain of line segments through its points (two at least); it has no inside, so point
// queries never find it but rays and contacts do.
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D() = default;
    EdgeCollider2D(const EdgeCollider2D& other) = default;

    const std::vector<glm::vec2>& Points() const { return _points; }
    // Fewer than two points is a programming error.
    void SetPoints(std::vector<glm::vec2> points);
    int PointCount() const { return static_cast<int>(_points.size()); }
    int EdgeCount() const { return static_cast<int>(_points.size()) - 1; }
    ColliderShape2D ShapeType() const override { return ColliderShape2D::Edge; }

protected:
    void CollectPieces(std::vector<detail::ShapePiece2D>& pieces) const override;

private:
    std::vector<glm::vec2> _points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace Engine
