/*
 * Runs a popup that offers a way to the settings or past the level. BuildTemplate creates the
 * widgets and fills the references, and OnEnable connects the buttons. Show stores the two
 * callbacks and starts ShowAsync, which needs the level's status before it can choose the labels
 * and activate the popup. The settings button hides the popup and calls onContinue; the skip
 * button checks the status again, pays if needed, tells the level manager, hides and calls onSkip.
 * Both coroutines check that the popup still exists after they resume.
 */
#include "game/levels/framework/SettingsAskingPermissionPopupController.h"

#include <exception>
#include <string>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "core/UI/ScalableButton.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Levels/LevelStatus.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/economy/EconomyManager.h"
#include "game/levels/framework/AskingPermissionFeatureAsset.h"
#include "game/levels/framework/LevelManager.h"
#include "game/levels/framework/LevelSupplierBase.h"

namespace Plumwick {
namespace {

using KerboStudio::Core::Utilities::LogInfo;
using KerboStudio::LocalizationExtensions::FontLocalizer;

constexpr const char* TABLE = "GeneralStringTable";
// Offsets of the skip text from the right end of its button; SetSkipText chooses between them.
constexpr float SKIP_TEXT_X = -155.0f;
constexpr float CONTINUE_TEXT_X = -175.0f;

// Throws when there is no supplier; both callers catch that and log it. A non-null supplier can
// only come from a non-null manager, so levels needs no check of its own at the return.
Engine::Task<Levels::LevelStatus> CurrentLevelStatusAsync() {
    GameServices* services = GameServices::Instance();
    Levels::LevelManager* levels = services != nullptr ? services->LevelManager() : nullptr;
    Levels::LevelSupplierBase* supplier = levels != nullptr ? levels->CurrentLevelSupplier() : nullptr;
    if (supplier == nullptr) {
        throw std::logic_error("no level supplier for the level being started");
    }
    co_return co_await supplier->GetLevelStatusAsync(levels->CurrentLevelId());
}

// A skipped level counts as finished, so skipping it again takes no payment in SkipAsync.
bool WasFinishedBefore(Levels::LevelStatus status) {
    return status == Levels::LevelStatus::Completed || status == Levels::LevelStatus::Skipped;
}

// A reference that resolves to null is passed over, so a template without one of these views still
// works.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* live = object.Get()) {
        live->SetActive(active);
    }
}

// Places a text box that spans the card's width less a margin on each side. The top is a distance
// down from the card's upper edge, hence the minus sign. For example, a top of 60 with a height of
// 140 ends at 200, which leaves 30 units before the box that starts at 230.
Engine::UIText& CardText(const char* name, Engine::RectTransform& card, float top, float height, float size) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(name, &card.GetTransform());
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-2.0f * ShellUi::Sizes::MARGIN, height});
    rect.SetAnchoredPosition({0.0f, -top});
    return ShellUi::AddLabel(rect, "", size, ShellUi::Colors::TEXT_DARK);
}

}  // namespace

void SettingsAskingPermissionPopupController::BuildTemplate(Engine::SceneObject& root) {
    SettingsAskingPermissionPopupController* popup = nullptr;
    // popup goes in as null and is dereferenced right below, so this call has to set it.
    const ShellUi::ModalFrame frame = ShellUi::BuildModalFrame(
        root, Engine::DottedName<SettingsAskingPermissionPopupController>(), popup, {900.0f, 1150.0f});
    Engine::RectTransform& card = *frame.card;
    popup->_featureNameText = &CardText("FeatureNameText", card, 60.0f, 140.0f, ShellUi::Sizes::TITLE);
    popup->_explanationText = &CardText("ExplanationText", card, 230.0f, 460.0f, ShellUi::Sizes::BODY);

    Engine::RectTransform& open = ShellUi::Anchored("OpenSettingButton", card.GetTransform(), {0.5f, 0.0f},
                                                    {0.0f, 240.0f}, {720.0f, ShellUi::Sizes::BUTTON_HEIGHT});
    popup->_openSettingButton =
        &ShellUi::AddLocalizedButton(open, ShellUi::Colors::PRIMARY, TABLE, "Permissions_OpenSettings");

    Engine::RectTransform& skip =
        ShellUi::Anchored("SkipButton", card.GetTransform(), {0.5f, 0.0f}, {0.0f, 60.0f}, {720.0f, 140.0f});
    // The button's own label stays empty because the two child labels below carry the text.
    popup->_skipButton = &ShellUi::AddButton(skip, ShellUi::Colors::NEUTRAL, "");
    // The label takes the left part; the free mark or the price sits at the right end.
    Engine::RectTransform& textRect = ShellUi::Anchored("SkipText", skip.GetTransform(), {1.0f, 0.5f},
                                                        {SKIP_TEXT_X, 0.0f}, {500.0f, 120.0f});
    popup->_skipTextRect = &textRect;
    // Both labels stretch over the same rectangle and would overlap if shown together; ShowAsync
    // turns on exactly one.
    Engine::RectTransform& skipLabel = ShellUi::Stretched("SkipLabel", textRect.GetTransform());
    ShellUi::AddLocalizedLabel(skipLabel, TABLE, "Permissions_SkipLevel", ShellUi::Sizes::BODY);
    popup->_skipButtonSkipTextView = &skipLabel.GetSceneObject();
    Engine::RectTransform& continueLabel = ShellUi::Stretched("ContinueLabel", textRect.GetTransform());
    ShellUi::AddLocalizedLabel(continueLabel, TABLE, "Permissions_Continue", ShellUi::Sizes::BODY);
    popup->_skipButtonContinueTextView = &continueLabel.GetSceneObject();

    Engine::RectTransform& free =
        ShellUi::Anchored("SkipFreeText", skip.GetTransform(), {1.0f, 0.5f}, {-24.0f, 0.0f}, {130.0f, 90.0f});
    ShellUi::AddRoundedImage(free, ShellUi::Colors::POSITIVE, false);
    ShellUi::AddLocalizedLabel(ShellUi::Stretched("Label", free.GetTransform()), TABLE, "Permissions_Free",
                               ShellUi::Sizes::SMALL);
    popup->_skipFreeTextView = &free.GetSceneObject();

    Engine::RectTransform& price =
        ShellUi::Anchored("SkipPrice", skip.GetTransform(), {1.0f, 0.5f}, {-100.0f, 0.0f}, {80.0f, 90.0f});
    // Created empty; OnEnable writes the amount.
    popup->_skipRequiredCoinAmountText = &ShellUi::AddLabel(price, "", ShellUi::Sizes::BODY);
    Engine::RectTransform& coin =
        ShellUi::Anchored("CoinIcon", skip.GetTransform(), {1.0f, 0.5f}, {-24.0f, 0.0f}, {70.0f, 70.0f});
    ShellUi::AddImage(coin, ShellUi::Colors::COIN, false).SetSprite(ShellUi::CircleSprite());
    popup->_coinIconView = &coin.GetSceneObject();
}

void SettingsAskingPermissionPopupController::OnEnable() {
    PopupControllerBase::OnEnable();
    if (Engine::Button* open = _openSettingButton.Get()) {
        ListenWhileEnabled(open->onClick,
                           &SettingsAskingPermissionPopupController::OpenSettingsButtonClicked);
    }
    if (Engine::Button* skip = _skipButton.Get()) {
        ListenWhileEnabled(skip->onClick, &SettingsAskingPermissionPopupController::SkipButtonClicked);
    }
    // Rewritten at each enable from the constant: an amount of 0 gives "x0".
    if (Engine::UIText* price = _skipRequiredCoinAmountText.Get()) {
        price->SetText("x" + std::to_string(REQUIRED_COIN_AMOUNT));
    }
}

void SettingsAskingPermissionPopupController::OnDisable() {
    PopupControllerBase::OnDisable();
}

// The callbacks are stored before ShowAsync starts, so they are in place by the time it activates
// the popup. Another call replaces the earlier pair.
void SettingsAskingPermissionPopupController::Show(
    std::shared_ptr<const AskingPermissionFeatureAsset> askingFeature, std::function<void()> onContinue,
    std::function<void()> onSkip) {
    AddToNavigationStack();
    _onContinue = std::move(onContinue);
    _onSkip = std::move(onSkip);
    ShowAsync(std::move(askingFeature)).Forget();
}

Engine::Task<> SettingsAskingPermissionPopupController::ShowAsync(
    std::shared_ptr<const AskingPermissionFeatureAsset> askingFeature) {
    // Taken before the await because the popup can be destroyed while the status is being fetched.
    // Members may be touched after that only once self has been checked.
    Engine::Ref<SettingsAskingPermissionPopupController> self(this);
    try {
        // Without an asset the two texts keep what they held before.
        if (askingFeature != nullptr) {
            FontLocalizer::Localize(_explanationText.Get(), askingFeature->ExplanationString3);
            FontLocalizer::Localize(_featureNameText.Get(), askingFeature->FeatureName);
        }
        const Levels::LevelStatus status = co_await CurrentLevelStatusAsync();
        if (self.Get() == nullptr) {
            co_return;
        }
        // Completed, for example, shows the continue label with the text at -175, while Locked
        // shows the skip label with the free mark at -155.
        const bool finishedBefore = WasFinishedBefore(status);
        SetActive(_skipButtonSkipTextView, !finishedBefore);
        SetActive(_skipButtonContinueTextView, finishedBefore);
        SetSkipText(!finishedBefore);
        // Comes last, so the labels already match the status when the popup is activated.
        SetActivationStateAsync(true).Forget();
    } catch (const std::exception& error) {
        Engine::Log::Error(
            LogInfo("SettingsAskingPermissionPopupController", "Show", error.what()).ToString());
    }
}

// The free mark and the price with its coin share the right end of the button, so one flag shows
// one and hides the other. The text sits 20 units further left beside the price, and its height is
// left as it was.
void SettingsAskingPermissionPopupController::SetSkipText(bool skipTextActive) {
    SetActive(_skipFreeTextView, skipTextActive);
    if (Engine::UIText* price = _skipRequiredCoinAmountText.Get()) {
        price->GetSceneObject().SetActive(!skipTextActive);
    }
    SetActive(_coinIconView, !skipTextActive);
    if (Engine::RectTransform* rect = _skipTextRect.Get()) {
        rect->SetAnchoredPosition(
            {skipTextActive ? SKIP_TEXT_X : CONTINUE_TEXT_X, rect->AnchoredPosition().y});
    }
}

// Hide comes first, so the callback runs with this popup already off the navigation stack. Calling
// an empty std::function would throw, hence the check.
void SettingsAskingPermissionPopupController::OpenSettingsButtonClicked() {
    Hide();
    if (_onContinue) {
        _onContinue();
    }
}

void SettingsAskingPermissionPopupController::SkipButtonClicked() {
    SkipAsync().Forget();
}

// Reads the status anew at the press instead of relying on what ShowAsync saw.
Engine::Task<> SettingsAskingPermissionPopupController::SkipAsync() {
    Engine::Ref<SettingsAskingPermissionPopupController> self(this);
    try {
        const Levels::LevelStatus status = co_await CurrentLevelStatusAsync();
        // The services are checked along with the popup because the payment branch dereferences
        // Instance() directly.
        if (self.Get() == nullptr || GameServices::Instance() == nullptr) {
            co_return;
        }
        if (!WasFinishedBefore(status)) {
            Economy::EconomyManager* economy = GameServices::Instance()->EconomyManager();
            // Without an economy manager the await is not reached and paid is false, so the level
            // is not skipped.
            const bool paid = economy != nullptr && co_await economy->SubtractCoinAsync(REQUIRED_COIN_AMOUNT);
            // The payment is a second suspension, so the earlier check no longer holds.
            if (self.Get() == nullptr) {
                co_return;
            }
            if (!paid) {
                Engine::Log::Info("Not enough coins to skip the level., should add action to here");
                co_return;
            }
        }
        // Looked up after the awaits: the locator may have gone meanwhile.
        GameServices* services = GameServices::Instance();
        Levels::LevelManager* levels = services != nullptr ? services->LevelManager() : nullptr;
        if (levels == nullptr) {
            co_return;
        }
        // The manager is told before the popup hides and onSkip runs, so the callback can count on
        // the skip having been requested. A throw here leaves the popup open and onSkip uncalled.
        levels->SkipPendingStartLevelViaFinishLevel();
        Hide();
        if (_onSkip) {
            _onSkip();
        }
    } catch (const std::exception& error) {
        // SkipButtonClicked drops the task, so nothing awaits it and failures are reported here.
        // This includes a std::exception thrown by onSkip.
        Engine::Log::Error(
            LogInfo("SettingsAskingPermissionPopupController", "SkipButtonClicked", error.what()).ToString());
    }
}

// The closing is started and not awaited; the popup leaves the navigation stack without waiting
// for it to end.
void SettingsAskingPermissionPopupController::Hide() {
    SetActivationStateAsync(false).Forget();
    RemoveFromNavigationStack();
}

}  // namespace Plumwick
