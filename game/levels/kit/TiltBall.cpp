/*
 * Builds a ball in one SceneBuilder chain and returns the builder, so the caller can go on
 * configuring the same object.
 */
#include "game/levels/kit/TiltBall.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trace/BallTrail.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels::Kit {
namespace {

// The push and the damping work against each other: changing one alone shifts both the ball's top
// speed and how soon it settles.
constexpr float TILT_FORCE = 4.0f;
constexpr float DAMPING = 1.5f;
constexpr float TRAIL_FADE_SECONDS = 0.3f;

}  // namespace

SceneBuilder BuildTiltBall(const std::string& name, glm::vec2 at, float size, const Engine::Color& color,
                           int order) {
    // The collider radius is in the object's own units, half of the one-unit circle: at size 0.8
    // both picture and collider have a radius of 0.4.
    SceneBuilder ball = SceneBuilder::Object(name)
                            .At(at.x, at.y)
                            .Scale(size, size)
                            .Shape(Engine::SpriteShape::Circle, color)
                            .Order(order)
                            .CircleCollider(0.5f)
                            .Body(Engine::RigidbodyType2D::Dynamic, 0.0f)
                            .With<::GyroBasedMovement>(
                                [](::GyroBasedMovement& movement) { movement.forceMultiplier = TILT_FORCE; })
                            .With<Tools::TriggerEmitter>()
                            .With<Tools::TraceMaker>(
                                [](Tools::TraceMaker& trace) { SetUpBallTrail(trace, TRAIL_FADE_SECONDS); });
    // Set after the chain because Body() takes no damping; Get() finds the body added above.
    ball.Get<Engine::Rigidbody2D>().SetLinearDamping(DAMPING);
    return ball;
}

}  // namespace Plumwick::Levels::Kit
