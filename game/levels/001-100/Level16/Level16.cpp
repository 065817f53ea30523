/*
 * Ends the level when the tagged circle enters the finish trigger, and answers each bump of the
 * circle with a sound and a haptic. Start subscribes both handlers through references that the
 * scene must already have filled. From then on the trigger and collision events drive everything,
 * with no per-frame update here.
 */
#include "game/levels/001-100/Level16/Level16.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float SETTLE_DURATION = 0.2f;

}  // namespace

void Level16::Start() {
    if (Tools::TriggerEmitter* finish = finishLineTE.Get()) {
        Listen(finish->onTriggerEnter2D, &Level16::OnFinishLineEntered);
    }
    if (GyroBasedMovement* movement = circleMovement.Get()) {
        Listen(movement->onCollisionEnter2D, &Level16::OnCircleCollided);
    }
}

void Level16::OnCircleCollided(Engine::Collider2D&) {
    Engine::Audio::PlaySound(hitSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level16::OnFinishLineEntered(Engine::Collider2D& other) {
    Engine::SceneObject& circle = other.GetSceneObject();
    if (circle.Tag() != CIRCLE_TAG) {
        return;
    }
    if (auto* movement = circle.GetComponent<GyroBasedMovement>()) {
        // Steering goes off before the velocity is cleared; otherwise the tilt could push the
        // circle again and fight the tween that settles it on the line.
        movement->SetEnabled(false);
    }
    if (Engine::Rigidbody2D* body = other.AttachedRigidbody()) {
        body->SetVelocity({0.0f, 0.0f});
    }
    if (Tools::TriggerEmitter* finish = finishLineTE.Get()) {
        // OutBack overshoots the target slightly before it settles.
        Engine::TransformTweens::Move(circle.GetTransform(), finish->GetTransform().Position(),
                                      SETTLE_DURATION)
            .SetEase(Engine::Ease::OutBack);
    }
    for (const Engine::Ref<AnimationTrigger>& effect : circleCollisionEffects) {
        if (AnimationTrigger* animation = effect.Get()) {
            animation->TriggerAnimation();
        }
    }
    Win(0.5f, 1.5f);
}

}  // namespace Plumwick::Levels
