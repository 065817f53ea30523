/*
 * Turns the phone's rotation into a ball's orbit and counts laps until a play button can win the
 * level. Each frame Update gets a signed speed from the gyroscope or the accelerometer, multiplies
 * it by the frame time and feeds the same turn to the ball's angle and the lap counter. A finished
 * lap lowers the remaining count, and the last one sets _levelCompleted, which stops Update and
 * lets the play button through. Start must run first, since it measures the orbit, resets the
 * counts and picks the sensor.
 */
#include "game/levels/001-100/Level75/Level75.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/device/Accelerometer.h"
#include "engine/device/Gyroscope.h"
#include "engine/log/Log.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

// In rad/s; Update treats anything slower as standing still.
constexpr float MIN_SPEED = 0.0001f;
constexpr float MIN_FRAME_SECONDS = 0.0001f;
constexpr float RAD_PER_DEG = 3.14159265f / 180.0f;
constexpr float DEG_PER_RAD = 180.0f / 3.14159265f;
constexpr float CHANGING_COLORS_DELAY = 0.6f;
constexpr const char* MISSING_TRANSLATION = "No translation found";

}  // namespace

int Level75::LapCounter::Add(float radians, bool countClockwise) {
    progress += countClockwise ? -radians : radians;
    // Turning the wrong way builds up a debt that must be turned back before progress counts
    // again. The debt is dropped once it exceeds a full lap, so -6.4 becomes 0.
    if (progress < -TWO_PI) {
        progress = 0.0f;
    }
    if (progress >= TWO_PI) {
        // The excess carries into the next lap.
        progress -= TWO_PI;
        return 1;
    }
    return 0;
}

// A debt shows as an empty bar: progress of 3.14 gives about 0.5, and -2 gives 0.
float Level75::LapCounter::Fill() const {
    return std::clamp(progress / TWO_PI, 0.0f, 1.0f);
}

// Smooths the sample, takes its angle in the screen plane and divides the change since the last
// accepted angle by the frame time. It must be called once per frame, because the smoothed vector
// and the previous angle carry over between calls.
float Level75::AccelerometerRate::Read(const glm::vec3& acceleration, float deltaTime) {
    float speed = 0.0f;
    // The first sample only seeds the state and yields speed 0; without this the smoothing would
    // start from a zero vector and report a false turn.
    if (!hasSample) {
        hasSample = true;
        smoothed = acceleration;
        previousAngleDegrees = std::atan2(acceleration.y, acceleration.x) * DEG_PER_RAD;
    } else {
        // Exponential smoothing that depends on elapsed time rather than frame count: with
        // smoothing 8 and 1/60 second, about 0.125 of the gap is closed.
        const float alpha = std::clamp(1.0f - std::exp(-smoothing * deltaTime), 0.0f, 1.0f);
        smoothed += (acceleration - smoothed) * alpha;
        // When the phone lies nearly flat the in-plane part is too short for a steady angle. The
        // speed is then 0 and the previous angle is kept, so the next accepted sample is compared
        // with the last accepted one.
        if (glm::length(glm::vec2(smoothed.x, smoothed.y)) >= minPlaneMagnitude) {
            const float angle = std::atan2(smoothed.y, smoothed.x) * DEG_PER_RAD;
            // Brings the change to the shorter way round. From 170 to -170 degrees the raw change
            // is -340, which becomes 20 rather than almost a full turn back.
            float change = angle - previousAngleDegrees;
            while (change < 0.0f) {
                change += 360.0f;
            }
            while (change > 360.0f) {
                change -= 360.0f;
            }
            if (change > 180.0f) {
                change -= 360.0f;
            }
            previousAngleDegrees = angle;
            // With sensitivity 1, 2 degrees in 0.02 seconds give about 1.75 rad/s. The floor on
            // the time avoids a division by zero.
            speed = sensitivity * change * RAD_PER_DEG / std::max(deltaTime, MIN_FRAME_SECONDS);
            // Applied after the sensitivity, so raising that also lets smaller movements through.
            if (std::fabs(speed) < deadZone) {
                speed = 0.0f;
            }
        }
    }
    return invert ? -speed : speed;
}

Level75::OrbitInputMode Level75::ResolveInputMode() const {
    // Auto and Gyroscope behave alike: both fall back to the accelerometer where there is no
    // gyroscope.
    return inputMode != OrbitInputMode::Accelerometer && Engine::Gyroscope::IsSupported()
               ? OrbitInputMode::Gyroscope
               : OrbitInputMode::Accelerometer;
}

void Level75::Start() {
    if (Engine::Image* fill = progressFillImage.Get()) {
        fill->SetFillAmount(0.0f);
    }
    _levelCompleted = false;
    const Engine::Transform* centre = circleCenter.Get();
    Engine::Transform* ball = ballRoot.Get();
    if (centre == nullptr || ball == nullptr) {
        Engine::Log::Error("CircleCenter / ballRoot referansları eksik!");
        SetEnabled(false);
        return;
    }
    // The scene decides the orbit: the measured radius replaces the field's value, and the
    // starting angle matches the ball's place so that it does not jump on the first turn.
    const glm::vec3 offset = ball->Position() - centre->Position();
    orbitRadius = glm::length(offset);
    _currentAngle = std::atan2(offset.y, offset.x);
    _lap = {};
    _remainingLaps = LapsNeeded(requiredLapCount);
    RefreshLapsText();
    if (Tools::TraceMaker* trace = traceMaker.Get()) {
        trace->SetEnabled(true);
    }
    if (Tools::Toucher* play = playButtonToucher.Get()) {
        play->GetSceneObject().SetActive(false);
        play->isActive = false;
    }

    _resolvedInputMode = OrbitInputMode::Accelerometer;
    // Enable is tried only when a gyroscope is wanted and supported; if it fails, the
    // accelerometer chosen above stays.
    if (inputMode != OrbitInputMode::Accelerometer && Engine::Gyroscope::IsSupported() &&
        Engine::Gyroscope::Enable()) {
        _resolvedInputMode = OrbitInputMode::Gyroscope;
    }
    // Filled by position, so the order must match the first five fields of AccelerometerRate. The
    // remaining fields return to their defaults, which makes the next sample a first one again.
    _accelerometer = {accelerometerSmoothing, accelerometerDeadZone, accelerometerMinPlaneMagnitude,
                      accelerometerSensitivity, invertAccelerometerDirection};

    if (Tools::Toucher* play = playButtonToucher.Get()) {
        // Clearing first keeps a repeated Start from subscribing the click twice.
        play->onClick.RemoveAllListeners();
        play->onClick.Subscribe([this] { OnPlayClicked(); });
    }
}

float Level75::AngularSpeed() {
    if (_resolvedInputMode == OrbitInputMode::Gyroscope) {
        // A missing reading counts as zero rotation, so the ball rests.
        const float rate =
            Engine::Gyroscope::RotationRateUnbiased().value_or(glm::vec3(0.0f)).z * gyroSensitivity;
        return invertGyroDirection ? -rate : rate;
    }
    return _accelerometer.Read(Engine::Accelerometer::Acceleration(), Engine::Time::DeltaTime());
}

void Level75::Update() {
    if (_levelCompleted) {
        return;
    }
    const float speed = AngularSpeed();
    if (std::fabs(speed) < MIN_SPEED) {
        return;
    }
    const float turn = speed * Engine::Time::DeltaTime();
    _currentAngle += turn;
    const Engine::Transform* centre = circleCenter.Get();
    Engine::Transform* ball = ballRoot.Get();
    if (centre != nullptr && ball != nullptr) {
        const glm::vec3 middle = centre->Position();
        ball->SetPosition({middle.x + std::cos(_currentAngle) * orbitRadius,
                           middle.y + std::sin(_currentAngle) * orbitRadius, middle.z});
    }
    const int laps = _lap.Add(turn, countClockwise);
    if (Engine::Image* fill = progressFillImage.Get()) {
        fill->SetFillAmount(_lap.Fill());
    }
    for (int i = 0; i < laps; ++i) {
        OnLapCompleted();
    }
}

void Level75::OnLapCompleted() {
    if (_levelCompleted) {
        return;
    }
    _remainingLaps = std::max(_remainingLaps - 1, 0);
    RefreshLapsText();
    if (AnimationTrigger* ring = lapRingAnimation.Get()) {
        ring->TriggerAnimation();
    }
    _cachedSound.Play(lapSFX);
    PlayHaptic(HapticPresetType::MediumImpact);
    if (_remainingLaps < 1) {
        OnAllLapsDone();
    }
}

void Level75::RefreshLapsText() {
    Engine::TextRenderer* text = lapsText.Get();
    if (text == nullptr || lapsLocalizedString.IsEmpty()) {
        return;
    }
    const std::string shown =
        lapsLocalizedString.GetLocalizedString(static_cast<int64_t>(std::max(_remainingLaps, 0)));
    // An empty or untranslated result leaves the text as it was.
    if (!shown.empty() && shown.find(MISSING_TRANSLATION) == std::string::npos) {
        // With the language's font, and shaped when it reads right to left.
        KerboStudio::LocalizationExtensions::FontLocalizer::Localize(text, shown, nullptr);
    }
}

void Level75::OnAllLapsDone() {
    if (_levelCompleted) {
        return;
    }
    // Set before the effects, so Update and later lap calls return early from here on.
    _levelCompleted = true;
    if (Tools::TraceMaker* trace = traceMaker.Get()) {
        trace->SetEnabled(false);
    }
    if (AnimationTrigger* all = allLapsCompletedAnimation.Get()) {
        all->TriggerAnimation();
    }
    if (Tools::AutoColorTween* stroke = circleStrokeColorTween.Get()) {
        stroke->PlayColorTween(0.0f, true);
    }
    if (AnimationTrigger* small = smallCircleColorTween.Get()) {
        small->TriggerAnimation();
    }
    _cachedSound.Play(winSFX);
    if (Tools::Toucher* play = playButtonToucher.Get()) {
        play->GetSceneObject().SetActive(true);
        play->isActive = true;
    }
    if (AnimationTrigger* appear = playButtonAppearAnimation.Get()) {
        appear->TriggerAnimation();
    }
    Engine::Tweens::DelayedCall(CHANGING_COLORS_DELAY, [this] {
        for (const Engine::Ref<Tools::AutoColorTween>& item : changingColorItems) {
            if (Tools::AutoColorTween* tween = item.Get()) {
                tween->PlayColorTween(0.0f, true);
            }
        }
    }).SetTarget(*this);
}

void Level75::OnPlayClicked() {
    if (!_levelCompleted) {
        return;
    }
    if (Tools::Toucher* play = playButtonToucher.Get()) {
        play->isActive = false;
    }
    Win(colorChangeDelay, winDelay);
}

}  // namespace Plumwick::Levels
