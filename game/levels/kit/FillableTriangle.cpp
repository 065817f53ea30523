#include "game/levels/kit/FillableTriangle.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels::Kit {
namespace {

// The built-in triangle (base from (-0.5, -0.5) to (0.5, -0.5), tip at (0, 0.5)) has its inscribed
// circle's centre this far below its pivot, in units of its scale.
float IncentreBelowPivot() {
    const float side = std::sqrt(1.25f);
    return (2.0f * side * 0.5f - 0.5f) / (1.0f + 2.0f * side);
}

}  // namespace

Engine::SpriteRenderer& FillableTriangle(const SceneBuilder& parent, const std::string& name, float pointing,
                                         float size, float outlineSize, const Engine::Color& color) {
    // The shape's tip points up; turned to its direction.
    const float turn = pointing - 90.0f;
    // Scaled about the shared centre of the inscribed circles rather than the pivot, so the outline
    // shows as an even stroke on all three sides instead of a base twice as thick.
    const float lift = (outlineSize - size) * IncentreBelowPivot();
    const float radians = turn * 3.14159265358979f / 180.0f;
    parent.Child(name + "Outline")
        .At(-lift * std::sin(radians), lift * std::cos(radians))
        .Rotation(turn)
        .Scale(outlineSize, outlineSize)
        .Shape(Engine::SpriteShape::Triangle, Palette::INK)
        .Order(1);
    parent.Child(name + "Empty")
        .Rotation(turn)
        .Scale(size, size)
        .Shape(Engine::SpriteShape::Triangle, Palette::PAPER)
        .Order(2);
    SceneBuilder fill = parent.Child(name + "Fill")
                            .Rotation(turn)
                            .Scale(size, size)
                            .Shape(Engine::SpriteShape::Triangle, color)
                            .Order(3)
                            .With<Tools::AutoColorTween>([&](Tools::AutoColorTween& tween) {
                                tween.startColor = color;
                                tween.targetColor = Palette::GREEN;
                            });
    Engine::SpriteRenderer& renderer = fill.Get<Engine::SpriteRenderer>();
    renderer.GetMaterial().SetFloat(Engine::Material::CLIP_UV_UP, 1.0f);
    return renderer;
}

}  // namespace Plumwick::Levels::Kit
