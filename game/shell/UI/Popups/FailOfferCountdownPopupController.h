#pragma once

#include "core/UIManager/PopupControllerBase.h"

namespace Plumwick {

// The fail offer's countdown.
class FailOfferCountdownPopupController final : public KerboStudio::Core::UI::PopupControllerBase {};

}  // namespace Plumwick
