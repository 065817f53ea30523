/*
 * Keeps the direction of a circle's line as a value and turns the picture to match it.
 * RotateCircle steps the value through NextDirection at once and lets a tween carry the transform
 * after it, with the toucher off in between. IsTowardGrid reads only the value, so its answer is
 * already the new one while the picture is still moving. The fade methods share
 * PrepareFadeTargets, which gives the sprites a known alpha before a trigger plays.
 */
#include "game/levels/001-100/Level100/Level100_Circle.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/Toucher.h"

namespace Plumwick::Levels {

void Level100_Circle::Define(const Definition& definition) {
    _circleToucher = definition.circleToucher;
    _gridIndex = definition.gridIndex;
    _circleTransform = definition.circleTransform;
    _circleOuterAnimationTrigger = definition.circleOuterAnimationTrigger;
    _circleColorTween = definition.circleColorTween;
    _rotationDirection = definition.rotationDirection;
    _circleFadeInAnimationTrigger = definition.circleFadeInAnimationTrigger;
    _circleFadeOutAnimationTrigger = definition.circleFadeOutAnimationTrigger;
    _fadeTargets = definition.fadeTargets;
}

// Steps follow a clockwise turn with rows growing downward: Horizontal, then the line through (1,
// 1), then Vertical, then the line through (1, -1). Four turns come back to the start, since a
// line looks the same after 180 degrees.
Level100_Circle::CircleRotationDirection Level100_Circle::NextDirection(CircleRotationDirection direction) {
    switch (direction) {
        case CircleRotationDirection::Horizontal:
            return CircleRotationDirection::ReversedSlashed;
        case CircleRotationDirection::ReversedSlashed:
            return CircleRotationDirection::Vertical;
        case CircleRotationDirection::Vertical:
            return CircleRotationDirection::Slashed;
        case CircleRotationDirection::Slashed:
            return CircleRotationDirection::Horizontal;
    }
    return CircleRotationDirection::Horizontal;
}

void Level100_Circle::RotateCircle(std::function<void()> onTurned) {
    if (Tools::Toucher* toucher = _circleToucher.Get()) {
        toucher->isActive = false;
    }
    _rotationDirection = NextDirection(_rotationDirection);
    if (AnimationTrigger* outer = _circleOuterAnimationTrigger.Get()) {
        outer->TriggerAnimation();
    }

    // The tween can outlast the circle, so the callback holds a Ref and tests it rather than using
    // a bare this.
    const Engine::Ref<Level100_Circle> self(this);
    const auto finish = [self, onTurned = std::move(onTurned)] {
        Level100_Circle* circle = self.Get();
        if (circle == nullptr) {
            return;
        }
        if (Tools::Toucher* toucher = circle->_circleToucher.Get()) {
            toucher->isActive = true;
        }
        if (onTurned) {
            onTurned();
        }
    };
    Engine::Transform* turning = _circleTransform.Get();
    // With no transform there is nothing to wait for: the toucher comes back on and onTurned runs
    // before RotateCircle returns.
    if (turning == nullptr) {
        finish();
        return;
    }
    // Relative, so each turn adds -45 degrees to the angle the transform already has.
    Engine::TransformTweens::LocalRotate(*turning, glm::vec3(0.0f, 0.0f, TURN_DEGREES), TURN_SECONDS,
                                         Engine::RotateMode::FastBeyond360)
        .SetRelative(true)
        .OnComplete(finish);
}

bool Level100_Circle::IsTowardGrid(const glm::ivec2& other) const {
    const glm::ivec2 offset = other - _gridIndex;
    // A line has two ends, so an offset and its opposite both match. From cell (2, 2) with
    // Slashed, (3, 1) gives (1, -1) and (1, 3) gives (-1, 1), both true; the circle's own cell
    // gives (0, 0) and matches no direction.
    const auto is = [&offset](int x, int y) {
        return offset == glm::ivec2(x, y) || offset == glm::ivec2(-x, -y);
    };
    switch (_rotationDirection) {
        case CircleRotationDirection::Horizontal:
            return is(1, 0);
        case CircleRotationDirection::Vertical:
            return is(0, 1);
        case CircleRotationDirection::Slashed:
            return is(1, -1);
        case CircleRotationDirection::ReversedSlashed:
            return is(1, 1);
    }
    return false;
}

void Level100_Circle::PrepareFadeTargets(float startAlpha) {
    const float alpha = std::clamp(startAlpha, 0.0f, 1.0f);
    for (const Engine::Ref<Engine::SpriteRenderer>& target : _fadeTargets) {
        Engine::SpriteRenderer* sprite = target.Get();
        if (sprite == nullptr) {
            continue;
        }
        // Killed before the alpha is set, or a fade still running would write over the new value.
        Engine::Tweens::Kill(*sprite);
        Engine::Color color = sprite->GetColor();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

void Level100_Circle::SafeTriggerFadeIn() {
    PrepareFadeTargets(0.0f);
    if (AnimationTrigger* fadeIn = _circleFadeInAnimationTrigger.Get()) {
        fadeIn->TriggerAnimation();
    }
}

void Level100_Circle::SafeTriggerFadeOut() {
    PrepareFadeTargets(1.0f);
    if (AnimationTrigger* fadeOut = _circleFadeOutAnimationTrigger.Get()) {
        fadeOut->TriggerAnimation();
    }
}

void Level100_Circle::StopTriggerFade() {
    // No trigger follows, so the sprites stay transparent.
    PrepareFadeTargets(0.0f);
}

}  // namespace Plumwick::Levels
