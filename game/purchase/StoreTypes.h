#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/analytics/StoreProduct.h"

namespace Kerbo::Purchase::Core {

// The records of the in-app purchasing package, as the purchase layer uses them; the product's own
// are in StoreProduct.h.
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
