/*
 * Drives a level in which a pressed circle hops upwards past obstacles to a goal, while a plug and
 * its socket switch the obstacles' movement on and off. Start freezes the obstacles, remembers
 * where the circle stands and subscribes the handlers; from then on the code runs from presses,
 * trigger events and delayed calls. The isActive flags of the toucher, the emitter and the dragger
 * are the shared state that keeps one step from starting again before it has ended. References
 * that are not set are skipped, so their part of the level simply does nothing.
 */
#include "game/levels/101-200/Level129/Level129.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// These tags must match the ones the scene builder gives to the bars, the plug and the star, since
// the handlers tell colliders apart by tag alone.
constexpr const char* OBSTACLE_TAG = "CustomTag1";
constexpr const char* PLUG_TAG = "CustomTag2";
constexpr const char* GOAL_TAG = "CustomTag3";

}  // namespace

// The start position is taken before the press handler is connected, so it is the circle's resting
// place and not a point in the middle of a hop.
void Level129::Start() {
    SetObstacleSpeed(0.0f);
    if (Tools::Toucher* circle = _circle.Get()) {
        _circleStartPosition = circle->GetTransform().Position();
    }
    if (Tools::Toucher* circle = _circle.Get()) {
        Listen(circle->onPress, &Level129::OnCirclePressed);
    }
    if (Tools::TriggerEmitter* emitter = _circleTriggerEmitter.Get()) {
        Listen(emitter->onTriggerEnter2D, &Level129::OnCircleTriggerEntered);
    }
    if (Tools::TriggerEmitter* socket = _electricBox.Get()) {
        Listen(socket->onTriggerEnter2D, &Level129::OnPowerEntered);
        Listen(socket->onTriggerExit2D, &Level129::OnPowerExited);
    }
}

void Level129::SetObstacleSpeed(float speed) {
    if (Engine::ClipPlayer* animator = _obstacleAnimator.Get()) {
        animator->SetSpeed(speed);
    }
}

// A hop runs to its end; presses during it find the toucher off.
void Level129::OnCirclePressed() {
    Tools::Toucher* circle = _circle.Get();
    if (circle == nullptr) {
        return;
    }
    circle->isActive = false;
    if (AnimationTrigger* animation = _circleAnimation.Get()) {
        animation->TriggerAnimation();
    }
    Engine::Transform& transform = circle->GetTransform();
    const Engine::Ref<Tools::Toucher> toucher = _circle;
    // The target is worked out from the height at the moment of the press, so hops add up: from -3
    // the first ends at -2 and the second at -1.
    Engine::TransformTweens::MoveY(transform, transform.Position().y + HOP_HEIGHT, HOP_SECONDS)
        .SetEase(Engine::Ease::InOutSine)
        .OnComplete([toucher] {
            if (Tools::Toucher* alive = toucher.Get()) {
                alive->isActive = true;
            }
        });
}

void Level129::OnCircleTriggerEntered(Engine::Collider2D& other) {
    Engine::SceneObject& object = other.GetSceneObject();
    if (object.CompareTag(OBSTACLE_TAG)) {
        if (Tools::TriggerEmitter* emitter = _circleTriggerEmitter.Get()) {
            // Off until the respawn, so touching the bar again during the wait does not start a
            // second burst and a second respawn.
            emitter->isActive = false;
        }
        if (Tools::TraceMaker* trace = _circleTraceMaker.Get()) {
            trace->DisableAllTraces();
            trace->GetSceneObject().SetActive(false);
        }
        if (Engine::ParticleSystem* explosion = _circleExplodeParticle.Get()) {
            explosion->Play();
        }
        // The running hop is not stopped here. It began before the contact and lasts HOP_SECONDS,
        // so it is over when the circle is put back; a RESPAWN_SECONDS shorter than a hop could
        // let the tween carry the circle off again.
        ExtensionMethods::WaitAndDo(*this, RESPAWN_SECONDS, [this] {
            if (Tools::Toucher* circle = _circle.Get()) {
                // The circle is moved before its trail and its emitter come back, so the jump is
                // not made with the trail on and the emitter does not wake up at the bar.
                circle->GetTransform().SetPosition(_circleStartPosition);
            }
            if (Tools::TraceMaker* trace = _circleTraceMaker.Get()) {
                trace->GetSceneObject().SetActive(true);
            }
            if (Tools::TriggerEmitter* emitter = _circleTriggerEmitter.Get()) {
                emitter->isActive = true;
            }
        });
    } else if (object.CompareTag(GOAL_TAG)) {
        if (Tools::TriggerEmitter* emitter = _circleTriggerEmitter.Get()) {
            emitter->isActive = false;
        }
        if (Tools::Toucher* circle = _circle.Get()) {
            // Ends the hop at the goal, so the circle does not travel on to the hop's full height.
            Engine::Tweens::Kill(circle->GetTransform());
        }
        Win(0.5f, 3.0f);
    }
}

void Level129::OnPowerEntered(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(PLUG_TAG)) {
        return;
    }
    Tools::Dragger* plug = _power.Get();
    Tools::TriggerEmitter* socket = _electricBox.Get();
    if (plug == nullptr || socket == nullptr) {
        return;
    }
    // The drag is ended and the dragger turned off before the plug is placed, so the finger no
    // longer holds it while it snaps to the socket.
    plug->CancelDrag(false);
    plug->isActive = false;
    plug->GetTransform().SetPosition(socket->GetTransform().Position() - glm::vec3(0.0f, 0.0f, 1.0f));
    const Engine::Ref<Tools::Dragger> power = _power;
    // After the short delay the plug can be dragged again, which is what allows it to be pulled
    // out later, and the obstacles start to move.
    ExtensionMethods::WaitAndDo(*this, POWER_ON_DELAY_SECONDS, [this, power] {
        if (Tools::Dragger* alive = power.Get()) {
            alive->isActive = true;
        }
        SetObstacleSpeed(1.0f);
    });
}

void Level129::OnPowerExited(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(PLUG_TAG)) {
        SetObstacleSpeed(0.0f);
    }
}

}  // namespace Plumwick::Levels
