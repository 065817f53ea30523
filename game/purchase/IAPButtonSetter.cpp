/*
 * Keeps the amount labels in step with whichever catalogue item the button handler currently
 * shows. Awake finds the handler and follows its item; from then on the handler reports a change
 * of item, and the item itself reports a change of its goods. Both end in SetButton, and Leave
 * always comes before following another item.
 */
#include "game/purchase/IAPButtonSetter.h"

#include <stdexcept>

#include "engine/ui/UIText.h"
#include "game/purchase/IAPButtonHandler.h"
#include "game/purchase/IAPCatalogItemInfo.h"

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {

using Kerbo::Purchase::Core::IAPCatalogItemInfo;

void IAPButtonSetter::Awake() {
    _iapButtonHandler = GetComponent<IAPButtonHandler>();
    IAPButtonHandler* handler = _iapButtonHandler.Get();
    // The item must already be set when this wakes, as Follow dereferences it.
    if (handler == nullptr || handler->IAPCatalogItemInfo() == nullptr) {
        throw std::logic_error("IAPButtonSetter needs a purchase button with a catalogue item");
    }
    Listen(handler->OnCatalogItemInfoUpdated, &IAPButtonSetter::OnCatalogItemInfoUpdated);
    Follow(handler->IAPCatalogItemInfo());
}

void IAPButtonSetter::OnDestroy() {
    // Catalogue items outlive the scene.
    Leave();
}

void IAPButtonSetter::OnCatalogItemInfoUpdated(IAPCatalogItemInfo& item) {
    // The handler may report the item already followed; its labels are rewritten but the
    // subscription is kept.
    if (&item == _iapCatalogItemInfo.get()) {
        SetButton(item);
        return;
    }
    IAPButtonHandler* handler = _iapButtonHandler.Get();
    // Follow needs the shared pointer, not just the reference, so the item is taken from the
    // handler after checking it is the same one.
    if (handler != nullptr && handler->IAPCatalogItemInfo().get() == &item) {
        Leave();
        Follow(handler->IAPCatalogItemInfo());
    }
}

void IAPButtonSetter::Follow(std::shared_ptr<IAPCatalogItemInfo> item) {
    _iapCatalogItemInfo = std::move(item);
    _itemManipulated = _iapCatalogItemInfo->OnManipulated.Listen(*this, &IAPButtonSetter::SetButton);
    SetButton(*_iapCatalogItemInfo);
}

void IAPButtonSetter::Leave() {
    if (_iapCatalogItemInfo != nullptr) {
        _itemManipulated.Reset();
        _iapCatalogItemInfo.reset();
    }
}

// Matches by item id: prefix "x" and amount 500 give "x500". Labels without a matching wallet item
// keep their text, and if two wallet items share an id the later one wins.
void IAPButtonSetter::SetButton(IAPCatalogItemInfo& item) {
    for (const IAPWalletItem& wallet : item.WalletItemsToAdd()) {
        for (const Configs& config : configsList) {
            if (config.ItemID != wallet.ItemId()) {
                continue;
            }
            if (Engine::UIText* text = config.AmountText.Get()) {
                text->SetText(config.AmountPrefix + std::to_string(wallet.AmountToAdd()));
            }
        }
    }
}

}  // namespace KerboStudio::KerboLibs::InAppPurchaseSystem
