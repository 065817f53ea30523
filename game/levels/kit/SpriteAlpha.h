#pragma once

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace Plumwick::Levels::Kit {

// The picture's own colour with another opacity.
inline void SetAlpha(Engine::SpriteRenderer& sprite, float alpha) {
    Engine::Color color = sprite.GetColor();
    color.a = alpha;
    sprite.SetColor(color);
}

}  // namespace Plumwick::Levels::Kit
