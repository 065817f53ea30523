/*
 * Turns drags of three invisible handles into angles round their orbit centres, counts full turns,
 * and ends in a win or in a fall and a fresh start. OnDrag passes the handle's angle to
 * FollowAngle; a finished turn goes on to CheckBallCompletion and CheckWinCondition, and a turn
 * beyond the target goes to TriggerFail. Update places the balls from their current angles. The
 * flag isFailing closes Update and the drag handlers from TriggerFail until ResetLevel, which the
 * fail sequence calls at its end.
 */
#include "game/levels/101-200/Level146/Level146.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/scalar_constants.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SpriteAlpha.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

using Kit::SetAlpha;

// Angles run counter-clockwise from the right-hand side, as atan2 gives them, so a quarter turn is
// straight up.
constexpr float TOP = glm::half_pi<float>();
constexpr float FULL_TURN = glm::two_pi<float>();
constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

void Play(const Engine::Ref<AnimationTrigger>& trigger) {
    if (AnimationTrigger* animation = trigger.Get()) {
        animation->TriggerAnimation();
    }
}

}  // namespace

void Level146::Orbit::Initialize(float radius) {
    circumference = radius * FULL_TURN;
}

void Level146::Ball::Initialize() {
    isCompleted = false;
    currentAngle = TOP;
    lastAngle = TOP;
    completedTurns = 0;
    signedAngleTraveled = 0.0f;
    // The counters above are reset even without a root, so a bare Ball can be used on its own.
    if (const Engine::Transform* transform = root.Get()) {
        startPosition = transform->Position();
        spriteRenderer = transform->GetSceneObject().GetComponent<Engine::SpriteRenderer>();
    }
}

// Needed because atan2 jumps from 180 to -180 on the left side. From 170 to -170 the raw step is
// -340, which wraps to 20; the other way 340 becomes -20. Exactly 180 stays positive. The clamp
// keeps rounding from leaving the range.
float Level146::Ball::StepDegrees(float fromAngle, float toAngle) {
    float step = glm::degrees(toAngle) - glm::degrees(fromAngle);
    step = std::clamp(step - std::floor(step / 360.0f) * 360.0f, 0.0f, 360.0f);
    return step > 180.0f ? step - 360.0f : step;
}

// Steps carry a sign, so going back undoes travel and a turn counts in either direction. From the
// top, fingers at 180, -90, 0, 80 and 100 degrees add up to 370, which counts one turn. The last
// angle is then set to the top, not to the finger, so a finger moving on to 120 gives 30 degrees
// of new travel.
bool Level146::Ball::FollowAngle(float angle) {
    currentAngle = angle;
    signedAngleTraveled += glm::radians(StepDegrees(lastAngle, angle));
    lastAngle = angle;
    if (std::abs(signedAngleTraveled) < FULL_TURN) {
        return false;
    }
    ++completedTurns;
    currentAngle = TOP;
    lastAngle = TOP;
    signedAngleTraveled = 0.0f;
    return true;
}

void Level146::Start() {
    if (const Engine::Transform* left = leftBall.root.Get()) {
        // ResetLevel puts all three balls and their handles at this one local position, so every
        // orbit must start its ball and handle at the same offset as the left one.
        ballInitialLocalPosition = left->LocalPosition();
    }
    for (Ball* ball : Balls()) {
        ball->orbit.Initialize(orbitRadius);
        ball->Initialize();
        if (Tools::Dragger* dragger = ball->orbit.invisibleDragger.Get()) {
            // The callbacks hold a pointer to a ball that is a member of this component, so they
            // are valid only as long as the component is.
            dragger->onDrag.Subscribe([this, ball] { OnDrag(*ball); });
            dragger->onDragEnded.Subscribe([this, ball] { OnDragEnd(*ball); });
        }
    }
}

void Level146::Update() {
    // During a failure the fall tween moves the same roots, and writing the orbit position here
    // would pull the balls back every frame.
    if (IsOver() || isFailing) {
        return;
    }
    for (Ball* ball : Balls()) {
        UpdateBallPosition(*ball);
    }
}

void Level146::UpdateBallPosition(Ball& ball) const {
    Engine::Transform* root = ball.root.Get();
    const Engine::Transform* center = ball.orbit.center.Get();
    if (root == nullptr || center == nullptr) {
        return;
    }
    const glm::vec3 c = center->Position();
    root->SetPosition({c.x + std::cos(ball.currentAngle) * orbitRadius,
                       c.y + std::sin(ball.currentAngle) * orbitRadius, c.z});
}

void Level146::OnDrag(Ball& ball) {
    // Input waits out a failure as well as the win.
    if (IsOver() || isFailing) {
        return;
    }
    const Tools::Dragger* dragger = ball.orbit.invisibleDragger.Get();
    const Engine::Transform* center = ball.orbit.center.Get();
    if (dragger == nullptr || center == nullptr) {
        return;
    }
    const glm::vec3 d = dragger->GetTransform().Position() - center->Position();
    const float length = glm::length(d);
    // A handle right on the centre has no direction, and dividing by its length would give NaN.
    // The zero vector makes atan2 return 0 instead.
    const glm::vec3 direction = length > MIN_DIRECTION_LENGTH ? d / length : glm::vec3(0.0f);
    if (ball.FollowAngle(std::atan2(direction.y, direction.x))) {
        // FollowAngle has just set the angle to the top, so the ball jumps there at once without
        // waiting for Update.
        UpdateBallPosition(ball);
        PlayHaptic(HapticPresetType::SoftImpact);
        Play(ball.outlineTrigger);
        CheckBallCompletion(ball);
    }
    // With a target of 1, the first turn gives 0 and play goes on; the second gives 1 and fails.
    if (ball.completedTurns - ball.targetTurns >= 1) {
        TriggerFail();
    }
}

void Level146::OnDragEnd(Ball& ball) {
    // The reset puts the handles back; a fallen ball is not pulled up to its orbit.
    if (IsOver() || isFailing) {
        return;
    }
    // The ball is placed first because the handle's return point is read from it. With the handle
    // back on the ball, the next drag starts at the ball's angle, and the travelled angle carries
    // over.
    UpdateBallPosition(ball);
    Tools::Dragger* dragger = ball.orbit.invisibleDragger.Get();
    const Engine::Transform* root = ball.root.Get();
    if (dragger == nullptr || root == nullptr) {
        return;
    }
    dragger->UpdateAutoResetPosition(root->Position());
    dragger->ResetPosition();
}

void Level146::CheckBallCompletion(Ball& ball) {
    // The second check keeps a ball that is already done from completing again on a further turn.
    if (ball.completedTurns < ball.targetTurns || ball.isCompleted) {
        return;
    }
    ball.isCompleted = true;
    Play(ball.outlineTrigger);
    CheckWinCondition();
}

void Level146::CheckWinCondition() {
    const std::array<Ball*, 3> balls = Balls();
    if (!std::all_of(balls.begin(), balls.end(), [](const Ball* ball) { return ball->isCompleted; })) {
        return;
    }
    for (Ball* ball : balls) {
        Play(ball->outlineTrigger);
    }
    Win(0.5f, 2.0f);
}

void Level146::TriggerFail() {
    if (IsOver() || isFailing) {
        return;
    }
    Kit::PlaySoundOnce(dropSFX);
    PlayHaptic(HapticPresetType::Failure);
    // Set before the drags are cancelled, so that OnDragEnd would return early if cancelling
    // raised its event.
    isFailing = true;
    for (Ball* ball : Balls()) {
        if (Tools::Dragger* dragger = ball->orbit.invisibleDragger.Get()) {
            dragger->CancelDrag(false);
        }
    }
    SetTracesEnabled(true);
    // The falls and fades are joined and run side by side; the wait and the reset follow them.
    // With the default durations that is 1 second of falling and 1 of waiting, so the reset comes
    // 2 seconds after the failure.
    Engine::Sequence fall = Engine::Tweens::CreateSequence();
    for (Ball* ball : Balls()) {
        if (Engine::Transform* root = ball->root.Get()) {
            fall.Join(Engine::TransformTweens::Move(
                          *root, root->Position() - glm::vec3(0.0f, failMoveDistance, 0.0f), failMoveDuration)
                          .SetEase(Engine::Ease::InQuad));
        }
        if (Engine::SpriteRenderer* sprite = ball->spriteRenderer.Get()) {
            fall.Join(Engine::RendererTweens::Fade(*sprite, 0.0f, failMoveDuration));
        }
    }
    _failSequence = fall.AppendInterval(resetWaitDuration).AppendCallback([this] { ResetLevel(); });
    // It ends with the level's scene, however the level closes.
    _failSequence.SetTarget(GetTransform());
}

void Level146::ResetLevel() {
    for (Ball* ball : Balls()) {
        // Sets the angle back to the top, so the first Update after the reset agrees with the
        // position written below.
        ball->Initialize();
        if (Engine::Transform* root = ball->root.Get()) {
            root->SetLocalPosition(ballInitialLocalPosition);
        }
        if (Tools::Dragger* dragger = ball->orbit.invisibleDragger.Get()) {
            dragger->GetTransform().SetLocalPosition(ballInitialLocalPosition);
            // The return point in the dragger's own space: where it now stands.
            dragger->UpdateAutoResetPosition();
        }
        if (Engine::SpriteRenderer* sprite = ball->spriteRenderer.Get()) {
            // Starts the fade-in from nothing. The drag handlers open again as soon as this method
            // ends, while the balls are still fading in.
            SetAlpha(*sprite, 0.0f);
            Engine::RendererTweens::Fade(*sprite, 1.0f, resetFadeInDuration);
        }
    }
    SetTracesEnabled(false);
    isFailing = false;
}

void Level146::SetTracesEnabled(bool enabled) {
    for (Ball* ball : Balls()) {
        if (Engine::Transform* root = ball->root.Get()) {
            if (auto* trace = root->GetSceneObject().GetComponent<Tools::TraceMaker>()) {
                trace->SetEnabled(enabled);
            }
        }
    }
}

}  // namespace Plumwick::Levels
