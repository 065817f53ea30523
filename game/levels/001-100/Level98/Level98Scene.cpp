/*
 * Builds the scene of level 98: camera, two sounds, the question and six draggable shapes. SHAPES
 * holds what differs between them, and BuildShape turns one entry into a scene object with
 * collider, dragger, trace, colour tween and hit ring. It returns a ShapeItem of references, which
 * BuildLevel98Scene pushes into the level. The level caches homes and colliders later, in its own
 * Start, so `items` must be complete by then.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Animations/TweenAnimationParams.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level98/Level98.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/QuestionTurningGreen.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using ShapeType = Level98::ShapeType;

constexpr float SHAPE_SIZE = 1.2f;

// One row of the table below. The name becomes the name of the scene object, and the tests find
// the shapes by it.
struct ShapeSetup {
    const char* name;
    ShapeType type;
    Engine::SpriteShape shape;
    Engine::ShapeOptions options;
    Engine::Color color;
    float x;
    float y;
};

// Two columns of three, well apart: only a shape dropped on another has it in reach.
const ShapeSetup SHAPES[] = {
    {"Circle", ShapeType::Circle, Engine::SpriteShape::Circle, {}, Palette::RED, -1.3f, 1.6f},
    {"Hexagon", ShapeType::Hexagon, Engine::SpriteShape::Polygon, {.sides = 6}, Palette::ORANGE, 1.3f, 1.6f},
    {"Pentagon",
     ShapeType::Pentagon,
     Engine::SpriteShape::Polygon,
     {.sides = 5},
     Palette::PURPLE,
     -1.3f,
     -0.6f},
    {"SquareA", ShapeType::Square, Engine::SpriteShape::Rect, {}, Palette::BLUE, 1.3f, -0.6f},
    {"Triangle", ShapeType::Triangle, Engine::SpriteShape::Triangle, {}, Palette::GREEN, -1.3f, -2.8f},
    {"SquareB", ShapeType::Square, Engine::SpriteShape::Rect, {}, Palette::BLUE, 1.3f, -2.8f},
};

// IsRelative is off, so `to` is the alpha at the end and not an amount added to the present one.
TweenAnimationParams Fade(float to, float seconds) {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.IsRelative = false;
    fade.fadeValue = to;
    fade.Duration = seconds;
    return fade;
}

// The lambdas hold `setup` by reference, which suits entries of SHAPES, as these live as long as
// the program.
Level98::ShapeItem BuildShape(const ShapeSetup& setup) {
    // Keeps the shape's red, green and blue and drops only the alpha, so a shape fading back in
    // does not shift in hue.
    Engine::Color clear = setup.color;
    clear.a = 0.0f;
    SceneBuilder shape = SceneBuilder::Object(setup.name)
                             .At(setup.x, setup.y)
                             .Scale(SHAPE_SIZE, SHAPE_SIZE)
                             .Shape(setup.shape, setup.color, setup.options)
                             .Order(4)
                             .CircleCollider(0.5f, true)
                             .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                 dragger.SetUpComponents();
                                 // In front while held, so the pointer finds the held shape first.
                                 dragger.moveFrontOnDrag = true;
                                 dragger.moveFrontZ = -1.0f;
                             })
                             .With<Tools::TraceMaker>([&setup](Tools::TraceMaker& trace) {
                                 // The trail uses the shape's own sprite and options, so a hexagon
                                 // leaves hexagons behind.
                                 trace.traceSprite = Engine::Sprite::Shape(setup.shape, setup.options);
                                 trace.traceInitialFade = 0.25f;
                                 trace.traceSpawningDistance = 0.3f;
                                 trace.stopTracesWhenNotMoving = true;
                                 trace.traceOutParams = {Kit::ScaleTo(0.2f, 0.5f)};
                             })
                             // Knocked out it is clear; the reset fades it back in.
                             .With<Tools::AutoColorTween>([&setup, clear](Tools::AutoColorTween& tween) {
                                 // The start must be the visible colour: ResetAllItems plays this
                                 // tween backward and so ends on it.
                                 tween.startColor = setup.color;
                                 tween.targetColor = clear;
                                 tween.duration = 0.3f;
                             })
                             .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                 // The knock-out itself, listed in destroyFXs below. It leaves the
                                 // object in place with no alpha, and the colour tween brings it
                                 // back.
                                 trigger.animationParams = {Fade(0.0f, 0.25f)};
                             });
    // Rests at scale zero and so cannot be seen until a hit. As a child it travels with its shape,
    // also while an attacker glides home.
    SceneBuilder ring = shape.Child(std::string(setup.name) + "HitRing")
                            .Scale(0.0f, 0.0f)
                            .Shape(Engine::SpriteShape::Ring, Palette::INK, {.innerRatio = 0.88f})
                            .Order(5)
                            .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                // Growth and fade both last 0.35 s, so the ring is gone when it
                                // reaches full size.
                                trigger.animationParams = {Kit::ScaleTo(1.6f, 0.35f), Fade(0.0f, 0.35f)};
                            });

    Level98::ShapeItem item;
    item.type = setup.type;
    item.root = &shape.Object();
    item.dragger = &shape.Get<Tools::Dragger>();
    // Asked for by the base class, since the level needs no more than a Collider2D. The same
    // pointer is the key under which the level finds this item again.
    item.collider2D = shape.Object().GetComponent<Engine::Collider2D>();
    item.TraceMaker = &shape.Get<Tools::TraceMaker>();
    item.ShapeColorTween = &shape.Get<Tools::AutoColorTween>();
    item.hitRing = &ring.Get<AnimationTrigger>();
    // returnDuration is not set here, so each shape keeps the default of 0.18 s.
    item.destroyFXs = {&shape.Get<AnimationTrigger>()};
    return item;
}

}  // namespace

// Six shapes in two columns; each knocks out the next of its cycle, in one order only.
void BuildLevel98Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    // The level plays sounds by name, so both names must match those given to it at the end.
    SceneBuilder::Sound("45_Poof_Explosion_Pop",
                        {Engine::SoundSynthesizer::Chord({196.0f, 261.6f, 329.6f}, 0.5f)});
    SceneBuilder::Sound("98_Switch_Turn", {Engine::SoundSynthesizer::Sweep(700.0f, 350.0f, 0.3f)});

    Level98& level = SceneBuilder::Object("Level98").With<Level98>().Get<Level98>();
    Kit::QuestionTurningGreen(level);
    for (const ShapeSetup& setup : SHAPES) {
        // The table must hold exactly two squares besides one of each other shape. The four steps
        // remove the others, and the level is won when the last two squares meet.
        level.items.push_back(BuildShape(setup));
    }
    level.poof_Explosion_Pop_SFX = "45_Poof_Explosion_Pop";
    level.switch_Turn_SFX = "98_Switch_Turn";
}

}  // namespace Plumwick::Levels
