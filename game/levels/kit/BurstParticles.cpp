/*
 * Configures a particle system that stays idle until the caller plays the returned reference.
 */
#include "game/levels/kit/BurstParticles.h"

#include "engine/render/ParticleSystem.h"
#include "game/levels/kit/SceneBuilder.h"

namespace Plumwick::Levels::Kit {

Engine::ParticleSystem& BuildBurst(std::string name, Engine::Transform* parent, const Engine::Color& color,
                                   float radius, int count) {
    SceneBuilder burst = SceneBuilder::Object(std::move(name), parent).Order(20);
    Engine::ParticleSystem& particles = burst.Get<Engine::ParticleSystem>();
    Engine::ParticleSystem::MainModule& main = particles.Main();
    main.duration = 0.6f;
    main.loop = false;
    main.playOnAwake = false;
    // From speed and lifetime alone, a dot travels between 0.7 units (2 for 0.35 seconds) and 2.4
    // units (4 for 0.6 seconds).
    main.startLifetime = {0.35f, 0.6f};
    main.startSpeed = {2.0f, 4.0f};
    main.startSize = {0.08f, 0.18f};
    main.startColor = color;
    // In world space, dots already flying do not follow a parent that moves on.
    main.simulationSpace = Engine::ParticleSimulationSpace::World;
    // With no steady rate, all dots come from the single burst at time 0.
    particles.Emission().rateOverTime = 0.0f;
    particles.Emission().bursts = {{0.0f, count}};
    particles.Shape().shapeType = Engine::ParticleShapeType::Circle;
    particles.Shape().radius = radius;
    return particles;
}

}  // namespace Plumwick::Levels::Kit
