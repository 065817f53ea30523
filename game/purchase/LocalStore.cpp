#include "game/purchase/LocalStore.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/content/AtomicFile.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/DataFolder.h"
#include "engine/content/Formatters.h"
#include "engine/content/ServiceCallLog.h"
#include "engine/log/Log.h"

namespace Kerbo::Purchase::Core {

struct LocalStore::State final {
    LocalStore* owner = nullptr;
    Engine::ServiceCallLog callLog{SERVICE_NAME};
    RetryPolicy retryPolicy;
    Storefront storefront;
    PurchaseOutcome nextOutcome = PurchaseOutcome::Pending;
    bool connectFails = false;
    bool fetchFails = false;
    bool reachable = true;
    bool connected = false;
    bool fetchedOnce = false;
    std::vector<ProductDefinition> requested;
    // Kept orders already delivered on the present connection.
    std::set<std::string> delivered;
};

namespace {

std::unique_ptr<LocalStore>& Slot() {
    static std::unique_ptr<LocalStore> s_store;
    return s_store;
}

std::filesystem::path OrdersPath() {
    return Engine::DataFolder::Path() / LocalStore::ORDERS_FILE_NAME;
}

// {"nextNumber": n, "orders": [{"transactionId", "productId"}]}; a missing or unreadable file reads
// as no orders.
nlohmann::json ReadOrdersFile() {
    std::ifstream in(OrdersPath());
    if (in) {
        try {
            nlohmann::json file = nlohmann::json::parse(in);
            if (file.is_object() && file.value("orders", nlohmann::json()).is_array()) {
                return file;
            }
        } catch (const std::exception&) {
        }
        Engine::Log::Warning(std::string("[LocalStore] ") + LocalStore::ORDERS_FILE_NAME +
                             " could not be read; no kept orders");
    }
    return {{"nextNumber", 1}, {"orders", nlohmann::json::array()}};
}

void WriteOrdersFile(const nlohmann::json& file) {
    if (!Engine::AtomicFile::Write(OrdersPath(), file.dump())) {
        Engine::Log::Error(std::string("[LocalStore] ") + LocalStore::ORDERS_FILE_NAME +
                           " could not be written");
    }
}

// Runs `action` on a later frame unless the store has gone by then.
Engine::Task<> LaterAsync(std::weak_ptr<LocalStore::State> weak, std::function<void(LocalStore&)> action) {
    co_await Engine::NextFrame();
    if (const std::shared_ptr<LocalStore::State> state = weak.lock()) {
        action(*state->owner);
    }
}

}  // namespace

LocalStore& LocalStore::Instance() {
    std::unique_ptr<LocalStore>& slot = Slot();
    if (slot == nullptr) {
        slot.reset(new LocalStore());
    }
    return *slot;
}

void LocalStore::ResetForTests() {
    Slot().reset();
}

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

Engine::Task<> LocalStore::Connect() {
    _state->callLog.Record("connect", {{"succeeded", !_state->connectFails}});
    if (_state->connectFails) {
        return Engine::Task<>::FromException(
            std::make_exception_ptr(std::runtime_error("store connection failed")));
    }
    _state->connected = true;
    _state->delivered.clear();
    return Engine::Task<>::CompletedTask();
}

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
    const std::shared_ptr<const Engine::CultureInfo> culture = Engine::CultureInfo::GetCulture(front.culture);
    const std::string amount = Engine::Formatters::FormatGrouped(
        listing->price, 2, culture != nullptr ? *culture : *Engine::CultureInfo::Invariant());
    product.metadata.localizedPriceString =
        front.symbolFirst ? front.currencySymbol + amount : amount + "\u00A0" + front.currencySymbol;
    return product;
}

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
            if (std::optional<Product> product = store.GetProductById(definition.id)) {
                products.push_back(std::move(*product));
            }
        }
        store.OnProductsFetched.Invoke(products);
        // Orders paid but not confirmed come back once per connection.
        for (const Order& order : store.UnconfirmedOrders()) {
            if (store._state->connected && store._state->delivered.insert(order.transactionId).second) {
                store.OnPurchasePending.Invoke(order);
            }
        }
    }).Forget();
}

std::vector<Order> LocalStore::UnconfirmedOrders() const {
    std::vector<Order> orders;
    const nlohmann::json file = ReadOrdersFile();
    for (const nlohmann::json& entry : file["orders"]) {
        Order order;
        order.transactionId = entry.value("transactionId", "");
        const std::string productId = entry.value("productId", "");
        std::optional<Product> product = GetProductById(productId);
        if (!product) {
            product = Product{{productId, ProductType::Consumable}, {}};
        }
        order.cart.push_back(CartItem{std::move(product), 1});
        order.purchasedProductIds.push_back(productId);
        orders.push_back(std::move(order));
    }
    return orders;
}

void LocalStore::PurchaseProduct(std::string_view productId) {
    const PurchaseOutcome outcome = _state->nextOutcome;
    _state->nextOutcome = PurchaseOutcome::Pending;
    std::optional<Product> product = GetProductById(productId);
    const char* const outcomeNames[] = {"pending", "failed", "cancelled", "deferred"};
    _state->callLog.Record("purchase", {{"productId", std::string(productId)},
                                        {"outcome", outcomeNames[static_cast<int>(outcome)]}});
    Order order;
    order.cart.push_back(CartItem{product, 1});
    order.purchasedProductIds.emplace_back(productId);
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
    // Kept before it is reported, so a quit before the confirmation delivers it again.
    nlohmann::json file = ReadOrdersFile();
    const int64_t number = file.value("nextNumber", int64_t{1});
    order.transactionId = "LOCAL." + std::to_string(number);
    file["nextNumber"] = number + 1;
    file["orders"].push_back({{"transactionId", order.transactionId}, {"productId", std::string(productId)}});
    WriteOrdersFile(file);
    _state->delivered.insert(order.transactionId);
    LaterAsync(_state, [order](LocalStore& store) { store.OnPurchasePending.Invoke(order); }).Forget();
}

void LocalStore::ConfirmPurchase(const Order& order) {
    const Product* product = order.FirstProduct();
    _state->callLog.Record("confirm", {{"productId", product != nullptr ? product->definition.id : ""}});
    nlohmann::json file = ReadOrdersFile();
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& entry : file["orders"]) {
        if (entry.value("transactionId", "") != order.transactionId) {
            kept.push_back(entry);
        }
    }
    file["orders"] = kept;
    WriteOrdersFile(file);
    LaterAsync(_state, [order](LocalStore& store) { store.OnPurchaseConfirmed.Invoke(order); }).Forget();
}

namespace {

Engine::Task<> ReconnectAsync(std::weak_ptr<LocalStore::State> weak, int delayMs) {
    for (;;) {
        co_await Engine::Delay(delayMs);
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
        delayMs = static_cast<int>(std::min<double>(grown, state->retryPolicy.maxDelayMs));
    }
}

}  // namespace

void LocalStore::Disconnect(std::string reason) {
    _state->callLog.Record("disconnect");
    _state->connected = false;
    _state->delivered.clear();
    LaterAsync(_state, [reason](LocalStore& store) { store.OnStoreDisconnected.Invoke(reason); }).Forget();
    ReconnectAsync(_state, _state->retryPolicy.baseDelayMs).Forget();
}

}  // namespace Kerbo::Purchase::Core
