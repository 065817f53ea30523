/*
 * Builds the level's objects and gives the level component records that point at them. Magnet,
 * Ball and Box each create one scene object with its visuals and return a filled Level134 record,
 * which BuildLevel134Scene stores in the level's lists. The collider that bounds the drag is
 * created before the magnets, because each Dragger is given its address. Magnet fields, balls,
 * boxes and the play area go on the layer that pointer presses ignore, which leaves the magnets
 * free to be grabbed.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level134/Level134.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;
using MagnetColor = Level134::MagnetColor;

// The play area fills the screen below the question; a ball that leaves it puts everything back.
constexpr float AREA_LEFT = -2.75f;
constexpr float AREA_RIGHT = 2.75f;
constexpr float AREA_TOP = 2.3f;
constexpr float AREA_BOTTOM = -4.75f;
// Magnets stay this far inside the play area.
constexpr float MAGNET_INSET = 0.4f;
// Smaller than MAGNET_INSET by 0.08, so a magnet whose centre is held at the edge of its bounds
// still shows its whole face inside the area.
constexpr float MAGNET_RADIUS = 0.32f;
// Wide enough that the red magnet over the blue box's right slot at (1.8, -4.0) reaches
// RedBallTrap at (2.35, -3.0), which is about 1.14 away.
constexpr float FIELD_RADIUS = 1.2f;
constexpr float STOP_DISTANCE = 0.4f;
// Gentle enough that a pushed ball drifts rather than shoots off.
constexpr float PUSH_FORCE = 4.0f;
constexpr float PULL_FORCE = 10.0f;
constexpr float MAX_VELOCITY = 2.5f;
constexpr float BALL_RADIUS = 0.22f;
// Each box holds two balls side by side.
constexpr float BOX_Y = -4.0f;
constexpr float BOX_X = 1.5f;
constexpr float BOX_WIDTH = 1.3f;
constexpr float BOX_HEIGHT = 0.8f;
constexpr float BOX_WALL = 0.08f;
constexpr float SLOT_X = 0.3f;

// The name is a const char* so that the struct stays a literal type and BALLS can be constexpr.
// The order of the rows becomes the order of level.balls, which the level's test indexes by
// position. The first ball's right edge is at 2.35 + 0.22 = 2.57, just 0.18 short of the play
// area's edge, so a short push brings it there.
struct BallSetup {
    const char* name;
    MagnetColor color;
    float x;
    float y;
};
// One red ball waits right beside the blue box: whatever the red magnet brings there pushes it out.
constexpr BallSetup BALLS[] = {
    {"RedBallTrap", MagnetColor::Red, 2.35f, -3.0f},
    {"RedBall", MagnetColor::Red, 1.4f, 1.4f},
    {"BlueBallHigh", MagnetColor::Blue, -1.7f, 1.8f},
    {"BlueBallLow", MagnetColor::Blue, -0.9f, 0.7f},
};

// Returns a reference to a palette constant at namespace scope, so callers may keep it after the
// call.
const Engine::Color& ColorOf(MagnetColor color) {
    return color == MagnetColor::Red ? Palette::RED : Palette::BLUE;
}

// Turns a pair of edges into the centre that At needs: the play area's -4.75 and 2.3 give -1.225.
float Mid(float a, float b) {
    return 0.5f * (a + b);
}

// The root is left unscaled, so the collider radii and child sizes below are in world units. The
// dragger keeps the address of bounds, which therefore has to live as long as the magnet.
Level134::Magnet Magnet(const std::string& name, MagnetColor color, float x, float y,
                        Engine::Collider2D& bounds) {
    const Engine::Color& tint = ColorOf(color);
    SceneBuilder magnet = SceneBuilder::Object(name).At(x, y).CircleCollider(MAGNET_RADIUS, true);
    Tools::Dragger& dragger = magnet.With<Tools::Dragger>().Get<Tools::Dragger>();
    dragger.SetUpComponents();
    dragger.dragBoundsCollider = &bounds;
    magnet.Child(name + "Face")
        .Scale(MAGNET_RADIUS * 2.0f, MAGNET_RADIUS * 2.0f)
        .Shape(Engine::SpriteShape::Circle, tint)
        .Order(8);
    magnet.Child(name + "Core")
        .Scale(MAGNET_RADIUS, MAGNET_RADIUS)
        .Shape(Engine::SpriteShape::Ring, Palette::WHITE, Engine::ShapeOptions{.innerRatio = 0.6f})
        .Order(9);
    // Out of pointer routing, so a press inside the field still reaches what lies under it.
    SceneBuilder field =
        magnet.Child(name + "Field").CircleCollider(FIELD_RADIUS, true).With<Tools::TriggerEmitter>();
    field.Object().SetLayer(Engine::LayerNameToLayer(Tools::DraggerBase::IGNORE_RAYCAST_LAYER));
    field.Child(name + "FieldRing")
        .Scale(FIELD_RADIUS * 2.0f, FIELD_RADIUS * 2.0f)
        .Shape(Engine::SpriteShape::Ring, Palette::Faded(tint, 0.35f),
               Engine::ShapeOptions{.innerRatio = 0.97f})
        .Order(2);
    field.Child(name + "FieldTint")
        .Scale(FIELD_RADIUS * 2.0f, FIELD_RADIUS * 2.0f)
        .Shape(Engine::SpriteShape::Circle, Palette::Faded(tint, 0.07f))
        .Order(1);
    Level134::Magnet record;
    record.Dragger = &dragger;
    record.AreaTrigger = &field.Get<Tools::TriggerEmitter>();
    record.Color = color;
    // Must match the radius of the field's collider and of the drawn ring, or the force would
    // start somewhere other than where the field reports contact and the player sees its edge.
    record.Radius = FIELD_RADIUS;
    record.AttractionStopDistance = STOP_DISTANCE;
    return record;
}

Level134::Ball Ball(Level134& level, const BallSetup& setup) {
    const Engine::Color& tint = ColorOf(setup.color);
    SceneBuilder ball = SceneBuilder::Object(setup.name)
                            .At(setup.x, setup.y)
                            .Scale(BALL_RADIUS * 2.0f, BALL_RADIUS * 2.0f)
                            .Shape(Engine::SpriteShape::Circle, tint)
                            .Order(10)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                            .With<Tools::AutoColorTween>([&tint](Tools::AutoColorTween& tween) {
                                tween.startColor = tint;
                                tween.targetColor = Palette::GREEN;
                            });
    // A ball on a magnet never catches the press meant for the magnet.
    ball.Object().SetLayer(Engine::LayerNameToLayer(Tools::DraggerBase::IGNORE_RAYCAST_LAYER));
    // The ring starts with zero alpha, so it stays unseen until its animation makes it visible.
    SceneBuilder outline = ball.Child(std::string(setup.name) + "Outline")
                               .Scale(1.3f, 1.3f)
                               .Shape(Engine::SpriteShape::Ring, Palette::Faded(tint, 0.0f),
                                      Engine::ShapeOptions{.innerRatio = 0.8f})
                               .Order(11)
                               .With<AnimationTrigger>([](AnimationTrigger& trigger) {
                                   trigger.animationParams = Kit::SwellAndFade(2.0f, 0.4f);
                               });
    level.AddColorItemOnSuccess(&ball.Get<Tools::AutoColorTween>());
    Level134::Ball record;
    record.Transform = &ball.Object().GetTransform();
    record.Rigidbody = &ball.Get<Engine::Rigidbody2D>();
    record.Color = setup.color;
    record.OutlineAnimation = &outline.Get<AnimationTrigger>();
    return record;
}

// Floor and walls are only painted: they get shapes but no collider, so a ball can drift in from
// any side.
Level134::Box Box(const std::string& name, MagnetColor color, float x) {
    const Engine::Color& tint = ColorOf(color);
    SceneBuilder box = SceneBuilder::Object(name)
                           .At(x, BOX_Y)
                           .BoxCollider({BOX_WIDTH, BOX_HEIGHT}, true)
                           .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    box.Object().SetLayer(Engine::LayerNameToLayer(Tools::DraggerBase::IGNORE_RAYCAST_LAYER));
    box.Child(name + "Inside")
        .Scale(BOX_WIDTH, BOX_HEIGHT)
        .Shape(Engine::SpriteShape::Rect, Palette::Faded(tint, 0.15f))
        .Order(3);
    // The walls are centred on the box's edges and reach 0.65 + 0.04 = 0.69 out. The extra
    // BOX_WALL makes the floor 1.38 wide, flush with their outer faces.
    box.Child(name + "Floor")
        .At(0.0f, -BOX_HEIGHT * 0.5f)
        .Scale(BOX_WIDTH + BOX_WALL, BOX_WALL)
        .Shape(Engine::SpriteShape::Rect, tint)
        .Order(4);
    for (const float side : {-1.0f, 1.0f}) {
        box.Child(name + (side < 0.0f ? "WallLeft" : "WallRight"))
            .At(side * BOX_WIDTH * 0.5f, 0.0f)
            .Scale(BOX_WALL, BOX_HEIGHT)
            .Shape(Engine::SpriteShape::Rect, tint)
            .Order(4);
    }
    Level134::Box record;
    record.Transform = &box.Object().GetTransform();
    record.Color = color;
    record.TriggerEmitter = &box.Get<Tools::TriggerEmitter>();
    // Slots are empty transforms that mark where balls snap to, left one first. Their number
    // limits how many balls the box takes, but a box with none takes every matching ball onto its
    // own centre.
    for (const float side : {-1.0f, 1.0f}) {
        SceneBuilder slot =
            box.Child(name + (side < 0.0f ? "SlotLeft" : "SlotRight")).At(side * SLOT_X, 0.0f);
        record.Slots.emplace_back(&slot.Object().GetTransform());
    }
    return record;
}

}  // namespace

// A red and a blue magnet, two balls of each colour floating in the play area and a box of each
// colour at the bottom, the red box on the left.
void BuildLevel134Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;

    Level134& level = SceneBuilder::Object("Level134").With<Level134>().Get<Level134>();
    level.pushForce = PUSH_FORCE;
    level.pullForce = PULL_FORCE;
    level.maxVelocity = MAX_VELOCITY;

    SceneBuilder area = SceneBuilder::Object("PlayArea")
                            .At(Mid(AREA_LEFT, AREA_RIGHT), Mid(AREA_BOTTOM, AREA_TOP))
                            .BoxCollider({AREA_RIGHT - AREA_LEFT, AREA_TOP - AREA_BOTTOM}, true)
                            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& e) { e.SetUpCollider(); });
    area.Object().SetLayer(Engine::LayerNameToLayer(Tools::DraggerBase::IGNORE_RAYCAST_LAYER));
    area.Child("PlayAreaFace")
        .Scale(AREA_RIGHT - AREA_LEFT, AREA_TOP - AREA_BOTTOM)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK, 0.05f),
               Engine::ShapeOptions{.cornerRadius = 0.1f})
        .Order(0);
    level.levelBoundsTrigger = &area.Get<Tools::TriggerEmitter>();
    // Shrunk by the inset on every side to 4.7 by 6.25, so x runs from -2.35 to 2.35 and y from
    // -4.35 to 1.9. The box centres at y = -4 stay within reach.
    SceneBuilder bounds = SceneBuilder::Object("MagnetBounds")
                              .At(Mid(AREA_LEFT, AREA_RIGHT), Mid(AREA_BOTTOM, AREA_TOP))
                              .BoxCollider({AREA_RIGHT - AREA_LEFT - 2.0f * MAGNET_INSET,
                                            AREA_TOP - AREA_BOTTOM - 2.0f * MAGNET_INSET},
                                           true);
    Engine::Collider2D& magnetBounds = bounds.Get<Engine::BoxCollider2D>();

    // Red first, blue second: the level's test takes boxes[1] as the blue one.
    level.boxes = {Box("RedBox", MagnetColor::Red, -BOX_X), Box("BlueBox", MagnetColor::Blue, BOX_X)};
    for (const BallSetup& setup : BALLS) {
        level.balls.push_back(Ball(level, setup));
    }
    // Both magnets start clear of every ball. The closest pair is the red magnet and BlueBallLow,
    // about 2.08 apart against a field radius of 1.2.
    level.magnets = {Magnet("RedMagnet", MagnetColor::Red, 0.3f, -1.0f, magnetBounds),
                     Magnet("BlueMagnet", MagnetColor::Blue, -1.7f, -2.5f, magnetBounds)};
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
