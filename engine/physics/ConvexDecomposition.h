#pragma once

#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Engine::detail {

// Splits a simple polygon outline (either winding, closed implicitly) into convex pieces of at most
// maxVertices points each, counter-clockwise: ear clipping, then merging neighbouring pieces while
// they stay convex. Repeated and collinear points are dropped first. Returns false, with no pieces,
// when fewer than three distinct corners remain or the outline crosses itself.
bool DecomposeConvex(const std::vector<glm::vec2>& outline, int maxVertices,
                     std::vector<std::vector<glm::vec2>>& pieces);

}  // namespace Engine::detail
