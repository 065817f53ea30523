#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/math/Decimal.h"
#include "engine/scene/Event.h"
#include "game/purchase/StoreTypes.h"

namespace Engine {
class ServiceCallLog;
}

namespace Plumwick {
class OutsideServices;
}

namespace Kerbo::Purchase::Core {

// The local stand-in for the in-app purchasing package over the store's billing service. It sells
// the products of its storefront (prices per culture, from content), gives each order a
// random transaction id (unique across runs, whatever became of the orders file), keeps every order
// not yet confirmed in the data folder ("store-orders.json", read with a size bound, entry by entry)
// and delivers those again as pending on the next connection. Its reports arrive on a later frame of
// the main thread, as the package's do. Tests script the storefront, the outcome of the next
// purchase, a failed connection or product fetch, and a disconnection; reconnection follows the
// retry policy on the virtual clock. Calls are recorded in logs/store.jsonl (product ids only).
class LocalStore final {
public:
    // One product on sale and its price in the storefront's currency.
    struct Listing final {
        std::string productId;
        ProductType type = ProductType::Consumable;
        Engine::Decimal price;
    };
    // The prices one culture sees.
    struct Storefront final {
        std::string culture;  // for the price texts, such as "en-US" or "de-DE"
        std::string isoCurrencyCode;
        std::string currencySymbol;
        bool symbolFirst = true;
        std::vector<Listing> listings;
    };
    enum class PurchaseOutcome { Pending, Failed, Cancelled, Deferred };
    // Exponential back-off between reconnection attempts after a disconnection.
    struct RetryPolicy final {
        int baseDelayMs = 1000;
        int maxDelayMs = 60000;
        double growthFactor = 2.0;
    };

    static constexpr const char* ORDERS_FILE_NAME = "store-orders.json";
    static constexpr const char* SERVICE_NAME = "store";

    // The one store of the run.
    static LocalStore& Instance();
    // Expires with this store, so a listener that outlives it (a test resets the store) can tell.
    std::weak_ptr<const void> Lifetime() const { return _state; }

    Engine::Event<const std::string&> OnStoreDisconnected;
    Engine::Event<const std::vector<Product>&> OnProductsFetched;
    Engine::Event<const std::string&> OnProductsFetchFailed;
    Engine::Event<const Order&> OnPurchasePending;
    Engine::Event<const FailedOrder&> OnPurchaseFailed;
    Engine::Event<const Order&> OnPurchaseConfirmed;
    Engine::Event<const Order&> OnPurchaseDeferred;

    void SetStoreReconnectionRetryPolicyOnDisconnection(RetryPolicy policy);
    // Faults when the connection is scripted to fail.
    Engine::Task<> Connect();
    // The answer is one report on a later frame: fetched (the products the storefront sells) or failed.
    void FetchProducts(std::vector<ProductDefinition> definitions);
    std::optional<Product> GetProductById(std::string_view productId) const;
    // Answers with a pending, failed or deferred report on a later frame.
    void PurchaseProduct(std::string_view productId);
    // The order leaves the kept orders and the confirmed report follows on a later frame.
    void ConfirmPurchase(const Order& order);
    bool IsConnected() const;

    // Scripting, for tests and the desktop device drawer.
    void SetStorefront(Storefront storefront);
    void SetNextPurchaseOutcome(PurchaseOutcome outcome);
    void SetConnectFails(bool fails);
    void SetFetchFails(bool fails);
    // Drops the connection; reconnection attempts follow the retry policy while the store is
    // reachable (SetReachable), each attempt recorded.
    void Disconnect(std::string reason);
    void SetReachable(bool reachable);
    // The orders kept in the data folder, read back.
    std::vector<Order> UnconfirmedOrders() const;
    const Engine::ServiceCallLog& CallLog() const;

    // Tests only: a new store for the present data folder; the kept orders stay on disk.
    static void ResetForTests();

    ~LocalStore();

    // Shared with the store's later reports, which end with it.
    struct State;

private:
    LocalStore();
    friend class Plumwick::OutsideServices;
    std::shared_ptr<State> _state;
};

}  // namespace Kerbo::Purchase::Core
