/*
 * Opens and closes a panel by running its popup activation and its animations side by side. The
 * two directions meet in _isClosing: a close sets it and ignores further closes, an open clears
 * it, and the end of the out-animations looks at it again before the panel is deactivated.
 */
#include "core/UIManager/PanelControllerBase.h"

#include <utility>

#include "core/UIManager/PanelAnimController.h"

namespace KerboStudio::Core::UI {

void PanelControllerBase::Show(std::function<void()> onEnd) {
    Open(true, std::move(onEnd));
}

void PanelControllerBase::Show() {
    Open(true, {});
}

void PanelControllerBase::Show(bool animActive) {
    Open(animActive, {});
}

void PanelControllerBase::Open(bool playAnimations, std::function<void()> onEnd) {
    AddToNavigationStack();
    SetActivationStateAsync(true).Forget();
    _panelAnimController = GetComponent<PanelAnimController>();
    if (PanelAnimController* animations = _panelAnimController.Get();
        animations != nullptr && playAnimations) {
        animations->PlayInAnimations(std::move(onEnd));
    }
    _isClosing = false;
}

void PanelControllerBase::ClosePanel() {
    ClosePanel(std::function<void()>{});
}

void PanelControllerBase::ClosePanel(std::function<void()> onEnd) {
    if (_isClosing) {
        return;
    }
    _isClosing = true;
    if (PanelAnimController* animations = _panelAnimController.Get()) {
        // The callback runs after the out-animations, when the panel may already be gone, so it
        // captures a handle instead of this.
        const Engine::Ref<PanelControllerBase> self(this);
        animations->PlayOutAnimations([self, onEnd = std::move(onEnd)] {
            if (onEnd) {
                onEnd();
            }
            // Tested after onEnd, because onEnd itself may have reopened or destroyed the panel.
            if (PanelControllerBase* panel = self.Get(); panel != nullptr && panel->_isClosing) {
                panel->FinishClosing();
            }
        });
        return;
    }
    if (onEnd) {
        onEnd();
    }
    FinishClosing();
}

void PanelControllerBase::FinishClosing() {
    SetActivationStateAsync(false).Forget();
    RemoveFromNavigationStack();
}

}  // namespace KerboStudio::Core::UI
