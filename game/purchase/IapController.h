#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/math/Decimal.h"
#include "engine/scene/Event.h"
#include "game/purchase/IapService.h"
#include "game/purchase/StoreTypes.h"

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {
class IAPCatalogItems;
}

namespace Plumwick::Economy {
class EconomyManager;
}

namespace Kerbo::Purchase::Core {
class IAPCatalogItemInfo;
}

namespace Kerbo::Purchase::Controller {

// The purchase facade: starts the store adapter with the catalogue and owns the grant step that
// turns a paid order into goods (coins, the ad-free state, a pending fail-offer reward) before the
// order is confirmed. Each coin item is paid into the wallet with a grant id in the same save as its
// coins; the order's transaction id is marked in the monetization record only after that, in the
// save that also stores the ad-free flag and the count. So an order delivered again after a kill is
// granted exactly what was not stored, and a marked order is confirmed again without a grant. The
// three purchase events are raised at the end of the grant step and again on the store's
// confirmation. Main thread.
class IapController final : public Core::IKerboIapSink {
public:
    using Catalog = KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems;

    static IapController& Instance();

    static Engine::Event<const Core::Order&>& OnPurchaseConfirmedEvent();
    // The product of the order's first cart item; null for an empty cart.
    static Engine::Event<const Core::Product*>& OnProductPurchased();
    static Engine::Event<Core::LocalStore*>& IAPSystemInitialized();
    Engine::Event<const Core::Order&> PurchaseConfirmed;
    Engine::Event<> IAPSystemInitFailed;
    Engine::Event<const Core::FailedOrder&> PurchaseFailed;
    Engine::Event<const Core::Order&> WalletUpdateFailed;

    // Once; a later call waits for the first start-up and uses nothing of its own.
    Engine::Task<> InitializeAsync(std::shared_ptr<const Catalog> catalog);
    // The grant step: true when the goods are delivered and the order may be confirmed.
    Engine::Task<bool> UpdateWalletGetter(Core::Order order);

    // Stores and announces the ad-free state; runs on by itself.
    static void PurchaseRemoveAds();
    static Engine::Task<bool> GetAreAdsRemovedAsync();
    static Engine::Task<> SetAreAdsRemovedAsync(bool value);

    void PurchaseProduct(std::string_view productId);
    std::optional<Core::Product> GetProduct(std::string_view productId) const;
    // The catalogue's first entry of the product; none before the start-up or for an unknown id.
    std::shared_ptr<Core::IAPCatalogItemInfo> FindCatalogItem(std::string_view productId) const;
    std::string GetProductPriceString(std::string_view productId) const;
    Engine::Decimal GetProductPrice(std::string_view productId) const;
    Core::IapInitState IAPInitState() const { return _iapService.IAPInitState(); }
    Plumwick::Economy::EconomyManager* EconomyManager() const;

    void OnIapInitialized() override;
    void OnIapInitFailed() override;
    void OnPurchaseConfirmed(const Core::Order& order) override;
    void OnPurchaseFailed(const Core::FailedOrder& order) override;
    void OnWalletUpdateFailed(const Core::Order& order) override;

    // Tests only: a new controller and adapter for the next use.
    static void ResetForTests();

private:
    IapController();
    Engine::Task<> InitializeCoreAsync(std::shared_ptr<const Catalog> catalog);
    Engine::Task<bool> GrantAsync(Core::Order order);
    void RaisePurchaseEvents(const Core::Order& order);

    Core::IapService _iapService;
    bool _isInitialized = false;
    std::shared_ptr<const Catalog> _iapCatalogItems;
    std::optional<Engine::Task<>> _initTask;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Transaction ids of the grants running now.
    std::shared_ptr<std::set<std::string>> _grantsInFlight = std::make_shared<std::set<std::string>>();
};

}  // namespace Kerbo::Purchase::Controller
