/*
 * Builds the home screen's object tree and drives it while it is shown. BuildTemplate creates the
 * objects and leaves references to the live ones in the controller. OnUIEnterAsync uses them to
 * attach click handlers, start the pulse and request the level number, and OnUIExitAsync detaches
 * the handlers again. Play goes to the level manager, while the other three handlers share one
 * coroutine that requests a panel and shows it. The two prewarm functions repeat the sizes, styles
 * and texts of the template, so a change to a text there has to be made in both places.
 */
#include "game/shell/UI/Layouts/HomeLayoutController.h"

#include <exception>
#include <string>
#include <utility>

#include "core/Animations/AnimationTrigger.h"
#include "core/LocalizationExtensions/FontLocalizer.h"
#include "core/UI/ScalableButton.h"
#include "core/UIManager/ScreenTemplate.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/content/StringTable.h"
#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphPrewarm.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UiParticleEmitter.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/CoinAnimation.h"
#include "game/economy/CoinBurst.h"
#include "game/economy/CoinPanel.h"
#include "game/economy/RemoveAdsButtonController.h"
#include "game/economy/RemoveAdsOpenShopPanelButton.h"
#include "game/levels/framework/LevelManager.h"
#include "game/purchase/HideOnAdsRemoved.h"
#include "game/purchase/IAPButtonHandler.h"
#include "game/purchase/IapController.h"
#include "game/shell/UI/Layouts/DailyGiftButtonNotificationController.h"
#include "game/shell/UI/Panels/DailyGiftPanelController.h"
#include "game/shell/UI/Panels/LevelMenuPanelController.h"
#include "game/shell/UI/Panels/MainSettingsPanelController.h"
#include "game/shell/UI/ScreenRequests.h"

namespace Plumwick {
namespace {

using Engine::RectTransform;
using GameEvents::GameplayEvents;
using GameEvents::Gameplay::SoundEventContainer;

constexpr const char* TABLE = "GeneralStringTable";
constexpr float TITLE_SIZE = 150.0f;
// Text sizes the glyph warm-up shares with the template.
constexpr float ROUND_BUTTON_GLYPH_SIZE = 96.0f;
constexpr float SETTINGS_GLYPH_SIZE = 84.0f;
constexpr float PLAY_SIZE = 88.0f;
// Upper bound of the caption's auto-sizing. The lower bound is SMALL, so a long translation can
// shrink by 4 units at most.
constexpr float CAPTION_SIZE = ShellUi::Sizes::SMALL + 4.0f;
constexpr float COIN_AMOUNT_SIZE = ShellUi::Sizes::BODY + 4.0f;
// What the coin counter and the level label may show besides their texts.
constexpr const char* DIGITS = "0123456789";
constexpr float ROUND_BUTTON = 200.0f;
// OnUIEnterAsync looks the catalogue item up by this string, so it has to equal the id used in the
// catalogue.
constexpr const char* REMOVE_ADS_PRODUCT_ID = "com.kerbostudio.plumwick.removeads";
const Engine::Color COUNTER_BACKGROUND{0.0f, 0.0f, 0.0f, 0.35f};
const Engine::Color COIN_RIM{0.882f, 0.604f, 0.0f, 1.0f};

// The cue of the three buttons that open a panel, then the panel.
template <class T>
Engine::Task<> OpenPanelAsync(Engine::Task<T*> (UIManager::*request)(), std::string what) {
    // The click handlers drop the returned task, so nobody would receive an exception from it. It
    // is caught here and logged instead.
    try {
        // Raised before the request, so the tap is answered at once even if the panel takes time
        // to arrive or the request fails.
        GameplayEvents::Raise(SoundEventContainer::LevelSelectPanelOpenedEvent{});
        // The task is a named local and so lives in the coroutine frame until the await below is
        // over.
        Engine::Task<T*> pending = ScreenRequests::RequireScreenAsync(request, std::move(what));
        T* panel = co_await pending;
        panel->Show();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

// A round button with its caption under it; the button is returned.
ScalableButton& AddCaptionedRoundButton(Engine::Transform& parent, const std::string& name,
                                        glm::vec2 position, const Engine::Color& color,
                                        const std::string& glyph, const std::string& captionKey) {
    // The height of 300 holds the 200 high button at the top edge and the 90 high caption at the
    // bottom edge, which leaves 10 between them.
    RectTransform& group = ShellUi::Anchored(name, parent, {0.5f, 0.5f}, position, {320.0f, 300.0f});
    RectTransform& buttonRect = ShellUi::Anchored("Button", group.GetTransform(), {0.5f, 1.0f}, {0.0f, 0.0f},
                                                  {ROUND_BUTTON, ROUND_BUTTON});
    ScalableButton& button = ShellUi::AddIconButton(buttonRect, color, glyph, ROUND_BUTTON_GLYPH_SIZE);
    RectTransform& caption =
        ShellUi::Anchored("Caption", group.GetTransform(), {0.5f, 0.0f}, {0.0f, 0.0f}, {320.0f, 90.0f});
    Engine::UIText& label = ShellUi::AddLocalizedLabel(caption, TABLE, captionKey, CAPTION_SIZE);
    // A caption that is too wide at CAPTION_SIZE shrinks towards SMALL, so longer translations
    // still fit the 320 wide box.
    label.SetAutoSize(true);
    label.SetFontSizeMin(ShellUi::Sizes::SMALL);
    label.SetFontSizeMax(CAPTION_SIZE);
    return button;
}

}  // namespace

// The coin counter (a tap opens the full shop) and the remove-ads place beside the settings button.
void HomeLayoutController::BuildShopCorner(Engine::Transform& canvas, HomeLayoutController& home) {
    using ShellUi::Sizes::ICON_BUTTON;
    using ShellUi::Sizes::MARGIN;
    RectTransform& counter =
        ShellUi::Anchored("CoinCounter", canvas, {0.0f, 1.0f}, {MARGIN, -MARGIN - 10.0f}, {330.0f, 120.0f});
    ScalableButton& counterButton = ShellUi::AddButton(counter, COUNTER_BACKGROUND, "");
    // The coin is two circles, a rim of 96 and a centred face of 76, so the rim shows as a ring 10
    // wide all around.
    RectTransform& coin =
        ShellUi::Anchored("Coin", counter.GetTransform(), {0.0f, 0.5f}, {12.0f, 0.0f}, {96.0f, 96.0f});
    ShellUi::AddImage(coin, COIN_RIM, false).SetSprite(ShellUi::CircleSprite());
    ShellUi::AddImage(ShellUi::Centred("Face", coin.GetTransform(), {76.0f, 76.0f}), ShellUi::Colors::COIN,
                      false)
        .SetSprite(ShellUi::CircleSprite());
    // Between the coin and the plus, with a gap on either side; a long balance shrinks to fit.
    RectTransform& amount = ShellUi::Stretched("Amount", counter.GetTransform());
    // The coin covers 12 to 108 from the left, so starting at 118 leaves a gap of 10. The plus
    // covers the last 72 on the right, so ending 84 before the edge leaves 12. Of the counter's
    // 330, the number gets 330 - 118 - 84 = 128.
    amount.SetOffsetMin({118.0f, 0.0f});
    amount.SetOffsetMax({-84.0f, 0.0f});
    Engine::UIText& amountText = ShellUi::AddLabel(amount, "0", COIN_AMOUNT_SIZE);
    amountText.SetFontStyle(Engine::FontStyle::Bold);
    // Wrapping is off so that a long number shrinks on one line and does not break into two.
    amountText.SetWordWrap(false);
    amountText.SetAutoSize(true);
    amountText.SetFontSizeMin(ShellUi::Sizes::SMALL);
    amountText.SetFontSizeMax(COIN_AMOUNT_SIZE);
    RectTransform& plus =
        ShellUi::Anchored("Plus", counter.GetTransform(), {1.0f, 0.5f}, {-12.0f, 0.0f}, {60.0f, 60.0f});
    ShellUi::AddImage(plus, ShellUi::Colors::POSITIVE, false).SetSprite(ShellUi::CircleSprite());
    ShellUi::AddLabel(ShellUi::Stretched("Glyph", plus.GetTransform()), "+", ShellUi::Sizes::BODY)
        .SetFontStyle(Engine::FontStyle::Bold);
    // The counter's behaviour belongs to this component, which is handed the label and the button.
    // The home controller attaches no click handler of its own to it.
    CoinPanel& coinPanel = counter.GetSceneObject().AddComponent<CoinPanel>();
    coinPanel.coinAmountText = &amountText;
    coinPanel.panelButton = &counterButton;
    coinPanel.useSmoothCoinText = true;
    // A burst that waits for a reward; an emitter left as it comes streams specks over the coin.
    counter.GetSceneObject().AddComponent<CoinAnimation>().coinAnimation =
        &BuildCoinBurst(coin.GetTransform(), {96.0f, 96.0f});

    // Counted from the right edge, the settings button takes the margin and one ICON_BUTTON. The
    // further 24 is the gap between the two.
    RectTransform& place =
        ShellUi::Anchored("RemoveAds", canvas, {1.0f, 1.0f}, {-MARGIN - ICON_BUTTON - 24.0f, -MARGIN},
                          {ICON_BUTTON, ICON_BUTTON});
    // The two buttons below fill the same rectangle, so the choice between them is left to this
    // component. It gets their objects further down, once both exist.
    RemoveAdsButtonController& chooser = place.GetSceneObject().AddComponent<RemoveAdsButtonController>();
    RectTransform& openShop = ShellUi::Stretched("OpenShopButton", place.GetTransform());
    ScalableButton& openShopButton =
        ShellUi::AddIconButton(openShop, ShellUi::Colors::NEGATIVE, "AD", ShellUi::Sizes::BODY);
    openShop.GetSceneObject().AddComponent<RemoveAdsOpenShopPanelButton>().removeAdsOpenShopPanelButton =
        &openShopButton;
    RectTransform& buy = ShellUi::Stretched("PurchaseButton", place.GetTransform());
    ShellUi::AddIconButton(buy, ShellUi::Colors::NEGATIVE, "AD", ShellUi::Sizes::BODY);
    buy.GetSceneObject().AddComponent<KerboStudio::KerboLibs::InAppPurchaseSystem::IAPButtonHandler>();
    // Both alternatives get the same bar across their letters, so the place looks the same
    // whichever of them is shown.
    for (Engine::SceneObject* alternative : {&openShop.GetSceneObject(), &buy.GetSceneObject()}) {
        RectTransform& slash = ShellUi::Centred("Slash", alternative->GetTransform(), {120.0f, 10.0f});
        slash.GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(-35.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
        ShellUi::AddImage(slash, ShellUi::Colors::TEXT_LIGHT, false);
    }
    // Sits on the shared parent and not on one of the buttons, so it covers both alternatives.
    place.GetSceneObject().AddComponent<KerboStudio::KerboLibs::InAppPurchaseSystem::HideOnAdsRemoved>();
    chooser.removeAdsShopPanelButton = &openShop.GetSceneObject();
    chooser.removeAdsIAPButton = &buy.GetSceneObject();
    // Kept because the button has no catalogue item yet; OnUIEnterAsync supplies it.
    home._removeAdsPurchaseButton =
        buy.GetSceneObject().GetComponent<KerboStudio::KerboLibs::InAppPurchaseSystem::IAPButtonHandler>();
}

// Works from back to front: sky, bands and round shapes first, then the texts and buttons.
// BuildLayoutFrame fills the home pointer, which has to be set before BuildShopCorner and the
// assignments at the end use it.
void HomeLayoutController::BuildTemplate(Engine::SceneObject& root) {
    HomeLayoutController* home = nullptr;
    Engine::Transform& canvas =
        ShellUi::BuildLayoutFrame(root, Engine::DottedName<HomeLayoutController>(), home);

    // A lighter sky over the top half, and soft round shapes behind the title.
    RectTransform& sky = RectTransform::Create("Sky", &canvas);
    // The anchors cover the top 36 percent of the canvas at any screen height. Zero offsets keep
    // the edges exactly on the anchors.
    sky.SetAnchorMin({0.0f, 0.64f});
    sky.SetAnchorMax({1.0f, 1.0f});
    sky.SetOffsetMin({0.0f, 0.0f});
    sky.SetOffsetMax({0.0f, 0.0f});
    ShellUi::AddImage(sky, ShellUi::Colors::BACKGROUND_TOP, false);
    // Two thin bands soften the sky's lower edge.
    for (int band = 1; band <= 2; ++band) {
        // Share of the way from the sky colour to the background colour. Band 1 spans 0.615 to
        // 0.64 of the height with a share of 1/3, and band 2 spans 0.59 to 0.615 with 2/3, so the
        // bands touch the sky and each other without a gap.
        const float share = static_cast<float>(band) / 3.0f;
        RectTransform& fade = RectTransform::Create("SkyFade" + std::to_string(band), &canvas);
        fade.SetAnchorMin({0.0f, 0.64f - 0.025f * static_cast<float>(band)});
        fade.SetAnchorMax({1.0f, 0.64f - 0.025f * static_cast<float>(band - 1)});
        fade.SetOffsetMin({0.0f, 0.0f});
        fade.SetOffsetMax({0.0f, 0.0f});
        const Engine::Color& top = ShellUi::Colors::BACKGROUND_TOP;
        const Engine::Color& bottom = ShellUi::Colors::BACKGROUND;
        // Each channel is mixed linearly. A channel of 0.6 in the sky and 0.3 in the background
        // gives 0.5 in band 1 and 0.4 in band 2.
        ShellUi::AddImage(
            fade,
            Engine::Color{top.r + (bottom.r - top.r) * share, top.g + (bottom.g - top.g) * share,
                          top.b + (bottom.b - top.b) * share, 1.0f},
            false);
    }
    // Positions are offsets from the canvas centre and the size is a diameter. The low alpha
    // values let the background shine through the shapes.
    const struct {
        const char* name;
        glm::vec2 position;
        float size;
        Engine::Color color;
    } blobs[] = {
        {"BlobLeft", {-380.0f, 600.0f}, 420.0f, {0.408f, 0.333f, 0.780f, 0.35f}},
        {"BlobRight", {400.0f, 420.0f}, 300.0f, {1.0f, 0.757f, 0.027f, 0.25f}},
        {"BlobLow", {330.0f, -700.0f}, 360.0f, {0.259f, 0.522f, 0.961f, 0.18f}},
    };
    for (const auto& blob : blobs) {
        RectTransform& rect = ShellUi::Centred(blob.name, canvas, {blob.size, blob.size});
        rect.SetAnchoredPosition(blob.position);
        Engine::Image& image = ShellUi::AddImage(rect, blob.color, false);
        image.SetSprite(ShellUi::CircleSprite());
    }

    RectTransform& title =
        ShellUi::Anchored("Title", canvas, {0.5f, 1.0f}, {0.0f, -330.0f}, {980.0f, 220.0f});
    // A fixed text that is the same in every language, so its glyphs are queued by PrewarmGlyphs
    // and not by the localized pass.
    Engine::UIText& titleLabel =
        ShellUi::AddLabel(title, "Plumwick", TITLE_SIZE, ShellUi::Colors::TEXT_LIGHT);
    titleLabel.SetFontStyle(Engine::FontStyle::Bold);
    titleLabel.SetOutlineWidth(0.12f);
    titleLabel.SetOutlineColor(ShellUi::Colors::CARD_HEADER);
    RectTransform& tagline =
        ShellUi::Anchored("Tagline", canvas, {0.5f, 1.0f}, {0.0f, -540.0f}, {900.0f, 90.0f});
    ShellUi::AddLocalizedLabel(tagline, TABLE, "Screens_Tagline", ShellUi::Sizes::BODY,
                               ShellUi::Colors::COIN);

    // Play, with the level it starts; the pulse plays on a holder so the button's own press
    // scale stays its own.
    RectTransform& pulse = ShellUi::Centred("PlayPulse", canvas, {680.0f, 240.0f});
    pulse.SetAnchoredPosition({0.0f, -120.0f});
    AnimationTrigger& pulseTrigger = pulse.GetSceneObject().AddComponent<AnimationTrigger>();
    // Scales from the resting size to 1.05 in 0.8 seconds and back in another 0.8, without end.
    // The target is absolute, so the beats do not add up. OnUIEnterAsync starts it through
    // _animationTriggers.
    TweenAnimationParams beat;
    beat.AnimationTypo = AnimationType::Scale;
    beat.IsUniformScale = true;
    beat.uniformValue = 1.05f;
    beat.IsRelative = false;
    beat.Duration = 0.8f;
    beat.EaseType = Engine::Ease::InOutSine;
    beat.loops = -1;
    beat.loopType = Engine::LoopType::Yoyo;
    pulseTrigger.animationParams.push_back(beat);
    RectTransform& play = ShellUi::Stretched("PlayButton", pulse.GetTransform());
    ScalableButton& playButton =
        ShellUi::AddLocalizedButton(play, ShellUi::Colors::POSITIVE, TABLE, "Screens_Play", PLAY_SIZE);
    // Relies on AddLocalizedButton naming its text child "Label". The result is dereferenced at
    // once, so a renamed child would break the build of the screen here.
    RectTransform& playLabel =
        *play.GetTransform().Find("Label")->GetSceneObject().GetComponent<RectTransform>();
    // In the 240 high button this puts the caption between 80 and 230 above the bottom edge, which
    // leaves the lower part to the level line.
    playLabel.SetOffsetMin({24.0f, 80.0f});
    playLabel.SetOffsetMax({-24.0f, -10.0f});
    playLabel.GetSceneObject().GetComponent<Engine::UIText>()->SetFontStyle(Engine::FontStyle::Bold);
    RectTransform& levelRect = ShellUi::Stretched("LevelLabel", play.GetTransform());
    // Spans 18 to 90 above the button's bottom edge, since 240 - 150 = 90.
    levelRect.SetOffsetMin({24.0f, 18.0f});
    levelRect.SetOffsetMax({-24.0f, -150.0f});
    Engine::UIText& levelLabel =
        ShellUi::AddLocalizedLabel(levelRect, TABLE, "Screens_LevelNumber", ShellUi::Sizes::BODY);
    // The text needs a number to format before the real one is known. 1 stands in until
    // ShowLevelToPlayAsync has read the reached level, and stays if that read fails.
    if (Engine::LocalizeStringEvent* localizer = ShellUi::LabelLocalizer(levelLabel)) {
        localizer->StringReference().arguments = {Engine::FormatArgument(1)};
    }

    // The symbols are written as UTF-8 bytes. PrewarmGlyphs holds the same bytes, so a new symbol
    // has to be entered there too.
    ScalableButton& levelMenu = AddCaptionedRoundButton(
        canvas, "LevelMenu", {-200.0f, -520.0f}, ShellUi::Colors::PRIMARY, "\xE2\x96\xA6", "Screens_Levels");
    ScalableButton& dailyGift = AddCaptionedRoundButton(
        canvas, "DailyGift", {200.0f, -520.0f}, ShellUi::Colors::COIN, "\xE2\x98\x85", "Screens_DailyGift");
    // The returned button is the inner round one, so the notification is built on the circle and
    // not on the larger group with the caption.
    DailyGiftButtonNotificationController::BuildOn(*dailyGift.GetSceneObject().GetComponent<RectTransform>());

    RectTransform& settings = ShellUi::Anchored("SettingsButton", canvas, {1.0f, 1.0f},
                                                {-ShellUi::Sizes::MARGIN, -ShellUi::Sizes::MARGIN},
                                                {ShellUi::Sizes::ICON_BUTTON, ShellUi::Sizes::ICON_BUTTON});
    ScalableButton& settingsButton =
        ShellUi::AddIconButton(settings, ShellUi::Colors::NEUTRAL, "\xE2\x9A\x99", SETTINGS_GLYPH_SIZE);

    // Stores _removeAdsPurchaseButton itself; the remaining references follow below.
    BuildShopCorner(canvas, *home);

    home->_playButton = &playButton;
    home->_levelMenuButton = &levelMenu;
    home->_dailyGiftPanelOpenButton = &dailyGift;
    home->_mainSettingsPanelOpenButton = &settingsButton;
    // OnUIEnterAsync starts whatever is in this list, so a further animation that should begin on
    // entering only needs to be added here.
    home->_animationTriggers = {Engine::Ref<AnimationTrigger>(pulseTrigger)};
    home->_levelToPlayLabel = &levelLabel;
}

// Each entry has to match a text of the template in style and size. A mismatch raises no error:
// the wrong glyphs are made, and the right ones are left to the first frame. The template sets no
// font on these texts, hence the null.
void HomeLayoutController::PrewarmGlyphs() {
    using Engine::FontStyle;
    using Engine::GlyphPrewarm;
    using ShellUi::Sizes::BODY;
    // As BuildTemplate sets them; an auto-sized text is warmed at its largest size, where it fits.
    GlyphPrewarm::Add({nullptr, FontStyle::Bold, TITLE_SIZE, "Plumwick"});
    // The balance is not known in advance, so all ten digits are queued.
    GlyphPrewarm::Add({nullptr, FontStyle::Bold, COIN_AMOUNT_SIZE, DIGITS});
    GlyphPrewarm::Add({nullptr, FontStyle::Bold, BODY, "+!"});
    GlyphPrewarm::Add({nullptr, FontStyle::Normal, BODY, "AD"});
    GlyphPrewarm::Add({nullptr, FontStyle::Normal, ROUND_BUTTON_GLYPH_SIZE, "\xE2\x96\xA6\xE2\x98\x85"});
    GlyphPrewarm::Add({nullptr, FontStyle::Normal, SETTINGS_GLYPH_SIZE, "\xE2\x9A\x99"});
}

void HomeLayoutController::PrewarmLocalizedGlyphs() {
    using Engine::FontStyle;
    using Engine::GlyphPrewarm;
    using ShellUi::Sizes::BODY;
    const Engine::Locale* locale = Engine::Localization::SelectedLocale();
    const Engine::StringTable* table = Engine::Localization::GetTable(TABLE);
    // Without a selected language or a loaded table there is nothing to look up. The call then
    // queues nothing, and the glyphs are made when the labels are drawn.
    if (locale == nullptr || table == nullptr) {
        return;
    }
    // The localized labels take their language's font, right-to-left ones their shaped letters; keys
    // the language lacks are left to the frame that draws them, which also logs their fallback.
    const std::shared_ptr<Engine::Font> font = Engine::FontLibrary::ForLocale(locale->code);
    // Looks up one key and queues its text in the language's font. The extra characters are for
    // parts of the label that are filled in at run time and so are absent from the table.
    const auto localized = [&](const char* key, FontStyle style, float size, const std::string& extra) {
        const std::string* text = table->GetEntry(key);
        if (text == nullptr) {
            return;
        }
        using KerboStudio::LocalizationExtensions::FontLocalizer;
        // Right-to-left text is converted before it is queued, because the shaped letters are
        // different glyphs from the ones stored in the table.
        const std::string characters =
            locale->rightToLeft ? FontLocalizer::GetRightToLeftFixedText(*text) : *text;
        GlyphPrewarm::Add({font, style, size, characters + extra});
    };
    localized("Screens_Tagline", FontStyle::Normal, BODY, "");
    // The table holds only the pattern of this text. The level number is inserted later, so the
    // digits have to be added by hand.
    localized("Screens_LevelNumber", FontStyle::Normal, BODY, DIGITS);
    // Bold, because BuildTemplate sets that style on the play button's label after creating it.
    localized("Screens_Play", FontStyle::Bold, PLAY_SIZE, "");
    localized("Screens_Levels", FontStyle::Normal, CAPTION_SIZE, "");
    localized("Screens_DailyGift", FontStyle::Normal, CAPTION_SIZE, "");
}

// Starts the deactivation and returns without waiting for it, so a caller can't count on the
// layout being gone when this returns.
void HomeLayoutController::HideLayout() {
    SetActivationStateAsync(false).Forget();
}

// Runs to its end without suspending and returns a finished task, so entering does not wait for
// the level number, which arrives later from its own coroutine.
Engine::Task<> HomeLayoutController::OnUIEnterAsync() {
    ListenToClicks(_playClick, _playButton, &HomeLayoutController::OnPlayButtonClicked);
    ListenToClicks(_levelMenuClick, _levelMenuButton, &HomeLayoutController::OnLevelMenuButtonClicked);
    ListenToClicks(_mainSettingsClick, _mainSettingsPanelOpenButton,
                   &HomeLayoutController::OnMainSettingsButtonClicked);
    ListenToClicks(_dailyGiftClick, _dailyGiftPanelOpenButton,
                   &HomeLayoutController::OnDailyGiftButtonClicked);
    for (const Engine::Ref<AnimationTrigger>& trigger : _animationTriggers) {
        // A trigger whose object is gone is passed over, and the others still start.
        if (AnimationTrigger* live = trigger.Get()) {
            live->TriggerAnimation();
        }
    }
    // The direct remove-ads purchase sells the catalogue's product, known once the store has started.
    using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPButtonHandler;
    IAPButtonHandler* removeAds = _removeAdsPurchaseButton.Get();
    // Skipped once the button has an item, so later entries repeat the lookup only while it is
    // still missing.
    if (removeAds != nullptr && removeAds->IAPCatalogItemInfo() == nullptr) {
        removeAds->UpdateCatalogItemInfo(
            Kerbo::Purchase::Controller::IapController::Instance().FindCatalogItem(REMOVE_ADS_PRODUCT_ID));
    }
    // Read again on each entry, since the player may have reached a further level in the meantime.
    ShowLevelToPlayAsync(Engine::Ref<HomeLayoutController>(this)).Forget();
    return Engine::Task<>::CompletedTask();
}

// Resetting makes each subscription inactive, which is what lets ListenToClicks attach again on
// the next entry. The animation triggers are not touched here.
Engine::Task<> HomeLayoutController::OnUIExitAsync() {
    _playClick.Reset();
    _levelMenuClick.Reset();
    _mainSettingsClick.Reset();
    _dailyGiftClick.Reset();
    return Engine::Task<>::CompletedTask();
}

// The subscription's own state is the guard: a second listener on the same button would run the
// handler twice for one tap. If the button is missing, the subscription stays inactive and a later
// entry tries again.
void HomeLayoutController::ListenToClicks(Engine::RuntimeSubscription& click,
                                          const Engine::Ref<Engine::Button>& button,
                                          void (HomeLayoutController::*handler)()) {
    // Entering again without leaving keeps the one handler where it stands.
    Engine::Button* live = button.Get();
    if (live != nullptr && !click.IsActive()) {
        click = live->onClick.Listen(*this, handler);
    }
}

// Needs both the services and their level manager; if either is missing, the tap is logged and has
// no other effect.
void HomeLayoutController::OnPlayButtonClicked() {
    GameServices* services = GameServices::Instance();
    Levels::LevelManager* levelManager = services != nullptr ? services->LevelManager() : nullptr;
    if (levelManager == nullptr) {
        Engine::Log::Error("HomeLayoutController: no level manager to start the reached level");
        return;
    }
    // The manager works out the level itself. The number on the button is not passed along, so a
    // tap is valid even before that label has been filled.
    levelManager->StartLatestReachedLevel();
}

// Returns at once, as do the next two handlers. The panel appears when its request is done, and
// failures end in the log.
void HomeLayoutController::OnLevelMenuButtonClicked() {
    OpenPanelAsync(&UIManager::LevelMenuPanelController, "level menu").Forget();
}

void HomeLayoutController::OnMainSettingsButtonClicked() {
    OpenPanelAsync(&UIManager::MainSettingsPanelController, "main settings panel").Forget();
}

void HomeLayoutController::OnDailyGiftButtonClicked() {
    OpenPanelAsync(&UIManager::DailyGiftPanelController, "daily-gift panel").Forget();
}

// Static and given a Ref, because the home screen can be destroyed while the level is being read.
// The Ref is resolved only after the await, and a null result drops the number.
Engine::Task<> HomeLayoutController::ShowLevelToPlayAsync(Engine::Ref<HomeLayoutController> self) {
    try {
        GameServices* services = GameServices::Instance();
        Levels::LevelManager* levelManager = services != nullptr ? services->LevelManager() : nullptr;
        // With no manager to ask, the label keeps the number from the template.
        if (levelManager == nullptr) {
            co_return;
        }
        Engine::Task<int32_t> reading = levelManager->GetReachedLevelNoAsync();
        const int32_t reached = co_await reading;
        HomeLayoutController* home = self.Get();
        Engine::UIText* label = home != nullptr ? home->_levelToPlayLabel.Get() : nullptr;
        if (Engine::LocalizeStringEvent* localizer =
                label != nullptr ? ShellUi::LabelLocalizer(*label) : nullptr) {
            // Only the argument changes, so the text stays in the current language. The refresh
            // then formats it anew: a reached level of 12 replaces the 1 set by the template.
            localizer->StringReference().arguments = {Engine::FormatArgument(reached)};
            localizer->RefreshString();
        }
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
    }
}

}  // namespace Plumwick
