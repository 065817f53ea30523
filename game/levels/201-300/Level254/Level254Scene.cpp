/*
 * Builds the table in code: sounds, rim, felt, edge trigger, boxes, balls and cue, each wired into
 * one Level254 component through its public fields. BuildBox and BuildBall create the scene
 * objects and return plain data records that refer to their components. Starting positions and
 * colours are not stored in those records, since the level reads them from the objects when it
 * starts. All references must therefore be in place before the level's Start runs. The object
 * names are part of the contract too, because the level's tests look objects up by them.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level254/Level254.h"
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
namespace Palette = Kit::Palette;
using ItemColor = Level254::ItemColor;

// The felt; a ball that rolls off it explodes, so there are no cushions.
constexpr float TABLE_Y = -0.85f;
// Centred on TABLE_Y, the table spans x from -2.45 to 2.45 and y from -3.55 to 1.85. Boxes, balls
// and cue have to start inside that area, as leaving it counts as a loss.
constexpr float TABLE_WIDTH = 4.9f;
constexpr float TABLE_HEIGHT = 5.4f;
constexpr float BALL_SIZE = 0.5f;
// Balls slow down but still roll well past a box they miss.
constexpr float BALL_DAMPING = 0.6f;
constexpr float BOX_SIZE = 0.9f;
constexpr float BOX_Y = 1.25f;
// The cue lies at the foot of the table; its corners aim the slanted shots.
constexpr float CUE_Y = -2.7f;
constexpr float CUE_WIDTH = 0.25f;
// Centred on CUE_Y, the cue reaches from y -3.4 up to -2.0, which leaves 0.75 below the lowest
// balls, whose undersides are at -1.25.
constexpr float CUE_LENGTH = 1.4f;

const Engine::Color FELT{0.153f, 0.478f, 0.341f, 1.0f};
const Engine::Color RIM{0.478f, 0.318f, 0.204f, 1.0f};

Engine::Color ColorOf(ItemColor color) {
    switch (color) {
        case ItemColor::Blue:
            return Palette::BLUE;
        case ItemColor::Orangle:
            return Palette::ORANGE;
        case ItemColor::Purple:
            return Palette::PURPLE;
    }
    // Reached only by a value outside the enum; the three colours return above.
    return Palette::WHITE;
}

// Supplies the stem of the object names, so ItemColor::Orangle yields "OrangeBall" and
// "OrangeBox". Changing a string here renames scene objects that are looked up by name.
const char* NameOf(ItemColor color) {
    switch (color) {
        case ItemColor::Blue:
            return "Blue";
        case ItemColor::Orangle:
            return "Orange";
        case ItemColor::Purple:
            return "Purple";
    }
    return "";
}

// A colour and a centre in world units; BOXES and BALLS share it, and the colour is what pairs a
// ball with its box.
struct Place {
    ItemColor color;
    float x;
    float y;
};

// The boxes along the top edge are not above their balls: only blue and orange need a slanted
// shot, purple goes straight up.
const Place BOXES[] = {
    {ItemColor::Purple, -1.8f, BOX_Y}, {ItemColor::Blue, 0.0f, BOX_Y}, {ItemColor::Orangle, 1.8f, BOX_Y}};
// Blue has to travel (1.0, 2.25) to its box and orange (0.8, 2.25), while purple at x -1.8 is
// directly below its own.
const Place BALLS[] = {
    {ItemColor::Blue, -1.0f, -1.0f}, {ItemColor::Orangle, 1.0f, -1.0f}, {ItemColor::Purple, -1.8f, -0.2f}};

// Used for the box and table triggers. The table trigger covers the cue's whole starting area, so
// it is put on a layer that the dragger's raycasts skip.
void IgnoreRaycasts(SceneBuilder& builder) {
    builder.Object().SetLayer(Engine::LayerNameToLayer(Tools::DraggerBase::IGNORE_RAYCAST_LAYER));
}

// The ring starts fully transparent and stays unseen until its AnimationTrigger is fired. As a
// child of the box or ball it follows that object, and its order of 7 draws it above the balls at
// 5.
AnimationTrigger& Ring(SceneBuilder& parent, const std::string& name, const Engine::Color& color,
                       float size) {
    return parent.Child(name)
        .Scale(1.0f, 1.0f)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(color, 0.0f))
        .Order(7)
        .With<AnimationTrigger>(
            [size](AnimationTrigger& trigger) { trigger.animationParams = Kit::SwellAndFade(size, 0.35f); })
        .Get<AnimationTrigger>();
}

// The collider is a trigger, so a ball enters the box and raises an event instead of bouncing off.
// Its 1 by 1 size is in local units and grows with the object's scale to 0.9 by 0.9.
Level254::Box BuildBox(const Place& place) {
    const std::string name = std::string(NameOf(place.color)) + "Box";
    const Engine::Color color = ColorOf(place.color);
    SceneBuilder box =
        SceneBuilder::Object(name)
            .At(place.x, place.y)
            .Scale(BOX_SIZE, BOX_SIZE)
            .Shape(Engine::SpriteShape::RoundedRect, color)
            .Order(2)
            .BoxCollider({1.0f, 1.0f}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    IgnoreRaycasts(box);
    Level254::Box data;
    data.Transform = &box.Object().GetTransform();
    data.Color = place.color;
    data.TriggerEmitter = &box.Get<Tools::TriggerEmitter>();
    data.RingAnimation = &Ring(box, name + "Ring", color, 1.5f);
    data.SpriteRenderer = &box.Get<Engine::SpriteRenderer>();
    return data;
}

// Unlike the boxes, a ball keeps a solid collider, because the level listens for its collisions
// with the cue and with other balls.
Level254::Ball BuildBall(const Place& place) {
    const std::string name = std::string(NameOf(place.color)) + "Ball";
    const Engine::Color color = ColorOf(place.color);
    // The radius of 0.5 is local as well: scaled by BALL_SIZE it becomes 0.25, the same as the
    // drawn circle.
    SceneBuilder ball = SceneBuilder::Object(name)
                            .At(place.x, place.y)
                            .Scale(BALL_SIZE, BALL_SIZE)
                            .Shape(Engine::SpriteShape::Circle, color)
                            .Order(5)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                            .With<Tools::TriggerEmitter>()
                            .With<Tools::TraceMaker>([](Tools::TraceMaker& trace) {
                                trace.traceSprite = Engine::Sprite::Shape(Engine::SpriteShape::Circle);
                                trace.traceInitialFade = 0.3f;
                                trace.traceSpawningDistance = 0.2f;
                                trace.stopTracesWhenNotMoving = true;
                                trace.traceOutParams = {Kit::FadeOut(0.3f)};
                            });
    Engine::Rigidbody2D& body = ball.Get<Engine::Rigidbody2D>();
    body.SetLinearDamping(BALL_DAMPING);
    // Continuous detection sweeps the path between physics steps, so a fast ball does not skip
    // through another one.
    body.SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
    Level254::Ball data;
    data.TraceMaker = &ball.Get<Tools::TraceMaker>();
    data.Transform = &ball.Object().GetTransform();
    data.Rigidbody = &body;
    // Fetched by the base type, since the level needs no more than the general collider and
    // compares it by address.
    data.Collider = ball.Object().GetComponent<Engine::Collider2D>();
    data.CollisionEmitter = &ball.Get<Tools::TriggerEmitter>();
    data.Color = place.color;
    data.SpriteRenderer = &ball.Get<Engine::SpriteRenderer>();
    data.RingAnimation = &Ring(ball, name + "Ring", color, 2.0f);
    // The burst is attached to the ball's transform. It can still play after an explosion because
    // ExplodeAndFail switches off the sprite and collider but leaves the object active.
    data.ExplosionParticles =
        &Kit::BuildBurst(name + "Burst", &ball.Object().GetTransform(), color, 0.3f, 16);
    return data;
}

}  // namespace

// The felt with its three boxes along the top edge, three balls on it and the white cue below them.
void BuildLevel254Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    // The two sound names must equal the defaults of _hitSFX and _holeSFX in Level254, which are
    // used to play them.
    SceneBuilder::Sound("254_Pool_Cue_Hit",
                        {Engine::SoundSynthesizer::Tone(900.0f, 0.06f, Engine::Waveform::Triangle)});
    SceneBuilder::Sound("254_Ball_In_Pool_Hole",
                        {Engine::SoundSynthesizer::Sweep(400.0f, 120.0f, 0.25f, Engine::Waveform::Sine)});

    Level254& level = SceneBuilder::Object("Level254").With<Level254>().Get<Level254>();

    // Drawn beneath the felt and 0.2 larger in both directions, so a border of 0.1 shows on every
    // side.
    SceneBuilder rim =
        SceneBuilder::Object("TableRim")
            .At(0.0f, TABLE_Y, 0.5f)
            .Scale(TABLE_WIDTH + 0.2f, TABLE_HEIGHT + 0.2f)
            .Shape(Engine::SpriteShape::RoundedRect, RIM, Engine::ShapeOptions{.cornerRadius = 0.05f})
            .Order(0)
            .With<Tools::AutoColorTween>([](Tools::AutoColorTween& tween) {
                tween.startColor = RIM;
                tween.targetColor = Palette::GREEN;
            });
    // Hands the rim's colour tween to the level as a success item; it runs from the wood colour to
    // green.
    level.AddColorItemOnSuccess(&rim.Get<Tools::AutoColorTween>());
    SceneBuilder::Object("Table")
        .At(0.0f, TABLE_Y, 0.4f)
        .Scale(TABLE_WIDTH, TABLE_HEIGHT)
        .Shape(Engine::SpriteShape::Rect, FELT)
        .Order(1);
    // This object has no scale of its own, so the collider is given the table's full size. It
    // matches the felt exactly, which makes the visible edge the losing edge.
    SceneBuilder bounds =
        SceneBuilder::Object("TableBounds")
            .At(0.0f, TABLE_Y)
            .BoxCollider({TABLE_WIDTH, TABLE_HEIGHT}, true)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    IgnoreRaycasts(bounds);
    level.levelBoundsTrigger = &bounds.Get<Tools::TriggerEmitter>();

    // Growing the vectors may move their elements. That does no harm at this stage, because
    // pointers to them are first taken in Level254::Initialize.
    for (const Place& place : BOXES) {
        level.boxes.push_back(BuildBox(place));
    }
    for (const Place& place : BALLS) {
        level.balls.push_back(BuildBall(place));
    }

    // Drawn at order 8, above balls and rings, so the cue stays visible while it is dragged across
    // them.
    SceneBuilder cue = SceneBuilder::Object("WhiteBar")
                           .At(0.0f, CUE_Y, -0.5f)
                           .Scale(CUE_WIDTH, CUE_LENGTH)
                           .Shape(Engine::SpriteShape::Rect, Palette::WHITE)
                           .Order(8)
                           .BoxCollider({1.0f, 1.0f})
                           .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                               dragger.useRigidbody2D = true;
                               dragger.isBoundDrag = false;
                               dragger.SetUpComponents();
                           });
    // The drag moves the body, which strikes: it stays solid and kinematic, pushed only by the finger.
    Engine::Collider2D& cueCollider = *cue.Object().GetComponent<Engine::Collider2D>();
    // Set after SetUpComponents has run, so these values have the last word. A trigger collider
    // would pass through the balls, and they would report no collision to launch them.
    cueCollider.SetIsTrigger(false);
    Engine::Rigidbody2D& cueBody = cue.Get<Engine::Rigidbody2D>();
    cueBody.SetBodyType(Engine::RigidbodyType2D::Kinematic);
    level.whiteBar.Dragger = &cue.Get<Tools::Dragger>();
    // OnBallCollision recognises the cue by comparing against this very collider, so it has to be
    // the one that touches the balls.
    level.whiteBar.Collider = &cueCollider;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
