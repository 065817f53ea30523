/*
 * Turns a polyline into a ribbon of triangles appended to a draw item. Build first drops repeated
 * points, then emits a left and a right vertex per point along the averaged normal, and last joins
 * neighbouring pairs with two triangles each. The clean-up has to come first, since the normals
 * and the closing of a loop rely on neighbouring points being apart.
 */
#include "engine/render/StrokeMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Engine {

namespace {

// Caps the offset at three times the half width, which takes effect at turns sharper than about
// 141 degrees.
constexpr float MITER_LIMIT = 3.0f;

// Unit normal of the segment a->b in the x/y plane; zero for a zero-length segment.
glm::vec2 SegmentNormal(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 d(b.x - a.x, b.y - a.y);
    const float length = glm::length(d);
    if (length <= 1e-6f) {
        return glm::vec2(0.0f);
    }
    return glm::vec2(-d.y, d.x) / length;
}

}  // namespace

void StrokeMesh::Build(const std::vector<StrokePoint>& input, bool loop, DrawItem& item) {
    // Repeated points would give zero normals; drop them.
    std::vector<StrokePoint> points;
    points.reserve(input.size());
    for (const StrokePoint& point : input) {
        // Distance is measured in x/y only, so points that differ just in z count as repeats. The
        // first of them is kept, with its width and colour.
        if (points.empty() || glm::length(glm::vec2(point.position - points.back().position)) > 1e-6f) {
            points.push_back(point);
        }
    }
    // A loop whose last point repeats the first would otherwise have a zero-length closing
    // segment.
    if (loop && points.size() > 2 &&
        glm::length(glm::vec2(points.front().position - points.back().position)) <= 1e-6f) {
        points.pop_back();
    }
    const size_t count = points.size();
    if (count < 2) {
        return;
    }
    const bool closed = loop && count > 2;
    const uint32_t base = static_cast<uint32_t>(item.vertices.size());
    // A closed stroke emits its first point twice, because the seam needs both texture coordinate
    // 0 and 1: four points give five rows at 0, 0.25, 0.5, 0.75 and 1.
    const size_t rows = closed ? count + 1 : count;
    for (size_t row = 0; row < rows; ++row) {
        const size_t i = row % count;
        glm::vec2 normal(0.0f);
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < count;
        if (hasPrev) {
            normal += SegmentNormal(points[(i + count - 1) % count].position, points[i].position);
        }
        if (hasNext) {
            normal += SegmentNormal(points[i].position, points[(i + 1) % count].position);
        }
        const float length = glm::length(normal);
        // The normals cancel where the stroke doubles straight back; the first segment's normal
        // then stands in, avoiding a division by zero.
        normal = length > 1e-6f ? normal / length : SegmentNormal(points[0].position, points[1].position);
        // Lengthen the offset at a bend so both segments keep their width (a mitre), within a limit
        // so that sharp turns do not spike.
        float miter = 1.0f;
        // The last point of an open stroke has a single segment and keeps a factor of 1.
        if (hasNext) {
            const float along =
                glm::dot(normal, SegmentNormal(points[i].position, points[(i + 1) % count].position));
            // At a right angle the dot product is about 0.707, so the offset grows by about 1.41.
            miter = 1.0f / std::max(along, 1.0f / MITER_LIMIT);
        }
        const StrokePoint& point = points[i];
        const float v = static_cast<float>(row) / static_cast<float>(rows - 1);
        const glm::vec3 offset(normal * (point.width * 0.5f * miter), 0.0f);
        item.vertices.push_back(DrawVertex{point.position + offset, point.color, glm::vec2(v, 1.0f)});
        item.vertices.push_back(DrawVertex{point.position - offset, point.color, glm::vec2(v, 0.0f)});
    }
    for (size_t row = 0; row + 1 < rows; ++row) {
        // Even vertices lie on the left edge and odd ones on the right; the first row pair gives
        // (0,1,2) and (1,3,2), plus base.
        const uint32_t a = base + static_cast<uint32_t>(row * 2);
        item.indices.insert(item.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
}

}  // namespace Engine
