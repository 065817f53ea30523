/*
 * Turns a swipe on the movable ball's collider into one step of all four balls. Update reads the
 * touch, SwipeStep reduces the drag to axis steps, and Step collects a tween per ball from
 * MoveBall, which wraps at the edges. LandOnBox marks a ball solved when its tween ends, and
 * CheckWin runs after the joint sequence. If green would land while another ball is unsolved,
 * StartFailure shakes the camera and ResetLevel follows after a pause. Until a step or a failure
 * is over, its flag keeps Update from reading touches.
 */
#include "game/levels/001-100/Level78/Level78.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

// Compared with a squared length, so an offset shorter than 1e-5 units counts as no move. This
// also keeps a zero vector away from normalize in MoveBall.
constexpr float MIN_OFFSET_SQUARED = 1e-10f;
constexpr float SAME_TOLERANCE = 1e-6f;
constexpr int MAX_REENTRY_GROWTHS = 8;
constexpr float REENTRY_GROWTH = 1.5f;
constexpr float OUT_SHARE = 0.6f;
constexpr float SHAKE_SECONDS = 0.25f;
constexpr float SHAKE_STRENGTH = 0.25f;
constexpr int SHAKE_VIBRATO = 10;
constexpr float SHAKE_RANDOMNESS = 90.0f;

// Rows left, right, down, up; columns green, blue, red, yellow; in units.
constexpr glm::vec2 LEFT_ROW[] = {{-1, 0}, {0, -2}, {0, 1}, {2, 0}};
// Opposite swipes need not cancel out: red goes up 1 on a left swipe and left 1 on a right one, so
// the pair leaves it at (-1, 1) from where it was.
constexpr glm::vec2 RIGHT_ROW[] = {{1, 0}, {0, 2}, {-1, 0}, {0, -2}};
constexpr glm::vec2 DOWN_ROW[] = {{0, -1}, {-2, 0}, {0, -1}, {0, 2}};
constexpr glm::vec2 UP_ROW[] = {{0, 1}, {2, 0}, {1, 0}, {-2, 0}};

// The tolerance grows with the values: 1e-6 up to size 1, but 7e-6 at a coordinate of 7, where
// floats are coarser.
bool NearlyEqual(float a, float b) {
    return std::fabs(a - b) <= SAME_TOLERANCE * std::max(1.0f, std::max(std::fabs(a), std::fabs(b)));
}

// Only x and y count, so a difference in depth between ball and box does not matter.
bool WithinOf(const glm::vec3& a, const glm::vec3& b, float distance) {
    return glm::length(glm::vec2(a) - glm::vec2(b)) <= distance;
}

}  // namespace

void Level78::ColorBall::SetActive(bool active) const {
    if (Engine::Transform* root = BallRoot.Get()) {
        root->GetSceneObject().SetActive(active);
    }
}

void Level78::ColorBall::ResetColors() const {
    for (const Engine::Ref<Tools::AutoColorTween>& tween : {BallColorTween, BallOutlineColorTween}) {
        if (Tools::AutoColorTween* colour = tween.Get()) {
            colour->ChangeInitialColor(defaultBallColor, true);
        }
    }
}

// The enum value is the index into each row. A diagonal step adds two rows, which may cancel: for
// (1, 1) red gets (-1, 0) + (1, 0) = (0, 0) and stays put.
glm::vec2 Level78::BallOffset(Ball ball, int dx, int dy) {
    const auto column = static_cast<size_t>(ball);
    glm::vec2 offset{0.0f};
    if (dx < 0) {
        offset += LEFT_ROW[column];
    } else if (dx > 0) {
        offset += RIGHT_ROW[column];
    }
    if (dy < 0) {
        offset += DOWN_ROW[column];
    } else if (dy > 0) {
        offset += UP_ROW[column];
    }
    return offset;
}

glm::ivec2 Level78::SwipeStep(glm::vec2 delta, float thresholdPixels) {
    // A shortcut: if the whole drag is shorter than the threshold, neither axis can reach it. The
    // reverse does not hold, so each axis is still tested below.
    if (glm::length(delta) < thresholdPixels) {
        return {0, 0};
    }
    const auto axis = [thresholdPixels](float d) {
        return std::fabs(d) >= thresholdPixels ? (d > 0 ? 1 : -1) : 0;
    };
    return {axis(delta.x), axis(delta.y)};
}

// The landing is the opposite edge itself, however far the point overshot: with the default
// limits, x = 3.6 and x = 5 both give -3.5. Each axis wraps on its own and z is kept.
glm::vec3 Level78::WrapPosition(const glm::vec3& point) const {
    glm::vec3 landing = point;
    if (point.x > maxX) {
        landing.x = minX;
    } else if (point.x < minX) {
        landing.x = maxX;
    }
    if (point.y > maxY) {
        landing.y = minY;
    } else if (point.y < minY) {
        landing.y = maxY;
    }
    return landing;
}

bool Level78::IsOutside(const glm::vec3& point) const {
    return point.x < minX || point.x > maxX || point.y < minY || point.y > maxY;
}

Level78::ColorBall* Level78::BallOf(Ball ball) {
    switch (ball) {
        case Ball::Green:
            return &greenBall;
        case Ball::Blue:
            return &blueBall;
        case Ball::Red:
            return &redBall;
        case Ball::Yellow:
            return &yellowBall;
    }
    return nullptr;
}

void Level78::Start() {
    _cam = Engine::Camera::Main();
    if (Tools::TraceMaker* trace = movableBallTrace.Get()) {
        trace->SetEnabled(true);
    }
    // Must follow the order of the Ball enum, because the loop casts its index to Ball. The
    // positions are stored before ResetLevel, which writes them back to the balls.
    glm::vec3* starts[] = {&_greenStartPos, &_blueStartPos, &_redStartPos, &_yellowStartPos};
    for (int i = 0; i < 4; ++i) {
        if (Engine::Transform* root = BallOf(static_cast<Ball>(i))->BallRoot.Get()) {
            *starts[i] = root->Position();
        }
    }
    ResetLevel();
}

void Level78::ResetLevel() {
    _isMoving = false;
    _isFailResetInProgress = false;
    const glm::vec3 starts[] = {_greenStartPos, _blueStartPos, _redStartPos, _yellowStartPos};
    for (int i = 0; i < 4; ++i) {
        ColorBall& ball = *BallOf(static_cast<Ball>(i));
        ball.IsSolved = false;
        if (Engine::Transform* root = ball.BallRoot.Get()) {
            // Running tweens go first; one left alive would move the ball away from the start
            // position set next.
            Engine::Tweens::Kill(*root);
            root->SetPosition(starts[i]);
            root->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        ball.SetActive(true);
        ball.ResetColors();
    }
}

void Level78::Update() {
    // A touch that begins while input is blocked never sets _isDragging, so its release after the
    // block is ignored as well.
    if (_isMoving || _isFailResetInProgress) {
        return;
    }
    const auto& touches = Engine::Input::Touches();
    if (touches.empty()) {
        return;
    }
    const Engine::Touch& touch = touches.front();
    if (touch.phase == Engine::TouchPhase::Began) {
        const Engine::Collider2D* collider = movableBallCollider.Get();
        if (_cam != nullptr && collider != nullptr &&
            collider->OverlapPoint(glm::vec2(_cam->ScreenToWorldPoint(touch.position)))) {
            _dragStartScreenPos = touch.position;
            _isDragging = true;
        }
    } else if ((touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) &&
               _isDragging) {
        // The swipe is judged once, at release, and a cancelled touch counts as a release.
        _isDragging = false;
        const glm::ivec2 step = SwipeStep(touch.position - _dragStartScreenPos, swipeThresholdPixels);
        if (step.x != 0 || step.y != 0) {
            Step(step.x, step.y);
        }
    }
}

void Level78::Step(int dx, int dy) {
    if (_isMoving) {
        return;
    }
    _isMoving = true;
    _cachedSound.Play(moveSFX);
    PlayHaptic(HapticPresetType::SoftImpact);

    bool failed = false;
    std::vector<Engine::Tween> moves;
    for (const Ball ball : {Ball::Green, Ball::Blue, Ball::Red, Ball::Yellow}) {
        // Green is asked first, but a failure does not end the loop: the other balls still get
        // their tweens and make their step before the reset.
        const Engine::Tween move = MoveBall(ball, BallOffset(ball, dx, dy) * unitDistance, failed);
        if (move.IsActive()) {
            moves.push_back(move);
        }
    }
    if (failed || moves.empty()) {
        // After a failure the failure flag keeps input blocked until the reset.
        _isMoving = false;
        return;
    }
    Engine::Sequence all = Engine::Tweens::CreateSequence();
    for (const Engine::Tween& move : moves) {
        all.Insert(0.0f, move);
    }
    // CheckWin reads the IsSolved flags, which LandOnBox sets as each move completes, so it has to
    // wait for the whole sequence.
    all.OnComplete([this] {
        _isMoving = false;
        CheckWin();
    });
    all.SetTarget(*this);
}

Engine::Tween Level78::MoveBall(Ball which, glm::vec2 offset, bool& failed) {
    ColorBall& ball = *BallOf(which);
    Engine::Transform* root = ball.BallRoot.Get();
    if (root == nullptr || ball.IsSolved || glm::dot(offset, offset) < MIN_OFFSET_SQUARED) {
        return {};
    }
    const glm::vec3 position = root->Position();
    const glm::vec3 target = position + glm::vec3(offset, 0.0f);
    const glm::vec3 landing = WrapPosition(target);
    const Engine::Transform* box = ball.TargetBox.Get();

    // Tested before any tween of this step has run, so the other three must have been solved by
    // earlier steps. Green landing in the same step as the last of them is still a failure.
    if (which == Ball::Green && !(blueBall.IsSolved && redBall.IsSolved && yellowBall.IsSolved) &&
        box != nullptr && WithinOf(landing, box->Position(), snapToBoxDistance)) {
        failed = true;
        StartFailure();
        return {};
    }
    // A ball wrapped to x = 3.5 is half a unit off the whole-number grid. Two units further left
    // it is at 1.5, which is 0.5 from a box at x = 1 and beyond the default 0.4, so it does not
    // count as home.
    const bool solves = box != nullptr && WithinOf(landing, box->Position(), snapToBoxDistance);
    Engine::Tween move;
    // WrapPosition returns the point unchanged inside the limits, so a difference here means that
    // an edge was crossed.
    if (NearlyEqual(landing.x, target.x) && NearlyEqual(landing.y, target.y)) {
        move = Engine::TransformTweens::Move(*root, landing, moveDuration).SetEase(Engine::Ease::InOutSine);
    } else {
        // Out past the edge, then in again from just outside the opposite edge.
        const glm::vec3 direction = glm::normalize(target - position);
        float k = unitDistance;
        // Backs off from the landing against the direction of travel. Leaving on the right at y =
        // 0 gives a landing of -3.5 and, with a unit of 1, a re-entry at -4.5.
        glm::vec3 reentry = landing - direction * k;
        for (int i = 0; i < MAX_REENTRY_GROWTHS && !IsOutside(reentry); ++i) {
            k *= REENTRY_GROWTH;
            reentry = landing - direction * k;
        }
        Engine::Transform& transform = *root;
        move =
            Engine::Tweens::CreateSequence()
                .Append(Engine::TransformTweens::Move(transform, target, OUT_SHARE * moveDuration)
                            .SetEase(Engine::Ease::InOutSine))
                .AppendCallback([&transform, reentry] { transform.SetPosition(reentry); })
                .Append(Engine::TransformTweens::Move(transform, landing, (1.0f - OUT_SHARE) * moveDuration)
                            .SetEase(Engine::Ease::OutSine));
    }
    if (solves) {
        ColorBall* landed = &ball;
        // IsSolved is set only when the ball arrives, not when the move is planned.
        move.OnComplete([this, landed] { LandOnBox(*landed); });
    }
    return move;
}

void Level78::LandOnBox(ColorBall& ball) {
    if (ball.IsSolved) {
        return;
    }
    ball.IsSolved = true;
    _cachedSound.Play(solveSFX);
    PlayHaptic(HapticPresetType::Success);
    for (const Engine::Ref<Tools::AutoColorTween>& tween :
         {ball.BallColorTween, ball.BallOutlineColorTween}) {
        if (Tools::AutoColorTween* colour = tween.Get()) {
            colour->PlayColorTween(0.0f, true);
        }
    }
    if (AnimationTrigger* trigger = ball.BallTriggerAnimation.Get()) {
        trigger->TriggerAnimation();
    }
    if (AnimationTrigger* ring = ball.SolvedRingAnimation.Get()) {
        ring->TriggerAnimation();
    }
}

void Level78::StartFailure() {
    if (_isFailResetInProgress) {
        return;
    }
    // Set at once, because Step clears _isMoving after a failure and this flag alone then blocks
    // input. ResetLevel clears it again.
    _isFailResetInProgress = true;
    PlayHaptic(HapticPresetType::Warning);
    if (_cam != nullptr) {
        Engine::TransformTweens::ShakePosition(_cam->GetTransform(), SHAKE_SECONDS, SHAKE_STRENGTH,
                                               SHAKE_VIBRATO, SHAKE_RANDOMNESS, false, true,
                                               Engine::ShakeRandomnessMode::Full);
    }
    // Tied to the level: a reset still pending when the level closes never runs.
    Engine::Tweens::DelayedCall(FAIL_RESET_SECONDS, [this] { ResetLevel(); }).SetTarget(*this);
}

void Level78::CheckWin() {
    for (const Ball ball : {Ball::Green, Ball::Blue, Ball::Red, Ball::Yellow}) {
        const ColorBall& colour = *BallOf(ball);
        // A ball without a root counts as unsolved, so the level cannot be won without all four.
        if (!colour.BallRoot || !colour.IsSolved) {
            return;
        }
    }
    for (const Engine::Ref<AnimationTrigger>& ring : allSolvedRingAnimations) {
        if (AnimationTrigger* trigger = ring.Get()) {
            trigger->TriggerAnimation();
        }
    }
    Win(winColorDelay, winDelay);
}

}  // namespace Plumwick::Levels
