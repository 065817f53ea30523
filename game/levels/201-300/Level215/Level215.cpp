/*
 * Turns the AR camera's height above a baseline into a lift from 0 to 1 and places the ball by it,
 * and the box too once the two have locked. Start records both rest positions and starts a
 * coroutine that polls for tracking; until that has stored the baseline, Update returns early.
 * Lock and win are both decided in Update, which stops moving things once the level is completed.
 */
#include "game/levels/201-300/Level215/Level215.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/device/ArSession.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float POLL_SECONDS = 0.1f;
// The lift left at which the lowered phone counts as back at its start.
constexpr float BACK_DOWN = 0.02f;

}  // namespace

void Level215::Start() {
    // The scene's AR session runs while the level is open.
    Engine::ArSession::SetEnabled(true);
    if (Engine::SceneObject* ball = _ball.Get()) {
        _ballStartPos = ball->GetTransform().Position();
    }
    if (Engine::SceneObject* box = _box.Get()) {
        _boxStartPos = box->GetTransform().Position();
    }
    StartCoroutine(InitializeAR());
}

Engine::Routine Level215::InitializeAR() {
    while (Engine::ArSession::State() != Engine::ArSessionState::SessionTracking) {
        co_yield Engine::Wait::Seconds(POLL_SECONDS);
    }
    // The baseline is the camera's height at the first check that finds tracking.
    if (const auto camera = Engine::ArSession::CameraPosition()) {
        _startCameraY = camera->y;
        _isTracking = true;
    }
}

void Level215::Update() {
    if (!_isTracking || _isLevelCompleted) {
        return;
    }
    const auto camera = Engine::ArSession::CameraPosition();
    Engine::SceneObject* ball = _ball.Get();
    if (!camera || ball == nullptr) {
        return;
    }
    // With a baseline of 1.2 and a camera at 1.275 the lift is 0.075 / 0.15 = 0.5. The clamp holds
    // the ball at its start below the baseline and at the box's height above the full lift.
    const float lift = std::clamp((camera->y - _startCameraY) / _requiredLiftDistance, 0.0f, 1.0f);
    const float y = _ballStartPos.y + (_boxStartPos.y - _ballStartPos.y) * lift;
    ball->GetTransform().SetPosition({_ballStartPos.x, y, _ballStartPos.z});
    if (!_isAttached) {
        if (lift >= 1.0f) {
            AttachToBox();
        }
        // The box starts following one frame after the lock; at lift 1 the ball's y is the box's
        // own, so neither jumps.
        return;
    }
    if (Engine::SceneObject* box = _box.Get()) {
        box->GetTransform().SetPosition({_boxStartPos.x, y, _boxStartPos.z});
    }
    // Reached only while attached, so lowering the phone before the lock cannot win.
    if (lift <= BACK_DOWN) {
        CompleteLevel();
    }
}

void Level215::AttachToBox() {
    Kit::PlaySoundOnce(attachSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    _isAttached = true;
    TriggerOutlines();
}

void Level215::CompleteLevel() {
    _isLevelCompleted = true;
    Engine::ArSession::SetEnabled(false);
    TriggerOutlines();
    Win(1.0f, 2.5f);
}

void Level215::TriggerOutlines() {
    for (AnimationTrigger* outline : {_ballOutlineAnimation.Get(), _boxOutlineAnimation.Get()}) {
        if (outline != nullptr) {
            outline->TriggerAnimation();
        }
    }
}

void Level215::OnDestroy() {
    // Covers leaving the level early; after a win CompleteLevel has already switched the session
    // off.
    if (Engine::ArSession::IsEnabled()) {
        Engine::ArSession::Reset();
        // The session belongs to the level's scene and goes with it.
        Engine::ArSession::SetEnabled(false);
    }
}

}  // namespace Plumwick::Levels
