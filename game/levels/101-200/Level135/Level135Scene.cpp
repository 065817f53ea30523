/*
 * Builds the dark room and wires its parts into the level component. The light is a circular
 * sprite mask that starts at scale zero inside a fixed, enlarged holder, and the glow, the square
 * and its frame are drawn only where that mask covers them. The circle below is not masked, so it
 * can be seen from the start. The level component is created last, when everything it refers to
 * exists.
 */
#include "game/levels/BuiltLevels.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/101-200/Level135/Level135.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

const glm::vec2 LIGHT_AT{0.0f, 0.4f};
// The light's scale runs from 0 to 0.48; its holder makes that a pool of light this many units
// across at scale 1.
constexpr float LIGHT_UNITS = 8.0f;
// The square's diagonal is about 1.84, so the light covers it from a scale of 1.84 / 8 = 0.23,
// well before the 0.45 at which it can be tapped.
constexpr float SQUARE_SIZE = 1.3f;
const Engine::Color GLOW{1.0f, 0.94f, 0.7f, 0.22f};

// Shown only inside the light.
SceneBuilder& InTheLight(SceneBuilder& builder) {
    // Needs the sprite renderer to be there already, so each caller gives the object its Shape
    // first.
    builder.Get<Engine::SpriteRenderer>().SetMaskInteraction(
        Engine::SpriteMaskInteraction::VisibleInsideMask);
    return builder;
}

}  // namespace

// A dark room: the light waits above, the circle that works it below.
void BuildLevel135Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::NIGHT);
    SceneBuilder::Question(Palette::WHITE).initializeOnStart = true;

    SceneBuilder holder =
        SceneBuilder::Object("FlashlightHolder").At(LIGHT_AT.x, LIGHT_AT.y).Scale(LIGHT_UNITS, LIGHT_UNITS);
    // Nothing on every axis: the light's rate is taken along its whole scale.
    SceneBuilder light = holder.Child("Flashlight");
    // With all three axes going from 0 to 0.48, the scale vector grows to a length of about 0.83,
    // which takes about 4.2 seconds at 0.2 a second. A z left at 1 would add its own change to
    // that length and alter the timing.
    light.Object().GetTransform().SetLocalScale(glm::vec3(0.0f));
    light.Object().AddComponent<Engine::SpriteMask>().SetSprite(
        Engine::Sprite::Shape(Engine::SpriteShape::Circle));
    // A child of the light with the same circle shape, so it grows together with the mask. Order 1
    // keeps this translucent wash behind the frame and the square.
    SceneBuilder glow = light.Child("FlashlightGlow").Shape(Engine::SpriteShape::Circle, GLOW).Order(1);
    InTheLight(glow);

    SceneBuilder square =
        SceneBuilder::Object("Square")
            .At(LIGHT_AT.x, LIGHT_AT.y)
            .Scale(SQUARE_SIZE, SQUARE_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::YELLOW, {.cornerRadius = 0.15f})
            .Order(3)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    InTheLight(square);
    // Sized relative to the square: 1.25 * 1.3 = 1.625 across.
    SceneBuilder squareFrame = square.Child("SquareFrame")
                                   .Scale(1.25f, 1.25f)
                                   .Shape(Engine::SpriteShape::Ring, Palette::YELLOW, {.innerRatio = 0.9f})
                                   .Order(2)
                                   .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                       trigger.animationParams = {Kit::ScaleYoyo(0.3f, 0.15f)};
                                   });
    InTheLight(squareFrame);

    // The root stays unscaled and carries the collider, while the visuals are children. Their
    // press animations can then change scale without changing the touch area, whose radius of 0.65
    // matches the frame's 1.3 width.
    SceneBuilder circle = SceneBuilder::Object("Circle")
                              .At(0.0f, -3.4f)
                              .CircleCollider(0.65f, true)
                              .With<Tools::Toucher>([](Tools::Toucher& toucher) { toucher.SetUpCollider(); });
    SceneBuilder circleShape = circle.Child("CircleShape")
                                   .Scale(0.9f, 0.9f)
                                   .Shape(Engine::SpriteShape::Circle, Palette::WHITE)
                                   .Order(3)
                                   .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                       trigger.animationParams = {Kit::ScaleYoyo(-0.12f, 0.12f)};
                                   });
    SceneBuilder circleFrame = circle.Child("CircleFrame")
                                   .Scale(1.3f, 1.3f)
                                   .Shape(Engine::SpriteShape::Ring, Palette::WHITE, {.innerRatio = 0.9f})
                                   .Order(2)
                                   .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                       trigger.animationParams = {Kit::ScaleYoyo(0.2f, 0.15f)};
                                   });

    Level135& level = SceneBuilder::Object("Level135").With<Level135>().Get<Level135>();
    // The child, not the holder: the level compares this transform's local scale with its
    // thresholds, and the holder's factor of 8 turns 0.48 into a pool 3.84 units across.
    level._flashlight = &light.Object().GetTransform();
    level._circle = &circle.Get<Tools::Toucher>();
    level._circleShapeAnimation = &circleShape.Get<AnimationTrigger>();
    level._circleFrameAnimation = &circleFrame.Get<AnimationTrigger>();
    level._square = &square.Get<Tools::Toucher>();
    level._squareFrameAnimation = &squareFrame.Get<AnimationTrigger>();
    level.SetLevelTextColor(Palette::WHITE);
}

}  // namespace Plumwick::Levels
