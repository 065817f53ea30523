#pragma once

#include "core/UIManager/PopupControllerBase.h"

namespace Plumwick {

// Asks the player to rate the game.
class RateUsPopupController final : public KerboStudio::Core::UI::PopupControllerBase {};

}  // namespace Plumwick
