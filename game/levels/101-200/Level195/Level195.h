#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/readers/GravityAngleRate.h"

class AnimationTrigger;

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Plumwick::Levels {

// The ball turns with the phone about the screen axis; every full turn one way knocks off the next
// stick, and the last stick wins. Touching does nothing.
class Level195 final : public MainLevelBase {
public:
    enum class RotationInputMode { Auto = 0, Gyroscope = 1, Accelerometer = 2 };

    static constexpr float TWO_PI = 6.2831855f;

    Engine::Ref<Engine::SceneObject> _ballRoot;
    Engine::Ref<AnimationTrigger> _animationTrigger;
    // Knocked off in this order.
    std::vector<Engine::Ref<Engine::SceneObject>> _sticks;
    RotationInputMode _inputMode = RotationInputMode::Auto;
    // Negates the measured speed of both sources.
    bool _invertGyroDirection = false;
    float _gyroSensitivity = 1.0f;
    // Only for running inside an editor; nothing reads it on a device.
    float _editorAngularSpeed = 180.0f;
    float _accelerometerSensitivity = 1.0f;
    // Per second.
    float _accelerometerSmoothing = 8.0f;
    float _accelerometerDeadZoneDegPerSec = 0.05f;
    // In g; below it the phone lies flat and gives no reading.
    float _accelerometerMinPlaneMagnitude = 0.2f;
    bool _requireContinuousSameDirection = true;
    float _minAngularSpeedToCount = 0.35f;
    float _flyDistance = 11.0f;
    float _tangentialDistance = 6.0f;
    float _flyDuration = 1.6f;
    Engine::Ease _flyEase = Engine::Ease::OutCubic;
    float _spinTurns = 0.6f;
    float _inheritTime = 0.08f;
    float _inheritTangential = 0.9f;

    RotationInputMode ResolvedInputMode() const { return _resolvedInputMode; }
    int NextStickIndex() const { return _nextStickIndex; }
    bool Completed() const { return _completed; }
    float LapProgressRad() const { return _lapProgressRad; }
    float BallAngleDeg() const { return _ballAngleDeg; }

protected:
    void Start() override;
    void Update() override;

private:
    void InitInput();
    float ReadAngularSpeedDegPerSecFromInput();
    void UpdateRotationFromInput();
    void BreakNextStick();
    void CompleteLevel();

    int _nextStickIndex = 0;
    bool _completed = false;
    float _ballAngleDeg = 0.0f;
    float _lapProgressRad = 0.0f;
    int _lastSign = 0;
    float _lastAngularSpeedDegPerSec = 0.0f;
    RotationInputMode _resolvedInputMode = RotationInputMode::Accelerometer;
    Tools::GravityAngleRateState _accelerationState;
};

}  // namespace Plumwick::Levels
