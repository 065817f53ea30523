#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/audio/SoundHandle.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
}

namespace Plumwick::Levels {

// Hold the phone upright and face north, east, south and west in turn: each direction's triangle
// fills while the phone faces it. Without a gyroscope the screen's orientation stands in for the
// compass.
class Level90 final : public MainLevelBase {
public:
    enum class GravityInputMode { Auto = 0, Gyroscope = 1, Accelerometer = 2 };
    enum class DirectionInputMode { Auto = 0, Compass = 1, DeviceOrientationFallback = 2 };
    enum class Direction { None = 0, North = 1, East = 2, South = 3, West = 4 };

    struct Triangle {
        Direction direction = Direction::None;
        // The material's "_ClipUvUp": 1 empty, 0 full.
        Engine::Ref<Engine::SpriteRenderer> TriangleFillingSpriteRenderer;
        Engine::Ref<AnimationTrigger> TriangleOuterAnimationTrigger;
        float CurrentFilledTime = 0.0f;
        float TargetFillingTime = 3.0f;
        bool IsFilled = false;
        Level90* _level90 = nullptr;

        void SetFill(float fill);
        void ResetFill();

    private:
        Engine::Tween _resetTween;
    };

    static constexpr float START_DELAY = 1.0f;
    static constexpr float RESET_SECONDS = 0.2f;

    // Top up and not lying flat.
    static bool IsUpright(const glm::vec3& gravity, float portraitThreshold, float faceUpDownTolerance);
    // The direction a heading in degrees faces while upright; None when the gravity says the phone
    // is not upright or lies flat.
    static Direction CompassDirection(const glm::vec3& gravity, float trueHeading, float portraitThreshold,
                                      float faceUpDownTolerance);
    // The direction the screen's orientation stands for, by the gravity's strongest side.
    static Direction OrientationDirection(const glm::vec3& gravity, float sideThreshold,
                                          float faceUpDownTolerance);

    float heading = 0.0f;
    DirectionInputMode directionInputMode = DirectionInputMode::Auto;
    GravityInputMode gravityInputMode = GravityInputMode::Auto;
    float accelerometerSmoothing = 8.0f;
    float orientationSideThreshold = 0.65f;
    float uprightTargetAngle = 90.0f;
    float uprightTolerance = 15.0f;
    float uprightAngle = 0.0f;
    bool isUpright = false;
    bool initiated = false;
    float portraitThreshold = -0.75f;
    float faceUpDownTolerance = 0.35f;
    Direction currentDirection = Direction::None;
    std::vector<Triangle> triangles;
    Triangle* currentFillingTriangle = nullptr;
    std::string sub_bass_loop_SFX;
    std::string positive_bell_SFX;
    bool fillSoundActive = true;
    float fillHapticPeriod = 0.2f;

    GravityInputMode ResolvedGravityInputMode() const { return _resolvedGravityInputMode; }
    DirectionInputMode ResolvedDirectionInputMode() const { return _resolvedDirectionInputMode; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine StartLevel();
    Engine::Routine FillHaptics();
    void ChooseInputs();
    glm::vec3 ReadGravity();
    Direction MeasureDirection();
    void StartFillSound();
    void StopFillSound();
    void CheckWin();

    Engine::SoundHandle _cachedSound;
    Engine::RoutineHandle _hapticRoutine;
    GravityInputMode _resolvedGravityInputMode = GravityInputMode::Accelerometer;
    DirectionInputMode _resolvedDirectionInputMode = DirectionInputMode::DeviceOrientationFallback;
    glm::vec3 _smoothedAcceleration{0.0f};
    bool _hasAccelerationSample = false;
};

}  // namespace Plumwick::Levels
