/*
 * Turns the frame's touch list into press and release events for this object. A touch that begins
 * is hit-tested in world space and, when it lands here, its finger id is stored. The end of a
 * touch is matched by that id alone, without a hit test, so a finger that slid off the object
 * still releases it.
 */
#include "game/levels/framework/ToucherMultiTouch.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Plumwick::Tools {

void ToucherMultiTouch::SetUpCollider() {
    if (GetSceneObject().GetComponent<Engine::BoxCollider2D>() == nullptr) {
        GetSceneObject().AddComponent<Engine::BoxCollider2D>().SetIsTrigger(true);
    }
}

void ToucherMultiTouch::Update() {
    if (!isActive) {
        return;
    }
    const Engine::Camera* camera = MainCamera();
    if (camera == nullptr) {
        return;
    }
    // A copy: handlers may touch anything, the input state included.
    const std::vector<Engine::Touch> touches = Engine::Input::Touches();
    for (const Engine::Touch& touch : touches) {
        const glm::vec3 world = camera->ScreenToWorldPoint(touch.position, 0.0f);
        switch (touch.phase) {
            case Engine::TouchPhase::Began: {
                // Only the one collider the query returns counts: one lying over this object hides it.
                const Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint(glm::vec2(world));
                // `isActive` is tested again because a handler run for an earlier touch in this
                // loop may have switched the tool off.
                if (hit == nullptr || &hit->GetSceneObject() != &GetSceneObject() || !isActive ||
                    IsMouseOverUI()) {
                    break;
                }
                // Id and point are stored before the event, so onPress handlers can already read
                // them.
                _activeFingerID = touch.fingerId;
                _lastPressWorldPosition = world;
                onPress.Invoke();
                _isPressing = true;
                break;
            }
            case Engine::TouchPhase::Ended:
            case Engine::TouchPhase::Canceled:
                // If finger 0 and then finger 1 begin here, the stored id is 1: lifting 0 raises
                // nothing, lifting 1 raises the release.
                if (_isPressing && touch.fingerId == _activeFingerID && isActive) {
                    onRelease.Invoke();
                    _isPressing = false;
                }
                break;
            case Engine::TouchPhase::Moved:
            case Engine::TouchPhase::Stationary:
                break;
        }
    }
}

}  // namespace Plumwick::Tools
