/*
 * Finds a product's coins in a table parsed from the remote coin JSON and kept until that text
 * changes. Each lookup of a non-blank id first makes sure the ready event is subscribed to, then
 * compares the current text with the cached one and rebuilds the table on a difference. The ready
 * event drops the cache and rebuilds at once. Parse errors are logged and caught during the build,
 * so a lookup then ends in the caller's fallback.
 */
#include "game/common/RemoteConfig/IapRemoteConfigResolver.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/content/BoundedJson.h"
#include "engine/log/Log.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/RemoteConfig/FRCExtensions.h"

namespace Plumwick::Economy {
namespace {

constexpr const char* SCRIPT_NAME = "IapRemoteConfigResolver";

using Lookup = std::map<std::string, int32_t, std::less<>>;

// A built lookup is never changed, only replaced, so it is read outside the lock.
struct Cache final {
    std::mutex syncRoot;
    std::shared_ptr<const Lookup> coinAmountLookup;
    std::optional<std::string> cachedRawJson;
    bool isSubscribedToInitEvent = false;
};

Cache& GetCache() {
    static Cache s_cache;
    return s_cache;
}

bool IsBlank(std::string_view text) {
    // An empty text counts as blank, since all_of is true for no characters. The unsigned char
    // matters because isspace is undefined for negative char values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

Lookup BuildLookup(const std::string& text) {
    // Declared outside the try so that a throw midway keeps what was already read: if the third
    // pack has a bad coinAmount, the first two stay and the packs after it are not read.
    Lookup lookup;
    if (IsBlank(text)) {
        return lookup;
    }
    try {
        const nlohmann::json config = Engine::BoundedJson::Parse(text);
        const auto packs = config.is_object() ? config.find("packs") : config.end();
        if (!config.is_object() || packs == config.end() || packs->is_null()) {
            Engine::Log::Warning(
                std::string("[IapRemoteConfigResolver] Parsed config is null or packs is null. ") +
                "Raw JSON: " + text);
            return lookup;
        }
        // get_ref throws when "packs" is not an array, which leads to the catch below and an empty
        // table.
        for (const nlohmann::json& entry : packs->get_ref<const nlohmann::json::array_t&>()) {
            if (entry.is_null()) {
                continue;
            }
            // On an entry that is not an object, such as a number, find gives end(), so the entry
            // is skipped without stopping the loop.
            const auto id = entry.find("productId");
            if (id == entry.end() || id->is_null()) {
                continue;
            }
            const std::string productId = id->get<std::string>();
            const auto coins = entry.find("coinAmount");
            // A pack without coinAmount is kept with 0, so its lookup returns 0 and not the
            // fallback. An explicit null is different: ToInt throws and the reading ends there.
            const int32_t coinAmount =
                coins == entry.end() ? 0 : Plumwick::Shell::FRCExtensions::ToInt(*coins, "coinAmount");
            if (IsBlank(productId) || coinAmount < 0) {
                continue;
            }
            // When an id appears twice, the later pack wins.
            lookup.insert_or_assign(productId, coinAmount);
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[IapRemoteConfigResolver] Failed to parse IAP coin config. ") +
                             "Fallback values will be used. Error: " + error.what() + "\nRaw JSON: " + text);
    }
    return lookup;
}

std::shared_ptr<const Lookup> EnsureLookupIsReady() {
    // Fetched before the lock is taken, so the configuration table's code does not run while the
    // lock is held.
    const std::string text = Plumwick::Shell::FRCController::IapCoinConfigJson().Value();
    Cache& cache = GetCache();
    const std::lock_guard<std::mutex> lock(cache.syncRoot);
    // After ClearCache the empty optional differs from every text, which forces a rebuild. A text
    // that failed to parse is remembered too, with whatever was read from it, so it is parsed and
    // warned about once and not on every lookup.
    if (cache.coinAmountLookup == nullptr || cache.cachedRawJson != text) {
        cache.cachedRawJson = text;
        cache.coinAmountLookup = std::make_shared<const Lookup>(BuildLookup(text));
        Engine::Log::Info("[IapRemoteConfigResolver] Raw JSON: " + text + "\n[" + SCRIPT_NAME +
                          "] Parsed entry count: " + std::to_string(cache.coinAmountLookup->size()));
    }
    return cache.coinAmountLookup;
}

void HandleRemoteConfigInitialized() {
    // ClearCache releases the lock before EnsureLookupIsReady takes it again. The mutex is not
    // recursive, so these steps cannot be wrapped in one outer lock.
    IapRemoteConfigResolver::ClearCache();
    try {
        EnsureLookupIsReady();
        Engine::Log::Info("[IapRemoteConfigResolver] Remote Config initialized. Lookup rebuilt.");
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[") + SCRIPT_NAME +
                             "] Failed to rebuild lookup after init. Error: " + error.what());
    }
}

void EnsureSubscribedToInitialization() {
    Cache& cache = GetCache();
    if (cache.isSubscribedToInitEvent) {
        return;
    }
    // Raised before Subscribe, so a call that came back here while subscribing would return
    // instead of adding a second handler.
    cache.isSubscribedToInitEvent = true;
    using Plumwick::Analytics::FirebaseRemoteConfigManager;
    // Remote values already active: rebuilt once now, as a late subscriber is called.
    FirebaseRemoteConfigManager::OnInitialized().Subscribe([]() { HandleRemoteConfigInitialized(); });
}

}  // namespace

int32_t IapRemoteConfigResolver::GetCoinAmount(std::string_view productId, int32_t fallback) {
    if (IsBlank(productId)) {
        return fallback;
    }
    // The handler may run inside this call and takes the cache lock itself, so the lock must not
    // be held here.
    EnsureSubscribedToInitialization();
    // This shared pointer keeps the table alive during the search even if another thread replaces
    // it meanwhile.
    const std::shared_ptr<const Lookup> lookup = EnsureLookupIsReady();
    if (const auto found = lookup->find(productId); found != lookup->end()) {
        return found->second;
    }
    Engine::Log::Warning("[IapRemoteConfigResolver] Coin amount not found for productId: " +
                         std::string(productId) + ". " + "Returning fallback: " + std::to_string(fallback));
    return fallback;
}

void IapRemoteConfigResolver::ClearCache() {
    Cache& cache = GetCache();
    const std::lock_guard<std::mutex> lock(cache.syncRoot);
    cache.coinAmountLookup = nullptr;
    cache.cachedRawJson.reset();
}

void IapRemoteConfigResolver::ResetForTests() {
    // Clearing the flag makes the next lookup subscribe again; it does not withdraw a subscription
    // already made.
    ClearCache();
    GetCache().isSubscribedToInitEvent = false;
}

}  // namespace Plumwick::Economy
