/*
 * Starts a level-end view by initializing its cells, listening for the next level and playing its
 * show animations, and supplies a hide animation for closing. A level start is turned into
 * RequestClose, so the closing itself stays with the base class.
 */
#include "game/offers/Popups/LevelEndOfferView.h"

#include <exception>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/LevelStartedEvent.h"
#include "game/economy/IAPCell.h"

namespace Plumwick {

void LevelEndOfferView::OnInitialized() {
    for (const Engine::Ref<IAPCell>& cellRef : activeIAPCellList) {
        if (IAPCell* cell = cellRef.Get()) {
            cell->Initialize();
        }
    }
    // The handler's parameter type selects the event, so despite the handler's name it is the
    // start of a level that closes the view.
    _levelStarted = GameEvents::GameplayEvents::Listen(this, &LevelEndOfferView::HandleLevelCompleted);
    RegisterCancelTrigger();
    if (AnimationTrigger* show = showAnimationTrigger.Get()) {
        show->TriggerAnimation();
    }
    PlayInAnimations();
}

// False tells the caller that no animation was started and onCompleted was not passed on; with
// true, the trigger has it.
bool LevelEndOfferView::PlayFallbackCloseAnimation(std::function<void()>& onCompleted) {
    AnimationTrigger* hide = hideAnimationTrigger.Get();
    if (hide == nullptr) {
        return false;
    }
    hide->TriggerAnimation(onCompleted);
    return true;
}

void LevelEndOfferView::HandleLevelCompleted(const GameEvents::Gameplay::LevelStartedEvent&) {
    HandleLevelCompletedAsync().Forget();
}

Engine::Task<> LevelEndOfferView::HandleLevelCompletedAsync() {
    try {
        // Errors are logged here because the event handler drops the task and has no caller to
        // pass them to.
        RequestClose();
    } catch (const std::exception& error) {
        Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo(
                               "LevelEndOfferView", "HandleLevelCompletedAsync", Engine::Log::FullText(error))
                               .ToString());
    }
    co_return;
}

}  // namespace Plumwick
