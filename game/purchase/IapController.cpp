/*
 * Connects the store service to the game's goods: it starts the service with a catalog, grants the
 * goods of delivered orders and passes store results on as events. InitializeAsync restores the
 * ad-free state and a kept offer claim before the store connects; the service is then given
 * UpdateWalletGetter, which wraps GrantAsync and turns exceptions into false. A grant stores coins
 * first, then an offer's pending goods, then the order's marks in the monetization record, and
 * announces the purchase last. That order lets an interrupted grant be repeated: coins are keyed
 * by transaction id, and the saved marks end the repetition.
 */
#include "game/purchase/IapController.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/Utilities/KerboLogger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Events/AdsRemovedEvent.h"
#include "game/common/Events/IAPEvents.h"
#include "game/common/Levels/ILevelProgress.h"
#include "game/common/Levels/InsideLevelFlag.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/SaveData/AdsRemovedState.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/Services/GameServices.h"
#include "game/common/Services/ICoinEconomy.h"
#include "game/purchase/IAPCatalogItems.h"
#include "game/purchase/IPurchaseGrants.h"
#include "game/purchase/LocalStore.h"

namespace Kerbo::Purchase::Controller {

using Kerbo::Utilities::KerboLogger;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItem;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItemID;
using Plumwick::Economy::MonetizationSaveData;
using Plumwick::Economy::MonetizationSaveDataContainer;

namespace {

constexpr const char* SCRIPT_NAME = "IapController";
// The wallet's grant ids of an order's coin items: prefix, transaction id, "#", item number.
constexpr const char* ORDER_GRANT_PREFIX = "order:";

// Holds an order's transaction id in the set of grants running, for the grant's lifetime.
class InFlightMark final {
public:
    // An empty id is not recorded, as orders without one can't be told apart. The shared set stays
    // alive with the mark even if the controller goes first.
    InFlightMark(std::shared_ptr<std::set<std::string>> set, std::string id)
        : _set(std::move(set)), _id(std::move(id)) {
        if (!_id.empty()) {
            _set->insert(_id);
        }
    }
    ~InFlightMark() {
        if (!_id.empty()) {
            _set->erase(_id);
        }
    }
    // A copy would erase the id when it died, while the grant still runs.
    InFlightMark(const InFlightMark&) = delete;
    InFlightMark& operator=(const InFlightMark&) = delete;

private:
    std::shared_ptr<std::set<std::string>> _set;
    std::string _id;
};

void AnnounceAdsRemoved() {
    Plumwick::GameEvents::IAPEvents::Raise(Plumwick::GameEvents::IAP::AdsRemovedEvent{});
    Plumwick::Ads::MyAdManager::DestroyBanner();
}

// The ad-free flag on disk before the order may be confirmed, then announced.
Engine::Task<> StoreAdsRemovedAsync() {
    co_await IapController::SetAreAdsRemovedAsync(true);
    AnnounceAdsRemoved();
}

std::unique_ptr<IapController>& Slot() {
    static std::unique_ptr<IapController> s_instance;
    return s_instance;
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The goods after the grant are reported; a failure there must not leave the order to be granted again.
template <class Action>
void AfterGrant(const char* what, Action&& action) {
    // Takes a plain callable, so it catches only what is thrown before the action returns; work
    // that is awaited needs its own try block.
    try {
        action();
    } catch (const std::exception& error) {
        KerboLogger::LogError(std::string("UpdateWalletGetter: ") + what +
                              " failed after the grant: " + error.what());
    }
}

// Gives "home" outside a level, otherwise the level id padded to four digits: 7 becomes "0007",
// while 12345 keeps its five digits. Inside a level without level progress it throws, which the
// caller's AfterGrant logs.
std::string PurchaseLevel() {
    if (!Plumwick::Levels::InsideLevelFlag::IsInsideLevel()) {
        return "home";
    }
    Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    Plumwick::Levels::ILevelProgress* levels = services != nullptr ? services->LevelProgress() : nullptr;
    if (levels == nullptr) {
        throw std::logic_error("no level manager");
    }
    char text[24];
    std::snprintf(text, sizeof text, "%04d", static_cast<int>(levels->CurrentLevelId()));
    return text;
}

}  // namespace

IapController& IapController::Instance() {
    std::unique_ptr<IapController>& slot = Slot();
    if (slot == nullptr) {
        slot.reset(new IapController());
    }
    return *slot;
}

void IapController::ResetForTests() {
    Slot().reset();
}

IapController::IapController() : _iapService(*this) {}

// The event is a function-local static, so its listeners outlast a controller destroyed by
// ResetForTests.
Engine::Event<const Core::Order&>& IapController::OnPurchaseConfirmedEvent() {
    static Engine::Event<const Core::Order&> s_event;
    return s_event;
}

Engine::Event<const Core::Product*>& IapController::OnProductPurchased() {
    static Engine::Event<const Core::Product*> s_event;
    return s_event;
}

Engine::Event<Core::LocalStore*>& IapController::IAPSystemInitialized() {
    static Engine::Event<Core::LocalStore*> s_event;
    return s_event;
}

Plumwick::Economy::EconomyManager* IapController::EconomyManager() const {
    Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    return services != nullptr ? services->EconomyManager() : nullptr;
}

// Callers share one initialization: the first to get past the reads creates _initTask, and later
// ones await it, their catalog unused.
Engine::Task<> IapController::InitializeAsync(std::shared_ptr<const Catalog> catalog) {
    if (_initTask) {
        co_await *_initTask;
        co_return;
    }
    // A copy of the shared flag can be read after a suspension even when the controller no longer
    // exists; members may be touched only while it is true.
    const std::shared_ptr<bool> alive = _alive;
    Engine::Task<bool> adsRemovedRead = GetAreAdsRemovedAsync();
    if (co_await adsRemovedRead) {
        Plumwick::GameEvents::IAPEvents::Raise(Plumwick::GameEvents::IAP::AdsRemovedEvent{});
        Plumwick::Ads::MyAdManager::DestroyBanner();
    }
    // Before the store connects and delivers a claimed order again.
    Engine::Task<> claimRead = PurchaseGrants().LoadStoredClaimAsync();
    co_await claimRead;
    if (!*alive) {
        co_return;
    }
    // Another caller may have started the task during the awaits above; starting a second would
    // initialize the service twice.
    if (_initTask) {
        co_await *_initTask;
        co_return;
    }
    _initTask = InitializeCoreAsync(std::move(catalog));
    co_await *_initTask;
}

Engine::Task<> IapController::InitializeCoreAsync(std::shared_ptr<const Catalog> catalog) {
    if (_isInitialized) {
        co_return;
    }
    if (catalog == nullptr) {
        KerboLogger::LogError("[KerboIAP.InitializeAsync] iapCatalogItems is null!");
        co_return;
    }
    // Set before the service starts, because a delivered order looks its product up here.
    _iapCatalogItems = catalog;
    KerboIapConfig config;
    config.iapCatalogItems = catalog;
    // The callback captures this, so the service must not call it once the controller is gone.
    config.UpdateWalletGetter = [this](const Core::Order& order) { return UpdateWalletGetter(order); };
    const std::shared_ptr<bool> alive = _alive;
    co_await _iapService.InitAsync(std::move(config));
    if (*alive) {
        _isInitialized = true;
    }
}

// True lets the order be confirmed; false leaves it open for another delivery. Exceptions derived
// from std::exception end here as a logged false.
Engine::Task<bool> IapController::UpdateWalletGetter(Core::Order order) {
    std::string failure;
    try {
        Engine::Task<bool> grant = GrantAsync(std::move(order));
        co_return co_await grant;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    KerboLogger::LogError("UpdateWalletGetter failed: " + failure);
    co_return false;
}

// Compares ids exactly and returns the first match; null entries are skipped, and the result is
// null without a catalog or a match.
std::shared_ptr<Core::IAPCatalogItemInfo> IapController::FindCatalogItem(std::string_view productId) const {
    if (_iapCatalogItems != nullptr) {
        for (const auto& candidate : _iapCatalogItems->IAPCatalogItemInfos()) {
            if (candidate != nullptr && candidate->ProductId() == productId) {
                return candidate;
            }
        }
    }
    return nullptr;
}

// Grants one order and may run again for the same one. Returning false or throwing before the
// marks are saved leaves it unconfirmed, so the steps up to there must stand repetition; once they
// are saved, a repeat with the same transaction id pays nothing more. An order whose first product
// is missing, has an empty id or isn't in the catalog is refused before anything is stored.
Engine::Task<bool> IapController::GrantAsync(Core::Order order) {
    const Core::Product* product = order.FirstProduct();
    const std::string productId = product != nullptr ? product->definition.id : std::string();
    if (productId.empty()) {
        co_return false;
    }
    KerboLogger::Log("Purchase Confirmed for : " + productId);
    const std::shared_ptr<Core::IAPCatalogItemInfo> item = FindCatalogItem(productId);
    if (item == nullptr) {
        KerboLogger::LogError("Product " + productId + " not found in catalog");
        co_return false;
    }
    const std::vector<IAPWalletItem> walletItems = item->WalletItemsToAdd();
    const bool removesAds = std::any_of(
        walletItems.begin(), walletItems.end(),
        [](const IAPWalletItem& wallet) { return wallet.ItemId() == IAPWalletItemID::RemoveAds; });
    const std::string transactionId = order.transactionId;

    // A second delivery of an order still being granted waits for the first, then finds it done.
    const std::shared_ptr<std::set<std::string>> inFlight = _grantsInFlight;
    while (!transactionId.empty() && inFlight->count(transactionId) != 0) {
        co_await Engine::NextFrame();
    }
    // There is no suspension between the last look at the set and the mark, so two waiting
    // deliveries can't both pass.
    InFlightMark mark(inFlight, transactionId);

    const std::shared_ptr<MonetizationSaveData> record = Plumwick::Economy::RequireMonetizationRecord();
    Engine::Task<MonetizationSaveDataContainer*> read = record->GetDataContainerAsync();
    MonetizationSaveDataContainer* container = co_await read;
    if (container == nullptr) {
        throw std::logic_error("the monetization record has no data");
    }
    const std::string marker = MonetizationSaveData::LEGACY_PURCHASED_PREFIX + productId;
    // The id is marked in the same save as the ad-free flag and the count, after the coins, so a
    // marked order has all its goods stored.
    if (!transactionId.empty() && Contains(container->Purchase.GrantedTransactionIds, transactionId)) {
        // A repeat of a finished order gets no coins and doesn't raise the count, but the ad-free
        // flag is written and announced again.
        KerboLogger::Log("Order already granted, confirming again: " + productId);
        if (removesAds) {
            co_await StoreAdsRemovedAsync();
        }
        co_return true;
    }
    // The legacy carry-over stored the bare id; either form means the product was granted.
    if (removesAds && (Contains(container->Purchase.PurchasedProductIds, marker) ||
                       Contains(container->Purchase.PurchasedProductIds, productId))) {
        // Here the product is already owned under another or an empty transaction id, as when a
        // purchase is restored. The order then ends without paying coins, even if the product also
        // holds some, and without raising the purchase count.
        co_await StoreAdsRemovedAsync();
        PurchaseGrants().OnAnyPurchaseSucceeded();
        co_return true;
    }

    // Counts coin items alone, so RemoveAds entries don't shift the numbers: a product with
    // RemoveAds and two coin items pays order T1 under order:T1#0 and order:T1#1. The ids depend
    // on the item order in the catalog, which therefore must stay the same between deliveries of
    // one order.
    int coinItem = 0;
    for (const IAPWalletItem& wallet : walletItems) {
        switch (wallet.ItemId()) {
            case IAPWalletItemID::RemoveAds:
                // Stored with the order's mark below.
                break;
            case IAPWalletItemID::Coin: {
                const int amount =
                    Plumwick::Shell::FRCController::GetIapCoinAmount(productId, wallet.AmountToAdd());
                Plumwick::GameServices* services = Plumwick::GameServices::Instance();
                Plumwick::Economy::ICoinEconomy* economy =
                    services != nullptr ? services->CoinEconomy() : nullptr;
                if (economy == nullptr) {
                    throw std::logic_error("no economy manager");
                }
                // Without a transaction id no lasting grant id can be built, so the coins are
                // added directly.
                if (transactionId.empty()) {
                    co_await economy->AddCoinAsync(amount);
                } else {
                    // Each coin item is its own grant in the wallet, paid at most once whatever the
                    // order's deliveries.
                    const std::string grantId =
                        ORDER_GRANT_PREFIX + transactionId + "#" + std::to_string(coinItem);
                    Engine::Task<bool> pay = economy->AddCoinForGrantAsync(amount, grantId);
                    // Ends the grant before anything is marked. The next delivery offers the same
                    // grant ids again, and coin items already paid are not paid twice.
                    if (!co_await pay) {
                        throw std::runtime_error("the coins could not be saved");
                    }
                }
                ++coinItem;
                break;
            }
            default:
                Engine::Log::Error("Check wallet item id: " +
                                   std::to_string(static_cast<int>(wallet.ItemId())));
                break;
        }
    }

    AfterGrant("offer analytics", [&]() { PurchaseGrants().SendCurrentOfferPurchased(productId); });
    // Only the product the claim named hands over the offer's goods.
    if (PurchaseGrants().IsPurchasePendingFor(productId)) {
        // The goods are stored and the kept claim cleared before the order is marked; goods that
        // could not be stored leave the order unconfirmed, with the claim pending for its next
        // delivery.
        Engine::Task<bool> handOver = PurchaseGrants().HandOverPendingClaimAsync();
        if (!co_await handOver) {
            throw std::runtime_error("the fail offer's goods could not be saved");
        }
        Engine::Task<> hide = PurchaseGrants().HideFailOfferPopupAsync();
        // AfterGrant can't cover an awaited task, so the failure is caught here; a popup that
        // fails to close must not undo stored goods.
        try {
            co_await hide;
        } catch (const std::exception& error) {
            KerboLogger::LogError(std::string("UpdateWalletGetter: fail offer failed after the grant: ") +
                                  error.what());
        }
    }
    AfterGrant("flash pack", []() { PurchaseGrants().OnAnyPurchaseSucceeded(); });

    // Tells whether the save callback ran, since only then are there changes in memory to take
    // back.
    bool counted = false;
    Engine::Task<bool> marks = record->SaveAsync([&](MonetizationSaveDataContainer& data) {
        MonetizationSaveDataContainer::PurchaseData& purchase = data.Purchase;
        if (!transactionId.empty()) {
            purchase.GrantedTransactionIds.push_back(transactionId);
        }
        if (removesAds) {
            purchase.AreAdsRemoved = true;
            if (!Contains(purchase.PurchasedProductIds, marker)) {
                purchase.PurchasedProductIds.push_back(marker);
            }
        }
        purchase.ConfirmedPurchaseCount += 1;
        counted = true;
    });
    if (!co_await marks) {
        // Left unconfirmed: a later delivery finds the coins paid and stores the marks again.
        if (counted) {
            MonetizationSaveDataContainer::PurchaseData& purchase = container->Purchase;
            // Takes the in-memory changes back: a count raised from 4 to 5 returns to 4, and the
            // id is removed. If the id stayed, the next delivery would take the order for granted
            // although its marks were not saved.
            purchase.ConfirmedPurchaseCount -= 1;
            std::vector<std::string>& granted = purchase.GrantedTransactionIds;
            granted.erase(std::remove(granted.begin(), granted.end(), transactionId), granted.end());
        }
        throw std::runtime_error("the order's marks could not be saved");
    }
    if (removesAds) {
        AnnounceAdsRemoved();
    }
    // Events and analytics are wrapped apart, so an exception from a listener doesn't stop the
    // analytics.
    AfterGrant("purchase events", [&]() {
        OnPurchaseConfirmedEvent().Invoke(order);
        PurchaseConfirmed.Invoke(order);
        OnProductPurchased().Invoke(order.FirstProduct());
    });
    AfterGrant("purchase analytics", [&]() {
        // Keeps the part after the last dot: com.example.coins100 is reported as coins100; an id
        // without a dot is used whole. PurchaseLevel is evaluated after the first event was sent,
        // so its exception costs only the second.
        const size_t dot = productId.rfind('.');
        const std::string shortName = dot == std::string::npos ? productId : productId.substr(dot + 1);
        Plumwick::Analytics::FirebaseEventManager::SendEvent("c_purchase_" + shortName);
        Plumwick::Analytics::FirebaseEventManager::SendEvent(
            "c_purchase", {{"package_id", shortName}, {"level", PurchaseLevel()}});
    });
    co_return true;
}

void IapController::RaisePurchaseEvents(const Core::Order& order) {
    PurchaseConfirmed.Invoke(order);
    OnPurchaseConfirmedEvent().Invoke(order);
    OnProductPurchased().Invoke(order.FirstProduct());
}

namespace {

// The task is detached by its caller, so nobody could receive an exception; it is logged here
// instead. The announcement is skipped when storing fails.
Engine::Task<> PurchaseRemoveAdsAsync() {
    std::string failure;
    try {
        co_await IapController::SetAreAdsRemovedAsync(true);
        AnnounceAdsRemoved();
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Engine::Log::Error(
        KerboStudio::Core::Utilities::LogInfo(SCRIPT_NAME, "PurchaseRemoveAds", failure).ToString());
}

}  // namespace

void IapController::PurchaseRemoveAds() {
    PurchaseRemoveAdsAsync().Forget();
}

Engine::Task<bool> IapController::GetAreAdsRemovedAsync() {
    return Plumwick::Economy::AdsRemovedState::GetAreAdsRemovedAsync();
}

Engine::Task<> IapController::SetAreAdsRemovedAsync(bool value) {
    return Plumwick::Economy::AdsRemovedState::SetAreAdsRemovedAsync(value);
}

void IapController::PurchaseProduct(std::string_view productId) {
    _iapService.PurchaseProduct(productId);
}

std::optional<Core::Product> IapController::GetProduct(std::string_view productId) const {
    return _iapService.GetProduct(productId);
}

std::string IapController::GetProductPriceString(std::string_view productId) const {
    if (const std::optional<Core::Product> product = GetProduct(productId)) {
        Engine::Log::Info("Product metadata: " + product->metadata.localizedPriceString);
        return product->metadata.localizedPriceString;
    }
    Engine::Log::Info("Product metadata is null for productId: " + std::string(productId));
    return {};
}

// Returns zero when the product is not available, which looks the same as a price of zero.
Engine::Decimal IapController::GetProductPrice(std::string_view productId) const {
    if (const std::optional<Core::Product> product = GetProduct(productId)) {
        Engine::Log::Info("Product metadata: " + product->metadata.localizedPriceString);
        return product->metadata.localizedPrice;
    }
    Engine::Log::Info("Product metadata is null for productId: " + std::string(productId));
    return Engine::Decimal();
}

void IapController::OnIapInitialized() {
    IAPSystemInitialized().Invoke(_iapService.StoreController());
}

void IapController::OnIapInitFailed() {
    IAPSystemInitFailed.Invoke();
}

void IapController::OnPurchaseConfirmed(const Core::Order& order) {
    RaisePurchaseEvents(order);
}

void IapController::OnPurchaseFailed(const Core::FailedOrder& order) {
    // The pending claim is dropped first, so listeners of PurchaseFailed no longer find one.
    PurchaseGrants().OnPurchaseFailed();
    PurchaseFailed.Invoke(order);
}

void IapController::OnWalletUpdateFailed(const Core::Order& order) {
    WalletUpdateFailed.Invoke(order);
}

}  // namespace Kerbo::Purchase::Controller
