#pragma once

#include "core/UIManager/PanelControllerBase.h"

namespace Plumwick {

// The settings panel opened from inside a level.
class IngameSettingsPanelController final : public KerboStudio::Core::UI::PanelControllerBase {};

}  // namespace Plumwick
