#include "engine/physics/BoxCollider2D.h"

#include <glm/common.hpp>

namespace Engine {

void BoxCollider2D::SetSize(const glm::vec2& size) {
    _size = glm::abs(size);
    ShapeChanged();
}

void BoxCollider2D::CollectPieces(std::vector<detail::ShapePiece2D>& pieces) const {
    const glm::vec2 half = _size * 0.5f;
    const glm::vec2 c = Offset();
    detail::ShapePiece2D piece;
    piece.kind = detail::ShapePiece2D::Kind::Polygon;
    piece.points = {c + glm::vec2(-half.x, -half.y), c + glm::vec2(half.x, -half.y),
                    c + glm::vec2(half.x, half.y), c + glm::vec2(-half.x, half.y)};
    pieces.push_back(std::move(piece));
}

}  // namespace Engine
