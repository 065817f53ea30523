#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Kerbo::Purchase::Core {

// The text of the local store's kept orders, {"orders": [{"transactionId", "productId"}]}, read
// member by member: an entry of another shape is skipped and counted, never thrown. Members the store
// no longer uses (an old "nextNumber") are ignored.
struct StoreOrdersFile final {
    struct KeptOrder final {
        std::string transactionId;
        std::string productId;
        bool operator==(const KeptOrder&) const = default;
    };

    // Far beyond any real list of unconfirmed orders.
    static constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

    // False when the text is no orders file at all (not JSON, too deep, not the object above).
    bool readable = true;
    // Why it is unreadable.
    std::string problem;
    std::vector<KeptOrder> orders;
    std::size_t skippedEntries = 0;

    static StoreOrdersFile Parse(std::string_view text);
    static std::string Write(const std::vector<KeptOrder>& orders);
};

}  // namespace Kerbo::Purchase::Core
