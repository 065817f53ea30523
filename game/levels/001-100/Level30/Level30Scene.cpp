/*
 * Builds the beach scene of level 30: sky, sea and sand, the sun as the right answer, and five
 * star shapes as wrong ones. Only the sun gets a toucher, and the level object receives that
 * toucher and the sun's colour tween at the end, once both exist. The order values decide what is
 * drawn in front.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "game/levels/001-100/Level30/Level30.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

const Engine::Color SKY{0.612f, 0.820f, 0.949f, 1.0f};
const Engine::Color SEA{0.204f, 0.510f, 0.800f, 1.0f};
const Engine::Color SAND{0.953f, 0.871f, 0.647f, 1.0f};
const Engine::Color SUN{1.0f, 0.839f, 0.263f, 1.0f};
const Engine::Color SUN_GLOW{1.0f, 0.906f, 0.549f, 0.55f};
const Engine::Color SEA_STAR{0.937f, 0.455f, 0.318f, 1.0f};
const Engine::Color BADGE{0.851f, 0.702f, 0.196f, 1.0f};

constexpr float SUN_DIAMETER = 1.3f;

// A five-pointed shape that only looks like what the question asks for.
void Decoy(const char* name, float x, float y, float size, float rotation, const Engine::Color& color) {
    // A decoy has a collider but no toucher, so a tap on it has no click event to raise. Order 4
    // draws it in front of the sun, sea and sand.
    SceneBuilder::Object(name)
        .At(x, y)
        .Rotation(rotation)
        .Scale(size, size)
        .Shape(Engine::SpriteShape::Star, color, Engine::ShapeOptions{.innerRatio = 0.45f})
        .Order(4)
        .BoxCollider({1.0f, 1.0f}, true);
}

}  // namespace

void BuildLevel30Scene(Engine::Scene&) {
    SceneBuilder::Camera(SKY);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    // Sea and beach meet without a gap: the sea reaches down to -1.6 - 0.8 = -2.4, and the beach
    // reaches up to -3.9 + 1.5 = -2.4. Move or resize both together.
    SceneBuilder::Object("Sea")
        .At(0.0f, -1.6f)
        .Scale(8.0f, 1.6f)
        .Shape(Engine::SpriteShape::Rect, SEA)
        .Order(1);
    SceneBuilder::Object("Beach")
        .At(0.0f, -3.9f)
        .Scale(8.0f, 3.0f)
        .Shape(Engine::SpriteShape::Rect, SAND)
        .Order(2);

    // The only star on screen: small, high in a corner of the sky, drawn as a plain disc.
    SceneBuilder sun = SceneBuilder::Object("Star")
                           .At(1.75f, 1.15f)
                           .Scale(SUN_DIAMETER, SUN_DIAMETER)
                           .Shape(Engine::SpriteShape::Circle, SUN)
                           .Order(3)
                           .CircleCollider(0.5f, true)
                           .With<Tools::Toucher>([](Tools::Toucher& toucher) {
                               toucher.bounceOnClick = true;
                               toucher.bounceAmount = {0.1f, 0.1f};
                               // Called after CircleCollider in the chain, so the collider is
                               // already on the object.
                               toucher.SetUpCollider();
                           })
                           .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                               // Starts from the colour the sun is drawn in, so the change to
                               // green begins without a jump.
                               tween.startColor = SUN;
                               tween.targetColor = Palette::GREEN;
                           });
    // The scale is relative to the sun, which makes the glow 1.3 * 1.35 = 1.755 across. Its order
    // is below the sun's 3, so it shows only as a rim.
    sun.Child("StarGlow").Scale(1.35f, 1.35f).Shape(Engine::SpriteShape::Circle, SUN_GLOW).Order(2);

    Decoy("SeaStar", -1.2f, -3.3f, 1.5f, 12.0f, SEA_STAR);
    Decoy("SmallSeaStar", 1.4f, -4.1f, 0.8f, -20.0f, SEA_STAR);
    Decoy("SheriffBadge", -1.6f, 0.6f, 0.9f, 0.0f, BADGE);
    Decoy("Sparkle", 0.2f, 1.45f, 0.35f, 10.0f, Palette::WHITE);
    Decoy("SparkleSmall", -0.5f, -0.1f, 0.25f, -15.0f, Palette::WHITE);

    Level30& level = SceneBuilder::Object("Level30").With<Level30>().Get<Level30>();
    // The level's Start connects its click handler through this reference; left empty, a tap on
    // the sun could not win.
    level.starToucher = &sun.Get<Tools::Toucher>();
    level.AddColorItemOnSuccess(&sun.Get<Tools::AutoColorTween>());
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
