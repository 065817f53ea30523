/*
 * Wins once every circle is held at the same moment. Each circle's toucher reports presses and
 * releases by index, and _circlePressing keeps one flag per entry of _circles in the same order. A
 * release before the win pops that circle and starts a pause in which input is ignored, until
 * SoftReset restores all circles and clears all flags. After the win neither handler does anything
 * more.
 */
#include "game/levels/201-300/Level253/Level253.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/ToucherMultiTouch.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

// Finds a part of a circle by its position among the toucher's children: 0 is the popped look, 1
// the win outline. A null toucher or a missing child gives null; with one child, index 1 fails
// because 1 <= 1.
Engine::SceneObject* ChildOf(const Tools::ToucherMultiTouch* toucher, int index) {
    if (toucher == nullptr || toucher->GetTransform().ChildCount() <= index) {
        return nullptr;
    }
    return &toucher->GetTransform().GetChild(index).GetSceneObject();
}

}  // namespace

void Level253::Start() {
    _won = false;
    _resetting = false;
    // Sized before any listener is attached, since both handlers drop an index that lies beyond
    // it.
    _circlePressing.assign(_circles.size(), false);
    for (size_t i = 0; i < _circles.size(); ++i) {
        CircleItem& circle = _circles[i];
        // The starting look is recorded so that SoftReset can return to it without assuming what
        // it was.
        if (const Engine::SpriteRenderer* sprite = circle.spriteRenderer.Get()) {
            circle.spriteEnabledAtStart = sprite->Enabled();
        }
        if (const Engine::SceneObject* popped = ChildOf(circle.toucher.Get(), 0)) {
            circle.child0ActiveAtStart = popped->ActiveSelf();
        }
        if (Tools::ToucherMultiTouch* toucher = circle.toucher.Get()) {
            // The index is captured by value, so each listener keeps its own circle after the loop
            // has moved on.
            Keep(toucher->onPress.Listen([this, i] { OnCirclePress(i); }));
            Keep(toucher->onRelease.Listen([this, i] { OnCircleRelease(i); }));
        }
    }
}

void Level253::OnCirclePress(size_t index) {
    // Presses during the pause are dropped, not stored: a finger put down then must be lifted and
    // pressed again to count.
    if (_won || _resetting || index >= _circlePressing.size()) {
        return;
    }
    Kit::PlaySoundOnce(boost);
    PlayHaptic(HapticPresetType::SoftImpact);
    _circlePressing[index] = true;
    if (AreAllCirclesPressed()) {
        // Set first, so releases that arrive from here on no longer pop a circle.
        _won = true;
        DisableAllTouchers();
        TriggerWinAnimations();
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    }
}

bool Level253::AreAllCirclesPressed() const {
    // Without this an empty list would pass the loop below and count as solved. A circle without a
    // toucher likewise blocks the win, as it can never be pressed.
    if (_circles.empty()) {
        return false;
    }
    for (size_t i = 0; i < _circles.size(); ++i) {
        if (_circles[i].toucher.Get() == nullptr || !_circlePressing[i]) {
            return false;
        }
    }
    return true;
}

void Level253::DisableAllTouchers() {
    for (const CircleItem& circle : _circles) {
        if (Tools::ToucherMultiTouch* toucher = circle.toucher.Get()) {
            toucher->isActive = false;
        }
    }
}

void Level253::TriggerWinAnimations() {
    for (const CircleItem& circle : _circles) {
        if (const Engine::SceneObject* child = ChildOf(circle.toucher.Get(), 1)) {
            if (auto* animation = child->GetComponent<AnimationTrigger>()) {
                animation->TriggerAnimation();
            }
        }
    }
}

void Level253::OnCircleRelease(size_t index) {
    if (_won || _resetting || index >= _circlePressing.size()) {
        return;
    }
    // The old value of the flag is not consulted: a finger that stayed down through a reset has no
    // flag left, yet lifting it still pops its circle.
    _circlePressing[index] = false;
    FailSingleCircle(index);
}

void Level253::FailSingleCircle(size_t index) {
    // Blocks both handlers for all circles until SoftReset, so only one circle pops per pause even
    // if several fingers lift together.
    _resetting = true;
    const CircleItem& circle = _circles[index];
    if (Engine::SpriteRenderer* sprite = circle.spriteRenderer.Get()) {
        sprite->SetEnabled(false);
    }
    if (Tools::ToucherMultiTouch* toucher = circle.toucher.Get()) {
        toucher->isActive = false;
    }
    if (Engine::SceneObject* popped = ChildOf(circle.toucher.Get(), 0)) {
        popped->SetActive(true);
    }
    Engine::Tweens::DelayedCall(
        _resetDelay, [this] { SoftReset(); }, false)
        .SetTarget(*this);
}

// Goes over all circles, though only one was popped, and clears all flags. Fingers still resting
// on circles stop counting until they press again. Input opens last, when looks and flags are back
// in order.
void Level253::SoftReset() {
    for (const CircleItem& circle : _circles) {
        if (Engine::SpriteRenderer* sprite = circle.spriteRenderer.Get()) {
            sprite->SetEnabled(circle.spriteEnabledAtStart);
        }
        if (Engine::SceneObject* popped = ChildOf(circle.toucher.Get(), 0)) {
            popped->SetActive(circle.child0ActiveAtStart);
        }
        if (Tools::ToucherMultiTouch* toucher = circle.toucher.Get()) {
            toucher->isActive = true;
        }
    }
    _circlePressing.assign(_circlePressing.size(), false);
    _resetting = false;
}

}  // namespace Plumwick::Levels
