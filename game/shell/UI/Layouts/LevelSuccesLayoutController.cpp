/*
 * Builds the screen that ends a level and runs it from entrance to departure. BuildTemplate makes
 * the background, stars, end text and next button, and Awake attaches the button's handler. Init
 * adapts the screen to a finished or a skipped level, and PlayDisplayAnimationAsync fades the
 * button in after the base animation. A click on it clears the success flag, starts the next level
 * and hides the layout. The layout can be shown repeatedly, so Init and the entrance both set
 * their starting state afresh.
 */
#include "game/shell/UI/Layouts/LevelSuccesLayoutController.h"

#include <memory>

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "core/UI/ScalableButton.h"
#include "core/UIManager/ScreenTemplate.h"
#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/levels/framework/LevelEndText.h"
#include "game/levels/framework/LevelManager.h"

namespace Plumwick {
namespace {

using Engine::RectTransform;
using GameEvents::GameplayEvents;
using GameEvents::Gameplay::SoundEventContainer;

constexpr const char* TABLE = "GeneralStringTable";

// A star of the success burst that turns and breathes on its own while shown.
void AddStar(Engine::Transform& parent, const char* name, glm::vec2 position, float size,
             const Engine::Color& color, float period) {
    RectTransform& rect = ShellUi::Centred(name, parent, {size, size});
    rect.SetAnchoredPosition(position);
    Engine::Image& image = ShellUi::AddImage(rect, color, false);
    // Created on the first call and then shared by every star, which differ only in colour, size,
    // place and pace.
    static const std::shared_ptr<const Engine::Sprite> s_star =
        Engine::Sprite::Shape(Engine::SpriteShape::Star);
    image.SetSprite(s_star);
    AnimationTrigger& trigger = rect.GetSceneObject().AddComponent<AnimationTrigger>();
    // No reference to the trigger is kept, so it has to start by itself.
    trigger.autoPlayOnStart = true;
    TweenAnimationParams breathe;
    breathe.AnimationTypo = AnimationType::Scale;
    breathe.IsUniformScale = true;
    breathe.uniformValue = 1.25f;
    breathe.IsRelative = false;
    // The time for one direction. With 0.7, a star grows to 1.25 in 0.7 seconds and is back after
    // 1.4.
    breathe.Duration = period;
    breathe.EaseType = Engine::Ease::InOutSine;
    breathe.loops = -1;
    breathe.loopType = Engine::LoopType::Yoyo;
    trigger.animationParams.push_back(breathe);
}

}  // namespace

void LevelSuccesLayoutController::BuildTemplate(Engine::SceneObject& root) {
    Engine::Transform* canvas = nullptr;
    LevelSuccesLayoutController& layout = KerboStudio::Core::UI::BuildScreenRoot<LevelSuccesLayoutController>(
        root, Engine::DottedName<LevelSuccesLayoutController>(), canvas);
    Engine::Image& background = ShellUi::AddImage(ShellUi::Stretched("Background", *canvas),
                                                  Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, true);

    // One parent for all stars, so Init can show or hide them with a single call.
    RectTransform& animations = ShellUi::Stretched("SuccessAnimations", *canvas);
    // The five periods differ, from 0.6 to 1.0, so the stars do not pulse in step.
    AddStar(animations.GetTransform(), "StarA", {-330.0f, 560.0f}, 150.0f, ShellUi::Colors::COIN, 0.7f);
    AddStar(animations.GetTransform(), "StarB", {300.0f, 640.0f}, 110.0f, ShellUi::Colors::PRIMARY, 0.9f);
    AddStar(animations.GetTransform(), "StarC", {360.0f, 300.0f}, 90.0f, ShellUi::Colors::NEGATIVE, 0.6f);
    AddStar(animations.GetTransform(), "StarD", {-380.0f, 230.0f}, 100.0f, ShellUi::Colors::POSITIVE, 0.8f);
    AddStar(animations.GetTransform(), "StarE", {0.0f, 700.0f}, 200.0f, ShellUi::Colors::COIN, 1.0f);

    // On a canvas 1080 wide this leaves twice the margin free on the left and on the right.
    RectTransform& textRect =
        ShellUi::Centred("LevelEndText", *canvas, {1080.0f - 4.0f * ShellUi::Sizes::MARGIN, 520.0f});
    textRect.SetAnchoredPosition({0.0f, 80.0f});
    Engine::UIText& text = ShellUi::AddLabel(textRect, "", ShellUi::Sizes::TITLE, ShellUi::Colors::TEXT_DARK);
    text.SetFontStyle(Engine::FontStyle::Bold);
    text.SetAutoSize(true);
    text.SetFontSizeMin(ShellUi::Sizes::BODY);
    text.SetFontSizeMax(ShellUi::Sizes::TITLE);
    // The text is set by LevelEndText and not by a localized label, so the component that handles
    // the language's font is added here by hand.
    textRect.GetSceneObject()
        .AddComponent<KerboStudio::LocalizationExtensions::FontLocalizer>()
        .fontMapSource = KerboStudio::LocalizationExtensions::FontLocalizer::FontMapSource::Shared;
    LevelEndText& endText = textRect.GetSceneObject().AddComponent<LevelEndText>();
    endText.text = &text;

    RectTransform& next = ShellUi::Anchored("NextLevelButton", *canvas, {0.5f, 0.0f}, {0.0f, 260.0f},
                                            {640.0f, ShellUi::Sizes::BUTTON_HEIGHT + 30.0f});
    // Fades the button's image and label together through one alpha value.
    Engine::CanvasGroup& group = next.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    ScalableButton& nextButton = ShellUi::AddLocalizedButton(next, ShellUi::Colors::POSITIVE, TABLE,
                                                             "Screens_NextLevel", ShellUi::Sizes::TITLE);
    // Depends on AddLocalizedButton naming its text child "Label", as the result is used without a
    // test.
    next.GetTransform().Find("Label")->GetSceneObject().GetComponent<Engine::UIText>()->SetFontStyle(
        Engine::FontStyle::Bold);

    layout._nextLevelButton = &nextButton;
    layout._levelEndText = &endText;
    layout._levelSuccessAnimations = &animations.GetSceneObject();
    layout._nextLevelButtonCanvasGroup = &group;
    layout._backgroundImage = &background;
}

// Attached once here and not on each showing, so repeated use of the layout does not stack up
// handlers.
void LevelSuccesLayoutController::Awake() {
    if (Engine::Button* button = _nextLevelButton.Get()) {
        button->onClick.AddListener(this, &LevelSuccesLayoutController::NextLevelButtonClicked);
    }
}

// Only the skip flag has an effect; the two reward arguments are ignored. A missing text or star
// group is passed over without stopping the rest.
void LevelSuccesLayoutController::Init(bool isLevelSkipped, bool /*isLevelEndRewarded*/,
                                       int32_t /*rewardCoinAmount*/) {
    if (LevelEndText* endText = _levelEndText.Get()) {
        endText->Initialize(isLevelSkipped);
    }
    if (Engine::SceneObject* animations = _levelSuccessAnimations.Get()) {
        // Set in both directions, so the stars return when a finished level follows a skipped one.
        animations->SetActive(!isLevelSkipped);
    }
    // The firework sound belongs to the stars, so a skipped level gets neither.
    if (!isLevelSkipped) {
        GameplayEvents::Raise(SoundEventContainer::FireworkAnimationStartedEvent{});
    }
}

// Takes effect at once, with no closing animation.
void LevelSuccesLayoutController::HideLayout() {
    GetSceneObject().SetActive(false);
}

// Waits for the base animation before touching the button. The references are read after that
// wait, because the objects may have gone in the meantime; if either is missing, the fades are
// left out.
Engine::Task<> LevelSuccesLayoutController::PlayDisplayAnimationAsync() {
    Engine::Task<> baseAnimation = LayoutControllerBase::PlayDisplayAnimationAsync();
    co_await baseAnimation;
    Engine::Image* background = _backgroundImage.Get();
    Engine::CanvasGroup* buttonGroup = _nextLevelButtonCanvasGroup.Get();
    if (background == nullptr || buttonGroup == nullptr) {
        co_return;
    }
    background->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    // The previous showing left the alpha at 1. Without this reset the fade would have nothing to
    // change and the button would be there from the start.
    buttonGroup->SetAlpha(0.0f);
    // The steps run one after the other, so the button is fully visible after the sum of the three
    // durations.
    const Engine::Sequence entrance =
        Engine::Tweens::CreateSequence()
            .Append(Engine::UiTweens::Fade(*background, 1.0f, BACKGROUND_FADE_SECONDS)
                        .SetEase(Engine::Ease::OutQuad))
            .AppendInterval(BUTTON_DELAY_SECONDS)
            .Append(Engine::UiTweens::Fade(*buttonGroup, 1.0f, BUTTON_FADE_SECONDS)
                        .SetEase(Engine::Ease::OutQuad));
    // The returned task ends only with the whole sequence, so whoever awaits it continues once the
    // button has faded in.
    Engine::Task<> playing = entrance.WaitForCompletionAsync();
    co_await playing;
}

void LevelSuccesLayoutController::NextLevelButtonClicked() {
    // A static call made before the manager is looked up, so the flag is cleared even when there
    // is no manager.
    Levels::LevelManager::SetSuccessScreenOpen(false);
    GameServices* services = GameServices::Instance();
    if (Levels::LevelManager* levelManager = services != nullptr ? services->LevelManager() : nullptr) {
        // Not awaited, so the layout is hidden right after the start is requested and not when the
        // next level is ready.
        levelManager->StartNextLevelAsync().Forget();
    } else {
        Engine::Log::Error("LevelSuccesLayoutController: no level manager to start the next level");
    }
    // Runs on both paths, so the screen closes even if no level could be started.
    HideLayout();
}

}  // namespace Plumwick
