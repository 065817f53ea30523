/*
 * Switches a store button between waiting (disabled, placeholder price) and ready (enabled, store
 * price). Init puts it into the waiting state, subscribes to the store's reports and, if the store
 * is already up, runs the ready handler itself. That handler keeps the store controller in _link,
 * where a later tap finds it. UpdateCatalogItemInfo swaps the item and goes through the same Init,
 * so a new item gets its price in the same way.
 */
#include "game/purchase/IAPButtonHandler.h"

#include <stdexcept>

#include "engine/content/CultureInfo.h"
#include "engine/content/Formatters.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/purchase/IAPCatalogItemInfo.h"
#include "game/purchase/IapController.h"
#include "game/purchase/IapService.h"
#include "game/purchase/LocalStore.h"

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {

using Kerbo::Purchase::Controller::IapController;
using Kerbo::Purchase::Core::IapInitState;
using Kerbo::Purchase::Core::IapService;
using Kerbo::Purchase::Core::LocalStore;

// Returns a reference to the member itself, which may hold null, so callers test it before use.
const IAPButtonHandler::ItemPtr& IAPButtonHandler::IAPCatalogItemInfo() const {
    return _overrideCatalogItemInfo != nullptr ? _overrideCatalogItemInfo : _iapCatalogItemInfoAndroid;
}

std::string IAPButtonHandler::LocalizedPriceString() const {
    const Engine::UIText* text = _priceText.Get();
    return text != nullptr ? std::string(text->Text()) : std::string();
}

void IAPButtonHandler::SetLocalizedPriceString(const std::string& text) {
    if (Engine::UIText* label = _priceText.Get()) {
        label->SetText(text);
    }
}

// Looked up on first need because Init can run before Awake; the result is null when the object
// has no button.
Engine::Button* IAPButtonHandler::IAPButton() {
    if (_iapButton.Get() == nullptr) {
        _iapButton = GetComponent<Engine::Button>();
    }
    return _iapButton.Get();
}

void IAPButtonHandler::CheckButtonType() const {
    if (_buttonType != ButtonType::Purchase && _buttonType != ButtonType::Restore) {
        throw std::out_of_range("_buttonType");
    }
}

// Init(false) does nothing if the button was already set up, for example by UpdateCatalogItemInfo
// before it woke.
void IAPButtonHandler::Awake() {
    CheckButtonType();
    if (_buttonType == ButtonType::Purchase) {
        if (Engine::Button* button = IAPButton()) {
            button->onClick.AddListener(this, &IAPButtonHandler::OnIAPButtonTapped);
        }
    }
    Init(false);
}

// Forces a full pass on each enabling, so the price and state are read afresh.
void IAPButtonHandler::OnEnable() {
    Init(true);
}

void IAPButtonHandler::SubscribeToStore() {
    // Init(true) can run many times; without this flag each pass would add another pair of
    // handlers.
    if (_link.subscribedBefore) {
        return;
    }
    // The store's events outlive scenes, and a button set up before it ever woke gets no OnDestroy:
    // the handlers reach the button only while it exists.
    const Engine::Ref<IAPButtonHandler> self(this);
    Keep(IapController::IAPSystemInitialized().Listen([self](LocalStore* storeController) {
        if (IAPButtonHandler* button = self.Get()) {
            button->OnIAPSystemInitialized(storeController);
        }
    }));
    Keep(IapController::Instance().IAPSystemInitFailed.Listen([self] {
        if (IAPButtonHandler* button = self.Get()) {
            button->OnIAPSystemInitializationFailed();
        }
    }));
    _link.subscribedBefore = true;
}

void IAPButtonHandler::Init(bool update) {
    if (!update && _link.isInitialized) {
        return;
    }
    CheckButtonType();
    if (Engine::Button* button = IAPButton()) {
        button->SetInteractable(false);
    }
    SetLocalizedPriceString(UNINITIALIZED_PRICE_STRING);
    // Leaves before subscribing and before isInitialized is set: the button stays disabled until
    // an item arrives through UpdateCatalogItemInfo.
    if (_buttonType == ButtonType::Purchase && IAPCatalogItemInfo() == nullptr) {
        return;
    }
    const IapService* service = IapService::Instance();
    // A service that does not exist yet counts as not initialized, so the button waits for the
    // report.
    const IapInitState state = service != nullptr ? service->IAPInitState() : IapInitState::NotInitialized;
    switch (state) {
        case IapInitState::NotInitialized:
        case IapInitState::Initializing:
        case IapInitState::Failed:
            // Both reports from now on: a failed store that comes back brings the button back.
            SubscribeToStore();
            break;
        case IapInitState::Initialized:
            SubscribeToStore();
            // The ready report may already have gone out, so the handler is called directly.
            OnIAPSystemInitialized(IapService::IapStoreController());
            break;
        default:
            throw std::out_of_range("IAPInitState");
    }
    _link.isInitialized = true;
}

void IAPButtonHandler::OnIAPSystemInitialized(LocalStore* storeController) {
    _link.storeController = storeController;
    if (_buttonType == ButtonType::Purchase) {
        // This return and the next one leave a freshly reset button disabled, since enabling is
        // the last step.
        if (storeController == nullptr) {
            Engine::Log::Error("StoreController is null!");
            return;
        }
        const ItemPtr& item = IAPCatalogItemInfo();
        if (item == nullptr || item->ProductId().empty()) {
            Engine::Log::Warning("Catalog item or ProductCatalogItem is null!");
            return;
        }
        if (const std::optional<Kerbo::Purchase::Core::Product> product =
                storeController->GetProductById(item->ProductId())) {
            const std::shared_ptr<const Engine::CultureInfo> culture = Engine::CultureInfo::CurrentCulture();
            SetLocalizedPriceString(
                Engine::Formatters::FormatGrouped(product->metadata.localizedPrice, 2, *culture) + " " +
                product->metadata.isoCurrencyCode);
            _localizedPrice = product->metadata.localizedPrice;
        } else {
            Engine::Log::Warning("Product not found in store: " + item->ProductId());
        }
    }
    // Raised after the label is written, because the text is read back from it; without a label,
    // listeners get an empty string.
    OnPriceUpdated.Invoke(_localizedPrice, LocalizedPriceString());
    if (const ItemPtr& item = IAPCatalogItemInfo()) {
        OnCatalogItemInfoUpdated.Invoke(*item);
    }
    if (Engine::Button* button = IAPButton()) {
        button->SetInteractable(true);
    }
}

void IAPButtonHandler::OnIAPSystemInitializationFailed() {
    SetLocalizedPriceString(UNINITIALIZED_PRICE_STRING);
}

void IAPButtonHandler::OnIAPButtonTapped() {
    const ItemPtr& item = IAPCatalogItemInfo();
    // A tap before the store has handed over its controller, or with no product id, does nothing.
    if (_link.storeController == nullptr || item == nullptr || item->ProductId().empty()) {
        return;
    }
    _link.storeController->PurchaseProduct(item->ProductId());
}

void IAPButtonHandler::UpdateCatalogItemInfo(ItemPtr item) {
    // Null keeps the current item.
    if (item == nullptr) {
        return;
    }
    _overrideCatalogItemInfo = std::move(item);
    Init(true);
    // Init raises this event only when the store is ready, so this call covers the waiting case.
    // With a ready store, listeners hear of the same item twice and must tolerate that.
    OnCatalogItemInfoUpdated.Invoke(*_overrideCatalogItemInfo);
}

}  // namespace KerboStudio::KerboLibs::InAppPurchaseSystem
