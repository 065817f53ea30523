/*
 * Turns counted steps into progress along a straight line and wins the level when the ball reaches
 * the target. Update credits the growth of the counter's running total and calls Retarget, which
 * starts or redirects one move tween towards the matching point. Arrive follows when that tween
 * completes with the required steps credited, or directly if the ball is already there.
 */
#include "game/levels/001-100/Level29/Level29.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/readers/StepCounter.h"

namespace Plumwick::Levels {
namespace {

// World units per second.
constexpr float BALL_SPEED = 1.0f;
// Compared with a squared length, so the ball counts as arrived within 0.01 units.
constexpr float ARRIVED_SQUARED_DISTANCE = 0.0001f;
constexpr float ARRIVED_SCALE = 0.2f;
constexpr float ARRIVED_SCALE_SECONDS = 1.0f;

}  // namespace

// The sum is made in 64 bits and capped before the cast: 0 + 5000000000 of 10 gives 10 instead of
// overflowing.
int Level29::CreditedSteps(int credited, int64_t newSteps, int required) {
    return static_cast<int>(std::min<int64_t>(credited + newSteps, required));
}

void Level29::Start() {
    if (const Engine::Transform* ball = ballTransform.Get()) {
        _startPos = ball->Position();
    }
}

void Level29::Update() {
    const ::StepCounter* counter = stepCounter.Get();
    if (counter == nullptr) {
        return;
    }
    const int64_t steps = counter->Steps();
    // A total that falls gives a negative difference: nothing is credited, and the lower total
    // becomes the new base.
    const int64_t diff = steps - _lastStepCount;
    if (diff > 0 && _targetStepIndex < stepsRequired) {
        Engine::Log::Info("New steps detected: " + std::to_string(diff) + ", Total: " +
                          std::to_string(steps) + ", Target Index: " + std::to_string(_targetStepIndex));
        _targetStepIndex = CreditedSteps(_targetStepIndex, diff, stepsRequired);
        PlayHaptic(HapticPresetType::Selection);
        Retarget();
    }
    _lastStepCount = steps;
}

void Level29::OnDestroy() {
    // The tween's callback captures this level and must not run after it is gone.
    _tween.Kill();
}

void Level29::Retarget() {
    Engine::Transform* ball = ballTransform.Get();
    const Engine::Transform* target = targetTransform.Get();
    if (ball == nullptr || target == nullptr) {
        return;
    }
    const float t =
        std::clamp(static_cast<float>(_targetStepIndex) / static_cast<float>(stepsRequired), 0.0f, 1.0f);
    // Measured from the start, not from the ball's present place: 3 of 10 steps is 0.3 of the
    // whole way, even in mid-roll.
    const glm::vec3 goal = _startPos + (target->Position() - _startPos) * t;
    const glm::vec3 toGoal = goal - ball->Position();
    if (glm::dot(toGoal, toGoal) < ARRIVED_SQUARED_DISTANCE) {
        if (_targetStepIndex >= stepsRequired) {
            Arrive();
        }
        return;
    }
    if (_tween.IsActive()) {
        _tween.ChangeEndValue(goal, true);
        return;
    }
    _tween = Engine::TransformTweens::Move(*ball, goal, BALL_SPEED)
                 .SetSpeedBased()
                 .SetEase(stepEase)
                 .OnComplete([this] {
                     // Read when the move ends, since steps credited on the way may have
                     // redirected the tween to the target.
                     if (_targetStepIndex >= stepsRequired) {
                         Arrive();
                     }
                 });
}

void Level29::Arrive() {
    Engine::Transform* ball = ballTransform.Get();
    const Engine::Transform* target = targetTransform.Get();
    if (ball == nullptr || target == nullptr) {
        return;
    }
    ball->SetPosition(target->Position());
    // Captured by value, so the callback does not need the level itself.
    const Engine::Ref<Engine::SceneObject> endCircle = endCircleAnimation;
    Engine::TransformTweens::Scale(*ball, ARRIVED_SCALE, ARRIVED_SCALE_SECONDS)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([endCircle] {
            if (Engine::SceneObject* circle = endCircle.Get()) {
                circle->SetActive(true);
            }
        });
    Win(1.0f, 2.0f);
}

}  // namespace Plumwick::Levels
