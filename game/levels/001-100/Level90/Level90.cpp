/*
 * Fills triangles by the direction the phone is facing or turned to. Once StartLevel has chosen
 * the sensors and its delay has passed, Update turns the readings into a Direction each frame and
 * adds time to the matching triangle. Turning away before it is full empties it, while a full
 * triangle stays full. The triangles call back into the level to start and stop the fill sound and
 * to check for the win, so StartLevel has to give them their _level90 pointer first.
 */
#include "game/levels/001-100/Level90/Level90.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/device/Accelerometer.h"
#include "engine/device/Compass.h"
#include "engine/device/Gyroscope.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/MaterialTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.2f;
constexpr float WIN_DELAY = 1.5f;

// Written on every frame of a fill, so only debug builds write it.
void DebugLine([[maybe_unused]] std::string_view line) {
#ifndef NDEBUG
    Engine::Log::Info(line);
#endif
}

}  // namespace

// Held upright, gravity points down the screen, so y is near -1 and z near 0. With a threshold of
// -0.7 and a tolerance of 0.5, (0, -0.9, 0.3) passes and a phone lying flat, (0, 0, -1), does not.
bool Level90::IsUpright(const glm::vec3& gravity, float portraitThreshold, float faceUpDownTolerance) {
    return gravity.y <= portraitThreshold && std::abs(gravity.z) <= faceUpDownTolerance;
}

Level90::Direction Level90::CompassDirection(const glm::vec3& gravity, float trueHeading,
                                             float portraitThreshold, float faceUpDownTolerance) {
    if (!IsUpright(gravity, portraitThreshold, faceUpDownTolerance)) {
        return Direction::None;
    }
    // Each direction owns the 90 degrees centred on it, with the lower bound included: 44.9 is
    // North, 45 is East, 135 is South and 225 is West. North needs two comparisons because its
    // range crosses 0.
    if (trueHeading >= 315.0f || trueHeading < 45.0f) {
        return Direction::North;
    }
    if (trueHeading < 135.0f) {
        return Direction::East;
    }
    if (trueHeading < 225.0f) {
        return Direction::South;
    }
    return Direction::West;
}

Level90::Direction Level90::OrientationDirection(const glm::vec3& gravity, float sideThreshold,
                                                 float faceUpDownTolerance) {
    // A phone lying too flat has no meaningful side, so this comes before the side tests.
    if (std::abs(gravity.z) > faceUpDownTolerance) {
        return Direction::None;
    }
    // The tests run in order and the first match wins. With a threshold of 0.5, (0.6, -0.6, 0) is
    // North although x would also pass for West.
    if (gravity.y <= -sideThreshold) {
        return Direction::North;
    }
    if (gravity.x >= sideThreshold) {
        return Direction::West;
    }
    if (gravity.y >= sideThreshold) {
        return Direction::South;
    }
    if (gravity.x <= -sideThreshold) {
        return Direction::East;
    }
    return Direction::None;
}

void Level90::Triangle::SetFill(float fill) {
    // A full triangle ignores later calls here and in ResetFill, so its win check runs once and
    // its fill is never taken back.
    if (IsFilled) {
        return;
    }
    // A reset still easing back would overwrite the new fill.
    _resetTween.Kill();
    if (Engine::SpriteRenderer* renderer = TriangleFillingSpriteRenderer.Get()) {
        // The clip value runs opposite to the fill: a fill of 0.25 sets 0.75, and a full triangle
        // sets 0.
        renderer->GetMaterial().SetFloat(Engine::Material::CLIP_UV_UP, 1.0f - fill);
    }
    if (_level90 != nullptr) {
        _level90->StartFillSound();
    }
    DebugLine("Filling");
    if (fill < 1.0f) {
        return;
    }
    // Set before CheckWin, which counts this triangle among the filled ones.
    IsFilled = true;
    if (AnimationTrigger* outer = TriangleOuterAnimationTrigger.Get()) {
        outer->TriggerAnimation();
    }
    if (_level90 != nullptr) {
        _level90->CheckWin();
        _level90->StopFillSound();
    }
}

void Level90::Triangle::ResetFill() {
    if (IsFilled) {
        return;
    }
    if (Engine::SpriteRenderer* renderer = TriangleFillingSpriteRenderer.Get()) {
        _resetTween.Kill();
        _resetTween = Engine::MaterialTweens::Float(renderer->GetMaterial(), Engine::Material::CLIP_UV_UP,
                                                    1.0f, RESET_SECONDS);
    }
    // The time drops to zero at once while the picture eases back, so returning to this direction
    // starts the fill from the beginning.
    CurrentFilledTime = 0.0f;
    if (_level90 != nullptr) {
        _level90->StopFillSound();
    }
    DebugLine("Fill Reset");
}

void Level90::Start() {
    StartCoroutine(StartLevel());
}

Engine::Routine Level90::StartLevel() {
    for (Triangle& triangle : triangles) {
        triangle._level90 = this;
    }
    ChooseInputs();
    co_yield Engine::Wait::Seconds(START_DELAY);
    // Until this is set Update returns early, so the way the phone is held during the delay fills
    // nothing.
    initiated = true;
}

void Level90::ChooseInputs() {
    _resolvedGravityInputMode = GravityInputMode::Accelerometer;
    if (gravityInputMode != GravityInputMode::Accelerometer && Engine::Gyroscope::IsSupported()) {
        // Falls back to the accelerometer when the gyroscope is supported but cannot be enabled.
        _resolvedGravityInputMode =
            Engine::Gyroscope::Enable() ? GravityInputMode::Gyroscope : GravityInputMode::Accelerometer;
    }
    // Auto goes by gyroscope support alone, so the compass may be chosen while gravity comes from
    // the accelerometer.
    const bool compass = directionInputMode == DirectionInputMode::Compass ||
                         (directionInputMode == DirectionInputMode::Auto && Engine::Gyroscope::IsSupported());
    _resolvedDirectionInputMode =
        compass ? DirectionInputMode::Compass : DirectionInputMode::DeviceOrientationFallback;
    if (compass) {
        Engine::Compass::SetEnabled(true);
    }
}

glm::vec3 Level90::ReadGravity() {
    if (_resolvedGravityInputMode == GravityInputMode::Gyroscope) {
        // Without a reading the zero vector stands in for gravity.
        return Engine::Gyroscope::Gravity().value_or(glm::vec3(0.0f));
    }
    const glm::vec3 sample = Engine::Accelerometer::Acceleration();
    // The first sample is taken as it is, so the smoothing does not have to climb from its
    // starting value.
    if (!_hasAccelerationSample) {
        _smoothedAcceleration = sample;
        _hasAccelerationSample = true;
        return _smoothedAcceleration;
    }
    // The exponential makes the smoothing independent of frame rate. With a smoothing of 10 and a
    // frame of 0.02 seconds, k is about 0.18, and two frames of half the length move just as far
    // towards a steady sample.
    const float k =
        std::clamp(1.0f - std::exp(-accelerometerSmoothing * Engine::Time::DeltaTime()), 0.0f, 1.0f);
    _smoothedAcceleration += (sample - _smoothedAcceleration) * k;
    return _smoothedAcceleration;
}

Level90::Direction Level90::MeasureDirection() {
    const glm::vec3 gravity = ReadGravity();
    if (_resolvedDirectionInputMode == DirectionInputMode::Compass) {
        // The compass is read only while the phone stands upright.
        if (!IsUpright(gravity, portraitThreshold, faceUpDownTolerance)) {
            return Direction::None;
        }
        // Keeps the last heading when the compass has no reading, so a brief gap does not change
        // the direction.
        heading = Engine::Compass::TrueHeading().value_or(heading);
        return CompassDirection(gravity, heading, portraitThreshold, faceUpDownTolerance);
    }
    const Direction direction = OrientationDirection(gravity, orientationSideThreshold, faceUpDownTolerance);
    switch (direction) {
        case Direction::North:
            heading = 0.0f;
            break;
        case Direction::East:
            heading = 90.0f;
            break;
        case Direction::South:
            heading = 180.0f;
            break;
        case Direction::West:
            heading = 270.0f;
            break;
        case Direction::None:
            break;
    }
    return direction;
}

void Level90::Update() {
    if (!initiated) {
        return;
    }
    const Direction direction = MeasureDirection();
    if (direction == Direction::None) {
        // Forgetting the direction makes a return to the same one count as a change, which looks
        // up its triangle again.
        currentDirection = Direction::None;
        if (currentFillingTriangle != nullptr) {
            currentFillingTriangle->ResetFill();
            currentFillingTriangle = nullptr;
        }
        return;
    }
    if (direction != currentDirection) {
        if (currentFillingTriangle != nullptr) {
            currentFillingTriangle->ResetFill();
        }
        currentDirection = direction;
        const auto found = std::find_if(triangles.begin(), triangles.end(),
                                        [direction](const Triangle& t) { return t.direction == direction; });
        // Points into triangles, so the elements must stay where they are while the level runs. A
        // direction without a triangle gives null and fills nothing.
        currentFillingTriangle = found != triangles.end() ? &*found : nullptr;
    }
    if (currentFillingTriangle != nullptr) {
        Triangle& triangle = *currentFillingTriangle;
        triangle.CurrentFilledTime += Engine::Time::DeltaTime();
        // Half a second into a target of two gives 0.25. The clamp turns a frame that overshoots
        // into exactly 1, which SetFill treats as full.
        triangle.SetFill(std::clamp(triangle.CurrentFilledTime / triangle.TargetFillingTime, 0.0f, 1.0f));
    }
}

void Level90::StartFillSound() {
    // The flag is true while no fill sound runs and false while one does. SetFill calls this on
    // every frame of a fill, and the check lets just the first call start the sound.
    if (!fillSoundActive) {
        return;
    }
    fillSoundActive = false;
    if (!sub_bass_loop_SFX.empty()) {
        _cachedSound = Engine::Audio::PlaySound(sub_bass_loop_SFX, 1.0f);
    }
    // An earlier FillHaptics may still be waiting out its period. If the flag turned false again
    // before it woke, it would carry on beside the new one.
    StopCoroutine(_hapticRoutine);
    _hapticRoutine = StartCoroutine(FillHaptics());
}

Engine::Routine Level90::FillHaptics() {
    // Ends by itself the next time it wakes after StopFillSound has set the flag.
    while (!fillSoundActive) {
        PlayHaptic(HapticPresetType::SoftImpact);
        co_yield Engine::Wait::Seconds(fillHapticPeriod);
    }
}

void Level90::StopFillSound() {
    _cachedSound.Stop();
    _cachedSound = {};
    fillSoundActive = true;
}

void Level90::CheckWin() {
    // The bell and the light haptic come with each completed triangle, before it is known whether
    // the level is won.
    Kit::PlaySoundOnce(positive_bell_SFX);
    PlayHaptic(HapticPresetType::LightImpact);
    if (!std::all_of(triangles.begin(), triangles.end(), [](const Triangle& t) { return t.IsFilled; })) {
        return;
    }
    for (const Triangle& triangle : triangles) {
        if (AnimationTrigger* outer = triangle.TriangleOuterAnimationTrigger.Get()) {
            outer->TriggerAnimation();
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

void Level90::OnDestroy() {
    // A level closed mid-fill (a skip while facing a direction) must not leave the loop playing.
    StopFillSound();
}

}  // namespace Plumwick::Levels
