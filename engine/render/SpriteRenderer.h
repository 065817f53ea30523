#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteGeometry.h"

namespace Engine {

class Sprite;

// Draws a sprite (a built-in shape or a texture) tinted by a colour, at its object's transform.
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    SpriteDrawMode DrawMode() const { return _drawMode; }
    // Leaving simple mode starts the drawn size at the sprite's own size when none was set.
    void SetDrawMode(SpriteDrawMode mode);
    // The drawn size in local units: the sprite's own size in simple mode; sliced and tiled draw at
    // it (the transform's scale is untouched, so colliders are resized separately).
    glm::vec2 Size() const;
    void SetSize(const glm::vec2& size);

    Bounds GetBounds() const override;
    void BuildDrawItem(DrawItem& item) const override;

private:
    // The local mesh of the last draw and what it was built from; built again only when one of
    // those differs, so a change shows the next frame.
    struct MeshCache {
        std::shared_ptr<const Sprite> sprite;
        SpriteDrawMode drawMode = SpriteDrawMode::Simple;
        glm::vec2 size{0.0f};
        bool flipX = false;
        bool flipY = false;
        ShapeOptions cut;
        Mesh2D mesh;
    };
    const Mesh2D& LocalMesh(const glm::vec2& screenPixels) const;

    std::shared_ptr<const Sprite> _sprite;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    glm::vec2 _size{0.0f};
    bool _sizeSet = false;
    mutable MeshCache _meshCache;
};

}  // namespace Engine
