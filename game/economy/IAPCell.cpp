/*
 * Fills a shop cell and computes its price per coin. Initialize hides the labels and shows those
 * that the catalog item's wallet calls for; OnPriceUpdated handles a price that the purchase
 * button reports. Both turn price and coins into cents per coin and pass that to SetPrice, which
 * needs the localized template. While the template is missing, the value waits in
 * _pendingCentsPerCoin and EnsurePriceTemplateLoaded hands it back to SetPrice after loading.
 * _viewVersion ties these steps together: work started under an older number drops its result.
 */
#include "game/economy/IAPCell.h"

#include <exception>

#include "engine/content/CultureInfo.h"
#include "engine/content/Formatters.h"
#include "engine/content/SmartFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/purchase/IAPButtonHandler.h"
#include "game/purchase/IAPCatalogItemInfo.h"
#include "game/purchase/ShopTexts.h"

namespace Plumwick {

using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPButtonHandler;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItem;

namespace {

// Marks "no value". Real values come from a positive price and a positive coin count, so a
// negative number cannot collide with one, and the >= 0 test in EnsurePriceTemplateLoaded tells
// them apart.
const Engine::Decimal NONE = -1;

using ShopTexts::Show;
using ShopTexts::ShowLine;

}  // namespace

Engine::Button* IAPCell::CancelButton() const {
    return _cancelButton.Get();
}

Engine::Decimal IAPCell::LocalizedPrice() const {
    const IAPButtonHandler* button = iapButtonHandler.Get();
    return button != nullptr ? button->LocalizedPrice() : Engine::Decimal();
}

// Asked before a price line is computed or shown. SetPrice relies on it when it dereferences the
// label.
bool IAPCell::ShouldShowPricePerCoin() const {
    return pricePerCoinLabel.Get() != nullptr && !pricePerCoinText.IsEmpty();
}

void IAPCell::Awake() {
    BuildConfigLookup();
}

// Groups the entries by item id, so several labels can show the same amount. Entries without a
// label are left out here, which is why SetCellView uses the label directly.
void IAPCell::BuildConfigLookup() {
    _configsById.clear();
    for (const Configs& config : configsList) {
        if (config.AmountText.Get() != nullptr) {
            _configsById[config.ItemID].push_back(config);
        }
    }
    // Lets Initialize build the lookup itself when it runs before Awake.
    _configsBuilt = true;
}

void IAPCell::OnEnable() {
    ResetPriceCache();
    ListenWhileEnabled(LocalizationHelper::OnLanguageChanged(), &IAPCell::OnLanguageChanged);
    if (IAPButtonHandler* button = iapButtonHandler.Get()) {
        ListenWhileEnabled(button->OnPriceUpdated, &IAPCell::OnPriceUpdated);
        // The button may have had its price before this cell began to listen, so a known price is
        // replayed by hand. Zero counts as not reported yet.
        if (button->LocalizedPrice() > Engine::Decimal(0)) {
            OnPriceUpdated(button->LocalizedPrice(), button->LocalizedPriceString());
        }
    }
}

void IAPCell::Initialize() {
    if (!_configsBuilt) {
        BuildConfigLookup();
    }
    // From here on, look-ups begun for the previous fill are stale. Resetting the last value as
    // well makes SetCellView hand the price to SetPrice again even if it has not changed.
    ++_viewVersion;
    _lastCentsPerCoin = NONE;
    _pendingCentsPerCoin = NONE;
    if (const IAPButtonHandler* button = iapButtonHandler.Get()) {
        CatalogInfo = button->IAPCatalogItemInfo();
    }
    // Hide first, show later: a label whose item is absent from the new catalog item would
    // otherwise keep its old amount.
    for (const auto& [id, configs] : _configsById) {
        for (const Configs& config : configs) {
            Show(config.AmountText.Get(), false);
        }
    }
    Show(noAdsText.Get(), false);
    if (ShouldShowPricePerCoin()) {
        EnsurePriceTemplateLoaded(_viewVersion).Forget();
    }
    SetCellView(CatalogInfo, _viewVersion);
}

// Expects the labels to be hidden already, as Initialize leaves them. With no item or an empty
// wallet it returns and the cell stays blank.
void IAPCell::SetCellView(const ItemPtr& item, int version) {
    if (item == nullptr || item->WalletItemsToAdd().empty()) {
        return;
    }
    for (const IAPWalletItem& wallet : item->WalletItemsToAdd()) {
        if (wallet.ItemId() == IAPWalletItemID::RemoveAds) {
            Show(noAdsText.Get(), true);
            // The removal of ads has a badge and no amount, so it skips the label lookup.
            continue;
        }
        const auto configs = _configsById.find(wallet.ItemId());
        if (configs == _configsById.end()) {
            continue;
        }
        int amount = wallet.AmountToAdd();
        if (wallet.ItemId() == IAPWalletItemID::Coin) {
            // The product id takes part in the coin amount, so the label and the price per coin
            // both use this result and not the wallet's raw number.
            amount = ShopTexts::CoinAmount(item->ProductId(), amount);
            if (ShouldShowPricePerCoin()) {
                const Engine::Decimal price = LocalizedPrice();
                if (price > Engine::Decimal(0) && amount > 0) {
                    // For example, a price of 5 for 250 coins gives 5 / 250 x 100 = 2, shown as
                    // "2.00" or "2,00" depending on the culture. The amount is converted to
                    // Decimal first, so no fraction is lost to integer division.
                    const Engine::Decimal centsPerCoin =
                        price / Engine::Decimal(amount) * Engine::Decimal(100);
                    // Initialize has reset the last value, so this skips just a repeat of the same
                    // value within one fill.
                    if (centsPerCoin != _lastCentsPerCoin) {
                        _lastCentsPerCoin = centsPerCoin;
                        _pendingCentsPerCoin = centsPerCoin;
                        SetPrice(centsPerCoin, version).Forget();
                    }
                } else {
                    HidePriceLine();
                }
            }
        }
        for (const Configs& config : configs->second) {
            Engine::UIText* text = config.AmountText.Get();
            Show(text, true);
            text->SetText(config.AmountPrefix + std::to_string(amount));
        }
    }
}

void IAPCell::OnPriceUpdated(const Engine::Decimal& totalPrice, const std::string&) {
    if (!ShouldShowPricePerCoin()) {
        return;
    }
    // A price can arrive before Initialize has run; the catalog item is then fetched here, since
    // the coin count comes from it.
    if (CatalogInfo == nullptr) {
        if (const IAPButtonHandler* button = iapButtonHandler.Get()) {
            CatalogInfo = button->IAPCatalogItemInfo();
        }
    }
    if (CatalogInfo == nullptr) {
        return;
    }
    const IAPWalletItem* coin = nullptr;
    for (const IAPWalletItem& wallet : CatalogInfo->WalletItemsToAdd()) {
        if (wallet.ItemId() == IAPWalletItemID::Coin) {
            coin = &wallet;
            break;
        }
    }
    const int coins =
        coin != nullptr ? ShopTexts::CoinAmount(CatalogInfo->ProductId(), coin->AmountToAdd()) : 0;
    // Keeps the division below from a zero divisor and hides a line that would have no meaningful
    // value.
    if (coins <= 0 || totalPrice <= Engine::Decimal(0)) {
        HidePriceLine();
        return;
    }
    const Engine::Decimal centsPerCoin = totalPrice / Engine::Decimal(coins) * Engine::Decimal(100);
    _pendingCentsPerCoin = centsPerCoin;
    // A SetPrice still waiting with the former price now fails its version check and cannot
    // overwrite this one.
    ++_viewVersion;
    SetPrice(centsPerCoin, _viewVersion).Forget();
    // Raised after CatalogInfo is set, because IAPCellValueComparer reads it from the cell when it
    // handles this event.
    OnCellDataChanged.Invoke();
}

void IAPCell::OnLanguageChanged(const std::string&) {
    ResetPriceCache();
    OnCellDataChanged.Invoke();
}

// The template belongs to one language, so it is dropped together with the values waiting for it.
// Clearing the in-progress flag lets a new load start without waiting for one that is still
// running.
void IAPCell::ResetPriceCache() {
    _cachedPricePerCoinTemplate.clear();
    _priceTemplateReady = false;
    _templateLoadInProgress = false;
    _lastCentsPerCoin = NONE;
    _pendingCentsPerCoin = NONE;
    HidePriceLine();
}

void IAPCell::HidePriceLine() {
    Show(pricePerCoinLabel.Get(), false);
}

Engine::Task<> IAPCell::EnsurePriceTemplateLoaded(int version) {
    if (_priceTemplateReady || _templateLoadInProgress || pricePerCoinText.IsEmpty()) {
        co_return;
    }
    const Engine::Ref<IAPCell> self(this);
    _templateLoadInProgress = true;
    std::string text;
    try {
        text = co_await pricePerCoinText.GetLocalizedStringAsync();
    } catch (const std::exception&) {
        text.clear();
    }
    // The cell may have been destroyed during the wait, so this comes before any member is
    // touched.
    if (self.Get() == nullptr) {
        co_return;
    }
    // Cleared before the version check: a dropped load that left the flag set would block later
    // loads until ResetPriceCache.
    _templateLoadInProgress = false;
    if (version != _viewVersion) {
        co_return;
    }
    if (ShopTexts::IsMissing(text)) {
        _cachedPricePerCoinTemplate.clear();
        _priceTemplateReady = false;
        co_return;
    }
    _cachedPricePerCoinTemplate = text;
    _priceTemplateReady = true;
    // Shows a value that was parked while the template loaded. The ready flag is already set, so
    // SetPrice goes on to format and does not ask for the template again.
    if (_pendingCentsPerCoin >= Engine::Decimal(0)) {
        SetPrice(_pendingCentsPerCoin, _viewVersion).Forget();
    }
}

Engine::Task<> IAPCell::SetPrice(Engine::Decimal centsPerCoin, int version) {
    if (!ShouldShowPricePerCoin()) {
        co_return;
    }
    // Parks the value and leaves; the load calls back with it. If the template turns out to be
    // missing, the chain ends there.
    if (!_priceTemplateReady) {
        _pendingCentsPerCoin = centsPerCoin;
        EnsurePriceTemplateLoaded(version).Forget();
        co_return;
    }
    if (version != _viewVersion) {
        co_return;
    }
    const std::shared_ptr<const Engine::CultureInfo> culture = ShopTexts::Culture();
    const std::string value = Engine::Formatters::FormatDecimal(centsPerCoin, "0.00", *culture);
    if (!_cachedPricePerCoinTemplate.empty()) {
        std::string line;
        try {
            line = Engine::SmartFormat::Format(*culture, _cachedPricePerCoinTemplate,
                                               {Engine::FormatArgument(value)});
        } catch (const std::exception&) {
            line.clear();
        }
        if (!line.empty()) {
            ShowLine(*pricePerCoinLabel.Get(), line);
        }
        co_return;
    }
    const Engine::Ref<IAPCell> self(this);
    std::string text;
    try {
        text = co_await pricePerCoinText.GetLocalizedStringAsync({Engine::FormatArgument(value)});
    } catch (const std::exception&) {
        text.clear();
    }
    // The order matters: _viewVersion may be read only once the cell is known to be alive.
    if (self.Get() == nullptr || version != _viewVersion) {
        co_return;
    }
    Engine::UIText* label = pricePerCoinLabel.Get();
    if (ShopTexts::IsMissing(text)) {
        Show(label, false);
    } else {
        ShowLine(*label, text);
    }
}

}  // namespace Plumwick
