/*
 * Builds the data of a pack from two sources: the catalog item in the provider's own entries and
 * the price the store reports. TryGetPackData finds the entry by product id, then asks the price
 * provider through its interface. The entries are indexed once, while the price is fetched on
 * every look-up, so a price that arrives later is picked up by the next call.
 */
#include "game/economy/IAPPackData.h"

#include "game/purchase/IAPCatalogItemInfo.h"
#include "game/purchase/IapService.h"
#include "game/purchase/LocalStore.h"
#include "game/purchase/ShopTexts.h"

namespace Plumwick {

using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItem;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItemID;

// The price is reset first, so a failed look-up leaves zero and not the caller's old value. A
// product the store knows but has no positive price for also counts as a failure.
bool IAPPriceProvider::TryGetLocalizedPrice(const std::string& productId, Engine::Decimal& price) {
    price = Engine::Decimal();
    Kerbo::Purchase::Core::LocalStore* store = Kerbo::Purchase::Core::IapService::IapStoreController();
    if (productId.empty() || store == nullptr) {
        return false;
    }
    const std::optional<Kerbo::Purchase::Core::Product> product = store->GetProductById(productId);
    if (!product) {
        return false;
    }
    price = product->metadata.localizedPrice;
    return price > Engine::Decimal(0);
}

void IAPPackDataProvider::Awake() {
    BuildLookup();
}

// The reference holds a plain Component, so the cast tests whether it implements the price
// interface; an empty reference or another kind of component gives null.
IIAPPriceProvider* IAPPackDataProvider::PriceProvider() const {
    // Looked up at each use: the provider is a component that may be gone.
    return dynamic_cast<IIAPPriceProvider*>(priceProviderBehaviour.Get());
}

// Runs once, from Awake or the first look-up; entries changed after that are not seen.
void IAPPackDataProvider::BuildLookup() {
    _entriesByProductId.clear();
    for (const IAPPackDataEntry& entry : entries) {
        if (!entry.ProductId.empty() && entry.CatalogItemInfo != nullptr) {
            _entriesByProductId[entry.ProductId] = entry;
        }
    }
    _lookupBuilt = true;
}

bool IAPPackDataProvider::TryGetPackData(const std::string& productId, IAPPackData& data) {
    data = IAPPackData();
    if (productId.empty()) {
        return false;
    }
    // Another component may ask before this one's Awake has run.
    if (!_lookupBuilt) {
        BuildLookup();
    }
    const auto entry = _entriesByProductId.find(productId);
    if (entry == _entriesByProductId.end() || entry->second.CatalogItemInfo == nullptr) {
        return false;
    }
    IIAPPriceProvider* prices = PriceProvider();
    Engine::Decimal price;
    // Without a price there is no pack: the caller gets the empty data set at the top.
    if (prices == nullptr || !prices->TryGetLocalizedPrice(productId, price)) {
        return false;
    }
    const Kerbo::Purchase::Core::IAPCatalogItemInfo& item = *entry->second.CatalogItemInfo;
    bool hasRemoveAds = false;
    int coins = 0;
    for (const IAPWalletItem& wallet : item.WalletItemsToAdd()) {
        if (wallet.ItemId() == IAPWalletItemID::RemoveAds) {
            hasRemoveAds = true;
        } else if (wallet.ItemId() == IAPWalletItemID::Coin) {
            coins += ShopTexts::CoinAmount(item.ProductId(), wallet.AmountToAdd());
        }
    }
    // Validity rests on the id and the price, not on the coins. A pack that just removes ads is
    // valid with 0 coins, so callers that divide by CoinAmount must check it themselves.
    data = IAPPackData(productId, coins, price, hasRemoveAds);
    return data.IsValid;
}

}  // namespace Plumwick
