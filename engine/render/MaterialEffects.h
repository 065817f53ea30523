#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/Color.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Mesh2D.h"

namespace Engine {

class Material;

// Turns a material's named values into changes of a mesh's triangles, uvs and colours (see
// Material): SDL2's renderer has no shaders, so the effects are done here, the same in the window
// and headless. Clips and the shine act in the mesh's own uv space.
class MaterialEffects final {
public:
    // The lifted colour is this far from the tint towards white.
    static constexpr float SHINE_STRENGTH = 0.6f;
    // The band: u + SHINE_SLANT * (v - 0.5) within SHINE_HALF_WIDTH of the band's centre.
    static constexpr float SHINE_SLANT = 0.5f;
    static constexpr float SHINE_HALF_WIDTH = 0.1f;

    MaterialEffects() = delete;

    // Appends `mesh` (local space) to `item` through `toWorld`, tinted by `color`, with the
    // material's effects; nothing when they leave nothing to draw.
    static void Append(const Mesh2D& mesh, const Color& color, const Material& material,
                       const glm::mat4& toWorld, DrawItem& item);
    // The band's centre line (in u + SHINE_SLANT * (v - 0.5)) for a shine location: at 0 the band
    // lies just left of the 0..1 square, at 1 just right of it.
    static float ShineCenter(float location);
};

}  // namespace Engine
