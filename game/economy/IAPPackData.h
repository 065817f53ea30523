#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Decimal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Kerbo::Purchase::Core {
class IAPCatalogItemInfo;
}

namespace Plumwick {

// A pack's coins (after the coin table), store price and remove-ads content, by product id; the
// price comparison texts read it.
struct IAPPackData final {
    std::string ProductId;
    int CoinAmount = 0;
    Engine::Decimal LocalizedPrice;
    bool HasRemoveAds = false;
    bool IsValid = false;

    IAPPackData() = default;
    IAPPackData(std::string productId, int coinAmount, Engine::Decimal localizedPrice, bool hasRemoveAds)
        : ProductId(std::move(productId)),
          CoinAmount(coinAmount),
          LocalizedPrice(localizedPrice),
          HasRemoveAds(hasRemoveAds),
          IsValid(!ProductId.empty() && LocalizedPrice > Engine::Decimal(0)) {}
};

struct IAPPackDataEntry final {
    std::string ProductId;
    std::shared_ptr<Kerbo::Purchase::Core::IAPCatalogItemInfo> CatalogItemInfo;
};

class IIAPPriceProvider {
public:
    virtual ~IIAPPriceProvider() = default;
    virtual bool TryGetLocalizedPrice(const std::string& productId, Engine::Decimal& price) = 0;
};

class IIAPPackDataProvider {
public:
    virtual ~IIAPPackDataProvider() = default;
    virtual bool TryGetPackData(const std::string& productId, IAPPackData& data) = 0;
};

// The store's price of a product, once the store has reported it.
class IAPPriceProvider final : public Engine::Component, public IIAPPriceProvider {
public:
    bool TryGetLocalizedPrice(const std::string& productId, Engine::Decimal& price) override;
};

// Pack data of the products its entries name; a later entry of the same product id wins.
class IAPPackDataProvider final : public Engine::Component, public IIAPPackDataProvider {
public:
    std::vector<IAPPackDataEntry> entries;
    Engine::Ref<Engine::Component> priceProviderBehaviour;

    bool TryGetPackData(const std::string& productId, IAPPackData& data) override;

protected:
    void Awake() override;

private:
    void BuildLookup();
    IIAPPriceProvider* PriceProvider() const;

    std::map<std::string, IAPPackDataEntry> _entriesByProductId;
    bool _lookupBuilt = false;
};

}  // namespace Plumwick
