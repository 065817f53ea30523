#pragma once

#include "core/UIManager/PopupControllerBase.h"

namespace Plumwick {

// Tells the player about a change of the coin economy.
class EconomyMigrationPopupController final : public KerboStudio::Core::UI::PopupControllerBase {};

}  // namespace Plumwick
