#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subscription.h"
#include "game/levels/framework/MainLevelBase.h"

class MicLevelReader;

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Levels {

// A circle whose height is the phone's output volume fires a wave to the right whenever a loud sound
// reaches the microphone; a wave bursts every target at its height, and bursting them all wins.
class Level225 final : public MainLevelBase {
public:
    struct TargetObject {
        // Its position is the target's.
        Engine::Ref<Engine::SpriteRenderer> Picture;
        Engine::Ref<Engine::ParticleSystem> ExplodeParticleSystem;
        bool IsDestroyed = false;
    };

    // A target within this distance of the wave's height bursts; the wave reaches it this far left of
    // its middle.
    static constexpr float HIT_REACH = 0.5f;
    // Each arrow key press moves the volume by this much.
    static constexpr float VOLUME_STEP = 0.1f;

    std::string waveSFX = "26_Static_Wrong";
    std::string explodeSFX = "45_Poof_Explosion_Pop";
    std::string moveSFX = "147_Move_Whoosh_Short";
    std::vector<TargetObject> _targetObjects;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _sonicSprites;
    Engine::Ref<Engine::SpriteRenderer> _circleSprite;
    Engine::Ref<::MicLevelReader> _micLevelReader;
    // Sound pressure level (dB SPL) that fires a wave: a microphone reading of -35 dBFS.
    float _triggerDecibel = 85.0f;
    float _waveTravelTime = 0.6f;
    // Circle heights at volume 0 and 1.
    float _minY = -3.0f;
    float _maxY = 3.0f;

    // The device's output volume, 0..1.
    static float GetPlatformOutputVolume();

    float CurrentVolume() const { return _currentVolume; }
    float TargetY() const { return _targetY; }
    bool IsShooting() const { return _isShooting; }
    bool IsLevelCompleted() const { return _isLevelCompleted; }
    int DestroyedCount() const { return _destroyedCount; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnMicLevelRead(float dbfs);
    void ResetSonicSprites();
    void SetVolume(float volume);
    void PlayVolumeStepFeedback();
    void StartWave();
    Engine::Routine ShootWaveRoutine();
    void CheckWaveCollisions(float waveX, float waveY);
    void DestroyTarget(TargetObject& target);
    void CheckWinCondition();

    float _currentVolume = 0.0f;
    bool _isShooting = false;
    bool _isLevelCompleted = false;
    int _destroyedCount = 0;
    float _targetY = 0.0f;
    double _lastMoveTime = 0.0;
    // The device reading seen last, so that only its change moves the circle.
    float _lastPlatformVolume = 0.0f;
    // Ends once every target is down.
    Engine::Subscription _micLevelRead;
};

}  // namespace Plumwick::Levels
