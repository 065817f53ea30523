/*
 * Stores the points of an open chain and, when shapes are collected, emits them as one Chain piece
 * with the collider's offset added.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <stdexcept>

namespace Engine {

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
    // Checked before anything is assigned, so a rejected list leaves the old points in place.
    if (points.size() < 2) {
        throw std::invalid_argument("EdgeCollider2D::SetPoints: points needs at least two points");
    }
    _points = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::CollectPieces(std::vector<detail::ShapePiece2D>& pieces) const {
    detail::ShapePiece2D piece;
    piece.kind = detail::ShapePiece2D::Kind::Chain;
    for (const glm::vec2& p : _points) {
        piece.points.push_back(p + Offset());
    }
    pieces.push_back(std::move(piece));
}

}  // namespace Engine
