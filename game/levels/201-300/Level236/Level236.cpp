/*
 * Breaks balls with a dropped square and judges each hit by how far the square has fallen since
 * its release. The dragger's events switch gravity off on pick-up and on again at release, when
 * the start height is stored. Collisions come in through trigger emitters: the square's own
 * handles tagged surfaces, and one on each ball leads to a thud or a break. The last break
 * schedules the win.
 */
#include "game/levels/201-300/Level236/Level236.h"

#include <cstddef>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float FALL_GRAVITY_SCALE = 4.0f;
constexpr float WIN_DELAY = 1.0f;

}  // namespace

void Level236::Start() {
    if (Tools::DraggerWithPhysics* dragger = _dragger.Get()) {
        dragger->onDragStarted.Subscribe(*this, &Level236::OnPickUp);
        dragger->onDragEnded.Subscribe(*this, &Level236::OnRelease);
    }
    if (Tools::TriggerEmitter* square = _squareTriggerEmitter.Get()) {
        square->onCollisionEnter2D.Subscribe(*this, &Level236::OnSquareHit);
    }
    for (size_t i = 0; i < _balls.size(); ++i) {
        if (Tools::TriggerEmitter* emitter = _balls[i].TriggerEmitter.Get()) {
            // Captures the index rather than a reference, so the ball is looked up at the time of
            // the hit.
            emitter->onCollisionEnter2D.Subscribe(
                [this, i](const Engine::Collision2D& collision) { OnBallHit(_balls[i], collision); });
        }
    }
}

// Gravity and leftover speed are cleared so that neither pulls on the square while it is held.
void Level236::OnPickUp() {
    _isFalling = false;
    if (Engine::Rigidbody2D* body = _rigibody.Get()) {
        body->SetGravityScale(0.0f);
        body->SetVelocity({0.0f, 0.0f});
    }
}

void Level236::OnRelease() {
    Engine::Rigidbody2D* body = _rigibody.Get();
    if (body == nullptr) {
        return;
    }
    // The square drops from rest.
    body->SetGravityScale(FALL_GRAVITY_SCALE);
    body->SetVelocity({0.0f, 0.0f});
    // OnBallHit measures every drop from this height, so a new release starts the measure afresh.
    _fallStartY = body->Position().y;
    _isFalling = true;
    _milestonesPassed = 0;
}

void Level236::OnSquareHit(const Engine::Collision2D& collision) {
    if (collision.GetCollider().GetSceneObject().CompareTag(TAG_THUD)) {
        PlayOutline();
        PlayThud();
    }
}

// Only the square's body counts; other things touching a ball are ignored.
void Level236::OnBallHit(Ball& ball, const Engine::Collision2D& collision) {
    const Engine::Rigidbody2D* square = _rigibody.Get();
    if (square == nullptr || collision.GetRigidbody() != square) {
        return;
    }
    // Let go at y = 2.0, the square breaks a ball at -0.5 (a drop of exactly 2.5) but only thuds
    // at 0.0 (a drop of 2.0).
    const float drop = _fallStartY - square->Position().y;
    if (drop < BREAK_DROP) {
        PlayThud();
        return;
    }
    Kit::PlaySoundOnce(_breakBallSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    PlayOutline();
    if (Tools::TriggerEmitter* emitter = ball.TriggerEmitter.Get()) {
        emitter->GetSceneObject().SetActive(false);
    }
    if (Engine::ParticleSystem* burst = ball.ExplodeEffect.Get()) {
        burst->Play();
    }
    // The win test is an equality, so each ball may be counted only once; its object is already
    // switched off by now.
    ++_destroyedBallsCount;
    if (_destroyedBallsCount == static_cast<int>(_balls.size())) {
        // The delay lets the last burst show before the outline plays again and the win is
        // reported.
        ExtensionMethods::WaitAndDo(*this, WIN_DELAY, [this] {
            PlayOutline();
            Win(1.0f, 2.5f);
        });
    }
}

void Level236::PlayThud() {
    Kit::PlaySoundOnce(_hitWithoutBreakSFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level236::PlayOutline() {
    if (AnimationTrigger* outline = _squareOutline.Get()) {
        outline->TriggerAnimation();
    }
}

}  // namespace Plumwick::Levels
