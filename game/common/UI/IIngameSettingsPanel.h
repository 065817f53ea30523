#pragma once

#include "core/UIManager/PanelControllerBase.h"

namespace Plumwick {

// The in-level settings panel as a level finds it in the scene, to know whether it is open.
class IIngameSettingsPanel : public KerboStudio::Core::UI::PanelControllerBase {
protected:
    IIngameSettingsPanel() = default;
    IIngameSettingsPanel(const IIngameSettingsPanel&) = default;
};

}  // namespace Plumwick
