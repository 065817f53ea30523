/*
 * Gives the level and the lines access to a ball's parts, applies one sorting order to its sprites
 * and reports from its two tweens whether it is in motion.
 */
#include "game/levels/101-200/Level176/Level176_Ball.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {

AnimationTrigger* Level176_Ball::OutlineAnimation() const {
    return _outlineAnimation.Get();
}

Tools::Toucher* Level176_Ball::Toucher() const {
    return _toucher.Get();
}

void Level176_Ball::SetSortingOrder(int order) {
    for (const Engine::Ref<Engine::SpriteRenderer>& sprite : _sprites) {
        // A sprite reference that yields null is skipped.
        if (Engine::SpriteRenderer* shown = sprite.Get()) {
            shown->SetSortingOrder(order);
        }
    }
}

bool Level176_Ball::IsBusy() const {
    // A tween that is active but not playing doesn't make the ball busy.
    const auto running = [](const Engine::Tween& tween) { return tween.IsActive() && tween.IsPlaying(); };
    return running(PulseTween) || running(MovementTween);
}

}  // namespace Plumwick::Levels
