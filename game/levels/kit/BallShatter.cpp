/*
 * Takes a ball out of play and brings it back by switching its simulation and sprite off and on.
 * Each pointer is checked on its own, so a missing part skips just its own step.
 */
#include "game/levels/kit/BallShatter.h"

#include <glm/vec3.hpp>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Plumwick::Levels::Kit {

void ShatterBall(Engine::Rigidbody2D* body, Engine::SpriteRenderer* sprite, Engine::ParticleSystem* shatter) {
    if (body != nullptr) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
        body->SetSimulated(false);
    }
    if (sprite != nullptr) {
        sprite->SetEnabled(false);
    }
    if (shatter != nullptr) {
        shatter->Play();
    }
}

void RespawnBallAt(Engine::Rigidbody2D* body, Engine::SpriteRenderer* sprite,
                   const Engine::SceneObject* spawn) {
    if (body != nullptr) {
        // Without a spawn object the ball comes back where it was.
        if (spawn != nullptr) {
            const glm::vec3 at = spawn->GetTransform().Position();
            // The transform takes the whole point, z included, and the body its x and y. Both are
            // placed before simulation resumes.
            body->GetTransform().SetPosition(at);
            body->SetPosition({at.x, at.y});
        }
        body->SetVelocity({0.0f, 0.0f});
        body->SetSimulated(true);
    }
    if (sprite != nullptr) {
        sprite->SetEnabled(true);
    }
}

}  // namespace Plumwick::Levels::Kit
