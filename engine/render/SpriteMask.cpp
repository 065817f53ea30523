/*
 * Supplies the world-space triangles of a sprite used as a mask. Each mask registers itself when
 * constructed or copied and unregisters when destroyed, and its triangles are computed afresh from
 * the sprite and transform on every request.
 */
#include "engine/render/SpriteMask.h"

#include <glm/mat4x4.hpp>

#include "engine/render/DrawSources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/scene/Transform.h"

namespace Engine {

SpriteMask::SpriteMask() {
    detail::TrackSpriteMask(*this);
}

// The copy shares the sprite but needs its own registration, since tracking is per object and the
// destructor will untrack this one too.
SpriteMask::SpriteMask(const SpriteMask& other) : Component(other), _sprite(other._sprite) {
    detail::TrackSpriteMask(*this);
}

SpriteMask::~SpriteMask() {
    detail::UntrackSpriteMask(*this);
}

std::vector<TriangleClipper::Polygon> SpriteMask::WorldTriangles() const {
    std::vector<TriangleClipper::Polygon> triangles;
    if (_sprite == nullptr) {
        return triangles;
    }
    // Uses the sprite's own cut, unflipped, whatever its size on screen.
    const Mesh2D mesh = SpriteGeometry::Build(*_sprite, SpriteDrawMode::Simple, _sprite->Size());
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    std::vector<glm::vec2> world;
    world.reserve(mesh.positions.size());
    for (const glm::vec2& p : mesh.positions) {
        // The w of 1 applies the translation; z is dropped, so a tilted mask counts as its
        // projection onto the x/y plane.
        world.emplace_back(toWorld * glm::vec4(p, 0.0f, 1.0f));
    }
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        triangles.push_back({world[mesh.indices[i]], world[mesh.indices[i + 1]], world[mesh.indices[i + 2]]});
    }
    return triangles;
}

}  // namespace Engine
