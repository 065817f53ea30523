#pragma once

#include "core/UIManager/PopupControllerBase.h"

namespace Plumwick {

// The offer at the end of a level.
class LevelEndOfferPopupController final : public KerboStudio::Core::UI::PopupControllerBase {};

}  // namespace Plumwick
