/*
 * Turns phone tilts and finger swipes into moves on one shared grid, where a piece's GridPosition
 * leads and its transform follows by tween. Start picks a sensor, binds the swipes and reads the
 * cells from the scene; after that Update feeds tilts to MovePentagons while swipe events call
 * MoveBall. Both write the new cells before the animation starts and hold _isInputLocked until it
 * ends, so no move begins in the middle of another. The tilt cooldown is separate and holds back
 * tilts alone. Leaving through the top of the exit column goes to Exit, which keeps the lock and
 * leads to Win.
 */
#include "game/levels/101-200/Level180/Level180.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Animations/AnimationTrigger.h"
#include "engine/device/Accelerometer.h"
#include "engine/device/Gyroscope.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/gesture/Swiper.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

const glm::ivec2 RIGHT{1, 0};
const glm::ivec2 UP{0, 1};
const glm::ivec2 LEFT{-1, 0};
const glm::ivec2 DOWN{0, -1};

void PlayOutline(const Level180::Piece& piece) {
    if (AnimationTrigger* outline = piece.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
}

}  // namespace

std::optional<glm::ivec2> Level180::GyroscopeTilt(const glm::vec3& rate, float thresholdX, float thresholdY) {
    // The axes cross over: rotation about x tips the phone up or down, so it is held to
    // thresholdY. It is tested first, so a rate of (-0.6, 3.0) with thresholds of 0.5 gives UP
    // although y is faster.
    if (std::abs(rate.x) > thresholdY) {
        return rate.x < 0.0f ? UP : DOWN;
    }
    if (std::abs(rate.y) > thresholdX) {
        return rate.y > 0.0f ? RIGHT : LEFT;
    }
    return std::nullopt;
}

std::optional<glm::ivec2> Level180::AccelerometerTilt(float dx, float dy, const AccelerometerRule& rule) {
    // With a ratio of 1.4, a change of (0.27, 0.2) gives nothing: 0.27 falls short of 0.2 * 1.4 =
    // 0.28, and 0.2 falls short of 0.378. With a ratio above 1 the two axes cannot both qualify,
    // so the order of the tests does not matter.
    if (std::abs(dy) > rule.thresholdY && std::abs(dy) >= std::abs(dx) * rule.dominanceRatio) {
        return (rule.invertY ? -dy : dy) > 0.0f ? UP : DOWN;
    }
    if (std::abs(dx) > rule.thresholdX && std::abs(dx) >= std::abs(dy) * rule.dominanceRatio) {
        return (rule.invertX ? -dx : dx) > 0.0f ? RIGHT : LEFT;
    }
    return std::nullopt;
}

glm::vec3 Level180::GridToWorld(glm::ivec2 cell) const {
    return gridOrigin +
           glm::vec3(static_cast<float>(cell.x) * cellSize, static_cast<float>(cell.y) * cellSize, 0.0f);
}

// The result is not clamped to the grid. With an origin x of -1.9 and a cell size of 0.95, a world
// x of 0.1 gives about 2.1 and so column 2.
glm::ivec2 Level180::WorldToGrid(const glm::vec3& world) const {
    return {Engine::Mathf::RoundToInt((world.x - gridOrigin.x) / cellSize),
            Engine::Mathf::RoundToInt((world.y - gridOrigin.y) / cellSize)};
}

// Answers from the setting and the hardware support without switching the sensor on. The mode in
// use is _resolvedInputMode, for which InitInput also needs Enable to succeed.
Level180::TiltInputMode Level180::ResolveInputMode() const {
    if (inputMode != TiltInputMode::Accelerometer && Engine::Gyroscope::IsSupported()) {
        return TiltInputMode::Gyroscope;
    }
    return TiltInputMode::Accelerometer;
}

void Level180::Start() {
    InitInput();
    // Options are matched to directions by index, so the swiper must list right, up, left, down in
    // that order. With fewer than four options no swipe is bound.
    if (Tools::Swiper* swiper = _swiper.Get(); swiper != nullptr && swiper->swipeOptions.size() > 3) {
        const glm::ivec2 directions[] = {RIGHT, UP, LEFT, DOWN};
        for (size_t option = 0; option < 4; ++option) {
            Engine::Event<>& swiped = swiper->swipeOptions[option].onSwiped;
            swiped.RemoveAllListeners();
            const glm::ivec2 direction = directions[option];
            swiped.Subscribe([this, direction] { MoveBall(direction); });
        }
    }
    InitPositions();
}

void Level180::InitInput() {
    // A setting of Gyroscope also falls back to the accelerometer when the sensor is missing or
    // does not start.
    if (inputMode != TiltInputMode::Accelerometer && Engine::Gyroscope::IsSupported() &&
        Engine::Gyroscope::Enable()) {
        _resolvedInputMode = TiltInputMode::Gyroscope;
        return;
    }
    _resolvedInputMode = TiltInputMode::Accelerometer;
}

void Level180::InitPositions() {
    const auto place = [this](Piece& piece) {
        if (Engine::Transform* object = piece.Object.Get()) {
            // The cell comes from where the scene put the piece, which is then snapped to that
            // cell's centre. A piece with no object keeps the cell it had.
            piece.GridPosition = WorldToGrid(object->Position());
            object->SetPosition(GridToWorld(piece.GridPosition));
        }
    };
    std::for_each(pentagons.begin(), pentagons.end(), place);
    place(playerBall);
}

void Level180::Update() {
    // This counts down during slides too, so the wait runs from the slide's start: with 2 s and a
    // slide of 0.3 s, tilts return about 1.7 s after the pieces stop.
    if (_currentTiltCooldown > 0.0f) {
        _currentTiltCooldown -= Engine::Time::DeltaTime();
    }
    if (!_isInputLocked) {
        HandleTiltInput();
    }
}

void Level180::HandleTiltInput() {
    // The accelerometer is not read during the wait either, so its smoothed value stays where the
    // last reading left it.
    if (_currentTiltCooldown > 0.0f) {
        return;
    }
    std::optional<glm::ivec2> direction;
    if (_resolvedInputMode == TiltInputMode::Gyroscope) {
        direction = GyroscopeTilt(Engine::Gyroscope::RotationRate().value_or(glm::vec3(0.0f)), tiltThresholdX,
                                  tiltThresholdY);
    } else {
        direction = ReadAccelerometerTilt();
    }
    if (direction) {
        MovePentagons(*direction);
    }
}

std::optional<glm::ivec2> Level180::ReadAccelerometerTilt() {
    const glm::vec3 acceleration = Engine::Accelerometer::Acceleration();
    // The first sample only seeds the filter; easing up from zero would show the phone's resting
    // pose as movement.
    if (!_hasAccelerationSample) {
        _smoothedAcceleration = acceleration;
        _previousAcceleration = acceleration;
        _hasAccelerationSample = true;
        return std::nullopt;
    }
    // The exponential ties the easing to elapsed time. With a smoothing of 4 and a frame of 1/60
    // s, t is about 0.064, so a jump of 3.5 g changes the smoothed value by about 0.226 in the
    // first frame, past a threshold of 0.18.
    const float t =
        std::clamp(1.0f - std::exp(-accelerometerSmoothing * Engine::Time::DeltaTime()), 0.0f, 1.0f);
    _smoothedAcceleration += (acceleration - _smoothedAcceleration) * t;
    const float dx = _smoothedAcceleration.x - _previousAcceleration.x;
    const float dy = _smoothedAcceleration.y - _previousAcceleration.y;
    _previousAcceleration = _smoothedAcceleration;
    return AccelerometerTilt(dx, dy,
                             {accelerometerDeltaThresholdX, accelerometerDeltaThresholdY,
                              accelerometerDominanceRatio, invertAccelerometerX, invertAccelerometerY});
}

// Expects one of the four unit steps, as the sort and the slide loop both rely on it. The resting
// cells are settled first and the tweens follow.
void Level180::MovePentagons(glm::ivec2 direction) {
    if (_isInputLocked) {
        return;
    }
    std::vector<Pentagon*> order;
    for (Pentagon& pentagon : pentagons) {
        order.push_back(&pentagon);
    }
    // The piece furthest along the slide goes first, so the others stack behind it.
    std::stable_sort(order.begin(), order.end(), [direction](const Pentagon* a, const Pentagon* b) {
        const int along = direction.x != 0 ? 0 : 1;
        const int sign = direction[along];
        return a->GridPosition[along] * sign > b->GridPosition[along] * sign;
    });
    std::vector<Pentagon*> moved;
    for (Pentagon* pentagon : order) {
        glm::ivec2 cell = pentagon->GridPosition;
        // GridPosition is written after this loop, so the wall test spans the path from the
        // starting cell. Other pieces are tested at the target cell alone, which is why the slide
        // goes cell by cell.
        while (IsValidMove(cell + direction, pentagon)) {
            cell += direction;
        }
        if (cell != pentagon->GridPosition) {
            pentagon->GridPosition = cell;
            moved.push_back(pentagon);
        }
    }
    // A tilt that moves nothing costs no cooldown, sound or lock.
    if (moved.empty()) {
        return;
    }
    _currentTiltCooldown = tiltCooldownDuration;
    _isInputLocked = true;
    Kit::PlaySoundOnce(gravitySFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    // The full count is set before the first tween starts, so the lock cannot open until the last
    // slide has reported in. Pieces without an object are taken off the count again.
    _slidesRunning = static_cast<int>(moved.size());
    for (Pentagon* pentagon : moved) {
        Engine::Transform* object = pentagon->Object.Get();
        if (object == nullptr) {
            --_slidesRunning;
            continue;
        }
        const Engine::Ref<AnimationTrigger> outline = pentagon->OutlineAnimation;
        Engine::TransformTweens::Move(*object, GridToWorld(pentagon->GridPosition), moveDuration)
            .SetEase(moveEase)
            .OnComplete([this, outline] {
                if (AnimationTrigger* played = outline.Get()) {
                    played->TriggerAnimation();
                }
                if (--_slidesRunning == 0) {
                    _isInputLocked = false;
                }
            });
    }
    // Covers the case where no moved piece had an object, so that no callback will come to open
    // the lock.
    if (_slidesRunning == 0) {
        _isInputLocked = false;
    }
}

// A null mover stands for the ball. The exit cell lies above the grid and is refused here, which
// is why MoveBall tests for it first.
bool Level180::IsValidMove(glm::ivec2 target, const Pentagon* mover) const {
    if (target.x < 0 || target.x >= gridWidth || target.y < 0 || target.y >= gridHeight) {
        return false;
    }
    const glm::ivec2 from = mover != nullptr ? mover->GridPosition : playerBall.GridPosition;
    if (IsWallBetween(from, target)) {
        return false;
    }
    if (playerBall.GridPosition == target) {
        return false;
    }
    return std::none_of(pentagons.begin(), pentagons.end(), [&](const Pentagon& pentagon) {
        return &pentagon != mover && pentagon.GridPosition == target;
    });
}

bool Level180::IsWallBetween(glm::ivec2 from, glm::ivec2 to) const {
    const glm::vec3 start = GridToWorld(from);
    const glm::vec3 end = GridToWorld(to);
    return Engine::Physics2D::Linecast({start.x, start.y}, {end.x, end.y}, obstacleLayer).collider != nullptr;
}

void Level180::MoveBall(glm::ivec2 direction) {
    if (_isInputLocked) {
        return;
    }
    const glm::ivec2 target = playerBall.GridPosition + direction;
    if (target == glm::ivec2(EXIT_COLUMN, gridHeight) && !IsWallBetween(playerBall.GridPosition, target)) {
        playerBall.GridPosition = target;
        Exit();
        return;
    }
    if (!IsValidMove(target, nullptr)) {
        return;
    }
    Engine::Transform* ball = playerBall.Object.Get();
    if (ball == nullptr) {
        return;
    }
    Kit::PlaySoundOnce(moveSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    _isInputLocked = true;
    playerBall.GridPosition = target;
    Engine::TransformTweens::Move(*ball, GridToWorld(target), moveDuration)
        .SetEase(moveEase)
        .OnComplete([this] {
            PlayOutline(playerBall);
            _isInputLocked = false;
        });
}

void Level180::Exit() {
    Kit::PlaySoundOnce(winSFX);
    PlayHaptic(HapticPresetType::Success);
    // Locked for good: the ball has left the grid.
    _isInputLocked = true;
    Engine::Transform* ball = playerBall.Object.Get();
    if (ball == nullptr) {
        Win(WIN_COLOR_DELAY, WIN_DELAY);
        return;
    }
    const Engine::Ref<Engine::Transform> flying = ball;
    // The way out has two legs: one cell up through the gap, then on to the world height
    // EXIT_FLIGHT_Y. Win waits for the second.
    Engine::TransformTweens::Move(*ball, GridToWorld(playerBall.GridPosition), moveDuration)
        .SetEase(moveEase)
        .OnComplete([this, flying] {
            Engine::Transform* up = flying.Get();
            if (up == nullptr) {
                return;
            }
            Engine::TransformTweens::MoveY(*up, EXIT_FLIGHT_Y, EXIT_FLIGHT_SECONDS)
                .SetEase(moveEase)
                .OnComplete([this] { Win(WIN_COLOR_DELAY, WIN_DELAY); });
        });
}

}  // namespace Plumwick::Levels
