#pragma once

#include "core/UIManager/LayoutControllerBase.h"

namespace Plumwick {

class IMenuButtonController;

// The in-level layout as the level flow and the levels see it: a layout to navigate to and from,
// readied each time a level opens, and the holder of the real menu button.
class IGameplayLayout : public KerboStudio::Core::UI::LayoutControllerBase {
public:
    // Each time a level opens, before the level flow navigates here.
    virtual void Init() = 0;
    virtual IMenuButtonController* MenuButtonController() const = 0;

protected:
    IGameplayLayout() = default;
    IGameplayLayout(const IGameplayLayout&) = default;
};

}  // namespace Plumwick
