/*
 * Runs a puzzle of boxes that are each solved by their own action: sliding left or right, being
 * thrown out, or being enlarged with a two-finger pinch. Start records every box's place and
 * scale, and Update then polls the slides, the throws and the pinch each frame and calls RunWin
 * once all boxes are solved. Pulling a wrong box past the throw lines starts a timed reset that
 * puts every box back unsolved. The _completed flag stops Update both after the win and during a
 * reset, and the delayed calls are tied to the level.
 */
#include "game/levels/001-100/Level74/Level74.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {
namespace {

constexpr float PI = 3.14159265f;
// Sideways travel over the whole throw; the drop comes from GRAVITY.
constexpr float THROW_DISTANCE = 5.0f;
constexpr float THROW_SECONDS = 1.0f;
constexpr float GRAVITY = 9.8f;
constexpr float ENLARGE_SECONDS = 0.25f;
constexpr float BACK_SECONDS = 0.2f;
constexpr float LOCK_SECONDS = 0.15f;
constexpr float WIN_COLOR_SECONDS = 0.25f;

}  // namespace

// Eases the box along its parent's x axis to moveThreshold and leaves the other axes alone.
void Level74::BoxItem::SetSmoothLockPosition() const {
    if (Engine::Transform* root = Root.Get()) {
        Engine::TransformTweens::LocalMoveX(*root, moveThreshold, LOCK_SECONDS)
            .SetEase(Engine::Ease::InOutSine);
    }
}

void Level74::BoxItem::ParabolicThrow(const glm::vec3& target, float height, float duration) {
    Engine::Transform* root = Root.Get();
    if (root == nullptr) {
        return;
    }
    // Two throws running at once would both set the position each frame, so the earlier one goes
    // first.
    throwTweenCache.Kill();
    const glm::vec3 start = root->Position();
    const Engine::Ref<Engine::Transform> moved = Root;
    throwTweenCache = Engine::Tweens::Float(0.0f, 1.0f, duration,
                                            [moved, start, target, height](float t) {
                                                if (Engine::Transform* transform = moved.Get()) {
                                                    glm::vec3 at = start + (target - start) * t;
                                                    // Adds an arch to the straight line: nothing at
                                                    // either end and the full height halfway. From y = 0
                                                    // to y = 2 with a height of 3, the box is at 1 + 3 =
                                                    // 4 when t is 0.5.
                                                    at.y += height * std::sin(PI * t);
                                                    transform->SetPosition(at);
                                                }
                                            })
                          .SetEase(Engine::Ease::Linear)
                          .SetTarget(*root);
}

// The threshold carries the direction's sign, so a left slide needs a negative one: with -1.5, an
// offset of -1.6 solves it and exactly -1.5 does not.
bool Level74::SlideSolved(ActionType action, float offsetX, float threshold) {
    return (action == ActionType::MoveRight && offsetX > threshold) ||
           (action == ActionType::MoveLeft && offsetX < threshold);
}

// Expects a to be the left line and b the right. With lines at -0.5 and 0.5 and an extra of 2, x
// has to be below -2.5 or above 2.5.
bool Level74::PastThrowLines(float x, float a, float b, float extra) {
    return x < a - extra || x > b + extra;
}

// Only spreading counts; fingers moving together give a negative difference. Both distances must
// be in the same units.
bool Level74::PinchEnlarges(float startDistance, float distance) {
    return distance - startDistance >= PinchThreshold;
}

void Level74::Start() {
    _cam = Engine::Camera::Main();
    _enlargeBox = nullptr;
    for (BoxItem& box : boxes) {
        if (Engine::Collider2D* collider = box.Collider.Get()) {
            // The collider's own transform replaces whatever Root held; a box without a collider
            // keeps its Root.
            box.Root = &collider->GetTransform();
        }
        if (const Engine::Transform* root = box.Root.Get()) {
            // The place is in world space and the scale is local. ResetBoxes returns to both, and
            // CheckSlides measures from the place.
            box.InitialPos = root->Position();
            box.InitialScale = root->LocalScale();
        }
        box.IsSolved = false;
        if (Tools::Dragger* dragger = box.Dragger.Get()) {
            dragger->isActive = true;
        }
        if (box.Action == ActionType::Enlarge) {
            // Points into the boxes vector, so boxes must not be added or removed after Start.
            // Only one box is tracked for the pinch.
            _enlargeBox = &box;
            if (Tools::Dragger* dragger = box.Dragger.Get()) {
                // This box is pinched, not dragged, so the dragger just switched on above goes off
                // again.
                dragger->isActive = false;
            }
        }
    }
    _completed = false;
}

void Level74::Update() {
    if (_completed) {
        return;
    }
    // Slides come before throws, so a slide box released beyond its threshold is solved first and
    // CheckThrows then skips it.
    CheckSlides();
    CheckThrows();
    CheckPinch();
    // Checked again because CheckThrows may have started a reset in this same frame.
    if (!_completed &&
        std::all_of(boxes.begin(), boxes.end(), [](const BoxItem& box) { return box.IsSolved; })) {
        RunWin();
    }
}

void Level74::CheckSlides() {
    for (BoxItem& box : boxes) {
        const Engine::Transform* root = box.Root.Get();
        const Tools::Dragger* dragger = box.Dragger.Get();
        if (box.IsSolved || root == nullptr ||
            (box.Action != ActionType::MoveLeft && box.Action != ActionType::MoveRight) ||
            (dragger != nullptr && dragger->IsDragging())) {
            continue;
        }
        if (SlideSolved(box.Action, root->Position().x - box.InitialPos.x, box.moveThreshold)) {
            box.IsSolved = true;
            cachedPlaySound.Play(correctSFX);
            PlayHaptic(HapticPresetType::SoftImpact);
        }
    }
}

void Level74::CheckThrows() {
    if (boxes.empty() || _cam == nullptr) {
        return;
    }
    // The lines stand at 40% and 60% of the view's width, so they follow the camera; each box's
    // offscreenExtra moves them further out.
    const float a = _cam->ViewportToWorldPoint({0.4f, 0.5f, 0.0f}).x;
    const float b = _cam->ViewportToWorldPoint({0.6f, 0.5f, 0.0f}).x;
    for (BoxItem& box : boxes) {
        const Engine::Transform* root = box.Root.Get();
        // Judged even while held: a slide box pulled past the line counts as thrown.
        if (box.IsSolved || root == nullptr ||
            !PastThrowLines(root->Position().x, a, b, box.offscreenExtra)) {
            continue;
        }
        if (box.Action == ActionType::ThrowOut) {
            box.IsSolved = true;
            cachedPlaySound.Play(breakSFX);
            PlayHaptic(HapticPresetType::Success);
        } else {
            // Any other box past the lines is a mistake. It still flies off below, and the reset
            // brings it back later.
            StartReset();
        }
        Throw(box);
    }
}

void Level74::Throw(BoxItem& box) {
    Engine::Transform* root = box.Root.Get();
    if (root == nullptr) {
        return;
    }
    box.throwTweenCache.Kill();
    const glm::vec3 start = root->Position();
    // The side of the world's center the box is on decides the direction; exactly 0 goes right.
    const float distance = start.x < 0.0f ? -THROW_DISTANCE : THROW_DISTANCE;
    const Engine::Ref<Engine::Transform> thrown = box.Root;
    box.throwTweenCache =
        Engine::Tweens::Float(0.0f, 1.0f, THROW_SECONDS,
                              [thrown, start, distance](float t) {
                                  if (Engine::Transform* transform = thrown.Get()) {
                                      // A throw from (3, 1) passes (5.5, -0.225) at t = 0.5 and
                                      // ends at (8, -3.9). The progress t doubles as the time in
                                      // seconds because THROW_SECONDS is 1; with another duration
                                      // the drop would still be 4.9.
                                      transform->SetPosition({start.x + distance * std::clamp(t, 0.0f, 1.0f),
                                                              start.y - 0.5f * GRAVITY * t * t, start.z});
                                  }
                              })
            .SetEase(Engine::Ease::Linear)
            .SetTarget(*root);
}

void Level74::CheckPinch() {
    if (_enlargeBox == nullptr || _enlargeBox->IsSolved || _cam == nullptr) {
        return;
    }
    const auto& touches = Engine::Input::Touches();
    if (touches.size() < 2) {
        // Lifting a finger ends the gesture, so the next pinch measures from a new starting
        // distance.
        _pinchActive = false;
        return;
    }
    const float distance = glm::length(touches[0].position - touches[1].position);
    if (!_pinchActive) {
        const Engine::Collider2D* collider = _enlargeBox->Collider.Get();
        // Only the first touch has to be on the box; the second may be anywhere. Until it is, this
        // is tried again each frame, so a finger that slides onto the box starts the pinch there.
        if (collider != nullptr &&
            collider->OverlapPoint(glm::vec2(_cam->ScreenToWorldPoint(touches[0].position)))) {
            _pinchActive = true;
            _pinchStartDist = distance;
        }
        return;
    }
    if (PinchEnlarges(_pinchStartDist, distance)) {
        Enlarge(*_enlargeBox);
        _pinchActive = false;
    }
}

void Level74::Enlarge(BoxItem& box) {
    Engine::Transform* root = box.Root.Get();
    if (box.IsSolved || root == nullptr) {
        return;
    }
    // Ends tweens still running on the box, such as the return from a reset, which would otherwise
    // compete for its scale.
    Engine::Tweens::Kill(*root);
    // Scales from the recorded size and not the current one, so enlarging again after a reset
    // gives the same result.
    Engine::TransformTweens::Scale(*root, box.InitialScale * box.enlargeScale, ENLARGE_SECONDS)
        .SetEase(Engine::Ease::OutBack);
    box.IsSolved = true;
    if (Engine::Collider2D* collider = box.Collider.Get()) {
        collider->SetEnabled(false);
    }
    cachedPlaySound.Play(dragSFX);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level74::StartReset() {
    // Pauses Update, so the thrown box, still past the lines, does not start a reset every frame.
    _completed = true;
    // Both calls end with the level: a pending reset never reaches unloaded boxes.
    Engine::Tweens::DelayedCall(RESET_SECONDS, [this] {
        Engine::Log::Info("reset");
        ResetBoxes();
    }).SetTarget(*this);
    // Both delays count from now, so this one has to be longer than RESET_SECONDS plus
    // BACK_SECONDS. If checks resumed earlier, a box still on its way back could be past the lines
    // and start another reset.
    Engine::Tweens::DelayedCall(RESUME_SECONDS, [this] { _completed = false; }).SetTarget(*this);
}

void Level74::ResetBoxes() {
    for (BoxItem& box : boxes) {
        // A throw still running would fight the move back over the position.
        box.throwTweenCache.Kill();
        if (Engine::Transform* root = box.Root.Get()) {
            Engine::TransformTweens::Move(*root, box.InitialPos, BACK_SECONDS);
            Engine::TransformTweens::Scale(*root, box.InitialScale, BACK_SECONDS);
        }
        // Solved boxes are cleared too, so one mistake starts the whole puzzle over.
        box.IsSolved = false;
        if (Tools::Dragger* dragger = box.Dragger.Get()) {
            dragger->isActive = box.Action != ActionType::Enlarge;
        }
        if (Engine::Collider2D* collider = box.Collider.Get()) {
            // Enlarge switched this off for the pinched box, and without it CheckPinch could not
            // find the box under a finger.
            collider->SetEnabled(true);
        }
    }
}

void Level74::RunWin() {
    _completed = true;
    for (BoxItem& box : boxes) {
        if (Tools::Dragger* dragger = box.Dragger.Get()) {
            // Update has stopped, but the draggers work on their own and would still let boxes be
            // moved during the win.
            dragger->isActive = false;
        }
    }
    Win(0.5f, 2.0f);
    Engine::Tweens::DelayedCall(ringAnimDelay, [this] {
        for (BoxItem& box : boxes) {
            if (AnimationTrigger* ring = box.RingAnimation.Get()) {
                ring->TriggerAnimation();
            }
            if (Tools::AutoColorTween* tween = box.ColorTween.Get()) {
                tween->PlayColorTween(boxesWinColor, WIN_COLOR_SECONDS, false);
            }
        }
    }).SetTarget(*this);
}

}  // namespace Plumwick::Levels
