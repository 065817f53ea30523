/*
 * Registers prefab builders for the offer popups' screens and for the templates shown inside them.
 * Apart from the countdown, a screen builder lays out a backdrop and an empty container, then
 * lists template keys as the providers of its popup's slot; the template builders registered under
 * those same keys make the cards. The key arrays tie both halves together: providers are added in
 * array order, and Register works out a template's variant from its key's index. Each builder
 * hangs its parts on the root it is given and stores pointers to them in the popup or view
 * component.
 */
#include "content/offers/OfferPopups.h"

#include <string>

#include "content/economy/ShopPanel.h"
#include "core/Animations/AnimationTrigger.h"
#include "core/UI/ScalableButton.h"
#include "core/UIManager/PanelAnimController.h"
#include "core/UIManager/ScreenTemplate.h"
#include "engine/content/Addressables.h"
#include "engine/content/LocalizedString.h"
#include "engine/log/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIText.h"
#include "game/common/UI/ShellUi.h"
#include "game/common/UI/UIControllerID.h"
#include "game/economy/IAPCell.h"
#include "game/economy/OfferSwipeDismiss.h"
#include "game/offers/FlashPackCountdownUI.h"
#include "game/offers/MilestoneOfferCountdownUI.h"
#include "game/offers/Popups/FailOfferCountdownPopupController.h"
#include "game/offers/Popups/FailOfferPopupController.h"
#include "game/offers/Popups/FailOfferView.h"
#include "game/offers/Popups/FlashPackOfferPopupController.h"
#include "game/offers/Popups/LevelEndOfferPopupController.h"
#include "game/offers/Popups/LevelEndOfferView.h"
#include "game/offers/Popups/MilestoneOfferPopupController.h"
#include "game/offers/Popups/MilestoneOfferView.h"
#include "game/purchase/IAPButtonHandler.h"
#include "game/shell/UI/GameUIBuilder.h"

namespace Plumwick::Content {
namespace {

using Engine::RectTransform;
using Engine::SceneObject;
namespace Colors = ShellUi::Colors;
namespace Sizes = ShellUi::Sizes;

constexpr const char* TABLE = OfferPopups::TABLE;
// The height of a card is a fixed budget shared by header, icon, body, timer and product row,
// which are placed by constants from its top or its foot. Changing one size means checking the
// sums of each layout that uses it.
constexpr glm::vec2 CENTRE_CARD{920.0f, 1000.0f};
constexpr glm::vec2 BOTTOM_CARD{1000.0f, 700.0f};
constexpr glm::vec2 BANNER_CARD{1000.0f, 600.0f};
constexpr float BOTTOM_GAP = 60.0f;
constexpr float HEADER = 170.0f;
// Together with CELL_INSET this reserves the lowest 40 + 190 = 230 units of a card for the product
// row.
constexpr float CELL_HEIGHT = 190.0f;
constexpr float CELL_INSET = 40.0f;
constexpr float ICON = 200.0f;
constexpr const char* LIGHTNING = "\xE2\x9A\xA1";
constexpr const char* STAR = "\xE2\x98\x85";
constexpr const char* SKIP = "\xC2\xBB";

// The check for an existing key makes a repeated Register harmless. It also means that a prefab
// already registered under the key stays, and the builder passed here is dropped.
void RegisterOnce(const std::string& key, Engine::PrefabBuilder builder) {
    if (!Engine::Addressables::Exists(key)) {
        Engine::Addressables::RegisterPrefab(key, std::move(builder));
    }
}

// Appends one addressed provider per key, in array order. The order matters because the popups
// pick a template by index, and a second call on the same slot would add the keys again.
template <size_t N>
void AddProviders(OfferTemplateSlot& slot, const std::array<const char*, N>& keys) {
    for (const char* key : keys) {
        OfferTemplateSlot::Provider provider;
        provider.SetAssetSource(OfferTemplateSlot::Provider::AssetSource::AddressedContent);
        provider.SetAssetReference(key);
        slot.providers.push_back(provider);
    }
}

// A press area with no press effect.
Engine::Button& PressArea(RectTransform& rect, const Engine::Color& color) {
    // The colour counts only when the object has no image yet. The backdrop and the welcome card
    // already carry theirs, so they gain just the button, while the clear cancel area gets its
    // image here.
    if (rect.GetSceneObject().GetComponent<Engine::Image>() == nullptr) {
        ShellUi::AddImage(rect, color, true);
    }
    Engine::Button& button = rect.GetSceneObject().AddComponent<Engine::Button>();
    button.transition = Engine::SelectableTransition::None;
    return button;
}

// An offer popup's screen: the backdrop (its disabler) and the parent of the chosen template.
template <class T>
T& BuildOfferScreen(SceneObject& root, Engine::Image*& backdrop, Engine::Transform*& container) {
    // BuildScreenRoot fills this in, so it has to run before anything is parented to the canvas.
    // The backdrop and container go back through the reference parameters because each popup type
    // stores them in fields of its own.
    Engine::Transform* canvas = nullptr;
    T& popup = KerboStudio::Core::UI::BuildScreenRoot<T>(root, Engine::DottedName<T>(), canvas);
    backdrop = &ShellUi::AddImage(ShellUi::Stretched("Backdrop", *canvas), Colors::BACKDROP, true);
    popup.SetDisabler(backdrop);
    container = &ShellUi::Stretched("OfferContainer", *canvas).GetTransform();
    return popup;
}

// Adds a one-step scale animation and returns its trigger for the caller to store. With `from`
// set, the step starts at `scale` and ends at the object's own size, overshooting a little through
// OutBack; otherwise it runs from the current size to `scale`. So 0.85 with `from` makes a card
// grow into place, and 0.8 without it makes the card shrink away.
AnimationTrigger& ScaleTrigger(SceneObject& target, float scale, float duration, bool from) {
    AnimationTrigger& trigger = target.AddComponent<AnimationTrigger>();
    TweenAnimationParams step;
    step.AnimationTypo = AnimationType::Scale;
    step.Duration = duration;
    step.EaseType = from ? Engine::Ease::OutBack : Engine::Ease::InQuad;
    step.IsRelative = false;
    step.IsUniformScale = true;
    step.uniformValue = scale;
    step.IsFrom = from;
    trigger.animationParams.push_back(step);
    return trigger;
}

// Stretching the root over its parent lets the views anchor their cards to the screen's centre or
// foot, since the container is itself stretched over the canvas. The flash-pack cards skip this
// helper because their root is the card and has a fixed size.
RectTransform& TemplateRoot(SceneObject& root, const std::string& name) {
    root.SetName(name);
    RectTransform& rect = root.AddComponent<RectTransform>();
    rect.StretchOverParent();
    return rect;
}

// The width comes from the card's size delta, so the card must have a fixed size and not be
// stretched. The height is fixed too, and auto-sizing between SMALL - 4 and BODY lets a longer
// translation shrink to fit.
Engine::UIText& Body(RectTransform& card, const char* key, float top, float height) {
    RectTransform& rect = ShellUi::Anchored("Body", card.GetTransform(), {0.5f, 1.0f}, {0.0f, -top},
                                            {card.SizeDelta().x - 2.0f * Sizes::MARGIN, height});
    Engine::UIText& text = ShellUi::AddLocalizedLabel(rect, TABLE, key, Sizes::BODY, Colors::TEXT_DARK);
    text.SetAutoSize(true);
    text.SetFontSizeMin(Sizes::SMALL - 4.0f);
    text.SetFontSizeMax(Sizes::BODY);
    return text;
}

// Draws a text glyph over a tinted circle. `top` is the distance below the card's upper edge: at
// HEADER + 30 the icon covers 200 to 400, and callers place the body below that.
void Icon(RectTransform& card, const char* glyph, const Engine::Color& color, float top) {
    RectTransform& icon =
        ShellUi::Anchored("Icon", card.GetTransform(), {0.5f, 1.0f}, {0.0f, -top}, {ICON, ICON});
    ShellUi::AddImage(icon, color, false).SetSprite(ShellUi::CircleSprite());
    Engine::UIText& label =
        ShellUi::AddLabel(ShellUi::Stretched("Glyph", icon.GetTransform()), glyph, Sizes::TITLE + 30.0f);
    label.SetFontStyle(Engine::FontStyle::Bold);
}

// The offer's card with its header: the localized title and the close button.
struct Card final {
    // Both pointers refer to objects in the scene tree. The struct owns neither and only carries
    // them from BuildCard to the view being wired.
    RectTransform* rect = nullptr;
    ScalableButton* close = nullptr;
};

// With `bottom` the card stands BOTTOM_GAP above its parent's foot, otherwise it sits in the
// parent's centre. The title stays on one line and shrinks from HEADING to SMALL when a
// translation is long.
Card BuildCard(Engine::Transform& parent, const char* name, bool bottom, glm::vec2 size,
               const char* titleKey) {
    Card card;
    card.rect = bottom ? &ShellUi::Anchored(name, parent, {0.5f, 0.0f}, {0.0f, BOTTOM_GAP}, size)
                       : &ShellUi::Centred(name, parent, size);
    ShellUi::AddRoundedImage(*card.rect, Colors::CARD, true);
    const ShellUi::CardHeader header = ShellUi::AddCardHeader(*card.rect, TABLE, titleKey);
    header.title->SetWordWrap(false);
    header.title->SetAutoSize(true);
    header.title->SetFontSizeMin(Sizes::SMALL);
    header.title->SetFontSizeMax(Sizes::HEADING);
    card.close = header.closeButton;
    return card;
}

// The product row at the card's foot; its price button buys the product.
IAPCell& CellRow(RectTransform& card, const char* shortName, const char* ribbonKey) {
    // The row's width follows the card: 920 - 2 * 40 = 840 for a centred card and 1000 - 80 = 920
    // for a bottom one. A null ribbonKey means no ribbon.
    RectTransform& row = ShellUi::Anchored("OfferCell", card.GetTransform(), {0.5f, 0.0f}, {0.0f, CELL_INSET},
                                           {card.SizeDelta().x - 2.0f * CELL_INSET, CELL_HEIGHT});
    return ShopPanel::BuildOfferCell(row, shortName, ribbonKey);
}

// Finds the button through the cell's purchase handler, on whose object it sits. The result is
// null when the cell has no handler or that object has no button, and callers store it as it is.
Engine::Button* PriceButton(const IAPCell& cell) {
    const auto* handler = cell.iapButtonHandler.Get();
    return handler != nullptr ? handler->GetSceneObject().GetComponent<Engine::Button>() : nullptr;
}

// "Ends in" and the time left in the window, above the product row.
Engine::UIText& TimerRow(RectTransform& card, float bottom) {
    // `bottom` is the distance from the card's foot. Callers pass 40 + 190 + 40 = 270, which
    // leaves 40 units between the product row and the timer.
    RectTransform& row =
        ShellUi::Anchored("Timer", card.GetTransform(), {0.5f, 0.0f}, {0.0f, bottom}, {600.0f, 80.0f});
    ShellUi::AddRoundedImage(row, Colors::TEXT_DARK, false);
    RectTransform& caption =
        ShellUi::Anchored("Caption", row.GetTransform(), {0.0f, 0.5f}, {24.0f, 0.0f}, {260.0f, 70.0f});
    Engine::UIText& captionText =
        ShellUi::AddLocalizedLabel(caption, TABLE, "Offer_EndsIn", Sizes::SMALL, Colors::COIN);
    captionText.SetWordWrap(false);
    captionText.SetAutoSize(true);
    captionText.SetFontSizeMin(Sizes::SMALL - 12.0f);
    captionText.SetFontSizeMax(Sizes::SMALL);
    RectTransform& time =
        ShellUi::Anchored("Time", row.GetTransform(), {1.0f, 0.5f}, {-24.0f, 0.0f}, {300.0f, 70.0f});
    // The label starts empty. The caller adds a countdown component to this label's object and
    // points its timerText here.
    Engine::UIText& timeText = ShellUi::AddLabel(time, "", Sizes::BODY, Colors::TEXT_LIGHT);
    timeText.SetFontStyle(Engine::FontStyle::Bold);
    timeText.SetWordWrap(false);
    return timeText;
}

// The fail offer's views: a card to swipe up, centred over a dimmed level (popup) or at the
// screen's foot over the level in play (banner).
void BuildFailOfferView(SceneObject& root, const char* name, bool freeHint, bool banner) {
    RectTransform& rootRect = TemplateRoot(root, name);
    FailOfferView& view = root.AddComponent<FailOfferView>();
    const glm::vec2 size = banner ? BANNER_CARD : CENTRE_CARD;
    // The swipe area, not the card, decides where the view stands on the screen. It has exactly
    // the card's size, so the card fills it at rest.
    RectTransform& swipeArea = banner ? ShellUi::Anchored("SwipeArea", rootRect.GetTransform(), {0.5f, 0.0f},
                                                          {0.0f, BOTTOM_GAP}, size)
                                      : ShellUi::Centred("SwipeArea", rootRect.GetTransform(), size);
    ShellUi::AddImage(swipeArea, Colors::CLEAR, true);
    // `bottom` is false even for the banner, because the swipe area already stands above the
    // screen's foot. Passing `banner` here would apply BOTTOM_GAP twice and lift the card by 60
    // within its area.
    const Card card = BuildCard(swipeArea.GetTransform(), "Card", false, size, "Offer_FailTitle");
    // The card is the scroll content, so a drag moves the card itself. Movement is vertical only,
    // and without inertia the card does not glide on after release. OfferSwipeDismiss shares this
    // object with the scroll rect.
    Engine::ScrollRect& scroll = swipeArea.GetSceneObject().AddComponent<Engine::ScrollRect>();
    scroll.content = card.rect;
    scroll.viewport = &swipeArea;
    scroll.horizontal = false;
    scroll.inertia = false;
    view.offerSwipeDismiss = &swipeArea.GetSceneObject().AddComponent<Economy::OfferSwipeDismiss>();
    view.closeButton = card.close;

    // `top` runs down the card. In the popup the icon covers 200 to 400 and the body 430 to 650,
    // above a product row that starts at 1000 - 230 = 770. The banner has no icon, so its body
    // covers 200 to 350 and the row starts at 600 - 230 = 370, only 20 units below.
    float top = HEADER + 30.0f;
    if (!banner) {
        Icon(*card.rect, freeHint ? "?" : SKIP, freeHint ? Colors::COIN : Colors::PRIMARY, top);
        top += ICON + 30.0f;
    }
    Body(*card.rect, freeHint ? "Offer_FailHintBody" : "Offer_FailSkipBody", top, banner ? 150.0f : 220.0f);
    IAPCell& cell = CellRow(*card.rect, freeHint ? "pack2" : "pack3",
                            freeHint ? "Offer_FailHintRibbon" : "Offer_FailSkipRibbon");
    view.activeIAPCell = &cell;
    // One press both claims the offer and buys its product.
    view.claimButton = PriceButton(cell);
    // Both triggers sit on the card's object, so a lookup by component type could not tell them
    // apart. The view has to keep these two pointers.
    view.openAnimationTrigger = &ScaleTrigger(card.rect->GetSceneObject(), 0.85f, 0.25f, true);
    view.closeAnimationTrigger = &ScaleTrigger(card.rect->GetSceneObject(), 0.8f, 0.15f, false);
}

void BuildFailOfferScreen(SceneObject& root) {
    Engine::Image* backdrop = nullptr;
    Engine::Transform* container = nullptr;
    FailOfferPopupController& popup = BuildOfferScreen<FailOfferPopupController>(root, backdrop, container);
    // BuildOfferScreen has already given the backdrop its image, so this only adds the button that
    // makes a press outside the card cancel the offer.
    popup.cancelTrigger =
        &PressArea(*backdrop->GetSceneObject().GetComponent<RectTransform>(), Colors::BACKDROP);
    // The popup refers to the backdrop in two ways: the image through SetDisabler in
    // BuildOfferScreen, and here its scene object.
    popup.diasbler = &backdrop->GetSceneObject();
    popup.offers.container = container;
    AddProviders(popup.offers, OfferPopups::FAIL_OFFER_KEYS);
}

// A pill near the top that leaves the level in view.
void BuildFailOfferCountdownScreen(SceneObject& root) {
    // This screen has no backdrop, container or providers: the pill is built straight onto the
    // canvas, with no template to choose.
    Engine::Transform* canvas = nullptr;
    FailOfferCountdownPopupController& popup =
        KerboStudio::Core::UI::BuildScreenRoot<FailOfferCountdownPopupController>(
            root, Engine::DottedName<FailOfferCountdownPopupController>(), canvas);
    RectTransform& pill = ShellUi::Anchored("Pill", *canvas, {0.5f, 1.0f}, {0.0f, -320.0f}, {820.0f, 150.0f});
    ShellUi::AddRoundedImage(pill, Colors::CARD_HEADER, false);
    RectTransform& textRect = ShellUi::Stretched("CountdownText", pill.GetTransform());
    // The insets leave the text 820 - 2 * 30 = 760 units of the pill's width.
    textRect.SetOffsetMin({30.0f, 0.0f});
    textRect.SetOffsetMax({-30.0f, 0.0f});
    // The text is not tied to a string key here. The popup gets the label and the
    // Offer_FailCountdown string separately, and the font localizer is added by hand because
    // AddLocalizedLabel is not used.
    Engine::UIText& text = ShellUi::AddLabel(textRect, "", Sizes::HEADING, Colors::TEXT_LIGHT);
    text.SetFontStyle(Engine::FontStyle::Bold);
    text.SetWordWrap(false);
    text.SetAutoSize(true);
    text.SetFontSizeMin(Sizes::SMALL);
    text.SetFontSizeMax(Sizes::HEADING);
    ShellUi::AddFontLocalizer(text);
    popup.countdownText = &text;
    popup.countdownLocalizedText = Engine::LocalizedString(TABLE, "Offer_FailCountdown");
    // The show and hide animation gets the whole pill, while the scale trigger below sits on the
    // text alone, so the two act on different objects. The text starts at 1.2 and settles to its
    // own size.
    popup.SetDisplayStateChangeAnimContainer(&pill.GetTransform());
    popup.showAnimationTrigger = &ScaleTrigger(text.GetSceneObject(), 1.2f, 0.3f, true);
}

// A flash-pack card: the two paid packs sell through their product row; the welcome pack is claimed
// by a press anywhere on it.
void BuildFlashPackCard(SceneObject& root, const char* name, int variation) {
    // `variation` is the index of the card's key in FLASH_PACK_KEYS, so the order of that array
    // decides which card becomes the welcome pack.
    const bool welcome = variation == FlashPackOfferPopupController::WELCOME_PACK_VARIATION;
    root.SetName(name);
    RectTransform& card = root.AddComponent<RectTransform>();
    card.SetSizeDelta(CENTRE_CARD);
    ShellUi::AddRoundedImage(card, Colors::CARD, true);
    const ShellUi::CardHeader header =
        ShellUi::AddCardHeader(card, TABLE, welcome ? "Offer_WelcomeTitle" : "Offer_FlashTitle");
    header.title->SetWordWrap(false);
    header.title->SetAutoSize(true);
    header.title->SetFontSizeMin(Sizes::SMALL);
    header.title->SetFontSizeMax(Sizes::HEADING);
    // From the top of the 1000-unit card, the icon covers 200 to 400 and the body 420 to 580. The
    // timer starts 270 above the foot and is 80 high, so it covers 650 to 730, just above the
    // product row at 770.
    Icon(card, welcome ? "?" : LIGHTNING, Colors::COIN, HEADER + 30.0f);
    Body(card, welcome ? "Offer_WelcomeBody" : "Offer_FlashBody", HEADER + ICON + 50.0f, 160.0f);
    Engine::UIText& time = TimerRow(card, CELL_INSET + CELL_HEIGHT + 40.0f);
    time.GetSceneObject().AddComponent<Offers::FlashPackCountdownUI>().timerText = &time;
    if (welcome) {
        // The welcome pack has no product row, so its cell goes on the root and is given no
        // product here. The close button is still wired to it, as on the paid cards.
        IAPCell& cell = root.AddComponent<IAPCell>();
        cell._cancelButton = header.closeButton;
        // The root gets the button, which makes the whole card the press target. The claim label
        // below is only a picture of a button and has no press handling of its own.
        PressArea(card, Colors::CARD);
        RectTransform& claim = ShellUi::Anchored("ClaimLabel", card.GetTransform(), {0.5f, 0.0f},
                                                 {0.0f, CELL_INSET}, {560.0f, Sizes::BUTTON_HEIGHT});
        ShellUi::AddRoundedImage(claim, Colors::POSITIVE, false);
        ShellUi::AddLocalizedLabel(ShellUi::Stretched("Label", claim.GetTransform()), TABLE, "Offer_Claim",
                                   Sizes::HEADING)
            .SetFontStyle(Engine::FontStyle::Bold);
        return;
    }
    // Variation 1 sells fpo2, and the other paid variation sells fpo. The welcome pack has already
    // returned above.
    IAPCell& cell = CellRow(card, variation == 1 ? "fpo2" : "fpo", "Shop_FlashPack");
    cell._cancelButton = header.closeButton;
}

void BuildFlashPackScreen(SceneObject& root) {
    Engine::Image* backdrop = nullptr;
    Engine::Transform* container = nullptr;
    FlashPackOfferPopupController& popup =
        BuildOfferScreen<FlashPackOfferPopupController>(root, backdrop, container);
    popup._cancelTrigger =
        &PressArea(*backdrop->GetSceneObject().GetComponent<RectTransform>(), Colors::BACKDROP);
    // The slot has a different field name from the other popups' `offers`, which is why this
    // screen does not go through BuildEndOfferScreen.
    popup._iapCellVariations.container = container;
    AddProviders(popup._iapCellVariations, OfferPopups::FLASH_PACK_KEYS);
}

// What a level-end or milestone view is built of: a clear cancel area over the screen, the card
// (centred or at the foot) and its product row.
struct EndOfferParts final {
    // These are borrowed pointers into the scene tree, handed to the view builder for wiring. All
    // three are set once BuildEndOfferParts returns.
    Engine::Button* cancelArea = nullptr;
    Card card;
    IAPCell* cell = nullptr;
};

// Lays out what the level-end and milestone views share and leaves the wiring to the caller, since
// the view types differ. `coinProduct` is used only when `adsPack` is false; the ads pack sells
// removeadsbundle in both offers.
EndOfferParts BuildEndOfferParts(RectTransform& root, const char* titleKey, bool adsPack, bool bottom,
                                 const char* ribbonKey, const char* coinProduct) {
    EndOfferParts parts;
    parts.cancelArea = &PressArea(ShellUi::Stretched("CancelArea", root.GetTransform()), Colors::CLEAR);
    const glm::vec2 size = bottom ? BOTTOM_CARD : CENTRE_CARD;
    parts.card = BuildCard(root.GetTransform(), "Card", bottom, size, titleKey);
    // The layout at the foot leaves the level's end in view: no icon there.
    if (!bottom) {
        Icon(*parts.card.rect, adsPack ? "AD" : STAR, adsPack ? Colors::NEGATIVE : Colors::COIN,
             HEADER + 30.0f);
    }
    // At the foot the body covers 190 to 310 of a 700-unit card whose product row starts at 470.
    // The space between is what lets the milestone view fit its timer at 350 to 430. In the centre
    // the body covers 420 to 600, above a timer at 650.
    Body(*parts.card.rect, adsPack ? "Offer_AdsPackBody" : "Offer_CoinPackBody",
         bottom ? HEADER + 20.0f : HEADER + ICON + 50.0f, bottom ? 120.0f : 180.0f);
    parts.cell = &CellRow(*parts.card.rect, adsPack ? "removeadsbundle" : coinProduct, ribbonKey);
    return parts;
}

void BuildLevelEndView(SceneObject& root, const char* name, bool adsPack, bool bottom) {
    RectTransform& rootRect = TemplateRoot(root, name);
    LevelEndOfferView& view = root.AddComponent<LevelEndOfferView>();
    const EndOfferParts parts =
        BuildEndOfferParts(rootRect, "Offer_LevelEndTitle", adsPack, bottom, nullptr, "pack6");
    view.cancelTrigger = parts.cancelArea;
    view.closeButton = parts.card.close;
    view.claimButton = PriceButton(*parts.cell);
    // This view takes a list of cells where the other views take a single one; each template adds
    // exactly one.
    view.activeIAPCellList.emplace_back(parts.cell);
    view.showAnimationTrigger = &ScaleTrigger(parts.card.rect->GetSceneObject(), 0.85f, 0.25f, true);
    view.hideAnimationTrigger = &ScaleTrigger(parts.card.rect->GetSceneObject(), 0.8f, 0.15f, false);
}

void BuildMilestoneView(SceneObject& root, const char* name, bool adsPack, bool bottom) {
    RectTransform& rootRect = TemplateRoot(root, name);
    MilestoneOfferView& view = root.AddComponent<MilestoneOfferView>();
    const EndOfferParts parts =
        BuildEndOfferParts(rootRect, "Offer_MilestoneTitle", adsPack, bottom, "Shop_Milestone", "pack5");
    view.cancelTrigger = parts.cancelArea;
    view.closeButton = parts.card.close;
    view.claimButton = PriceButton(*parts.cell);
    view.activeIAPCell = parts.cell;
    // The milestone view is animated by a panel controller on its root, in place of the pair of
    // scale triggers that the level-end view puts on its card.
    view.panelAnimController = &root.AddComponent<::PanelAnimController>();
    // Placed 270 above the card's foot in both layouts, so BOTTOM_CARD must stay tall enough for
    // header, body, timer and row together.
    Engine::UIText& time = TimerRow(*parts.card.rect, CELL_INSET + CELL_HEIGHT + 40.0f);
    time.GetSceneObject().AddComponent<Offers::MilestoneOfferCountdownUI>().timerText = &time;
}

// Works for a popup type whose provider slot is named `offers`. No press area is put on the
// backdrop here, because each of these templates brings its own cancel area and hands it to its
// view.
template <class T>
void BuildEndOfferScreen(SceneObject& root, const std::array<const char*, 4>& keys) {
    Engine::Image* backdrop = nullptr;
    Engine::Transform* container = nullptr;
    T& popup = BuildOfferScreen<T>(root, backdrop, container);
    popup.offers.container = container;
    AddProviders(popup.offers, keys);
}

}  // namespace

void OfferPopups::Register() {
    RegisterOnce(GameUIBuilder::TemplateKey(UIControllerID::FailOfferCountdownPopup),
                 BuildFailOfferCountdownScreen);
    RegisterOnce(GameUIBuilder::TemplateKey(UIControllerID::FailOfferPopup), BuildFailOfferScreen);
    RegisterOnce(GameUIBuilder::TemplateKey(UIControllerID::FlashpackOfferPopup), BuildFlashPackScreen);
    // The level-end and milestone screens share one builder, so a lambda supplies the popup type
    // and the key list that goes with it.
    RegisterOnce(GameUIBuilder::TemplateKey(UIControllerID::LevelEndOfferPopup), [](SceneObject& root) {
        BuildEndOfferScreen<LevelEndOfferPopupController>(root, LEVEL_END_KEYS);
    });
    RegisterOnce(GameUIBuilder::TemplateKey(UIControllerID::MilestoneOfferPopup), [](SceneObject& root) {
        BuildEndOfferScreen<MilestoneOfferPopupController>(root, MILESTONE_KEYS);
    });
    for (size_t i = 0; i < FAIL_OFFER_KEYS.size(); ++i) {
        // FreeHint popup, FreeHint banner, FreeSkip popup, FreeSkip banner.
        const bool freeHint = i < 2;
        const bool banner = i % 2 == 1;
        // The key and flags are captured by value because the builder outlives the loop. The key
        // points to a string literal, so the pointer stays valid. Index 2, for instance, gives
        // freeHint false and banner false, matching FreeSkipPopup.
        RegisterOnce(FAIL_OFFER_KEYS[i], [key = FAIL_OFFER_KEYS[i], freeHint, banner](SceneObject& root) {
            BuildFailOfferView(root, key, freeHint, banner);
        });
    }
    for (size_t i = 0; i < FLASH_PACK_KEYS.size(); ++i) {
        const int variation = static_cast<int>(i);
        RegisterOnce(FLASH_PACK_KEYS[i], [key = FLASH_PACK_KEYS[i], variation](SceneObject& root) {
            BuildFlashPackCard(root, key, variation);
        });
    }
    for (size_t i = 0; i < LEVEL_END_KEYS.size(); ++i) {
        // AdsPack centre, AdsPack bottom, CoinPack centre, CoinPack bottom.
        const bool adsPack = i < 2;
        const bool bottom = i % 2 == 1;
        // Index 3 gives adsPack false and bottom true, matching CoinPackBottom. Reordering
        // LEVEL_END_KEYS without changing these tests would build the wrong card under a key.
        RegisterOnce(LEVEL_END_KEYS[i], [key = LEVEL_END_KEYS[i], adsPack, bottom](SceneObject& root) {
            BuildLevelEndView(root, key, adsPack, bottom);
        });
    }
    for (size_t i = 0; i < MILESTONE_KEYS.size(); ++i) {
        // AdsPack centre, CoinPack centre, AdsPack bottom, CoinPack bottom.
        const bool adsPack = i % 2 == 0;
        // The two tests are swapped compared with the level-end loop because this array groups by
        // position first. Index 1 is CoinPackCenter here but AdsPackBottom there, so the loops
        // cannot share one rule.
        const bool bottom = i >= 2;
        RegisterOnce(MILESTONE_KEYS[i], [key = MILESTONE_KEYS[i], adsPack, bottom](SceneObject& root) {
            BuildMilestoneView(root, key, adsPack, bottom);
        });
    }
}

}  // namespace Plumwick::Content
