/*
 * Opens and closes a panel through the animator on its own object. The Initialize overloads funnel
 * into Open and both ClosePanel overloads into the one with a callback; _isClosing ties the halves
 * together, set by a close and cleared by an open.
 */
#include "game/common/UI/PanelBase.h"

#include <utility>

void PanelBase::Initialize(std::function<void()> onEnd) {
    Open(true, std::move(onEnd));
}

void PanelBase::Initialize() {
    Open(true, {});
}

void PanelBase::Initialize(bool animActive) {
    Open(animActive, {});
}

void PanelBase::Open(bool playAnimations, std::function<void()> onEnd) {
    _panelAnimController = GetComponent<PanelAnimController>();
    if (PanelAnimController* animations = _panelAnimController.Get();
        animations != nullptr && playAnimations) {
        animations->PlayInAnimations(std::move(onEnd));
    }
    _isClosing = false;
}

void PanelBase::ClosePanel() {
    ClosePanel(std::function<void()>{});
}

void PanelBase::ClosePanel(std::function<void()> onEnd) {
    if (_isClosing) {
        return;
    }
    // Set before any callback runs, so a ClosePanel made from within onEnd returns at once, and
    // the onEnd of such a repeated call is dropped.
    _isClosing = true;
    if (PanelAnimController* animations = _panelAnimController.Get()) {
        // The animation can outlive the panel, hence a Ref and not a bare this.
        const Engine::Ref<PanelBase> self(this);
        animations->PlayOutAnimations([self, onEnd = std::move(onEnd)] {
            if (onEnd) {
                onEnd();
            }
            // A panel destroyed meanwhile, or opened again, stays as it is.
            if (PanelBase* panel = self.Get(); panel != nullptr && panel->_isClosing) {
                panel->GetSceneObject().SetActive(false);
            }
        });
        return;
    }
    if (onEnd) {
        onEnd();
    }
    GetSceneObject().SetActive(false);
}
