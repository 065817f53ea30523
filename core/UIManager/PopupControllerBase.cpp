/*
 * Shows and hides a popup as one awaited sequence of visibility, notification and animation.
 * Hiding animates first and deactivates the object afterwards, while showing activates it first
 * and then animates, so both movements play before the object goes or after it has come. Content
 * and backdrop are animated by separate overridable methods that are awaited together. An
 * animation implemented here completes at once when a piece it needs is absent.
 */
#include "core/UIManager/PopupControllerBase.h"

#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace KerboStudio::Core::UI {
namespace {

constexpr float SHOWN_START_SCALE = 0.9f;
constexpr float OVERSHOOT_SCALE = 1.05f;
constexpr float OVERSHOOT_SHARE = 0.8f;
constexpr float SETTLE_SHARE = 0.2f;
constexpr float HIDDEN_END_SCALE = 0.7f;

}  // namespace

PopupControllerBase::PopupControllerBase() {
    SetDefaultDisplayAnimationDuration(0.1f);
    SetDefaultHideAnimationDuration(0.2f);
}

void PopupControllerBase::OnInit() {
    if (const Engine::Image* disabler = Disabler.Get()) {
        // Captured before the first showing, because the backdrop's fade-in overwrites the image's
        // own colour with the transparent one.
        _targetDisablerColor = disabler->GetColor();
    }
}

Engine::Task<> PopupControllerBase::SetActivationStateAsync(bool isActive,
                                                            ActivationStateCallback activationStateCallback) {
    SetForegroundDisablerEnabled(true);
    // The callback is not passed on to the base; it is called below, once the visibility has
    // changed.
    co_await UIControllerBase::SetActivationStateAsync(isActive);
    if (!isActive) {
        // Both run at the same time, and the object is switched off only after the slower one.
        co_await Engine::WhenAll({PlayHideAnimationAsync(), PlayDisablerHideAnimationAsync()});
    }
    OnVisibilityStateSet(isActive);
    FireVisiblityChangedEvent();
    if (activationStateCallback) {
        activationStateCallback(isActive);
    }
    if (isActive) {
        co_await Engine::WhenAll({PlayDisplayAnimationAsync(), PlayDisablerDisplayAnimationAsync()});
    }
    SetForegroundDisablerEnabled(false);
}

bool PopupControllerBase::OnVisibilityStateGet() const {
    return GetSceneObject().ActiveInHierarchy();
}

void PopupControllerBase::OnVisibilityStateSet(bool isVisible) {
    GetSceneObject().SetActive(isVisible);
    if (Engine::Canvas* canvas = GetCanvas()) {
        canvas->SetEnabled(isVisible);
    }
}

Engine::Task<> PopupControllerBase::PlayDisablerDisplayAnimationAsync() {
    Engine::Image* disabler = Disabler.Get();
    if (disabler == nullptr) {
        return Engine::Task<>::CompletedTask();
    }
    // The default hide animation leaves the backdrop's colour alone, so a reopened popup would
    // otherwise start at the target colour and show no fade.
    disabler->SetColor(TransparentColor);
    return Engine::UiTweens::ToColor(*disabler, _targetDisablerColor, DefaultDisplayAnimationDuration())
        .SetEase(Engine::Ease::OutBack)
        .WaitForCompletionAsync();
}

Engine::Task<> PopupControllerBase::PlayDisplayAnimationAsync() {
    Engine::Transform* container = DisplayStateChangeAnimContainer.Get();
    Engine::CanvasGroup* group = GetCanvasGroup();
    if (container == nullptr || group == nullptr) {
        return Engine::Task<>::CompletedTask();
    }
    const float duration = DefaultDisplayAnimationDuration();
    container->SetLocalScale(glm::vec3(SHOWN_START_SCALE));
    group->SetAlpha(0.0f);
    // Appended steps follow one another: at 0.1 s the fade takes 0.1 s, the growth 0.08 s and the
    // settling 0.02 s, 0.2 s in all.
    return Engine::Tweens::CreateSequence()
        .Append(Engine::UiTweens::Fade(*group, 1.0f, duration))
        .Append(Engine::TransformTweens::Scale(*container, OVERSHOOT_SCALE, duration * OVERSHOOT_SHARE))
        .Append(Engine::TransformTweens::Scale(*container, 1.0f, duration * SETTLE_SHARE))
        .WaitForCompletionAsync();
}

Engine::Task<> PopupControllerBase::PlayHideAnimationAsync() {
    Engine::Transform* container = DisplayStateChangeAnimContainer.Get();
    Engine::CanvasGroup* group = GetCanvasGroup();
    if (container == nullptr || group == nullptr) {
        return Engine::Task<>::CompletedTask();
    }
    const float duration = DefaultHideAnimationDuration();
    // Starts from full size and opacity, whatever values an earlier animation left behind.
    container->SetLocalScale(glm::vec3(1.0f));
    group->SetAlpha(1.0f);
    // Join runs the shrinking alongside the fade, so hiding lasts one duration, not two.
    return Engine::Tweens::CreateSequence()
        .Append(Engine::UiTweens::Fade(*group, 0.0f, duration))
        .Join(Engine::TransformTweens::Scale(*container, HIDDEN_END_SCALE, duration))
        .WaitForCompletionAsync();
}

}  // namespace KerboStudio::Core::UI
