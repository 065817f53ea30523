#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Event.h"
#include "game/purchase/KerboIapConfig.h"
#include "game/purchase/StoreTypes.h"

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {
class IAPCatalogItems;
}

namespace Kerbo::Purchase::Core {

class LocalStore;

enum class IapInitState { NotInitialized = 0, Initializing = 1, Initialized = 2, Failed = 3 };

// Receives everything the store adapter learns.
class IKerboIapSink {
public:
    virtual ~IKerboIapSink() = default;
    virtual void OnIapInitialized() = 0;
    virtual void OnIapInitFailed() = 0;
    virtual void OnPurchaseConfirmed(const Order& order) = 0;
    virtual void OnPurchaseFailed(const FailedOrder& order) = 0;
    virtual void OnWalletUpdateFailed(const Order& order) = 0;
};

// The thin layer over the purchasing package: connects, asks for the catalogue's products, starts
// purchases and turns every pending order into a call of the grant getter; a true answer confirms
// the order to the store, a false one reports it and leaves it pending. It starts only once: after
// a disconnection the package's retry policy reconnects, not the game. Main thread.
class IapService final {
public:
    static constexpr int RETRY_BASE_DELAY_MS = 1000;
    static constexpr int RETRY_MAX_DELAY_MS = 60000;
    static constexpr double RETRY_GROWTH_FACTOR = 2;

    explicit IapService(IKerboIapSink& sink);
    ~IapService();
    IapService(const IapService&) = delete;
    IapService& operator=(const IapService&) = delete;

    // The adapter most recently constructed.
    static IapService* Instance();
    // Instance()'s store controller; none before its start-up.
    static LocalStore* IapStoreController();

    LocalStore* StoreController() const { return _storeController; }
    IapInitState IAPInitState() const { return _initState; }

    // Only from NotInitialized; completes after the connection and the product request. A failed
    // connection faults the task and leaves the state Initializing.
    Engine::Task<> InitAsync(Controller::KerboIapConfig config);
    void PurchaseProduct(std::string_view productId);
    std::optional<Product> GetProduct(std::string_view productId) const;

private:
    Engine::Task<> InitializePurchasingAsync(
        std::shared_ptr<const KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems> catalog);
    void Subscribe();
    void OnInitializeFailed(const std::string& failure);
    void OnProductsFetched(const std::vector<Product>& products);
    void OnProductsFetchFailed(const std::string& failure);
    void OnPurchasePending(const Order& order);
    void OnPurchaseFailed(const FailedOrder& order);
    void OnPurchaseConfirmed(const Order& order);
    void OnPurchaseDeferred(const Order& order);
    Engine::Task<> UpdateWalletInternal(Order order);

    LocalStore* _storeController = nullptr;
    IapInitState _initState = IapInitState::NotInitialized;
    Controller::KerboIapConfig::WalletGetter _updateWalletGetter;
    IKerboIapSink& _sink;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Ended with this service; ending after the store went is a no-op.
    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Kerbo::Purchase::Core
