#pragma once

#include <memory>
#include <string>

#include "engine/math/Decimal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class UIText;
}  // namespace Engine

namespace Kerbo::Purchase::Core {
class IAPCatalogItemInfo;
class LocalStore;
}  // namespace Kerbo::Purchase::Core

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {

// The purchase button of one catalogue item: disabled with a placeholder until the store is ready,
// then enabled with the store's localized price ("1,234.50 USD" in the current culture); a tap
// buys the product on the store controller. It listens to the store's ready and failed reports
// once, from its first set-up to its destruction, so a store that fails and comes back brings the
// button back, and a destroyed button is never called.
class IAPButtonHandler final : public Engine::Component {
public:
    using ItemPtr = std::shared_ptr<Kerbo::Purchase::Core::IAPCatalogItemInfo>;
    // The purchasing package's button kinds; only Purchase binds a click.
    enum class ButtonType { Purchase = 0, Restore = 1 };

    static constexpr const char* UNINITIALIZED_PRICE_STRING = "---";

    Engine::Event<const Engine::Decimal&, const std::string&> OnPriceUpdated;
    ButtonType _buttonType = ButtonType::Purchase;
    ItemPtr _iapCatalogItemInfoAndroid;
    ItemPtr _iapCatalogItemInfoIOS;
    Engine::Ref<Engine::UIText> _priceText;
    Engine::Event<Kerbo::Purchase::Core::IAPCatalogItemInfo&> OnCatalogItemInfoUpdated;

    // The override once set, else the platform's item.
    const ItemPtr& IAPCatalogItemInfo() const;
    const Engine::Decimal& LocalizedPrice() const { return _localizedPrice; }
    std::string LocalizedPriceString() const;
    void SetLocalizedPriceString(const std::string& text);
    Engine::Button* IAPButton();

    void Init(bool update);
    void UpdateCatalogItemInfo(ItemPtr item);
    void OnIAPSystemInitialized(Kerbo::Purchase::Core::LocalStore* storeController);
    void OnIAPSystemInitializationFailed();
    void OnIAPButtonTapped();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void CheckButtonType() const;
    void SubscribeToStore();

    // What a button learned of the store at run time; a copy of the button (a cell made from a
    // template) starts without it, so it sets itself up and subscribes on its own.
    struct StoreLink final {
        Kerbo::Purchase::Core::LocalStore* storeController = nullptr;
        bool isInitialized = false;
        bool subscribedBefore = false;
        StoreLink() = default;
        StoreLink(const StoreLink&) {}
        StoreLink& operator=(const StoreLink&) { return *this; }
    };

    ItemPtr _overrideCatalogItemInfo;
    Engine::Decimal _localizedPrice;
    Engine::Ref<Engine::Button> _iapButton;
    StoreLink _link;
};

}  // namespace KerboStudio::KerboLibs::InAppPurchaseSystem
