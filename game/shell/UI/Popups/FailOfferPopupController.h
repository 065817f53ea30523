#pragma once

#include "core/UIManager/PopupControllerBase.h"

namespace Plumwick {

// The offer after a failed level.
class FailOfferPopupController final : public KerboStudio::Core::UI::PopupControllerBase {};

}  // namespace Plumwick
