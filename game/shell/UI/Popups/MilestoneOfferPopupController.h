#pragma once

#include "core/UIManager/PopupControllerBase.h"

namespace Plumwick {

// The offer at a level milestone.
class MilestoneOfferPopupController final : public KerboStudio::Core::UI::PopupControllerBase {};

}  // namespace Plumwick
