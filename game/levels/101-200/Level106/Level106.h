#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A dragged magnet pulls the arrows in its field round toward it, springy and damped. Every arrow
// lying along its own target, either end, and nearly still wins; the magnet bursts.
class Level106 final : public MainLevelBase {
public:
    struct Arrow {
        Engine::Ref<Engine::Transform> Transform;
        float TargetAngleZ = 0.0f;
        float Tolerance = 5.0f;
        float MagneticStrength = 220.0f;
        float Damping = 0.94f;
        bool isCorrect = false;

        void UpdatePhysics();
        void ApplyMagneticForce(const Engine::Transform& magnet);
        float Velocity() const { return _currentVelocity; }

    private:
        float _currentVelocity = 0.0f;
    };

    struct Magnet {
        Engine::Ref<Engine::SpriteRenderer> SpriteView;
        Engine::Ref<Tools::TriggerEmitter> AreaInteractor;
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Engine::Transform> MagnetTransform;
        std::vector<Engine::Ref<AnimationTrigger>> _exploveAnimation;

        void Init();
        void Explove();
    };

    static constexpr float HAPTIC_TICK_SECONDS = 0.15f;
    // Nearer than this the pull is full; farther it falls off with the distance.
    static constexpr float FULL_PULL_DISTANCE = 2.5f;

    // From angle `from` to angle `to` in degrees, the short way: in (-180, 180].
    static float AngleDifference(float from, float to);
    // An arrow at `angleZ` turning at `speed` lies along `target` (either end) within the
    // tolerance and turns slower than 10 degrees a second.
    static bool IsAligned(float angleZ, float target, float tolerance, float speed);

    Magnet _magnet;
    std::vector<Arrow> _allArrows;
    float _winDelay = 1.0f;
    float _winColorDelay = 0.2f;
    std::string magnetLoopSFX;
    std::string magnetExplodeSFX;

    bool IsDragging() const { return _isDragging; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnDragStarted();
    void OnDragEnded();
    void OnInteractStay(Engine::Collider2D& other);
    void CheckWinCondition();
    void LevelComplete();
    void StopMagnetLoop();

    bool _isLevelWin = false;
    bool _isDragging = false;
    float _hapticTimer = 0.0f;
};

}  // namespace Plumwick::Levels
