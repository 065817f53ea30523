#pragma once

#include <functional>

#include "core/UIManager/PanelAnimController.h"
#include "core/UIManager/PopupControllerBase.h"
#include "engine/scene/Ref.h"

namespace KerboStudio::Core::UI {

// A popup whose entrance and exit are played by the PanelAnimController on its own object; opened
// with Show and closed with ClosePanel, each of which also moves it on and off the navigation stack.
class PanelControllerBase : public PopupControllerBase {
public:
    PanelControllerBase() = default;
    PanelControllerBase(const PanelControllerBase&) = default;

    // onEnd runs after the in-animations; never without a PanelAnimController.
    virtual void Show(std::function<void()> onEnd);
    virtual void Show();
    // The in-animations play only when animActive; no callback either way.
    virtual void Show(bool animActive);

protected:
    Engine::Ref<PanelAnimController> _panelAnimController;
    bool _isClosing = false;

    // The content animates through the PanelAnimController; the backdrop fade still runs.
    Engine::Task<> PlayDisplayAnimationAsync() override { return Engine::Task<>::CompletedTask(); }
    Engine::Task<> PlayHideAnimationAsync() override { return Engine::Task<>::CompletedTask(); }

    // Once per close: the out-animations, then onEnd, then (unless a Show came in between) the
    // deactivation and the way off the navigation stack.
    virtual void ClosePanel(std::function<void()> onEnd);
    virtual void ClosePanel();

private:
    // Opens the panel; the in-animations play when playAnimations, with onEnd as their callback.
    void Open(bool playAnimations, std::function<void()> onEnd);
    void FinishClosing();
};

}  // namespace KerboStudio::Core::UI
