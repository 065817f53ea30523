#pragma once

#include "core/UIManager/PanelControllerBase.h"

namespace Plumwick {

// The pages of level buttons.
class LevelMenuPanelController final : public KerboStudio::Core::UI::PanelControllerBase {};

}  // namespace Plumwick
