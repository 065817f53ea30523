/*
 * Runs a looping countdown on two digit texts and wins when the tens digit is dragged out of the
 * circle while the count shows 10. Start connects the circle and the button and launches the
 * routine, which changes the count and the digits until the win stops it. Scene references are
 * checked before use, so a missing one drops its own effect.
 */
#include "game/levels/001-100/Level32/Level32.h"

#include <cstdio>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float FIRST_WAIT_SECONDS = 2.0f;
constexpr float VALUE_SECONDS = 1.0f;
constexpr float END_SECONDS = 1.0f;

void Trigger(const Engine::Ref<AnimationTrigger>& animation) {
    if (AnimationTrigger* trigger = animation.Get()) {
        trigger->TriggerAnimation();
    }
}

void MoveTo(Engine::TextRenderer* digit, const Engine::Ref<Engine::Transform>& point) {
    if (digit != nullptr && point.Get() != nullptr) {
        digit->GetTransform().SetPosition(point->Position());
    }
}

}  // namespace

// From 2 comes 1; from 1 the difference is 0, so the count returns to 10. Values below 1 also lead
// to 10, which keeps the result from having to show 0.
int Level32::NextCount(int value) {
    return value - 1 > 0 ? value - 1 : 10;
}

void Level32::Start() {
    if (Tools::TriggerEmitter* circle = circleTE.Get()) {
        Listen(circle->onTriggerExit2D, &Level32::OnCircleExited);
    }
    // The handle is kept because the win has to stop this routine.
    _countDownRoutine = StartCoroutine(CountDownRoutine());
    if (Tools::Toucher* button = buttonToucher.Get()) {
        Listen(button->onClick, &Level32::OnButtonClicked);
    }
}

Engine::Routine Level32::CountDownRoutine() {
    co_yield Engine::Wait::Seconds(FIRST_WAIT_SECONDS);
    for (;;) {
        DecreaseCount();
        // The 10 stays for two waits, 2 seconds instead of 1, which gives the player longer to
        // pull out the digit.
        if (countDown == 10) {
            Trigger(countDownAnimationTrigger2);
            Trigger(countDownAnimationTrigger3);
            PlayHaptic(HapticPresetType::Success);
            co_yield Engine::Wait::Seconds(VALUE_SECONDS);
        }
        co_yield Engine::Wait::Seconds(VALUE_SECONDS);
    }
}

void Level32::DecreaseCount() {
    countDown = NextCount(countDown);
    char text[8];
    // The leading zero gives both digits a fixed place: 7 becomes "07" and 10 becomes "10". A '0'
    // in front therefore means a single digit, so the tens text is hidden and the units text moves
    // to the single-digit point.
    std::snprintf(text, sizeof text, "%02d", countDown);
    Engine::TextRenderer* tens = firstDigitText.Get();
    Engine::TextRenderer* units = secondDigitText.Get();
    if (text[0] == '0') {
        if (tens != nullptr) {
            tens->GetSceneObject().SetActive(false);
        }
        MoveTo(units, oneDigitPoint);
    } else {
        if (tens != nullptr) {
            tens->GetSceneObject().SetActive(true);
        }
        if (twoDigitPoints.size() >= 2) {
            MoveTo(tens, twoDigitPoints[0]);
            MoveTo(units, twoDigitPoints[1]);
        }
    }
    if (tens != nullptr) {
        tens->SetText(std::string(1, text[0]));
    }
    if (units != nullptr) {
        units->SetText(std::string(1, text[1]));
    }
    Trigger(countDownAnimationTrigger);
    if (!hitSFX.empty()) {
        Engine::Audio::PlaySound(hitSFX);
    }
}

void Level32::OnCircleExited(Engine::Collider2D& other) {
    Tools::Dragger* dragger = firstDigitDragger.Get();
    // The exit counts only for the tagged digit, while it is being dragged and the count is 10. A
    // digit that leaves the circle in any other way is ignored.
    if (!other.GetSceneObject().CompareTag(TENS_DIGIT_TAG) || dragger == nullptr || !dragger->IsDragging() ||
        countDown != 10) {
        return;
    }
    // Switched off before the win, along with the routine and the dragger, so that nothing changes
    // the digits or wins again while the end plays.
    if (Tools::TriggerEmitter* circle = circleTE.Get()) {
        circle->isActive = false;
    }
    StopCoroutine(_countDownRoutine);
    dragger->isActive = false;

    if (Engine::TextRenderer* tens = firstDigitText.Get()) {
        // The callback runs a second later and holds a reference it can test, rather than a plain
        // pointer, in case the object is gone by then.
        const Engine::Ref<Engine::SceneObject> tensObject(&tens->GetSceneObject());
        Engine::RendererTweens::Fade(*tens, 0.0f, END_SECONDS)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete([tensObject] {
                if (Engine::SceneObject* object = tensObject.Get()) {
                    object->SetActive(false);
                }
            });
    }
    Engine::TextRenderer* units = secondDigitText.Get();
    if (units != nullptr && oneDigitPoint.Get() != nullptr) {
        // The remaining 0 glides to the place where single digits stand while the 1 fades, both
        // over the same second.
        Engine::TransformTweens::Move(units->GetTransform(), oneDigitPoint->Position(), END_SECONDS)
            .SetEase(Engine::Ease::OutQuad);
    }
    ChangeLevelEndColorItems(0.0f);
    Trigger(countDownAnimationTrigger);
    Trigger(countDownAnimationTrigger2);
    Trigger(countDownAnimationTrigger3);
    Win(0.5f, 2.0f);
}

// The button is only there to be pressed in vain.
void Level32::OnButtonClicked() {}

}  // namespace Plumwick::Levels
