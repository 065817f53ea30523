/*
 * Builds the shop's object tree in code and registers it, with the offer cells, as prefabs under
 * addressable keys. Register ties each key to a builder; the panel itself only stores the keys of
 * its flash and milestone offers, so those cells stay separate templates. Panel rows and offer
 * templates go through the same cell builder, which looks the product up in the shared catalogue
 * and picks icon, texts and badge from what it grants. The builders also hand the finished parts
 * to the panel controller, the cells and the button handlers, which hold them as fields.
 */
#include "content/economy/ShopPanel.h"

#include <memory>
#include <string>

#include "content/economy/IapCatalog.h"
#include "core/Animations/AnimationTrigger.h"
#include "core/UI/ScalableButton.h"
#include "core/UIManager/PanelAnimController.h"
#include "engine/content/Addressables.h"
#include "engine/log/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIText.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/common/UI/ShellUi.h"
#include "game/common/UI/UIControllerID.h"
#include "game/economy/IAPCell.h"
#include "game/economy/RewardedAdButton.h"
#include "game/purchase/IAPButtonHandler.h"
#include "game/purchase/IAPCatalogItems.h"
#include "game/shell/UI/GameUIBuilder.h"
#include "game/shell/UI/Panels/IAPPanelController.h"

namespace Plumwick::Content {
namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPButtonHandler;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItemID;
namespace Colors = ShellUi::Colors;
namespace Sizes = ShellUi::Sizes;

constexpr const char* TABLE = ShopPanel::TABLE;
// Must equal the prefix used by the catalogue; otherwise the lookup in Item finds nothing and
// returns null.
constexpr const char* PREFIX = "com.kerbostudio.plumwick.";
constexpr glm::vec2 CARD_SIZE{960.0f, 1300.0f};
constexpr float HEADER_HEIGHT = 170.0f;
constexpr float ROW_HEIGHT = 190.0f;
constexpr float ROW_SPACING = 18.0f;
constexpr float INSET = 28.0f;
// The icon starts at 28 and is 124 wide, so it ends at 152 and leaves 26 units before the text.
constexpr float TEXT_LEFT = 178.0f;
// The list is 960 - 2 * 28 = 904 wide, so the button starts at 904 - 28 - 280 = 596. The widest
// text ends at 178 + 400 = 578, which leaves 18 units; widening either one uses up that gap.
constexpr glm::vec2 PRICE_BUTTON{280.0f, 124.0f};
const Color ROW{1.0f, 1.0f, 1.0f, 1.0f};
const Color COIN_RIM{0.882f, 0.604f, 0.0f, 1.0f};

// How a row looks: plain on the card, or set apart as an offer.
struct RowLook final {
    Color background = ROW;
    Color text = Colors::TEXT_DARK;
    Color dimText = Colors::TEXT_DIM;
    // The no-ads badge: red reads on a white row, not on an offer's purple.
    Color badgeText = Colors::NEGATIVE;
    // String-table key of the line at the top of the row; null means no ribbon is built.
    const char* ribbonKey = nullptr;
};

const RowLook PLAIN{};
// Holds no ribbon key of its own: users copy this look and set the key on the copy, so the shared
// constant stays the same for each offer.
const RowLook OFFER{Colors::CARD_HEADER, Colors::TEXT_LIGHT, Color{0.87f, 0.85f, 1.0f, 1.0f},
                    Colors::TEXT_LIGHT, nullptr};

// Returns the catalogue's own shared item, not a copy, or null when no product has that short
// name.
std::shared_ptr<Kerbo::Purchase::Core::IAPCatalogItemInfo> Item(const char* shortName) {
    const auto& items = IapCatalog::AndroidCatalog()->IAPCatalogItemInfoDict();
    const auto item = items.find(std::string(PREFIX) + shortName);
    return item != items.end() ? item->second : nullptr;
}

// Hands back the label it was given, so that calls can be chained around the label's creation.
Engine::UIText& LeftLabel(Engine::UIText& label) {
    label.SetHorizontalAlignment(Engine::HorizontalAlignment::Left);
    label.SetWordWrap(false);
    return label;
}

// The width is left at zero because the parent stack sets it. The stack also controls height and
// takes it from preferredHeight, so the layout element is what keeps the row from collapsing.
RectTransform& Row(const std::string& name, Engine::Transform& parent, float height) {
    RectTransform& row = RectTransform::Create(name, &parent);
    row.SetSizeDelta({0.0f, height});
    row.GetSceneObject().AddComponent<Engine::LayoutElement>().preferredHeight = height;
    return row;
}

// A stack that lays its active children out top to bottom and is as tall as they are.
Engine::VerticalLayoutGroup& Stack(RectTransform& rect) {
    Engine::VerticalLayoutGroup& stack = rect.GetSceneObject().AddComponent<Engine::VerticalLayoutGroup>();
    stack.spacing = ROW_SPACING;
    stack.childControlWidth = true;
    stack.childControlHeight = true;
    stack.childForceExpandWidth = true;
    // Spare height is not shared out among the children, so each keeps its preferred height.
    stack.childForceExpandHeight = false;
    return stack;
}

// Three nested circles of 124, 100 and 56 units; the first two differ by 24, which leaves a rim 12
// units wide around the face.
void AddCoinIcon(RectTransform& row) {
    RectTransform& icon =
        ShellUi::Anchored("CoinIcon", row.GetTransform(), {0.0f, 0.5f}, {INSET, 0.0f}, {124.0f, 124.0f});
    ShellUi::AddImage(icon, COIN_RIM, false).SetSprite(ShellUi::CircleSprite());
    RectTransform& face = ShellUi::Centred("Face", icon.GetTransform(), {100.0f, 100.0f});
    ShellUi::AddImage(face, Colors::COIN, false).SetSprite(ShellUi::CircleSprite());
    RectTransform& shine = ShellUi::Centred("Shine", face.GetTransform(), {56.0f, 56.0f});
    ShellUi::AddImage(shine, Color{1.0f, 0.855f, 0.35f, 1.0f}, false).SetSprite(ShellUi::CircleSprite());
}

void AddNoAdsIcon(RectTransform& row) {
    RectTransform& icon =
        ShellUi::Anchored("NoAdsIcon", row.GetTransform(), {0.0f, 0.5f}, {INSET, 0.0f}, {124.0f, 124.0f});
    ShellUi::AddImage(icon, Colors::NEGATIVE, false).SetSprite(ShellUi::CircleSprite());
    Engine::UIText& ad =
        ShellUi::AddLabel(ShellUi::Stretched("Glyph", icon.GetTransform()), "AD", Sizes::BODY);
    ad.SetFontStyle(Engine::FontStyle::Bold);
    // Added after the text so that, as the later sibling, it crosses over the letters. The
    // rotation below tilts it down to the right.
    RectTransform& bar = ShellUi::Centred("Bar", icon.GetTransform(), {110.0f, 12.0f});
    bar.GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(-35.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    ShellUi::AddImage(bar, Colors::TEXT_LIGHT, false);
}

// One purchase cell: coin (or no-ads) icon, amount, price per 100 coins, no-ads badge and the price
// button that buys the product.
IAPCell& BuildCell(RectTransform& row, const char* shortName, const RowLook& look) {
    // The two flags are separate because a product can grant both. removeadsbundle shows the coin
    // icon, the amount and the badge; removeads shows the no-ads icon, a title and the badge;
    // pack2 shows only the coin parts. A null item leaves both flags false and so takes the title
    // branch without a badge.
    const auto item = Item(shortName);
    bool coins = false;
    bool removesAds = false;
    if (item != nullptr) {
        for (const auto& wallet : item->WalletItemsToAdd()) {
            coins = coins || wallet.ItemId() == IAPWalletItemID::Coin;
            removesAds = removesAds || wallet.ItemId() == IAPWalletItemID::RemoveAds;
        }
    }
    ShellUi::AddRoundedImage(row, look.background, false);
    IAPCell& cell = row.GetSceneObject().AddComponent<IAPCell>();
    if (coins) {
        AddCoinIcon(row);
    } else {
        AddNoAdsIcon(row);
    }

    if (look.ribbonKey != nullptr) {
        RectTransform& ribbon = ShellUi::Anchored("Ribbon", row.GetTransform(), {0.0f, 1.0f},
                                                  {TEXT_LEFT, -10.0f}, {360.0f, 44.0f});
        LeftLabel(
            ShellUi::AddLocalizedLabel(ribbon, TABLE, look.ribbonKey, Sizes::SMALL - 4.0f, Colors::COIN))
            .SetFontStyle(Engine::FontStyle::Bold);
    }
    if (coins) {
        RectTransform& amount = ShellUi::Anchored("Amount", row.GetTransform(), {0.0f, 0.5f},
                                                  {TEXT_LEFT, 18.0f}, {360.0f, 84.0f});
        Engine::UIText& amountText =
            LeftLabel(ShellUi::AddLabel(amount, "", Sizes::HEADING + 6.0f, look.text));
        amountText.SetFontStyle(Engine::FontStyle::Bold);
        // Hidden while its text is still empty. The label is passed to the cell through
        // configsList, tied to the coin wallet item, and the price per coin below is likewise
        // built empty and hidden.
        amount.GetSceneObject().SetActive(false);
        cell.configsList.push_back({IAPWalletItemID::Coin, &amountText, ""});

        RectTransform& perCoin = ShellUi::Anchored("PricePerCoin", row.GetTransform(), {0.0f, 0.5f},
                                                   {TEXT_LEFT, -44.0f}, {400.0f, 48.0f});
        cell.pricePerCoinLabel =
            &LeftLabel(ShellUi::AddLabel(perCoin, "", Sizes::SMALL - 4.0f, look.dimText));
        // The label is made with AddLabel and not AddLocalizedLabel, as its text is not a fixed
        // table entry, so the font localizer is attached separately.
        ShellUi::AddFontLocalizer(*cell.pricePerCoinLabel.Get());
        perCoin.GetSceneObject().SetActive(false);
        cell.pricePerCoinText = Engine::LocalizedString(TABLE, "Shop_PricePerHundredCoins");
    } else {
        // Without coins there is no amount to fill in later, so both lines are fixed localized
        // texts, visible from the start, and the cell gets no configsList entry.
        RectTransform& title =
            ShellUi::Anchored("Title", row.GetTransform(), {0.0f, 0.5f}, {TEXT_LEFT, 18.0f}, {380.0f, 84.0f});
        LeftLabel(ShellUi::AddLocalizedLabel(title, TABLE, "Shop_RemoveAds", Sizes::HEADING, look.text))
            .SetFontStyle(Engine::FontStyle::Bold);
        RectTransform& body =
            ShellUi::Anchored("Body", row.GetTransform(), {0.0f, 0.5f}, {TEXT_LEFT, -44.0f}, {400.0f, 48.0f});
        LeftLabel(
            ShellUi::AddLocalizedLabel(body, TABLE, "Shop_RemoveAdsBody", Sizes::SMALL - 4.0f, look.dimText));
    }
    if (removesAds) {
        // The badge sits over the price button, so it never crowds the amount.
        RectTransform& badge = ShellUi::Anchored("NoAdsBadge", row.GetTransform(), {1.0f, 1.0f},
                                                 {-INSET, -6.0f}, {PRICE_BUTTON.x, 36.0f});
        Engine::UIText& badgeText =
            ShellUi::AddLocalizedLabel(badge, TABLE, "Shop_NoAds", Sizes::SMALL - 8.0f, look.badgeText);
        badgeText.SetFontStyle(Engine::FontStyle::Bold);
        badge.GetSceneObject().SetActive(false);
        // Set only for products that remove ads; for other cells the field keeps its default.
        cell.noAdsText = &badgeText;
    }

    // With a badge the button moves down 14 units. The badge covers 6 to 42 units below the row's
    // top, and a centred button would start at (190 - 124) / 2 = 33 and overlap it; shifted, it
    // starts at 47. Check these numbers together when changing the row, badge or button height.
    RectTransform& priceRect = ShellUi::Anchored("PriceButton", row.GetTransform(), {1.0f, 0.5f},
                                                 {-INSET, removesAds ? -14.0f : 0.0f}, PRICE_BUTTON);
    ShellUi::AddButton(priceRect, Colors::POSITIVE, IAPButtonHandler::UNINITIALIZED_PRICE_STRING,
                       Sizes::BODY - 4.0f);
    // Depends on AddButton naming its text child "Label". The result is dereferenced straight
    // away, so that name must stay in step with this lookup.
    Engine::UIText& priceText =
        *priceRect.GetTransform().Find("Label")->GetSceneObject().GetComponent<Engine::UIText>();
    priceText.SetFontStyle(Engine::FontStyle::Bold);
    priceText.SetWordWrap(false);
    IAPButtonHandler& handler = priceRect.GetSceneObject().AddComponent<IAPButtonHandler>();
    // Points at the same item object as the catalogue, so the button and the purchase layer work
    // on one instance. It is null when the short name was not found.
    handler._iapCatalogItemInfoAndroid = item;
    handler._priceText = &priceText;
    cell.iapButtonHandler = &handler;
    return cell;
}

// Makes a fixed row of the panel: a new child of the parent at standard height, plain unless
// another look is given.
IAPCell& CellRow(const std::string& name, Engine::Transform& parent, const char* shortName,
                 const RowLook& look = PLAIN) {
    RectTransform& row = Row(name, parent, ROW_HEIGHT);
    return BuildCell(row, shortName, look);
}

// An offer cell template: the row as its root, instantiated into the panel's containers.
void BuildOfferCellTemplate(SceneObject& root, const char* name, const char* shortName,
                            const char* ribbonKey) {
    root.SetName(name);
    // The prefab's root is itself the row, so the rect and the layout element go straight onto it
    // instead of through Row, which would create a child. The element gives the instance its
    // height inside a container's stack.
    RectTransform& row = root.AddComponent<RectTransform>();
    row.SetSizeDelta({0.0f, ROW_HEIGHT});
    root.AddComponent<Engine::LayoutElement>().preferredHeight = ROW_HEIGHT;
    RowLook look = OFFER;
    look.ribbonKey = ribbonKey;
    BuildCell(row, shortName, look);
}

// The free-coins row: the rewarded-ad coin button.
void BuildFreeCoinsRow(Engine::Transform& parent) {
    // This row sells nothing: it has no IAPCell and no purchase handler, and so it is not added to
    // the panel's cell list.
    RectTransform& row = Row("FreeCoinsRow", parent, ROW_HEIGHT);
    ShellUi::AddRoundedImage(row, Color{0.91f, 0.97f, 0.91f, 1.0f}, false);
    AddCoinIcon(row);
    RectTransform& title =
        ShellUi::Anchored("Title", row.GetTransform(), {0.0f, 0.5f}, {TEXT_LEFT, 18.0f}, {380.0f, 84.0f});
    LeftLabel(ShellUi::AddLocalizedLabel(title, TABLE, "Shop_FreeCoins", Sizes::HEADING, Colors::TEXT_DARK))
        .SetFontStyle(Engine::FontStyle::Bold);
    RectTransform& body =
        ShellUi::Anchored("Body", row.GetTransform(), {0.0f, 0.5f}, {TEXT_LEFT, -44.0f}, {400.0f, 48.0f});
    LeftLabel(ShellUi::AddLocalizedLabel(body, TABLE, "Shop_WatchAd", Sizes::SMALL - 4.0f, Colors::TEXT_DIM));
    RectTransform& watch =
        ShellUi::Anchored("RewardedAdButton", row.GetTransform(), {1.0f, 0.5f}, {-INSET, 0.0f}, PRICE_BUTTON);
    ScalableButton& button = ShellUi::AddButton(watch, Colors::PRIMARY, "+", Sizes::BODY - 4.0f);
    RewardedAdButton& rewarded = watch.GetSceneObject().AddComponent<RewardedAdButton>();
    rewarded.rewardedButton = &button;
    // The button's "+" label doubles as the reward amount text, so the component can replace it.
    // The lookup again relies on the child name "Label".
    rewarded.rewardAmountText =
        watch.GetTransform().Find("Label")->GetSceneObject().GetComponent<Engine::UIText>();
}

// Needs no layout element of its own, because its height follows from the rows inside it. The
// flash and milestone containers are created empty.
RectTransform& Container(const std::string& name, Engine::Transform& parent) {
    RectTransform& container = RectTransform::Create(name, &parent);
    Stack(container);
    return container;
}

// Appends one step to the trigger. The value means the starting size for Scale, as IsFrom is set:
// 0.94 begins at 94 percent and grows to the normal size. For Fade it is the alpha to use, and
// other types ignore it.
void AddAnimation(AnimationTrigger& trigger, AnimationType type, float value, float duration) {
    TweenAnimationParams step;
    step.AnimationTypo = type;
    step.Duration = duration;
    step.EaseType = Engine::Ease::OutCubic;
    step.IsRelative = false;
    if (type == AnimationType::Scale) {
        step.IsUniformScale = true;
        step.uniformValue = value;
        step.IsFrom = true;
    } else if (type == AnimationType::Fade) {
        step.fadeValue = value;
    }
    trigger.animationParams.push_back(step);
}

void BuildShopPanel(SceneObject& root) {
    // BuildModalFrame takes this pointer and the steps below write through it, so the frame has to
    // be built before anything else.
    IAPPanelController* panel = nullptr;
    ShellUi::ModalFrame frame =
        ShellUi::BuildModalFrame(root, Engine::DottedName<IAPPanelController>(), panel, CARD_SIZE);
    root.AddComponent<::PanelAnimController>();
    RectTransform& card = *frame.card;

    // The full shop turns the dimmed screen behind the card into the shop's own page.
    RectTransform& fullBackground = ShellUi::Stretched("FullShopBackground", *frame.canvas);
    // As the newest child it would lie over the card; index 1 moves it to just after the canvas's
    // first child.
    fullBackground.GetTransform().SetSiblingIndex(1);
    Engine::Image& fullImage = ShellUi::AddImage(fullBackground, Colors::BACKGROUND_TOP, false);
    // Starts at alpha 0 so that the fade to 1.0 below has something to show; an opaque start would
    // make the page appear at once.
    fullImage.SetColor(
        Color{Colors::BACKGROUND_TOP.r, Colors::BACKGROUND_TOP.g, Colors::BACKGROUND_TOP.b, 0.0f});
    AnimationTrigger& fullTrigger = fullBackground.GetSceneObject().AddComponent<AnimationTrigger>();
    AddAnimation(fullTrigger, AnimationType::Fade, 1.0f, 0.25f);
    fullBackground.GetSceneObject().SetActive(false);
    panel->_fullBG_AnimationTrigger = &fullTrigger;

    AnimationTrigger& switchTrigger = card.GetSceneObject().AddComponent<AnimationTrigger>();
    AddAnimation(switchTrigger, AnimationType::Scale, 0.94f, 0.25f);
    panel->_animationTrigger = &switchTrigger;
    // A separate child carries this trigger because the card already holds the one for the
    // animated switch. Its single step has type None and no duration, so it changes nothing
    // visible.
    RectTransform& instant = ShellUi::Stretched("InstantTransition", card.GetTransform());
    AnimationTrigger& instantTrigger = instant.GetSceneObject().AddComponent<AnimationTrigger>();
    AddAnimation(instantTrigger, AnimationType::None, 0.0f, 0.0f);
    panel->_instantShopAnimationTrigger = &instantTrigger;

    const ShellUi::CardHeader header = ShellUi::AddCardHeader(card, TABLE, "Shop_Title");
    panel->_closeButton = header.closeButton;
    // Finds the strip made by AddCardHeader, so the header must exist first and keep the name
    // "Header". The second close button and the coin target are both placed on this strip.
    Engine::Transform& strip = *card.GetTransform().Find("Header");
    RectTransform& miniClose =
        ShellUi::Anchored("MiniShopCloseButton", strip, {1.0f, 0.5f}, {-24.0f, 0.0f}, {110.0f, 110.0f});
    panel->_miniShopCloseButton =
        &ShellUi::AddIconButton(miniClose, Colors::NEGATIVE, "\xC3\x97", Sizes::HEADING);
    RectTransform& coinTarget =
        ShellUi::Anchored("CoinTarget", strip, {0.0f, 0.5f}, {36.0f, 0.0f}, {96.0f, 96.0f});
    ShellUi::AddImage(coinTarget, COIN_RIM, false).SetSprite(ShellUi::CircleSprite());
    ShellUi::AddImage(ShellUi::Centred("Face", coinTarget.GetTransform(), {76.0f, 76.0f}), Colors::COIN,
                      false)
        .SetSprite(ShellUi::CircleSprite());
    panel->_coinAnimationTarget = &coinTarget;

    RectTransform& viewport = ShellUi::Stretched("ScrollView", card.GetTransform());
    viewport.SetOffsetMin({INSET, INSET});
    // The list starts 170 + 20 = 190 units below the card's top, clear of the header. With 28
    // units left at the bottom, 1300 - 190 - 28 = 1082 units of it are visible.
    viewport.SetOffsetMax({-INSET, -(HEADER_HEIGHT + 20.0f)});
    viewport.GetSceneObject().AddComponent<Engine::RectMask>();
    ShellUi::AddImage(viewport, Colors::CLEAR, true);
    RectTransform& content = RectTransform::Create("Content", &viewport.GetTransform());
    // Anchors and pivot sit on the top edge, so the content grows downwards as rows appear and its
    // first row stays in place.
    content.SetAnchorMin({0.0f, 1.0f});
    content.SetAnchorMax({1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    Stack(content).padding.bottom = 8;
    // Turns the stack's preferred height into the content's real height, from which the scroll
    // range follows. Without it the height would stay at the zero set above.
    content.GetSceneObject().AddComponent<Engine::ContentSizeFitter>().verticalFit =
        Engine::ContentSizeFitter::FitMode::PreferredSize;
    Engine::ScrollRect& scroll = viewport.GetSceneObject().AddComponent<Engine::ScrollRect>();
    scroll.content = &content;
    scroll.viewport = &viewport;
    scroll.horizontal = false;
    scroll.movementType = Engine::ScrollRect::MovementType::Clamped;
    panel->_scrollRect = &scroll;
    AnimationTrigger& scrollTrigger = content.GetSceneObject().AddComponent<AnimationTrigger>();
    AddAnimation(scrollTrigger, AnimationType::Scale, 0.97f, 0.2f);
    panel->_scrollAnimationTrigger = &scrollTrigger;

    Engine::Transform& rows = content.GetTransform();
    // Creation order is screen order, since the stack lays out children as they were added: flash
    // offers, four coin packs, milestone offers, the full shop's rows and last the button for more
    // offers.
    panel->_flashPackContainer = &Container("FlashPackContainer", rows);
    panel->_pack2_100TokensCell = &CellRow("Pack2_100TokensCell", rows, "pack2");
    panel->_pack2_100TokensCell2 = &CellRow("Pack2_100TokensCell2", rows, "pack3");
    panel->_pack_2500TokensCell_1 = &CellRow("Pack_2500TokensCell_1", rows, "pack21");
    panel->_pack_2500TokensCell_2 = &CellRow("Pack_2500TokensCell_2", rows, "pack13");
    panel->_milestoneContainer = &Container("MilestoneContainer", rows);
    // Starts with the four fixed cells; the loop below appends five more, giving nine. Cells made
    // from the offer templates are not entered here.
    panel->_iapCells = {panel->_pack2_100TokensCell, panel->_pack2_100TokensCell2,
                        panel->_pack_2500TokensCell_1, panel->_pack_2500TokensCell_2};

    RectTransform& fullRoot = Container("FullShopRoot", rows);
    // The rows that belong to the full shop share one root object, so the controller can show or
    // hide them together.
    panel->_fullShopRoot = &fullRoot.GetSceneObject();
    BuildFreeCoinsRow(fullRoot.GetTransform());
    for (const char* shortName : {"pack6", "pack4", "pack5", "removeads", "removeadsbundle"}) {
        panel->_iapCells.emplace_back(
            &CellRow(std::string("Cell_") + shortName, fullRoot.GetTransform(), shortName));
    }

    RectTransform& more = Row("MoreOffersButton", rows, Sizes::BUTTON_HEIGHT);
    panel->_moreOffersButton =
        &ShellUi::AddLocalizedButton(more, Colors::PRIMARY, TABLE, "Shop_MoreOffers", Sizes::BODY);

    // Only keys are stored here, in the order of FLASH_PACK_KEYS. Register binds a template to
    // each of them, and a provider's position must keep matching the offer it stands for.
    for (const char* key : ShopPanel::FLASH_PACK_KEYS) {
        IAPPanelController::TemplateProvider provider;
        provider.SetAssetSource(IAPPanelController::TemplateProvider::AssetSource::AddressedContent);
        provider.SetAssetReference(key);
        panel->_flashPackVariationProviders.push_back(provider);
    }
    panel->_milestoneAdsPackProvider.SetAssetSource(
        IAPPanelController::TemplateProvider::AssetSource::AddressedContent);
    panel->_milestoneAdsPackProvider.SetAssetReference(ShopPanel::MILESTONE_ADS_PACK_KEY);
    panel->_milestoneCoinPackProvider.SetAssetSource(
        IAPPanelController::TemplateProvider::AssetSource::AddressedContent);
    panel->_milestoneCoinPackProvider.SetAssetReference(ShopPanel::MILESTONE_COIN_PACK_KEY);
}

// A key that is already taken keeps its first builder, which is what makes a second call to
// Register harmless.
void RegisterOnce(const std::string& key, Engine::PrefabBuilder builder) {
    if (!Engine::Addressables::Exists(key)) {
        Engine::Addressables::RegisterPrefab(key, std::move(builder));
    }
}

}  // namespace

// Fills a row the caller has already created. Unlike the template builder it sets neither size nor
// layout element, so these are up to the caller; a null ribbon key leaves the ribbon out.
IAPCell& ShopPanel::BuildOfferCell(Engine::RectTransform& row, const char* shortName, const char* ribbonKey) {
    RowLook look = OFFER;
    look.ribbonKey = ribbonKey;
    return BuildCell(row, shortName, look);
}

void ShopPanel::Register() {
    RegisterOnce(GameUIBuilder::TemplateKey(UIControllerID::IAPPanel), BuildShopPanel);
    // The flash-pack variations in the offers' order: the first pack, the second, the welcome pack.
    constexpr const char* FLASH_PACKS[] = {"fpo", "fpo2", "fpo3"};
    // Both arrays are read with the same index, so FLASH_PACKS needs an entry for every key: a new
    // key without one would read past the end.
    for (size_t i = 0; i < FLASH_PACK_KEYS.size(); ++i) {
        const char* shortName = FLASH_PACKS[i];
        // Captures the pointer by value because the builder outlives this loop; the string literal
        // it points to lives as long as the program.
        RegisterOnce(FLASH_PACK_KEYS[i], [shortName](SceneObject& root) {
            BuildOfferCellTemplate(root, "FlashPackCell", shortName, "Shop_FlashPack");
        });
    }
    // The milestone offers reuse products that also have plain rows in the full shop,
    // removeadsbundle here and pack5 below. Only the look and the ribbon differ; the catalogue
    // item behind the button is the same.
    RegisterOnce(MILESTONE_ADS_PACK_KEY, [](SceneObject& root) {
        BuildOfferCellTemplate(root, "MilestoneAdsPackCell", "removeadsbundle", "Shop_Milestone");
    });
    RegisterOnce(MILESTONE_COIN_PACK_KEY, [](SceneObject& root) {
        BuildOfferCellTemplate(root, "MilestoneCoinPackCell", "pack5", "Shop_Milestone");
    });
}

}  // namespace Plumwick::Content
