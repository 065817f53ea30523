#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Decimal.h"

namespace Kerbo::Purchase::Core {

// The records of the in-app purchasing package, as the purchase layer uses them.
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

struct CartItem final {
    std::optional<Product> product;
    int quantity = 1;
};

// A store order: its cart, and the products of its order info, by id.
struct Order final {
    std::string transactionId;
    std::vector<CartItem> cart;
    std::vector<std::string> purchasedProductIds;

    // The product of the first cart item; none for an empty cart.
    const Product* FirstProduct() const {
        return cart.empty() || !cart.front().product ? nullptr : &*cart.front().product;
    }
};

struct FailedOrder final {
    Order order;
    std::string failureReason;
};

}  // namespace Kerbo::Purchase::Core
