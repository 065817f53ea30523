/*
 * Holds a static list of override rules and pushes their values into catalogue items on each
 * Update. Init must come first, and its first list stays in force until ResetForTests.
 */
#include "game/purchase/IAPCatalogItemManipulator.h"

#include "engine/log/Log.h"
#include "game/purchase/IAPCatalogItemInfo.h"

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {

void IAPCatalogItemManipulator::Init(std::vector<ManipulationConfigs> configs) {
    if (s_isInitialized) {
        return;
    }
    s_manipulationConfigs = std::move(configs);
    s_isInitialized = true;
}

void IAPCatalogItemManipulator::Update() {
    if (!s_isInitialized) {
        return;
    }
    for (const ManipulationConfigs& config : s_manipulationConfigs) {
        for (const auto& item : config.CatalogItemInfos) {
            if (item == nullptr) {
                Engine::Log::Error("IAPCatalogItemInfo is null!");
                continue;
            }
            // A missing getter leaves the value unset, and Manipulate then keeps what the item
            // had. Getters run once per item, not once per rule; if two rules name one item, the
            // later value replaces the earlier.
            std::optional<int> discount;
            if (config.DiscountGetter) {
                discount = config.DiscountGetter();
            }
            std::optional<std::vector<IAPWalletItem>> goods;
            if (config.WalletItemsGetter) {
                goods = config.WalletItemsGetter();
            }
            item->Manipulate(discount, std::move(goods));
        }
    }
}

void IAPCatalogItemManipulator::ResetForTests() {
    s_manipulationConfigs.clear();
    s_isInitialized = false;
}

}  // namespace KerboStudio::KerboLibs::InAppPurchaseSystem
