/*
 * Builds level 196: a fixed big ring with a trigger at its centre, a draggable small ring, a ball
 * and a cube to drag, two pegs and the walls. Hole gives each ring a rim in two switchable halves
 * and the area that senses pieces, while Piece adds body, dragger, emitter and outline. The
 * results are handed to the level component, which subscribes to them when it starts. Tags connect
 * the parts: the ball and cube work the holes, the ball's core works the centre, and the pegs
 * count as obstacles.
 */
#include "game/levels/BuiltLevels.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level196/Level196.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/AnimationPresets.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

using Kit::SceneBuilder;
namespace Palette = Kit::Palette;

constexpr const char* HIT_SFX = "196_Hit";
constexpr const char* PASS_SFX = "196_Pass";

constexpr float FIELD_TOP = 1.8f;
constexpr float FIELD_BOTTOM = -4.4f;
const glm::vec2 BIG_RING{0.0f, -1.0f};
constexpr float BIG_RADIUS = 1.25f;
const glm::vec2 SMALL_RING{1.3f, 1.0f};
constexpr float SMALL_RADIUS = 0.6f;
constexpr float RING_THICKNESS = 0.14f;
// How far past the rim a piece makes the opening decide which edges stand.
constexpr float HOLE_REACH = 0.7f;
constexpr float CENTRE_RADIUS = 0.25f;
constexpr float BALL_RADIUS = 0.32f;
constexpr float CUBE_SIZE = 0.6f;
constexpr float PEG_Y = -3.2f;

// For triggers that overlap things the player drags, so that they don't catch the ray meant for a
// dragger.
int IgnoreRaycast() {
    return Engine::LayerNameToLayer(Tools::DraggerBase::IGNORE_RAYCAST_LAYER);
}

// Half a circle of edge from `fromDegrees`, counter-clockwise.
std::vector<glm::vec2> Arc(float radius, float fromDegrees) {
    // 24 steps of 7.5 degrees, which makes 25 points.
    constexpr int SEGMENTS = 24;
    std::vector<glm::vec2> points;
    // The end point is included, so the two halves of a rim meet at 0 and 180 degrees without a
    // gap.
    for (int i = 0; i <= SEGMENTS; ++i) {
        const float a = glm::radians(fromDegrees + 180.0f * static_cast<float>(i) / SEGMENTS);
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

// A ring's rim as two halves that the level switches, and the trigger area around it.
Level196::HoleCollider Hole(SceneBuilder& ring, const std::string& name, float radius) {
    // The edge runs along the middle of the drawn band: 1.25 - 0.07 = 1.18 for the big ring and
    // 0.53 for the small one.
    const float rim = radius - RING_THICKNESS * 0.5f;
    SceneBuilder upper =
        ring.Child(name + "Upper").With<Engine::EdgeCollider2D>([rim](Engine::EdgeCollider2D& edge) {
            // Counter-clockwise from 0 the arc passes 90 degrees, the top; the lower half starts
            // at 180 and passes 270.
            edge.SetPoints(Arc(rim, 0.0f));
        });
    SceneBuilder lower =
        ring.Child(name + "Lower").With<Engine::EdgeCollider2D>([rim](Engine::EdgeCollider2D& edge) {
            edge.SetPoints(Arc(rim, 180.0f));
        });
    // The area has to reach well past the rim so that the halves are set before a piece arrives.
    // For the big ring its radius is 1.95: the ball, 0.32 in radius, is sensed at 2.27 from the
    // centre and would touch the rim only at 1.5.
    SceneBuilder area =
        ring.Child(name + "Hole").CircleCollider(radius + HOLE_REACH, true).With<Tools::TriggerEmitter>();
    area.Object().SetLayer(IgnoreRaycast());
    Level196::HoleCollider hole;
    hole.TriggerEmitter = &area.Get<Tools::TriggerEmitter>();
    // The level switches whole objects on and off, so each half has its own, apart from the area,
    // which has to stay active to sense pieces.
    hole.LowerCollider = &lower.Object();
    hole.UpperCollider = &upper.Object();
    return hole;
}

AnimationTrigger& Outline(SceneBuilder& piece, const std::string& name, Engine::SpriteShape shape,
                          const Engine::Color& color, float size) {
    return piece.Child(name + "Outline")
        .Scale(size, size)
        .Shape(shape, Palette::Faded(color, 0.35f))
        .Order(2)
        .With<AnimationTrigger>(
            [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.25f, 0.12f)}; })
        .Get<AnimationTrigger>();
}

// A piece that pushes while dragged and stands still at rest.
Level196::DraggableObject Piece(SceneBuilder& piece, const std::string& name, Engine::SpriteShape shape,
                                const Engine::Color& color) {
    // Pieces begin in the same resting state that the level returns them to after a drag.
    piece.Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
        .With<Tools::Dragger>([](Tools::Dragger& dragger) {
            // The drag has to go through the body for the piece to collide with what it meets.
            dragger.useRigidbody2D = true;
            dragger.isBoundDrag = dragger.UsePageDragBounds();
        })
        .With<Tools::TriggerEmitter>();
    Engine::Rigidbody2D& body = piece.Get<Engine::Rigidbody2D>();
    // The level chooses halves by the piece's offset in the world, so a small ring that turned
    // would no longer have its upper half on top.
    body.SetFreezeRotation(true);
    // The rims are thin edges, and a fast drag could otherwise jump across one between two physics
    // steps.
    body.SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
    Level196::DraggableObject object;
    object.TriggerEmitter = &piece.Get<Tools::TriggerEmitter>();
    // The size is relative to the piece: under the ball's scale of 0.64 it comes to about 0.83,
    // and under the unscaled small ring to 1.3, just over that ring's width of 1.2.
    object.OutlineAnimation = &Outline(piece, name, shape, color, 1.3f);
    object.Dragger = &piece.Get<Tools::Dragger>();
    object.PhysicsBody = &body;
    return object;
}

}  // namespace

// The ball waits up on the left; the big ring lets it through only from above or below, so it has to
// go down through the middle. The small ring and the cube are there to push about.
void BuildLevel196Scene(Engine::Scene&) {
    SceneBuilder::Camera(Palette::PAPER);
    SceneBuilder::Question(Palette::INK).initializeOnStart = true;
    SceneBuilder::Sound(HIT_SFX, {Engine::SoundSynthesizer::Tone(200.0f, 0.06f)});
    SceneBuilder::Sound(PASS_SFX, {Engine::SoundSynthesizer::Chord({659.3f, 987.8f}, 0.4f)});
    SceneBuilder::ScreenWalls(FIELD_TOP, FIELD_BOTTOM);
    // Built ahead of the pieces, since Piece asks each dragger to use these bounds as it is made.
    // They are 1.8 + 4.4 - 0.6 = 5.6 high around y = -1.3, which leaves 0.3 to the wall at top and
    // bottom.
    SceneBuilder::Object(Tools::DraggerBase::PAGE_DRAG_BOUNDS_NAME)
        .At(0.0f, (FIELD_TOP + FIELD_BOTTOM) * 0.5f)
        .Scale(5.0f, FIELD_TOP - FIELD_BOTTOM - 0.6f)
        .BoxCollider({1.0f, 1.0f}, true);

    Level196& level = SceneBuilder::Object("Level196").With<Level196>().Get<Level196>();

    SceneBuilder big = SceneBuilder::Object("BigRing").At(BIG_RING.x, BIG_RING.y);
    // The ratio is inner to outer radius: 1 - 0.28 / 2.5 = 0.888, a hole of radius 1.11 inside
    // 1.25.
    big.Child("BigRingLook")
        .Scale(BIG_RADIUS * 2.0f, BIG_RADIUS * 2.0f)
        .Shape(Engine::SpriteShape::Ring, Palette::BLUE,
               {.innerRatio = 1.0f - 2.0f * RING_THICKNESS / (2.0f * BIG_RADIUS)})
        .Order(3);
    level._outlineAnimation =
        &big.Child("BigRingOutline")
             .Scale(BIG_RADIUS * 2.2f, BIG_RADIUS * 2.2f)
             .Shape(Engine::SpriteShape::Ring, Palette::Faded(Palette::GREEN, 0.5f), {.innerRatio = 0.9f})
             .Order(2)
             .With<AnimationTrigger>(
                 [](AnimationTrigger& trigger) { trigger.animationParams = {Kit::ScaleYoyo(0.3f, 0.2f)}; })
             .Get<AnimationTrigger>();
    // The big ring gets no body and no dragger, so it stays where it is while its halves switch.
    level._bigHoleCollider = Hole(big, "BigRing", BIG_RADIUS);
    // The collider's radius of 0.5 is scaled by 0.5, which gives the intended 0.25 in the world.
    SceneBuilder centre = big.Child("BigRingCentre")
                              .Scale(CENTRE_RADIUS * 2.0f, CENTRE_RADIUS * 2.0f)
                              .Shape(Engine::SpriteShape::Circle, Palette::Faded(Palette::BLUE, 0.25f))
                              .Order(1)
                              .CircleCollider(0.5f, true)
                              .With<Tools::TriggerEmitter>();
    centre.Object().SetLayer(IgnoreRaycast());
    level._centerTrigger = &centre.Get<Tools::TriggerEmitter>();

    // Obstacles low on either side.
    for (const float x : {-2.1f, 2.1f}) {
        SceneBuilder::Object(x < 0.0f ? "PegLeft" : "PegRight")
            .At(x, PEG_Y)
            .Scale(0.4f, 0.4f)
            .Shape(Engine::SpriteShape::Rect, Palette::INK_SOFT)
            .Order(3)
            .Tag(Level196::TAG_OBSTACLE)
            .BoxCollider({1.0f, 1.0f});
    }

    // The ring's own collider is a full disc that would block its opening, so it starts as a
    // trigger and the level makes it solid only during a drag. The ring carries no piece tag, so
    // it doesn't work the halves of either hole.
    SceneBuilder small =
        SceneBuilder::Object("SmallRing").At(SMALL_RING.x, SMALL_RING.y).CircleCollider(SMALL_RADIUS, true);
    small.Child("SmallRingLook")
        .Scale(SMALL_RADIUS * 2.0f, SMALL_RADIUS * 2.0f)
        .Shape(Engine::SpriteShape::Ring, Palette::PURPLE,
               {.innerRatio = 1.0f - 2.0f * RING_THICKNESS / (2.0f * SMALL_RADIUS)})
        .Order(3);
    // Kept out of the list of pieces, because the ring needs the drag handlers that also switch
    // its disc.
    level._smallRingDragger = Piece(small, "SmallRing", Engine::SpriteShape::Ring, Palette::PURPLE);
    level._smallHoleCollider = Hole(small, "SmallRing", SMALL_RADIUS);
    level._smallRingCollider = &small.Get<Engine::CircleCollider2D>();

    // The ball starts 2.5 from the big ring's centre, outside the 2.27 at which the hole would
    // sense it, so the rim is still open when the level begins.
    SceneBuilder ball = SceneBuilder::Object("Ball")
                            .At(-1.5f, 1.0f)
                            .Scale(BALL_RADIUS * 2.0f, BALL_RADIUS * 2.0f)
                            .Shape(Engine::SpriteShape::Circle, Palette::ORANGE)
                            .Order(5)
                            .Tag(Level196::TAG_PIECE)
                            .CircleCollider(0.5f);
    level._draggableObjects.push_back(Piece(ball, "Ball", Engine::SpriteShape::Circle, Palette::ORANGE));
    // The ball's middle is the goal that must cross the big ring's centre.
    SceneBuilder core = ball.Child("BallCore").Tag(Level196::TAG_GOAL).CircleCollider(0.15f, true);
    // The core has its own object because it needs a different tag from the ball. Its radius is
    // 0.15 * 0.64, about 0.1, so it meets the centre trigger only when the ball's middle is within
    // about 0.35 of the ring's centre, not when the ball's rim brushes past.
    core.Object().SetLayer(IgnoreRaycast());

    SceneBuilder cube = SceneBuilder::Object("Cube")
                            .At(1.0f, -3.6f)
                            .Scale(CUBE_SIZE, CUBE_SIZE)
                            .Shape(Engine::SpriteShape::RoundedRect, Palette::YELLOW, {.cornerRadius = 0.15f})
                            .Order(5)
                            .Tag(Level196::TAG_PIECE)
                            .BoxCollider({1.0f, 1.0f});
    level._draggableObjects.push_back(Piece(cube, "Cube", Engine::SpriteShape::RoundedRect, Palette::YELLOW));

    // These replace the level's default sound names and have to match the names registered above.
    level.ballHitSFX = HIT_SFX;
    level.ringPassSFX = PASS_SFX;
    level.SetLevelTextColor(Palette::INK);
}

}  // namespace Plumwick::Levels
