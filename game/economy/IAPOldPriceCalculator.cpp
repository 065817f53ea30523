/*
 * Computes what a bundle's content would cost as separate packs and writes it to a label. Refresh
 * takes the packs from TryGetData, multiplies the base pack's price by the number of base packs in
 * the bundle, and adds the removal of ads if the calculation type asks for it.
 */
#include "game/economy/IAPOldPriceCalculator.h"

#include "engine/math/Decimal.h"
#include "engine/ui/UIText.h"
#include "game/economy/IAPPackData.h"
#include "game/purchase/ShopTexts.h"

namespace Plumwick {

namespace {

constexpr const char* MISSING = "-";

}  // namespace

void IAPOldPriceCalculator::OnEnable() {
    Refresh();
}

void IAPOldPriceCalculator::Refresh() {
    IAPPackData basePack;
    IAPPackData bundle;
    IAPPackData removeAds;
    if (!TryGetData(basePack, bundle, removeAds)) {
        SetText(MISSING);
        return;
    }
    // For example, with a pack count of 5, a base price of 2 and ad removal at 3, the result is 5
    // x 2 + 3 = 13. TryGetData has made sure that both coin amounts are positive.
    Engine::Decimal oldPrice = Engine::Decimal(ShopTexts::PackCount(bundle.CoinAmount, basePack.CoinAmount)) *
                               basePack.LocalizedPrice;
    if (calculationType == OldPriceCalculationType::CoinPlusRemoveAds) {
        if (removeAds.LocalizedPrice <= Engine::Decimal(0)) {
            SetText(MISSING);
            return;
        }
        oldPrice += removeAds.LocalizedPrice;
    }
    SetText(ShopTexts::Price(oldPrice));
}

// The bundle's own price does not enter the sum, yet TryGetPackData fails without it, so an
// unpriced bundle also gives the placeholder.
bool IAPOldPriceCalculator::TryGetData(IAPPackData& basePack, IAPPackData& bundle, IAPPackData& removeAds) {
    IAPPackDataProvider* provider = dataProvider.Get();
    if (provider == nullptr || !provider->TryGetPackData(coinBaseProductId, basePack) ||
        !provider->TryGetPackData(bundleProductId, bundle)) {
        return false;
    }
    // Looked up just when it is part of the sum, so the coins-only type works without a product id
    // for it.
    if (calculationType == OldPriceCalculationType::CoinPlusRemoveAds &&
        !provider->TryGetPackData(removeAdsProductId, removeAds)) {
        return false;
    }
    return basePack.CoinAmount > 0 && basePack.LocalizedPrice > Engine::Decimal(0) && bundle.CoinAmount > 0;
}

void IAPOldPriceCalculator::SetText(const std::string& text) {
    if (Engine::UIText* label = oldPriceText.Get()) {
        label->SetText(text);
    }
}

}  // namespace Plumwick
