#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "game/purchase/StoreTypes.h"

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {
class IAPCatalogItems;
}

namespace Kerbo::Purchase::Controller {

// What the purchase controller hands the store adapter at start-up.
struct KerboIapConfig final {
    using WalletGetter = std::function<Engine::Task<bool>(const Core::Order&)>;

    std::shared_ptr<const KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems> iapCatalogItems;
    // By default every order is confirmed at once, without granting anything.
    WalletGetter UpdateWalletGetter = [](const Core::Order&) { return Engine::Task<bool>::FromResult(true); };
};

}  // namespace Kerbo::Purchase::Controller
