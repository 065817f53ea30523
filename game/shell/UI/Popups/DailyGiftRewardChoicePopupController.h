#pragma once

#include "core/UIManager/PopupControllerBase.h"

namespace Plumwick {

// The choice of a daily-gift reward.
class DailyGiftRewardChoicePopupController final : public KerboStudio::Core::UI::PopupControllerBase {};

}  // namespace Plumwick
