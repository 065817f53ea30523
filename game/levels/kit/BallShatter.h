#pragma once

namespace Engine {
class ParticleSystem;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Levels::Kit {

// Stops the ball, takes its body out of the simulation and hides it while its shatter plays, so the
// pieces fly from where it died and nothing bumps into the empty spot. Any of them may be missing.
void ShatterBall(Engine::Rigidbody2D* body, Engine::SpriteRenderer* sprite, Engine::ParticleSystem* shatter);

// Brings a shattered ball back at rest on its spawn point, shown and simulated again.
void RespawnBallAt(Engine::Rigidbody2D* body, Engine::SpriteRenderer* sprite,
                   const Engine::SceneObject* spawn);

}  // namespace Plumwick::Levels::Kit
