/*
 * Builds the whole scene in code and hands the level component references to the parts it drives.
 * Two helpers each create one kind of object, a paddle or a square, and return the struct of
 * references that goes into the level's vectors. Order matters in the main function: the level
 * component comes before the parts stored in it, and the drag bounds come before the squares,
 * whose draggers ask for them while being built. Positions and sizes are world units shared
 * through the constants at the top.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level182/Level182.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/BurstParticles.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

// Each name is used twice, to register the sound and to replace the level's default name for it,
// so both uses must keep sharing the constant.
constexpr const char* EXPLODE_SFX = "182_Explode";
constexpr const char* ARM_SFX = "182_Arm";
constexpr const char* COLLISION_SFX = "182_Hit";

constexpr float FIELD_TOP = 1.6f;
constexpr float FIELD_BOTTOM = -4.4f;
const glm::vec2 ZONE_CENTRE{0.0f, -2.0f};
constexpr float ZONE_SIZE = 1.6f;
// The barrier stands a little outside the zone, so a square resting inside never touches it.
constexpr float BARRIER_SIZE = 1.9f;
constexpr float SQUARE_SIZE = 0.5f;
constexpr float PADDLE_LENGTH = 1.6f;
constexpr float PADDLE_WIDTH = 0.3f;
constexpr float PADDLE_PUNCH = 25.0f;
constexpr float PADDLE_PIVOT_Y = -2.6f;
// The arm's inner face stands at 2.4 - 0.15 = 2.25 and a waiting square's outer side at 1.95 +
// 0.25 = 2.2. That gap of 0.05 keeps them apart at rest, so widening the paddle or the squares
// means moving one of them.
constexpr float PADDLE_PIVOT_X = 2.4f;

struct SquareSpot {
    const char* name;
    glm::vec2 at;
    // Decides the colour, the tag and the item's flag together; one more true entry is one more
    // square the player has to bring in.
    bool isTarget;
};

// One target stands in front of the left paddle; the wrong square blocks the right one, and the
// second target waits up on the right.
const SquareSpot SQUARES[] = {
    {"Target1", {-1.95f, -1.7f}, true},
    {"Bomb", {1.95f, -1.7f}, false},
    {"Target2", {1.2f, 0.7f}, true},
};

// A paddle standing up from its pivot; `punch` turns it towards the zone.
Level182::Line Paddle(const std::string& name, float pivotX, float punch) {
    // The root stays unscaled, so the collider is given in world units and the children keep their
    // own proportions. The zone and the squares do the reverse, scaling the root around a 1 by 1
    // box.
    SceneBuilder paddle = SceneBuilder::Object(name)
                              .At(pivotX, PADDLE_PIVOT_Y)
                              .Rotation(90.0f)
                              .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                              .BoxCollider({PADDLE_LENGTH, PADDLE_WIDTH})
                              .With<Tools::Toucher>();
    // Shifts the box by half its length so that the body turns about the arm's end, not its
    // middle. Stood up at 90 degrees, the arm then covers y from -2.6 to -1.0. The drawn arm below
    // needs the same shift to match what is hit and tapped.
    paddle.Get<Engine::BoxCollider2D>().SetOffset({PADDLE_LENGTH * 0.5f, 0.0f});
    paddle.Child(name + "Arm")
        .At(PADDLE_LENGTH * 0.5f, 0.0f)
        .Scale(PADDLE_LENGTH, PADDLE_WIDTH)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::INK_SOFT, {.cornerRadius = 0.5f})
        .Order(3);
    paddle.Child(name + "Pivot").Scale(0.4f, 0.4f).Shape(Engine::SpriteShape::Circle, Palette::INK).Order(4);
    Level182::Line line;
    line.Body = &paddle.Get<Engine::Rigidbody2D>();
    line.Toucher = &paddle.Get<Tools::Toucher>();
    line.PunchRotation = {0.0f, 0.0f, punch};
    return line;
}

Level182::LevelItem Square(const SquareSpot& spot) {
    const Engine::Color color = spot.isTarget ? Palette::GREEN : Palette::RED;
    SceneBuilder square = SceneBuilder::Object(spot.name)
                              .At(spot.at.x, spot.at.y)
                              .Scale(SQUARE_SIZE, SQUARE_SIZE)
                              .Shape(Engine::SpriteShape::RoundedRect, color, {.cornerRadius = 0.15f})
                              .Order(5)
                              .BoxCollider({1.0f, 1.0f})
                              .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                              .With<Tools::DraggerWithPhysics>([](Tools::DraggerWithPhysics& dragger) {
                                  // Lets a hit away from the centre spin the square, which the
                                  // angular drag below then brings to rest.
                                  dragger.freezeRotation = false;
                                  // A knocked square stops turning about as soon as it stops sliding.
                                  dragger.angularDrag = 5.0f;
                                  // The two settings above go in before this call and the bounds
                                  // after it. The flag takes whatever UsePageDragBounds reports.
                                  dragger.SetUpComponents();
                                  dragger.useBounds = dragger.UsePageDragBounds();
                              })
                              .With<Tools::TriggerEmitter>();
    // The tag goes on the square itself, not on its outline child, and has to agree with IsTarget.
    if (!spot.isTarget) {
        square.Tag(Level182::TAG_WRONG);
    }
    // Drawn one order below the square and 1.35 times its size: 0.675 against 0.5 across, which
    // leaves a rim of about 0.09 on each side.
    SceneBuilder outline =
        square.Child(std::string(spot.name) + "Outline")
            .Scale(1.35f, 1.35f)
            .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(color, 0.35f), {.cornerRadius = 0.2f})
            .Order(4)
            .With<AnimationTrigger>(
                [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.3f, 0.2f)}; });
    // The start pose is not filled in here and still reads as the origin.
    Level182::LevelItem item;
    item.Object = &square.Object();
    item.Sprite = &square.Get<Engine::SpriteRenderer>();
    item.ExplodeParticle =
        &Kit::BuildBurst(std::string(spot.name) + "Burst", &square.Object().GetTransform(), color, 0.3f, 24);
    item.OutlineAnimation = &outline.Get<AnimationTrigger>();
    item.IsTarget = spot.isTarget;
    item.Dragger = &square.Get<Tools::DraggerWithPhysics>();
    item.Collider = &square.Get<Engine::BoxCollider2D>();
    item.Emitter = &square.Get<Tools::TriggerEmitter>();
    item.Body = &square.Get<Engine::Rigidbody2D>();
    return item;
}

}  // namespace

// A zone between two paddles: a tap swings a paddle over and knocks the square before it in.
void BuildLevel182Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(EXPLODE_SFX, {Engine::SoundSynthesizer::Sweep(500.0f, 90.0f, 0.35f)});
    SceneBuilder::Sound(ARM_SFX, {Engine::SoundSynthesizer::Tone(330.0f, 0.08f)});
    SceneBuilder::Sound(COLLISION_SFX, {Engine::SoundSynthesizer::Tone(180.0f, 0.06f)});
    SceneBuilder::ScreenWalls(FIELD_TOP, FIELD_BOTTOM);
    // Reaches from y -4.2 to 1.4, which is 0.2 inside each of the two field limits, so dragging
    // stops short of them.
    SceneBuilder::Object(Tools::DraggerWithPhysics::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, (FIELD_TOP + FIELD_BOTTOM) * 0.5f)
        .Scale(5.2f, FIELD_TOP - FIELD_BOTTOM - 0.4f)
        .BoxCollider({1.0f, 1.0f}, true);

    Level182& level = SceneBuilder::Object("Level182").With<Level182>().Get<Level182>();

    // The box is a trigger, so squares slide in and are reported instead of bouncing off.
    SceneBuilder zone = SceneBuilder::Object("Zone")
                            .At(ZONE_CENTRE.x, ZONE_CENTRE.y)
                            .Scale(ZONE_SIZE, ZONE_SIZE)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::GREEN, 0.18f),
                                   {.cornerRadius = 0.08f})
                            .Order(1)
                            .BoxCollider({1.0f, 1.0f}, true)
                            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
                            .With<Tools::TriggerEmitter>();
    level._winZoneEmitter = &zone.Get<Tools::TriggerEmitter>();

    // Closed over the zone while a square is dragged: squares go in only by the paddles.
    const float half = BARRIER_SIZE * 0.5f;
    SceneBuilder barrier =
        SceneBuilder::Object("Barrier")
            .At(ZONE_CENTRE.x, ZONE_CENTRE.y)
            .Body(Engine::RigidbodyType2D::Static, 0.0f)
            .With<Engine::EdgeCollider2D>([half](Engine::EdgeCollider2D& edge) {
                // Five points for four corners: the first is repeated to close the loop. An edge
                // has no inside, so closing it does not push out squares already in the zone. An
                // unturned square dragged from the side stops with its centre at 0.95 + 0.25 = 1.2
                // from the middle.
                edge.SetPoints({{-half, -half}, {half, -half}, {half, half}, {-half, half}, {-half, -half}});
            });
    barrier.Child("BarrierLid")
        .Scale(BARRIER_SIZE, BARRIER_SIZE)
        .Shape(Engine::SpriteShape::RoundedRect, Palette::Faded(Palette::INK, 0.25f), {.cornerRadius = 0.08f})
        .Order(6);
    // Starts open. The lid is a child, so it appears and vanishes with the collider when the
    // object is switched.
    barrier.Active(false);
    level._boxOutsideCollider = &barrier.Get<Engine::EdgeCollider2D>();

    // Positive angles turn counter-clockwise: 90 - 25 leans the left arm right to 65 degrees, and
    // 90 + 25 leans the right arm left to 115. With the signs swapped, both would swing away from
    // their squares.
    level._lines.push_back(Paddle("PaddleLeft", -PADDLE_PIVOT_X, -PADDLE_PUNCH));
    level._lines.push_back(Paddle("PaddleRight", PADDLE_PIVOT_X, PADDLE_PUNCH));
    for (const SquareSpot& spot : SQUARES) {
        level._levelItems.push_back(Square(spot));
    }
    level.explodeSFX = EXPLODE_SFX;
    level.armSFX = ARM_SFX;
    level.collisionSFX = COLLISION_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
