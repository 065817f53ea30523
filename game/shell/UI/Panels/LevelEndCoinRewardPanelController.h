#pragma once

#include "core/UIManager/PanelControllerBase.h"

namespace Plumwick {

// The coins a finished level pays out.
class LevelEndCoinRewardPanelController final : public KerboStudio::Core::UI::PanelControllerBase {};

}  // namespace Plumwick
