#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subscription.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

class Level103_WaypointMover;

// A coloured circle at the start of its path: sent off, it passes walls of its colour, breaks a
// block of its colour (bursting with it) and bursts on anything else.
class Level103_Circle final : public Engine::Component {
public:
    // Red, green and blue each closer than this; alpha is not compared.
    static constexpr float COLOR_TOLERANCE = 0.1f;
    static constexpr float WALL_RESET_DELAY = 0.5f;
    static constexpr float BLOCK_RESET_DELAY = 1.0f;

    Engine::Ref<AnimationTrigger> _fadeInAnimation;
    Engine::Ref<AnimationTrigger> _outlineAnimation;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Tools::Toucher> _toucher;
    Engine::Ref<Tools::TriggerEmitter> _triggerEmitter;
    Engine::Ref<Engine::ParticleSystem> _circleExploveParticle;
    Engine::Ref<Level103_WaypointMover> _waypointMover;
    Engine::Ref<Tools::TraceMaker> _traceMaker;
    bool _isTargetColor = false;
    std::string dropSFX;
    std::string bounceSFX;
    std::string explodeSFX;
    std::string winSFX;

    Engine::Event<> OnNeedReset;
    Engine::Event<> OnBlockMatched;

    Level103_WaypointMover* WaypointMover() const;
    bool IsMoving() const;
    bool IsTargetColor() const { return _isTargetColor; }
    Tools::Toucher* Toucher() const;
    bool IsExploded() const { return _isExploded; }
    // Has a path and has run all of it.
    bool IsAtPathEnd() const;

    static bool ColorsMatch(const Engine::Color& a, const Engine::Color& b);

    void Init();
    // Nothing while moving, burst or at the end of its path.
    void StartMoving();
    void Explode();
    // Back at the start, shown again, fading in.
    void Reset();
    bool Equals(const Engine::Color& color) const;

protected:
    void Start() override;

private:
    void TriggerEnter2D(Engine::Collider2D& other);
    void OnReachLastWaypoint();
    void PlayBurst();

    bool _isExploded = false;
    Engine::Subscription _triggerEntered;
    Engine::Subscription _lastWaypointReached;
};

}  // namespace Plumwick::Levels
