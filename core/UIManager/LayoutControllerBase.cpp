/*
 * Shows and hides one layout and moves from one layout to another. Navigation runs through
 * SetActivationStateAsync, awaited first on the layout that leaves and then on the one that
 * arrives, so their animations don't overlap. The enter and exit hooks keep the navigation stack
 * in step with what is shown.
 */
#include "core/UIManager/LayoutControllerBase.h"

#include <utility>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"

namespace KerboStudio::Core::UI {

LayoutControllerBase::LayoutControllerBase() {
    SetDefaultDisplayAnimationDuration(0.1f);
    SetDefaultHideAnimationDuration(0.2f);
}

Engine::Task<> LayoutControllerBase::SetActivationStateAsync(
    bool isActive, ActivationStateCallback activationStateCallback) {
    co_await UIControllerBase::SetActivationStateAsync(isActive);
    SetForegroundDisablerEnabled(true);
    if (!isActive) {
        // Hiding animates while the canvas is still on and turns it off afterwards; showing turns
        // it on first and then animates.
        co_await PlayHideAnimationAsync();
        co_await OnUIExitAsync();
    }
    OnVisibilityStateSet(isActive);
    FireVisiblityChangedEvent();
    // When showing, the callback runs before the enter hook and the display animation.
    if (activationStateCallback) {
        activationStateCallback(isActive);
    }
    if (isActive) {
        co_await OnUIEnterAsync();
        co_await PlayDisplayAnimationAsync();
    }
    SetForegroundDisablerEnabled(false);
}

Engine::Task<> LayoutControllerBase::NavigateToNextLayoutAsync() {
    co_await SetActivationStateAsync(false);
    // Asked only after this layout has hidden; without a next layout nothing is shown in its
    // place.
    if (NextUILayoutFunction) {
        if (LayoutControllerBase* next = NextUILayoutFunction()) {
            co_await next->SetActivationStateAsync(true);
        }
    }
}

Engine::Task<> LayoutControllerBase::NavigateToPreviousLayoutAsync() {
    // Looked up before hiding starts; a null result only hides this layout.
    LayoutControllerBase* previous = PreviousUILayoutFunction ? PreviousUILayoutFunction() : nullptr;
    co_await NavigateToAsync(previous);
}

Engine::Task<> LayoutControllerBase::NavigateToAsync(LayoutControllerBase* targetLayoutController) {
    co_await SetActivationStateAsync(false);
    if (targetLayoutController != nullptr) {
        co_await targetLayoutController->SetActivationStateAsync(true);
    }
}

Engine::Task<> LayoutControllerBase::NavigateFromActiveLayoutAsync() {
    LayoutControllerBase* active = GetUIControllerBridge().ActiveLayoutController();
    if (active == nullptr) {
        Engine::Log::Error(Utilities::LogInfo("NavigateFromActiveLayoutAsync", "ActiveLayoutController",
                                              "There is no active layout!")
                               .ToString());
        co_return;
    }
    // Held as a Ref, so a layout destroyed in the meantime reads as null when going back.
    const Engine::Ref<LayoutControllerBase> previous(active);
    PreviousUILayoutFunction = [previous] { return previous.Get(); };
    co_await active->NavigateToAsync(this);
}

bool LayoutControllerBase::OnVisibilityStateGet() const {
    const Engine::Canvas* canvas = GetCanvas();
    // Visibility follows the canvas, so a layout without one reads as hidden.
    return canvas != nullptr && canvas->Enabled();
}

void LayoutControllerBase::OnVisibilityStateSet(bool isVisible) {
    GetSceneObject().SetActive(isVisible);
    if (Engine::Canvas* canvas = GetCanvas()) {
        canvas->SetEnabled(isVisible);
    }
}

Engine::Task<> LayoutControllerBase::OnUIEnterAsync() {
    AddToNavigationStack();
    // The stack is updated at once; nothing is left to wait for.
    return Engine::Task<>::CompletedTask();
}

Engine::Task<> LayoutControllerBase::OnUIExitAsync() {
    RemoveFromNavigationStack();
    return Engine::Task<>::CompletedTask();
}

}  // namespace KerboStudio::Core::UI
