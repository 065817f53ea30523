/*
 * Asks for a star rating and leads high ratings on to the in-app review or the store page. Show
 * resets the stars and requests the review information in the background; choosing a star goes
 * through SetChoosenStar, which enables the submit button; pressing that button either just closes
 * the popup or saves the rating and launches the review. _choosenStar links the choice to the
 * press, and isReviewReadyToLunch says whether the requested information can be launched.
 * Coroutines check after an await that the popup still exists before touching it.
 */
#include "game/shell/UI/Popups/RateUsPopupController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/ScalableButton.h"
#include "core/UIManager/ScreenTemplate.h"
#include "core/Utilities/LogInfo.h"
#include "engine/app/Application.h"
#include "engine/content/Localization.h"
#include "engine/device/UrlOpener.h"
#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/shell/UI/RateUs/RateUsStar.h"
#include "game/shell/UI/RateUs/RateUsSubmitButton.h"

namespace Plumwick {
namespace {

using Engine::RectTransform;

constexpr int STAR_COUNT = 5;
constexpr float STAR_SIZE = 136.0f;
// Exceeds STAR_SIZE by 20, which is the gap between neighbouring stars.
constexpr float STAR_STEP = 156.0f;
const glm::vec2 CARD_SIZE{900.0f, 980.0f};
const Engine::Color EMPTY_STAR{0.835f, 0.827f, 0.800f, 1.0f};

std::shared_ptr<const Engine::Sprite> StarSprite() {
    // Created at the first call and shared by the empty and filled shapes of all the stars.
    static const std::shared_ptr<const Engine::Sprite> s_star =
        Engine::Sprite::Shape(Engine::SpriteShape::Star);
    return s_star;
}

// Turns a missing service or record into an exception, which the submit handler logs before
// closing the popup. The returned reference carries no ownership.
Economy::MonetizationSaveData& RequireMonetizationRecord() {
    GameServices* services = GameServices::Instance();
    SaveManagerService* saves = services != nullptr ? services->SaveManagerService() : nullptr;
    Economy::MonetizationSaveData* record =
        saves != nullptr ? saves->GetMonetizationSaveData().get() : nullptr;
    if (record == nullptr) {
        throw std::logic_error("the monetization record is not loaded");
    }
    return *record;
}

// One star: the empty shape, the filled shape over it (faded out) and a burst behind it.
// The star's place in its row: the first star leads, on the left, or on the right when the
// language reads right to left.
float StarX(int number, bool rightToLeft) {
    // Star numbers start at 1 and the middle is (5 + 1) / 2 = 3, so star 1 lands at -312, star 3
    // at 0 and star 5 at 312. Right to left, star 1 moves to 312.
    const float x = (static_cast<float>(number) - (STAR_COUNT + 1) / 2.0f) * STAR_STEP;
    return rightToLeft ? -x : x;
}

RateUsStar& AddStar(Engine::Transform& row, int number, RateUsPopupController& popup) {
    // Placed left to right for now; Show moves it once the language is known.
    RectTransform& rect = ShellUi::Anchored("Star" + std::to_string(number), row, {0.5f, 0.5f},
                                            {StarX(number, false), 0.0f}, {STAR_SIZE, STAR_SIZE});

    RectTransform& burstRect = ShellUi::Centred("Burst", rect.GetTransform(), {STAR_SIZE, STAR_SIZE});
    Engine::Image& burstImage = ShellUi::AddImage(burstRect, ShellUi::Colors::COIN, false);
    burstImage.SetSprite(ShellUi::CircleSprite());
    burstImage.SetAlpha(0.35f);
    AnimationTrigger& burst = burstRect.GetSceneObject().AddComponent<AnimationTrigger>();
    TweenAnimationParams grow;
    grow.AnimationTypo = AnimationType::Scale;
    grow.Duration = 0.35f;
    // The scale is an absolute target, so the burst grows to 1.6 times its normal size and not by
    // that amount on top of the current scale.
    grow.IsRelative = false;
    grow.endValueV3 = {1.6f, 1.6f, 1.0f};
    burst.animationParams.push_back(grow);
    // Starts inactive; the star holds the trigger as starOuterEffect.
    burstRect.GetSceneObject().SetActive(false);

    Engine::Image& empty = ShellUi::AddImage(rect, EMPTY_STAR, true);
    empty.SetSprite(StarSprite());
    RectTransform& fillRect = ShellUi::Stretched("Fill", rect.GetTransform());
    Engine::Image& fill = ShellUi::AddImage(fillRect, ShellUi::Colors::COIN, false);
    fill.SetSprite(StarSprite());
    // Fully transparent, so a new star looks empty until its fill is enabled.
    fill.SetAlpha(0.0f);

    ScalableButton& button = rect.GetSceneObject().AddComponent<ScalableButton>();
    button.targetGraphic = &empty;
    // The button applies no visual transition of its own to the empty shape.
    button.transition = Engine::SelectableTransition::None;
    RateUsStar& star = rect.GetSceneObject().AddComponent<RateUsStar>();
    // The number counts from 1, while the popup's list of stars counts from 0.
    star.staramount = number;
    star.rateUsPopupController = &popup;
    star.fillingStarImage = &fill;
    star.starOuterEffect = &burst;
    return star;
}

}  // namespace

void RateUsPopupController::BuildTemplate(Engine::SceneObject& root) {
    RateUsPopupController* popup = nullptr;
    const ShellUi::ModalFrame frame =
        ShellUi::BuildModalFrame(root, Engine::DottedName<RateUsPopupController>(), popup, CARD_SIZE);
    RectTransform& card = *frame.card;
    const ShellUi::CardHeader header = ShellUi::AddCardHeader(card, TABLE, TITLE_KEY);
    popup->_closeButton = header.closeButton;
    // Longer translations of the title shrink to stay on one line inside the strip.
    header.title->SetWordWrap(false);
    header.title->SetAutoSize(true);
    header.title->SetFontSizeMin(ShellUi::Sizes::SMALL + 6.0f);
    header.title->SetFontSizeMax(ShellUi::Sizes::HEADING);

    RectTransform& message = ShellUi::Anchored("Message", card.GetTransform(), {0.5f, 1.0f}, {0.0f, -210.0f},
                                               {CARD_SIZE.x - 2.0f * ShellUi::Sizes::MARGIN, 250.0f});
    Engine::UIText& messageText = ShellUi::AddLocalizedLabel(
        message, TABLE, MESSAGE_KEY, ShellUi::Sizes::BODY, ShellUi::Colors::TEXT_DARK);
    // A long translation shrinks from BODY down to SMALL to fit the 250-high box.
    messageText.SetAutoSize(true);
    messageText.SetFontSizeMin(ShellUi::Sizes::SMALL);
    messageText.SetFontSizeMax(ShellUi::Sizes::BODY);

    RectTransform& row = ShellUi::Anchored("Stars", card.GetTransform(), {0.5f, 0.5f}, {0.0f, -75.0f},
                                           {CARD_SIZE.x - 2.0f * ShellUi::Sizes::MARGIN, STAR_SIZE});
    for (int number = 1; number <= STAR_COUNT; ++number) {
        // Added in rising order, so star n sits at index n - 1. SetChoosenStar depends on this
        // order.
        popup->_rateUsStars.emplace_back(&AddStar(row.GetTransform(), number, *popup));
    }

    // The submit view: a glow behind the button while it is green, the whole view faded in once a
    // star is chosen.
    RectTransform& view = ShellUi::Anchored("SubmitView", card.GetTransform(), {0.5f, 0.0f},
                                            {0.0f, ShellUi::Sizes::MARGIN + 30.0f}, {560.0f, 190.0f});
    Engine::CanvasGroup& viewGroup = view.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    RectTransform& glow = ShellUi::Stretched("Glow", view.GetTransform());
    Engine::Image& glowImage = ShellUi::AddRoundedImage(glow, ShellUi::Colors::POSITIVE, false);
    glowImage.SetAlpha(0.3f);
    // Off at first, to match the neutral colour the button starts with.
    glow.GetSceneObject().SetActive(false);
    RectTransform& buttonRect =
        ShellUi::Centred("RateButton", view.GetTransform(), {500.0f, ShellUi::Sizes::BUTTON_HEIGHT});
    ScalableButton& rateButton = ShellUi::AddLocalizedButton(buttonRect, ShellUi::Colors::NEUTRAL, TABLE,
                                                             SUBMIT_KEY, ShellUi::Sizes::HEADING);
    Tools::AutoColorTween& buttonColor = buttonRect.GetSceneObject().AddComponent<Tools::AutoColorTween>();
    // The same colour the button is built with, so the tween to green starts without a jump.
    buttonColor.startColor = ShellUi::Colors::NEUTRAL;
    buttonColor.targetColor = ShellUi::Colors::POSITIVE;
    buttonColor.duration = 0.3f;
    buttonColor.ease = Engine::Ease::OutQuad;

    // Sits on the view and not on the button, and is handed the tween, the group and the glow that
    // it controls.
    RateUsSubmitButton& submit = view.GetSceneObject().AddComponent<RateUsSubmitButton>();
    submit.colors.emplace_back(&buttonColor);
    submit.buttonViewGroup = &viewGroup;
    submit.buttonEffects.emplace_back(&glow.GetSceneObject());
    popup->_rateUsButton = &rateButton;
    popup->_rateUsSubmitButton = &submit;
}

// A popup without one of the buttons simply gets no listener for it.
void RateUsPopupController::OnEnable() {
    if (_closeButton) {
        ListenWhileEnabled(_closeButton->onClick, &RateUsPopupController::OnCloseButtonPressed);
    }
    if (_rateUsButton) {
        ListenWhileEnabled(_rateUsButton->onClick, &RateUsPopupController::OnRateUsButtonPressed);
    }
}

void RateUsPopupController::Show() {
    AddToNavigationStack();
    // SetChoosenStar works from the previous choice, so this must be reset together with the
    // stars.
    _choosenStar = 0;
    // Before the tables are read no language is selected yet: the row stays left to right.
    const bool rightToLeft =
        Engine::Localization::SelectedLocale() != nullptr && LocalizationHelper::IsCurrentLanguageRTL();
    for (const auto& starRef : _rateUsStars) {
        if (RateUsStar* star = starRef.Get()) {
            star->Initialize();
            if (auto* rect = star->GetSceneObject().GetComponent<RectTransform>()) {
                // Set at every showing, because the language may have changed since the last one.
                rect->SetAnchoredPosition({StarX(star->staramount, rightToLeft), 0.0f});
            }
        }
    }
    if (_rateUsButton) {
        // Nothing can be submitted until SetChoosenStar enables the button.
        _rateUsButton->SetInteractable(false);
    }
    if (_rateUsSubmitButton) {
        _rateUsSubmitButton->Initialize();
    }
    // Not awaited, so the popup is usable while the request is still running.
    PrepareReviewObjectAsync().Forget();
}

// Updates only the stars between the old and the new choice. From 2 to 4, indices 2 and 3 are
// filled, which are stars 3 and 4; from 4 to 1, indices 1 to 3 are emptied, which are stars 2 to
// 4. Choosing the same number again changes no star.
void RateUsPopupController::SetChoosenStar(int staramount) {
    // Also makes the button usable again after a press whose review launch failed.
    if (_rateUsButton && !_rateUsButton->Interactable()) {
        _rateUsButton->SetInteractable(true);
    }
    // Gives null for an index outside the list, so a number larger than the number of stars is
    // harmless to the loops.
    const auto starAt = [this](int index) -> RateUsStar* {
        return index >= 0 && static_cast<size_t>(index) < _rateUsStars.size() ? _rateUsStars[index].Get()
                                                                              : nullptr;
    };
    if (staramount < _choosenStar) {
        for (int i = staramount; i < _choosenStar; ++i) {
            if (RateUsStar* star = starAt(i)) {
                star->DisableFillingStar();
            }
        }
    } else {
        for (int i = _choosenStar; i < staramount; ++i) {
            if (RateUsStar* star = starAt(i)) {
                star->EnableFillingStar();
            }
        }
    }
    _choosenStar = staramount;
    if (RateUsSubmitButton* submit = _rateUsSubmitButton.Get()) {
        submit->EnableButtonView();
        // The same limit decides in OnRateUsButtonPressedAsync whether a press leads to the
        // review, so green marks the ratings that do.
        if (staramount > HIGHEST_LOW_RATING) {
            submit->ChangeColorsToGreen();
        } else {
            submit->ChangeColorsToGray();
        }
    }
}

// Failures are logged and otherwise ignored: without ready information, a press opens the store
// page instead.
Engine::Task<> RateUsPopupController::PrepareReviewObjectAsync() {
    const Engine::Ref<RateUsPopupController> self(this);
    co_await Engine::NextFrame();
    if (!self) {
        co_return;
    }
    const Engine::ReviewRequest request = co_await Engine::ReviewFlow::RequestReviewFlowAsync();
    if (!self) {
        co_return;
    }
    if (request.error != Engine::ReviewErrorCode::NoError || !request.info) {
        // A request can report no error and still bring no information; that case is logged as
        // ErrorRequestingFlow.
        const Engine::ReviewErrorCode code = request.error != Engine::ReviewErrorCode::NoError
                                                 ? request.error
                                                 : Engine::ReviewErrorCode::ErrorRequestingFlow;
        Engine::Log::Error("PrepareReviewObject has error " + std::string(Engine::ReviewErrorCodeName(code)));
        co_return;
    }
    // Stored before the flag goes up, because LaunchFlowOperationAsync dereferences it without a
    // check.
    _playReviewInfo = request.info;
    isReviewReadyToLunch = true;
}

void RateUsPopupController::OnRateUsButtonPressed() {
    OnRateUsButtonPressedAsync().Forget();
}

Engine::Task<> RateUsPopupController::OnRateUsButtonPressedAsync() {
    const Engine::Ref<RateUsPopupController> self(this);
    // Stays false only when the review launch fails or the popup is gone; in the first case the
    // popup remains open for another try.
    bool close = false;
    try {
        if (_rateUsButton) {
            // Prevents a second submit while the save or the review is under way.
            _rateUsButton->SetInteractable(false);
        }
        // A low rating closes the popup with nothing saved and no review.
        if (_choosenStar <= HIGHEST_LOW_RATING) {
            close = true;
        } else {
            Economy::MonetizationSaveData& record = RequireMonetizationRecord();
            // The rating is saved before the review or store page opens, so it stays recorded even
            // if the launch then fails.
            co_await record.SaveAsync(
                [](Economy::MonetizationSaveDataContainer& data) { data.RateUs.IsGameRated = true; });
            if (!self) {
                co_return;
            }
            if (isReviewReadyToLunch) {
                close = co_await LaunchFlowOperationAsync();
            } else {
                Engine::UrlOpener::Open(std::string(STORE_PAGE_PREFIX) + Engine::Application::Identifier());
                close = true;
            }
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo(SCRIPT_NAME, "OnRateUsButtonPressed", error.what())
                .ToString());
        close = true;
    }
    // Closing happens after the handler because co_await is not allowed inside a catch block.
    if (close && self) {
        co_await ClosePopupAsync();
    }
}

// To be called only while isReviewReadyToLunch is true. Returns true when the popup should close,
// false when the launch failed or the popup no longer exists.
Engine::Task<bool> RateUsPopupController::LaunchFlowOperationAsync() {
    const Engine::Ref<RateUsPopupController> self(this);
    Engine::Log::Info("launchFlowOperationRoutine");
    // Copied out first, since the member is cleared before the launch is awaited.
    const Engine::ReviewInfo info = *_playReviewInfo;
    // The information serves one launch; a second press goes to the store page.
    _playReviewInfo.reset();
    isReviewReadyToLunch = false;
    const Engine::ReviewErrorCode result = co_await Engine::ReviewFlow::LaunchReviewFlowAsync(info);
    if (!self) {
        co_return false;
    }
    if (result != Engine::ReviewErrorCode::NoError) {
        Engine::Log::Error("review launch error: " + std::string(Engine::ReviewErrorCodeName(result)));
        co_return false;
    }
    Engine::Log::Info("finished");
    co_return true;
}

// Closes without saving a rating, even if stars are chosen.
void RateUsPopupController::OnCloseButtonPressed() {
    ClosePopupAsync().Forget();
}

// Leaves the navigation stack only after the hide has finished, and only if the popup outlived it.
Engine::Task<> RateUsPopupController::ClosePopupAsync() {
    const Engine::Ref<RateUsPopupController> self(this);
    co_await SetActivationStateAsync(false);
    if (self) {
        RemoveFromNavigationStack();
    }
}

}  // namespace Plumwick
