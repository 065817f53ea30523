/*
 * Turns trigger entries of a particle system into one event per particle, and on request ends
 * those particles.
 */
#include "game/levels/kit/trace/ParticleFillListener.h"

namespace Plumwick::Tools {

// Subscribers of OnParticleHit and the scratch buffer are not copied.
ParticleFillListener::ParticleFillListener(const ParticleFillListener& other)
    : Engine::Component(other), destroyOnHit(other.destroyOnHit), particleSystem(other.particleSystem) {}

void ParticleFillListener::Awake() {
    if (particleSystem.IsEmpty()) {
        particleSystem = GetComponent<Engine::ParticleSystem>();
    }
}

void ParticleFillListener::OnParticleTrigger(Engine::ParticleSystem& system) {
    Engine::ParticleSystem* listened = particleSystem.Get();
    // With no system resolved, reports from whichever system calls are accepted.
    if (listened != nullptr && listened != &system) {
        return;
    }
    const int count = system.GetTriggerParticles(Engine::ParticleTriggerEventType::Enter, _entered);
    if (count == 0) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        OnParticleHit.Invoke();
        if (destroyOnHit) {
            _entered[static_cast<size_t>(i)].remainingLifetime = 0.0f;
        }
    }
    // The lifetimes were changed in the local buffer, so they take effect once it is written back.
    if (destroyOnHit) {
        system.SetTriggerParticles(Engine::ParticleTriggerEventType::Enter, _entered);
    }
}

}  // namespace Plumwick::Tools
