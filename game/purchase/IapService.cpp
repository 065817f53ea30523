/*
 * Connects the purchase controller to the store: it starts the connection, requests the
 * catalogue's products and translates store events into calls on the sink. A pending order goes
 * through UpdateWalletInternal, which waits for the grant getter and then either confirms the
 * order to the store or reports it to the sink. The store answers a confirmation with its own
 * event, which reaches the sink through OnPurchaseConfirmed. The store pointer and the getter are
 * set only during start-up, so purchases and product lookups before it find no store.
 */
#include "game/purchase/IapService.h"

#include <exception>
#include <utility>

#include "core/Utilities/KerboLogger.h"
#include "game/purchase/IAPCatalogItems.h"
#include "game/purchase/LocalStore.h"

namespace Kerbo::Purchase::Core {

using Kerbo::Utilities::KerboLogger;

namespace {

IapService*& InstanceSlot() {
    static IapService* s_instance = nullptr;
    return s_instance;
}

}  // namespace

// Registers itself at once, so a second adapter takes over the instance slot while the first still
// exists.
IapService::IapService(IKerboIapSink& sink) : _sink(sink) {
    InstanceSlot() = this;
}

IapService::~IapService() {
    *_alive = false;
    // A newer adapter may already hold the slot; clearing it unconditionally would drop that one.
    if (InstanceSlot() == this) {
        InstanceSlot() = nullptr;
    }
}

IapService* IapService::Instance() {
    return InstanceSlot();
}

// Null both when no adapter exists and when the present one has not begun its start-up.
LocalStore* IapService::IapStoreController() {
    IapService* instance = Instance();
    return instance != nullptr ? instance->StoreController() : nullptr;
}

Engine::Task<> IapService::InitAsync(Controller::KerboIapConfig config) {
    // InitializePurchasingAsync leaves NotInitialized before it first waits, so a second call made
    // while the connection is pending returns here without replacing the getter.
    if (_initState != IapInitState::NotInitialized) {
        co_return;
    }
    _updateWalletGetter = std::move(config.UpdateWalletGetter);
    co_await InitializePurchasingAsync(std::move(config.iapCatalogItems));
}

Engine::Task<> IapService::InitializePurchasingAsync(
    std::shared_ptr<const KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems> catalog) {
    _initState = IapInitState::Initializing;
    _storeController = &LocalStore::Instance();
    // With these values the waits between reconnection attempts run 1000, 2000, 4000 ms and so on
    // up to 32000; the next would be 64000 and is capped at 60000.
    _storeController->SetStoreReconnectionRetryPolicyOnDisconnection(
        {RETRY_BASE_DELAY_MS, RETRY_MAX_DELAY_MS, RETRY_GROWTH_FACTOR});
    // The handlers must be in place before the store can report anything, since the products and
    // any kept orders arrive only as events.
    Subscribe();
    // A failed connection throws here, so no products are requested.
    co_await _storeController->Connect();
    std::vector<ProductDefinition> definitions;
    if (catalog != nullptr) {
        for (const auto& item : catalog->IAPCatalogItemInfos()) {
            if (item != nullptr) {
                definitions.push_back(item->ProductCatalogItem());
            }
        }
    }
    _storeController->FetchProducts(std::move(definitions));
}

// Each handler captures this, so the subscriptions must not outlive the service. Clearing the list
// first keeps a repeated call from handling the same event twice.
void IapService::Subscribe() {
    LocalStore& store = *_storeController;
    _subscriptions.clear();
    _subscriptions.push_back(store.OnStoreDisconnected.Listen(
        [this](const std::string& failure) { OnInitializeFailed(failure); }));
    _subscriptions.push_back(store.OnProductsFetched.Listen(
        [this](const std::vector<Product>& products) { OnProductsFetched(products); }));
    _subscriptions.push_back(store.OnProductsFetchFailed.Listen(
        [this](const std::string& failure) { OnProductsFetchFailed(failure); }));
    _subscriptions.push_back(
        store.OnPurchasePending.Listen([this](const Order& order) { OnPurchasePending(order); }));
    _subscriptions.push_back(
        store.OnPurchaseFailed.Listen([this](const FailedOrder& order) { OnPurchaseFailed(order); }));
    _subscriptions.push_back(
        store.OnPurchaseConfirmed.Listen([this](const Order& order) { OnPurchaseConfirmed(order); }));
    _subscriptions.push_back(
        store.OnPurchaseDeferred.Listen([this](const Order& order) { OnPurchaseDeferred(order); }));
}

// Bound to the store's disconnection event, so it also runs when the connection drops after a
// successful start. The state then stays Failed until a later product fetch succeeds.
void IapService::OnInitializeFailed(const std::string& failure) {
    KerboLogger::LogError("OnInitializeFailed() --> " + failure);
    _initState = IapInitState::Failed;
    _sink.OnIapInitFailed();
}

// Runs after every successful fetch, including the one that follows a reconnection, so the sink
// can be told of initialization more than once.
void IapService::OnProductsFetched(const std::vector<Product>& products) {
    KerboLogger::Log("OnProductsFetched products count : " + std::to_string(products.size()));
    _initState = IapInitState::Initialized;
    _sink.OnIapInitialized();
}

void IapService::OnProductsFetchFailed(const std::string& failure) {
    KerboLogger::LogError("OnProductsFetchFailed() --> " + failure);
}

void IapService::OnPurchasePending(const Order& order) {
    const Product* product = order.FirstProduct();
    // An order without a product is neither granted nor confirmed.
    if (product == nullptr) {
        return;
    }
    try {
        UpdateWalletInternal(order).Forget();
        KerboLogger::Log("Pending purchase: " + product->definition.id);
    } catch (const std::exception& error) {
        KerboLogger::LogError(std::string("OnPurchasePending: ") + error.what());
    }
}

// Takes the order by value because the coroutine outlives the event call that passed it by
// reference.
Engine::Task<> IapService::UpdateWalletInternal(Order order) {
    // Copied before the wait: if the service is destroyed meanwhile, reading the member afterwards
    // would touch freed memory, while this copy stays valid.
    const std::shared_ptr<bool> alive = _alive;
    Engine::Task<bool> grant = _updateWalletGetter(order);
    const bool granted = co_await grant;
    if (!*alive) {
        co_return;
    }
    if (granted) {
        _storeController->ConfirmPurchase(order);
    } else {
        _sink.OnWalletUpdateFailed(order);
    }
}

void IapService::OnPurchaseFailed(const FailedOrder& order) {
    _sink.OnPurchaseFailed(order);
}

void IapService::OnPurchaseConfirmed(const Order& order) {
    _sink.OnPurchaseConfirmed(order);
    // The id list may be empty, and front() on an empty vector is undefined.
    KerboLogger::Log("OnPurchaseConfirmed() --> " +
                     (order.purchasedProductIds.empty() ? std::string() : order.purchasedProductIds.front()));
}

// A deferred order is only logged; nothing is granted for it here.
void IapService::OnPurchaseDeferred(const Order& order) {
    KerboLogger::Log("OnPurchaseDeferred() --> " +
                     (order.purchasedProductIds.empty() ? std::string() : order.purchasedProductIds.front()));
}

void IapService::PurchaseProduct(std::string_view productId) {
    // The lookup needs a listing, not a connection. A listed product requested while disconnected
    // passes this check, and the store then reports the failure through its event.
    if (_storeController != nullptr && _storeController->GetProductById(productId)) {
        _storeController->PurchaseProduct(productId);
        return;
    }
    KerboLogger::LogError("PurchaseProduct() --> Product with id " + std::string(productId) + " not found.");
}

std::optional<Product> IapService::GetProduct(std::string_view productId) const {
    return _storeController != nullptr ? _storeController->GetProductById(productId) : std::nullopt;
}

}  // namespace Kerbo::Purchase::Core
