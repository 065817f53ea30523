#pragma once

#include "core/UIManager/PanelControllerBase.h"

namespace Plumwick {

// The settings panel opened from the home screen.
class MainSettingsPanelController final : public KerboStudio::Core::UI::PanelControllerBase {};

}  // namespace Plumwick
