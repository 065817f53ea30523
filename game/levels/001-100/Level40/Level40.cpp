/*
 * Runs the ball's colour and the order in which colours are recorded. Wall collisions reach
 * OnWallHit and then ChangeBallColor, which sets currentBallColorType; taps reach OnBallClicked,
 * which compares it with the entry at currentColorIndex. A match moves the index on until the
 * order is complete and the level is won. A mismatch goes to ResetBall, which turns input off,
 * fades the ball and starts the order again.
 */
#include "game/levels/001-100/Level40/Level40.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/MaterialTweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/framework/ToucherScalerOnClick.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Shows the effect's object, plays it and hides it again when it ends.
void Flash(::AnimationTrigger& trigger) {
    trigger.GetSceneObject().SetActive(true);
    // The callback runs later, when the trigger may be gone, so it goes through a Ref.
    const Engine::Ref<::AnimationTrigger> effect(&trigger);
    trigger.TriggerAnimation([effect] {
        if (::AnimationTrigger* done = effect.Get()) {
            done->GetSceneObject().SetActive(false);
        }
    });
}

}  // namespace

void Level40::Start() {
    if (const Engine::Transform* root = ballTransformParent.Get()) {
        ballInitialPosition = root->Position();
    }
    // These point at members, so the captured wall pointer stays valid after the local array is
    // gone.
    const Wall* walls[] = {&leftWall, &rightWall, &bottomWall};
    for (size_t i = 0; i < std::size(walls); ++i) {
        const Wall* wall = walls[i];
        if (Tools::TriggerEmitter* emitter = wall->WallTE.Get()) {
            Keep(emitter->onCollisionEnter2D.Listen(
                [this, wall](const Engine::Collision2D& collision) { OnWallHit(*wall, collision); }));
        }
    }
    if (Tools::Toucher* toucher = ballToucher.Get()) {
        Listen(toucher->onClick, &Level40::OnBallClicked);
    }
}

void Level40::OnWallHit(const Wall& wall, const Engine::Collision2D& collision) {
    // Collisions with things other than the ball give no sound and no colour.
    if (!collision.GetCollider().GetSceneObject().CompareTag(BALL_TAG)) {
        return;
    }
    Engine::Audio::PlaySound(ballHitSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    ChangeBallColor(wall);
}

void Level40::ChangeBallColor(const Wall& wall) {
    if (::AnimationTrigger* pulse = ballRingAnimationTrigger.Get()) {
        Flash(*pulse);
    }
    // The ring pulses on each hit, but the colour stays if the wall has it already or a change
    // began less than 0.5 s ago. Hitting blue and then green within 0.3 s leaves the ball blue,
    // and green needs another hit.
    if (wall.WallColorType == currentBallColorType || changingBallColor) {
        return;
    }
    changingBallColor = true;
    Engine::Audio::PlaySound(morphSFX);
    ExtensionMethods::WaitAndDo(*this, COLOR_CHANGE_GUARD_SECONDS, [this] { changingBallColor = false; });
    if (Tools::AutoColorTween* tween = ballColorTween.Get()) {
        const Engine::Ref<Tools::AutoColorTween> ball(tween);
        const Engine::Color color = wall.WallColor;
        tween->PlayColorTween(color, -1.0f, true, [ball, color] {
            // The next change starts from the colour reached.
            if (Tools::AutoColorTween* done = ball.Get()) {
                done->ChangeInitialColor(color);
            }
        });
    }
    for (const Engine::Ref<Tools::AutoColorTween>& entry : ballRingColorTweens) {
        if (Tools::AutoColorTween* ring = entry.Get()) {
            ring->ChangeInitialColor(wall.WallColor, true);
        }
    }
    // Set at once, not when the tween ends: a tap during the change already counts as the new
    // colour.
    currentBallColorType = wall.WallColorType;
}

void Level40::OnBallClicked() {
    Engine::Audio::PlaySound(ballBounceSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    const size_t index = static_cast<size_t>(currentColorIndex);
    // With the order blue, green, red and index 1, a tap on a green ball goes on to 2, while a
    // second tap on a blue one resets. The size check keeps the index in range and makes an empty
    // order fail as well.
    if (index >= correctBallColorTypeOrder.size() ||
        correctBallColorTypeOrder[index] != currentBallColorType) {
        ResetBall();
        return;
    }
    ++currentColorIndex;
    for (const Engine::Ref<::AnimationTrigger>& entry : ballRingPressedAnimationTriggers) {
        if (::AnimationTrigger* pressed = entry.Get()) {
            Flash(*pressed);
        }
    }
    // The last colour is in. Taps are turned off because a further one would find the index past
    // the end and reset the ball.
    if (currentColorIndex == static_cast<int>(correctBallColorTypeOrder.size())) {
        if (::GyroBasedMovement* movement = ballMovement.Get()) {
            movement->SetEnabled(false);
        }
        if (Engine::Rigidbody2D* body = ballRigidbody2D.Get()) {
            body->SetVelocity({0.0f, 0.0f});
        }
        if (::ToucherScalerOnClick* scaler = ballToucherScalerOnClick.Get()) {
            scaler->SetEnabled(false);
        }
        if (Tools::Toucher* toucher = ballToucher.Get()) {
            toucher->SetEnabled(false);
        }
        Win(0.5f, 2.0f);
    }
}

void Level40::SetBallInput(bool enabled) {
    if (::GyroBasedMovement* movement = ballMovement.Get()) {
        movement->SetEnabled(enabled);
    }
    if (Tools::TraceMaker* trace = ballTraceMaker.Get()) {
        trace->SetEnabled(enabled);
    }
    if (Tools::Toucher* toucher = ballToucher.Get()) {
        toucher->SetEnabled(enabled);
    }
    if (::ToucherScalerOnClick* scaler = ballToucherScalerOnClick.Get()) {
        scaler->SetEnabled(enabled);
    }
}

void Level40::ResetBall() {
    // Off for the whole fade, so that taps and tilting do not act on a ball that is on its way
    // out.
    SetBallInput(false);
    if (Engine::Rigidbody2D* body = ballRigidbody2D.Get()) {
        body->SetVelocity({0.0f, 0.0f});
    }
    if (Tools::TraceMaker* trace = ballTraceMaker.Get()) {
        trace->DisableAllTraces();
    }
    Engine::SpriteRenderer* sprite = ballSpriteRenderer.Get();
    if (sprite == nullptr) {
        return;
    }
    Engine::Material& material = sprite->GetMaterial();
    // The fade starts from fully visible, whatever value was left in the material.
    material.SetFloat(Engine::Material::FADE_AMOUNT, 0.0f);
    Engine::MaterialTweens::Float(material, Engine::Material::FADE_AMOUNT, 1.0f, FADE_OUT_SECONDS)
        .OnComplete([this] {
            if (Engine::Transform* root = ballTransformParent.Get()) {
                // The ball is moved while invisible. Transform and body are both set so that they
                // agree, and the fade is undone only afterwards, so the ball shows up at the start
                // and not where it was tapped.
                root->SetPosition(ballInitialPosition);
            }
            if (Engine::Rigidbody2D* body = ballRigidbody2D.Get()) {
                body->SetPosition({ballInitialPosition.x, ballInitialPosition.y});
                body->SetVelocity({0.0f, 0.0f});
            }
            if (Engine::SpriteRenderer* faded = ballSpriteRenderer.Get()) {
                faded->GetMaterial().SetFloat(Engine::Material::FADE_AMOUNT, 0.0f);
            }
            SetBallInput(true);
            // The order starts over, but currentBallColorType is kept: the ball returns in its
            // last colour.
            currentColorIndex = 0;
        });
}

}  // namespace Plumwick::Levels
