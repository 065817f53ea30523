/*
 * Compares the coins per unit of money of two shop cells and shows the lead of the second as a
 * whole percentage. A cell's data event, a language change and the first frame after enabling all
 * lead to Refresh. It reads both cells anew through TryGetCoinAndPrice, so no earlier figures are
 * kept between runs.
 */
#include "game/economy/IAPCellValueComparer.h"

#include <exception>
#include <string>

#include "engine/math/Decimal.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/economy/IAPCell.h"
#include "game/purchase/IAPCatalogItemInfo.h"
#include "game/purchase/ShopTexts.h"

namespace Plumwick {

using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItem;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItemID;

void IAPCellValueComparer::OnEnable() {
    for (IAPCell* cell : {cellA.Get(), cellB.Get()}) {
        if (cell != nullptr) {
            ListenWhileEnabled(cell->OnCellDataChanged, &IAPCellValueComparer::OnCellDataChanged);
        }
    }
    ListenWhileEnabled(LocalizationHelper::OnLanguageChanged(), &IAPCellValueComparer::OnLanguageChanged);
    // The first comparison waits one frame, which gives other components enabled in this frame
    // time to set up.
    _initialRefreshRoutine = StartCoroutine(RefreshAfterInitialFrame());
}

void IAPCellValueComparer::OnDisable() {
    // Stops a first refresh that is still waiting, so that it does not run after the component is
    // disabled.
    if (_initialRefreshRoutine) {
        StopCoroutine(_initialRefreshRoutine);
        _initialRefreshRoutine = {};
    }
}

void IAPCellValueComparer::OnCellDataChanged() {
    Refresh().Forget();
}

void IAPCellValueComparer::OnLanguageChanged(const std::string&) {
    Refresh().Forget();
}

Engine::Routine IAPCellValueComparer::RefreshAfterInitialFrame() {
    co_yield Engine::Wait::NextFrame();
    // The wait is over; clearing the handle keeps OnDisable from stopping a routine that has done
    // its work.
    _initialRefreshRoutine = {};
    Refresh().Forget();
}

// Succeeds just with a positive price and a positive coin total, which keeps the divisors in
// Refresh above zero. Coins are summed over the wallet's coin items.
bool IAPCellValueComparer::TryGetCoinAndPrice(const IAPCell* cell, int& coins, Engine::Decimal& price) {
    if (cell == nullptr || cell->CatalogInfo == nullptr || cell->LocalizedPrice() <= Engine::Decimal(0)) {
        return false;
    }
    coins = 0;
    for (const IAPWalletItem& item : cell->CatalogInfo->WalletItemsToAdd()) {
        if (item.ItemId() == IAPWalletItemID::Coin) {
            coins += ShopTexts::CoinAmount(cell->CatalogInfo->ProductId(), item.AmountToAdd());
        }
    }
    price = cell->LocalizedPrice();
    return coins > 0;
}

Engine::Task<> IAPCellValueComparer::Refresh() {
    int coinsA = 0;
    int coinsB = 0;
    Engine::Decimal priceA;
    Engine::Decimal priceB;
    if (!TryGetCoinAndPrice(cellA.Get(), coinsA, priceA) ||
        !TryGetCoinAndPrice(cellB.Get(), coinsB, priceB)) {
        SetResultVisible(false);
        co_return;
    }
    // For example, A gives 100 coins for 2 (50 per unit) and B 300 coins for 4 (75 per unit): 75 /
    // 50 - 1 = 0.5, so the label gets 50. When B is worse the ratio is negative and the test below
    // hides the label.
    const Engine::Decimal ratio =
        (Engine::Decimal(coinsB) / priceB) / (Engine::Decimal(coinsA) / priceA) - Engine::Decimal(1);
    const int64_t more = ShopTexts::RoundToInteger(ratio * Engine::Decimal(100));
    if (more < 1) {
        SetResultVisible(false);
        co_return;
    }
    const Engine::Ref<IAPCellValueComparer> self(this);
    std::string text;
    try {
        text = co_await moreLocalizedText.GetLocalizedStringAsync({Engine::FormatArgument(more)});
    } catch (const std::exception&) {
        text.clear();
    }
    // The component may be gone after the wait; resultLabel is a member, so this check comes
    // first.
    if (self.Get() == nullptr) {
        co_return;
    }
    // Hiding the label also removes a percentage left from an earlier refresh.
    if (ShopTexts::IsMissing(text)) {
        SetResultVisible(false);
    } else if (Engine::UIText* label = resultLabel.Get()) {
        ShopTexts::ShowLine(*label, text);
    }
}

void IAPCellValueComparer::SetResultVisible(bool visible) {
    ShopTexts::Show(resultLabel.Get(), visible);
}

}  // namespace Plumwick
