#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A stroke through a list of points, its width and colour running from start to end along its
// length. Points are in world space, or in the object's local space when world space is off.
class LineRenderer final : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, const glm::vec3& position);
    const std::vector<glm::vec3>& Positions() const { return _positions; }
    void SetPositions(std::vector<glm::vec3> positions) { _positions = std::move(positions); }

    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float width) { _endWidth = width; }
    void SetWidth(float width) { _startWidth = _endWidth = width; }
    const Color& StartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    const Color& EndColor() const { return _endColor; }
    void SetEndColor(const Color& color) { _endColor = color; }
    void SetColor(const Color& color) { _startColor = _endColor = color; }

    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool worldSpace) { _useWorldSpace = worldSpace; }
    // Joins the last point back to the first.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // The points where they are drawn.
    std::vector<glm::vec3> WorldPositions() const;

    Bounds GetBounds() const override;
    void BuildDrawItem(DrawItem& item) const override;

private:
    std::vector<glm::vec3> _positions;
    float _startWidth = 1.0f;
    float _endWidth = 1.0f;
    Color _startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color _endColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool _useWorldSpace = true;
    bool _loop = false;
};

}  // namespace Engine
