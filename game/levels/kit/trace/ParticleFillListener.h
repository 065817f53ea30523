#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Plumwick::Tools {

// Reports each particle of the particle system on its object that enters the system's trigger
// volume, so a level can count hits; by default the particle vanishes as it hits.
class ParticleFillListener final : public Engine::Component, public Engine::IParticleTriggerListener {
public:
    // Once per entering particle.
    Engine::Event<> OnParticleHit;
    // The particle is destroyed immediately upon hitting the target.
    bool destroyOnHit = true;
    // The system listened to; the one on this object when left empty.
    Engine::Ref<Engine::ParticleSystem> particleSystem;

    ParticleFillListener() = default;
    ParticleFillListener(const ParticleFillListener& other);

    void OnParticleTrigger(Engine::ParticleSystem& system) override;

protected:
    void Awake() override;

private:
    std::vector<Engine::Particle> _entered;
};

}  // namespace Plumwick::Tools
