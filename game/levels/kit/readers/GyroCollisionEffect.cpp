/*
 * A tagged hit raises isAnimating and starts the listed animations, and further hits are ignored
 * while the flag is up.
 */
#include "game/levels/kit/readers/GyroCollisionEffect.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

void GyroCollisionEffect::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (isAnimating || !collision.GetCollider().GetSceneObject().CompareTag(HIT_TAG)) {
        return;
    }
    // Raised before the loop, so that a callback that runs at once can still lower it.
    isAnimating = true;
    // The callback holds a Ref and checks it, since this component may be gone by the time the
    // animation ends.
    const Engine::Ref<GyroCollisionEffect> self(this);
    for (const auto& animation : animations) {
        AnimationTrigger* trigger = animation.Get();
        if (trigger == nullptr) {
            continue;
        }
        if (trigger->AnimationParams().empty()) {
            trigger->TriggerAnimation();
            continue;
        }
        trigger->TriggerAnimation([self] {
            if (GyroCollisionEffect* effect = self.Get()) {
                effect->isAnimating = false;
            }
        });
    }
}
