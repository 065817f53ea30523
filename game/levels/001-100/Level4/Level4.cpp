#include "game/levels/001-100/Level4/Level4.h"

#include <glm/vec2.hpp>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"

namespace Plumwick::Levels {
namespace {

constexpr const char* BALL_TAG = "CustomTag1";
constexpr float FILL_DELAY_SECONDS = 0.2f;
constexpr float FILL_SECONDS = 2.0f;
constexpr float FILL_HEIGHT = 6.0f;
constexpr float NEXT_TEXT_DELAY_SECONDS = 0.5f;

}  // namespace

void Level4::Awake() {
    if (const Engine::Rigidbody2D* ball = ballRb.Get()) {
        _ballStartPoint = ball->GetTransform().Position();
    }
}

void Level4::Start() {
    BounceEntry();
    Unsubscribe();
    if (Tools::TriggerEmitter* box = boxTE.Get()) {
        box->onTriggerEnter2D.Subscribe(*this, &Level4::OnBoxEntered);
    }
    if (Tools::TriggerEmitter* falling = fallingTE.Get()) {
        falling->onTriggerEnter2D.Subscribe(*this, &Level4::OnFallingZoneEntered);
    }
    if (::GyroBasedMovement* movement = circleMovementScript.Get()) {
        movement->onCollisionEnter2D.Subscribe(*this, &Level4::OnBallHit);
    }
}

void Level4::OnDestroy() {
    Unsubscribe();
}

void Level4::Unsubscribe() {
    if (Tools::TriggerEmitter* box = boxTE.Get()) {
        box->onTriggerEnter2D.Unsubscribe(*this, &Level4::OnBoxEntered);
    }
    if (Tools::TriggerEmitter* falling = fallingTE.Get()) {
        falling->onTriggerEnter2D.Unsubscribe(*this, &Level4::OnFallingZoneEntered);
    }
    if (::GyroBasedMovement* movement = circleMovementScript.Get()) {
        movement->onCollisionEnter2D.Unsubscribe(*this, &Level4::OnBallHit);
    }
}

void Level4::BounceEntry() {
    if (::GyroBasedMovement* movement = circleMovementScript.Get()) {
        movement->SetEnabled(false);
    }
    if (Engine::Collider2D* collider = ballCollider.Get()) {
        collider->SetSharedMaterial(ballBounceMaterial);
    }
    // A new entry starts its own 1.2 s: an earlier one must not hand over the ball early.
    StopCoroutine(_bounceEntryWait);
    _bounceEntryWait = ExtensionMethods::WaitAndDo(*this, BOUNCE_ENTRY_SECONDS, [this] {
        if (Engine::Collider2D* collider = ballCollider.Get()) {
            collider->SetSharedMaterial(ballRigidMaterial);
        }
        if (::GyroBasedMovement* movement = circleMovementScript.Get()) {
            movement->SetEnabled(true);
        }
    });
}

void Level4::OnFallingZoneEntered(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(BALL_TAG)) {
        return;
    }
    if (Engine::Rigidbody2D* ball = ballRb.Get()) {
        ball->GetTransform().SetPosition(_ballStartPoint);
        ball->SetPosition({_ballStartPoint.x, _ballStartPoint.y});
        ball->SetVelocity({0.0f, 0.0f});
        ball->SetAngularVelocity(0.0f);
    }
    BounceEntry();
}

void Level4::OnBoxEntered(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(BALL_TAG)) {
        return;
    }
    if (Tools::TraceMaker* trace = traceMaker.Get()) {
        trace->SetEnabled(false);
    }
    if (fillingEffect) {
        const Engine::Ref<Engine::SpriteRenderer> filling = fillingEffect;
        Engine::Tweens::Float(0.0f, FILL_HEIGHT, FILL_SECONDS,
                              [filling](float height) {
                                  if (Engine::SpriteRenderer* renderer = filling.Get()) {
                                      renderer->SetSize({renderer->Size().x, height});
                                  }
                              })
            .SetDelay(FILL_DELAY_SECONDS)
            .SetEase(Engine::Ease::OutBack)
            .SetTarget(*fillingEffect);
    }
    ExtensionMethods::WaitAndDo(*this, NEXT_TEXT_DELAY_SECONDS, [this] {
        if (::LevelText* text = levelText.Get()) {
            text->ShowNextText();
        }
    });
    Win(1.0f, 2.0f);
    PlayHaptic(HapticPresetType::RigidImpact);
}

void Level4::OnBallHit(Engine::Collider2D&) {
    if (!hitSFX.empty()) {
        Engine::Audio::PlaySound(hitSFX);
    }
}

void Level4::Update() {
    const bool right = Engine::Input::GetKeyDown(Engine::KeyCode::D);
    const bool left = Engine::Input::GetKeyDown(Engine::KeyCode::A);
    if (!right && !left) {
        return;
    }
    Engine::Rigidbody2D* ball = ballRb.Get();
    if (ball == nullptr) {
        Engine::Log::Warning("Level4: no ball body to push");
        return;
    }
    if (right) {
        ball->AddForce({forceMagnitude, 0.0f});
    }
    if (left) {
        ball->AddForce({-forceMagnitude, 0.0f});
    }
}

}  // namespace Plumwick::Levels
