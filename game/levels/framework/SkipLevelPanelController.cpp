/*
 * Handles two presses that end in a finished level. The hint press looks for a free skip, then at
 * the level's status, and either finishes the level or opens the panel found through s_instance.
 * The panel's pay press charges the amount stored when it opened and then finishes the level as
 * skipped. Awake must have built the content before the panel can show, and Initialize has to run
 * at each level open because a successful payment leaves _isPaying set.
 */
#include "game/levels/framework/SkipLevelPanelController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/UI/ScalableButton.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Levels/LevelStatus.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/economy/EconomyManager.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelSupplierBase.h"
#include "game/offers/FailOfferRewardService.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Levels::LevelManager;
using Plumwick::Levels::LevelStatus;

constexpr glm::vec2 CARD_SIZE{900.0f, 720.0f};
// The price row under the header: the amount and the coin icon after it, centred together.
constexpr float PRICE_TOP = -260.0f;
// The width is also the limit to which PlacePrice cuts the measured text.
constexpr glm::vec2 PRICE_AREA{600.0f, 160.0f};
constexpr float COIN_ICON = 110.0f;
// Drawn centred on the 110-unit rim, which leaves (110 - 88) / 2 = 11 units of rim visible all
// round.
constexpr float COIN_FACE = 88.0f;
constexpr float COIN_GAP = 20.0f;
// The coin as the home screen's counter and the shop draw it.
const Engine::Color COIN_RIM{0.882f, 0.604f, 0.0f, 1.0f};

// Throws instead of returning null; the coroutines that call it end in a catch that logs. They
// call it afresh after an await, since the manager may have changed or gone in the meantime.
LevelManager& RequireLevelManager() {
    Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    LevelManager* levels = services != nullptr ? services->LevelManager() : nullptr;
    if (levels == nullptr) {
        throw std::logic_error("no level manager");
    }
    return *levels;
}

void LogError(const char* script, const char* method, const std::string& failure) {
    Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo(script, method, failure).ToString());
}

}  // namespace

void SkipLevelPanelController::Awake() {
    s_instance = this;
    BuildContent();
}

void SkipLevelPanelController::OnDestroy() {
    // A newer panel may have registered itself before this one is destroyed, and an unconditional
    // reset would lose it.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

void SkipLevelPanelController::BuildContent() {
    using namespace Plumwick;
    // A second call must not build a second card or connect the buttons twice.
    if (_content.Get() != nullptr) {
        return;
    }
    // The panel is a child, so hiding it leaves this component reachable.
    Engine::RectTransform& content = ShellUi::Stretched("Panel", GetTransform());
    ShellUi::ModalFrame frame = ShellUi::BuildModalCard(content.GetTransform(), CARD_SIZE);
    Engine::RectTransform& card = *frame.card;
    ShellUi::CardHeader header = ShellUi::AddCardHeader(card, STRING_TABLE, "Skip_Title");

    Engine::RectTransform& price = ShellUi::Anchored("SkipRequiredCoinAmountText", card.GetTransform(),
                                                     {0.5f, 1.0f}, {0.0f, PRICE_TOP}, PRICE_AREA);
    // Dark on the light card: the coin icon says what the amount is in.
    Engine::UIText& priceLabel =
        ShellUi::AddLabel(price, PriceText(), ShellUi::Sizes::TITLE, ShellUi::Colors::TEXT_DARK);
    priceLabel.SetFontStyle(Engine::FontStyle::Bold);
    priceLabel.SetWordWrap(false);
    // The icon is shorter than the price row, so it drops by half the difference to sit in the
    // middle: -260 - (160 - 110) / 2 = -285.
    Engine::RectTransform& coin =
        ShellUi::Anchored("CoinIcon", card.GetTransform(), {0.5f, 1.0f},
                          {0.0f, PRICE_TOP - (PRICE_AREA.y - COIN_ICON) / 2.0f}, {COIN_ICON, COIN_ICON});
    ShellUi::AddImage(coin, COIN_RIM, false).SetSprite(ShellUi::CircleSprite());
    ShellUi::AddImage(ShellUi::Centred("Face", coin.GetTransform(), {COIN_FACE, COIN_FACE}),
                      ShellUi::Colors::COIN, false)
        .SetSprite(ShellUi::CircleSprite());

    Engine::RectTransform& pay = ShellUi::Anchored(
        "SkipLevelButton", card.GetTransform(), {0.5f, 0.0f}, {0.0f, ShellUi::Sizes::MARGIN},
        {CARD_SIZE.x - 2.0f * ShellUi::Sizes::MARGIN, ShellUi::Sizes::BUTTON_HEIGHT});
    ScalableButton& payButton =
        ShellUi::AddLocalizedButton(pay, ShellUi::Colors::POSITIVE, STRING_TABLE, "Skip_PayButton");

    Listen(payButton.onClick, &SkipLevelPanelController::SkipLevelButtonClicked);
    Listen(header.closeButton->onClick, &SkipLevelPanelController::CloseButtonClicked);
    _skipLevelButton = &payButton;
    _closeButton = header.closeButton;
    _skipRequiredCoinAmountText = &priceLabel;
    _coinIcon = &coin;
    // Needs the label and coin references set just above; with either one null it returns without
    // placing anything.
    PlacePrice();
    // Marks the content as built, and gives SetContentActive and IsOpen the object they work on.
    _content = &content;
    content.GetSceneObject().SetActive(false);
}

// Clears the guard that a paid skip left set; without this, pay presses in the next level would be
// ignored.
void SkipLevelPanelController::Initialize() {
    _isPaying = false;
    SetContentActive(false);
    Engine::Log::Info("[SkipLevelPanelController] Initialize; the skip panel is hidden");
}

void SkipLevelPanelController::SetContentActive(bool active) {
    if (Engine::RectTransform* content = _content.Get()) {
        content->GetSceneObject().SetActive(active);
    }
}

void SkipLevelPanelController::EnableSkipLevelPanel() {
    SetContentActive(true);
    // PayAsync charges this stored amount, so the price shown is the price taken. It must be set
    // before PriceText reads it, and the row is placed last because its width depends on the new
    // text.
    _requiredCoinAmount = Plumwick::Shell::FRCController::SkipLevelPrice().Value();
    if (Engine::UIText* label = _skipRequiredCoinAmountText.Get()) {
        label->SetText(PriceText());
    }
    PlacePrice();
}

// Offsets are measured from the card's middle. With a text 100 wide, the row is 100 + 20 + 110 =
// 230: the text is centred at -65 and covers -115 to -15, the coin is centred at 60 and covers 5
// to 115. That keeps the gap of 20 and an equal reach on both sides.
void SkipLevelPanelController::PlacePrice() {
    Engine::UIText* label = _skipRequiredCoinAmountText.Get();
    Engine::RectTransform* coin = _coinIcon.Get();
    Engine::RectTransform* price = label != nullptr ? label->GetComponent<Engine::RectTransform>() : nullptr;
    if (price == nullptr || coin == nullptr) {
        return;
    }
    const float textWidth = std::min(label->PreferredWidth(), PRICE_AREA.x);
    const float rowWidth = textWidth + COIN_GAP + COIN_ICON;
    price->SetSizeDelta({textWidth, PRICE_AREA.y});
    price->SetAnchoredPosition({(textWidth - rowWidth) / 2.0f, PRICE_TOP});
    // Only x moves; y keeps the vertical centring from BuildContent.
    coin->SetAnchoredPosition({(rowWidth - COIN_ICON) / 2.0f, coin->AnchoredPosition().y});
}

// Also false when a parent is inactive, even if the panel itself is switched on.
bool SkipLevelPanelController::IsOpen() const {
    const Engine::RectTransform* content = _content.Get();
    return content != nullptr && content->GetSceneObject().ActiveInHierarchy();
}

std::string SkipLevelPanelController::PriceText() const {
    return "x" + std::to_string(_requiredCoinAmount);
}

Engine::Task<> SkipLevelPanelController::SkipLevelButtonPressedAsync() {
    std::string failure;
    try {
        Engine::Task<> press = HandleSkipPressAsync();
        co_await press;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        // Logged under the hint panel's name, not this class's; search for that when tracing a
        // failed press.
        LogError("HintPanel", "SkipLevelButtonPressed", failure);
    }
}

// A free skip is looked for before the status, so it is used up even on a level that was finished
// earlier. Failures are thrown to SkipLevelButtonPressedAsync.
Engine::Task<> SkipLevelPanelController::HandleSkipPressAsync() {
    using Plumwick::Offers::FailOfferRewardService;
    LevelManager& levels = RequireLevelManager();
    // Copied before the first await, so the free skip and the status are asked for the same level
    // throughout.
    const int32_t levelNo = levels.CurrentLevelId();
    Engine::Task<bool> freeSkipQuery = FailOfferRewardService::HasFreeSkipForLevelAsync(levelNo);
    if (co_await freeSkipQuery) {
        // Used up before the level finishes: if this throws, the level stays unfinished.
        Engine::Task<> consume = FailOfferRewardService::ConsumeFreeSkipForLevelAsync(levelNo);
        co_await consume;
        RequireLevelManager().FinishLevel(LevelFinishStatus::Skip);
        co_return;
    }
    Plumwick::Levels::LevelSupplierBase* supplier = RequireLevelManager().CurrentLevelSupplier();
    if (supplier == nullptr) {
        throw std::logic_error("no level supplier");
    }
    Engine::Task<LevelStatus> statusQuery = supplier->GetLevelStatusAsync(levelNo);
    const LevelStatus status = co_await statusQuery;
    // A level done before finishes with the result it already had: Completed gives Success,
    // Skipped gives Skip.
    switch (status) {
        case LevelStatus::Completed:
            RequireLevelManager().FinishLevel(LevelFinishStatus::Success);
            break;
        case LevelStatus::Skipped:
            RequireLevelManager().FinishLevel(LevelFinishStatus::Skip);
            break;
        case LevelStatus::Current:
        case LevelStatus::Locked:
            // Found through Instance() because this component may have been destroyed during the
            // awaits.
            if (SkipLevelPanelController* panel = Instance()) {
                panel->EnableSkipLevelPanel();
            } else {
                throw std::logic_error("no skip-level panel");
            }
            break;
    }
}

void SkipLevelPanelController::SkipLevelButtonClicked() {
    if (_isPaying) {
        Engine::Log::Info("[SkipLevelPanelController] The skip is already being paid; the press is ignored");
        return;
    }
    // Set before the coroutine starts, so a second press that arrives during the payment already
    // sees it.
    _isPaying = true;
    PayAsync().Forget();
}

Engine::Task<> SkipLevelPanelController::PayAsync() {
    const Engine::Ref<SkipLevelPanelController> self(this);
    // Fixes the amount for this payment, whatever happens to the member later.
    const int32_t price = _requiredCoinAmount;
    bool paid = false;
    std::string failure;
    try {
        Plumwick::GameServices* services = Plumwick::GameServices::Instance();
        Plumwick::Economy::EconomyManager* economy =
            services != nullptr ? services->EconomyManager() : nullptr;
        if (economy == nullptr) {
            throw std::logic_error("no economy manager");
        }
        Engine::Task<bool> pay = economy->SubtractCoinAsync(price);
        paid = co_await pay;
        // paid is already true when FinishLevel runs, so an exception from it is logged but does
        // not reopen the guard, and the player is not charged twice.
        if (paid) {
            RequireLevelManager().FinishLevel(LevelFinishStatus::Skip);
        } else {
            Engine::Log::Info(NOT_ENOUGH_COINS_LINE);
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        LogError("SkipLevelPanel", "SkipLevelButtonClicked", failure);
    }
    // A paid skip keeps the guard until the next level opens; anything else allows another try.
    if (!paid) {
        // The component may be gone after the await, so the member is reached only through the
        // checked reference.
        if (SkipLevelPanelController* panel = self.Get()) {
            panel->_isPaying = false;
        }
    }
}

// Hides the panel only: a payment already running goes on and its guard stays set.
void SkipLevelPanelController::CloseButtonClicked() {
    Plumwick::GameEvents::GameplayEvents::Raise(
        Plumwick::GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent{});
    SetContentActive(false);
}
