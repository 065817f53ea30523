/*
 * Turns phone movement into steps of one colour index that all unbroken walls share, and judges
 * each ball that touches a wall by the colours the two sprites show at that moment. A match hides
 * both and counts towards the win; a mismatch shakes the wall and schedules ResetLevel.
 * _isReseting and _isLevelCompleted close the sensor, contact and drag-end paths while a reset is
 * pending or the level is won. Start has to find the walls, balls and colours already filled in.
 */
#include "game/levels/101-200/Level125/Level125.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/device/Accelerometer.h"
#include "engine/device/Gyroscope.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// ResetLevel restores a wall's colour and scale but not its position, so the shake has to end by
// itself: 0.3 s fits inside the default reset delay of 0.5 s.
constexpr float SHAKE_SECONDS = 0.3f;
constexpr float SHAKE_STRENGTH = 0.2f;
constexpr int SHAKE_VIBRATO = 20;
constexpr float SHAKE_RANDOMNESS = 90.0f;

// The sprite, the emitter and the emitter object's collider, on or off together.
void SetPieceOn(Engine::SpriteRenderer* sprite, Tools::TriggerEmitter* emitter, bool on) {
    // Either part may be missing; the other is still switched.
    if (sprite != nullptr) {
        sprite->SetEnabled(on);
    }
    if (emitter != nullptr) {
        emitter->SetEnabled(on);
        if (Engine::Collider2D* collider = emitter->GetSceneObject().GetComponent<Engine::Collider2D>()) {
            collider->SetEnabled(on);
        }
    }
}

void Play(Engine::ParticleSystem* particles) {
    if (particles != nullptr) {
        particles->Play();
    }
}

}  // namespace

// The outline and the burst are not switched, so the burst can play as the wall disappears.
void Level125::WallData::SetVisualAndPhysics(bool on) {
    SetPieceOn(WallSprite.Get(), TriggerEmitter.Get(), on);
}

// The dragger is not part of this: BreakWallAndBall turns it off and ResetLevel turns it on again.
void Level125::BallData::SetVisualAndPhysics(bool on) {
    SetPieceOn(BallSprite.Get(), TriggerEmitter.Get(), on);
}

bool Level125::IsColorApproximate(const Engine::Color& a, const Engine::Color& b) {
    return std::abs(a.r - b.r) < COLOR_TOLERANCE && std::abs(a.g - b.g) < COLOR_TOLERANCE &&
           std::abs(a.b - b.b) < COLOR_TOLERANCE;
}

// The listeners hold references into _balls, so that vector must not grow or shrink after this has
// run.
void Level125::Start() {
    InitInput();
    for (BallData& ball : _balls) {
        if (Tools::TriggerEmitter* emitter = ball.TriggerEmitter.Get()) {
            Keep(emitter->onTriggerEnter2D.Listen(
                [this, &ball](Engine::Collider2D& other) { OnBallCollision(ball, other); }));
        }
        if (Tools::Dragger* dragger = ball.Dragger.Get()) {
            Keep(dragger->onDragEnded.Listen([this, &ball] { OnBallDragEnd(ball); }));
        }
    }
    UpdateWallColors();
}

// Auto and Gyroscope act alike: both try the gyroscope and fall back to the accelerometer when it
// is unsupported or Enable fails.
void Level125::InitInput() {
    _resolvedInputMode = RotationInputMode::Accelerometer;
    if (inputMode != RotationInputMode::Accelerometer && Engine::Gyroscope::IsSupported() &&
        Engine::Gyroscope::Enable()) {
        _resolvedInputMode = RotationInputMode::Gyroscope;
    }
}

void Level125::Update() {
    // No sensor is read during the cooldown, so the smoothed acceleration stands still too and
    // goes on from its old value afterwards.
    if (_isReseting || _isLevelCompleted || Engine::Time::TimeSinceStart() < _nextChangeTime) {
        return;
    }
    if (IsDeviceRotating()) {
        _nextChangeTime = Engine::Time::TimeSinceStart() + _changeCooldown;
        AdvanceColor();
    }
}

bool Level125::IsDeviceRotating() {
    if (_resolvedInputMode == RotationInputMode::Gyroscope) {
        const std::optional<glm::vec3> rate = Engine::Gyroscope::RotationRateUnbiased();
        // The length covers all three axes, so a turn of 2.2 on two of them gives about 3.11 and
        // passes a threshold of 3. Without a reading there is no turn.
        return rate && glm::length(*rate) > _rotationSpeedThreshold;
    }
    return IsAccelerometerRotating();
}

bool Level125::IsAccelerometerRotating() {
    const std::optional<glm::vec3> reading = Engine::Accelerometer::Reading();
    if (!reading) {
        return false;
    }
    // The first reading fills both values. Measured from zero instead, the pull of gravity alone
    // would look like movement.
    if (!_hasAccelerationSample) {
        _smoothedAcceleration = *reading;
        _previousAcceleration = *reading;
        _hasAccelerationSample = true;
        return false;
    }
    // The share of the gap closed this frame, which grows with the frame time so that smoothing
    // runs at the same pace at other frame rates. With smoothing 8 and a frame of 1/60 s it is 1 -
    // exp(-0.133), about 0.125.
    const float a =
        std::clamp(1.0f - std::exp(-_accelerometerSmoothing * Engine::Time::DeltaTime()), 0.0f, 1.0f);
    _smoothedAcceleration += (*reading - _smoothedAcceleration) * a;
    // Compares the smoothed value with that of the last frame read, so a sudden change counts and
    // a slow drift does not. A jump of 3 moves it by 0.375, over the default 0.35; a jump of 2
    // moves it by 0.25.
    const bool turning =
        glm::length(_smoothedAcceleration - _previousAcceleration) > _accelerationDeltaThreshold;
    _previousAcceleration = _smoothedAcceleration;
    return turning;
}

void Level125::AdvanceColor() {
    // Also keeps the modulo below from dividing by zero.
    if (_colors.empty()) {
        return;
    }
    // The index starts at -1, so the first turn gives 0; with three colours 2 is followed by 0.
    _currentColorIndex = (_currentColorIndex + 1) % static_cast<int>(_colors.size());
    Kit::PlaySoundOnce(colorChangeSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    UpdateWallColors();
}

void Level125::UpdateWallColors() {
    const Engine::Color color = _currentColorIndex < 0 ? defaultColor : _colors.at(_currentColorIndex);
    for (WallData& wall : _walls) {
        Engine::SpriteRenderer* sprite = wall.WallSprite.Get();
        if (wall.IsBroken || sprite == nullptr) {
            continue;
        }
        // An earlier fade still running would go on writing its own colour over the new one.
        Engine::Tweens::Kill(*sprite);
        Engine::RendererTweens::ToColor(*sprite, color, COLOR_TWEEN_SECONDS);
        if (Engine::ParticleSystem* particles = wall.ExploveParticle.Get()) {
            particles->Main().startColor = color;
        }
        // At the start and after a reset the index is -1, and the walls go to the default colour
        // without the flash.
        if (_currentColorIndex >= 0) {
            if (AnimationTrigger* animation = wall.ColorChangeAnimation.Get()) {
                animation->TriggerAnimation();
            }
        }
        // The outline takes the hue at zero alpha, so setting it does not make it visible.
        if (Engine::SpriteRenderer* outline = wall.OutlineSprite.Get()) {
            outline->SetColor({color.r, color.g, color.b, 0.0f});
        }
    }
}

// Finds the wall by comparing scene objects. A contact with anything else, such as another ball,
// or with a broken wall falls through the loop without effect.
void Level125::OnBallCollision(BallData& ball, Engine::Collider2D& other) {
    if (_isReseting || _isLevelCompleted) {
        return;
    }
    for (WallData& wall : _walls) {
        const Tools::TriggerEmitter* emitter = wall.TriggerEmitter.Get();
        if (!wall.IsBroken && emitter != nullptr && &emitter->GetSceneObject() == &other.GetSceneObject()) {
            CheckColorMatch(ball, wall);
            return;
        }
    }
}

void Level125::CheckColorMatch(BallData& ball, WallData& wall) {
    const Engine::SpriteRenderer* ballSprite = ball.BallSprite.Get();
    Engine::SpriteRenderer* wallSprite = wall.WallSprite.Get();
    if (ballSprite == nullptr || wallSprite == nullptr) {
        return;
    }
    // The wall's present colour counts, not the one it is fading to: a touch during the 0.25 s
    // fade is judged on the mixture.
    if (IsColorApproximate(ballSprite->GetColor(), wallSprite->GetColor())) {
        BreakWallAndBall(ball, wall);
        if (Tools::Dragger* dragger = ball.Dragger.Get()) {
            dragger->CancelDrag(false);
        }
        return;
    }
    // Raised before the drag is cancelled, so OnBallDragEnd and further contacts do nothing until
    // ResetLevel clears it.
    _isReseting = true;
    Kit::PlaySoundOnce(wrongColorSFX);
    PlayHaptic(HapticPresetType::Warning);
    Engine::TransformTweens::ShakePosition(wallSprite->GetSceneObject().GetTransform(), SHAKE_SECONDS,
                                           SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS, false, true);
    if (Tools::Dragger* dragger = ball.Dragger.Get()) {
        dragger->CancelDrag(true);
    }
    ExtensionMethods::WaitAndDo(*this, _failResetDelay, [this] { ResetLevel(); });
}

void Level125::BreakWallAndBall(BallData& ball, WallData& wall) {
    if (wall.IsBroken) {
        return;
    }
    Kit::PlaySoundOnce(wallBreakSFX);
    PlayHaptic(HapticPresetType::MediumImpact);
    // Set first, since this flag takes the wall out of later colour changes and contacts.
    wall.IsBroken = true;
    ++_brokenWallsCount;
    wall.SetVisualAndPhysics(false);
    Play(wall.ExploveParticle.Get());
    if (Tools::Dragger* dragger = ball.Dragger.Get()) {
        dragger->SetEnabled(false);
    }
    ball.SetVisualAndPhysics(false);
    Play(ball.ExploveParticle.Get());
    if (AnimationTrigger* outline = ball.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    // Walls decide the win, not balls: with three walls the third break completes the level.
    if (_brokenWallsCount >= static_cast<int>(_walls.size()) && !_isLevelCompleted) {
        _isLevelCompleted = true;
        Win(_winColorChangeDelay, _winDelay);
    }
}

void Level125::ResetLevel() {
    _isReseting = false;
    _isLevelCompleted = false;
    // Makes the next reading seed the filter again, so a pose changed during the reset is not
    // taken for a turn. _nextChangeTime is kept, so a running cooldown carries on.
    _hasAccelerationSample = false;
    _currentColorIndex = -1;
    _brokenWallsCount = 0;
    _smoothedAcceleration = glm::vec3(0.0f);
    _previousAcceleration = glm::vec3(0.0f);
    for (WallData& wall : _walls) {
        wall.IsBroken = false;
        wall.SetVisualAndPhysics(true);
        if (Engine::SpriteRenderer* sprite = wall.WallSprite.Get()) {
            // The fade has to stop before the colour is set, or it would paint over it.
            Engine::Tweens::Kill(*sprite);
            sprite->SetColor(defaultColor);
            sprite->GetSceneObject().GetTransform().SetLocalScale(_wallDefaultScale);
        }
    }
    for (BallData& ball : _balls) {
        ball.SetVisualAndPhysics(true);
        if (Engine::SpriteRenderer* sprite = ball.BallSprite.Get()) {
            Engine::Tweens::Kill(*sprite);
        }
        if (Tools::Dragger* dragger = ball.Dragger.Get()) {
            dragger->SetEnabled(true);
            dragger->ResetPosition();
        }
    }
    // Needs the broken flags and the index cleared above: it then reaches every wall that has a
    // sprite and gives the bursts the default colour again.
    UpdateWallColors();
}

void Level125::OnBallDragEnd(BallData& ball) {
    if (_isReseting || _isLevelCompleted) {
        return;
    }
    if (Tools::Dragger* dragger = ball.Dragger.Get()) {
        dragger->ResetPosition();
    }
}

}  // namespace Plumwick::Levels
