#pragma once

#include <functional>

#include "core/UIManager/PanelAnimController.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// A plain animated panel inside another screen: no navigation stack and no activation sequence,
// only the PanelAnimController on its own object, and its object switched off once a close ends.
// Callers activate the panel's object before Initialize.
class PanelBase : public Engine::Component {
public:
    virtual void Initialize(std::function<void()> onEnd);
    virtual void Initialize();
    // The in-animations play only when animActive.
    virtual void Initialize(bool animActive);

    bool IsClosing() const { return _isClosing; }

protected:
    PanelBase() = default;
    PanelBase(const PanelBase&) = default;

    // Once per close: the out-animations, then onEnd, then the deactivation unless an Initialize
    // came in between.
    virtual void ClosePanel(std::function<void()> onEnd);
    virtual void ClosePanel();

    Engine::Ref<PanelAnimController> _panelAnimController;
    bool _isClosing = false;

private:
    void Open(bool playAnimations, std::function<void()> onEnd);
};
