/*
 * Runs a light that widens while the circle is held and narrows when it is let go. The press and
 * release handlers only start scale tweens; Update watches the resulting scale and, once it is
 * wide enough, hands control from the circle to the square for good. Pressing the square then
 * wins.
 */
#include "game/levels/101-200/Level135/Level135.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {

void Level135::Start() {
    if (Tools::Toucher* square = _square.Get()) {
        // The square lies unlit at the same spot as the light, so it must not react until Update
        // turns it on.
        square->isActive = false;
    }
    if (Tools::Toucher* circle = _circle.Get()) {
        Listen(circle->onPress, &Level135::OnCirclePressed);
        Listen(circle->onRelease, &Level135::OnCircleReleased);
    }
    if (Tools::Toucher* square = _square.Get()) {
        Listen(square->onPress, &Level135::OnSquarePressed);
    }
}

// Speed-based and linear: the same rate whichever way and from wherever the light starts.
void Level135::ScaleLightTo(float scale) {
    Engine::Transform* light = _flashlight.Get();
    if (light == nullptr) {
        return;
    }
    // Ends the tween still running from the last press or release, so that two of them never pull
    // the scale in opposite directions.
    Engine::Tweens::Kill(*light);
    Engine::TransformTweens::Scale(*light, scale, SPEED).SetSpeedBased().SetEase(Engine::Ease::Linear);
}

void Level135::OnCirclePressed() {
    for (const Engine::Ref<AnimationTrigger>& animation : {_circleShapeAnimation, _circleFrameAnimation}) {
        if (AnimationTrigger* alive = animation.Get()) {
            alive->TriggerAnimation();
        }
    }
    ScaleLightTo(FLASHLIGHT_TARGET_SCALE);
}

void Level135::OnCircleReleased() {
    ScaleLightTo(0.0f);
}

void Level135::Update() {
    const Engine::Transform* light = _flashlight.Get();
    // The threshold of 0.45 has to stay below the tween's target of 0.48, or holding the circle
    // would never get past this check.
    if (_isSquareActivated || light == nullptr || light->LocalScale().x < ACTIVATION_SCALE) {
        return;
    }
    _isSquareActivated = true;
    if (Tools::Toucher* circle = _circle.Get()) {
        circle->isActive = false;
    }
    // Replaces a narrowing tween if the circle was released just before this check.
    ScaleLightTo(FLASHLIGHT_TARGET_SCALE);
    if (Tools::Toucher* square = _square.Get()) {
        square->isActive = true;
    }
}

void Level135::OnSquarePressed() {
    if (AnimationTrigger* frame = _squareFrameAnimation.Get()) {
        frame->TriggerAnimation();
    }
    Win(1.0f, 2.0f);
}

}  // namespace Plumwick::Levels
