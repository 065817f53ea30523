/*
 * Builds a centred UI object under the given parent and sets up its emitter for a single,
 * non-looping burst that the caller starts with Play.
 */
#include "game/economy/CoinBurst.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleEmitter.h"
#include "game/common/UI/ShellUi.h"

namespace Plumwick {

Engine::UiParticleEmitter& BuildCoinBurst(Engine::Transform& parent, glm::vec2 size) {
    Engine::RectTransform& burst = ShellUi::Centred("CoinBurst", parent, size);
    Engine::UiParticleEmitter& emitter = burst.GetSceneObject().AddComponent<Engine::UiParticleEmitter>();
    // The burst covers its parent's middle, so it must not catch the taps meant for controls below
    // it.
    emitter.SetRaycastTarget(false);
    Engine::ParticleSystem& particles = emitter.System();
    Engine::ParticleSystem::MainModule& main = particles.Main();
    main.duration = 1.0f;
    main.loop = false;
    main.playOnAwake = false;
    main.startLifetime = {0.5f, 0.9f};
    main.startSpeed = {250.0f, 520.0f};
    main.startSize = {28.0f, 44.0f};
    main.startColor = ShellUi::Colors::COIN;
    main.useUnscaledTime = true;
    // No steady emission: the 24 coins all come from the burst at time 0.
    particles.Emission().rateOverTime = 0.0f;
    particles.Emission().bursts = {{0.0f, 24}};
    particles.Shape().shapeType = Engine::ParticleShapeType::Circle;
    // A size.x of 200 gives a starting circle of radius 50.
    particles.Shape().radius = size.x * 0.25f;
    return emitter;
}

}  // namespace Plumwick
