/*
 * Gives the purchase tests a view of what the store was asked to do, read from its log file, and a
 * ready storefront to sell from.
 */
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ServiceCallLog.h"
#include "game/purchase/LocalStore.h"

namespace Plumwick::Testing {

// The store's recorded calls of one kind, read back from its log file.
inline std::vector<nlohmann::json> StoreCalls(const std::string& call) {
    // The file is read from its beginning on each call, so the result covers all that it holds and
    // not just what is new since the last call.
    std::vector<nlohmann::json> calls;
    std::ifstream in(Kerbo::Purchase::Core::LocalStore::Instance().CallLog().FilePath());
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a line that is not JSON yields a discarded value, which is
        // no object and is skipped.
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object() && record.value("call", "") == call) {
            calls.push_back(record);
        }
    }
    return calls;
}

// A storefront of a few products, in a culture and currency of the test's choice.
inline Kerbo::Purchase::Core::LocalStore::Storefront TestStorefront(const char* culture = "en-US",
                                                                    const char* currency = "USD",
                                                                    const char* symbol = "$",
                                                                    bool symbolFirst = true) {
    using Kerbo::Purchase::Core::ProductType;
    Kerbo::Purchase::Core::LocalStore::Storefront front{culture, currency, symbol, symbolFirst, {}};
    // Each price text must parse as a decimal, because the result is dereferenced at once.
    front.listings = {
        {"com.kerbostudio.plumwick.pack2", ProductType::Consumable, *Engine::Decimal::Parse("0.99")},
        {"com.kerbostudio.plumwick.pack5", ProductType::Consumable, *Engine::Decimal::Parse("1234.5")},
        {"com.kerbostudio.plumwick.removeads", ProductType::NonConsumable, *Engine::Decimal::Parse("2.99")},
    };
    return front;
}

}  // namespace Plumwick::Testing
