/*
 * Plays the store inside the game: it lists products from a configured storefront, completes
 * purchases with a chosen outcome and raises the matching events on a later frame. A paid order is
 * written to the orders file before it is announced and removed only by ConfirmPurchase, so it
 * survives a quit. Each successful product fetch brings back kept orders not yet delivered on the
 * present connection. Deferred work and the reconnection loop hold the shared state weakly, so
 * they stop once the store is gone.
 */
#include "game/purchase/LocalStore.h"

#include <openssl/rand.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <system_error>

#include "engine/content/AtomicFile.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/DataFolder.h"
#include "engine/content/FileSystem.h"
#include "engine/content/Formatters.h"
#include "engine/content/ServiceCallLog.h"
#include "engine/log/Log.h"
#include "game/purchase/StoreOrdersFile.h"

namespace Kerbo::Purchase::Core {

// Held by shared pointer so that delayed work can test through a weak one whether the store still
// exists.
struct LocalStore::State final {
    // Lets delayed work get from the state back to the store whose events it raises.
    LocalStore* owner = nullptr;
    Engine::ServiceCallLog callLog{SERVICE_NAME};
    RetryPolicy retryPolicy;
    Storefront storefront;
    // Applies to one purchase, then returns to Pending.
    PurchaseOutcome nextOutcome = PurchaseOutcome::Pending;
    bool connectFails = false;
    bool fetchFails = false;
    // Read only by the reconnection loop; Connect looks at connectFails instead.
    bool reachable = true;
    bool connected = false;
    // Set once a fetch has succeeded; a reconnection repeats the product request only then.
    bool fetchedOnce = false;
    std::vector<ProductDefinition> requested;
    // Kept orders already delivered on the present connection.
    std::set<std::string> delivered;
};

namespace {

std::filesystem::path OrdersPath() {
    return Engine::DataFolder::Path() / LocalStore::ORDERS_FILE_NAME;
}

using KeptOrder = StoreOrdersFile::KeptOrder;

constexpr const char* UNREADABLE_SUFFIX = ".unreadable";

// The kept orders. A file that cannot be read is set aside as "store-orders.json.unreadable" (a
// second one replaces the first) and reads as no orders; entries of another shape are skipped.
std::vector<KeptOrder> ReadOrdersFile() {
    const std::filesystem::path path = OrdersPath();
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as present and takes the
    // unreadable path below instead of passing for a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return {};
    }
    const Engine::FileReadResult read =
        Engine::FileSystem::ReadAllText(path, StoreOrdersFile::MAX_FILE_BYTES);
    StoreOrdersFile file;
    // A failed read and a failed parse both end as an unreadable file with a problem text, so one
    // branch handles them.
    if (read) {
        file = StoreOrdersFile::Parse(read.text);
    } else {
        file.readable = false;
        file.problem = read.errorMessage;
    }
    if (!file.readable) {
        // Moved away because the next write of the orders would otherwise replace the damaged file
        // and lose its contents.
        const Engine::FileResult kept = Engine::FileSystem::SetAside(path, UNREADABLE_SUFFIX);
        Engine::Log::Warning(std::string("[LocalStore] ") + LocalStore::ORDERS_FILE_NAME +
                             " could not be read (" + file.problem + "); no kept orders. " +
                             (kept ? "Kept it as " + path.filename().string() + UNREADABLE_SUFFIX
                                   : "Could not set it aside: " + kept.errorMessage));
        return {};
    }
    if (file.skippedEntries > 0) {
        Engine::Log::Warning(std::string("[LocalStore] ") + LocalStore::ORDERS_FILE_NAME + ": skipped " +
                             std::to_string(file.skippedEntries) + " entries that are not orders");
    }
    // The explicit move matters: returning a member of a local object would otherwise copy the
    // vector.
    return std::move(file.orders);
}

void WriteOrdersFile(const std::vector<KeptOrder>& orders) {
    if (!Engine::AtomicFile::Write(OrdersPath(), StoreOrdersFile::Write(orders))) {
        Engine::Log::Error(std::string("[LocalStore] ") + LocalStore::ORDERS_FILE_NAME +
                           " could not be written");
    }
}

// 128 random bits, so an id never repeats across runs whatever became of the orders file; none when
// the generator fails.
std::optional<std::string> NewTransactionId() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        return std::nullopt;
    }
    static constexpr char HEX[] = "0123456789abcdef";
    // Each byte gives two hex digits, high half first: 0xA3 becomes "a3". Sixteen bytes make 32
    // digits, so an id has 38 characters with its prefix.
    std::string id = "LOCAL.";
    for (const unsigned char byte : bytes) {
        id += HEX[byte >> 4];
        id += HEX[byte & 0x0f];
    }
    return id;
}

// Runs `action` on a later frame unless the store has gone by then.
Engine::Task<> LaterAsync(std::weak_ptr<LocalStore::State> weak, std::function<void(LocalStore&)> action) {
    co_await Engine::NextFrame();
    if (const std::shared_ptr<LocalStore::State> state = weak.lock()) {
        action(*state->owner);
    }
}

}  // namespace

LocalStore::LocalStore() : _state(std::make_shared<State>()) {
    _state->owner = this;
}

LocalStore::~LocalStore() = default;

const Engine::ServiceCallLog& LocalStore::CallLog() const {
    return _state->callLog;
}

void LocalStore::SetStoreReconnectionRetryPolicyOnDisconnection(RetryPolicy policy) {
    _state->retryPolicy = policy;
    _state->callLog.Record("set-retry-policy", {{"baseDelayMs", policy.baseDelayMs},
                                                {"maxDelayMs", policy.maxDelayMs},
                                                {"growthFactor", policy.growthFactor}});
}

void LocalStore::SetStorefront(Storefront storefront) {
    _state->storefront = std::move(storefront);
}
void LocalStore::SetNextPurchaseOutcome(PurchaseOutcome outcome) {
    _state->nextOutcome = outcome;
}
void LocalStore::SetConnectFails(bool fails) {
    _state->connectFails = fails;
}
void LocalStore::SetFetchFails(bool fails) {
    _state->fetchFails = fails;
}
void LocalStore::SetReachable(bool reachable) {
    _state->reachable = reachable;
}
bool LocalStore::IsConnected() const {
    return _state->connected;
}

// Failure comes back as a faulted task, not as a direct throw, so the caller meets it when it
// awaits.
Engine::Task<> LocalStore::Connect() {
    _state->callLog.Record("connect", {{"succeeded", !_state->connectFails}});
    if (_state->connectFails) {
        return Engine::Task<>::FromException(
            std::make_exception_ptr(std::runtime_error("store connection failed")));
    }
    _state->connected = true;
    // A new connection starts with nothing delivered, so every order still unconfirmed becomes due
    // again.
    _state->delivered.clear();
    return Engine::Task<>::CompletedTask();
}

// Looks only at the storefront, so it answers without a connection and before any fetch.
std::optional<Product> LocalStore::GetProductById(std::string_view productId) const {
    const Storefront& front = _state->storefront;
    const auto listing = std::find_if(front.listings.begin(), front.listings.end(),
                                      [&](const Listing& l) { return l.productId == productId; });
    if (listing == front.listings.end()) {
        return std::nullopt;
    }
    Product product;
    product.definition = {listing->productId, listing->type};
    product.metadata.isoCurrencyCode = front.isoCurrencyCode;
    product.metadata.localizedPrice = listing->price;
    // An unknown culture name falls back to the invariant format.
    const std::shared_ptr<const Engine::CultureInfo> culture = Engine::CultureInfo::GetCulture(front.culture);
    const std::string amount = Engine::Formatters::FormatGrouped(
        listing->price, 2, culture != nullptr ? *culture : *Engine::CultureInfo::Invariant());
    // The symbol goes directly before the amount or after it with a no-break space, which keeps
    // the two on one line: "$4.99" or, in a culture with a decimal comma, "4,99 €".
    product.metadata.localizedPriceString =
        front.symbolFirst ? front.currencySymbol + amount : amount + "\u00A0" + front.currencySymbol;
    return product;
}

// The result is settled now but announced on a later frame. The success branch reads the requested
// list when it runs, so of two quick calls both announce the products of the second.
void LocalStore::FetchProducts(std::vector<ProductDefinition> definitions) {
    _state->callLog.Record("fetch-products",
                           {{"count", definitions.size()}, {"succeeded", !_state->fetchFails}});
    _state->requested = std::move(definitions);
    if (_state->fetchFails) {
        LaterAsync(_state, [](LocalStore& store) {
            store.OnProductsFetchFailed.Invoke("ProductsUnavailable");
        }).Forget();
        return;
    }
    LaterAsync(_state, [](LocalStore& store) {
        store._state->fetchedOnce = true;
        std::vector<Product> products;
        for (const ProductDefinition& definition : store._state->requested) {
            // Requested products without a listing are left out, so the announced list can be
            // shorter than the request.
            if (std::optional<Product> product = store.GetProductById(definition.id)) {
                products.push_back(std::move(*product));
            }
        }
        // Products go out before kept orders, so a listener has finished its initialization when
        // the first pending order reaches it.
        store.OnProductsFetched.Invoke(products);
        // Orders paid but not confirmed come back once per connection.
        for (const Order& order : store.UnconfirmedOrders()) {
            // The connection is tested first, and anew for each order, because a handler may
            // disconnect in between; an order skipped for that reason is not marked as delivered.
            // insert reports false for an id already in the set, which prevents a second delivery.
            if (store._state->connected && store._state->delivered.insert(order.transactionId).second) {
                store.OnPurchasePending.Invoke(order);
            }
        }
    }).Forget();
}

std::vector<Order> LocalStore::UnconfirmedOrders() const {
    std::vector<Order> orders;
    for (const KeptOrder& kept : ReadOrdersFile()) {
        Order order;
        order.transactionId = kept.transactionId;
        std::optional<Product> product = GetProductById(kept.productId);
        // The file keeps just the transaction and product ids. For a product no longer listed, a
        // bare consumable takes its place, because an order without a product would be ignored by
        // the service and never confirmed.
        if (!product) {
            product = Product{{kept.productId, ProductType::Consumable}, {}};
        }
        order.cart.push_back(CartItem{std::move(product), 1});
        order.purchasedProductIds.push_back(kept.productId);
        orders.push_back(std::move(order));
    }
    return orders;
}

void LocalStore::PurchaseProduct(std::string_view productId) {
    const PurchaseOutcome outcome = _state->nextOutcome;
    // Reset before any check, so the chosen outcome is used up even when the purchase fails for
    // lack of a connection or a listing.
    _state->nextOutcome = PurchaseOutcome::Pending;
    std::optional<Product> product = GetProductById(productId);
    // Indexed by the enum's value, so the names must stay in the order of PurchaseOutcome.
    const char* const outcomeNames[] = {"pending", "failed", "cancelled", "deferred"};
    _state->callLog.Record("purchase", {{"productId", std::string(productId)},
                                        {"outcome", outcomeNames[static_cast<int>(outcome)]}});
    Order order;
    order.cart.push_back(CartItem{product, 1});
    order.purchasedProductIds.emplace_back(productId);
    // Orders that fail carry no transaction id, since one is assigned only after all checks have
    // passed.
    const auto fail = [this](Order failed, std::string reason) {
        LaterAsync(_state, [failed = FailedOrder{std::move(failed), std::move(reason)}](LocalStore& store) {
            store.OnPurchaseFailed.Invoke(failed);
        }).Forget();
    };
    if (!_state->connected) {
        fail(std::move(order), "PurchasingUnavailable");
        return;
    }
    if (!product) {
        fail(std::move(order), "ProductUnavailable");
        return;
    }
    switch (outcome) {
        case PurchaseOutcome::Failed:
            fail(std::move(order), "PaymentDeclined");
            return;
        case PurchaseOutcome::Cancelled:
            fail(std::move(order), "UserCancelled");
            return;
        case PurchaseOutcome::Deferred:
            LaterAsync(_state, [order](LocalStore& store) {
                store.OnPurchaseDeferred.Invoke(order);
            }).Forget();
            return;
        case PurchaseOutcome::Pending:
            break;
    }
    std::optional<std::string> transactionId = NewTransactionId();
    if (!transactionId) {
        fail(std::move(order), "PurchasingUnavailable");
        return;
    }
    // From here the order counts as paid: the id links the kept entry, the delivered set and the
    // later confirmation.
    order.transactionId = std::move(*transactionId);
    // Kept before it is reported, so a quit before the confirmation delivers it again.
    std::vector<KeptOrder> kept = ReadOrdersFile();
    kept.push_back({order.transactionId, std::string(productId)});
    WriteOrdersFile(kept);
    // Marked before the event goes out; otherwise a product fetch finishing in the meantime would
    // find the order in the file and deliver it a second time.
    _state->delivered.insert(order.transactionId);
    LaterAsync(_state, [order](LocalStore& store) { store.OnPurchasePending.Invoke(order); }).Forget();
}

// Matches by transaction id, so other orders for the same product stay kept. Confirming an order
// that is no longer in the file removes nothing but still raises the confirmation event.
void LocalStore::ConfirmPurchase(const Order& order) {
    const Product* product = order.FirstProduct();
    _state->callLog.Record("confirm", {{"productId", product != nullptr ? product->definition.id : ""}});
    std::vector<KeptOrder> kept = ReadOrdersFile();
    kept.erase(
        std::remove_if(kept.begin(), kept.end(),
                       [&](const KeptOrder& entry) { return entry.transactionId == order.transactionId; }),
        kept.end());
    WriteOrdersFile(kept);
    LaterAsync(_state, [order](LocalStore& store) { store.OnPurchaseConfirmed.Invoke(order); }).Forget();
}

namespace {

// Waits, tries, and multiplies the wait after each failure. With a base of 1000, a factor of 2 and
// a maximum of 5000, the waits are 1000, 2000, 4000, 5000, 5000. The policy is read again after
// each failure, so a change affects a loop already running.
Engine::Task<> ReconnectAsync(std::weak_ptr<LocalStore::State> weak, int delayMs) {
    for (;;) {
        co_await Engine::Delay(delayMs);
        // Locked only after the wait, so a pending retry does not keep the state alive; the loop
        // also ends if something else has connected meanwhile.
        const std::shared_ptr<LocalStore::State> state = weak.lock();
        if (state == nullptr || state->connected) {
            co_return;
        }
        state->callLog.Record("reconnect", {{"delayMs", delayMs}, {"succeeded", state->reachable}});
        if (state->reachable) {
            state->connected = true;
            state->delivered.clear();
            // The package asks again for the products it knew, which also brings back kept orders.
            if (state->fetchedOnce) {
                state->owner->FetchProducts(state->requested);
            }
            co_return;
        }
        const double grown = delayMs * state->retryPolicy.growthFactor;
        // Limited while still a double, so the product is cut to the maximum before it is
        // converted to int.
        delayMs = static_cast<int>(std::min<double>(grown, state->retryPolicy.maxDelayMs));
    }
}

}  // namespace

// The connection is down as soon as this returns, while listeners hear of it on a later frame.
// Kept orders remain in the file, and clearing the delivered set makes them due again after the
// reconnection.
void LocalStore::Disconnect(std::string reason) {
    _state->callLog.Record("disconnect");
    _state->connected = false;
    _state->delivered.clear();
    LaterAsync(_state, [reason](LocalStore& store) { store.OnStoreDisconnected.Invoke(reason); }).Forget();
    ReconnectAsync(_state, _state->retryPolicy.baseDelayMs).Forget();
}

}  // namespace Kerbo::Purchase::Core
