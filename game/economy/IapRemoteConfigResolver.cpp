/*
 * Looks up a product's coins in one table that is parsed from remote JSON text and kept between
 * calls. Each look-up with a non-blank id fetches the current text and compares it with the text
 * the table was built from, so parsing happens only when they differ. A missing entry, whether the
 * id is unknown or the text unreadable, ends in the caller's fallback.
 */
#include "game/economy/IapRemoteConfigResolver.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/content/BoundedJson.h"
#include "engine/log/Log.h"
#include "game/shell/RemoteConfig/FRCController.h"

namespace Plumwick::Economy {
namespace {

struct CoinTable final {
    // Has no value before the first build and then differs from every string, so the first look-up
    // always parses.
    std::optional<std::string> source;
    // The transparent comparator lets find take a string_view without building a std::string.
    std::map<std::string, int32_t, std::less<>> amounts;
};

CoinTable& Table() {
    static CoinTable s_table;
    return s_table;
}

void Rebuild(CoinTable& table, const std::string& text) {
    // Stored before parsing, so that a text which fails is not parsed and warned about again at
    // every look-up, only once another text has arrived.
    table.source = text;
    table.amounts.clear();
    try {
        const nlohmann::json json = Engine::BoundedJson::Parse(text);
        for (const nlohmann::json& pack : json.at("packs")) {
            const std::string productId = pack.at("productId").get<std::string>();
            const auto coinAmount = pack.at("coinAmount").get<int32_t>();
            if (coinAmount < 0) {
                throw std::out_of_range("the coin amount of " + productId + " is below zero");
            }
            // Entries with an empty id are skipped, though their amount has been checked by then;
            // of two entries with the same id the later one wins.
            if (!productId.empty()) {
                table.amounts.insert_or_assign(productId, coinAmount);
            }
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[IapRemoteConfigResolver] Coin table could not be read: ") +
                             error.what());
        // A failed parse leaves no partial table: if the third pack has -5 coins, the first two
        // are dropped as well.
        table.amounts.clear();
    }
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

int32_t IapRemoteConfigResolver::GetCoinAmount(std::string_view productId, int32_t fallback) {
    if (IsBlank(productId)) {
        return fallback;
    }
    CoinTable& table = Table();
    const std::string text = Plumwick::Shell::FRCController::IapCoinConfigJson().Value();
    if (table.source != text) {
        Rebuild(table, text);
    }
    if (const auto found = table.amounts.find(productId); found != table.amounts.end()) {
        return found->second;
    }
    Engine::Log::Warning("[IapRemoteConfigResolver] Coin amount not found for productId: " +
                         std::string(productId) + ". " + "Returning fallback: " + std::to_string(fallback));
    return fallback;
}

}  // namespace Plumwick::Economy
