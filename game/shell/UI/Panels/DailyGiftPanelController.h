#pragma once

#include "core/UIManager/PanelControllerBase.h"

namespace Plumwick {

// The daily gift.
class DailyGiftPanelController final : public KerboStudio::Core::UI::PanelControllerBase {};

}  // namespace Plumwick
