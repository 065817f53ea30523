/*
 * Fills the discount and coin labels whenever an offer is set, after the base class has taken the
 * offer in. An offer that is null or has no catalog item leaves both labels as they were, and a
 * label that isn't set is skipped.
 */
#include "game/purchase/IAPOffers/IAPOfferFPOBase.h"

#include <string>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "engine/content/Formatters.h"
#include "engine/log/Log.h"
#include "engine/math/Decimal.h"
#include "engine/ui/UIText.h"
#include "game/purchase/IAPCatalogItemInfo.h"
#include "game/purchase/ShopTexts.h"

namespace KerboStudio::KerboLibs::IAPOffers {

void IAPOfferFPOBase::SetConfigs(const OfferConfigs* offer) {
    IAPOfferBase::SetConfigs(offer);
    if (offer == nullptr || offer->IAPCatalogItemInfo() == nullptr) {
        return;
    }
    if (Engine::UIText* discount = discountText.Get()) {
        // Decimal keeps the fraction: 40 becomes 0.4, where whole-number division would give 0.
        const Engine::Decimal share = Engine::Decimal(offer->DiscountPercentage()) / Engine::Decimal(100);
        KerboStudio::LocalizationExtensions::FontLocalizer::Localize(
            discount, Engine::Formatters::FormatPercent(share, 0, *Plumwick::ShopTexts::Culture()), nullptr);
    }
    if (Engine::UIText* bulbs = bulbAmountText.Get()) {
        // The first coin item wins; later ones are not added up.
        for (const InAppPurchaseSystem::IAPWalletItem& item :
             offer->IAPCatalogItemInfo()->WalletItemsToAdd()) {
            if (item.ItemId() == InAppPurchaseSystem::IAPWalletItemID::Coin) {
                bulbs->SetText(std::to_string(item.AmountToAdd()));
                return;
            }
        }
        Engine::Log::Error("The offer " + offer->IAPCatalogItemInfo()->ProductId() + " holds no coins");
    }
}

}  // namespace KerboStudio::KerboLibs::IAPOffers
