#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {
class IAPCatalogItems;
}

namespace Plumwick::Economy {

// Starts the purchase layer with this platform's product catalogue at service start-up. Its start
// never fails: an error is logged and the game goes on without purchases.
class IapRunner final : public Engine::Component {
public:
    using Catalog = KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems;
    // The purchase controller's initialisation with the catalogue.
    using PurchaseInitializer = std::function<Engine::Task<>(std::shared_ptr<const Catalog> catalog)>;

    // The designer-set catalogue of this platform; none when it is missing.
    void SetCatalogItems(std::shared_ptr<const Catalog> catalog) { _catalogItems = std::move(catalog); }
    const std::shared_ptr<const Catalog>& CatalogItems() const { return _catalogItems; }
    void SetPurchaseInitializer(PurchaseInitializer initializer) {
        _purchaseInitializer = std::move(initializer);
    }

    Engine::Task<> InitAsync();

private:
    std::shared_ptr<const Catalog> _catalogItems;
    PurchaseInitializer _purchaseInitializer;
};

}  // namespace Plumwick::Economy
