/*
 * Runs a counting game in which taps on boxes move balls from a pool to random targets. A tap
 * passes through OnBoxClicked, which picks the balls and locks the boxes, then SendBalls, which
 * moves them one at a time, then JudgeTap, which unlocks, wins or bursts. _isBusy stays set from
 * the tap until JudgeTap or ResetInstant clears it, so one tap is handled at a time. A new round
 * begins in ResetInstant, which puts back the poses RecordBalls saved, so the balls have to be
 * recorded before the boxes are bound.
 */
#include "game/levels/201-300/Level294/Level294.h"

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 2.0f;

}  // namespace

// A box tapped as number 1 has a gap of 1 after the next tap and of 2 after the one following,
// when it opens. NEVER_CLICKED gives 0 + 999, so every box starts open.
bool Level294::IsUnlocked(int clickOrder, int lastClickedOrder) {
    return clickOrder - lastClickedOrder > 1;
}

// With 24 of 30 balls placed on 30 targets, box 7 gets min(7, 6, 6) = 6, and the caller notes the
// shortage.
int Level294::CountToSend(int boxNumber, int unplacedBalls, int freeTargets) {
    return std::min({boxNumber, unplacedBalls, freeTargets});
}

void Level294::Awake() {
    RecordBalls();
}

void Level294::RecordBalls() {
    for (const Engine::Ref<Engine::Transform>& ref : _balls) {
        Engine::Transform* ball = ref.Get();
        if (ball == nullptr) {
            continue;
        }
        BallState state;
        state.ball = ball;
        state.startParent = ball->Parent();
        state.startLocalPosition = ball->LocalPosition();
        state.startLocalRotation = ball->LocalRotation();
        state.startLocalScale = ball->LocalScale();
        state.spriteRenderer = ball->GetSceneObject().GetComponent<Engine::SpriteRenderer>();
        // Children are told apart by position: the first holds the win pulse, the second the
        // burst.
        if (ball->ChildCount() >= 2) {
            state.child1 = &ball->GetChild(1).GetSceneObject();
        }
        if (ball->ChildCount() >= 1) {
            state.child0AnimationTrigger =
                ball->GetChild(0).GetSceneObject().GetComponent<AnimationTrigger>();
        }
        state.traceMaker = ball->GetSceneObject().GetComponent<Tools::TraceMaker>();
        _ballStates.push_back(state);
    }
}

// The scene lists the boxes and balls after the component is added and enabled.
void Level294::OnEnable() {
    // On a later enable the boxes are already listed, and binding again restores the clicks that
    // OnDisable cleared.
    if (!_boxes.empty()) {
        BindBoxes();
    }
}

void Level294::Start() {
    // The pool is listed after the component is added.
    if (_ballStates.empty()) {
        // Runs only when Awake recorded no balls, since a second pass would append every ball
        // again.
        RecordBalls();
    }
    if (!_bound) {
        BindBoxes();
    }
}

void Level294::BindBoxes() {
    const Engine::Ref<Level294> self(this);
    for (size_t i = 0; i < _boxes.size(); ++i) {
        if (Tools::Toucher* toucher = _boxes[i].toucher.Get()) {
            _clicks.Replace(*toucher, [self, i] {
                if (Level294* level = self.Get()) {
                    level->OnBoxClicked(i);
                }
            });
        }
    }
    _bound = true;
    // Binding also starts a fresh round, which clears flags left set by a tap that OnDisable cut
    // short.
    ResetInstant();
}

void Level294::OnDisable() {
    _clicks.Clear();
    _bound = false;
    StopRoutines();
    for (const BallState& state : _ballStates) {
        if (Engine::Transform* ball = state.ball.Get()) {
            Engine::Tweens::Kill(*ball);
        }
    }
}

bool Level294::IsBoxTappable(size_t index) const {
    if (_isBusy || _isLevelEnding || _isBoxPlacing || index >= _boxes.size()) {
        return false;
    }
    const BoxData& box = _boxes[index];
    return box.toucher.Get() != nullptr && IsUnlocked(_clickOrder, box.lastClickedOrder);
}

bool Level294::IsTargetTaken(const Engine::Transform& target) const {
    // Targets chosen by the running tap count as taken before their ball lands.
    if (_tempUsedTargets.contains(&target)) {
        return true;
    }
    const glm::vec3 at = target.Position();
    for (const BallState& state : _ballStates) {
        if (!state.isPlaced) {
            continue;
        }
        const Engine::Transform* placed = state.placedTarget.Get();
        // Distance is checked as well as identity, so targets within _positionBlockDistance of
        // each other hold one ball between them.
        if (placed == &target ||
            (placed != nullptr && glm::distance(placed->Position(), at) <= _positionBlockDistance)) {
            return true;
        }
        const Engine::Transform* ball = state.ball.Get();
        if (ball != nullptr && ball->GetSceneObject().ActiveInHierarchy() &&
            glm::distance(ball->Position(), at) <= _positionBlockDistance) {
            return true;
        }
    }
    return false;
}

int Level294::FreeTargetCount() const {
    return static_cast<int>(std::count_if(_positions.begin(), _positions.end(), [this](const auto& ref) {
        const Engine::Transform* target = ref.Get();
        return target != nullptr && !IsTargetTaken(*target);
    }));
}

Engine::Transform* Level294::RandomFreeTarget() const {
    std::vector<Engine::Transform*> free;
    for (const Engine::Ref<Engine::Transform>& ref : _positions) {
        if (Engine::Transform* target = ref.Get(); target != nullptr && !IsTargetTaken(*target)) {
            free.push_back(target);
        }
    }
    if (free.empty()) {
        return nullptr;
    }
    return free[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
}

void Level294::OnBoxClicked(size_t index) {
    if (!IsBoxTappable(index)) {
        return;
    }
    const int number = static_cast<int>(index) + 1;
    std::vector<size_t> balls;
    // Takes unplaced balls in pool order, stopping at the box's number.
    for (size_t b = 0; b < _ballStates.size() && static_cast<int>(balls.size()) < number; ++b) {
        if (!_ballStates[b].isPlaced) {
            balls.push_back(b);
        }
    }
    const int toSend = CountToSend(number, static_cast<int>(balls.size()), FreeTargetCount());
    // A tap that can send nothing is not counted, so it unlocks no other box.
    if (toSend < 1) {
        return;
    }
    balls.resize(static_cast<size_t>(toSend));
    ++_clickOrder;
    _boxes[index].lastClickedOrder = _clickOrder;
    _currentlyPlacingBoxIndex = static_cast<int>(index);
    // JudgeTap reads this after the last ball: a tap sent short starts the game over.
    _currentClickHadShortage = toSend < number;
    _isBusy = true;
    _isBoxPlacing = true;
    // Runs after _currentlyPlacingBoxIndex is set, so every box but the tapped one darkens at
    // once.
    RefreshBoxes();
    if (_placingCoroutine) {
        StopCoroutine(_placingCoroutine);
    }
    _placingCoroutine = StartCoroutine(SendBalls(index, std::move(balls)));
}

// The list of balls comes by value because the routine runs on after OnBoxClicked has returned.
Engine::Routine Level294::SendBalls(size_t boxIndex, std::vector<size_t> balls) {
    for (size_t n = 0; n < balls.size(); ++n) {
        Kit::PlaySoundOnce(whoosh);
        PlayHaptic(HapticPresetType::SoftImpact);
        Engine::Transform* target = RandomFreeTarget();
        if (target == nullptr) {
            _currentClickHadShortage = true;
            break;
        }
        _tempUsedTargets.insert(target);
        // This reference lives across the waits, so _ballStates must not grow or shrink while a
        // tap runs.
        BallState& state = _ballStates[balls[n]];
        Engine::Transform* ball = state.ball.Get();
        if (ball == nullptr) {
            continue;
        }
        ball->GetSceneObject().SetActive(true);
        if (Engine::SpriteRenderer* sprite = state.spriteRenderer.Get()) {
            sprite->SetEnabled(true);
        }
        if (Engine::SceneObject* burst = state.child1.Get()) {
            burst->SetActive(false);
        }
        // Placed balls live outside the pool until ResetInstant gives them back to their start
        // parent.
        ball->SetParent(nullptr, true);
        BoxData& box = _boxes[boxIndex];
        if (const Engine::Transform* spawn = box.spawnPoint.Get()) {
            ball->SetPosition(spawn->Position());
        }
        if (AnimationTrigger* trigger = box.animationTrigger.Get()) {
            trigger->TriggerAnimation();
        }
        // The flag is shared because the tween's callback and the wait both hold it while the
        // routine is suspended.
        auto landed = std::make_shared<bool>(false);
        Engine::TransformTweens::Move(*ball, target->Position(), _moveDuration)
            .SetEase(_moveEase)
            .OnComplete([landed] { *landed = true; });
        co_yield Engine::Wait::Until([landed] { return *landed; });
        state.isPlaced = true;
        state.placedTarget = target;
        ++_placedBallCount;
        // Checked at each landing, so the 27th ball ends the tap even if more are waiting: from 24
        // placed, box 7 bursts at its third ball.
        if (_placedBallCount > _targetBallCount) {
            _isBoxPlacing = false;
            _currentlyPlacingBoxIndex = -1;
            _resetCoroutine = StartCoroutine(BurstAndReset());
            co_return;
        }
        if (n + 1 < balls.size() && _moveDelayBetweenBalls > 0.0f) {
            co_yield Engine::Wait::Seconds(_moveDelayBetweenBalls);
        }
    }
    // The balls that landed now hold their targets through placedTarget, so the reservations can
    // go.
    _tempUsedTargets.clear();
    _isBoxPlacing = false;
    // RefreshBoxes has left this box's colour alone while it was sending, so it is darkened here.
    SetBoxColor(_boxes[boxIndex], _uninteractableColor);
    Kit::PlaySoundOnce(typewriter);
    PlayHaptic(HapticPresetType::RigidImpact);
    _currentlyPlacingBoxIndex = -1;
    JudgeTap();
}

void Level294::JudgeTap() {
    // Shortage is judged before the count, so a short tap resets even when it reaches the target
    // count.
    if (_currentClickHadShortage) {
        _resetCoroutine = StartCoroutine(BurstAndReset());
        return;
    }
    if (_placedBallCount == _targetBallCount) {
        for (const BallState& state : _ballStates) {
            if (AnimationTrigger* trigger = state.child0AnimationTrigger.Get();
                trigger != nullptr && state.isPlaced) {
                trigger->TriggerAnimation();
            }
        }
        // _isBusy stays set as well, so no box opens again after the win.
        _isLevelEnding = true;
        RefreshBoxes();
        Win(WIN_COLOR_DELAY, WIN_DELAY);
        return;
    }
    _isBusy = false;
    RefreshBoxes();
}

Engine::Routine Level294::BurstAndReset() {
    _isBusy = true;
    RefreshBoxes();
    Kit::PlaySoundOnce(explosion);
    PlayHaptic(HapticPresetType::Warning);
    for (const BallState& state : _ballStates) {
        if (!state.isPlaced) {
            continue;
        }
        if (Engine::Transform* ball = state.ball.Get()) {
            Engine::Tweens::Kill(*ball);
        }
        // Only the sprite is switched off: the burst is a child of the ball and would vanish with
        // an inactive one.
        if (Engine::SpriteRenderer* sprite = state.spriteRenderer.Get()) {
            sprite->SetEnabled(false);
        }
        if (Engine::SceneObject* burst = state.child1.Get()) {
            burst->SetActive(true);
        }
    }
    co_yield Engine::Wait::Seconds(_overLimitResetDelay);
    // ResetInstant also stops _resetCoroutine, which is this routine, so it has to stay the last
    // step.
    ResetInstant();
}

void Level294::StopRoutines() {
    if (_placingCoroutine) {
        StopCoroutine(_placingCoroutine);
    }
    if (_resetCoroutine) {
        StopCoroutine(_resetCoroutine);
    }
    _placingCoroutine = {};
    _resetCoroutine = {};
}

void Level294::ResetInstant() {
    // Tweens go first, or a ball still in flight could be moved again after it is put back.
    for (const BallState& state : _ballStates) {
        if (Engine::Transform* ball = state.ball.Get()) {
            Engine::Tweens::Kill(*ball);
        }
    }
    StopRoutines();
    _tempUsedTargets.clear();
    _clickOrder = 0;
    _placedBallCount = 0;
    _currentlyPlacingBoxIndex = -1;
    _isBusy = _isLevelEnding = _isBoxPlacing = _currentClickHadShortage = false;
    for (BoxData& box : _boxes) {
        box.lastClickedOrder = NEVER_CLICKED;
    }
    for (BallState& state : _ballStates) {
        Engine::Transform* ball = state.ball.Get();
        if (ball == nullptr) {
            continue;
        }
        Tools::TraceMaker* trace = state.traceMaker.Get();
        if (trace != nullptr) {
            // Off until the ball is home again, so the jump back is made with the trace disabled.
            trace->SetEnabled(false);
        }
        // The parent comes before the local pose, which was recorded relative to it.
        ball->SetParent(state.startParent.Get(), false);
        ball->SetLocalPosition(state.startLocalPosition);
        ball->SetLocalRotation(state.startLocalRotation);
        ball->SetLocalScale(state.startLocalScale);
        ball->GetSceneObject().SetActive(false);
        if (Engine::SpriteRenderer* sprite = state.spriteRenderer.Get()) {
            sprite->SetEnabled(true);
        }
        if (Engine::SceneObject* burst = state.child1.Get()) {
            burst->SetActive(false);
        }
        state.isPlaced = false;
        state.placedTarget = {};
        if (trace != nullptr) {
            trace->SetEnabled(true);
        }
    }
    // Comes last, as it reads the flags and click orders cleared above.
    RefreshBoxes();
}

void Level294::SetBoxColor(BoxData& box, const Engine::Color& color) {
    if (Engine::SpriteRenderer* sprite = box.spriteRenderer.Get()) {
        Engine::Color kept = color;
        // Takes only red, green and blue from the new colour; the sprite keeps its own alpha.
        kept.a = sprite->GetColor().a;
        sprite->SetColor(kept);
    }
}

void Level294::RefreshBoxes() {
    for (size_t i = 0; i < _boxes.size(); ++i) {
        BoxData& box = _boxes[i];
        const bool tappable = IsBoxTappable(i);
        if (Tools::Toucher* toucher = box.toucher.Get()) {
            toucher->SetEnabled(tappable);
        }
        if (static_cast<int>(i) != _currentlyPlacingBoxIndex) {
            SetBoxColor(box, tappable ? _interactableColor : _uninteractableColor);
        }
    }
}

}  // namespace Plumwick::Levels
