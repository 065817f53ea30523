#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class UiParticleEmitter;
}

namespace Plumwick {

// A burst of coin particles at every change of the balance.
class CoinAnimation final : public Engine::Component {
public:
    Engine::Ref<Engine::UiParticleEmitter> coinAnimation;

    void TriggerCoinAnimation(int32_t newBalance);

protected:
    void OnEnable() override;
};

}  // namespace Plumwick
