#pragma once

#include "core/UIManager/PopupControllerBase.h"

namespace Plumwick {

// Offers coins for a rewarded advertisement when the shop closes.
class RewardedAdPopupController final : public KerboStudio::Core::UI::PopupControllerBase {};

}  // namespace Plumwick
