#pragma once

#include "core/UIManager/PanelControllerBase.h"

namespace Plumwick {

// Shown once the player has finished the last level.
class ComingSoonPanelController final : public KerboStudio::Core::UI::PanelControllerBase {};

}  // namespace Plumwick
