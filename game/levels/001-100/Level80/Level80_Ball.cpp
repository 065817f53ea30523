/*
 * Switches one ball between floating and falling, and gives its colour and animation feedback.
 * Dragging controls gravity, while EnablePhysics and DisablePhysics control whether the ball is a
 * solid dynamic body or a kinematic trigger. The two meet in insideBox, which OnEnterBox and
 * OnExitBox set and OnDragEnded reads. Each reference is checked before use, so a missing part
 * skips its own step.
 */
#include "game/levels/001-100/Level80/Level80_Ball.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {

void Level80_Ball::Start() {
    if (Tools::Dragger* dragger = circleDragger.Get()) {
        Listen(dragger->onDragStarted, &Level80_Ball::OnDragStarted);
        Listen(dragger->onDragEnded, &Level80_Ball::OnDragEnded);
    }
}

// Gravity stays at zero after release unless OnDragEnded restores it, which is what leaves a ball
// floating outside a box.
void Level80_Ball::OnDragStarted() const {
    if (Engine::Rigidbody2D* body = circleRigidbody.Get()) {
        body->SetGravityScale(0.0f);
    }
}

// Dropped inside a box it falls; dropped outside it stays where it is.
void Level80_Ball::OnDragEnded() const {
    Engine::Rigidbody2D* body = circleRigidbody.Get();
    if (body != nullptr && insideBox) {
        body->SetGravityScale(1.0f);
    }
}

void Level80_Ball::EnablePhysics() const {
    if (Engine::Rigidbody2D* body = circleRigidbody.Get()) {
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    }
    if (Engine::CircleCollider2D* collider = CircleCollider.Get()) {
        collider->SetIsTrigger(false);
    }
}

void Level80_Ball::DisablePhysics() const {
    if (Engine::Rigidbody2D* body = circleRigidbody.Get()) {
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    if (Engine::CircleCollider2D* collider = CircleCollider.Get()) {
        collider->SetIsTrigger(true);
    }
    // Clears the speed gained while falling, so that the ball does not carry it into its floating
    // state.
    if (Engine::Rigidbody2D* body = circleRigidbody.Get()) {
        body->SetVelocity({0.0f, 0.0f});
    }
}

// Leaves the body and collider alone; the physics switch is a separate call.
void Level80_Ball::OnEnterBox() {
    if (AnimationTrigger* outer = circleOuterAnimation.Get()) {
        outer->TriggerAnimation();
    }
    if (Tools::AutoColorTween* colour = circleColorChanger.Get()) {
        colour->PlayColorTween(0.0f, true);
    }
    insideBox = true;
}

void Level80_Ball::OnExitBox() {
    if (Tools::AutoColorTween* colour = circleColorChanger.Get()) {
        colour->PlayColorTweenBackward(true);
    }
    insideBox = false;
}

void Level80_Ball::SetAutoColorTweenColor(const Engine::Color& winColor) const {
    if (Tools::AutoColorTween* colour = circleColorChanger.Get()) {
        // The order matters: the old target must become the start before it is replaced, or the
        // tween would run from winColor to winColor.
        colour->ChangeInitialColor(colour->TargetColor());
        colour->ChangeFinalColor(winColor);
    }
}

void Level80_Ball::SetBallForWinCondition(const Engine::Color& winColor) const {
    SetAutoColorTweenColor(winColor);
    if (Engine::CircleCollider2D* collider = CircleCollider.Get()) {
        collider->SetEnabled(false);
    }
    if (Tools::Dragger* dragger = circleDragger.Get()) {
        dragger->isActive = false;
    }
    DisablePhysics();
}

}  // namespace Plumwick::Levels
