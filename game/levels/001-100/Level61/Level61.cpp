/*
 * Turns presses on the blue circle into short pushes and decides what happens when it meets a
 * border or a side circle. Start subscribes the handlers; a press starts the push coroutine, and a
 * trigger event may then replace it with a bounce, cut it short or end the level. The handlers
 * share the coroutine handle, isMoving and the last push direction, and isMoving is what keeps
 * presses out. Cancelling a push does not reset isMoving, so the code that cancels must settle it.
 */
#include "game/levels/001-100/Level61/Level61.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/common/Managers/HapticPresetType.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Compared with squared lengths, which saves a square root: a press within 0.01 units of the
// centre is ignored, and a push counts as arrived within about 0.03 units.
constexpr float CENTER_PRESS_SQUARED = 0.0001f;
constexpr float NORMALIZE_MIN_LENGTH = 0.00001f;
constexpr float ARRIVED_SQUARED = 0.001f;
constexpr float FLEE_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 1.0f;
constexpr float SPIN_SECONDS = 1.5f;
constexpr float WIN_MOVE_SECONDS = 1.0f;

}  // namespace

// The lambda binds a side circle's index, so sideCircles must keep its order and size afterwards.
// It holds a Ref to the level and checks it, which makes a late event after the level is gone do
// nothing.
void Level61::Start() {
    if (Tools::ToucherMultiTouch* toucher = blueCircle.Get()) {
        toucher->onPress.Subscribe(*this, &Level61::OnBlueCirclePressed);
    }
    const Engine::Ref<Level61> self(this);
    for (size_t i = 0; i < sideCircles.size(); ++i) {
        if (Tools::TriggerEmitter* emitter = sideCircles[i].circleTE.Get()) {
            emitter->onTriggerEnter2D.Subscribe([self, i](Engine::Collider2D& other) {
                if (Level61* level = self.Get()) {
                    level->OnSideCircleEntered(i, other);
                }
            });
        }
    }
    for (const auto& border : constraints) {
        if (border) {
            border->onTriggerEnter2D.Subscribe(*this, &Level61::OnBorderEntered);
        }
    }
}

void Level61::OnBlueCirclePressed() {
    Tools::ToucherMultiTouch* toucher = blueCircle.Get();
    Engine::Rigidbody2D* body = blueCircleRigidbody2D.Get();
    if (isMoving || IsOver() || toucher == nullptr || body == nullptr) {
        return;
    }
    // Points from the finger to the circle's centre. With the circle at (0, -0.8) and a press at
    // (0.3, -0.8) this is (-0.3, 0); normalized to (-1, 0) and with a moveDistance of 1, the
    // target becomes (-1, -0.8).
    glm::vec2 away = body->Position() - glm::vec2(toucher->LastPressWorldPosition());
    // A press on the very centre gives no direction.
    if (glm::dot(away, away) < CENTER_PRESS_SQUARED) {
        return;
    }
    const float length = glm::length(away);
    away = length > NORMALIZE_MIN_LENGTH ? away / length : glm::vec2(0.0f);
    // Kept for OnBorderEntered, which sends the circle back along it.
    blueCircleMovingdirection = away;
    StartPush(body->Position() + away * moveDistance);
    if (!whooshSFX.empty()) {
        Engine::Audio::PlaySound(whooshSFX);
    }
    PlayHaptic(HapticPresetType::SoftImpact);
}

// Ends a push still under way first, as two coroutines would pull the body towards different
// targets.
void Level61::StartPush(const glm::vec2& target) {
    StopPush();
    _pushRoutine = StartCoroutine(PushRoutine(target));
}

// The cancelled coroutine never reaches its own line that clears isMoving, so the flag keeps its
// value here. Emptying the handle makes a second call do nothing.
void Level61::StopPush() {
    if (_pushRoutine) {
        StopCoroutine(_pushRoutine);
        _pushRoutine = {};
    }
}

// target is taken by value because the coroutine outlives the call: a reference to the caller's
// temporary would dangle after the first wait.
Engine::Routine Level61::PushRoutine(glm::vec2 target) {
    isMoving = true;
    // The body is fetched anew at each step, so if it disappears the loop ends and isMoving is
    // cleared below.
    while (Engine::Rigidbody2D* body = blueCircleRigidbody2D.Get()) {
        const glm::vec2 position = body->Position();
        const glm::vec2 left = target - position;
        if (glm::dot(left, left) <= ARRIVED_SQUARED) {
            body->MovePosition(target);
            isMoving = false;
            _pushRoutine = {};
            co_return;
        }
        const float step = moveSpeed * Engine::Time::FixedDeltaTime();
        const float distance = glm::length(left);
        // The last step is shortened to land on the target instead of overshooting. The division
        // is sound because the arrival check above has already handled a distance near zero.
        body->MovePosition(distance <= step ? target : position + left / distance * step);
        co_yield Engine::Wait::FixedUpdate();
    }
    isMoving = false;
}

// Borders are triggers and do not stop the circle, so the bounce is made here as a second, shorter
// push. Moving down with direction (0, -1) and caught at y -3.5, the circle is sent to -3.0.
void Level61::OnBorderEntered(Engine::Collider2D& other) {
    Engine::Rigidbody2D* body = blueCircleRigidbody2D.Get();
    if (!other.GetSceneObject().CompareTag(BLUE_CIRCLE_TAG) || body == nullptr) {
        return;
    }
    body->SetVelocity(glm::vec2(0.0f));
    // With no push running there is no movement to reverse, so the circle just stays where it is.
    if (!_pushRoutine.IsRunning()) {
        return;
    }
    StopPush();
    isMoving = false;
    if (Tools::ToucherMultiTouch* toucher = blueCircle.Get()) {
        toucher->SetEnabled(false);
        const Engine::Ref<Tools::ToucherMultiTouch> toucherRef(toucher);
        // The toucher is held through a Ref because it may be gone when the delay ends. The lock
        // of 0.5 s outlasts the bounce itself, which takes about 0.1 s for 0.5 units at 5 units
        // per second.
        ExtensionMethods::WaitAndDo(*this, BOUNCE_LOCK_SECONDS, [toucherRef] {
            if (Tools::ToucherMultiTouch* again = toucherRef.Get()) {
                again->SetEnabled(true);
            }
        });
    }
    StartPush(body->Position() - blueCircleBounceMagnitude * blueCircleMovingdirection);
}

// index is the one bound in Start. Whether the entered circle is being pressed at this very moment
// decides between winning and fleeing. When it flees, the push is not cancelled and the blue
// circle carries on to its target.
void Level61::OnSideCircleEntered(size_t index, Engine::Collider2D& other) {
    if (index >= sideCircles.size() || IsOver()) {
        return;
    }
    if (other.GetSceneObject().CompareTag(BLUE_CIRCLE_TAG)) {
        if (Engine::Rigidbody2D* body = blueCircleRigidbody2D.Get()) {
            body->SetVelocity(glm::vec2(0.0f));
        }
        const Tools::ToucherMultiTouch* holder = sideCircles[index].circleToucher.Get();
        if (holder != nullptr && holder->IsPressing()) {
            WinWith(index);
        } else {
            Flee(sideCircles[index]);
        }
        return;
    }
    if (other.GetSceneObject().CompareTag(STOPPER_TAG)) {
        if (auto* body = other.GetComponent<Engine::Rigidbody2D>()) {
            body->SetVelocity(glm::vec2(0.0f));
            if (_pushRoutine.IsRunning()) {
                StopPush();
                // StopPush leaves the flag set, and without this line later presses would be
                // ignored.
                isMoving = false;
            }
        }
    }
}

// The flag flips as soon as the move starts, not on arrival, so the next entry sends the circle to
// the opposite place even if it is still on its way.
void Level61::Flee(SideCircle& circle) {
    Engine::Transform* place = circle.atOriginalPoint ? circle.escapePoint.Get() : circle.originalPoint.Get();
    if (place != nullptr && circle.circleTE) {
        Engine::TransformTweens::Move(circle.circleTE->GetTransform(), place->Position(), FLEE_SECONDS)
            .SetEase(Engine::Ease::InOutSine);
    }
    circle.atOriginalPoint = !circle.atOriginalPoint;
    if (!wrongSFX.empty()) {
        Engine::Audio::PlaySound(wrongSFX);
    }
    PlayHaptic(HapticPresetType::RigidImpact);
}

void Level61::WinWith(size_t index) {
    Engine::Log::Info("winnn called");
    // The push must not fight the win's move.
    StopPush();
    // Stays true from here on, which keeps OnBlueCirclePressed from starting another push.
    isMoving = true;
    Tools::ToucherMultiTouch* toucher = blueCircle.Get();
    if (toucher != nullptr) {
        toucher->isActive = false;
        toucher->SetEnabled(false);
    }
    // Without its collider, the blue circle sets off no more triggers while it spins and moves.
    if (Engine::Collider2D* collider = blueCircleCollider2D.Get()) {
        collider->SetEnabled(false);
    }
    for (size_t i = 0; i < sideCircles.size(); ++i) {
        SideCircle& circle = sideCircles[i];
        if (circle.circleToucher) {
            circle.circleToucher->SetEnabled(false);
        }
        // The held circle keeps its look and its kinematic body, since it travels with the blue
        // one.
        if (i == index) {
            continue;
        }
        if (Engine::SpriteRenderer* view = circle.CircleViewSpriteRenderer.Get()) {
            Engine::RendererTweens::Fade(*view, 0.0f, FADE_SECONDS);
        }
        if (Engine::Rigidbody2D* body = circle.circleRigidbody2D.Get()) {
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        }
    }
    Engine::Rigidbody2D* blue = blueCircleRigidbody2D.Get();
    if (blue != nullptr) {
        Engine::Transform& blueTransform = blue->GetTransform();
        if (sideCircles[index].circleTE) {
            // Keeps its world position when attached, so it does not jump, and from then on it
            // turns and moves with its parent.
            sideCircles[index].circleTE->GetTransform().SetParent(&blueTransform, true);
        }
        // FastBeyond360 makes a full turn out of an angle that would otherwise equal no rotation.
        // Linear ease and incremental loops join the turns into one steady spin, 1.5 s per turn,
        // without end.
        Engine::TransformTweens::Rotate(blueTransform, {0.0f, 0.0f, 360.0f}, SPIN_SECONDS,
                                        Engine::RotateMode::FastBeyond360)
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Incremental);
        if (const Engine::Transform* point = circleWinPoint.Get()) {
            Engine::TransformTweens::Move(blueTransform, point->Position(), WIN_MOVE_SECONDS)
                .SetEase(Engine::Ease::InOutSine);
        }
    }
    Win(1.0f, 2.0f);
    if (!fluteSFX.empty()) {
        Engine::Audio::PlaySound(fluteSFX);
    }
}

}  // namespace Plumwick::Levels
