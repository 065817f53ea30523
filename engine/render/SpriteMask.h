#pragma once

#include <memory>
#include <vector>

#include "engine/render/TriangleClipper.h"
#include "engine/scene/Component.h"

namespace Engine {

class Sprite;

// While active and enabled, renderers set to VisibleInsideMask show only inside the union of all
// such masks. The mask itself is never drawn; it follows its transform (move, rotate, scale).
class SpriteMask final : public Component {
public:
    SpriteMask();
    SpriteMask(const SpriteMask& other);
    ~SpriteMask() override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }

    // The sprite's triangles in world space (a texture counts as its whole rectangle).
    std::vector<TriangleClipper::Polygon> WorldTriangles() const;

private:
    std::shared_ptr<const Sprite> _sprite;
};

}  // namespace Engine
