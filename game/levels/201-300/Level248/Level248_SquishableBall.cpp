/*
 * Squashes a ball once the bar lands on it, then hides it and announces the burst. A collision
 * with the body given to SetBar starts three linear scale tweens in a row, and the callback at
 * their end runs Burst. Meanwhile LateUpdate reads the tweened height back and fits the collider
 * to it, relying on the scale and radius that Awake saved.
 */
#include "game/levels/201-300/Level248/Level248_SquishableBall.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {

void Level248_SquishableBall::SetBar(Engine::Rigidbody2D* bar) {
    barRigidbody = bar;
}

void Level248_SquishableBall::Awake() {
    _initialScale = GetTransform().LocalScale();
    if (Engine::CircleCollider2D* circle = GetSceneObject().GetComponent<Engine::CircleCollider2D>()) {
        _circle = circle;
        _initialRadius = circle->Radius();
    }
}

void Level248_SquishableBall::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    Engine::Rigidbody2D* bar = barRigidbody.Get();
    // Once set, the flag stays set, so a bar that bounces or touches again can't start a second
    // sequence on the same transform. Contacts made before SetBar has supplied a body are ignored
    // too.
    if (_squishing || bar == nullptr || collision.GetRigidbody() != bar) {
        return;
    }
    _squishing = true;
    Kit::PlaySoundOnce(ballSquishExplodeCreakSfx);
    PlayHaptic(HapticPresetType::SoftImpact);
    Engine::Transform& transform = GetTransform();
    Engine::Tweens::CreateSequence()
        .Append(Engine::TransformTweens::Scale(transform, _initialScale * scaleStage1, stage1Duration)
                    .SetEase(Engine::Ease::Linear))
        .Append(Engine::TransformTweens::Scale(transform, _initialScale * scaleStage2, stage2Duration)
                    .SetEase(Engine::Ease::Linear))
        .Append(Engine::TransformTweens::Scale(transform, _initialScale * scaleStage3, stage3Duration)
                    .SetEase(Engine::Ease::Linear))
        .AppendCallback([this] { Burst(); })
        .SetTarget(transform);
}

void Level248_SquishableBall::LateUpdate() {
    Engine::CircleCollider2D* circle = _circle.Get();
    if (!_squishing || circle == nullptr || _initialScale.y == 0.0f) {
        return;
    }
    // The radius follows the height alone, not the widening x: at 0.45 of the initial y scale it
    // is 0.45 of the initial radius. The zero check above keeps this division defined.
    circle->SetRadius(_initialRadius * (GetTransform().LocalScale().y / _initialScale.y));
}

void Level248_SquishableBall::Burst() {
    GetSceneObject().SetActive(false);
    if (Engine::ParticleSystem* particle = ballExploveParticle.Get()) {
        particle->Play();
    }
    OnDeactivated.Invoke();
}

}  // namespace Plumwick::Levels
