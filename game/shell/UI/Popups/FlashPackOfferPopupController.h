#pragma once

#include "core/UIManager/PopupControllerBase.h"

namespace Plumwick {

// The flash-pack offer.
class FlashPackOfferPopupController final : public KerboStudio::Core::UI::PopupControllerBase {};

}  // namespace Plumwick
