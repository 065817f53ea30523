/*
 * Moves a box along a closed loop of points, one tween per leg, with the end of each tween
 * starting the next. Taps on the box toggle driving, while trigger events keep a list of balls in
 * reach and a flag for the big box. A tap on a listed ball loads it into a standing, empty box;
 * stopping near the big box, or coming near it while standing, unloads it. The delivered count
 * rises when the unload jump lands, and the win is checked there. Held and nearby balls are raw
 * pointers into _balls, so that vector must not be resized or reordered once Start has run.
 */
#include "game/levels/201-300/Level281/Level281.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float LOAD_FADE_SECONDS = 0.6f;
constexpr float LOAD_JUMP_HEIGHT = 1.5f;
constexpr float UNLOAD_JUMP_HEIGHT = 1.0f;
constexpr float JUMP_SECONDS = 0.5f;
// How far a ball jumps straight up when there is no live place for it in the big box.
constexpr float NO_PLACE_RISE = 2.0f;
const Engine::Color LOADED_TINT{1.0f, 1.0f, 1.0f, 0.5f};

}  // namespace

int Level281::InitialTargetIndex(const std::vector<glm::vec3>& route, const glm::vec3& box) {
    const int count = static_cast<int>(route.size());
    if (count < 2) {
        return 0;
    }
    int target = 0;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        const glm::vec3& a = route[static_cast<size_t>(i)];
        const int next = (i + 1) % count;
        const glm::vec3& b = route[static_cast<size_t>(next)];
        const float toB = glm::distance(box, b);
        // A point lies on a segment when the way through it is hardly longer than the segment. For
        // a box at (0.04, 2) and the side from (0, 4) to (0, 0), the two parts add up to about
        // 4.0008, below 4.1, so index 0 is returned. On a shared corner the segment tried first
        // wins.
        if (glm::distance(box, a) + toB < glm::distance(a, b) + ON_SEGMENT_TOLERANCE) {
            return next;
        }
        // The candidates are segment ends, so point 1 is tried first and point 0 last. With the
        // strict comparison the first of several equals stays: in the middle of a square the
        // answer is 1, not 0.
        if (toB < best) {
            best = toB;
            target = next;
        }
    }
    return target;
}

// Looks ahead from the point after `current`. With a box at (4.03, 0) on a square of side 4 and
// `current` 0, point 1 is 0.03 away and counts as reached, so point 2 becomes the target. If
// nothing is far enough, the walk ends back on `current`.
Level281::Step Level281::NextTarget(const std::vector<glm::vec3>& route, int current, const glm::vec3& box) {
    const int count = static_cast<int>(route.size());
    Step step{current, std::nullopt};
    if (count == 0) {
        return step;
    }
    // A route packed within reach of the box would pass its points for ever: one round is enough.
    for (int passed = 0; passed < count; ++passed) {
        const int target = (step.reached + 1) % count;
        if (glm::distance(box, route[static_cast<size_t>(target)]) >= REACHED_DISTANCE) {
            step.target = target;
            return step;
        }
        step.reached = target;
    }
    return step;
}

// Points whose object is gone are left out, so route indices count live points. The list is built
// afresh for each leg, and the modulo in NextTarget keeps an older index within it.
std::vector<glm::vec3> Level281::RoutePositions() const {
    std::vector<glm::vec3> positions;
    for (const Engine::Ref<Engine::SceneObject>& point : _routePoints) {
        if (const Engine::SceneObject* alive = point.Get()) {
            positions.push_back(alive->GetTransform().Position());
        }
    }
    return positions;
}

void Level281::Start() {
    // With the default fields this is 5 / 2.5 = 2 units per second. The edge time must not be
    // zero.
    _movementSpeed = _referenceEdgeLength / _edgeCompleteTime;
    for (Ball& ball : _balls) {
        if (const Engine::SpriteRenderer* sprite = ball.SpriteRenderer.Get()) {
            // Taken before any tint is applied, because unloading fades the ball back to this
            // colour.
            ball.DefaultColor = sprite->GetColor();
        }
    }
    _transportBox.CurrentHeldBall = nullptr;
    _transportBox.NearbyBalls.clear();

    const std::vector<glm::vec3> route = RoutePositions();
    if (const Engine::SpriteRenderer* box = _transportBox.SpriteRenderer.Get();
        box != nullptr && !route.empty()) {
        const int target = InitialTargetIndex(route, box->GetTransform().Position());
        // The stored index is the point behind the box, since NextTarget adds one. A first target
        // of 1 gives 0, and a first target of 0 wraps to the last point.
        _currentRouteIndex = target - 1 < 0 ? static_cast<int>(route.size()) - 1 : target - 1;
    }

    if (Tools::Toucher* toucher = _transportBox.Toucher.Get()) {
        Keep(toucher->onClick.Listen([this] { OnBoxTouched(); }));
    }
    if (Tools::TriggerEmitter* emitter = _transportBox.TriggerEmitter.Get()) {
        Keep(emitter->onTriggerEnter2D.Listen(
            [this](Engine::Collider2D& other) { OnBoxTriggerEnter(other); }));
        Keep(emitter->onTriggerExit2D.Listen([this](Engine::Collider2D& other) { OnBoxTriggerExit(other); }));
    }
    for (Ball& ball : _balls) {
        if (Tools::Toucher* toucher = ball.Toucher.Get()) {
            // The handler keeps a reference to the element inside _balls, not a copy.
            Keep(toucher->onClick.Listen([this, &ball] { OnBallTouched(ball); }));
        }
    }
}

void Level281::OnDestroy() {
    // StopBox is what normally silences the loop; a level closed in mid-drive does not pass
    // through it.
    Engine::Audio::StopAllOfSound(_moveLoopSFX);
}

void Level281::OnBoxTouched() {
    if (_isLevelCompleted) {
        return;
    }
    if (_transportBox.IsMoving) {
        StopBox();
    } else {
        StartBox();
    }
}

void Level281::StartBox() {
    Kit::PlaySoundOnce(_moveStartSFX);
    Engine::Audio::PlaySound(_moveLoopSFX);
    PlayHaptic(HapticPresetType::Success);
    // Must come before the call below, which returns at once while this is false.
    _transportBox.IsMoving = true;
    MoveToNextPoint();
}

void Level281::StopBox() {
    Engine::Audio::StopAllOfSound(_moveLoopSFX);
    Kit::PlaySoundOnce(_moveStopSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    // Cleared before the unload check at the end, which refuses a moving box. The route index is
    // left alone, so the next start heads for the same point unless the box is already within
    // reach of it.
    _transportBox.IsMoving = false;
    if (_moveTween.IsActive()) {
        _moveTween.Kill();
    }
    CheckAutoUnload();
}

void Level281::MoveToNextPoint() {
    Engine::SpriteRenderer* box = _transportBox.SpriteRenderer.Get();
    const std::vector<glm::vec3> route = RoutePositions();
    if (!_transportBox.IsMoving || box == nullptr || route.empty()) {
        return;
    }
    Engine::Transform& transform = box->GetTransform();
    const Step step = NextTarget(route, _currentRouteIndex, transform.Position());
    _currentRouteIndex = step.reached;
    if (!step.target) {
        Engine::Log::Error("Level281: every route point is within reach of the box; it stays where it is");
        Engine::Audio::StopAllOfSound(_moveLoopSFX);
        // With the flag cleared, the next tap tries to start again.
        _transportBox.IsMoving = false;
        return;
    }
    const int target = *step.target;
    const glm::vec3 end = route[static_cast<size_t>(target)];
    // Timed by the distance left, so the speed is the same on every leg: 3.6 units take 1.8
    // seconds, and restarting halfway takes 0.9.
    const float seconds = glm::distance(transform.Position(), end) / _movementSpeed;
    _moveTween = Engine::TransformTweens::Move(transform, end, seconds)
                     .SetEase(Engine::Ease::Linear)
                     .OnComplete([this, target] {
                         // Recorded on arrival, so a leg cut short does not count its end as
                         // reached.
                         _currentRouteIndex = target;
                         MoveToNextPoint();
                     });
}

Level281::Ball* Level281::BallOf(const Engine::Collider2D& collider) {
    for (Ball& ball : _balls) {
        if (ball.Collider.Get() == &collider) {
            return &ball;
        }
    }
    return nullptr;
}

void Level281::OnBoxTriggerEnter(Engine::Collider2D& other) {
    const Engine::SceneObject& object = other.GetSceneObject();
    if (object.CompareTag(BALL_TAG)) {
        Ball* ball = BallOf(other);
        std::vector<Ball*>& nearby = _transportBox.NearbyBalls;
        // Keeps the list free of nulls, delivered balls and repeats.
        if (ball != nullptr && !ball->IsCollected &&
            std::find(nearby.begin(), nearby.end(), ball) == nearby.end()) {
            nearby.push_back(ball);
        }
    } else if (object.CompareTag(BIG_BOX_TAG)) {
        _transportBox.IsNearBigBox = true;
        // Does nothing for a box driving past. It matters when the contact is reported after the
        // box has already stopped.
        CheckAutoUnload();
    }
}

void Level281::OnBoxTriggerExit(Engine::Collider2D& other) {
    const Engine::SceneObject& object = other.GetSceneObject();
    if (object.CompareTag(BALL_TAG)) {
        std::vector<Ball*>& nearby = _transportBox.NearbyBalls;
        // For a collider that belongs to no ball, BallOf gives null, which is not in the list, so
        // nothing is removed.
        nearby.erase(std::remove(nearby.begin(), nearby.end(), BallOf(other)), nearby.end());
    } else if (object.CompareTag(BIG_BOX_TAG)) {
        _transportBox.IsNearBigBox = false;
    }
}

void Level281::CheckAutoUnload() {
    if (!_transportBox.IsMoving && _transportBox.IsNearBigBox && _transportBox.CurrentHeldBall != nullptr) {
        UnloadBallToBigBox();
    }
}

void Level281::OnBallTouched(Ball& ball) {
    // The collider test also covers LoadBallToBox, which uses the collider without checking it.
    if (ball.Collider.Get() == nullptr || _isLevelCompleted || ball.IsCollected || ball.IsInBox) {
        return;
    }
    const std::vector<Ball*>& nearby = _transportBox.NearbyBalls;
    if (!_transportBox.IsMoving && _transportBox.CurrentHeldBall == nullptr &&
        std::find(nearby.begin(), nearby.end(), &ball) != nearby.end()) {
        LoadBallToBox(ball);
    }
}

void Level281::LoadBallToBox(Ball& ball) {
    Kit::PlaySoundOnce(_jumpSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    // The flags are set before the jump starts, so further taps during it are refused. IsInBox
    // stays true after delivery too.
    ball.IsInBox = true;
    _transportBox.CurrentHeldBall = &ball;
    std::vector<Ball*>& nearby = _transportBox.NearbyBalls;
    // Removed by hand, since the collider is switched off below and the list should not wait for
    // an exit event.
    nearby.erase(std::remove(nearby.begin(), nearby.end(), &ball), nearby.end());

    if (Tools::Toucher* toucher = ball.Toucher.Get()) {
        toucher->SetEnabled(false);
    }
    ball.Collider->SetEnabled(false);
    if (Engine::SpriteRenderer* outline = ball.OutlineSpriteRenderer.Get()) {
        outline->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    }
    Engine::SpriteRenderer* sprite = ball.SpriteRenderer.Get();
    Engine::SceneObject* slot = _transportBox.BallSlot.Get();
    if (sprite == nullptr || slot == nullptr) {
        return;
    }
    // Attached to the slot first: the jump is in local space, so it lands in the box even if the
    // box drives off meanwhile.
    sprite->GetTransform().SetParent(&slot->GetTransform(), true);
    Engine::RendererTweens::ToColor(*sprite, LOADED_TINT, LOAD_FADE_SECONDS);
    Engine::TransformTweens::LocalJump(sprite->GetTransform(), {0.0f, 0.0f, 0.0f}, LOAD_JUMP_HEIGHT, 1,
                                       JUMP_SECONDS)
        .OnComplete([&ball] {
            if (AnimationTrigger* outline = ball.OutlineAnimation.Get()) {
                outline->TriggerAnimation();
            }
            if (Tools::TraceMaker* trace = ball.TraceMaker.Get()) {
                trace->Deactivate();
            }
        });
}

void Level281::UnloadBallToBigBox() {
    // The caller must have made sure that a ball is held, as CheckAutoUnload does.
    Ball& ball = *_transportBox.CurrentHeldBall;
    Kit::PlaySoundOnce(_jumpSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    // Cleared at once, not on landing, so that another check during the jump cannot deliver the
    // same ball twice.
    _transportBox.CurrentHeldBall = nullptr;
    ball.IsCollected = true;
    if (Tools::TraceMaker* trace = ball.TraceMaker.Get()) {
        trace->Activate();
    }
    Engine::SpriteRenderer* sprite = ball.SpriteRenderer.Get();
    if (sprite == nullptr) {
        return;
    }
    Engine::Transform& transform = sprite->GetTransform();
    transform.SetParent(nullptr, true);
    glm::vec3 target = transform.Position() + glm::vec3{0.0f, NO_PLACE_RISE, 0.0f};
    // The number of balls already landed is the index of the next place: with two landed, the
    // third goes to place 2.
    const size_t place = static_cast<size_t>(_collectedBallCount);
    if (place < _bigBoxSlots.size() && _bigBoxSlots[place].Get() != nullptr) {
        target = _bigBoxSlots[place]->GetTransform().Position();
    }
    if (Engine::SpriteRenderer* outline = ball.OutlineSpriteRenderer.Get()) {
        outline->SetColor({ball.DefaultColor.r, ball.DefaultColor.g, ball.DefaultColor.b, 0.0f});
    }
    Engine::RendererTweens::ToColor(*sprite, ball.DefaultColor, LOAD_FADE_SECONDS);
    Engine::TransformTweens::Jump(transform, target, UNLOAD_JUMP_HEIGHT, 1, JUMP_SECONDS)
        .OnComplete([this, &ball] {
            if (AnimationTrigger* outline = ball.OutlineAnimation.Get()) {
                outline->TriggerAnimation();
            }
            // Counted on landing, so the win waits for the last ball to reach its place.
            ++_collectedBallCount;
            CheckWinCondition();
        });
}

void Level281::CheckWinCondition() {
    if (_collectedBallCount < _targetBallCount || _isLevelCompleted) {
        return;
    }
    // Set first, so taps are refused and a second call returns early. The box may have been
    // started again during the last jump, which is why it is stopped here.
    _isLevelCompleted = true;
    StopBox();
    if (Tools::Toucher* toucher = _transportBox.Toucher.Get()) {
        toucher->isActive = false;
    }
    if (AnimationTrigger* outline = _transportBox.OutlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    for (Ball& ball : _balls) {
        if (AnimationTrigger* outline = ball.OutlineAnimation.Get()) {
            outline->TriggerAnimation();
        }
    }
    Win(1.0f, 2.5f);
}

}  // namespace Plumwick::Levels
