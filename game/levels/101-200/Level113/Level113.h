#pragma once

#include "engine/audio/SoundHandle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class ParticleSystem;
}  // namespace Engine

namespace Plumwick::Tools {
class Pincher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Pinch the large circle wider or narrower: the small circle on it circles at that distance and
// bursts the targets it meets. Four bursts win.
class Level113 final : public MainLevelBase {
public:
    // Degrees a second, counter-clockwise.
    static constexpr float ORBITING_SPEED = 30.0f;
    static constexpr int TARGETS_TO_WIN = 4;

    Engine::Ref<Tools::Pincher> _circle;
    Engine::Ref<Tools::TriggerEmitter> _orbitingCircle;
    Engine::Ref<Engine::ParticleSystem> _explodeParticle;
    Engine::Ref<AnimationTrigger> _orbitingCircleHitAnimation;
    Engine::Ref<AnimationTrigger> _circleWinAnimation;

    int Count() const { return _count; }
    bool PinchSoundPlaying() const { return _pinchSound.IsPlaying(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHit(Engine::Collider2D& other);
    void OnPinch(float fraction);
    void OnReleased();

    float _orbitingCircleRadius = 0.0f;
    Engine::Ref<Engine::Transform> _circleTransform;
    Engine::Ref<Engine::Transform> _orbitingCircleTransform;
    int _count = 0;
    Engine::SoundHandle _pinchSound;
};

}  // namespace Plumwick::Levels
