#pragma once

#include "core/UIManager/PanelControllerBase.h"

namespace Plumwick {

// The coin shop.
class IAPPanelController final : public KerboStudio::Core::UI::PanelControllerBase {};

}  // namespace Plumwick
