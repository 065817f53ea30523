/*
 * Builds the widget trees of the daily gift panel and of its reward choice popup, and registers
 * the two builders as prefabs under their template keys. A builder receives an empty root, puts a
 * modal frame and a card on it, and fills the card through the helpers below. The parts that
 * change at run time are handed to controller fields as pointers, and the texts, amounts and
 * states are left to the code behind those fields. Creation order matters throughout, because
 * later siblings are drawn over earlier ones.
 */
#include "content/dailygift/DailyGiftScreens.h"

#include <string>
#include <utility>

#include "core/UI/ScalableButton.h"
#include "engine/content/Addressables.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/log/TypeName.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UiParticleEmitter.h"
#include "game/common/UI/ShellUi.h"
#include "game/common/UI/UIControllerID.h"
#include "game/dailygift/DailyGiftService.h"
#include "game/economy/CoinPanel.h"
#include "game/shell/UI/GameUIBuilder.h"
#include "game/shell/UI/Panels/DailyGiftPanelController.h"
#include "game/shell/UI/Panels/DailyGiftRewardButton.h"
#include "game/shell/UI/Popups/DailyGiftRewardChoicePopupController.h"

namespace Plumwick::Content {
namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;
namespace Colors = ShellUi::Colors;
namespace Sizes = ShellUi::Sizes;

constexpr const char* TABLE = DailyGiftScreens::TABLE;
constexpr glm::vec2 PANEL_CARD{960.0f, 1420.0f};
// Four days and three gaps take 4 * 200 + 3 * 24 = 872 of the card's 960. A fifth day in a row
// would need 1096 and run over the card.
constexpr glm::vec2 DAY_SIZE{200.0f, 270.0f};
constexpr float DAY_GAP = 24.0f;
constexpr int DAYS_IN_FIRST_ROW = 4;
constexpr float FIRST_ROW_Y = -560.0f;
// The first row's buttons reach from -560 down to -830, so this start leaves 30 between the rows.
// A taller DAY_SIZE needs this value lowered too.
constexpr float SECOND_ROW_Y = -860.0f;
constexpr float FRAME = 10.0f;
constexpr glm::vec2 CHOICE_CARD{860.0f, 940.0f};
constexpr glm::vec2 CHOICE_ROW{760.0f, 280.0f};
const Color DAY_PLAIN{0.878f, 0.867f, 0.839f, 1.0f};
const Color DAY_WARM{1.0f, 0.925f, 0.706f, 1.0f};
const Color LOCK_DIM{0.0f, 0.0f, 0.0f, 0.32f};
const Color COIN_RIM{0.882f, 0.604f, 0.0f, 1.0f};
const Color ROW{1.0f, 1.0f, 1.0f, 1.0f};

// Two stacked discs make the coin, with the face at 80% of the rim's size. A size of 84 gives a
// face of 67.2 and a visible rim of 8.4 all round. The position is an offset from the parent's
// centre.
void AddCoin(Engine::Transform& parent, glm::vec2 position, float size) {
    RectTransform& coin = ShellUi::Anchored("Coin", parent, {0.5f, 0.5f}, position, {size, size});
    ShellUi::AddImage(coin, COIN_RIM, false).SetSprite(ShellUi::CircleSprite());
    ShellUi::AddImage(ShellUi::Centred("Face", coin.GetTransform(), {size * 0.8f, size * 0.8f}), Colors::COIN,
                      false)
        .SetSprite(ShellUi::CircleSprite());
}

// The given size is the upper bound: a translation too long for the rect shrinks to as little as
// 60% of it, for example from 40 to 24.
Engine::UIText& Localized(RectTransform& rect, const char* key, float size, const Color& color) {
    Engine::UIText& label = ShellUi::AddLocalizedLabel(rect, TABLE, key, size, color);
    label.SetAutoSize(true);
    label.SetFontSizeMin(size * 0.6f);
    label.SetFontSizeMax(size);
    return label;
}

// The frame round the ready day: four bars over the button's edges.
SceneObject& AddSelectedFrame(RectTransform& day) {
    // The rect grows by FRAME on all sides, from 200 x 270 to 220 x 290, which is why the bars'
    // lengths add 2 * FRAME. The bars are its children, so switching the returned object shows or
    // hides all four together.
    RectTransform& frame = ShellUi::Stretched("SelectedFrame", day.GetTransform());
    frame.SetOffsetMin({-FRAME, -FRAME});
    frame.SetOffsetMax({FRAME, FRAME});
    const struct {
        const char* name;
        glm::vec2 anchor;
        glm::vec2 size;
    } bars[] = {
        {"Top", {0.5f, 1.0f}, {DAY_SIZE.x + 2 * FRAME, FRAME}},
        {"Bottom", {0.5f, 0.0f}, {DAY_SIZE.x + 2 * FRAME, FRAME}},
        {"Left", {0.0f, 0.5f}, {FRAME, DAY_SIZE.y + 2 * FRAME}},
        {"Right", {1.0f, 0.5f}, {FRAME, DAY_SIZE.y + 2 * FRAME}},
    };
    for (const auto& bar : bars) {
        ShellUi::AddImage(
            ShellUi::Anchored(bar.name, frame.GetTransform(), bar.anchor, {0.0f, 0.0f}, bar.size),
            Colors::COIN, false);
    }
    return frame.GetSceneObject();
}

// A padlock over the coin of a dimmed day.
SceneObject& AddLock(RectTransform& day) {
    // The dimming image and the padlock share this one parent, so a caller toggles both through
    // the returned object.
    RectTransform& overlay = ShellUi::Stretched("LockedOverlay", day.GetTransform());
    ShellUi::AddRoundedImage(overlay, LOCK_DIM, false);
    // The offset of 18 above the centre matches the one BuildDay gives the day's coin; move the
    // two together.
    RectTransform& lock =
        ShellUi::Anchored("Lock", overlay.GetTransform(), {0.5f, 0.5f}, {0.0f, 18.0f}, {48.0f, 56.0f});
    RectTransform& shackle =
        ShellUi::Anchored("Shackle", lock.GetTransform(), {0.5f, 1.0f}, {0.0f, 0.0f}, {32.0f, 32.0f});
    ShellUi::AddImage(shackle, Colors::TEXT_DIM, false).SetSprite(ShellUi::CircleSprite());
    // The hole is a disc painted over the shackle, not a cut-out: 16 inside 32 leaves a ring 8
    // wide. The body comes after it and covers the ring where they overlap.
    ShellUi::AddImage(ShellUi::Centred("Hole", shackle.GetTransform(), {16.0f, 16.0f}), DAY_PLAIN, false)
        .SetSprite(ShellUi::CircleSprite());
    RectTransform& body =
        ShellUi::Anchored("Body", lock.GetTransform(), {0.5f, 0.0f}, {0.0f, 0.0f}, {48.0f, 36.0f});
    ShellUi::AddRoundedImage(body, Colors::TEXT_DIM, false);
    return overlay.GetSceneObject();
}

// Builds one day button with its connector and all its state parts, and returns the component
// holding pointers to them. The index counts from 0, while object names and the day label count
// from 1.
DailyGiftRewardButton& BuildDay(Engine::Transform& card, int index) {
    const bool firstRow = index < DAYS_IN_FIRST_ROW;
    const int inRow = firstRow ? index : index - DAYS_IN_FIRST_ROW;
    // The second row takes whatever the first leaves, so a larger total widens that row instead of
    // starting a third.
    const int rowCount =
        firstRow ? DAYS_IN_FIRST_ROW : DailyGiftService::TOTAL_REWARD_COUNT - DAYS_IN_FIRST_ROW;
    const float rowWidth =
        static_cast<float>(rowCount) * DAY_SIZE.x + static_cast<float>(rowCount - 1) * DAY_GAP;
    // Centres the row on the card and gives the middle of the button. In the first row, 872 wide,
    // index 0 lands at -436 + 100 = -336 and the next ones at -112, 112 and 336.
    const float x = -rowWidth / 2.0f + DAY_SIZE.x / 2.0f + static_cast<float>(inRow) * (DAY_SIZE.x + DAY_GAP);
    const float y = firstRow ? FIRST_ROW_Y : SECOND_ROW_Y;

    // The connector to the next day in the row lies in the gap, behind the buttons.
    Engine::Image* connection = nullptr;
    // The last day of a row gets no connector, so its nextConnectionImage stays null, also at the
    // end of the first row where another day follows below.
    if (inRow < rowCount - 1) {
        // For index 0 the centre is -336 + 100 + 12 = -224, the middle of the gap, at half the
        // button's height. The extra 8 of width tucks 4 under either neighbour; both are created
        // later and so cover the ends.
        RectTransform& link = ShellUi::Anchored(
            "Connection" + std::to_string(index + 1), card, {0.5f, 1.0f},
            {x + DAY_SIZE.x / 2.0f + DAY_GAP / 2.0f, y - DAY_SIZE.y / 2.0f}, {DAY_GAP + 8.0f, 14.0f});
        link.SetPivot({0.5f, 0.5f});
        connection = &ShellUi::AddImage(link, Colors::TEXT_LIGHT, false);
    }

    RectTransform& day =
        ShellUi::Anchored("Day" + std::to_string(index + 1), card, {0.5f, 1.0f}, {x, y}, DAY_SIZE);
    // With the pivot at the top centre, y is the button's top edge, which the row constants rely
    // on.
    day.SetPivot({0.5f, 1.0f});
    ScalableButton& button = ShellUi::AddButton(day, DAY_PLAIN, "");
    DailyGiftRewardButton& reward = day.GetSceneObject().AddComponent<DailyGiftRewardButton>();
    reward.root = &day;
    reward.button = &button;
    reward.scalableButton = &button;
    reward.nextConnectionImage = connection;

    // The warm face lies over the button's plain one, so hiding this object brings the plain
    // colour back.
    RectTransform& background = ShellUi::Stretched("Background", day.GetTransform());
    ShellUi::AddRoundedImage(background, DAY_WARM, false);
    reward.buttonBackgroundObject = &background.GetSceneObject();

    RectTransform& label =
        ShellUi::Anchored("DayLabel", day.GetTransform(), {0.5f, 1.0f}, {0.0f, -10.0f}, {190.0f, 56.0f});
    Engine::UIText& dayText = Localized(label, "DailyGift_Day", Sizes::SMALL, Colors::TEXT_DARK);
    dayText.SetFontStyle(Engine::FontStyle::Bold);
    // The table's text takes the day number as its argument, 1 for index 0. Without a localizer
    // the label is left as it is.
    if (Engine::LocalizeStringEvent* localizer = ShellUi::LabelLocalizer(dayText)) {
        localizer->StringReference().arguments = {Engine::FormatArgument(index + 1)};
    }
    AddCoin(day.GetTransform(), {0.0f, 18.0f}, 84.0f);
    RectTransform& amount =
        ShellUi::Anchored("Amount", day.GetTransform(), {0.5f, 0.0f}, {0.0f, 40.0f}, {190.0f, 60.0f});
    reward.amountText = &ShellUi::AddLabel(amount, "", Sizes::BODY, Colors::TEXT_DARK);
    reward.amountText->SetFontStyle(Engine::FontStyle::Bold);
    ShellUi::AddFontLocalizer(*reward.amountText.Get());

    // The claimed mark, ready tag, lock and selected frame are all built and left active here.
    // Which of them suit a day's state is for the holder of the reward's fields to decide.
    RectTransform& claimed =
        ShellUi::Anchored("Claimed", day.GetTransform(), {0.5f, 0.0f}, {0.0f, 12.0f}, {72.0f, 72.0f});
    ShellUi::AddImage(claimed, Colors::POSITIVE, false).SetSprite(ShellUi::CircleSprite());
    ShellUi::AddLabel(ShellUi::Stretched("Check", claimed.GetTransform()), "\xE2\x9C\x93", Sizes::BODY)
        .SetFontStyle(Engine::FontStyle::Bold);
    reward.claimedObject = &claimed.GetSceneObject();

    RectTransform& ready =
        ShellUi::Anchored("Ready", day.GetTransform(), {0.5f, 0.0f}, {0.0f, -22.0f}, {170.0f, 54.0f});
    ShellUi::AddRoundedImage(ready, Colors::POSITIVE, false);
    Localized(ShellUi::Stretched("Label", ready.GetTransform()), "DailyGift_Claim", Sizes::SMALL - 4.0f,
              Colors::TEXT_LIGHT)
        .SetFontStyle(Engine::FontStyle::Bold);
    reward.readyObject = &ready.GetSceneObject();

    // Added after the coin, amount and claimed mark so that the dimming covers them; the frame
    // follows so that it stays undimmed.
    reward.lockedOverlay = &AddLock(day);
    reward.selectedFrame = &AddSelectedFrame(day);
    // The tag straddles the frame's bottom edge: drawn over it, so its word stays whole.
    ready.GetTransform().SetAsLastSibling();
    return reward;
}

// The header's coin counter, which the claimed coins fly up to.
CoinPanel& AddCoinCounter(Engine::Transform& header) {
    RectTransform& counter =
        ShellUi::Anchored("CoinCounter", header, {0.0f, 0.5f}, {24.0f, 0.0f}, {250.0f, 96.0f});
    ShellUi::AddRoundedImage(counter, Color{0.0f, 0.0f, 0.0f, 0.25f}, false);
    // Measured from the centre of the 250 wide counter, -77 puts the coin between 8 and 88 from
    // the left. The amount begins at 96, so a larger coin needs a larger inset there.
    AddCoin(counter.GetTransform(), {-77.0f, 0.0f}, 80.0f);
    RectTransform& amount = ShellUi::Stretched("Amount", counter.GetTransform());
    amount.SetOffsetMin({96.0f, 0.0f});
    amount.SetOffsetMax({-12.0f, 0.0f});
    Engine::UIText& amountText = ShellUi::AddLabel(amount, "0", Sizes::BODY);
    amountText.SetFontStyle(Engine::FontStyle::Bold);
    CoinPanel& coins = counter.GetSceneObject().AddComponent<CoinPanel>();
    coins.coinAmountText = &amountText;
    coins.useSmoothCoinText = true;
    return coins;
}

// A burst from the day buttons up towards the header's counter.
Engine::UiParticleEmitter& AddCoinParticles(Engine::Transform& card) {
    RectTransform& area =
        ShellUi::Anchored("CoinParticles", card, {0.5f, 1.0f}, {0.0f, -700.0f}, {700.0f, 200.0f});
    Engine::UiParticleEmitter& emitter = area.GetSceneObject().AddComponent<Engine::UiParticleEmitter>();
    // The area overlaps the day buttons and is added after them, so as a raycast target it would
    // take their presses.
    emitter.SetRaycastTarget(false);
    Engine::ParticleSystem& system = emitter.System();
    Engine::ParticleSystem::MainModule& main = system.Main();
    main.duration = 0.6f;
    main.loop = false;
    // Together with loop off, this keeps the emitter silent until something plays it.
    main.playOnAwake = false;
    // Lifetime and speed together set the reach: from 0.7 * 600 = 420 to 0.9 * 800 = 720 units at
    // constant speed. Changing either moves where the coins fade out.
    main.startLifetime = Engine::ParticleMinMax(0.7f, 0.9f);
    main.startSpeed = Engine::ParticleMinMax(600.0f, 800.0f);
    main.startSize = Engine::ParticleMinMax(36.0f, 56.0f);
    main.startColor = Engine::ParticleMinMaxColor(Colors::COIN, Color{1.0f, 0.855f, 0.35f, 1.0f});
    // Unscaled time keeps the burst moving when the game's time scale is zero.
    main.useUnscaledTime = true;
    // With no steady rate, a play gives just the one burst of 24 at its start.
    system.Emission().rateOverTime = 0.0f;
    system.Emission().bursts = {{0.0f, 24}};
    system.Shape().shapeType = Engine::ParticleShapeType::Box;
    system.Shape().scale = {700.0f, 200.0f, 1.0f};
    system.ColorOverLifetime().enabled = true;
    system.ColorOverLifetime().color.keys = {{0.0f, Color{1.0f, 1.0f, 1.0f, 1.0f}},
                                             {1.0f, Color{1.0f, 1.0f, 1.0f, 0.0f}}};
    system.SetSprite(ShellUi::CircleSprite());
    return emitter;
}

void BuildPanel(SceneObject& root) {
    // BuildModalFrame receives this pointer by reference and has to set it, since the fields below
    // are filled through it without a check.
    DailyGiftPanelController* panel = nullptr;
    ShellUi::ModalFrame frame =
        ShellUi::BuildModalFrame(root, Engine::DottedName<DailyGiftPanelController>(), panel, PANEL_CARD);
    root.AddComponent<::PanelAnimController>();
    RectTransform& card = *frame.card;
    const ShellUi::CardHeader header = ShellUi::AddCardHeader(card, TABLE, "Screens_DailyGift");
    panel->closeButton = header.closeButton;
    // Find relies on AddCardHeader having already made a child named "Header"; its result is
    // dereferenced unchecked. The title's left inset of 290 has to clear the counter's offset and
    // width, 24 + 250 = 274.
    panel->coinPanel = &AddCoinCounter(*card.GetTransform().Find("Header"));
    // The header's title keeps its room clear of the counter.
    header.title->GetSceneObject().GetComponent<RectTransform>()->SetOffsetMin({290.0f, 0.0f});

    RectTransform& title =
        ShellUi::Anchored("ReadyTitle", card.GetTransform(), {0.5f, 1.0f}, {0.0f, -200.0f}, {860.0f, 90.0f});
    panel->titleText = &Localized(title, "DailyGift_Ready", Sizes::HEADING, Colors::TEXT_DARK);
    panel->titleText->SetFontStyle(Engine::FontStyle::Bold);
    RectTransform& readyText =
        ShellUi::Anchored("ReadyText", card.GetTransform(), {0.5f, 1.0f}, {0.0f, -300.0f}, {860.0f, 120.0f});
    panel->dailyGiftIsReadyText =
        &Localized(readyText, "DailyGift_TapToClaim", Sizes::BODY, Colors::TEXT_DIM);

    // Ascending order makes a button's position in rewardButtons equal its day index, and lets
    // each new day cover the end of the connector before it.
    for (int i = 0; i < DailyGiftService::TOTAL_REWARD_COUNT; ++i) {
        panel->rewardButtons.emplace_back(&BuildDay(card.GetTransform(), i));
    }

    RectTransform& description =
        ShellUi::Anchored("Description", card.GetTransform(), {0.5f, 0.0f}, {0.0f, 150.0f}, {860.0f, 70.0f});
    panel->descriptionText = &Localized(description, "DailyGift_NextGiftIn", Sizes::BODY, Colors::TEXT_DIM);
    RectTransform& timer =
        ShellUi::Anchored("Timer", card.GetTransform(), {0.5f, 0.0f}, {0.0f, 50.0f}, {500.0f, 100.0f});
    panel->timerText = &ShellUi::AddLabel(timer, "", Sizes::TITLE, Colors::CARD_HEADER);
    panel->timerText->SetFontStyle(Engine::FontStyle::Bold);
    // Keeps the time on one line even if it outgrows the 500 wide rect.
    panel->timerText->SetWordWrap(false);
    // Until the first refresh the panel shows the waiting face without a time.
    title.GetSceneObject().SetActive(false);
    // The two hidden texts are already assigned to the panel, so they can be shown later without a
    // rebuild. The description and timer stay active and form the waiting face.
    readyText.GetSceneObject().SetActive(false);
    // Comes last on the card so that the coins fly over the buttons and texts.
    panel->coinParticles = &AddCoinParticles(card.GetTransform());
}

// One choice: the coins it gives and the button that takes them.
Engine::UIText& BuildChoice(Engine::Transform& card, const char* name, float y, const Color& buttonColor,
                            const char* buttonKey, const std::string& glyph,
                            Engine::Ref<Engine::Button>& button) {
    // Two results leave this function: the amount label as the return value, and the button
    // through the reference parameter.
    RectTransform& row = ShellUi::Anchored(name, card, {0.5f, 1.0f}, {0.0f, y}, CHOICE_ROW);
    ShellUi::AddRoundedImage(row, ROW, false);
    // In a row 760 wide, -300 from the centre puts the coin between 25 and 135 from the left, just
    // short of the amount's offset of 150.
    AddCoin(row.GetTransform(), {-300.0f, 0.0f}, 110.0f);
    RectTransform& amount =
        ShellUi::Anchored("Amount", row.GetTransform(), {0.0f, 0.5f}, {150.0f, 0.0f}, {260.0f, 100.0f});
    Engine::UIText& amountText = ShellUi::AddLabel(amount, "", Sizes::HEADING + 8.0f, Colors::TEXT_DARK);
    amountText.SetFontStyle(Engine::FontStyle::Bold);
    amountText.SetHorizontalAlignment(Engine::HorizontalAlignment::Left);
    amountText.SetWordWrap(false);
    RectTransform& press =
        ShellUi::Anchored("Button", row.GetTransform(), {1.0f, 0.5f}, {-28.0f, 0.0f}, {330.0f, 130.0f});
    ScalableButton& scalable =
        ShellUi::AddLocalizedButton(press, buttonColor, TABLE, buttonKey, Sizes::BODY - 4.0f);
    // Without a glyph the label keeps the room the button helper gave it. With one, its left edge
    // moves in by 56 so that the text centres beside the mark.
    if (!glyph.empty()) {
        RectTransform& mark =
            ShellUi::Anchored("Glyph", press.GetTransform(), {0.0f, 0.5f}, {14.0f, 0.0f}, {50.0f, 60.0f});
        ShellUi::AddLabel(mark, glyph, Sizes::BODY - 6.0f);
        // Depends on the button helper naming its text child "Label"; the lookup is not checked,
        // so a rename there breaks this line.
        RectTransform& label =
            *press.GetTransform().Find("Label")->GetSceneObject().GetComponent<RectTransform>();
        label.SetOffsetMin({56.0f, 0.0f});
    }
    button = &scalable;
    return amountText;
}

void BuildChoicePopup(SceneObject& root) {
    DailyGiftRewardChoicePopupController* popup = nullptr;
    ShellUi::ModalFrame frame = ShellUi::BuildModalFrame(
        root, Engine::DottedName<DailyGiftRewardChoicePopupController>(), popup, CHOICE_CARD);
    Engine::Transform& card = frame.card->GetTransform();
    const ShellUi::CardHeader header = ShellUi::AddCardHeader(*frame.card, TABLE, "DailyGift_Choose");
    // The popup closes only by a choice.
    header.closeButton->GetSceneObject().SetActive(false);
    // The rows start 340 apart and are 280 high, which leaves 60 between them. Each call fills the
    // popup's button field while its returned label goes to the amount field.
    popup->normalAmountText = &BuildChoice(card, "NormalChoice", -220.0f, Colors::POSITIVE, "DailyGift_Claim",
                                           "", popup->normalButton);
    popup->rewardedAmountText = &BuildChoice(card, "RewardedChoice", -560.0f, Colors::PRIMARY,
                                             "DailyGift_WatchAd", "\xE2\x96\xB6", popup->rewardedButton);
}

void RegisterOnce(UIControllerID id, Engine::PrefabBuilder builder) {
    const std::string key = GameUIBuilder::TemplateKey(id);
    // A key that already exists keeps its first builder, so repeated registration changes nothing
    // and an earlier prefab under the same key is not replaced.
    if (!Engine::Addressables::Exists(key)) {
        Engine::Addressables::RegisterPrefab(key, std::move(builder));
    }
}

}  // namespace

// Hands over the builders without making any widgets itself. It has to run before either template
// is requested by its key, and may be called more than once.
void DailyGiftScreens::Register() {
    RegisterOnce(UIControllerID::DailyGiftPanel, BuildPanel);
    RegisterOnce(UIControllerID::DailyGiftRewardChoicePopup, BuildChoicePopup);
}

}  // namespace Plumwick::Content
