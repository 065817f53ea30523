/*
 * Lets the player steer one ball at a time: a tap makes a ball active and switches its gyro
 * movement on. When the active ball's contact is reported, two balls of the same colour burst and
 * vanish, while different colours drop all balls and put the level back to its start. The
 * activeBall and isResetting fields decide which taps and contacts count. Delayed steps hold
 * references and look the objects up again when they run.
 */
#include "game/levels/101-200/Level170/Level170.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Looked for on the object that carries the touching collider; that object's parent is then taken
// as the ball.
constexpr const char* BALL_TAG = "CustomTag1";
constexpr float PULSE_GROWTH = 1.1f;
constexpr float PULSE_HALF_SECONDS = 0.1f;
// Compared with a squared distance, so colours count as equal when they lie less than about
// 0.00001 apart.
constexpr float SAME_COLOR_EPSILON = 1e-10f;

Engine::SceneObject* ParentObject(const Engine::SceneObject& child) {
    Engine::Transform* parent = child.GetTransform().Parent();
    return parent != nullptr ? &parent->GetSceneObject() : nullptr;
}

void StopBody(Engine::SceneObject& ball) {
    if (Engine::Rigidbody2D* body = ball.GetComponent<Engine::Rigidbody2D>()) {
        body->SetVelocity({0.0f, 0.0f});
    }
}

void SetTraceEnabled(Engine::SceneObject& ball, bool enabled) {
    if (Tools::TraceMaker* trace = ball.GetComponentInChildren<Tools::TraceMaker>(true)) {
        trace->SetEnabled(enabled);
    }
}

void TriggerPulse(Engine::SceneObject& ball) {
    if (AnimationTrigger* pulse = ball.GetComponentInChildren<AnimationTrigger>()) {
        pulse->TriggerAnimation();
    }
}

}  // namespace

// Time from the wrong contact to the reset: the start of the last delayed drop, plus its fall,
// plus a pause. With four others, a first delay of 0.1 and a step of 0.05, the last drop starts at
// 0.1 + 3 * 0.05 = 0.25. With no others it is 0, since the two balls that met fall at once.
float Level170::ResetDelay(int others, float dropDelayMin, float dropDelayStep, float dropDuration) {
    const float lastDrop = others >= 1 ? dropDelayMin + dropDelayStep * static_cast<float>(others - 1) : 0.0f;
    return lastDrop + dropDuration + RESET_PAUSE_SECONDS;
}

void Level170::Start() {
    // Sized to the whole list, empty entries included, so that index i means the same ball here
    // and in ResetLevel.
    initialPositions.assign(ballTouchers.size(), glm::vec3(0.0f));
    if (!ballTouchers.empty()) {
        if (const Tools::Toucher* first = ballTouchers.front().Get()) {
            // The first ball's scale serves for all of them: ScaleBall sets it on whichever ball
            // is tapped.
            initialScale = first->GetTransform().LocalScale();
        }
    }
    for (size_t i = 0; i < ballTouchers.size(); ++i) {
        Tools::Toucher* toucher = ballTouchers[i].Get();
        if (toucher == nullptr) {
            continue;
        }
        Engine::SceneObject& ball = toucher->GetSceneObject();
        initialPositions[i] = ball.GetTransform().Position();
        // No ball moves until a tap makes it the active one.
        SetGyroEnabled(ball, false);
        Keep(toucher->onClick.Listen([this, toucher] { OnBallTouch(*toucher); }));
        if (Tools::TriggerEmitter* emitter = ball.GetComponentInChildren<Tools::TriggerEmitter>()) {
            // The handler is given the emitter as well, so it knows which ball reported the
            // contact.
            Keep(emitter->onTriggerEnter2D.Listen(
                [this, emitter](Engine::Collider2D& col) { OnBallTriggerEnter(*emitter, col); }));
        }
    }
}

void Level170::SetGyroEnabled(Engine::SceneObject& go, bool enabled) {
    if (::GyroBasedMovement* movement = go.GetComponent<::GyroBasedMovement>()) {
        movement->SetEnabled(enabled);
    }
}

void Level170::OnBallTouch(Tools::Toucher& ballToucher) {
    if (isResetting) {
        return;
    }
    SetActiveBall(&ballToucher.GetSceneObject());
}

// The previous ball is switched off and stopped before the new one is switched on, so two balls
// are never steered together. Passing null just releases the current ball.
void Level170::SetActiveBall(Engine::SceneObject* ball) {
    if (Engine::SceneObject* previous = activeBall.Get()) {
        SetGyroEnabled(*previous, false);
        StopBody(*previous);
    }
    activeBall = nullptr;
    if (ball == nullptr) {
        return;
    }
    activeBall = ball;
    SetGyroEnabled(*ball, true);
    ScaleBall(*ball);
}

void Level170::ScaleBall(Engine::SceneObject& ball) {
    Engine::Transform& transform = ball.GetTransform();
    // A second tap during the pulse would otherwise start from a half-grown ball. The old tween is
    // ended and the size restored before the new one begins.
    Engine::Tweens::Kill(transform);
    transform.SetLocalScale(initialScale);
    // Grows to 1.1 times the size and back, 0.2 seconds in all. Naming the transform as target is
    // what lets the Kill calls on it find this sequence.
    Engine::Tweens::CreateSequence()
        .Append(Engine::TransformTweens::Scale(transform, initialScale * PULSE_GROWTH, PULSE_HALF_SECONDS)
                    .SetEase(Engine::Ease::InOutSine))
        .Append(Engine::TransformTweens::Scale(transform, initialScale, PULSE_HALF_SECONDS)
                    .SetEase(Engine::Ease::InOutSine))
        .SetTarget(transform);
    TriggerPulse(ball);
}

void Level170::OnBallTriggerEnter(Tools::TriggerEmitter& ballTrigger, Engine::Collider2D& col) {
    Engine::SceneObject& own = ballTrigger.GetSceneObject();
    // With no active ball a contact is ignored. When both balls report the same meeting, the first
    // report clears the active ball below and the second stops here.
    if (isResetting || activeBall.Get() == nullptr || &col.GetSceneObject() == &own ||
        !col.GetSceneObject().CompareTag(BALL_TAG)) {
        return;
    }
    SetActiveBall(nullptr);
    Engine::SceneObject* ball1 = ParentObject(own);
    Engine::SceneObject* ball2 = ParentObject(col.GetSceneObject());
    if (ball1 == nullptr || ball2 == nullptr) {
        return;
    }
    for (Engine::SceneObject* ball : {ball1, ball2}) {
        StopBody(*ball);
        TriggerPulse(*ball);
        SetTraceEnabled(*ball, false);
    }
    if (IsSameColor(*ball1, *ball2)) {
        // The steps below run later, when a ball may be gone, so they keep references and check
        // them instead of holding plain pointers.
        const Engine::Ref<Engine::SceneObject> first = ball1;
        const Engine::Ref<Engine::SceneObject> second = ball2;
        ExtensionMethods::WaitAndDo(*this, BURST_DELAY_SECONDS, [this, first, second] {
            for (const Engine::Ref<Engine::SceneObject>& ball : {first, second}) {
                Engine::SceneObject* alive = ball.Get();
                if (alive == nullptr) {
                    continue;
                }
                if (Engine::SpriteRenderer* sprite = alive->GetComponent<Engine::SpriteRenderer>()) {
                    // Only the sprite goes at first; the object stays active so that its particle
                    // burst can play, and is deactivated in the next step.
                    sprite->SetEnabled(false);
                }
                if (Engine::ParticleSystem* burst = alive->GetComponentInChildren<Engine::ParticleSystem>()) {
                    burst->Play();
                }
            }
            ExtensionMethods::WaitAndDo(*this, VANISH_DELAY_SECONDS, [this, first, second] {
                for (const Engine::Ref<Engine::SceneObject>& ball : {first, second}) {
                    if (Engine::SceneObject* alive = ball.Get()) {
                        alive->SetActive(false);
                    }
                }
                // Has to follow the deactivation, because CheckWin looks for balls that are still
                // active.
                CheckWin();
            });
        });
        return;
    }

    // Set before anything falls: from here on taps and contacts are ignored until ResetLevel
    // clears it.
    isResetting = true;
    std::vector<Tools::Toucher*> others;
    for (const Engine::Ref<Tools::Toucher>& entry : ballTouchers) {
        Tools::Toucher* toucher = entry.Get();
        if (toucher == nullptr) {
            continue;
        }
        const Engine::SceneObject& ball = toucher->GetSceneObject();
        // The two balls that met fall at once. The rest are collected, including pairs that have
        // already vanished, which therefore take a place in the drop order too.
        if (&ball == ball1 || &ball == ball2) {
            DropBall(*toucher);
        } else {
            others.push_back(toucher);
        }
    }
    // Highest ball first. Balls at the same height keep their order in the list.
    std::stable_sort(others.begin(), others.end(), [](const Tools::Toucher* a, const Tools::Toucher* b) {
        return a->GetTransform().Position().y > b->GetTransform().Position().y;
    });
    for (size_t i = 0; i < others.size(); ++i) {
        const Engine::Ref<Tools::Toucher> toucher = others[i];
        Engine::Tweens::DelayedCall(dropDelayMin + dropDelayStep * static_cast<float>(i), [this, toucher] {
            if (Tools::Toucher* alive = toucher.Get()) {
                DropBall(*alive);
            }
        }).SetTarget(GetSceneObject());
    }
    // Counted from the same moment as the drops, so it ends after the last ball has finished
    // falling.
    ExtensionMethods::WaitAndDo(
        *this, ResetDelay(static_cast<int>(others.size()), dropDelayMin, dropDelayStep, dropDuration),
        [this] { ResetLevel(); });
}

// Compares all four channels, alpha included. A ball without a sprite matches nothing, so touching
// it leads to a reset.
bool Level170::IsSameColor(const Engine::SceneObject& ball1, const Engine::SceneObject& ball2) {
    const Engine::SpriteRenderer* a = ball1.GetComponent<Engine::SpriteRenderer>();
    const Engine::SpriteRenderer* b = ball2.GetComponent<Engine::SpriteRenderer>();
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const Engine::Color& x = a->GetColor();
    const Engine::Color& y = b->GetColor();
    const float dr = x.r - y.r;
    const float dg = x.g - y.g;
    const float db = x.b - y.b;
    const float da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da < SAME_COLOR_EPSILON;
}

void Level170::DropBall(Tools::Toucher& ballToucher) {
    Engine::SceneObject& ball = ballToucher.GetSceneObject();
    SetTraceEnabled(ball, false);
    // A falling ball must not bump into others on its way down; ResetLevel turns the collider on
    // again.
    if (Engine::Collider2D* collider = ball.GetComponent<Engine::Collider2D>()) {
        collider->SetEnabled(false);
    }
    Engine::Transform& transform = ball.GetTransform();
    Engine::SpriteRenderer* sprite = ball.GetComponent<Engine::SpriteRenderer>();
    const Engine::Ref<Engine::SpriteRenderer> fading = sprite;
    // The goal is relative to where the ball is when its own drop starts, not to its start
    // position. The short fade begins once the fall is complete.
    Engine::TransformTweens::MoveY(transform, transform.Position().y - dropDistance, dropDuration)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([fading] {
            if (Engine::SpriteRenderer* alive = fading.Get()) {
                Engine::RendererTweens::Fade(*alive, 0.0f, 0.1f);
            }
        });
}

void Level170::ResetLevel() {
    for (size_t i = 0; i < ballTouchers.size(); ++i) {
        Tools::Toucher* toucher = ballTouchers[i].Get();
        if (toucher == nullptr) {
            continue;
        }
        Engine::SceneObject& ball = toucher->GetSceneObject();
        // Brings back pairs that had already vanished, so the whole puzzle starts over.
        ball.SetActive(true);
        Engine::Transform& transform = ball.GetTransform();
        // Ends a drop still running before the position is set; otherwise the tween would go on
        // moving the ball.
        Engine::Tweens::Kill(transform);
        transform.SetPosition(initialPositions[i]);
        if (Engine::Collider2D* collider = ball.GetComponent<Engine::Collider2D>()) {
            collider->SetEnabled(true);
        }
        SetTraceEnabled(ball, true);
        SetGyroEnabled(ball, false);
        if (Engine::SpriteRenderer* sprite = ball.GetComponent<Engine::SpriteRenderer>()) {
            // Stops a fade-out still under way, which would work against the fade-in below. The
            // sprite is enabled again for balls whose burst had hidden it.
            Engine::Tweens::Kill(*sprite);
            sprite->SetEnabled(true);
            Engine::RendererTweens::Fade(*sprite, 1.0f, 1.0f);
        }
        toucher->isActive = true;
    }
    activeBall = nullptr;
    // Cleared after the loop, when the balls are back in place. Taps count again from here, while
    // the one-second fade-in is still running.
    isResetting = false;
}

// Wins once no listed ball is active any more; empty entries count as gone.
void Level170::CheckWin() {
    for (const Engine::Ref<Tools::Toucher>& entry : ballTouchers) {
        const Tools::Toucher* toucher = entry.Get();
        if (toucher != nullptr && toucher->GetSceneObject().ActiveSelf()) {
            return;
        }
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
