/*
 * Draws one day of the gift from its index, the current day's index and two flags, and passes
 * clicks on to a stored callback. Refresh works out every look afresh from its arguments and
 * remembers nothing, so it can be repeated whenever the gift's state changes. Each part's
 * reference is tested before use, so a missing part is skipped and the rest still update.
 */
#include "game/shell/UI/Panels/DailyGiftRewardButton.h"

#include <string>
#include <utility>

#include "core/UI/ScalableButton.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"

namespace Plumwick {
namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& part, bool shown) {
    if (Engine::SceneObject* object = part.Get()) {
        object->SetActive(shown);
    }
}

}  // namespace

void DailyGiftRewardButton::Initialize(std::function<void()> onClicked) {
    _onClicked = std::move(onClicked);
    if (Engine::Button* clickable = button.Get()) {
        _click = clickable->onClick.Listen(*this, &DailyGiftRewardButton::OnClicked);
    }
}

void DailyGiftRewardButton::Setup(int32_t amount) {
    if (Engine::UIText* text = amountText.Get()) {
        text->SetText(std::to_string(amount));
    }
}

// With currentRewardIndex 2, ready and not claiming, items 0 and 1 are claimed, item 2 is
// claimable and item 3 is locked. While a claim runs, item 2 keeps its frame but gets the lock
// overlay and takes no click. When not ready, it is locked without the frame.
void DailyGiftRewardButton::Refresh(int32_t itemIndex, int32_t currentRewardIndex, bool isReady,
                                    bool isClaiming) {
    const bool current = isReady && itemIndex == currentRewardIndex;
    const bool claimable = current && !isClaiming;
    const bool claimed = itemIndex < currentRewardIndex;
    SetShown(selectedFrame, current);
    SetShown(lockedOverlay, !claimable && !claimed);
    SetShown(claimedObject, claimed);
    SetShown(readyObject, claimable);
    if (ScalableButton* press = scalableButton.Get()) {
        press->SetEnabled(claimable);
    }
    SetShown(buttonBackgroundObject, claimed || claimable);
    if (Engine::UIText* text = amountText.Get()) {
        text->GetSceneObject().SetActive(!claimed);
    }
    if (Engine::Image* connection = nextConnectionImage.Get()) {
        connection->SetColor(claimed ? claimedConnectionColor : defaultConnectionColor);
    }
    SetInteractable(claimable);
}

void DailyGiftRewardButton::SetInteractable(bool interactable) {
    if (Engine::Button* clickable = button.Get()) {
        clickable->SetInteractable(interactable);
    }
}

void DailyGiftRewardButton::OnClicked() {
    if (_onClicked) {
        _onClicked();
    }
}

void DailyGiftRewardButton::OnDestroy() {
    _click.Reset();
}

}  // namespace Plumwick
