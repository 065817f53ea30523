#pragma once

#include <cstdint>

#include "core/UIManager/PopupControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subscription.h"
#include "game/offers/Popups/OfferTemplateSlot.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Plumwick {

class IAPCell;

// The flash-pack offer: the cell of the configured variation (two paid packs, bought through the
// cell's own button, and the free welcome pack, claimed here), closed again when the offer ends or
// anything was bought. The back key leaves it open.
class FlashPackOfferPopupController final : public KerboStudio::Core::UI::PopupControllerBase {
public:
    static constexpr const char* SCRIPT_NAME = "FlashPackOfferPopupController";
    static constexpr int32_t WELCOME_PACK_VARIATION = 2;

    // Designer-set: the background whose press cancels, and the variations' cell templates with
    // the parent of the one on screen.
    Engine::Ref<Engine::Button> _cancelTrigger;
    OfferTemplateSlot _iapCellVariations;

    // At show.
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<IAPCell> _activeIapCell;
    int32_t VariationIndex() const { return _variationIndex; }

    // "welcome_pack", "flash_pack_2" or "flash_pack_1", as the shown event names a variation.
    static const char* OfferTypeName(int32_t variationIndex);

    Engine::Task<> ShowAsync();
    Engine::Task<> HideAsync();
    Engine::Task<> ClosePopupAsync();
    // True after any purchase, or when the offer is no longer active for the reached level or the
    // level in play, whichever is further on.
    static Engine::Task<bool> ShouldClosePopupAsync();

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCancelClicked();
    void OnStateChanged();
    Engine::Task<> CloseIfEndedAsync();
    void OnClaimClicked();
    Engine::Task<> ApplyFreeHintAsync();
    void ForgetCell();

    bool _cancelRegistered = false;
    int32_t _variationIndex = 0;
    // The shown cell's cancel, until the cell is hidden or replaced; its claim, until it is
    // replaced or the popup is disabled.
    Engine::RuntimeSubscription _cellCancelClick;
    Engine::RuntimeSubscription _claimClick;
};

}  // namespace Plumwick
