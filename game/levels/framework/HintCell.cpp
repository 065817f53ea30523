/*
 * Runs one hint row as a small state machine: the status picks the visible view, and a press moves
 * a free or buyable row to unlocked. Initialize stores the row's data and must come first, since
 * the view, the price and the link back to the controller all depend on it. A paid press waits for
 * the economy manager, then shares the final opening step with the free path. That step reports to
 * the controller, which in turn makes the next row buyable.
 */
#include "game/levels/framework/HintCell.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/LocalizationExtensions/FontLocalizerExtensions.h"
#include "core/UI/DynamicUIColorSetter.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Services/AchievementProgressController.h"
#include "game/common/Services/GameServices.h"
#include "game/economy/EconomyManager.h"
#include "game/levels/framework/HintPanelController.h"

namespace {

using KerboStudio::Core::Utilities::LogInfo;

// An unset or destroyed object is skipped, so a row may leave out some of its views.
void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void HintCell::OnEnable() {
    if (Engine::Button* button = unlockHintButton.Get()) {
        ListenWhileEnabled(button->onClick, &HintCell::UnlockHint);
    }
}

void HintCell::Initialize(HintPanelController& hintPanelController, HintStatus status, int32_t hintIndex,
                          const std::string& hintTranslationText, const Engine::Color& textColor,
                          int32_t requiredGemAmount) {
    _hintPanelController = &hintPanelController;
    _requiredGemAmount = requiredGemAmount;
    _hintIndex = hintIndex;
    hintStatus = status;
    if (Engine::UIText* text = hintText.Get()) {
        KerboStudio::LocalizationExtensions::FontLocalizerExtensions::Localize(text, hintTranslationText);
    }
    if (DynamicUIColorSetter* setter = colorSetter.Get()) {
        setter->SetColors(textColor);
    }
    // Comes last because the view is drawn from the status and price stored above.
    UpdateView();
}

void HintCell::UpdateView() {
    Engine::UIText* price = requiredGemText.Get();
    Engine::Button* button = unlockHintButton.Get();
    switch (hintStatus) {
        case HintStatus::Locked:
            SetShown(lockView, true);
            SetShown(purchasableView, false);
            SetShown(unlockView, false);
            if (price != nullptr) {
                price->SetText(std::to_string(_requiredGemAmount));
            }
            if (button != nullptr) {
                button->SetInteractable(false);
            }
            return;
        case HintStatus::Purchasable:
            SetShown(lockView, false);
            SetShown(purchasableView, true);
            SetShown(unlockView, false);
            // The free mark and the coin both belong to the purchasable look, so only this case
            // and Free switch them; the other cases hide the whole view instead.
            SetShown(freeMarked, false);
            SetShown(coinIcon, true);
            if (price != nullptr) {
                price->SetText(std::to_string(_requiredGemAmount));
            }
            if (button != nullptr) {
                button->SetInteractable(true);
            }
            return;
        case HintStatus::Unlocked:
            SetShown(lockView, false);
            SetShown(purchasableView, false);
            SetShown(unlockView, true);
            if (button != nullptr) {
                button->SetInteractable(false);
            }
            return;
        case HintStatus::Free:
            SetShown(lockView, false);
            SetShown(purchasableView, true);
            SetShown(unlockView, false);
            SetShown(freeMarked, true);
            SetShown(coinIcon, false);
            if (price != nullptr) {
                // Clears a price that an earlier status may have left in the label.
                price->SetText("");
            }
            if (button != nullptr) {
                button->SetInteractable(true);
            }
            return;
    }
    // Every listed status returns from the switch, so this is reached only by a value outside the
    // enumeration, such as a bad cast.
    throw std::out_of_range("hintStatus");
}

// Called by the controller once the row before this one is opened. The price shown is the one
// stored by Initialize, so it isn't passed again.
void HintCell::MakePurchasable() {
    hintStatus = HintStatus::Purchasable;
    UpdateView();
}

void HintCell::UnlockHint() {
    // The task can be dropped because the coroutine catches and logs standard exceptions itself.
    UnlockHintAsync().Forget();
}

// Shared end of the free and the paid path. The status changes before the controller is told, so a
// further press finds the row already unlocked and does nothing.
void HintCell::Open() {
    hintStatus = HintStatus::Unlocked;
    if (HintPanelController* owner = _hintPanelController.Get()) {
        owner->UnlockHint(_hintIndex);
    }
    UpdateView();
    Plumwick::GameEvents::GameplayEvents::Raise(
        Plumwick::GameEvents::Gameplay::SoundEventContainer::HintOpenedEvent{});
}

Engine::Task<> HintCell::UnlockHintAsync() {
    try {
        if (hintStatus == HintStatus::Unlocked) {
            co_return;
        }
        if (hintStatus == HintStatus::Free) {
            Open();
            co_return;
        }
        // A second press while the coins are being taken would pay for the same hint again.
        if (_isPurchasing || hintStatus != HintStatus::Purchasable) {
            co_return;
        }
        Plumwick::GameServices* services = Plumwick::GameServices::Instance();
        Plumwick::Economy::EconomyManager* economy =
            services != nullptr ? services->EconomyManager() : nullptr;
        if (economy == nullptr) {
            throw std::logic_error("there is no economy manager");
        }
        // The row can be destroyed while the payment is pending, so after the wait it is reached
        // through this ref and not through the implicit this.
        const Engine::Ref<HintCell> self(this);
        _isPurchasing = true;
        bool paid = false;
        try {
            paid = co_await economy->SubtractCoinAsync(_requiredGemAmount);
        } catch (...) {
            // A failed payment must release the flag, or the row would ignore presses from then
            // on. The rethrow hands the error to the outer handler for logging.
            if (HintCell* cell = self.Get()) {
                cell->_isPurchasing = false;
            }
            throw;
        }
        HintCell* cell = self.Get();
        if (cell == nullptr) {
            co_return;
        }
        cell->_isPurchasing = false;
        // A refused payment leaves the status at Purchasable, so the player can press again.
        if (!paid) {
            co_return;
        }
        // The services are fetched again because the pointer read before the wait may be stale by
        // now. Free hints return earlier and so never reach this achievement call.
        if (Plumwick::GameServices* now = Plumwick::GameServices::Instance()) {
            if (Plumwick::AchievementProgressController* achievements =
                    now->AchievementProgressController()) {
                achievements->OnPaidHintUsed().Forget();
            }
        }
        cell->Open();
    } catch (const std::exception& error) {
        Engine::Log::Error(LogInfo("HintCell", "UnlockHint", error.what()).ToString());
    }
}
