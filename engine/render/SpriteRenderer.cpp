#include "engine/render/SpriteRenderer.h"

#include <stdexcept>
#include <utility>

#include <glm/mat4x4.hpp>

#include "engine/render/MaterialEffects.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    if (mode != SpriteDrawMode::Simple && !_sizeSet && _sprite != nullptr) {
        _size = _sprite->Size();
        _sizeSet = true;
    }
    _drawMode = mode;
}

glm::vec2 SpriteRenderer::Size() const {
    if (_drawMode == SpriteDrawMode::Simple || !_sizeSet) {
        return _sprite != nullptr ? _sprite->Size() : _size;
    }
    return _size;
}

void SpriteRenderer::SetSize(const glm::vec2& size) {
    if (!(size.x >= 0.0f) || !(size.y >= 0.0f)) {
        throw std::invalid_argument("size");
    }
    _size = size;
    _sizeSet = true;
}

Bounds SpriteRenderer::GetBounds() const {
    const Transform& transform = GetTransform();
    Bounds bounds;
    bounds.center = transform.Position();
    if (_sprite == nullptr) {
        return bounds;
    }
    glm::vec2 min, max;
    SpriteGeometry::LocalRect(*_sprite, _drawMode, Size(), min, max);
    const glm::mat4 toWorld = transform.LocalToWorldMatrix();
    const glm::vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    bool first = true;
    for (glm::vec2 corner : corners) {
        if (_flipX)
            corner.x = -corner.x;
        if (_flipY)
            corner.y = -corner.y;
        const glm::vec3 world(toWorld * glm::vec4(corner, 0.0f, 1.0f));
        if (first) {
            bounds.SetMinMax(world, world);
            first = false;
        } else {
            bounds.Encapsulate(world);
        }
    }
    return bounds;
}

void SpriteRenderer::BuildDrawItem(DrawItem& item) const {
    if (_sprite == nullptr || _color.a <= 0.0f) {
        return;
    }
    const Mesh2D mesh = SpriteGeometry::Build(*_sprite, _drawMode, Size(), _flipX, _flipY);
    const Material& material = GetMaterial();
    item.texture = material.MainTexture() != nullptr ? material.MainTexture() : _sprite->GetTexture();
    MaterialEffects::Append(mesh, _color, material, GetTransform().LocalToWorldMatrix(), item);
}

}  // namespace Engine
