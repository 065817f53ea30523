#pragma once

#include <optional>

#include "core/UIManager/PopupControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/offers/FailOfferService.h"
#include "game/offers/Popups/OfferTemplateSlot.h"

namespace Engine {
class Button;
class SceneObject;
}  // namespace Engine

namespace Plumwick {

using Offers::FailOfferCloseReason;
using Offers::FailOfferType;
using Offers::FailOfferUIType;

class FailOfferView;

// The offer after a failed level: one of four templates chosen by offer type and form, which
// reports the offer shown, records a claim for the purchase layer, and tells its caller why it
// closed. The first reason of a showing wins.
class FailOfferPopupController final : public KerboStudio::Core::UI::PopupControllerBase {
public:
    static constexpr const char* SCRIPT_NAME = "FailOfferPopupController";

    // Designer-set: the background whose press dismisses, the templates (indexed by
    // GetProviderIndex) with the parent of their instance, and the dimmer shown for the popup form.
    Engine::Ref<Engine::Button> cancelTrigger;
    OfferTemplateSlot offers;
    Engine::Ref<Engine::SceneObject> diasbler;

    FailOfferType CurrentOfferType = FailOfferType::FreeHint;
    FailOfferUIType CurrentUIType = FailOfferUIType::Popup;

    // FreeHint: 0 popup, 1 banner; FreeSkip: 2 popup, 3 banner; -1 for anything else.
    static int GetProviderIndex(FailOfferType offerType, FailOfferUIType uiType);

    // Puts the offer on screen and arms a new close; true once a view is on screen. A show that
    // places nothing logs why (once a level) and closes with System.
    Engine::Task<bool> ShowAsync(FailOfferType offerType, FailOfferUIType uiType);
    // The close of the current showing; System at once when none is armed.
    Engine::Task<FailOfferCloseReason> WaitUntilClosedAsync() const;
    // Closes the popup, leaves the navigation stack and clears the offer's analytics context; a hide
    // while another runs is dropped. A claim that started no purchase ends with it.
    Engine::Task<> HideAsync(FailOfferCloseReason reason);
    Engine::Task<> ClaimAsync() { return HandleClaimAsync(); }
    // Why the popup last closed; none while it never did.
    std::optional<FailOfferCloseReason> LastCloseReason() const { return _lastCloseReason; }
    FailOfferView* ActiveView() const;

    void OnBackButtonSignalReceived() override { OnCancelClicked(); }

protected:
    void OnInit() override;

private:
    Engine::Task<> HandleClaimAsync();
    void OnCancelClicked();
    void CompleteClose(FailOfferCloseReason reason);
    void ClearActiveOfferImmediate();
    Engine::Task<> ClearActiveOfferAsync();
    void LogFailedShowOnce(const std::string& text);

    std::optional<Engine::TaskCompletionSource<FailOfferCloseReason>> _closeCompletionSource;
    bool _isClosing = false;
    bool _cancelRegistered = false;
    int32_t _failedShowLoggedLevel = -2;
    std::optional<FailOfferCloseReason> _lastCloseReason;
};

}  // namespace Plumwick
