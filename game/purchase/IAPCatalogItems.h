#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/purchase/IAPCatalogItemInfo.h"

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {

// One platform's product catalogue: the entries in designer order and a lookup by product id in
// which the first entry of an id wins.
class IAPCatalogItems final {
public:
    using ItemPtr = std::shared_ptr<Kerbo::Purchase::Core::IAPCatalogItemInfo>;

    explicit IAPCatalogItems(std::vector<ItemPtr> items) : _iapCatalogItemInfos(std::move(items)) {
        OnEnable();
    }

    const std::vector<ItemPtr>& IAPCatalogItemInfos() const { return _iapCatalogItemInfos; }
    const std::map<std::string, ItemPtr, std::less<>>& IAPCatalogItemInfoDict() const { return _dict; }
    // The product ids of the lookup in catalogue order, each once.
    std::vector<std::string> ProductIds() const {
        std::vector<std::string> ids;
        for (const ItemPtr& item : _iapCatalogItemInfos) {
            if (item != nullptr && _dict.at(item->ProductId()) == item) {
                ids.push_back(item->ProductId());
            }
        }
        return ids;
    }

    // Rebuilds the lookup, as loading the asset does.
    void OnEnable() {
        _dict.clear();
        for (const ItemPtr& item : _iapCatalogItemInfos) {
            if (item != nullptr) {
                _dict.try_emplace(item->ProductId(), item);
            }
        }
    }

private:
    std::vector<ItemPtr> _iapCatalogItemInfos;
    std::map<std::string, ItemPtr, std::less<>> _dict;
};

}  // namespace KerboStudio::KerboLibs::InAppPurchaseSystem
