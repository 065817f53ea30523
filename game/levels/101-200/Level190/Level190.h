#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/LocalizedString.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class LocalizeStringEvent;
class ParticleSystem;
class SpriteMask;
class SpriteRenderer;
class TextRenderer;
}  // namespace Engine

namespace Plumwick::Levels {

// Every circle but the last fills while the phone keeps moving and drains at rest; the last fills
// only while it is held still, and moving it then bursts the circles and starts over.
class Level190 final : public MainLevelBase {
public:
    enum class MovementInputMode { Auto = 0, Gyroscope = 1, Accelerometer = 2 };
    enum class MovementCheckPhase { Move = 0, Stop = 1 };

    struct Circle {
        Engine::Ref<Engine::SpriteRenderer> RingSpriteRenderer;
        // Revealed from the bottom up by the shared mask.
        Engine::Ref<Engine::SpriteRenderer> FillerSpriteRenderer;
        Engine::Ref<Engine::ParticleSystem> ExplodeParticle;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        // The filler's local scale, taken at every initialisation.
        glm::vec3 InitialScale{1.0f};
    };

    // The mask's width divisor: its sprite is 4.5 times as wide as it is tall.
    static constexpr float MASK_WIDTH_DIVISOR = 4.5f;
    // Weight of the rotation rate (rad/s) against the user acceleration (g) in the gyroscope score.
    static constexpr float ROTATION_WEIGHT = 0.1f;

    MovementInputMode inputMode = MovementInputMode::Auto;
    Engine::LocalizedString firstString;
    Engine::LocalizedString secondString;
    std::vector<Circle> _circles;
    Engine::Ref<Engine::SpriteMask> _sharedFillMask;
    Engine::Ref<Engine::TextRenderer> _instructionText;
    // Sets the instruction label's text in the language shown.
    Engine::Ref<Engine::LocalizeStringEvent> _instructionLocalizer;
    float _movementThreshold = 0.15f;
    float _fillDuration = 3.0f;
    float _moveGracePeriod = 0.25f;
    float _drainSpeed = 10.0f;
    float _stopGracePeriod = 0.5f;
    float _accelerometerMoveThreshold = 0.3f;
    float _accelerometerStopFailThreshold = 0.45f;
    float _accelerometerGravitySmoothing = 14.0f;
    float _stopFailConfirmationTime = 0.2f;
    float _stopInputIgnoreTime = 0.5f;
    std::string fillLoopSFX = "52_Sub_Bass_Loop";
    std::string failSFX = "45_Poof_Explosion_Pop";

    // The gyroscope's motion score: user acceleration (g) plus a tenth of the rotation rate (rad/s).
    static float GyroscopeMotionScore(const glm::vec3& userAcceleration, const glm::vec3& rotationRate);
    // How far the reading is off the gravity estimate after the estimate follows it for one frame;
    // the first reading seeds the estimate and counts as no motion.
    static float AccelerometerMotion(const glm::vec3& acceleration, glm::vec3& smoothedGravity,
                                     bool& hasGravitySample, float smoothingPerSecond, float deltaTime);

    MovementInputMode ResolvedInputMode() const { return _resolvedInputMode; }
    int CurrentIndex() const { return _currentIndex; }
    float CurrentFillAmount() const { return _currentFillAmount; }
    bool IsLevelActive() const { return _isLevelActive; }
    bool IsProcessingFail() const { return _isProcessingFail; }
    bool IsInStopPhase() const { return _isInStopPhase; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitInput();
    void InitializeLevel(bool firstStart);
    bool CheckPlayerMovement(MovementCheckPhase phase);
    void HandleMovePhase(bool moving);
    void HandleStopPhase(bool moving);
    void AddFill(float amount);
    void ManageFillLoop(bool shouldPlay);
    void StopFillLoop();
    void UpdateMaskPosition();
    void UpdateMaskFill();
    void CompleteCurrentCircle();
    void OnLevelFail();
    void ResetAccelerometerBaseline();
    void ShowInstruction(const Engine::LocalizedString& text);
    Circle* CurrentCircle();

    MovementInputMode _resolvedInputMode = MovementInputMode::Accelerometer;
    int _currentIndex = 0;
    float _currentFillAmount = 0.0f;
    bool _isLevelActive = false;
    bool _isProcessingFail = false;
    bool _isInStopPhase = false;
    float _stopPhaseTimer = 0.0f;
    float _moveIdleTimer = 0.0f;
    float _stopFailTimer = 0.0f;
    float _stopInputIgnoreTimer = 0.0f;
    glm::vec3 _smoothedGravity{0.0f};
    bool _hasGravitySample = false;
    bool _isAudioLoopPlaying = false;
};

}  // namespace Plumwick::Levels
