/*
 * Turns an editable list of points into a stroke mesh and into the bounds that enclose it. Both
 * GetBounds and BuildDrawItem start from WorldPositions, which converts the points afresh on each
 * call, so a moved transform or a changed point shows up without any cached state to refresh. The
 * triangles themselves come from StrokeMesh::Build; the code here works out the width and colour
 * at each point.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/render/StrokeMesh.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

Color LerpColor(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        throw std::invalid_argument("count");
    }
    // The sign check must come first: a negative count cast to size_t would ask for an enormous
    // vector.
    _positions.resize(static_cast<size_t>(count), glm::vec3(0.0f));
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        throw std::out_of_range("index");
    }
    return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= PositionCount()) {
        throw std::out_of_range("index");
    }
    _positions[static_cast<size_t>(index)] = position;
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (_useWorldSpace) {
        return _positions;
    }
    const Transform& transform = GetTransform();
    std::vector<glm::vec3> world;
    world.reserve(_positions.size());
    for (const glm::vec3& local : _positions) {
        world.push_back(transform.TransformPoint(local));
    }
    return world;
}

Bounds LineRenderer::GetBounds() const {
    const std::vector<glm::vec3> world = WorldPositions();
    if (world.empty()) {
        return Bounds(GetTransform().Position(), glm::vec3(0.0f));
    }
    Bounds bounds(world.front(), glm::vec3(0.0f));
    for (const glm::vec3& point : world) {
        bounds.Encapsulate(point);
    }
    // Widths between the ends never exceed the larger one, so half of it covers the stroke: widths
    // 0.2 and 0.6 pad x and y by 0.3.
    const float half = std::max(_startWidth, _endWidth) * 0.5f;
    bounds.extents += glm::vec3(half, half, 0.0f);
    return bounds;
}

void LineRenderer::BuildDrawItem(DrawItem& item) const {
    const std::vector<glm::vec3> world = WorldPositions();
    if (world.size() < 2) {
        return;
    }
    // Width and colour follow the distance along the stroke, the closing segment included.
    std::vector<float> along(world.size(), 0.0f);
    for (size_t i = 1; i < world.size(); ++i) {
        along[i] = along[i - 1] + glm::length(world[i] - world[i - 1]);
    }
    // For a unit square, along is 0, 1, 2, 3. Open, the last point gets t = 1; looped, the total
    // is 4 and it gets 0.75.
    float total = along.back();
    if (_loop) {
        total += glm::length(world.front() - world.back());
    }
    std::vector<StrokePoint> points;
    points.reserve(world.size());
    for (size_t i = 0; i < world.size(); ++i) {
        // When all points coincide the total is 0, and each takes the start values instead of
        // dividing by zero.
        const float t = total > 0.0f ? along[i] / total : 0.0f;
        points.push_back(StrokePoint{world[i], Mathf::LerpUnclamped(_startWidth, _endWidth, t),
                                     LerpColor(_startColor, _endColor, t)});
    }
    StrokeMesh::Build(points, _loop, item);
}

}  // namespace Engine
