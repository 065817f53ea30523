/*
 * Records where an object has been and turns that path into a stroke. LateUpdate ages the points,
 * drops the expired ones and may append a new one; GetBounds and BuildDrawItem only read the
 * result. Points enter at the back with age zero and all age by the same delta, so the deque stays
 * ordered oldest first. Expiry from the front, the distance check against the back and the
 * reversed walk when drawing all depend on that order.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/Mathf.h"
#include "engine/render/StrokeMesh.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

Color LerpColor(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

glm::vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        throw std::out_of_range("index");
    }
    return _points[static_cast<size_t>(index)].position;
}

void TrailRenderer::OnEnable() {
    // A trail that was off starts where the object is now, not where it was left.
    _points.clear();
}

void TrailRenderer::LateUpdate() {
    const float delta = Engine::Time::DeltaTime();
    for (Point& point : _points) {
        point.age += delta;
    }
    // The oldest point is in front, so the loop can stop at the first live one: with a time of 5,
    // ages 5.01 and 4.99 lose only the first.
    while (!_points.empty() && _points.front().age >= _time) {
        _points.pop_front();
    }
    if (!_emitting) {
        return;
    }
    const glm::vec3 here = GetTransform().Position();
    // Distance is measured from the last recorded point, not the last frame, so slow movement adds
    // up: at 0.04 a frame and a minimum of 0.1, the third frame records.
    if (_points.empty() || glm::length(here - _points.back().position) >= _minVertexDistance) {
        _points.push_back(Point{here, 0.0f});
    }
}

Bounds TrailRenderer::GetBounds() const {
    Bounds bounds(GetTransform().Position(), glm::vec3(0.0f));
    for (const Point& point : _points) {
        bounds.Encapsulate(point.position);
    }
    const float half = std::max(_startWidth, _endWidth) * 0.5f;
    bounds.extents += glm::vec3(half, half, 0.0f);
    return bounds;
}

void TrailRenderer::BuildDrawItem(DrawItem& item) const {
    if (_points.empty() || _time <= 0.0f) {
        return;
    }
    // Newest first: the head sits at the object while it emits.
    std::vector<StrokePoint> points;
    points.reserve(_points.size() + 1);
    if (_emitting) {
        points.push_back(StrokePoint{GetTransform().Position(), _startWidth, _startColor});
    }
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) {
        // The clamp matters when the time was shortened after the last LateUpdate, which leaves
        // ages above it. Age 2 of 4 seconds gives 0.5, halfway from start to end.
        const float t = std::clamp(it->age / _time, 0.0f, 1.0f);
        points.push_back(StrokePoint{it->position, Mathf::LerpUnclamped(_startWidth, _endWidth, t),
                                     LerpColor(_startColor, _endColor, t)});
    }
    StrokeMesh::Build(points, false, item);
}

}  // namespace Engine
