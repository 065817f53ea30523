/*
 * Watches for hearts entering and leaving one place and shows when it holds one. Trigger events
 * set a flag and name this place as the level's current one; the level reads both when a drag ends
 * and then calls back to store the heart. Holding a heart tints the plate and fills the small
 * hearts in sequence, and a reset undoes both.
 */
#include "game/levels/001-100/Level43/Level43_HearthPlace.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/001-100/Level43/Level43.h"
#include "game/levels/001-100/Level43/Level43_BeatingHearth.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

void Level43_HearthPlace::Initialize(Level43& level) {
    level43 = &level;
}

void Level43_HearthPlace::Start() {
    if (Tools::TriggerEmitter* emitter = TriggerEmitter.Get()) {
        Listen(emitter->onTriggerEnter2D, &Level43_HearthPlace::OnEntered);
        Listen(emitter->onTriggerExit2D, &Level43_HearthPlace::OnExited);
    }
}

void Level43_HearthPlace::OnDestroy() {
    // The sequence drives materials of the fill sprites, so it is stopped together with the place.
    animationSequence.Kill();
}

void Level43_HearthPlace::OnEntered(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(HEART_TAG)) {
        return;
    }
    DraggingHearthInside = true;
    if (Level43* level = level43.Get()) {
        level->SetHearthPlace(*this);
    }
}

void Level43_HearthPlace::OnExited(Engine::Collider2D& other) {
    // The level keeps this as its current place; the flag tells it the heart has gone.
    if (other.GetSceneObject().CompareTag(HEART_TAG)) {
        DraggingHearthInside = false;
    }
}

void Level43_HearthPlace::SetHoldingHearth(Level43_BeatingHearth& hearth) {
    HoldingHearth = &hearth;
    for (const Engine::Ref<Tools::AutoColorTween>& tween : placeColorTweens) {
        if (Tools::AutoColorTween* colour = tween.Get()) {
            colour->PlayColorTween(0.0f, true);
        }
    }
    // An earlier sequence must stop first, or two would write the same clip values.
    animationSequence.Kill();
    animationSequence = Engine::Tweens::CreateSequence();
    for (const Engine::Ref<Engine::SpriteRenderer>& fill : fillingAnimations) {
        if (Engine::SpriteRenderer* sprite = fill.Get()) {
            Engine::Material& material = sprite->GetMaterial();
            // Set to empty now, since its own tween may start later: with 0.3 s each, the third
            // heart waits 0.6 s.
            material.SetFloat(Engine::Material::CLIP_UV_RIGHT, 1.0f);
            animationSequence.Append(
                Engine::MaterialTweens::Float(material, Engine::Material::CLIP_UV_RIGHT, 0.0f, FILL_SECONDS)
                    .SetEase(Engine::Ease::Linear));
        }
    }
}

void Level43_HearthPlace::ResetPlace() {
    HoldingHearth = nullptr;
    // The level may still point at this place after a reset, and the cleared flag makes it refuse
    // drops until a heart enters again.
    DraggingHearthInside = false;
    for (const Engine::Ref<Tools::AutoColorTween>& tween : placeColorTweens) {
        if (Tools::AutoColorTween* colour = tween.Get()) {
            colour->PlayColorTweenBackward(true);
        }
    }
    // Killed before the clips are written, otherwise a running fill would overwrite the 1 on its
    // next update.
    animationSequence.Kill();
    for (const Engine::Ref<Engine::SpriteRenderer>& fill : fillingAnimations) {
        if (Engine::SpriteRenderer* sprite = fill.Get()) {
            sprite->GetMaterial().SetFloat(Engine::Material::CLIP_UV_RIGHT, 1.0f);
        }
    }
}

}  // namespace Plumwick::Levels
