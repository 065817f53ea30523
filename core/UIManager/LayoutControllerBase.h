#pragma once

#include <functional>

#include "core/UIManager/UIControllerBase.h"

namespace KerboStudio::Core::UI {

// A full-screen screen: it joins the navigation stack while shown and navigates to other layouts.
class LayoutControllerBase : public UIControllerBase {
public:
    using LayoutFunction = std::function<LayoutControllerBase*()>;

    // Unset by default.
    LayoutFunction PreviousUILayoutFunction;
    LayoutFunction NextUILayoutFunction;

    Engine::Task<> SetActivationStateAsync(bool isActive,
                                           ActivationStateCallback activationStateCallback = {}) override;
    void OnBackButtonSignalReceived() override {}

    // Hides this layout, then shows the one NextUILayoutFunction returns, when set.
    virtual Engine::Task<> NavigateToNextLayoutAsync();
    // Hides this layout, then shows the one PreviousUILayoutFunction returns.
    Engine::Task<> NavigateToPreviousLayoutAsync();
    // Hides this layout, then shows the target. A missing target leaves this layout hidden.
    Engine::Task<> NavigateToAsync(LayoutControllerBase* targetLayoutController);
    // Called on the layout to show: the active layout becomes its previous one and navigates here.
    Engine::Task<> NavigateFromActiveLayoutAsync();

protected:
    LayoutControllerBase();
    LayoutControllerBase(const LayoutControllerBase&) = default;

    bool OnVisibilityStateGet() const override;
    void OnVisibilityStateSet(bool isVisible) override;
    Engine::Task<> PlayDisplayAnimationAsync() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> PlayHideAnimationAsync() override { return Engine::Task<>::CompletedTask(); }

    // Joins the navigation stack (and so becomes the active layout).
    virtual Engine::Task<> OnUIEnterAsync();
    // Leaves the navigation stack.
    virtual Engine::Task<> OnUIExitAsync();
};

}  // namespace KerboStudio::Core::UI
