/*
 * Keeps the outline as given in _paths and a convex split of it in _convex. A change of the paths
 * splits all of them again and then reports a changed shape, in that order, because CollectPieces
 * hands out only what the last split left. The offset is added on collection, so a new offset
 * needs no new split.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <box2d/b2_settings.h>

#include "engine/log/Log.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

// Starts with one empty path, so that Points() has a front element to return.
PolygonCollider2D::PolygonCollider2D() : _paths(1) {}

void PolygonCollider2D::SetPathCount(int count) {
    _paths.resize(static_cast<size_t>(std::max(count, 1)));
    Decompose();
    ShapeChanged();
}

const std::vector<glm::vec2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= PathCount()) {
        throw std::invalid_argument("PolygonCollider2D::GetPath: index is out of range");
    }
    return _paths[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<glm::vec2> points) {
    if (index < 0 || index >= PathCount()) {
        throw std::invalid_argument("PolygonCollider2D::SetPath: index is out of range");
    }
    _paths[static_cast<size_t>(index)] = std::move(points);
    Decompose();
    ShapeChanged();
}

int PolygonCollider2D::GetTotalPointCount() const {
    size_t total = 0;
    for (const auto& path : _paths) {
        total += path.size();
    }
    return static_cast<int>(total);
}

void PolygonCollider2D::Decompose() {
    _convex.clear();
    for (size_t i = 0; i < _paths.size(); ++i) {
        // An empty path is a normal state, as after growing the count, and gives no warning.
        if (_paths[i].empty()) {
            continue;
        }
        std::vector<std::vector<glm::vec2>> pieces;
        // Only the failed path is left out. Since a change to one path splits them all, a bad one
        // warns again each time.
        if (!detail::DecomposeConvex(_paths[i], b2_maxPolygonVertices, pieces)) {
            Log::Warning(GetSceneObject().Name() + ": PolygonCollider2D path " + std::to_string(i) +
                         " has fewer than three corners or crosses itself; it adds no shape");
            continue;
        }
        for (auto& piece : pieces) {
            _convex.push_back(std::move(piece));
        }
    }
}

void PolygonCollider2D::CollectPieces(std::vector<detail::ShapePiece2D>& pieces) const {
    for (const auto& convex : _convex) {
        detail::ShapePiece2D piece;
        piece.kind = detail::ShapePiece2D::Kind::Polygon;
        for (const glm::vec2& p : convex) {
            piece.points.push_back(p + Offset());
        }
        pieces.push_back(std::move(piece));
    }
}

}  // namespace Engine
