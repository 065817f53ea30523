#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/LocalizedString.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/CachedSound.h"

class AnimationTrigger;

namespace Engine {
class Image;
class TextRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class TraceMaker;
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The ball orbits the circle as the player turns the phone; after the laps a play button wins.
class Level75 final : public MainLevelBase {
public:
    enum class OrbitInputMode : int32_t { Auto = 0, Gyroscope = 1, Accelerometer = 2 };

    static constexpr float TWO_PI = 6.28318531f;

    // The lap counting on its own: progress in radians of the current lap in the counted direction.
    struct LapCounter {
        float progress = 0.0f;
        // Adds a turn of `radians` (signed, counter-clockwise positive); returns the laps completed.
        int Add(float radians, bool countClockwise);
        float Fill() const;
    };

    // The accelerometer's in-plane gravity angle turned into a turning speed.
    struct AccelerometerRate {
        float smoothing = 8.0f;
        float deadZone = 0.05f;
        float minPlaneMagnitude = 0.2f;
        float sensitivity = 1.0f;
        bool invert = false;
        glm::vec3 smoothed{0.0f};
        bool hasSample = false;
        float previousAngleDegrees = 0.0f;

        // rad/s for one sample taken `deltaTime` after the last one.
        float Read(const glm::vec3& acceleration, float deltaTime);
    };

    Engine::LocalizedString lapsLocalizedString;
    Engine::Ref<Engine::Transform> circleCenter;
    Engine::Ref<Engine::Transform> ballRoot;
    Engine::Ref<AnimationTrigger> smallCircleColorTween;
    float orbitRadius = 3.0f;
    bool countClockwise = true;
    OrbitInputMode inputMode = OrbitInputMode::Auto;
    float gyroSensitivity = 1.0f;
    bool invertGyroDirection = false;
    float accelerometerSensitivity = 1.0f;
    float accelerometerSmoothing = 8.0f;
    float accelerometerDeadZone = 0.05f;
    float accelerometerMinPlaneMagnitude = 0.2f;
    bool invertAccelerometerDirection = false;
    // Keyboard turning speed in the editor only; the device never reads it.
    float editorAngularSpeed = 1.5f;
    Engine::Ref<Engine::Image> progressFillImage;
    Engine::Ref<Tools::AutoColorTween> circleStrokeColorTween;
    Engine::Ref<Tools::TraceMaker> traceMaker;
    Engine::Ref<AnimationTrigger> lapRingAnimation;
    Engine::Ref<AnimationTrigger> allLapsCompletedAnimation;
    Engine::Ref<AnimationTrigger> playButtonAppearAnimation;
    Engine::Ref<Engine::TextRenderer> lapsText;
    std::string lapsFormat = "{0} laps";
    std::string singleLapFormat = "1 lap";
    Engine::Ref<Tools::Toucher> playButtonToucher;
    std::string lapSFX;
    std::string winSFX;
    int requiredLapCount = 3;
    float winDelay = 1.2f;
    float colorChangeDelay = 0.4f;
    std::vector<Engine::Ref<Tools::AutoColorTween>> changingColorItems;

    // Laps the player must make for a required count: at least one.
    static int LapsNeeded(int required) { return required < 1 ? 1 : required; }
    // The input this device would use, without enabling anything.
    OrbitInputMode ResolveInputMode() const;

    OrbitInputMode ResolvedInputMode() const { return _resolvedInputMode; }
    int RemainingLaps() const { return _remainingLaps; }
    bool LevelCompleted() const { return _levelCompleted; }
    float LapProgress() const { return _lap.progress; }

protected:
    void Start() override;
    void Update() override;

private:
    float AngularSpeed();
    void OnLapCompleted();
    void RefreshLapsText();
    void OnAllLapsDone();
    void OnPlayClicked();

    Kit::CachedSound _cachedSound;
    int _remainingLaps = 0;
    bool _levelCompleted = false;
    float _currentAngle = 0.0f;
    LapCounter _lap;
    OrbitInputMode _resolvedInputMode = OrbitInputMode::Accelerometer;
    AccelerometerRate _accelerometer;
};

}  // namespace Plumwick::Levels
