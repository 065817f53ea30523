#pragma once

#include "game/offers/Popups/OfferViewBase.h"

namespace Plumwick {

class IAPCell;

// The milestone offer's template view, with the one shop cell of its product.
class MilestoneOfferView final : public OfferViewBase {
public:
    // Designer-set.
    Engine::Ref<IAPCell> activeIAPCell;

protected:
    void OnInitialized() override;
};

}  // namespace Plumwick
