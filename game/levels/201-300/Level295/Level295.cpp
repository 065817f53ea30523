/*
 * Runs a puzzle in which a shake makes two hanging balls fall towards two trigger boxes. Start
 * records how the scene looks, subscribes to the shake detector and both triggers, and brings
 * everything to the starting state. A shake gives gravity to the balls that are not held, and a
 * trigger entry then leads to a correct or a wrong landing. A wrong landing schedules a full
 * reset, while the second correct one wins. The flags _isResetting and _isLevelComplete, together
 * with isDone on each ball and box, decide which of these events still count.
 */
#include "game/levels/201-300/Level295/Level295.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/readers/ShakeDetector.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

}  // namespace

// Must run before anything moves, because ResetLevelInstant writes these values back on every
// reset. The first child of a ball is taken as its burst picture, so the order of the children in
// the scene matters. A missing reference is skipped and leaves the defaults in place.
void Level295::Record() {
    for (BallData* ball : {&_blueBall, &_redBall}) {
        if (const Engine::Transform* root = ball->root.Get()) {
            ball->startPosition = root->Position();
            ball->startRotation = root->Rotation();
            ball->startScale = root->LocalScale();
            if (root->ChildCount() > 0) {
                ball->child0 = &root->GetChild(0).GetSceneObject();
            }
        }
        if (const Engine::SpriteRenderer* sprite = ball->spriteRenderer.Get()) {
            ball->startAlpha = sprite->GetColor().a;
        }
    }
    for (BoxData* box : {&_blueBox, &_redBox}) {
        if (const Engine::SpriteRenderer* sprite = box->spriteRenderer.Get()) {
            box->startColor = sprite->GetColor();
        }
    }
    _recorded = true;
}

// The scene sets the references after the component is enabled; Start catches up.
void Level295::OnEnable() {
    // Before Start has recorded the scene there is nothing to subscribe to yet. After a disable,
    // this is the path that subscribes again.
    if (_recorded) {
        Listen();
    }
}

void Level295::Start() {
    if (!_recorded) {
        Record();
    }
    Listen();
    ResetLevelInstant();
}

// Can be reached from both OnEnable and Start, so _listening keeps the handlers from being added
// twice. With two handlers, one shake would play its sound and haptic twice.
void Level295::Listen() {
    if (_listening) {
        return;
    }
    _listening = true;
    if (Tools::ShakeDetector* detector = _shakeDetector.Get()) {
        KeepWhileEnabled(detector->onShake.Listen([this] { OnShake(); }));
    }
    if (Tools::TriggerEmitter* emitter = _blueBox.triggerEmitter.Get()) {
        KeepWhileEnabled(emitter->onTriggerEnter2D.Listen(
            [this](Engine::Collider2D& other) { OnEnteredBox(_blueBox, other); }));
    }
    if (Tools::TriggerEmitter* emitter = _redBox.triggerEmitter.Get()) {
        KeepWhileEnabled(emitter->onTriggerEnter2D.Listen(
            [this](Engine::Collider2D& other) { OnEnteredBox(_redBox, other); }));
    }
}

void Level295::OnDisable() {
    for (BoxData* box : {&_blueBox, &_redBox}) {
        if (Tools::TriggerEmitter* emitter = box->triggerEmitter.Get()) {
            // This empties the whole trigger event, not only the handler added by Listen. Clearing
            // _listening below lets the next enable add the handlers again.
            emitter->onTriggerEnter2D.RemoveAllListeners();
        }
        box->disableTween.Kill();
    }
    _listening = false;
}

// Serves both as the first setup and as the restart after a wrong landing. It undoes everything,
// including a ball that had already landed correctly, so the player starts again with both balls.
void Level295::ResetLevelInstant() {
    _isResetting = false;
    _isLevelComplete = false;
    for (BallData* ball : {&_blueBall, &_redBall}) {
        ball->isDone = false;
        if (Engine::Transform* root = ball->root.Get()) {
            // Running tweens end before the values are written. A fade from CorrectLanding that
            // was still going would otherwise pull the alpha back down after the reset.
            Engine::Tweens::Kill(*root);
            root->SetPosition(ball->startPosition);
            root->SetRotation(ball->startRotation);
            root->SetLocalScale(ball->startScale);
        }
        if (Engine::SpriteRenderer* sprite = ball->spriteRenderer.Get()) {
            Engine::Tweens::Kill(*sprite);
            Engine::Color color = sprite->GetColor();
            color.a = ball->startAlpha;
            sprite->SetColor(color);
            sprite->SetEnabled(true);
        }
        if (Engine::SceneObject* burst = ball->child0.Get()) {
            burst->SetActive(false);
        }
        if (Engine::CircleCollider2D* collider = ball->circleCollider.Get()) {
            collider->SetEnabled(true);
        }
        if (Engine::Rigidbody2D* body = ball->rigidbody2D.Get()) {
            // StopBall switched simulation off, so it has to come back on here. With gravity at 0
            // and no velocity the ball hangs still until the next shake.
            body->SetSimulated(true);
            body->SetVelocity({0.0f, 0.0f});
            body->SetAngularVelocity(0.0f);
            body->SetGravityScale(0.0f);
        }
    }
    for (BoxData* box : {&_blueBox, &_redBox}) {
        box->isDone = false;
        // A correct landing can still happen while a reset is pending. If red bursts at 0 s and
        // blue lands at 0.3 s, the reset comes at 1.0 s but the hide is due at 1.3 s; without this
        // call it would switch off the box that was just restored.
        box->disableTween.Kill();
        if (Engine::Transform* root = box->root.Get()) {
            root->GetSceneObject().SetActive(true);
        }
        if (Engine::SpriteRenderer* sprite = box->spriteRenderer.Get()) {
            sprite->SetEnabled(true);
            sprite->SetColor(box->startColor);
        }
        if (Engine::SceneObject* broken = box->breakObject.Get()) {
            broken->SetActive(false);
        }
    }
}

// A ball counts as held when any touch that is still down, or the pressed primary pointer, lies
// inside its circle. Touches in other phases, such as ended ones, don't count. Without a collider
// or a main camera the answer is false, so the ball falls on a shake.
bool Level295::IsHeld(const BallData& ball) const {
    const Engine::CircleCollider2D* collider = ball.circleCollider.Get();
    const Engine::Camera* camera = Engine::Camera::Main();
    if (collider == nullptr || camera == nullptr) {
        return false;
    }
    for (const Engine::Touch& touch : Engine::Input::Touches()) {
        const bool down = touch.phase == Engine::TouchPhase::Began ||
                          touch.phase == Engine::TouchPhase::Moved ||
                          touch.phase == Engine::TouchPhase::Stationary;
        if (down && collider->OverlapPoint(glm::vec2(camera->ScreenToWorldPoint(touch.position)))) {
            return true;
        }
    }
    const Engine::PrimaryPointerState& pointer = Engine::Input::PrimaryPointer();
    return pointer.isDown && collider->OverlapPoint(glm::vec2(camera->ScreenToWorldPoint(pointer.position)));
}

// The sound and haptic play even when both balls are held. Gravity is only set here and letting go
// of a ball does not call this, so a ball that was held needs another shake to fall.
void Level295::OnShake() {
    if (_isResetting || _isLevelComplete) {
        return;
    }
    Kit::PlaySoundOnce(shake);
    PlayHaptic(HapticPresetType::Warning);
    for (BallData* ball : {&_blueBall, &_redBall}) {
        Engine::Rigidbody2D* body = ball->rigidbody2D.Get();
        if (!ball->isDone && body != nullptr && !IsHeld(*ball)) {
            body->SetGravityScale(_fallGravityScale);
        }
    }
}

void Level295::OnEnteredBox(BoxData& box, Engine::Collider2D& other) {
    if (_isLevelComplete) {
        return;
    }
    BallData* ball = nullptr;
    // The collider's address is compared first and the tag is only a fallback for other colliders.
    // An unset reference can't match, since the address of other is never null. An empty tagName
    // is skipped so that it is never used for a comparison.
    if (&other == static_cast<Engine::Collider2D*>(_blueBall.circleCollider.Get())) {
        ball = &_blueBall;
    } else if (&other == static_cast<Engine::Collider2D*>(_redBall.circleCollider.Get())) {
        ball = &_redBall;
    } else if (!_blueBall.tagName.empty() && other.GetSceneObject().CompareTag(_blueBall.tagName)) {
        ball = &_blueBall;
    } else if (!_redBall.tagName.empty() && other.GetSceneObject().CompareTag(_redBall.tagName)) {
        ball = &_redBall;
    }
    if (ball == nullptr || ball->isDone) {
        return;
    }
    // Even a box that already has its ball takes part: red entering the blue box is a wrong
    // landing until that box has been switched off.
    if (ball->tagName == box.correctBallTag) {
        CorrectLanding(box, *ball);
    } else {
        WrongLanding(*ball);
    }
}

// Takes the ball out of physics where it is, so it can't fall on or enter another trigger while
// its effect plays. ResetLevelInstant turns the body and collider back on.
void Level295::StopBall(BallData& ball) {
    if (Engine::Rigidbody2D* body = ball.rigidbody2D.Get()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
        body->SetGravityScale(0.0f);
        body->SetSimulated(false);
    }
    if (Engine::CircleCollider2D* collider = ball.circleCollider.Get()) {
        collider->SetEnabled(false);
    }
}

void Level295::CorrectLanding(BoxData& box, BallData& ball) {
    if (box.isDone || ball.isDone) {
        return;
    }
    box.isDone = true;
    ball.isDone = true;
    box.disableTween.Kill();
    if (Engine::SpriteRenderer* sprite = box.spriteRenderer.Get()) {
        sprite->SetEnabled(false);
    }
    if (Engine::SceneObject* broken = box.breakObject.Get()) {
        broken->SetActive(true);
    }
    if (AnimationTrigger* trigger = ball.animationTrigger.Get()) {
        trigger->TriggerAnimation();
    }
    StopBall(ball);
    if (Engine::SpriteRenderer* sprite = ball.spriteRenderer.Get()) {
        Engine::RendererTweens::Fade(*sprite, 0.0f, _fadeDuration);
    }
    // The lambda keeps its own copy of the reference and asks it again when the delay is over, so
    // a null result is simply skipped. Switching off the root takes the trigger away too, which
    // opens the way for the ball that has to pass this box.
    const Engine::Ref<Engine::Transform> root = box.root;
    box.disableTween = Engine::Tweens::DelayedCall(
        _boxDisableDelay,
        [root] {
            if (Engine::Transform* alive = root.Get()) {
                alive->GetSceneObject().SetActive(false);
            }
        },
        true);
    Kit::PlaySoundOnce(crack);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (_blueBox.isDone && _redBox.isDone) {
        // Set before Win so that later shakes and trigger entries are ignored during the ending.
        _isLevelComplete = true;
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    }
}

void Level295::WrongLanding(BallData& ball) {
    if (_isResetting || _isLevelComplete) {
        return;
    }
    // Set first, so a second wrong landing during the wait can't schedule another reset, and
    // shakes are ignored until ResetLevelInstant clears the flag.
    _isResetting = true;
    if (AnimationTrigger* trigger = ball.animationTrigger.Get()) {
        trigger->TriggerAnimation();
    }
    if (Engine::SpriteRenderer* sprite = ball.spriteRenderer.Get()) {
        sprite->SetEnabled(false);
    }
    if (Engine::SceneObject* burst = ball.child0.Get()) {
        burst->SetActive(true);
    }
    StopBall(ball);
    Kit::PlaySoundOnce(explosion);
    ExtensionMethods::WaitAndDoRealtime(*this, _resetDelay, [this] { ResetLevelInstant(); });
}

}  // namespace Plumwick::Levels
