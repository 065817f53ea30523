/*
 * Fills a row of circles from the device's motion: each circle but the last fills while the device
 * moves, and the last fills while it is held still. Every frame Update turns the sensor reading
 * into a moving flag and hands it to the move or stop step; both feed AddFill, which completes the
 * circle at 1. A single mask is shared by the circles and moved along with the current index. Two
 * flags gate Update, so the waits before a win or a restart pass without further input.
 */
#include "game/levels/101-200/Level190/Level190.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/device/Accelerometer.h"
#include "engine/device/Gyroscope.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/SpriteAlpha.h"
#include "game/levels/kit/readers/GravityEstimate.h"
#include "game/levels/kit/readers/SensorInputMode.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

constexpr float FAIL_FADE_SECONDS = 0.2f;
constexpr float RESTORE_FADE_SECONDS = 0.5f;
// Much longer than the 0.2 s fade-out, so the sprites are fully gone before the restart fades them
// in again.
constexpr float RESTART_DELAY = 2.0f;
constexpr float WIN_WAIT = 1.0f;
constexpr float LABEL_PULSE_SCALE = 1.2f;
constexpr float LABEL_PULSE_SECONDS = 0.2f;

// A first start shows it at once; a restart fades it back in.
void Reveal(Engine::SpriteRenderer& sprite, bool firstStart) {
    sprite.GetSceneObject().SetActive(true);
    // A fade still running would go on changing the alpha set below.
    Engine::Tweens::Kill(sprite);
    if (firstStart) {
        SetAlpha(sprite, 1.0f);
        return;
    }
    SetAlpha(sprite, 0.0f);
    Engine::RendererTweens::Fade(sprite, 1.0f, RESTORE_FADE_SECONDS);
}

}  // namespace

// Adds shaking and turning into one score, so either alone can pass the threshold.
float Level190::GyroscopeMotionScore(const glm::vec3& userAcceleration, const glm::vec3& rotationRate) {
    return glm::length(userAcceleration) + ROTATION_WEIGHT * glm::length(rotationRate);
}

// The gravity estimate and its flag are updated in place; the caller has to pass the same two
// variables on each frame for the estimate to follow the device.
float Level190::AccelerometerMotion(const glm::vec3& acceleration, glm::vec3& smoothedGravity,
                                    bool& hasGravitySample, float smoothingPerSecond, float deltaTime) {
    return glm::length(
        Tools::FollowGravity(smoothedGravity, hasGravitySample, acceleration, smoothingPerSecond, deltaTime));
}

// The input mode is resolved once here and kept through restarts. The level becomes active only
// after its state is set up.
void Level190::Start() {
    InitInput();
    InitializeLevel(true);
    _isLevelActive = true;
}

// A loop sounding at this moment would otherwise have nothing left here to stop it.
void Level190::OnDestroy() {
    StopFillLoop();
}

void Level190::InitInput() {
    _resolvedInputMode = Tools::ResolveSensorInputMode(inputMode);
}

// Serves both the first start and a restart after a fail, so it resets all progress and timers,
// and clears the fail flag that blocks Update. It leaves _isLevelActive to the caller.
void Level190::InitializeLevel(bool firstStart) {
    StopFillLoop();
    _currentIndex = 0;
    _currentFillAmount = 0.0f;
    _isProcessingFail = false;
    _isInStopPhase = false;
    _stopPhaseTimer = 0.0f;
    _moveIdleTimer = 0.0f;
    _stopFailTimer = 0.0f;
    _stopInputIgnoreTimer = 0.0f;
    ResetAccelerometerBaseline();
    ShowInstruction(firstString);
    for (Circle& circle : _circles) {
        if (Engine::SpriteRenderer* filler = circle.FillerSpriteRenderer.Get()) {
            // Completed circles had their mask interaction removed, so a restart must turn it on
            // again or they would show as full.
            filler->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
            // Reading it again on a restart gives the same size, since completion only ever sets
            // the filler back to this value.
            circle.InitialScale = filler->GetTransform().LocalScale();
            Reveal(*filler, firstStart);
        }
        if (Engine::SpriteRenderer* ring = circle.RingSpriteRenderer.Get()) {
            Reveal(*ring, firstStart);
        }
    }
    // Comes last because it needs the index to be back at 0 and measures that circle's filler.
    UpdateMaskPosition();
}

void Level190::ShowInstruction(const Engine::LocalizedString& text) {
    if (Engine::LocalizeStringEvent* localizer = _instructionLocalizer.Get()) {
        localizer->SetStringReference(text);
    }
}

// Null for an empty list and once the last circle is done, when the index equals the count;
// callers must check.
Level190::Circle* Level190::CurrentCircle() {
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_circles.size())) {
        return nullptr;
    }
    return &_circles[static_cast<size_t>(_currentIndex)];
}

// Puts the mask on the bottom edge of the current filler at zero scale, so the circle starts
// empty. It also switches the mask back on, which a fail turned off.
void Level190::UpdateMaskPosition() {
    Circle* circle = CurrentCircle();
    Engine::SpriteMask* mask = _sharedFillMask.Get();
    Engine::SpriteRenderer* filler = circle != nullptr ? circle->FillerSpriteRenderer.Get() : nullptr;
    if (mask == nullptr || filler == nullptr) {
        return;
    }
    mask->GetSceneObject().SetActive(true);
    const Engine::Bounds bounds = filler->GetBounds();
    Engine::Transform& transform = mask->GetTransform();
    transform.SetPosition(
        {bounds.center.x, bounds.center.y - bounds.extents.y, filler->GetTransform().Position().z});
    transform.SetLocalScale(glm::vec3(0.0f));
}

// Raises the mask as it grows, so that its lower edge stays at the filler's bottom if it is as
// tall as the filler at scale 1. With the centre at y = 0 and an extent of 1, a fill of 0.25 puts
// the mask at y = -0.75, and a full one at y = 0.
void Level190::UpdateMaskFill() {
    Circle* circle = CurrentCircle();
    Engine::SpriteMask* mask = _sharedFillMask.Get();
    Engine::SpriteRenderer* filler = circle != nullptr ? circle->FillerSpriteRenderer.Get() : nullptr;
    if (mask == nullptr || filler == nullptr) {
        return;
    }
    const float f = std::clamp(_currentFillAmount, 0.0f, 1.0f);
    const Engine::Bounds bounds = filler->GetBounds();
    Engine::Transform& transform = mask->GetTransform();
    transform.SetLocalScale({f / MASK_WIDTH_DIVISOR, f, 1.0f});
    glm::vec3 position = transform.Position();
    position.y = bounds.center.y - bounds.extents.y + f * bounds.extents.y;
    transform.SetPosition(position);
}

void Level190::Update() {
    const int count = static_cast<int>(_circles.size());
    if (!_isLevelActive || _isProcessingFail || _currentIndex >= count) {
        StopFillLoop();
        return;
    }
    bool shouldPlay = false;
    // With three circles, indices 0 and 1 need movement and index 2 needs stillness. A single
    // circle would start in the stop phase at once.
    if (_currentIndex < count - 1) {
        const bool moving = CheckPlayerMovement(MovementCheckPhase::Move);
        HandleMovePhase(moving);
        shouldPlay = moving;
    } else {
        const bool moving = CheckPlayerMovement(MovementCheckPhase::Stop);
        HandleStopPhase(moving);
        // Read after HandleStopPhase, which has already added this frame to the timer. The loop
        // stays silent during the grace period, when nothing fills.
        shouldPlay = !moving && _stopPhaseTimer >= _stopGracePeriod;
    }
    // The fail or the win inside the step has already stopped the sound for good.
    if (_isLevelActive && !_isProcessingFail) {
        ManageFillLoop(shouldPlay);
        // If the step just completed a circle, this already works on the next one with a fill of
        // 0.
        UpdateMaskFill();
    }
}

// The phase matters only for the accelerometer, which has separate thresholds for moving and for
// breaking stillness; the gyroscope uses one for both. A missing gyroscope value counts as zero,
// that is, as no motion.
bool Level190::CheckPlayerMovement(MovementCheckPhase phase) {
    if (_resolvedInputMode == MovementInputMode::Gyroscope) {
        const glm::vec3 userAcceleration = Engine::Gyroscope::UserAcceleration().value_or(glm::vec3(0.0f));
        const glm::vec3 rotationRate = Engine::Gyroscope::RotationRate().value_or(glm::vec3(0.0f));
        return GyroscopeMotionScore(userAcceleration, rotationRate) > _movementThreshold;
    }
    const std::optional<glm::vec3> reading = Engine::Accelerometer::Reading();
    // Without a reading the device counts as still, and the gravity estimate is left as it was.
    if (!reading) {
        return false;
    }
    const float motion = AccelerometerMotion(*reading, _smoothedGravity, _hasGravitySample,
                                             _accelerometerGravitySmoothing, Engine::Time::DeltaTime());
    const float threshold =
        phase == MovementCheckPhase::Move ? _accelerometerMoveThreshold : _accelerometerStopFailThreshold;
    return motion > threshold;
}

// Fill is measured in time: with a fill duration of 4 s, a 0.02 s frame adds 0.005. A short stop
// costs nothing, because draining starts only once the idle timer passes the grace period, and any
// moving frame sets that timer back to zero.
void Level190::HandleMovePhase(bool moving) {
    const float deltaTime = Engine::Time::DeltaTime();
    if (moving) {
        _moveIdleTimer = 0.0f;
        AddFill(deltaTime / _fillDuration);
        return;
    }
    _moveIdleTimer += deltaTime;
    if (_moveIdleTimer > _moveGracePeriod) {
        _currentFillAmount = std::max(0.0f, _currentFillAmount - deltaTime * _drainSpeed);
    }
}

void Level190::HandleStopPhase(bool moving) {
    const float deltaTime = Engine::Time::DeltaTime();
    // Runs once per attempt, as only InitializeLevel clears the flag. The moving flag for this
    // frame was computed before the baseline reset, so the ignore time set here also covers that
    // stale reading.
    if (!_isInStopPhase) {
        _isInStopPhase = true;
        _stopFailTimer = 0.0f;
        _stopInputIgnoreTimer = _stopInputIgnoreTime;
        ResetAccelerometerBaseline();
        ShowInstruction(secondString);
        if (Engine::TextRenderer* label = _instructionText.Get()) {
            // Two yoyo loops are one swell and one return, 0.4 s in all, ending at the original
            // size.
            Engine::TransformTweens::Scale(label->GetTransform(), LABEL_PULSE_SCALE, LABEL_PULSE_SECONDS)
                .SetLoops(2, Engine::LoopType::Yoyo);
        }
    }
    _stopPhaseTimer += deltaTime;
    // While this timer runs, movement cannot build up to a fail. With a grace period of 0.5 s and
    // an ignore time of 1 s, the circle fills between the two whether or not the device moves.
    if (_stopInputIgnoreTimer > 0.0f) {
        _stopFailTimer = 0.0f;
        _stopInputIgnoreTimer -= deltaTime;
        if (_stopPhaseTimer < _stopGracePeriod) {
            return;
        }
    } else {
        if (_stopPhaseTimer < _stopGracePeriod) {
            return;
        }
        if (moving) {
            // Counts unbroken movement: a single still frame clears it below, so a brief jolt does
            // not fail the level. Until the fail is confirmed, moving frames simply add no fill.
            _stopFailTimer += deltaTime;
            if (_stopFailTimer >= _stopFailConfirmationTime) {
                OnLevelFail();
            }
            return;
        }
    }
    // No drain in this phase: the still time may come in several calm stretches.
    _stopFailTimer = 0.0f;
    AddFill(deltaTime / _fillDuration);
}

// Anything above 1 is dropped: 0.99 + 0.03 completes the circle and the next one starts from 0,
// not from 0.02.
void Level190::AddFill(float amount) {
    _currentFillAmount += amount;
    if (_currentFillAmount >= 1.0f) {
        CompleteCurrentCircle();
    }
}

// Acts only when the state changes; without the flag a new sound would be started every frame.
void Level190::ManageFillLoop(bool shouldPlay) {
    if (shouldPlay && !_isAudioLoopPlaying) {
        Engine::Audio::PlaySound(fillLoopSFX);
        _isAudioLoopPlaying = true;
    } else if (!shouldPlay) {
        StopFillLoop();
    }
}

void Level190::StopFillLoop() {
    if (_isAudioLoopPlaying) {
        Engine::Audio::StopAllOfSound(fillLoopSFX);
        _isAudioLoopPlaying = false;
    }
}

// Finishes the current circle before the index moves on, because CurrentCircle looks it up by that
// index.
void Level190::CompleteCurrentCircle() {
    if (Circle* circle = CurrentCircle()) {
        if (AnimationTrigger* outline = circle->OutlineAnimation.Get()) {
            outline->TriggerAnimation();
        }
        if (Engine::SpriteRenderer* filler = circle->FillerSpriteRenderer.Get()) {
            // The mask is about to leave for the next circle, so this one has to stay visible
            // without it.
            filler->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
            filler->GetTransform().SetLocalScale(circle->InitialScale);
        }
    }
    _moveIdleTimer = 0.0f;
    _stopFailTimer = 0.0f;
    ++_currentIndex;
    _currentFillAmount = 0.0f;
    if (_currentIndex < static_cast<int>(_circles.size())) {
        UpdateMaskPosition();
        return;
    }
    StopFillLoop();
    // Keeps Update from stepping during the wait before the win.
    _isLevelActive = false;
    if (Engine::SpriteMask* mask = _sharedFillMask.Get()) {
        mask->GetSceneObject().SetActive(false);
    }
    for (Circle& circle : _circles) {
        if (AnimationTrigger* outline = circle.OutlineAnimation.Get()) {
            outline->TriggerAnimation();
        }
    }
    ExtensionMethods::WaitAndDo(*this, WIN_WAIT, [this] { Win(0.5f, 2.0f); });
}

// Reached only from the stop phase, so by then the earlier circles are full and are lost as well:
// the restart begins at the first circle.
void Level190::OnLevelFail() {
    StopFillLoop();
    Engine::Audio::PlaySound(failSFX, 1.0f);
    PlayHaptic(HapticPresetType::Warning);
    _isLevelActive = false;
    _isProcessingFail = true;
    if (Engine::SpriteMask* mask = _sharedFillMask.Get()) {
        mask->GetSceneObject().SetActive(false);
    }
    // The current circle is included, and the bound keeps the index inside the list. In the stop
    // phase this covers every circle.
    const int last = std::min(_currentIndex, static_cast<int>(_circles.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        Circle& circle = _circles[static_cast<size_t>(i)];
        for (Engine::SpriteRenderer* sprite :
             {circle.FillerSpriteRenderer.Get(), circle.RingSpriteRenderer.Get()}) {
            if (sprite != nullptr) {
                // The fade-in from a restart may still be running and would work against this
                // fade-out.
                Engine::Tweens::Kill(*sprite);
                Engine::RendererTweens::Fade(*sprite, 0.0f, FAIL_FADE_SECONDS);
            }
        }
        if (Engine::ParticleSystem* burst = circle.ExplodeParticle.Get()) {
            burst->Play();
        }
    }
    ExtensionMethods::WaitAndDo(*this, RESTART_DELAY, [this] {
        InitializeLevel(false);
        // Set only after the reset, so that Update never runs on the old index and fill.
        _isLevelActive = true;
    });
}

// Drops the old gravity estimate, so that the device's earlier position is not carried into a new
// attempt or phase.
void Level190::ResetAccelerometerBaseline() {
    _hasGravitySample = false;
    _smoothedGravity = glm::vec3(0.0f);
}

}  // namespace Plumwick::Levels
