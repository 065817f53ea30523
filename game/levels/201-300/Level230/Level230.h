#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/readers/GravityAngleRate.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class TraceMaker;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Tap a part and turn the phone to turn it; the tapped ball flies straight up and wins once it
// rises its full run without touching a part.
class Level230 final : public MainLevelBase {
public:
    enum class RotationInputMode { Auto = 0, Gyroscope = 1, Accelerometer = 2 };

    std::vector<Engine::Ref<Tools::Toucher>> _selectTouchers;
    std::vector<Engine::Ref<Engine::SceneObject>> _selectRoots;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _selectRenderers;
    std::string _normalHex = "#CE4583";
    std::string _selectedHex = "#FF8DBB";
    RotationInputMode _inputMode = RotationInputMode::Auto;
    bool _invertGyroDirection = false;
    float _gyroSensitivity = 1.0f;
    // Only for running inside an editor; nothing reads it on a device.
    float _editorAngularSpeed = 180.0f;
    // Degrees per second.
    float _minAngularSpeedToRotate = 0.05f;
    float _accelerometerSensitivity = 1.0f;
    // Per second.
    float _accelerometerSmoothing = 8.0f;
    float _accelerometerDeadZoneDegPerSec = 0.05f;
    // In g; below it the phone lies flat and gives no reading.
    float _accelerometerMinPlaneMagnitude = 0.2f;
    Engine::Ref<Tools::Toucher> _ballToucher;
    Engine::Ref<Tools::TriggerEmitter> _ballTrigger;
    Engine::Ref<Engine::Rigidbody2D> _ballRb;
    Engine::Ref<Tools::TraceMaker> _ballTrace;
    float _ballMoveUpUnits = 10.0f;
    float _ballMoveDuration = 1.2f;
    std::string dingSmall = "217_Ding_Small_Bell";
    std::string thudPlace = "93_Thud_Place_Set";
    std::string teleport = "131_Warp_Teleport_Flare";

    // The sensor the level reads, by the shared rule, without switching anything on.
    RotationInputMode ResolveInputMode() const;
    RotationInputMode ResolvedInputMode() const { return _resolvedInputMode; }
    int SelectedIndex() const { return _selectedIndex; }
    float SelectedAngleDeg() const { return _selectedAngleDeg; }
    bool BallMoving() const { return _ballMoving; }
    bool Won() const { return _won; }
    Engine::Color NormalColor() const { return _normalColor; }
    Engine::Color SelectedColor() const { return _selectedColor; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    int PartCount() const;
    void Select(int index);
    void InitInput();
    float ReadAngularSpeedDegPerSecFromInput();
    void RotateSelectedFromInput();
    void CheckBallReached();
    void OnBallClicked();
    void ResetBall();

    int _selectedIndex = 0;
    Engine::Color _normalColor;
    Engine::Color _selectedColor;
    float _selectedAngleDeg = 0.0f;
    glm::vec3 _ballStartPos{0.0f};
    float _ballTargetY = 0.0f;
    float _ballSpeed = 0.0f;
    bool _ballMoving = false;
    bool _won = false;
    RotationInputMode _resolvedInputMode = RotationInputMode::Accelerometer;
    Tools::GravityAngleRateState _accelerationState;
};

}  // namespace Plumwick::Levels
