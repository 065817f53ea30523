#include "engine/physics/CircleCollider2D.h"

#include <stdexcept>

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
    if (!(radius >= 0.0f)) {
        throw std::invalid_argument("CircleCollider2D::SetRadius: radius must not be negative");
    }
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::CollectPieces(std::vector<detail::ShapePiece2D>& pieces) const {
    detail::ShapePiece2D piece;
    piece.kind = detail::ShapePiece2D::Kind::Circle;
    piece.points = {Offset()};
    piece.radius = _radius;
    pieces.push_back(std::move(piece));
}

}  // namespace Engine
