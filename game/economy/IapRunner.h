#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Plumwick::Economy {

// Starts the purchase layer with this platform's product catalogue at service start-up. Its start
// never fails: an error is logged and the game goes on without purchases.
class IapRunner final : public Engine::Component {
public:
    // The purchase controller's initialisation with the catalogue's product ids.
    using PurchaseInitializer = std::function<Engine::Task<>(const std::vector<std::string>& productIds)>;

    // The designer-set catalogue of this platform (product ids in the catalogue's order); none when
    // it is missing.
    void SetCatalogItems(std::optional<std::vector<std::string>> productIds) {
        _catalogItems = std::move(productIds);
    }
    const std::optional<std::vector<std::string>>& CatalogItems() const { return _catalogItems; }
    void SetPurchaseInitializer(PurchaseInitializer initializer) {
        _purchaseInitializer = std::move(initializer);
    }

    Engine::Task<> InitAsync();

private:
    std::optional<std::vector<std::string>> _catalogItems;
    PurchaseInitializer _purchaseInitializer;
};

}  // namespace Plumwick::Economy
