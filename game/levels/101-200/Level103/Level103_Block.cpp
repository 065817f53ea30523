/*
 * Breaks the block and puts it back. Explode turns off only the collider and the sprite, so the
 * object and its component stay in place and Reset can turn both on again, while the separate
 * pieces show themselves, animate and hide.
 */
#include "game/levels/101-200/Level103/Level103_Block.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level103/Level103Sound.h"
#include "game/levels/framework/LevelHaptics.h"

namespace Plumwick::Levels {

Engine::Color Level103_Block::Color() const {
    const Engine::SpriteRenderer* sprite = _spriteRenderer.Get();
    return sprite != nullptr ? sprite->GetColor() : Engine::Color{};
}

void Level103_Block::Explode() {
    Level103Sound::Restart(explodeSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (Engine::Collider2D* collider = _collider.Get()) {
        collider->SetEnabled(false);
    }
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        sprite->SetEnabled(false);
    }
    for (const Engine::Ref<AnimationTrigger>& drop : _dropAnimationTriggers) {
        AnimationTrigger* trigger = drop.Get();
        if (trigger == nullptr) {
            continue;
        }
        // The pieces are built inactive, so each is activated before its animation starts.
        trigger->GetSceneObject().SetActive(true);
        // The callback runs later, so it holds a Ref and checks it again in case the piece is gone
        // by then.
        Engine::Ref<AnimationTrigger> kept = trigger;
        trigger->TriggerAnimation([kept] {
            if (AnimationTrigger* done = kept.Get()) {
                done->GetSceneObject().SetActive(false);
            }
        });
    }
}

void Level103_Block::Reset() {
    if (Engine::Collider2D* collider = _collider.Get()) {
        collider->SetEnabled(true);
    }
    if (Engine::SpriteRenderer* sprite = _spriteRenderer.Get()) {
        sprite->SetEnabled(true);
    }
}

}  // namespace Plumwick::Levels
