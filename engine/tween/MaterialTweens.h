#pragma once

#include <string_view>

#include "engine/tween/Tweener.h"

namespace Engine {

class Material;

// Tweens of a material's named float values (the draw effects of Material). A renderer's own
// instance makes the renderer the target, so Tweens::Kill(renderer) ends them and they end quietly
// with it; a free-standing material must outlive its tweens.
class MaterialTweens final {
public:
    MaterialTweens() = delete;

    // From the value now (0 when never set) to `end`.
    static Tweener<float> Float(Material& material, std::string_view name, float end, float duration);
};

}  // namespace Engine
