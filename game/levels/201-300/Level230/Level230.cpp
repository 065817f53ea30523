/*
 * Turns the selected part as the phone turns, and sends a tapped ball up until it has climbed its
 * full run or entered a trigger. Start subscribes the taps and the trigger; after that Update
 * applies the sensor reading to the part and watches the ball's height, while FixedUpdate keeps
 * the ball at speed. _ballMoving ties the tap, the climb and the reset together, and _won, once
 * set, stops the turning, later taps and later resets.
 */
#include "game/levels/201-300/Level230/Level230.h"

#include <algorithm>
#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/device/Gyroscope.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/readers/ScreenTurnRate.h"
#include "game/levels/kit/readers/SensorInputMode.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// The two defaults, for a colour text that is empty or does not parse.
const Engine::Color NORMAL_FALLBACK{0.80784315f, 0.27058825f, 0.5137255f, 1.0f};
// The same shade as the default _selectedHex, #FF8DBB: its 8D is 141, and 141 / 255 gives
// 0.5529412.
const Engine::Color SELECTED_FALLBACK{1.0f, 0.5529412f, 0.73333335f, 1.0f};
constexpr float FIRST_SELECT_DELAY = 0.5f;
// Above the start by this much, the ball is on its way out.
constexpr float TELEPORT_HEIGHT = 5.0f;
constexpr float RESET_SECONDS = 1.0f;

Engine::Color ParseColorOrFallback(const std::string& hex, const Engine::Color& fallback) {
    return Engine::Mathf::ParseHtmlColor(hex).value_or(fallback);
}

}  // namespace

// Takes the shortest of the three lists, so an index below the count is valid in each of them:
// sizes 3, 3 and 2 give 2. Entries may still be null, which is why callers test Get() before use.
int Level230::PartCount() const {
    return static_cast<int>(std::min({_selectTouchers.size(), _selectRoots.size(), _selectRenderers.size()}));
}

void Level230::Start() {
    _normalColor = ParseColorOrFallback(_normalHex, NORMAL_FALLBACK);
    _selectedColor = ParseColorOrFallback(_selectedHex, SELECTED_FALLBACK);
    for (int i = 0; i < PartCount(); ++i) {
        // i is captured by value, so each handler keeps its own part number after the loop has
        // moved on.
        if (Tools::Toucher* toucher = _selectTouchers[static_cast<size_t>(i)].Get()) {
            toucher->onClick.Subscribe([this, i] { Select(i); });
        }
    }
    // _selectedIndex is already 0 before this fires, so the first part can be turned at once; the
    // delayed call adds the highlight, the sound and the haptic.
    ExtensionMethods::WaitAndDo(*this, FIRST_SELECT_DELAY, [this] { Select(0); });
    InitInput();
    // With the default run of 10 units in 1.2 seconds the speed is about 8.33 units per second,
    // and a start at y = -3.9 gives a target of 6.1. An accepted tap works out all three again.
    // _ballMoveDuration is the divisor, so it must not be zero.
    if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
        _ballStartPos = ball->GetTransform().Position();
        _ballTargetY = _ballStartPos.y + _ballMoveUpUnits;
        _ballSpeed = _ballMoveUpUnits / _ballMoveDuration;
    }
    if (Tools::Toucher* toucher = _ballToucher.Get()) {
        toucher->onClick.Subscribe(*this, &Level230::OnBallClicked);
    }
    // Whatever collider enters counts as a hit, since the handler ignores its argument.
    if (Tools::TriggerEmitter* trigger = _ballTrigger.Get()) {
        trigger->onTriggerEnter2D.Subscribe([this](Engine::Collider2D&) { ResetBall(); });
    }
}

// Auto and Gyroscope give the same answer: the gyroscope where it is supported, otherwise the
// accelerometer. InitInput does not call this; it stores the answer of
// Tools::ResolveSensorInputMode.
Level230::RotationInputMode Level230::ResolveInputMode() const {
    if (_inputMode != RotationInputMode::Accelerometer && Engine::Gyroscope::IsSupported()) {
        return RotationInputMode::Gyroscope;
    }
    return RotationInputMode::Accelerometer;
}

void Level230::InitInput() {
    _resolvedInputMode = Tools::ResolveSensorInputMode(_inputMode);
    _accelerationState = {};
}

// The sound and haptic come before the count check, so they are requested even when there are no
// parts to select.
void Level230::Select(int index) {
    Kit::PlaySoundOnce(dingSmall);
    PlayHaptic(HapticPresetType::LightImpact);
    const int count = PartCount();
    if (count < 1) {
        return;
    }
    // Has to follow the count check: with no parts the upper bound would be -1, below the lower
    // one, and std::clamp is undefined for that.
    index = std::clamp(index, 0, count - 1);
    // The old part is repainted before the new one. Picking the same part again paints it normal
    // and then selected, so it ends highlighted; the other order would lose the highlight.
    if (Engine::SpriteRenderer* previous = _selectRenderers[static_cast<size_t>(_selectedIndex)].Get()) {
        previous->SetColor(_normalColor);
    }
    _selectedIndex = index;
    if (Engine::SpriteRenderer* selected = _selectRenderers[static_cast<size_t>(index)].Get()) {
        selected->SetColor(_selectedColor);
    }
    if (Engine::SceneObject* root = _selectRoots[static_cast<size_t>(index)].Get()) {
        // Turning adds to this stored angle and writes the sum back, so it has to start from where
        // the part stands now. Otherwise a part at 180 degrees, picked after one at 30, would jump
        // to about 30 on the next turn.
        _selectedAngleDeg = root->GetTransform().EulerAngles().z;
    }
}

void Level230::Update() {
    if (_won) {
        return;
    }
    RotateSelectedFromInput();
    if (_ballMoving) {
        CheckBallReached();
    }
}

void Level230::FixedUpdate() {
    if (!_ballMoving || _won) {
        return;
    }
    if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
        // Written again on each physics step of the climb, with x held at 0, so the path stays
        // vertical at _ballSpeed.
        ball->SetVelocity({0.0f, _ballSpeed});
    }
}

float Level230::ReadAngularSpeedDegPerSecFromInput() {
    // The settings in their declared order: sensitivity, smoothing, dead zone, flat-phone limit.
    const Tools::GravityAngleRateSettings settings{_accelerometerSensitivity, _accelerometerSmoothing,
                                                   _accelerometerDeadZoneDegPerSec,
                                                   _accelerometerMinPlaneMagnitude};
    // The first argument is true for Gyroscope alone. _accelerationState belongs to the level and
    // goes along on every call, so a reading can build on earlier ones.
    return Tools::ScreenTurnRateDegPerSec(_resolvedInputMode == RotationInputMode::Gyroscope,
                                          _gyroSensitivity, _accelerationState, settings);
}

void Level230::RotateSelectedFromInput() {
    const float speed = ReadAngularSpeedDegPerSecFromInput();
    // Compared without its sign, so slow turns either way are dropped: at the default 0.05 a speed
    // of -0.04 leaves the angle alone.
    if (std::abs(speed) < _minAngularSpeedToRotate) {
        return;
    }
    // Speed times frame time keeps the turn independent of the frame rate: 120 degrees per second
    // over a 0.02 second frame adds 2.4 degrees.
    _selectedAngleDeg += Engine::Time::DeltaTime() * (_invertGyroDirection ? -speed : speed);
    // _selectedIndex is 0 even when the list of roots is empty, so it has to be checked before it
    // is used.
    if (_selectedIndex < 0 || _selectedIndex >= static_cast<int>(_selectRoots.size())) {
        return;
    }
    if (Engine::SceneObject* root = _selectRoots[static_cast<size_t>(_selectedIndex)].Get()) {
        root->GetTransform().SetEulerAngles({0.0f, 0.0f, _selectedAngleDeg});
    }
}

// Heights are measured from the start stored at the tap. From y = -3.9 with the default run, the
// teleport effect begins at 1.1 and the win comes at 6.1, about 0.6 and 1.2 seconds into the
// climb.
void Level230::CheckBallReached() {
    Engine::Rigidbody2D* ball = _ballRb.Get();
    if (ball == nullptr) {
        return;
    }
    const float y = ball->GetTransform().Position().y;
    if (y >= _ballStartPos.y + TELEPORT_HEIGHT) {
        // Every frame up here, as designed; the sound group's voice cap keeps it in bounds.
        Kit::PlaySoundOnce(teleport);
        PlayHaptic(HapticPresetType::Success);
    }
    // At or above, because the ball may pass the target between two frames. Clearing _ballMoving
    // keeps FixedUpdate from setting the speed again, and _won keeps Win from being called twice.
    if (y >= _ballTargetY) {
        _ballMoving = false;
        ball->SetVelocity({0.0f, 0.0f});
        _won = true;
        Win(0.5f, 2.0f);
    }
}

void Level230::OnBallClicked() {
    Engine::Rigidbody2D* ball = _ballRb.Get();
    if (_won || _ballMoving || ball == nullptr) {
        return;
    }
    // The start is taken anew at every accepted tap, so the ball must be in its place here.
    // ResetBall sees to that by keeping the toucher inactive on the way back; a tap halfway would
    // make that point the new start.
    _ballStartPos = ball->GetTransform().Position();
    _ballTargetY = _ballStartPos.y + _ballMoveUpUnits;
    _ballSpeed = _ballMoveUpUnits / _ballMoveDuration;
    _ballMoving = true;
    ball->SetVelocity({0.0f, _ballSpeed});
}

void Level230::ResetBall() {
    if (_won) {
        return;
    }
    Kit::PlaySoundOnce(thudPlace);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (Tools::TraceMaker* trace = _ballTrace.Get()) {
        trace->Deactivate();
    }
    if (Tools::Toucher* toucher = _ballToucher.Get()) {
        toucher->isActive = false;
    }
    // Without this FixedUpdate would keep pushing the ball upwards against the tween below.
    _ballMoving = false;
    Engine::Rigidbody2D* ball = _ballRb.Get();
    if (ball == nullptr) {
        return;
    }
    if (auto* animation = ball->GetSceneObject().GetComponentInChildren<AnimationTrigger>()) {
        animation->TriggerAnimation();
    }
    ball->SetVelocity({0.0f, 0.0f});
    ball->SetAngularVelocity(0.0f);
    Engine::Transform& transform = ball->GetTransform();
    Engine::TransformTweens::LocalMove(transform, _ballStartPos, RESET_SECONDS)
        .SetTarget(transform)
        .OnComplete([this] {
            // Taps and trace come back once the ball has arrived, RESET_SECONDS after the tween
            // began.
            if (Tools::Toucher* toucher = _ballToucher.Get()) {
                toucher->isActive = true;
            }
            if (Tools::TraceMaker* trace = _ballTrace.Get()) {
                trace->Activate();
            }
        });
}

}  // namespace Plumwick::Levels
