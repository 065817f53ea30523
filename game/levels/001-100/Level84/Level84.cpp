/*
 * Runs a level in which a finger drags a square over balls that then ride on it as a stack. Update
 * moves the square, the square's trigger reports what it touches, and Collect puts each new ball
 * under the earlier ones until four are held and CheckStack decides. A wrong stack is emptied at
 * once and sent home after a delay together with the square; a right one sets _locked, which stops
 * dragging and collecting. _stackBottomToTop holds indices into balls, so that list must not be
 * reordered during play.
 */
#include "game/levels/001-100/Level84/Level84.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr size_t FULL_STACK = 4;

// Walks up the parents until it meets the ancestor or runs out; a null transform gives false.
bool IsAncestorOrSelf(const Engine::Transform& ancestor, const Engine::Transform* transform) {
    for (; transform != nullptr; transform = transform->Parent()) {
        if (transform == &ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Level84::BallItem::SetGreen(const Engine::Color& color, float duration) const {
    if (Tools::AutoColorTween* tween = colorTween.Get()) {
        tween->PlayColorTween(color, duration, false);
    }
}

bool Level84::StackMatches(const std::vector<BallType>& bottomToTop,
                           const std::vector<BallType>& expectedTopToBottom) {
    // Short lists fail here, which also keeps the index below in range. Of longer lists only the
    // first four entries are compared.
    if (expectedTopToBottom.size() < FULL_STACK || bottomToTop.size() < FULL_STACK) {
        return false;
    }
    for (size_t i = 0; i < FULL_STACK; ++i) {
        // The two lists run in opposite directions, so entry 0 of the stack is held against entry
        // 3 of the expected list: with yellow, blue, green, red expected from the top, the bottom
        // ball must be red.
        if (bottomToTop[i] != expectedTopToBottom[FULL_STACK - 1 - i]) {
            return false;
        }
    }
    return true;
}

std::vector<Level84::BallType> Level84::StackBottomToTop() const {
    std::vector<BallType> types;
    for (const size_t index : _stackBottomToTop) {
        types.push_back(balls[index].type);
    }
    return types;
}

void Level84::Start() {
    _cam = Engine::Camera::Main();
    _locked = false;
    _stackBottomToTop.clear();
    // A root left unset falls back to the transform of its collider; the balls below get the same
    // treatment.
    if (squareRoot.Get() == nullptr && squareCollider.Get() != nullptr) {
        squareRoot = &squareCollider.Get()->GetTransform();
    }
    for (BallItem& ball : balls) {
        if (ball.root.Get() == nullptr && ball.col.Get() != nullptr) {
            ball.root = &ball.col.Get()->GetTransform();
        }
        if (Engine::Transform* root = ball.root.Get()) {
            // The home pose is read before any ball is parented to the square, because ResetStack
            // later tweens back to these values.
            ball.initialPos = root->Position();
            ball.initialRot = root->Rotation();
            ball.initialScale = root->LocalScale();
        }
        ball.isCollected = false;
    }
    if (Tools::TriggerEmitter* emitter = squareTriggerEmitter.Get()) {
        // Clearing first keeps a second Start from collecting through two listeners.
        emitter->onTriggerEnter2D.RemoveAllListeners();
        Listen(emitter->onTriggerEnter2D, &Level84::OnSquareTriggerEnter);
    }
    if (Engine::Transform* square = squareRoot.Get()) {
        initialSquarePos = square->Position();
    }
}

// Only the first touch counts. A drag has to begin on the enabled square collider; the later
// phases then steer the square or let it go.
void Level84::Update() {
    Engine::Transform* square = squareRoot.Get();
    Engine::Camera* camera = _cam.Get();
    if (_locked || square == nullptr || camera == nullptr || Engine::Input::TouchCount() == 0) {
        return;
    }
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    glm::vec3 point = camera->ScreenToWorldPoint(touch.position);
    point.z = 0.0f;
    switch (touch.phase) {
        case Engine::TouchPhase::Began: {
            Engine::Collider2D* collider = squareCollider.Get();
            if (collider != nullptr && collider->Enabled() && collider->OverlapPoint(glm::vec2(point))) {
                _isDragging = true;
                const glm::vec3 at = square->Position();
                // The offset keeps the grabbed spot under the finger instead of pulling the
                // square's middle to it: a square at x 0 grabbed at x 0.3 gets -0.3. Its z holds
                // the square's own depth, since the touch point was flattened to 0.
                _dragOffsetWorld =
                    useFingerOffset ? glm::vec3(at.x - point.x, at.y - point.y, at.z) : glm::vec3(0.0f);
            }
            break;
        }
        case Engine::TouchPhase::Ended:
        case Engine::TouchPhase::Canceled:
            _isDragging = false;
            break;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary: {
            if (!_isDragging) {
                break;
            }
            glm::vec3 target = point + _dragOffsetWorld;
            // In both boundary vectors x is the lower limit and y the upper one, and clamp needs
            // them in that order.
            target.x = std::clamp(target.x, horizontalBoundry.x, horizontalBoundry.y);
            target.y = std::clamp(target.y, verticalBoundry.x, verticalBoundry.y);
            target.z = _dragOffsetWorld.z;
            // The square covers a share of the remaining way each frame: at speed 8 a frame of
            // 0.05 s closes 40 percent of the gap. The cap at 1 keeps a frame longer than 0.125 s
            // from overshooting the finger.
            const float t = std::clamp(Engine::Time::DeltaTime() * dragFollowSpeed, 0.0f, 1.0f);
            const glm::vec3 from = square->Position();
            square->SetPosition(from + (target - from) * t);
            break;
        }
    }
}

void Level84::OnSquareTriggerEnter(Engine::Collider2D& other) {
    if (_locked) {
        return;
    }
    const Engine::Transform* touched = &other.GetTransform();
    for (size_t i = 0; i < balls.size(); ++i) {
        const BallItem& ball = balls[i];
        const Engine::Transform* root = ball.root.Get();
        // A touch counts for a ball when it hits the ball's own collider or one anywhere below the
        // ball's root.
        if (ball.col.Get() != &other && (root == nullptr || !IsAncestorOrSelf(*root, touched))) {
            continue;
        }
        // Ends the search at the matching ball even if that ball is already held or the stack is
        // full.
        if (!ball.isCollected && _stackBottomToTop.size() < FULL_STACK) {
            Collect(i);
        }
        return;
    }
}

void Level84::Collect(size_t index) {
    BallItem& ball = balls[index];
    ball.isCollected = true;
    if (Engine::Collider2D* collider = ball.col.Get()) {
        // A held ball rides on the square, so its collider goes off until a reset brings it back.
        collider->SetEnabled(false);
    }
    // The newest ball goes in at the front, which is the bottom. Collecting yellow, blue, green,
    // red therefore gives red, green, blue, yellow.
    _stackBottomToTop.insert(_stackBottomToTop.begin(), index);
    if (Engine::Transform* root = ball.root.Get()) {
        root->SetParent(squareRoot.Get(), true);
    }
    // Has to come before CheckStack, which may empty the stack that is laid out here.
    LayoutStack();
    if (AnimationTrigger* ring = ball.attachRing.Get()) {
        ring->TriggerAnimation();
    }
    if (_stackBottomToTop.size() >= FULL_STACK) {
        CheckStack();
    }
    Kit::PlaySoundOnce(slide_Set_SFX);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level84::LayoutStack() {
    // Balls beyond the configured offsets keep their place, so a short offset list cannot be
    // overrun.
    const size_t count = std::min(_stackBottomToTop.size(), stackLocalOffsets.size());
    for (size_t i = 0; i < count; ++i) {
        Engine::Transform* root = balls[_stackBottomToTop[i]].root.Get();
        if (root == nullptr) {
            continue;
        }
        // Each new ball shifts the earlier ones up a slot, possibly while their last move is still
        // running, so the old tween is dropped first.
        Engine::Tweens::Kill(*root);
        Engine::TransformTweens::LocalMove(*root, stackLocalOffsets[i], attachMoveDur)
            .SetEase(Engine::Ease::OutQuad);
        Engine::TransformTweens::LocalRotate(*root, glm::vec3(0.0f), attachMoveDur)
            .SetEase(Engine::Ease::OutQuad);
    }
}

void Level84::CheckStack() {
    if (StackMatches(StackBottomToTop(), expectedTopToBottom)) {
        RunWin();
    } else {
        ResetStack();
    }
}

void Level84::ResetStack() {
    // Goes off first because the colliders below come back on while the balls still sit on the
    // square. It stays off until the square has finished its way home.
    if (Tools::TriggerEmitter* emitter = squareTriggerEmitter.Get()) {
        emitter->isActive = false;
    }
    // The delayed callback needs its own copy, as _stackBottomToTop is cleared below before the
    // callback runs.
    std::vector<size_t> stacked = _stackBottomToTop;
    for (const size_t index : stacked) {
        BallItem& ball = balls[index];
        ball.isCollected = false;
        if (Engine::Collider2D* collider = ball.col.Get()) {
            collider->SetEnabled(true);
        }
    }
    // Owned by the level: a reset pending when the level closes never touches its balls.
    ExtensionMethods::WaitAndDo(*this, RESET_DELAY, [this, stacked] {
        for (const size_t index : stacked) {
            const BallItem& ball = balls[index];
            Engine::Transform* root = ball.root.Get();
            if (root == nullptr) {
                continue;
            }
            Engine::Tweens::Kill(*root);
            // The ball leaves the square before moving, so that the square's own way home does not
            // carry it along.
            root->SetParent(nullptr, true);
            Engine::TransformTweens::Move(*root, ball.initialPos, resetMoveDur).SetEase(resetEase);
            Engine::TransformTweens::RotateQuaternion(*root, ball.initialRot, resetMoveDur)
                .SetEase(resetEase);
            Engine::TransformTweens::Scale(*root, ball.initialScale, resetMoveDur).SetEase(resetEase);
        }
    });
    _stackBottomToTop.clear();
    ReturnSquare();
}

// Serves both outcomes. After a wrong stack the balls have been let go, while after a win they are
// still children of the square and travel with it.
void Level84::ReturnSquare() {
    ExtensionMethods::WaitAndDo(*this, RESET_DELAY, [this] {
        _isDragging = false;
        Engine::Transform* square = squareRoot.Get();
        if (square == nullptr) {
            return;
        }
        if (Engine::Collider2D* collider = squareCollider.Get()) {
            // Update starts a drag only on an enabled collider, so with _isDragging cleared as
            // well no finger pulls against the tween. Both the collider and the emitter return
            // when the move completes.
            collider->SetEnabled(false);
        }
        Engine::Tweens::Kill(*square);
        square->SetParent(nullptr, true);
        Engine::TransformTweens::Move(*square, initialSquarePos, resetMoveDur)
            .SetEase(resetEase)
            .OnComplete([this] {
                if (Tools::TriggerEmitter* emitter = squareTriggerEmitter.Get()) {
                    emitter->isActive = true;
                }
                if (Engine::Collider2D* collider = squareCollider.Get()) {
                    collider->SetEnabled(true);
                }
            });
        Kit::PlaySoundOnce(error_dug_hit_SFX);
        PlayHaptic(HapticPresetType::Warning);
    });
}

void Level84::RunWin() {
    if (_locked) {
        return;
    }
    _isDragging = false;
    _locked = true;
    for (const BallItem& ball : balls) {
        // A win takes four held balls, so this loop reaches only balls beyond those four.
        if (ball.isCollected) {
            continue;
        }
        for (const Engine::Ref<AnimationTrigger>& vanish : ball.vanishTriggers) {
            if (AnimationTrigger* animation = vanish.Get()) {
                animation->TriggerAnimation();
            }
        }
    }
    Kit::PlaySoundOnce(poof_Explosion_Pop_SFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    ExtensionMethods::WaitAndDo(*this, afterVanishDelay, [this] {
        ReturnSquare();
        for (const size_t index : _stackBottomToTop) {
            if (Tools::AutoColorTween* tween = balls[index].colorTween.Get()) {
                tween->PlayColorTween(0.0f, true);
            }
        }
        Win(0.5f, winDelay);
    });
}

}  // namespace Plumwick::Levels
