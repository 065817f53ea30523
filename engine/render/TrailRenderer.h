#pragma once

#include <deque>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A stroke left behind by its moving object: the object's world position is recorded each frame
// (once it has moved at least MinVertexDistance) and each point fades out after Time seconds. Width
// and colour run from start at the object to end at the oldest point.
class TrailRenderer final : public Renderer {
public:
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    void SetWidth(float width) { _startWidth = _endWidth = width; }
    const Color& StartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    const Color& EndColor() const { return _endColor; }
    void SetEndColor(const Color& color) { _endColor = color; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance; }
    // While off, no new points are added; the recorded ones still fade.
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    // Forgets every recorded point (after a jump, say).
    void Clear() { _points.clear(); }

    // Recorded points, oldest first (the object's current position is not among them).
    int PositionCount() const { return static_cast<int>(_points.size()); }
    glm::vec3 GetPosition(int index) const;

    Bounds GetBounds() const override;
    void BuildDrawItem(DrawItem& item) const override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        glm::vec3 position;
        float age;
    };

    float _time = 5.0f;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    Color _startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color _endColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    std::deque<Point> _points;
};

}  // namespace Engine
