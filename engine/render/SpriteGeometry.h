#pragma once

#include <glm/vec2.hpp>

#include "engine/render/Mesh2D.h"
#include "engine/render/ShapeMesh.h"

namespace Engine {

class Sprite;

enum class SpriteDrawMode {
    Simple,  // the sprite at its own size
    Sliced,  // stretched to the drawn size, the border kept unstretched
    Tiled,   // repeated at its own size across the drawn size, the last tiles cut
};

// A sprite's mesh in an object's local space (world units, the pivot at the origin).
class SpriteGeometry final {
public:
    // `size` is the drawn size for sliced and tiled; simple ignores it. Flips mirror about the pivot.
    static Mesh2D Build(const Sprite& sprite, SpriteDrawMode mode, glm::vec2 size, bool flipX = false,
                        bool flipY = false);
    // The same, with a shape sprite's outline re-cut with `cut` (see CutFor).
    static Mesh2D Build(const Sprite& sprite, SpriteDrawMode mode, glm::vec2 size, bool flipX, bool flipY,
                        const ShapeOptions& cut);
    // How a shape sprite is cut when its own rectangle covers `pixels` on screen: round outlines get
    // points enough that no facet shows, and rounded corners stay round when stretched. The sprite's
    // own options when the size is unknown (zero) or the sprite is a texture.
    static ShapeOptions CutFor(const Sprite& sprite, glm::vec2 pixels);
    // The sprite's unit mesh cut with `cut`; the sprite's own mesh for texture sprites.
    static Mesh2D UnitMesh(const Sprite& sprite, const ShapeOptions& cut);
    // The rectangle the mesh fills, in local space.
    static void LocalRect(const Sprite& sprite, SpriteDrawMode mode, glm::vec2 size, glm::vec2& min,
                          glm::vec2& max);
};

}  // namespace Engine
