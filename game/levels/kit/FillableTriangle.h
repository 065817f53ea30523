#pragma once

#include <string>

#include "engine/math/Color.h"

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Levels::Kit {

class SceneBuilder;

// Under `parent`: an ink outline, a paper inside and a fill of `color` that starts empty (the
// material's "_ClipUvUp" at 1) and rises from base to tip as that falls to 0. The tip points
// `pointing` degrees counter-clockwise from +x. The fill carries an AutoColorTween from its colour to
// the success green. Returns the fill.
Engine::SpriteRenderer& FillableTriangle(const SceneBuilder& parent, const std::string& name, float pointing,
                                         float size, float outlineSize, const Engine::Color& color);

}  // namespace Plumwick::Levels::Kit
