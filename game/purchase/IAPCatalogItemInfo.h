#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Event.h"
#include "game/purchase/IAPWalletItem.h"
#include "game/purchase/StoreTypes.h"

namespace Kerbo::Purchase::Core {

// What one store product grants: a designer-made catalogue entry with run-time overrides of its
// discount and goods (in memory only, never saved).
class IAPCatalogItemInfo final {
public:
    using WalletItems = std::vector<KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItem>;

    ProductDefinition _productCatalogItem;
    std::string _purchaseInitiatedAnalyticsEventKey;
    std::string _purchaseConfirmedAnalyticsEventKey;
    std::string _adjustIAPToken;
    bool _isConstantDiscount = false;
    int _discountPercentage = 0;
    WalletItems _walletItemsToAdd;

    Engine::Event<IAPCatalogItemInfo&> OnManipulated;

    const ProductDefinition& ProductCatalogItem() const { return _productCatalogItem; }
    const std::string& ProductId() const { return _productCatalogItem.id; }
    int DiscountPercentage() const { return _manipulatedDiscountPercentage.value_or(_discountPercentage); }
    const WalletItems& WalletItemsToAdd() const {
        return _manipulatedWalletItemsToAdd ? *_manipulatedWalletItemsToAdd : _walletItemsToAdd;
    }

    // An override once set stays; a constant discount is never overridden.
    void Manipulate(std::optional<int> discount, std::optional<WalletItems> goods) {
        if (!_isConstantDiscount && discount) {
            _manipulatedDiscountPercentage = discount;
        }
        if (goods) {
            _manipulatedWalletItemsToAdd = std::move(goods);
        }
        OnManipulated.Invoke(*this);
    }

private:
    std::optional<int> _manipulatedDiscountPercentage;
    std::optional<WalletItems> _manipulatedWalletItemsToAdd;
};

}  // namespace Kerbo::Purchase::Core
