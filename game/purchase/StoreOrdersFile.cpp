/*
 * Converts the kept orders to and from JSON text, without touching the disk itself. Parse
 * separates two kinds of trouble: a text of the wrong overall shape comes back with readable
 * false, a reason and no orders, while a malformed entry costs only itself.
 */
#include "game/purchase/StoreOrdersFile.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/content/BoundedJson.h"

namespace Kerbo::Purchase::Core {

namespace {

// A non-empty text member, or nothing.
std::optional<std::string> TextMember(const nlohmann::json& entry, const char* name) {
    const auto found = entry.find(name);
    // The type test has to come before get_ref, which throws on a member that is not a string.
    if (found == entry.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

}  // namespace

StoreOrdersFile StoreOrdersFile::Parse(std::string_view text) {
    StoreOrdersFile file;
    std::string why;
    const std::optional<nlohmann::json> parsed = Engine::BoundedJson::TryParse(text, &why);
    if (!parsed) {
        file.readable = false;
        file.problem = why;
        return file;
    }
    if (!parsed->is_object()) {
        file.readable = false;
        file.problem = "not a JSON object";
        return file;
    }
    const auto orders = parsed->find("orders");
    // An object without "orders" is a readable file that holds none.
    if (orders == parsed->end()) {
        return file;
    }
    if (!orders->is_array()) {
        file.readable = false;
        file.problem = "\"orders\" is not a list";
        return file;
    }
    for (const nlohmann::json& entry : *orders) {
        std::optional<std::string> transactionId;
        std::optional<std::string> productId;
        if (entry.is_object()) {
            transactionId = TextMember(entry, "transactionId");
            productId = TextMember(entry, "productId");
        }
        // An entry that is no object leaves both ids unset and ends here too. Of three entries
        // where the second has an empty productId, two are kept and skippedEntries is 1.
        if (!transactionId || !productId) {
            ++file.skippedEntries;
            continue;
        }
        file.orders.push_back({std::move(*transactionId), std::move(*productId)});
    }
    return file;
}

std::string StoreOrdersFile::Write(const std::vector<KeptOrder>& orders) {
    nlohmann::json list = nlohmann::json::array();
    for (const KeptOrder& order : orders) {
        list.push_back({{"transactionId", order.transactionId}, {"productId", order.productId}});
    }
    // An empty list still writes the "orders" member, as an empty array.
    return nlohmann::json{{"orders", std::move(list)}}.dump();
}

}  // namespace Kerbo::Purchase::Core
