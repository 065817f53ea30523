/*
 * Plays the coin particle emitter on each balance change announced while the component is enabled;
 * with no emitter assigned the event passes without effect.
 */
#include "game/economy/CoinAnimation.h"

#include "engine/ui/UiParticleEmitter.h"
#include "game/economy/EconomyManager.h"

namespace Plumwick {

void CoinAnimation::OnEnable() {
    ListenWhileEnabled(Economy::EconomyManager::OnCoinCountChanged(), &CoinAnimation::TriggerCoinAnimation);
}

void CoinAnimation::TriggerCoinAnimation(int32_t) {
    if (Engine::UiParticleEmitter* emitter = coinAnimation.Get()) {
        emitter->Play();
    }
}

}  // namespace Plumwick
