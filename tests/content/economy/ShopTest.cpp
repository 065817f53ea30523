/*
 * Boots the game's own start-up and content over the local store and drives the in-game shop as a
 * player would, with taps, a spend that fails and purchases. The fixture gives each test the
 * sequence: optional remote overrides on disk, start-up, a storefront with known prices, then a
 * settled scene. Tests find objects by name, act on them, let the game step, and read cells, saves
 * and counters back. Product ids and prices come from two helpers, so the expected strings depend
 * on the price table. Some shared state outlives a game instance, so quitting resets it between
 * boots.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/economy/ShopPanel.h"
#include "engine/content/CultureInfo.h"
#include "engine/input/InputSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIText.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/common/Events/AdsRemovedEvent.h"
#include "game/common/Events/IAPEvents.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/RemoteConfig/IapRemoteConfigResolver.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/CoinPanel.h"
#include "game/economy/EconomyManager.h"
#include "game/economy/IAPCell.h"
#include "game/economy/IAPPackData.h"
#include "game/purchase/IAPButtonHandler.h"
#include "game/purchase/IAPCatalogItemInfo.h"
#include "game/purchase/IapController.h"
#include "game/purchase/LocalStore.h"
#include "game/purchase/ShopUIController.h"
#include "game/shell/UI/Panels/IAPPanelController.h"
#include "game/shell/UI/Popups/RewardedAdPopupController.h"
#include "tests/content/scenes/ContentStartUpFixture.h"

namespace {

using Kerbo::Purchase::Controller::IapController;
using Kerbo::Purchase::Core::LocalStore;
using Kerbo::Purchase::Core::ProductType;
using Plumwick::IAPCell;
using Plumwick::IAPPanelController;

constexpr const char* PREFIX = "com.kerbostudio.plumwick.";

// Catalog ids and storefront listings both need the full form, so tests pass short names through
// here. PREFIX is a char pointer; the sum works because shortName is a std::string.
std::string Id(const std::string& shortName) {
    return PREFIX + shortName;
}

// A storefront in US dollars where the packs the tests read have prices of their choice.
LocalStore::Storefront Storefront() {
    LocalStore::Storefront front{"en-US", "USD", "$", true, {}};
    // Expected texts in the tests follow from these numbers: changing pack2's 1.99 changes the
    // per-100-coins line, and pack3 is 0 so that a pack without a usable price can be tested.
    const std::pair<const char*, const char*> prices[] = {
        {"pack2", "1.99"}, {"pack3", "0"},     {"pack4", "9.99"},     {"pack5", "19.99"},
        {"pack6", "4.99"}, {"pack13", "3.49"}, {"pack21", "3.49"},    {"fpo", "0.49"},
        {"fpo2", "0.99"},  {"fpo3", "1.49"},   {"removeads", "2.99"}, {"removeadsbundle", "5.99"},
    };
    for (const auto& [shortName, price] : prices) {
        // Parse returns an optional that is dereferenced here, so each price in the table must be
        // a valid decimal. Every listing is entered as Consumable, the remove-ads products
        // included.
        front.listings.push_back({Id(shortName), ProductType::Consumable, *Engine::Decimal::Parse(price)});
    }
    return front;
}

// The shop of the game's own start-up and content, over the local store.
class ShopTest : public Plumwick::Testing::StartUp::ContentStartUpFixture {
protected:
    // The game is stopped before the base class tears down what it set up.
    void TearDown() override {
        Quit();
        ContentStartUpFixture::TearDown();
    }

    // `remoteConfig`: the remote overrides of this install, if any.
    void Boot(const std::string& remoteConfig = "") {
        // The overrides must be on disk before Start, so that start-up can read them. The
        // temporary stream closes at the end of the statement, which flushes the text to the file.
        if (!remoteConfig.empty()) {
            std::ofstream(DataFile(Plumwick::Analytics::FirebaseRemoteConfigManager::OVERRIDES_FILE_NAME))
                << remoteConfig;
        }
        Start();
        // ASSERT_TRUE compiles only in a function returning void, so Boot has to stay void. It
        // ends Boot alone and not the test that called it.
        ASSERT_TRUE(RunStartUp());
        // The storefront goes in once start-up has succeeded; Settle then lets the new prices
        // reach whatever shows them before a test looks.
        LocalStore::Instance().SetStorefront(Storefront());
        Settle();
    }

    // The resolver and the current culture are static state that stopping the game does not reset
    // here by itself. Without the two resets, a remote value or the German culture of one test
    // could reach the next. Tests that begin with Reinstall call this before their first Boot, so
    // it has to work then too.
    void Quit() {
        Stop();
        Plumwick::Economy::IapRemoteConfigResolver::ResetForTests();
        Engine::CultureInfo::SetCurrentCulture(nullptr);
    }

    // A second install: a quit and a fresh data folder.
    void Reinstall() {
        // Quitting comes first so that no running game still uses the folder while it is deleted.
        // The folder is made again because std::ofstream creates no directories when Boot writes
        // the overrides.
        Quit();
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
    }

    static Plumwick::GameServices& Services() { return *Plumwick::GameServices::Instance(); }
    // Looks the panel up again at each call. A reference kept from it belongs to the current boot
    // and must be fetched anew after Reinstall.
    IAPPanelController& Shop() { return *Await(Services().UIManager()->IAPPanelController()); }
    // An object of the shop or the home screen by name, shown or not.
    static Engine::SceneObject* Named(const char* name) {
        // The order decides between equal names: the shop panel is searched first, then the home
        // layout, and the scene-wide Find is only the fallback.
        for (const char* root : {"Plumwick.IAPPanelController", "Plumwick.HomeLayoutController"}) {
            if (Engine::SceneObject* screen = Engine::SceneObject::Find(root)) {
                if (Engine::SceneObject* found = Below(screen->GetTransform(), name)) {
                    return found;
                }
            }
        }
        return Engine::SceneObject::Find(name);
    }
    // Depth-first search in child order: a child is compared first, then its whole subtree, before
    // the next sibling. The first match wins, the parent itself is not compared, and active state
    // plays no part, so hidden objects are found too.
    static Engine::SceneObject* Below(Engine::Transform& parent, std::string_view name) {
        for (int i = 0; i < parent.ChildCount(); ++i) {
            Engine::Transform& child = parent.GetChild(i);
            if (child.GetSceneObject().Name() == name) {
                return &child.GetSceneObject();
            }
            if (Engine::SceneObject* found = Below(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    // False both for an object that does not exist and for one switched off itself or through a
    // parent. A negative check therefore does not tell a hidden object from a misspelled name.
    static bool Shown(const char* name) {
        const Engine::SceneObject* object = Named(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    static IAPCell& Cell(const char* name) {
        Engine::SceneObject* object = Named(name);
        if (object == nullptr) {
            // A reference cannot express "not found", so a missing cell throws; gtest reports the
            // exception as a failure that carries the name.
            throw std::runtime_error(std::string("no cell ") + name);
        }
        return *object->GetComponent<IAPCell>();
    }
    // Reads the first config only. It tests ActiveSelf of the text object and not the hierarchy,
    // so the amount of a cell that is itself hidden can still be read: the full shop hides
    // Pack2_100TokensCell2, yet its 8000 is checked there.
    static std::string AmountOf(const IAPCell& cell) {
        const Engine::UIText* text =
            cell.configsList.empty() ? nullptr : cell.configsList[0].AmountText.Get();
        return text != nullptr && text->GetSceneObject().ActiveSelf() ? text->Text() : "(hidden)";
    }
    // As with the amount, only the label's own active flag counts, so "(hidden)" means the cell
    // has no label or switched it off, not that a parent is hidden.
    static std::string PricePerCoinOf(const IAPCell& cell) {
        const Engine::UIText* text = cell.pricePerCoinLabel.Get();
        return text != nullptr && text->GetSceneObject().ActiveSelf() ? text->Text() : "(hidden)";
    }
    // Takes a pointer because the shop's active flash pack and milestone cells can be null; that
    // and a cell without catalog info both read as "(none)".
    static std::string ProductOf(const IAPCell* cell) {
        return cell != nullptr && cell->CatalogInfo != nullptr ? cell->CatalogInfo->ProductId() : "(none)";
    }
    // A popup that has not been instantiated counts as not shown.
    static bool RewardedPopupShown() {
        const Plumwick::RewardedAdPopupController* popup =
            Services().UIManager()->GetUIIfInstantiated<Plumwick::RewardedAdPopupController>();
        return popup != nullptr && popup->IsVisible();
    }

    // A tap on a UI object of the overlay canvas (its world is the screen).
    void TapUi(const Engine::SceneObject& object) {
        const auto corners = object.GetComponent<Engine::RectTransform>()->GetWorldCorners();
        // Corners 0 and 2 are diagonally opposite, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        const glm::vec2 at = glm::vec2(corners[0] + corners[2]) * 0.5f;
        Engine::InputSource::TouchDown(1, at);
        // The predicate never holds, so this steps up to the limit of 3. The press is thus
        // processed before the release, and the release before the caller goes on.
        StepUntil([] { return false; }, 3);
        Engine::InputSource::TouchUp(1, at);
        StepUntil([] { return false; }, 3);
    }

    void OpenMiniShop() {
        // The mini shop has no opener of its own here: it appears as the result of a spend that
        // fails. The player's balance must stay below 1000000, or the spend succeeds and no shop
        // opens.
        Engine::Task<bool> spend = Services().EconomyManager()->SubtractCoinAsync(1000000);
        EXPECT_FALSE(Await(std::move(spend))) << "the balance cannot cover it";
        Settle();
    }
    void OpenFullShopFromTheCounter() {
        Engine::SceneObject* counter = Named("CoinCounter");
        ASSERT_NE(counter, nullptr);
        // The counter belongs to the home screen, so nothing that would take the tap may lie over
        // it; tests that closed the shop before put the rewarded-ad popup away first.
        TapUi(*counter);
        Settle();
    }
};

TEST_F(ShopTest, ACoinShortfallOpensTheMiniShopAndTheCounterTheFullShopClosingOffersTheRewardedAd) {
    Boot();
    OpenMiniShop();
    IAPPanelController& shop = Shop();
    EXPECT_TRUE(shop.IsVisible());
    EXPECT_FALSE(shop.IsOnFullShop());
    EXPECT_TRUE(Shown("MoreOffersButton"));
    EXPECT_TRUE(Shown("MiniShopCloseButton"));
    EXPECT_FALSE(Shown("FullShopRoot"));
    EXPECT_FALSE(Shown("FullShopBackground"));
    EXPECT_FALSE(shop._scrollRect->Enabled());
    EXPECT_TRUE(Shown("Pack2_100TokensCell2")) << "the mini shop's second coin cell";

    TapUi(shop._miniShopCloseButton->GetSceneObject());
    Settle();
    EXPECT_FALSE(shop.IsVisible());
    EXPECT_TRUE(RewardedPopupShown());
    // Hides the popup directly, so that the last check of this test can pass only if closing the
    // full shop shows it again.
    Await(Services().UIManager()->RewardedAdPopupController())->GetSceneObject().SetActive(false);

    OpenFullShopFromTheCounter();
    EXPECT_TRUE(shop.IsVisible());
    EXPECT_TRUE(shop.IsOnFullShop()) << "the full shop at once, and it stays after the activation's checks";
    EXPECT_TRUE(Shown("FullShopRoot"));
    EXPECT_TRUE(Shown("FullShopBackground"));
    // The full shop drops parts of the mini shop: the button that leads to it and the second coin
    // cell, both shown above, are now hidden.
    EXPECT_FALSE(Shown("MoreOffersButton"));
    EXPECT_FALSE(Shown("Pack2_100TokensCell2"));
    EXPECT_TRUE(shop._scrollRect->Enabled());

    TapUi(shop._closeButton->GetSceneObject());
    Settle();
    EXPECT_FALSE(shop.IsVisible());
    EXPECT_TRUE(RewardedPopupShown());
}

TEST_F(ShopTest, MoreOffersSwitchesTheMiniShopToTheFullShop) {
    Boot();
    OpenMiniShop();
    TapUi(*Named("MoreOffersButton"));
    Settle();
    // The switch happens on the same panel, without closing it in between.
    EXPECT_TRUE(Shop().IsOnFullShop());
    EXPECT_TRUE(Shown("FullShopRoot"));
}

TEST_F(ShopTest, CellsShowTheCoinTableAmountsAndThePricePerHundredCoinsInTheLanguagesCulture) {
    Boot();
    OpenFullShopFromTheCounter();
    // 1.99 for 2000 coins: 0.0995 per 100 coins, shown with two decimals.
    EXPECT_EQ(AmountOf(Cell("Pack2_100TokensCell")), "2000");
    EXPECT_EQ(PricePerCoinOf(Cell("Pack2_100TokensCell")), "0.10 per 100 coins");
    EXPECT_EQ(AmountOf(Cell("Cell_pack4")), "50000") << "plain digits, no group separator";
    // A pack whose price is 0 shows its amount without the line.
    EXPECT_EQ(AmountOf(Cell("Pack2_100TokensCell2")), "8000");
    EXPECT_EQ(PricePerCoinOf(Cell("Pack2_100TokensCell2")), "(hidden)");
    // Remove-ads plus coins: the badge and the amount.
    const IAPCell& bundle = Cell("Cell_removeadsbundle");
    EXPECT_EQ(AmountOf(bundle), "10000");
    ASSERT_NE(bundle.noAdsText.Get(), nullptr);
    EXPECT_TRUE(bundle.noAdsText->GetSceneObject().ActiveSelf());
    // A plain coin pack has no remove-ads text at all, whereas the cells that remove ads have one
    // and keep it active.
    EXPECT_EQ(Cell("Pack2_100TokensCell").noAdsText.Get(), nullptr);
    const IAPCell& removeAds = Cell("Cell_removeads");
    EXPECT_TRUE(removeAds.noAdsText->GetSceneObject().ActiveSelf());
    EXPECT_EQ(removeAds.iapButtonHandler->LocalizedPriceString(), "2.99 USD");

    // In a language with a decimal comma, after the shop is opened again.
    Await(Plumwick::LocalizationHelper::ChangeLanguageAsync("de"));
    // Closing offers the rewarded ad again, so the popup is hidden before the counter is tapped.
    // The reopened shop must rebuild its texts: the separator becomes a comma and the wording
    // German, while the amounts stay 0.10 and 1.99.
    Shop().CloseButtonClicked();
    Settle();
    Await(Services().UIManager()->RewardedAdPopupController())->GetSceneObject().SetActive(false);
    OpenFullShopFromTheCounter();
    EXPECT_EQ(PricePerCoinOf(Cell("Pack2_100TokensCell")), "0,10 pro 100 Münzen");
    EXPECT_EQ(Cell("Pack2_100TokensCell").iapButtonHandler->LocalizedPriceString(), "1,99 USD");
}

TEST_F(ShopTest, ACellShowsItsPrefixedAmountAtOnceAndItsPriceLineWhenTheStoreReportsThePrice) {
    Boot();
    // The store is down when a cell of its own is set up: amounts now, the line once prices come.
    LocalStore::Instance().SetReachable(false);
    // The store is made unreachable before the connection is dropped, so that a new attempt to
    // connect does not bring the prices back at once.
    LocalStore::Instance().Disconnect("connection lost");
    Settle();
    OpenFullShopFromTheCounter();
    // A copy of a coin cell with a prefix of its own, set before it wakes.
    Engine::SceneObject& original = *Named("Pack2_100TokensCell");
    // A copy of an inactive object starts inactive, which leaves time to set the prefix before the
    // cell first runs. The original is switched on again right after the copy is made.
    original.SetActive(false);
    Engine::SceneObject& copy = Engine::Instantiate(original, original.GetTransform().Parent());
    original.SetActive(true);
    IAPCell& cell = *copy.GetComponent<IAPCell>();
    cell.configsList[0].AmountPrefix = "x";
    copy.SetActive(true);
    cell.Initialize();
    Settle();
    // Without a store price the button shows this placeholder, but the amount needs only the coin
    // table and appears at once.
    EXPECT_EQ(cell.iapButtonHandler->LocalizedPriceString(), "---");
    EXPECT_EQ(AmountOf(cell), "x2000") << "the prefix directly followed by the amount";
    EXPECT_EQ(PricePerCoinOf(cell), "(hidden)");

    LocalStore::Instance().SetReachable(true);
    StepUntil([] {
        return IapController::Instance().IAPInitState() == Kerbo::Purchase::Core::IapInitState::Initialized;
    });
    Settle();
    // Initialize is not called a second time: the cell has to add the line by itself when the
    // prices arrive.
    EXPECT_EQ(PricePerCoinOf(cell), "0.10 per 100 coins");
}

TEST_F(ShopTest, AFlashPackOnOfferTakesTheCellOfItsVariationUntilAPurchaseEndsIt) {
    struct Case {
        int variationIndex;
        const char* product;
    };
    // Out of range picks the first variation.
    for (const Case& c : {Case{1, "fpo2"}, Case{-1, "fpo"}, Case{3, "fpo"}}) {
        SCOPED_TRACE(c.variationIndex);
        // The purchase at the end of each turn finishes the offer for good, so the next case needs
        // an install with no saved data.
        Reinstall();
        // The config value is itself JSON held in a string, hence the escaped inner quotes; the
        // index is spliced in between two raw literals as a bare number.
        Boot(R"({"flashpack_config_android": "{\"enabled\":true,\"variationIndex\":)" +
             std::to_string(c.variationIndex) +
             R"(,\"startLevel\":1,\"durationHours\":10,\"cooldownHours\":72}"})");
        OpenMiniShop();
        IAPPanelController& shop = Shop();
        // A second refresh in the same frame as the opening's own makes no second cell.
        shop.Refresh();
        shop.Refresh();
        Settle();
        ASSERT_NE(shop.ActiveFlashPackCell(), nullptr);
        EXPECT_EQ(ProductOf(shop.ActiveFlashPackCell()), Id(c.product));
        // One child proves that the overlapping refreshes did not leave a duplicate beside the
        // active cell.
        EXPECT_EQ(shop._flashPackContainer->GetTransform().ChildCount(), 1);
        EXPECT_TRUE(Shown("FlashPackContainer"));
        // The offer hides both pack2 cells and also swaps Pack_2500TokensCell_2 for
        // Pack_2500TokensCell_1; the checks after the purchase expect the exact reverse.
        EXPECT_FALSE(Shown("Pack2_100TokensCell"));
        EXPECT_FALSE(Shown("Pack2_100TokensCell2"));
        EXPECT_TRUE(Shown("Pack_2500TokensCell_1"));
        EXPECT_FALSE(Shown("Pack_2500TokensCell_2"));

        // Any purchase ends the flash pack for good.
        Kerbo::Purchase::Core::Order order;
        order.transactionId = "T-1";
        order.cart.push_back({Kerbo::Purchase::Core::Product{{Id("pack2"), ProductType::Consumable}, {}}, 1});
        EXPECT_TRUE(Await(IapController::Instance().UpdateWalletGetter(order)));
        EXPECT_TRUE(StepUntil([&] { return shop.ActiveFlashPackCell() == nullptr; }, 300));
        Settle();
        EXPECT_FALSE(Shown("FlashPackContainer"));
        EXPECT_TRUE(Shown("Pack2_100TokensCell"));
        EXPECT_TRUE(Shown("Pack2_100TokensCell2"));
        EXPECT_FALSE(Shown("Pack_2500TokensCell_1"));
        EXPECT_TRUE(Shown("Pack_2500TokensCell_2"));
    }
}

TEST_F(ShopTest, RemovingAdsWhileAMilestoneOfferShowsSwapsItsCellForTheCoinPack) {
    Boot();
    auto record = Services().SaveManagerService()->GetMonetizationSaveData();
    const int64_t now = Engine::Clock::UtcNowSeconds();
    // The offer start is saved as the current time before the shop opens, so the panel finds a
    // running offer when it first fills its milestone container.
    Await(record->SaveAsync([now](Plumwick::Economy::MonetizationSaveDataContainer& data) {
        data.MilestoneOffer.OfferStartUtc = now;
    }));
    OpenFullShopFromTheCounter();
    IAPPanelController& shop = Shop();
    EXPECT_TRUE(Shown("MilestoneContainer"));
    EXPECT_EQ(ProductOf(shop.ActiveMilestoneCell()), Id("removeadsbundle"));

    IapController::PurchaseRemoveAds();
    // The ad-free state is saved before the refresh reads it back.
    EXPECT_TRUE(StepUntil([&] { return ProductOf(shop.ActiveMilestoneCell()) == Id("pack5"); }, 300));
    Settle();
    // Checked again after settling, so that a late refresh cannot bring the ads bundle back
    // unnoticed. The single child shows that the old cell was removed and not just covered.
    EXPECT_EQ(ProductOf(shop.ActiveMilestoneCell()), Id("pack5"));
    EXPECT_EQ(shop._milestoneContainer->GetTransform().ChildCount(), 1) << "the ads pack's cell is gone";
}

TEST_F(ShopTest, ACoinPackBoughtFromItsCellRunsThroughTheStoreAndEndsOnTheCounter) {
    Boot();
    // The reward is measured against the starting balance, so the test does not depend on how many
    // coins a new player owns.
    const int before = Services().DataManager()->CoinCount();
    OpenFullShopFromTheCounter();
    TapUi(Named("Pack2_100TokensCell")->GetTransform().Find("PriceButton")->GetSceneObject());
    ASSERT_TRUE(StepUntil([&] { return Services().DataManager()->CoinCount() == before + 2000; }));
    // The coins alone do not finish a purchase: the order must also be confirmed with the store,
    // which may happen some steps after the balance changes.
    EXPECT_TRUE(LocalStore::Instance().UnconfirmedOrders().empty() ||
                StepUntil([] { return LocalStore::Instance().UnconfirmedOrders().empty(); }));
    const Plumwick::CoinPanel& counter = *Named("CoinCounter")->GetComponent<Plumwick::CoinPanel>();
    // The displayed number is waited for separately, since it may reach the new balance later than
    // the saved data does.
    EXPECT_TRUE(StepUntil([&] { return counter.CurrentDisplayedCoinAmount() == before + 2000; }, 200));
}

TEST_F(ShopTest, TheRemoteSwitchChoosesTheRemoveAdsButtonAndTheShopOpeningOneOpensTheFullShop) {
    struct Case {
        const char* remote;
        bool opensShop;
    };
    for (const Case& c : {Case{"", true}, Case{R"({"no_ads_button_opens_shop_panel": false})", false}}) {
        SCOPED_TRACE(c.opensShop);
        // Gives each case its own data folder, so an overrides file or an ad-free state from one
        // turn does not decide the next.
        Reinstall();
        Boot(c.remote);
        // The choice is made at each enable: the next showing of the place reads the remote value.
        Engine::SceneObject& place = *Named("RemoveAds");
        place.SetActive(false);
        place.SetActive(true);
        Settle();
        // Exactly one of the two buttons may show, so both are checked against the same flag.
        EXPECT_EQ(Shown("OpenShopButton"), c.opensShop);
        EXPECT_EQ(Shown("PurchaseButton"), !c.opensShop);
        if (c.opensShop) {
            TapUi(*Named("OpenShopButton"));
            Settle();
            EXPECT_TRUE(Shop().IsVisible());
            EXPECT_TRUE(Shop().IsOnFullShop());
        } else {
            // The direct purchase buys remove-ads, and the place goes with the ads.
            auto* direct =
                Named("PurchaseButton")
                    ->GetComponent<KerboStudio::KerboLibs::InAppPurchaseSystem::IAPButtonHandler>();
            // Product and interactable state are checked before the tap, so that a failure here
            // points at the button's setup and not at the purchase.
            ASSERT_NE(direct->IAPCatalogItemInfo(), nullptr);
            EXPECT_EQ(direct->IAPCatalogItemInfo()->ProductId(), Id("removeads"));
            EXPECT_TRUE(direct->IAPButton()->Interactable());
            TapUi(*Named("PurchaseButton"));
            // The direct purchase finishes over several steps. Once the place has disappeared, the
            // saved ad-free state is read as well, so the change is not merely visual.
            EXPECT_TRUE(StepUntil([] { return !Shown("RemoveAds"); }));
            EXPECT_TRUE(Await(IapController::GetAreAdsRemovedAsync()));
        }
    }
}

}  // namespace

namespace {

// Ad-free announcements heard on the bus.
struct AdsRemovedCounter final {
    // Counts instead of setting a flag, so that a repeated announcement fails the test too.
    int heard = 0;
    void OnAdsRemoved(const Plumwick::GameEvents::IAP::AdsRemovedEvent&) { ++heard; }
};

TEST_F(ShopTest, TheLibraryShopScreenAnnouncesTheAdFreeStateOnlyWhenItIsSaved) {
    Boot();
    AdsRemovedCounter counter;
    // The bus is given the address of a local object, so the matching Unsubscribe at the end must
    // run before the counter goes out of scope.
    Plumwick::GameEvents::IAPEvents::Subscribe(&counter, &AdsRemovedCounter::OnAdsRemoved);
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed);
        // Reset before the state is saved, so an announcement made by the save itself would count
        // as well: the expected 1 means that saving and opening the screen together announce once.
        counter.heard = 0;
        Await(IapController::SetAreAdsRemovedAsync(removed));
        Engine::SceneObject& screen = Engine::SceneObject::Create("ShopScreen");
        screen.AddComponent<KerboStudio::KerboLibs::InAppPurchaseSystem::ShopUIController>();
        Settle();
        EXPECT_EQ(counter.heard, removed ? 1 : 0) << "a player who never paid keeps the advertisements";
        // Removes the screen so that the next turn has a single listener to the saved state and
        // its count stays exact.
        Engine::Destroy(screen);
    }
    Plumwick::GameEvents::IAPEvents::Unsubscribe(&counter, &AdsRemovedCounter::OnAdsRemoved);
}

TEST_F(ShopTest, PackDataHoldsTheTableCoinsThePriceAndTheRemoveAdsContentOfAPricedProduct) {
    Boot();
    Engine::SceneObject& object = Engine::SceneObject::Create("PackData");
    // The object stays inactive while its components are added and filled, so they wake only when
    // the price provider and the entries are in place.
    object.SetActive(false);
    auto& prices = object.AddComponent<Plumwick::IAPPriceProvider>();
    auto& packs = object.AddComponent<Plumwick::IAPPackDataProvider>();
    packs.priceProviderBehaviour = &prices;
    // Looks up the real catalog item, so the coins and the remove-ads content come from the game's
    // catalog and not from numbers written in the test.
    const auto item = [](const char* shortName) {
        return IapController::Instance().FindCatalogItem(Id(shortName));
    };
    // A later entry of the same id wins: pack4's entry is replaced by the bundle's goods.
    packs.entries = {{Id("pack4"), item("pack4")},
                     {Id("pack4"), item("removeadsbundle")},
                     {Id("pack3"), item("pack3")},
                     {"", item("pack2")}};
    object.SetActive(true);

    struct Case {
        std::string productId;
        bool found;
        int coins;
        const char* price;
        bool removesAds;
    };
    // Coins and content come from the entry, the price from the store under the requested id. For
    // pack4 that gives the bundle's 10000 coins and remove-ads at pack4's own 9.99, not the
    // bundle's 5.99.
    const Case cases[] = {
        {Id("pack4"), true, 10000, "9.99", true},  // the bundle's coins and no-ads, pack4's price
        {Id("pack3"), false, 0, "0", false},       // priced 0 by the store
        {Id("pack2"), false, 0, "0", false},       // no entry
        {"", false, 0, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productId);
        Plumwick::IAPPackData data;
        EXPECT_EQ(packs.TryGetPackData(c.productId, data), c.found);
        // The output is compared only after a successful lookup; in rows that expect no result,
        // the remaining columns are not checked.
        if (c.found) {
            EXPECT_EQ(data.CoinAmount, c.coins);
            EXPECT_EQ(data.LocalizedPrice, *Engine::Decimal::Parse(c.price));
            EXPECT_EQ(data.HasRemoveAds, c.removesAds);
        }
    }
    // Before the store has reported: no price.
    LocalStore::Instance().SetStorefront({"en-US", "USD", "$", true, {}});
    Plumwick::IAPPackData data;
    EXPECT_FALSE(packs.TryGetPackData(Id("pack4"), data));
}

}  // namespace
