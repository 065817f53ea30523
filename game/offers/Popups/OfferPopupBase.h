#pragma once

#include <string>

#include "core/UIManager/PopupControllerBase.h"
#include "engine/async/Task.h"
#include "game/offers/Popups/OfferTemplateSlot.h"

namespace Plumwick {

class OfferViewBase;

// What the level-end and milestone offer popups share: one of four templates placed by index,
// shown until its view closes it (claim, close, cancel area, back key), then hidden with the
// instance destroyed. They grant nothing: the goods are their shop cell's product.
class OfferPopupBase : public KerboStudio::Core::UI::PopupControllerBase {
public:
    // Designer-set: the templates in index order and the parent of the one on screen.
    OfferTemplateSlot offers;

    Engine::Task<> HideAsync();
    OfferViewBase* ActiveView() const;

    void OnBackButtonSignalReceived() override;

protected:
    void OnInit() override;
    OfferPopupBase() = default;
    OfferPopupBase(const OfferPopupBase& other) : PopupControllerBase(other), offers(other.offers) {}

    virtual const char* ScriptName() const = 0;
    // The offer's own claim step (it only logs), and how long the popup stays after it.
    virtual Engine::Task<> ClaimStepAsync() = 0;
    virtual int ClaimHideDelayMilliseconds() const { return 0; }

    // Places template `index` and shows it; true once a view is on screen. A template that does not
    // place logs why, names the offer by its type and layout names, and shows nothing. The names
    // are copies: the coroutine outlives its caller's temporaries.
    Engine::Task<bool> ShowTemplateAsync(int index, std::string offerTypeName, std::string uiTypeName);

private:
    Engine::Task<> HandleClaimAsync();
    void ClearActiveOfferImmediate();
    void LogError(const char* method, const std::string& message) const;

    bool _isHiding = false;
};

}  // namespace Plumwick
