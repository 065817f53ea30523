/*
 * Lays out the free-coins card and runs the popup from opening to closing. BuildTemplate creates
 * the card, wires the rewarded-ad button to its parts and stores the header's close button in the
 * popup. OnEnable relies on that stored button when it subscribes to the press and to the watched
 * event. Show and Close change the navigation stack and the activation state together, and both
 * handlers leave through Close.
 */
#include "game/shell/UI/Popups/RewardedAdPopupController.h"

#include "core/UI/ScalableButton.h"
#include "engine/log/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/UI/ShellUi.h"
#include "game/economy/RewardedAdButton.h"

namespace Plumwick {
namespace {

using Engine::RectTransform;
using GameEvents::GameplayEvents;
using GameEvents::Gameplay::SoundEventContainer;

constexpr const char* TABLE = "GeneralStringTable";
constexpr glm::vec2 CARD_SIZE{900.0f, 900.0f};

}  // namespace

void RewardedAdPopupController::BuildTemplate(Engine::SceneObject& root) {
    // BuildModalFrame fills this in; it is used at the end to store the close button.
    RewardedAdPopupController* popup = nullptr;
    ShellUi::ModalFrame frame =
        ShellUi::BuildModalFrame(root, Engine::DottedName<RewardedAdPopupController>(), popup, CARD_SIZE);
    RectTransform& card = *frame.card;
    ShellUi::CardHeader header = ShellUi::AddCardHeader(card, TABLE, "Screens_FreeCoinsTitle");

    RectTransform& coin =
        ShellUi::Anchored("Coin", card.GetTransform(), {0.5f, 1.0f}, {0.0f, -220.0f}, {180.0f, 180.0f});
    Engine::Image& coinImage = ShellUi::AddImage(coin, ShellUi::Colors::COIN, false);
    coinImage.SetSprite(ShellUi::CircleSprite());
    ShellUi::AddLabel(ShellUi::Stretched("Glyph", coin.GetTransform()), "$", 110.0f);

    // One margin is taken off at each side, so the text width follows CARD_SIZE.
    RectTransform& body = ShellUi::Anchored("Body", card.GetTransform(), {0.5f, 1.0f}, {0.0f, -430.0f},
                                            {CARD_SIZE.x - 2.0f * ShellUi::Sizes::MARGIN, 180.0f});
    ShellUi::AddLocalizedLabel(body, TABLE, "Screens_FreeCoinsBody", ShellUi::Sizes::BODY,
                               ShellUi::Colors::TEXT_DARK);

    RectTransform& watch =
        ShellUi::Anchored("RewardedAdButton", card.GetTransform(), {0.5f, 0.0f},
                          {0.0f, ShellUi::Sizes::MARGIN + 20.0f}, {640.0f, ShellUi::Sizes::BUTTON_HEIGHT});
    ScalableButton& watchButton =
        ShellUi::AddButton(watch, ShellUi::Colors::POSITIVE, "+", ShellUi::Sizes::HEADING);
    RewardedAdButton& rewarded = watch.GetSceneObject().AddComponent<RewardedAdButton>();
    rewarded.rewardedButton = &watchButton;
    rewarded.rewardedAdButtonPlace = ::RewardedAdButtonPlace::ShopReturn;
    // The label is looked up by name under the button, so this has to run after AddButton has
    // created it.
    rewarded.rewardAmountText =
        watch.GetTransform().Find("Label")->GetSceneObject().GetComponent<Engine::UIText>();

    popup->_closeButton = header.closeButton;
}

void RewardedAdPopupController::OnEnable() {
    // The event belongs to the RewardedAdButton class, not to one button, so the popup needs no
    // reference to the button it contains.
    ListenWhileEnabled(RewardedAdButton::RewardedAdWatched, &RewardedAdPopupController::OnRewardedAdWatched);
    if (Engine::Button* button = _closeButton.Get()) {
        ListenWhileEnabled(button->onClick, &RewardedAdPopupController::OnCloseButtonClicked);
    }
}

// Does not wait for the activation, so the popup may still be opening when this returns.
void RewardedAdPopupController::Show() {
    AddToNavigationStack();
    SetActivationStateAsync(true).Forget();
}

void RewardedAdPopupController::Close() {
    SetActivationStateAsync(false).Forget();
    RemoveFromNavigationStack();
}

void RewardedAdPopupController::OnRewardedAdWatched() {
    Close();
}

// The click sound belongs to the press alone; closing after a watched advertisement raises no
// sound event.
void RewardedAdPopupController::OnCloseButtonClicked() {
    Close();
    GameplayEvents::Raise(SoundEventContainer::UIButtonClickedEvent{});
}

}  // namespace Plumwick
