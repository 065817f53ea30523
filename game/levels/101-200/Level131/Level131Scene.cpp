/*
 * Builds the level's objects in code and hands the ball's trigger, the hole, the squares' triggers
 * and the triangles to the Level131 component. Those fields must be filled before its Start runs,
 * because Start saves positions and attaches handlers from them. The tags set here are what the
 * level's trigger handlers use to tell triangles, squares and the hole apart.
 */
#include "game/levels/BuiltLevels.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level131/Level131.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/SceneBuilder.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

namespace {

using Kit::SceneBuilder;
using Kit::Palette::Faded;

// The centre of an object in world units; depth is given where the object is built.
struct Place {
    float x;
    float y;
};

// The camera looks one unit above the origin, so the triangles' drop line (y 4) sits just under
// the question and a triangle above y 6 comes in from off the top of the screen.
constexpr float CAMERA_Y = 1.0f;
// The ball starts 3 units straight above the hole, so a push from above sends it home.
constexpr Place BALL{0.0f, 0.8f};
constexpr float BALL_SIZE = 0.7f;
constexpr Place BLACK_HOLE{0.0f, -2.2f};
constexpr float BLACK_HOLE_SIZE = 1.2f;
// Small, so the ball has to sink into the hole before it counts.
constexpr float BLACK_HOLE_CATCH_RADIUS = 0.2f;
constexpr float SQUARE_SIZE = 0.8f;
// As many squares as triangles: spending both on triangles leaves none to push the ball.
constexpr Place SQUARES[] = {{-2.0f, 1.4f}, {1.8f, -3.3f}};
constexpr float TRIANGLE_SIZE = 0.45f;
constexpr float TRIANGLE_SPEED = 0.5f;
// The first triangle is below the chase ceiling and comes for the ball at once. The second has to
// sink 2.5 units to reach y 6, which takes about 5.6 seconds at 0.45 units per second.
constexpr Place TRIANGLES[] = {{-2.2f, 4.6f}, {1.4f, 8.5f}};

}  // namespace

void BuildLevel131Scene(Engine::Scene&) {
    Engine::Camera& camera = SceneBuilder::Camera(Kit::Palette::PAPER);
    // The objects lie between z -0.2 and 0.1, so the camera at -10 has them all in front of it.
    camera.GetTransform().SetPosition({0.0f, CAMERA_Y, -10.0f});
    SceneBuilder::Question().initializeOnStart = true;

    Level131& level = SceneBuilder::Object("Level131").With<Level131>().Get<Level131>();
    // Slow enough to throw a square at one triangle and still herd the ball home.
    level.triangleSpeedMultiplier = TRIANGLE_SPEED;

    // The collider radius is divided by the scale because the scale multiplies it again: 0.2 / 1.2
    // gives 0.2 in the world. The ball's radius is 0.35, so it is caught once the centres are 0.55
    // apart.
    SceneBuilder hole = SceneBuilder::Object("BlackHole")
                            .At(BLACK_HOLE.x, BLACK_HOLE.y, 0.1f)
                            .Scale(BLACK_HOLE_SIZE, BLACK_HOLE_SIZE)
                            .Tag(Level131::BLACK_HOLE_TAG)
                            .Shape(Engine::SpriteShape::Circle, Kit::Palette::NIGHT)
                            .Order(1)
                            .CircleCollider(BLACK_HOLE_CATCH_RADIUS / BLACK_HOLE_SIZE, true);
    // The rim inherits the hole's scale. Its inner edge lies at 1.25 * 0.8 = 1 times the hole's
    // width, so it begins just where the dark disc ends.
    hole.Child("Rim")
        .Scale(1.25f, 1.25f)
        .Shape(Engine::SpriteShape::Ring, Faded(Kit::Palette::PURPLE, 0.6f),
               Engine::ShapeOptions{.innerRatio = 0.8f})
        .Order(0);
    level.blackHoleTransform = &hole.Object().GetTransform();

    // Emitter, collider and body share one object, because the level looks the other two up on the
    // emitter's object. Order 5 puts the ball's trail at 4, still above the hole.
    SceneBuilder ball =
        SceneBuilder::Object("Ball")
            .At(BALL.x, BALL.y)
            .Scale(BALL_SIZE, BALL_SIZE)
            .Shape(Engine::SpriteShape::Circle, Kit::Palette::BLUE)
            .Order(5)
            .CircleCollider(0.5f, true)
            .Body(Engine::RigidbodyType2D::Kinematic, 0.0f)
            .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
    level.circleTrigger = &ball.Get<Tools::TriggerEmitter>();

    // Needs at least as many colours as SQUARES has entries, since the loop uses one index for
    // both.
    const Engine::Color squareColors[] = {Kit::Palette::ORANGE, Kit::Palette::GREEN};
    for (size_t i = 0; i < std::size(SQUARES); ++i) {
        const std::string index = std::to_string(i + 1);
        // The tag and a collider sit on the square itself, as the ball's handler checks the tag of
        // the object it touches.
        SceneBuilder square = SceneBuilder::Object("Square" + index)
                                  .At(SQUARES[i].x, SQUARES[i].y, -0.1f)
                                  .Scale(SQUARE_SIZE, SQUARE_SIZE)
                                  .Tag(Level131::SQUARE_TAG)
                                  .Shape(Engine::SpriteShape::RoundedRect, squareColors[i])
                                  .Order(6)
                                  .BoxCollider({1.0f, 1.0f}, true)
                                  .With<Tools::Dragger>([](Tools::Dragger& dragger) {
                                      dragger.isBoundDrag = false;
                                      dragger.SetUpComponents();
                                  });
        // Must stay a direct child of the square, because the level goes up exactly one parent to
        // find it. The box covers the same area as the square's own.
        SceneBuilder trigger =
            square.Child("SquareTrigger")
                .BoxCollider({1.0f, 1.0f}, true)
                .With<Tools::TriggerEmitter>([](Tools::TriggerEmitter& emitter) { emitter.SetUpCollider(); });
        level.squareTriggers.emplace_back(&trigger.Get<Tools::TriggerEmitter>());
    }

    for (size_t i = 0; i < std::size(TRIANGLES); ++i) {
        // The level takes a triangle's speed from its collider bounds, and a circle's bounds stay
        // the same while it turns, so the speed does not depend on where it faces.
        SceneBuilder triangle = SceneBuilder::Object("Triangle" + std::to_string(i + 1))
                                    .At(TRIANGLES[i].x, TRIANGLES[i].y, -0.2f)
                                    .Scale(TRIANGLE_SIZE, TRIANGLE_SIZE)
                                    .Tag(Level131::TRIANGLE_TAG)
                                    .Shape(Engine::SpriteShape::Triangle, Kit::Palette::RED)
                                    .Order(7)
                                    .CircleCollider(0.5f, true);
        // Drawn tip down: the chase turns the object's down side toward the ball.
        triangle.Get<Engine::SpriteRenderer>().SetFlipY(true);
        level.triangles.emplace_back(&triangle.Object());
    }
}

}  // namespace Plumwick::Levels
