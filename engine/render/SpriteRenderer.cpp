/*
 * Draws one sprite by combining its geometry, colour and material. The setters only store state;
 * LocalMesh compares that state with what the cached mesh was built from and rebuilds when
 * something differs. BuildDrawItem estimates the sprite's size in pixels first, because that
 * decides how finely a shape is cut, then hands the mesh to the material effects with the world
 * matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include <stdexcept>
#include <utility>

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/Camera.h"
#include "engine/render/MaterialEffects.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace Engine {

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    // Without a sprite the size stays unset, and Size() goes on following whichever sprite is
    // assigned later.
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
    // The negated comparisons reject NaN as well as negative sizes; zero is allowed.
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
    // All four corners are needed because rotation moves the extremes: a 2 x 2 square centred on
    // its pivot and turned 45 degrees reaches about 1.41 each way.
    for (glm::vec2 corner : corners) {
        if (_flipX)
            corner.x = -corner.x;
        if (_flipY)
            corner.y = -corner.y;
        const glm::vec3 world(toWorld * glm::vec4(corner, 0.0f, 1.0f));
        // The first corner replaces the initial bounds, so the object's position is not pulled in
        // when the pivot lies outside the sprite.
        if (first) {
            bounds.SetMinMax(world, world);
            first = false;
        } else {
            bounds.Encapsulate(world);
        }
    }
    return bounds;
}

// Needs a sprite to be set. The reference points into the cache, so a later call may change what
// it shows.
const Mesh2D& SpriteRenderer::LocalMesh(const glm::vec2& screenPixels) const {
    MeshCache& cache = _meshCache;
    const glm::vec2 size = Size();
    const ShapeOptions cut = SpriteGeometry::CutFor(*_sprite, screenPixels);
    // Compares the resulting cut, not the pixel size, so zooming rebuilds the mesh only when the
    // cut changes. Holding the sprite by shared pointer also keeps its address from being reused
    // by another one.
    if (cache.sprite != _sprite || cache.drawMode != _drawMode || cache.size != size ||
        cache.flipX != _flipX || cache.flipY != _flipY || cache.cut != cut) {
        cache.mesh = SpriteGeometry::Build(*_sprite, _drawMode, size, _flipX, _flipY, cut);
        cache.sprite = _sprite;
        cache.drawMode = _drawMode;
        cache.size = size;
        cache.flipX = _flipX;
        cache.flipY = _flipY;
        cache.cut = cut;
    }
    return cache.mesh;
}

void SpriteRenderer::BuildDrawItem(DrawItem& item) const {
    if (_sprite == nullptr || _color.a <= 0.0f) {
        return;
    }
    const Transform& transform = GetTransform();
    // Zero means an unknown size, for which CutFor keeps the sprite's own options.
    glm::vec2 screenPixels(0.0f);
    if (_sprite->ShapeKind()) {
        if (const Camera* camera = Camera::Main(); camera != nullptr && camera->OrthographicSize() > 0.0f) {
            const glm::vec3 scale = transform.LossyScale();
            // The orthographic size is half the visible height: 1080 pixels at size 5 give 108
            // pixels per unit.
            const float pixelsPerUnit =
                static_cast<float>(Screen::Height()) / (2.0f * camera->OrthographicSize());
            screenPixels = _sprite->Size() * glm::abs(glm::vec2(scale)) * pixelsPerUnit;
        }
    }
    const Mesh2D& mesh = LocalMesh(screenPixels);
    const Material& material = GetMaterial();
    // A texture on the material takes precedence over the sprite's own.
    item.texture = material.MainTexture() != nullptr ? material.MainTexture() : _sprite->GetTexture();
    MaterialEffects::Append(mesh, _color, material, transform.LocalToWorldMatrix(), item);
}

}  // namespace Engine
