/*
 * Builds the scene in code and hands it to the Level159 component. The level object comes first,
 * then the car with its slots as children, then the loose parts around it. BuildSlot and BuildPart
 * return records that point to the objects they create, and these fill _bodies and _parts, which
 * Level159::Start needs to find filled. The positions in _parts become the part numbers used by
 * the level's logic.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level159/Level159.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
using PartType = Level159::CarPartType;
namespace Palette = Kit::Palette;

// Heights given to the screen walls. The loose parts start between them: the highest wheel reaches
// 1.3 and the lowest odd part about -4.1.
constexpr float PLAY_TOP = 1.8f;
constexpr float PLAY_BOTTOM = -4.8f;

// The car body in the middle, its slots on it: two wheels under it and a cabin on top.
constexpr float CAR_X = 0.0f;
constexpr float CAR_Y = -1.0f;
constexpr float CAR_WIDTH = 3.0f;
constexpr float CAR_HEIGHT = 0.8f;
// Slot offsets are measured from the car's centre, so with the car at (0, -1) the wheel slots lie
// at (-0.95, -1.45) and (0.95, -1.45). They are 1.9 apart, more than twice the default snap
// distance of 0.5, so one drop is never in range of both.
constexpr float WHEEL_SLOT_X = 0.95f;
constexpr float WHEEL_SLOT_Y = -0.45f;
constexpr float CABIN_SLOT_X = -0.1f;
// Half the car's height plus half the cabin's, 0.4 + 0.3, so the cabin rests exactly on the body.
// Change it along with either height.
constexpr float CABIN_SLOT_Y = 0.7f;

// Wheel and cabin sizes serve both the part and the mark on its slot, which keeps the two the same
// size.
constexpr float WHEEL_SIZE = 0.8f;
constexpr float CABIN_WIDTH = 1.5f;
constexpr float CABIN_HEIGHT = 0.6f;
constexpr float ODD_PART_SIZE = 0.8f;

const Engine::Color TYRE{0.216f, 0.224f, 0.259f, 1.0f};
const Engine::Color WINDOW{0.722f, 0.851f, 0.922f, 1.0f};

// Layers noise and a low saw tone into one sound. It is registered under the name that
// OnCarAssembled plays, so the caller passes the level's own field.
void AddSounds(const std::string& ignition) {
    Engine::SynthSound crank = Engine::SoundSynthesizer::Noise(0.5f, 1.5f);
    crank.gain = 0.35f;
    Engine::SynthSound engine = Engine::SoundSynthesizer::Tone(70.0f, 1.6f, Engine::Waveform::Saw);
    engine.gain = 0.3f;
    engine.decayPerSecond = 0.6f;
    SceneBuilder::Sound(ignition, {crank, engine});
}

// What differs between loose parts. Width and height become the object's scale, so children of the
// part are scaled by them too.
struct PartLook {
    std::string name;
    PartType type;
    float x;
    float y;
    float width;
    float height;
    Engine::SpriteShape shape;
    Engine::Color color;
};

// A loose part: a solid, draggable body at rest, with a hidden outline that flashes on a hard knock,
// a trail for the drive, and a burst for parts that are left over.
Level159::CarPart BuildPart(const PartLook& look) {
    // Starts Kinematic, the same state a part returns to when it is dropped; Level159 makes it
    // Dynamic only when a drag starts.
    SceneBuilder part = SceneBuilder::Object(look.name)
                            .At(look.x, look.y)
                            .Scale(look.width, look.height)
                            .Shape(look.shape, look.color)
                            .Order(5)
                            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f);
    // Collider sizes are in the part's own units and the scale does the rest: radius 0.5 on a
    // wheel of 0.8 gives 0.4. Shapes other than the circle, such as the star and the heart, get a
    // plain box.
    if (look.shape == Engine::SpriteShape::Circle) {
        part.CircleCollider(0.5f);
    } else {
        part.BoxCollider({1.0f, 1.0f});
    }
    part.With<Tools::Dragger>([](Tools::Dragger& dragger) {
            dragger.useRigidbody2D = true;
            dragger.isBoundDrag = false;
        })
        .With<Tools::TriggerEmitter>()
        .With<Tools::TraceMaker>([&look](Tools::TraceMaker& trace) {
            trace.traceSprite = Engine::Sprite::Shape(look.shape);
            trace.traceSpawningDistance = 0.35f;
            trace.traceOutParams = {Kit::FadeOut(0.4f)};
            // Off while the player drags parts about; OnCarAssembled switches the trails on just
            // before the drive.
            trace.SetEnabled(false);
        });
    const bool round = look.shape == Engine::SpriteShape::Circle;
    // The outline is a child, so 1.15 is relative to the part: a 0.8 wheel gets one of 0.92. It
    // starts with zero alpha and, at order 4, lies behind the part at order 5, so only its rim
    // shows when it flashes.
    SceneBuilder outline =
        part.Child(look.name + "Outline")
            .Scale(1.15f, 1.15f)
            .Shape(round ? Engine::SpriteShape::Ring : look.shape, Palette::Faded(Palette::ORANGE, 0.0f),
                   round ? Engine::ShapeOptions{.innerRatio = 0.8f} : Engine::ShapeOptions{})
            .Order(4)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(1.4f, 0.4f); });
    Engine::SceneObject& object = part.Object();
    // InitialScale is left at its default here, since Level159::Start reads it from the transform.
    Level159::CarPart record;
    record.Name = look.name;
    record.Type = look.type;
    record.Transform = &object.GetTransform();
    record.SpriteView = object.GetComponent<Engine::SpriteRenderer>();
    record.Rigidbody = object.GetComponent<Engine::Rigidbody2D>();
    record.Dragger = object.GetComponent<Tools::Dragger>();
    record.TriggerEmitter = object.GetComponent<Tools::TriggerEmitter>();
    record.TraceMaker = object.GetComponent<Tools::TraceMaker>();
    record.OutlineAnimation = &outline.Get<AnimationTrigger>();
    // Each loose part gets a burst, though OnCarAssembled plays it only for the Useless ones.
    record.ExplodeParticle = &Kit::BuildBurst(look.name + "Burst", &object.GetTransform(), look.color);
    return record;
}

// A wheel: a tyre with an off-centre hub, so a spin shows.
Level159::CarPart BuildWheel(const std::string& name, float x, float y) {
    Level159::CarPart wheel =
        BuildPart({name, PartType::Wheel, x, y, WHEEL_SIZE, WHEEL_SIZE, Engine::SpriteShape::Circle, TYRE});
    // As a child of the scaled wheel, the hub is 0.3 * 0.8 = 0.24 wide and sits 0.144 from the
    // centre. It turns with the wheel, and order 6 draws it over the tyre.
    SceneBuilder::Object(name + "Hub", wheel.Transform.Get())
        .At(0.18f, 0.0f)
        .Scale(0.3f, 0.3f)
        .Shape(Engine::SpriteShape::Circle, Palette::INK_SOFT)
        .Order(6);
    return wheel;
}

// The point is a child of the car, so dragging the body carries it along; that is what lets
// OnBodyDragEnd find parts the slots have come to. SetCarPart keeps its default of -1, meaning
// empty.
Level159::CarBody BuildSlot(const SceneBuilder& car, const std::string& name, PartType type, float x, float y,
                            Engine::SpriteShape mark, float width, float height) {
    SceneBuilder point = car.Child(name).At(x, y);
    // The size goes on a separate mark, leaving the point itself unscaled. Order 1 puts the mark
    // behind the body, so the upper part of a wheel mark is hidden.
    point.Child(name + "Mark").Scale(width, height).Shape(mark, Palette::Faded(Palette::INK, 0.18f)).Order(1);
    Level159::CarBody slot;
    slot.PointName = name;
    slot.Type = type;
    slot.Point = &point.Object().GetTransform();
    return slot;
}

}  // namespace

// A car body without wheels or cabin in the middle, its parts and two odd things around it.
void BuildLevel159Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::ScreenWalls(PLAY_TOP, PLAY_BOTTOM);

    Level159& level = SceneBuilder::Object("Level159").With<Level159>().Get<Level159>();
    // Must follow the creation of the level, whose field supplies the sound's name.
    AddSounds(level.carIgnitionSFX);

    // The body's collider is a trigger: parts pass over it to their slots.
    SceneBuilder car = SceneBuilder::Object("CarBody")
                           .At(CAR_X, CAR_Y)
                           .BoxCollider({CAR_WIDTH, CAR_HEIGHT}, true)
                           .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                           .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                               dragger.useRigidbody2D = true;
                               dragger.isBoundDrag = false;
                           })
                           .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                               // The same blue as the fill of CarBodyLook; change the two
                               // together.
                               tween.startColor = Palette::BLUE;
                               tween.targetColor = Palette::GREEN;
                           });
    // The look is a child so that the car's root keeps a scale of 1. Scaling the root by 3 by 0.8
    // would also stretch the slot offsets, moving a wheel slot from 0.95 to 2.85.
    SceneBuilder carLook = car.Child("CarBodyLook")
                               .Scale(CAR_WIDTH, CAR_HEIGHT)
                               .Shape(Engine::SpriteShape::RoundedRect, Palette::BLUE)
                               .Order(3);
    car.Child("CarBodyWindowLine")
        .At(0.0f, 0.1f)
        .Scale(CAR_WIDTH * 0.85f, 0.06f)
        .Shape(Engine::SpriteShape::Rect, Palette::Faded(Palette::WHITE, 0.6f))
        .Order(4);
    level.AddColorItemOnSuccess(&car.Get<Tools::AutoColorTween>());

    // The body is listed as a part too, so that Start hooks up its dragger. It has no emitter,
    // trail, outline or burst, and the level skips those when they are null. No slot has the type
    // Body, so it can never be seated.
    Level159::CarPart body;
    body.Name = "Body";
    body.Type = PartType::Body;
    body.Transform = &car.Object().GetTransform();
    body.SpriteView = carLook.Object().GetComponent<Engine::SpriteRenderer>();
    body.Rigidbody = car.Object().GetComponent<Engine::Rigidbody2D>();
    body.Dragger = car.Object().GetComponent<Tools::Dragger>();
    level._mainBody = &car.Object().GetTransform();

    // Slot order matters: the earlier slot wins a tie in SlotForDrop and is filled first in
    // OnBodyDragEnd.
    level._bodies.push_back(BuildSlot(car, "BackWheelSlot", PartType::Wheel, -WHEEL_SLOT_X, WHEEL_SLOT_Y,
                                      Engine::SpriteShape::Circle, WHEEL_SIZE, WHEEL_SIZE));
    level._bodies.push_back(BuildSlot(car, "FrontWheelSlot", PartType::Wheel, WHEEL_SLOT_X, WHEEL_SLOT_Y,
                                      Engine::SpriteShape::Circle, WHEEL_SIZE, WHEEL_SIZE));
    level._bodies.push_back(BuildSlot(car, "CabinSlot", PartType::Upper, CABIN_SLOT_X, CABIN_SLOT_Y,
                                      Engine::SpriteShape::RoundedRect, CABIN_WIDTH, CABIN_HEIGHT));

    // The body takes index 0 and the wheels 1 and 2. This order is also the one in which
    // OnBodyDragEnd looks for a fitting part.
    level._parts.push_back(body);
    // The wheels and the cabin start well outside the snap distance, so moving the car slightly
    // seats nothing: Wheel1 is about 2.5 from the back slot and the cabin about 1.8 from its own.
    level._parts.push_back(BuildWheel("Wheel1", -1.8f, 0.9f));
    level._parts.push_back(BuildWheel("Wheel2", 1.7f, -3.6f));
    level._parts.push_back(BuildPart({"Cabin", PartType::Upper, 1.3f, 0.9f, CABIN_WIDTH, CABIN_HEIGHT,
                                      Engine::SpriteShape::RoundedRect, WINDOW}));
    // No slot accepts the Useless type, so the star and the heart stay loose and are cleared away
    // with a burst once the car is complete.
    level._parts.push_back(BuildPart({"Star", PartType::Useless, -1.7f, -3.5f, ODD_PART_SIZE, ODD_PART_SIZE,
                                      Engine::SpriteShape::Star, Palette::YELLOW}));
    level._parts.push_back(BuildPart({"Heart", PartType::Useless, 0.1f, -3.7f, ODD_PART_SIZE, ODD_PART_SIZE,
                                      Engine::SpriteShape::Heart, Palette::PINK}));
}

}  // namespace Plumwick::Levels
