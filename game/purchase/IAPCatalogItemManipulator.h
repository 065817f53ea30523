#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/purchase/IAPWalletItem.h"

namespace Kerbo::Purchase::Core {
class IAPCatalogItemInfo;
}

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {

// Applies run-time discount and goods overrides to catalogue items. The game never initialises
// it, so Update does nothing in play.
class IAPCatalogItemManipulator final {
public:
    struct ManipulationConfigs final {
        std::vector<std::shared_ptr<Kerbo::Purchase::Core::IAPCatalogItemInfo>> CatalogItemInfos;
        std::function<int()> DiscountGetter;
        std::function<std::vector<IAPWalletItem>()> WalletItemsGetter;
    };

    IAPCatalogItemManipulator() = delete;

    // The first call only.
    static void Init(std::vector<ManipulationConfigs> configs);
    static void Update();
    static bool IsInitialized() { return s_isInitialized; }

    static void ResetForTests();

private:
    static inline std::vector<ManipulationConfigs> s_manipulationConfigs;
    static inline bool s_isInitialized = false;
};

}  // namespace KerboStudio::KerboLibs::InAppPurchaseSystem
