/*
 * Runs a tilt maze on three flags: waiting, dead and finished. Start records the starting layout,
 * resets the level and subscribes to the ball's events; FixedUpdate then holds the ball until the
 * phone tilts far enough from a sampled pose. Trigger events collect items, and collisions lead to
 * death or, with enough items, to the broken door and the win. Death schedules a respawn that goes
 * through the same reset as Start, so whatever play changes in the maze has to be restored there.
 */
#include "game/levels/201-300/Level210/Level210.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/device/Accelerometer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/BallShatter.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/readers/TiltRelease.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr glm::vec2 BREAK_VELOCITY{0.0f, 1.5f};
constexpr glm::vec2 LAUNCH_VELOCITY{0.0f, 4.0f};
// The two delays are nested, so the launch comes 0.5 + 0.75 = 1.25 s after the door breaks.
constexpr float OUTLINE_AFTER_BREAK_SECONDS = 0.5f;
constexpr float LAUNCH_AFTER_OUTLINE_SECONDS = 0.75f;

}  // namespace

bool Level210::ReleasesTheBall(const glm::vec3& now, const glm::vec3& calibration, float threshold) {
    return Kit::TiltMovedFrom(now, calibration, threshold);
}

void Level210::Start() {
    if (::GyroBasedMovement* movement = _ballMovement.Get()) {
        _ballRb = movement->GetComponent<Engine::Rigidbody2D>();
        _initialScale = movement->GetTransform().LocalScale();
    }
    // Keeps the layout for later resets. An empty reference is skipped here and in the reset, so
    // the two loops cover the same items.
    for (const Engine::Ref<Engine::SceneObject>& ref : _collectibles) {
        if (const Engine::SceneObject* item = ref.Get()) {
            _collectibleInitialScales[item] = item->GetTransform().LocalScale();
            _collectibleInitialPositions[item] = item->GetTransform().Position();
        }
    }
    // Must follow the recording above. The reset reads the maps with operator[], which would
    // insert zero vectors for unknown items and so move them to the origin at scale zero.
    ResetLevelState();
    // Subscribed here and not in the reset, which runs again after each death and would add a
    // second handler.
    if (::GyroBasedMovement* movement = _ballMovement.Get()) {
        Listen(movement->onCollisionEnter2D, &Level210::HandleCollision);
    }
    if (Tools::TriggerEmitter* emitter = _triggerEmitter.Get()) {
        Listen(emitter->onTriggerEnter2D, &Level210::OnTriggerenter);
    }
}

void Level210::SetMovementEnabled(bool enabled) {
    if (::GyroBasedMovement* movement = _ballMovement.Get()) {
        movement->SetEnabled(enabled);
    }
}

void Level210::SetBallVelocity(const glm::vec2& velocity) {
    if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
        ball->SetVelocity(velocity);
    }
}

void Level210::TriggerOutline() {
    if (AnimationTrigger* outline = _outlineEffect.Get()) {
        outline->TriggerAnimation();
    }
}

void Level210::ResetLevelState() {
    if (::GyroBasedMovement* movement = _ballMovement.Get()) {
        // Stops a growth tween still in progress, which would otherwise go on writing over the
        // restored scale.
        Engine::Tweens::Kill(movement->GetTransform());
        movement->GetTransform().SetLocalScale(_initialScale);
    }
    _collectedCount = 0;
    for (const Engine::Ref<Engine::SceneObject>& ref : _collectibles) {
        Engine::SceneObject* item = ref.Get();
        if (item == nullptr) {
            continue;
        }
        // An item may still be flying to the ball when the ball dies, so its tweens end before its
        // place and size are put back.
        Engine::Tweens::Kill(item->GetTransform());
        item->SetActive(true);
        item->GetTransform().SetPosition(_collectibleInitialPositions[item]);
        item->GetTransform().SetLocalScale(_collectibleInitialScales[item]);
        // CollectItem switched the collider off. Activating the object does not undo that, and the
        // item could not be eaten again.
        if (Engine::Collider2D* collider = item->GetComponent<Engine::Collider2D>()) {
            collider->SetEnabled(true);
        }
    }
    if (Engine::SceneObject* door = _purpleDoorObject.Get()) {
        door->SetActive(true);
    }
    SetMovementEnabled(false);
    SetBallVelocity({0.0f, 0.0f});
    _isWaitingForUserAction = true;
    ExtensionMethods::WaitAndDo(*this, CALIBRATION_DELAY_SECONDS, [this] { InitiateStableWait(); });
}

// Takes the current reading as the neutral pose, so the player may hold the phone at whatever
// angle is comfortable. The ball is stopped first and stays held until a later reading differs
// enough.
void Level210::InitiateStableWait() {
    _isWaitingForUserAction = true;
    SetMovementEnabled(false);
    SetBallVelocity({0.0f, 0.0f});
    _calibrationTilt = Engine::Accelerometer::Acceleration();
}

void Level210::FixedUpdate() {
    if (!_isWaitingForUserAction) {
        return;
    }
    // Cleared on each physics step while waiting, so that gravity or a push cannot build up speed
    // before the release.
    SetBallVelocity({0.0f, 0.0f});
    // With a neutral reading of (0, 0, -1) and the threshold of 0.15, a lean of 0.1 on x keeps the
    // ball held and one of 0.2 frees it.
    if (ReleasesTheBall(Engine::Accelerometer::Acceleration(), _calibrationTilt, _startMovementThreshold)) {
        _isWaitingForUserAction = false;
        SetMovementEnabled(true);
    }
}

void Level210::OnTriggerenter(Engine::Collider2D& other) {
    // An empty tag means that nothing counts as an item, so it is tested before the comparison.
    if (_isLevelFinished || _isDead || _collectibleTag.empty() ||
        !other.GetSceneObject().CompareTag(_collectibleTag)) {
        return;
    }
    CollectItem(other.GetSceneObject());
}

void Level210::CollectItem(Engine::SceneObject& item) {
    Kit::PlaySoundOnce(eatSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    // Switched off at once, not when the shrinking ends, so that a second contact within those 0.2
    // s cannot count the same item twice.
    if (Engine::Collider2D* collider = item.GetComponent<Engine::Collider2D>()) {
        collider->SetEnabled(false);
    }
    // Counted before the animation, so the door already accepts the ball while the last item is
    // still shrinking.
    ++_collectedCount;
    ::GyroBasedMovement* movement = _ballMovement.Get();
    if (movement == nullptr) {
        return;
    }
    Engine::Transform& itemTransform = item.GetTransform();
    // The target is the ball's position at the moment of contact; the item does not follow a ball
    // that rolls on.
    Engine::TransformTweens::Move(itemTransform, movement->GetTransform().Position(), EAT_SECONDS)
        .SetEase(Engine::Ease::Linear);
    Engine::SceneObject* eaten = &item;
    Engine::TransformTweens::Scale(itemTransform, 0.0f, EAT_SECONDS)
        .SetEase(Engine::Ease::InBack)
        .OnComplete([this, eaten] {
            eaten->SetActive(false);
            if (::GyroBasedMovement* ball = _ballMovement.Get()) {
                Engine::Transform& ballTransform = ball->GetTransform();
                // Multiplies the scale the ball has when the item is gone, so growth builds up
                // from item to item.
                Engine::TransformTweens::Scale(ballTransform, ballTransform.LocalScale() * GROW_FACTOR,
                                               EAT_SECONDS)
                    .SetEase(Engine::Ease::OutBounce);
            }
            TriggerOutline();
        });
}

void Level210::HandleCollision(Engine::Collider2D& other) {
    if (_isLevelFinished || _isDead) {
        return;
    }
    const Engine::SceneObject& hit = other.GetSceneObject();
    if (!_wallTag.empty() && hit.CompareTag(_wallTag)) {
        HandleDeath();
    } else if (!_doorTag.empty() && hit.CompareTag(_doorTag)) {
        // With a count of 2 the door kills like a wall; with 3 it breaks.
        if (_collectedCount >= _targetCount) {
            BreakDoorAndWin();
        } else {
            HandleDeath();
        }
    }
}

void Level210::StopBallAndItemTweens() {
    if (::GyroBasedMovement* movement = _ballMovement.Get()) {
        Engine::Tweens::Kill(movement->GetTransform());
    }
    for (const Engine::Ref<Engine::SceneObject>& ref : _collectibles) {
        if (Engine::SceneObject* item = ref.Get()) {
            Engine::Tweens::Kill(item->GetTransform());
        }
    }
}

void Level210::HandleDeath() {
    if (_isDead) {
        return;
    }
    // Set before the effects, so further contacts while the ball lies shattered neither replay
    // them nor schedule another respawn.
    _isDead = true;
    Kit::PlaySoundOnce(explodeSFX);
    PlayHaptic(HapticPresetType::Failure);
    if (Tools::TraceMaker* trace = _traceMaker.Get()) {
        trace->Deactivate();
        trace->DisableAllTraces();
    }
    // Done before the shatter, so no growth or eating tween keeps changing objects while the ball
    // is gone.
    StopBallAndItemTweens();
    SetMovementEnabled(false);
    Kit::ShatterBall(_ballRb.Get(), _ballSprite.Get(), _shatterEffect.Get());
    ExtensionMethods::WaitAndDo(*this, RESPAWN_SECONDS, [this] { RespawnBall(); });
}

void Level210::RespawnBall() {
    if (_isLevelFinished) {
        return;
    }
    Kit::RespawnBallAt(_ballRb.Get(), _ballSprite.Get(), _spawnPoint.Get());
    _isDead = false;
    TriggerOutline();
    ResetLevelState();
    // The trace comes back on after the ball has been moved to the spawn point and the maze reset.
    if (Tools::TraceMaker* trace = _traceMaker.Get()) {
        trace->Activate();
    }
    // The reset merely schedules a sample, so this one supplies a neutral pose at once. The
    // scheduled call replaces it 0.25 s later.
    InitiateStableWait();
}

void Level210::BreakDoorAndWin() {
    if (_isLevelFinished) {
        return;
    }
    // From here on collisions, pickups and a pending respawn are ignored, so the ball can touch
    // walls on its way out without dying.
    _isLevelFinished = true;
    Kit::PlaySoundOnce(breakDoorSFX);
    PlayHaptic(HapticPresetType::Warning);
    if (Engine::SceneObject* door = _purpleDoorObject.Get()) {
        door->SetActive(false);
    }
    if (Engine::SceneObject* pieces = _purpleDoorBreakParent.Get()) {
        pieces->SetActive(true);
    }
    for (const Engine::Ref<AnimationTrigger>& ref : _breakAnimationTriggers) {
        if (AnimationTrigger* piece = ref.Get()) {
            piece->TriggerAnimation();
        }
    }
    // Steering goes off first, so the set velocities carry the ball and tilt no longer does.
    // FixedUpdate leaves them alone too, since waiting ended when the ball was released.
    SetMovementEnabled(false);
    SetBallVelocity(BREAK_VELOCITY);
    ExtensionMethods::WaitAndDo(*this, OUTLINE_AFTER_BREAK_SECONDS, [this] {
        TriggerOutline();
        ExtensionMethods::WaitAndDo(*this, LAUNCH_AFTER_OUTLINE_SECONDS, [this] {
            Kit::PlaySoundOnce(launchSFX);
            PlayHaptic(HapticPresetType::Success);
            SetBallVelocity(LAUNCH_VELOCITY);
            Win(1.0f, 3.0f);
        });
    });
}

}  // namespace Plumwick::Levels
