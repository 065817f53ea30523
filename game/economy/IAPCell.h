#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/LocalizedString.h"
#include "engine/math/Decimal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/purchase/IAPWalletItem.h"

namespace Engine {
class Button;
class UIText;
}  // namespace Engine

namespace Kerbo::Purchase::Core {
class IAPCatalogItemInfo;
}

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {
class IAPButtonHandler;
}

namespace Plumwick {

// One purchase cell of the shop, on a purchase button: its amount labels ("{prefix}{amount}" with
// the coin table's amount), its no-ads badge and its price-per-coin line (price / coins x 100 as
// "0.00" in the selected language's culture, through a localized template with one argument),
// hidden until the store has reported a price. A generation counter drops every asynchronous
// look-up that finishes after a newer fill began.
class IAPCell final : public Engine::Component {
public:
    using IAPWalletItemID = KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItemID;
    using ItemPtr = std::shared_ptr<Kerbo::Purchase::Core::IAPCatalogItemInfo>;

    struct Configs final {
        IAPWalletItemID ItemID = IAPWalletItemID::Coin;
        Engine::Ref<Engine::UIText> AmountText;
        std::string AmountPrefix;
    };

    std::vector<Configs> configsList;
    Engine::Ref<KerboStudio::KerboLibs::InAppPurchaseSystem::IAPButtonHandler> iapButtonHandler;
    Engine::Ref<Engine::UIText> noAdsText;
    Engine::Ref<Engine::UIText> pricePerCoinLabel;
    Engine::LocalizedString pricePerCoinText;
    Engine::Ref<Engine::Button> _cancelButton;
    ItemPtr CatalogInfo;
    Engine::Event<> OnCellDataChanged;

    Engine::Button* CancelButton() const;
    Engine::Decimal LocalizedPrice() const;
    bool ShouldShowPricePerCoin() const;

    void Initialize();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void BuildConfigLookup();
    void SetCellView(const ItemPtr& item, int version);
    void OnPriceUpdated(const Engine::Decimal& totalPrice, const std::string& priceText);
    void OnLanguageChanged(const std::string& languageCode);
    void ResetPriceCache();
    void HidePriceLine();
    Engine::Task<> EnsurePriceTemplateLoaded(int version);
    Engine::Task<> SetPrice(Engine::Decimal centsPerCoin, int version);

    std::map<IAPWalletItemID, std::vector<Configs>> _configsById;
    bool _configsBuilt = false;
    std::string _cachedPricePerCoinTemplate;
    bool _priceTemplateReady = false;
    bool _templateLoadInProgress = false;
    int _viewVersion = 0;
    Engine::Decimal _lastCentsPerCoin = -1;
    Engine::Decimal _pendingCentsPerCoin = -1;
};

}  // namespace Plumwick
