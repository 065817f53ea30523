/*
 * Holds a balloon's references and carries out its pop. ExplodeCircle stops the dragging, swaps
 * the picture for the burst, and hides the whole object after a delay.
 */
#include "game/levels/001-100/Level69/Level69_Circle.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/levels/001-100/Level69/Level69.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

void Level69_Circle::Awake() {
    _rigidbody = GetComponent<Engine::Rigidbody2D>();
}

Tools::Dragger* Level69_Circle::CircleDragger() const {
    return circleDragger.Get();
}

Tools::TriggerEmitter* Level69_Circle::CircleTE() const {
    return circleTE.Get();
}

Engine::Rigidbody2D* Level69_Circle::CircleRigidbody2D() const {
    return _rigidbody.Get();
}

void Level69_Circle::ExplodeCircle() {
    // Each reference may be empty, and then just that step is skipped; the balloon still counts as
    // exploded.
    if (Tools::Dragger* dragger = circleDragger.Get()) {
        dragger->isActive = false;
    }
    if (Engine::SceneObject* view = circleView.Get()) {
        view->SetActive(false);
    }
    if (Engine::SceneObject* effect = explosionEffect.Get()) {
        effect->SetActive(true);
    }
    _isExploded = true;
    // The delayed call keeps a Ref instead of a bare pointer, so it does nothing if the object has
    // gone by then.
    const Engine::Ref<Engine::SceneObject> self(&GetSceneObject());
    Engine::Tweens::DelayedCall(
        HIDE_AFTER_SECONDS,
        [self] {
            if (Engine::SceneObject* object = self.Get()) {
                object->SetActive(false);
            }
        },
        false)
        .SetTarget(*this);
}

}  // namespace Plumwick::Levels
