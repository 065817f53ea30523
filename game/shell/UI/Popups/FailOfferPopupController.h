#pragma once

#include <optional>

#include "core/UIManager/PopupControllerBase.h"
#include "engine/async/Task.h"
#include "game/offers/FailOfferService.h"

namespace Plumwick {

using Offers::FailOfferCloseReason;

// The offer after a failed level.
class FailOfferPopupController final : public KerboStudio::Core::UI::PopupControllerBase {
public:
    // Closes the popup, leaves the navigation stack and clears the offer's analytics context.
    Engine::Task<> HideAsync(FailOfferCloseReason reason);
    // Why the popup last closed; none while it never did.
    std::optional<FailOfferCloseReason> LastCloseReason() const { return _lastCloseReason; }

private:
    std::optional<FailOfferCloseReason> _lastCloseReason;
};

}  // namespace Plumwick
