#pragma once

#include <string>

#include "engine/math/Decimal.h"

namespace Kerbo::Purchase::Core {

// The in-app purchasing package's product records. The purchase layer fills them; they stand here,
// below it, because analytics reports purchases by them too.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductDefinition final {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata final {
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    Engine::Decimal localizedPrice;
};

struct Product final {
    ProductDefinition definition;
    ProductMetadata metadata;
};

}  // namespace Kerbo::Purchase::Core
