/*
 * Runs the seesaw level: balls are dragged into zones at the two ends of a bar, and the bar tips
 * once one zone holds them all. Trigger events keep two sets of balls up to date, and the end of a
 * drag reads those sets to choose the ball's radius and to test for a tip. A left tip is undone by
 * a timed reset that allows another try. A right tip wins when the bar's edge meets the ground,
 * which also lets the balls fall. Start must run after the scene has filled the references,
 * because it counts the balls, stores the home poses and subscribes to the events.
 */
#include "game/levels/201-300/Level248/Level248.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "game/levels/201-300/Level248/Level248_SquishableBall.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Balls fade up to half opacity, not full, when they come back after a left tip.
constexpr float BALL_FADED_ALPHA = 0.5f;

// The ball a detector collider belongs to: its parent, or the collider's own object at the root.
Engine::Transform& BallOf(const Engine::Collider2D& collider) {
    Engine::Transform& own = collider.GetTransform();
    Engine::Transform* parent = own.Parent();
    return parent != nullptr ? *parent : own;
}

// Touches only the circle on the ball's own object. The detector child keeps its radius, so a
// change here does not alter how zones sense the ball.
void SetOwnRadius(Engine::Transform& ball, float radius) {
    if (auto* circle = ball.GetSceneObject().GetComponent<Engine::CircleCollider2D>()) {
        circle->SetRadius(radius);
    }
}

void FadeIn(Engine::SpriteRenderer* sprite, float alpha, float duration) {
    if (sprite == nullptr) {
        return;
    }
    // Keeps the colour and clears only the alpha, at once, so the fade starts from nothing
    // whatever the sprite showed before.
    Engine::Color clear = sprite->GetColor();
    clear.a = 0.0f;
    sprite->SetColor(clear);
    Engine::RendererTweens::Fade(*sprite, alpha, duration);
}

}  // namespace

void Level248::Start() {
    ballCount = static_cast<int>(draggers.size());
    if (Engine::Rigidbody2D* bar = barRb.Get()) {
        // Kinematic keeps the bar level until a tip. Its pose is stored now, before anything can
        // turn it, for ResetBarRoutine to restore.
        bar->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        _barInitialPosition = bar->Position();
        _barInitialRotation = bar->Rotation();
    }
    for (const Engine::Ref<Tools::Dragger>& dragger : draggers) {
        // Entry i belongs to draggers[i]; the reset relies on the two lists keeping the same
        // order.
        _draggerInitialLocalPositions.push_back(dragger->GetTransform().LocalPosition());
    }
    for (const Engine::Ref<Engine::Collider2D>& collider : barInteriorColliders) {
        // These stay off until ReleaseBalls, when the balls become solid.
        collider->SetEnabled(false);
    }
    if (Tools::TriggerEmitter* edge = barEdgeTrigger.Get()) {
        edge->onTriggerEnter2D.Subscribe([this](Engine::Collider2D& other) { OnBarEdgeTriggerEnter(other); });
    }
    if (Tools::TriggerEmitter* left = leftCorner.Get()) {
        left->onTriggerEnter2D.Subscribe([this](Engine::Collider2D& other) { OnLeftEnter(other); });
        left->onTriggerExit2D.Subscribe([this](Engine::Collider2D& other) { OnLeftExit(other); });
    }
    if (Tools::TriggerEmitter* right = rightCorner.Get()) {
        right->onTriggerEnter2D.Subscribe([this](Engine::Collider2D& other) { OnRightEnter(other); });
        right->onTriggerExit2D.Subscribe([this](Engine::Collider2D& other) { OnRightExit(other); });
    }
    for (const Engine::Ref<Tools::Dragger>& dragger : draggers) {
        Engine::Transform* ball = &dragger->GetTransform();
        SetOwnRadius(*ball, bigRadius);
        dragger->onDragStarted.Subscribe([] { PlayHaptic(HapticPresetType::LightImpact); });
        dragger->onDragEnded.Subscribe([this, ball] { OnDragEnded(*ball); });
    }
    for (const Engine::Ref<Level248_SquishableBall>& small : rightBalls) {
        small->SetBar(barRb.Get());
    }
}

void Level248::OnLeftEnter(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(CircleTag)) {
        return;
    }
    // Leaving the other set first means a ball counts in one zone at most, even if the enter event
    // of one zone arrives before the exit event of the other.
    Engine::Transform* ball = &BallOf(other);
    _inRight.erase(ball);
    _inLeft.insert(ball);
}

void Level248::OnLeftExit(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(CircleTag)) {
        _inLeft.erase(&BallOf(other));
    }
}

void Level248::OnRightEnter(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(CircleTag)) {
        return;
    }
    Engine::Transform* ball = &BallOf(other);
    _inLeft.erase(ball);
    _inRight.insert(ball);
}

void Level248::OnRightExit(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(CircleTag)) {
        _inRight.erase(&BallOf(other));
    }
}

void Level248::OnDragEnded(Engine::Transform& ball) {
    if (!moveWhooshShortSfx.empty()) {
        Kit::PlaySoundOnce(moveWhooshShortSfx);
    }
    PlayHaptic(HapticPresetType::LightImpact);
    // Membership was set by trigger events during the drag. A ball dropped in a zone gets radius
    // 2.5, one dropped elsewhere 5.
    const bool inZone = _inLeft.contains(&ball) || _inRight.contains(&ball);
    SetOwnRadius(ball, inZone ? smallRadius : bigRadius);
    EvaluateWin();
}

void Level248::EvaluateWin() {
    // Without the count check, a level with no balls would find 0 == 0 in the left set and tip.
    // _ended blocks a second tip while one is under way.
    if (_ended || ballCount < 1) {
        return;
    }
    // All balls must be in the same zone: with four balls, three right and one left match neither
    // test.
    if (static_cast<int>(_inLeft.size()) == ballCount) {
        SetDraggersActive(false);
        _ended = true;
        // Positive torque turns the bar anticlockwise, left end down; the right branch passes the
        // negative.
        TipBar(tipTorque);
        StartCoroutine(ResetBarRoutine());
    } else if (static_cast<int>(_inRight.size()) == ballCount) {
        SetDraggersActive(false);
        _ended = true;
        // Only a right tip sets this, and the bar's edge needs it to win.
        _tippedRight = true;
        TipBar(-tipTorque);
    }
}

void Level248::SetDraggersActive(bool active) {
    for (const Engine::Ref<Tools::Dragger>& dragger : draggers) {
        dragger->isActive = active;
    }
}

void Level248::TipBar(float torque) {
    if (Engine::Rigidbody2D* bar = barRb.Get()) {
        // A kinematic body does not respond to torque, so the switch to dynamic comes before the
        // ramp.
        bar->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        StartCoroutine(TipRoutine(torque));
    }
}

Engine::Routine Level248::TipRoutine(float torque) {
    float elapsed = 0.0f;
    while (elapsed < torqueRampDuration) {
        elapsed += Engine::Time::FixedDeltaTime();
        if (Engine::Rigidbody2D* bar = barRb.Get()) {
            // The push grows in a straight line: with the defaults of 120 over 2 s, it is 60 after
            // one second. The clamp holds the last step at full torque, as elapsed can overshoot
            // the duration.
            const float ramp = torqueRampDuration > 0.0f ? elapsed / torqueRampDuration : 1.0f;
            bar->AddTorque(torque * std::clamp(ramp, 0.0f, 1.0f));
        }
        co_yield Engine::Wait::FixedUpdate();
    }
}

Engine::Routine Level248::ResetBarRoutine() {
    // Keep this delay longer than torqueRampDuration, or TipRoutine would still be running when
    // the bar is put back. The defaults are 5 s and 2 s.
    co_yield Engine::Wait::Seconds(barResetDelay);
    if (Engine::Rigidbody2D* bar = barRb.Get()) {
        // Speeds are cleared before the bar turns kinematic, since a kinematic body keeps moving
        // at whatever velocity it has.
        bar->SetVelocity({0.0f, 0.0f});
        bar->SetAngularVelocity(0.0f);
        bar->SetRotation(_barInitialRotation);
        bar->SetPosition(_barInitialPosition);
        bar->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    // The balls are about to be moved home by hand, so the sets are emptied here instead of
    // waiting for exit events.
    _inLeft.clear();
    _inRight.clear();
    for (size_t i = 0; i < draggers.size(); ++i) {
        Engine::Transform& ball = draggers[i]->GetTransform();
        ball.SetLocalPosition(_draggerInitialLocalPositions[i]);
        if (auto* body = ball.GetSceneObject().GetComponent<Engine::Rigidbody2D>()) {
            body->SetVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
            // The body is given the same world spot as the transform, so that physics and scene
            // agree on where the ball is.
            body->SetPosition({ball.Position().x, ball.Position().y});
        }
        SetOwnRadius(ball, bigRadius);
        FadeIn(ball.GetSceneObject().GetComponentInChildren<Engine::SpriteRenderer>(), BALL_FADED_ALPHA,
               barFadeInDuration);
    }
    if (Engine::Rigidbody2D* bar = barRb.Get()) {
        FadeIn(bar->GetSceneObject().GetComponent<Engine::SpriteRenderer>(), 1.0f, barFadeInDuration);
    }
    // Comes last, so no drag can start or be judged while things are still being put back.
    _ended = false;
    SetDraggersActive(true);
}

void Level248::OnBarEdgeTriggerEnter(Engine::Collider2D& other) {
    // Ground contact counts only after a right tip, and _physicsReleased lets it through once,
    // however often the edge touches again.
    if (!other.GetSceneObject().CompareTag(GroundTag) || !_tippedRight || _physicsReleased) {
        return;
    }
    _physicsReleased = true;
    if (AnimationTrigger* outline = outlinerAnimationTrigger.Get()) {
        outline->TriggerAnimation();
    }
    ReleaseBalls();
    Win(0.5f, 2.0f);
}

void Level248::ReleaseBalls() {
    for (const Engine::Ref<Engine::Collider2D>& collider : barInteriorColliders) {
        collider->SetEnabled(true);
    }
    for (const Engine::Ref<Tools::Dragger>& dragger : draggers) {
        Engine::SceneObject& ball = dragger->GetSceneObject();
        if (auto* body = ball.GetComponent<Engine::Rigidbody2D>()) {
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        }
        // The ball's own collider has no CircleTag, so the loop passes over it and makes the
        // tagged detector solid. The own collider stays a trigger.
        for (Engine::Collider2D* collider : ball.GetComponentsInChildren<Engine::Collider2D>(true)) {
            if (collider->GetSceneObject().CompareTag(CircleTag)) {
                collider->SetIsTrigger(false);
                break;
            }
        }
    }
}

}  // namespace Plumwick::Levels
