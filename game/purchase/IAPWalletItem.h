/*
 * Describes one good of a store product as a small value without setters: what it is, its product
 * type and how many units it adds.
 */
#pragma once

#include <cstdint>

#include "game/purchase/StoreTypes.h"

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {

enum class IAPWalletItemID { RemoveAds = 0, Coin = 1 };

// One of the goods a store product grants.
class IAPWalletItem final {
public:
    // The amount may be left out for goods without a quantity, such as RemoveAds, and is then 0.
    IAPWalletItem(IAPWalletItemID itemId, Kerbo::Purchase::Core::ProductType productType,
                  int32_t amountToAdd = 0)
        : _itemId(itemId), _productType(productType), _amountToAdd(amountToAdd) {}

    IAPWalletItemID ItemId() const { return _itemId; }
    Kerbo::Purchase::Core::ProductType ProductType() const { return _productType; }
    int32_t AmountToAdd() const { return _amountToAdd; }

private:
    IAPWalletItemID _itemId;
    Kerbo::Purchase::Core::ProductType _productType;
    int32_t _amountToAdd;
};

}  // namespace KerboStudio::KerboLibs::InAppPurchaseSystem
