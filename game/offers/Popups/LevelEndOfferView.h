#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "game/offers/Popups/OfferViewBase.h"

class AnimationTrigger;

namespace Plumwick {

class IAPCell;

namespace GameEvents::Gameplay {
struct LevelStartedEvent;
}  // namespace GameEvents::Gameplay

// The level-end offer's template view: its shop cells, and a close when the next level starts
// while it is still open.
class LevelEndOfferView final : public OfferViewBase {
public:
    // Designer-set.
    std::vector<Engine::Ref<IAPCell>> activeIAPCellList;
    Engine::Ref<AnimationTrigger> showAnimationTrigger;
    Engine::Ref<AnimationTrigger> hideAnimationTrigger;

    void HandleLevelCompleted(const GameEvents::Gameplay::LevelStartedEvent& gameEvent);

protected:
    void OnInitialized() override;
    bool PlayFallbackCloseAnimation(std::function<void()>& onCompleted) override;

private:
    Engine::Task<> HandleLevelCompletedAsync();

    // Each showing listens anew. A placed copy of the template starts without the original's.
    Engine::RuntimeSubscription _levelStarted;
};

}  // namespace Plumwick
