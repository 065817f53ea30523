#include "game/levels/kit/FillableTriangle.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels::Kit {

Engine::SpriteRenderer& FillableTriangle(const SceneBuilder& parent, const std::string& name, float pointing,
                                         float size, float outlineSize, const Engine::Color& color) {
    // The shape's tip points up; turned to its direction.
    const float turn = pointing - 90.0f;
    parent.Child(name + "Outline")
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
