/*
 * Drives purchase buttons through the states of the purchase layer, from not started through
 * ready, lost and regained, and checks their price text, their enabled state and the events they
 * raise. The fixture boots the shell, then resets the controller and the local store but leaves
 * the purchase layer unstarted, so a test decides whether its buttons exist before or after
 * StartStore. The store's state changes arrive over frames, so the helpers step the game until the
 * controller reports the state or a limit is reached. Catalogue items are shared pointers that
 * handlers and setters follow, and the last tests change such an item while its listeners come and
 * go.
 */
#include "game/purchase/IAPButtonHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/CultureInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/purchase/IAPButtonSetter.h"
#include "game/purchase/IAPCatalogItemInfo.h"
#include "game/purchase/IAPCatalogItems.h"
#include "game/purchase/IapController.h"
#include "game/purchase/IapService.h"
#include "game/purchase/LocalStore.h"
#include "tests/game/purchase/StoreTestSupport.h"
#include "tests/game/shell/StartUp/StartUpFixture.h"

namespace {

using Kerbo::Purchase::Controller::IapController;
using Kerbo::Purchase::Core::IAPCatalogItemInfo;
using Kerbo::Purchase::Core::IapInitState;
using Kerbo::Purchase::Core::LocalStore;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPButtonHandler;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPButtonSetter;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItem;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItemID;

// Priced at 1234.5 in the test storefront.
constexpr const char* PACK5 = "com.kerbostudio.plumwick.pack5";

// The one wallet entry is a consumable coin amount, which the setter labels print: Item(PACK5,
// 100000) shows as "x100000". The price is not part of the item; it comes from the storefront,
// looked up by the product ID.
std::shared_ptr<IAPCatalogItemInfo> Item(const char* productId, int coins) {
    auto item = std::make_shared<IAPCatalogItemInfo>();
    item->_productCatalogItem.id = productId;
    item->_walletItemsToAdd.emplace_back(IAPWalletItemID::Coin,
                                         Kerbo::Purchase::Core::ProductType::Consumable, coins);
    return item;
}

// Purchase buttons of a booted shell over a purchase layer started afresh with the test's
// catalogue and the local store, on a canvas of their own.
class IAPButtonHandlerTest : public Plumwick::Testing::StartUp::StartUpFixture {
protected:
    // Order matters here. The shell boots first, and the resets then drop what the boot left in
    // the controller and the store. The storefront goes in after the store's reset, so that the
    // reset cannot take it away. The culture is fixed because the price text depends on it: 1234.5
    // reads "1,234.50 USD" under en-US.
    void SetUp() override {
        StartUpFixture::SetUp();
        Start();
        ASSERT_TRUE(RunStartUp());
        IapController::ResetForTests();
        LocalStore::ResetForTests();
        LocalStore::Instance().SetStorefront(Plumwick::Testing::TestStorefront());
        Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::GetCulture("en-US"));
        _canvas = &Engine::RectTransform::Create("TestCanvas");
        _canvas->GetSceneObject().AddComponent<Engine::Canvas>();
    }
    // The current culture outlives the fixture, so it is cleared here; otherwise the de-DE set by
    // one test would still format prices in the next.
    void TearDown() override {
        Engine::CultureInfo::SetCurrentCulture(nullptr);
        StartUpFixture::TearDown();
    }

    // A price button of `item`, built as the shop's templates build them.
    IAPButtonHandler& MakeButton(std::shared_ptr<IAPCatalogItemInfo> item, const std::string& name = "Buy") {
        Engine::RectTransform& rect = Engine::RectTransform::Create(name, &_canvas->GetTransform());
        // Kept inactive until the item and the price label are in place, so the handler first
        // wakes with both set. Adding it to an active object would let it set itself up without
        // them.
        rect.GetSceneObject().SetActive(false);
        rect.GetSceneObject().AddComponent<Engine::Image>();
        rect.GetSceneObject().AddComponent<Engine::Button>();
        Engine::RectTransform& label = Engine::RectTransform::Create("Label", &rect.GetTransform());
        IAPButtonHandler& handler = rect.GetSceneObject().AddComponent<IAPButtonHandler>();
        // A null item is allowed and gives the button without a catalogue entry that one test
        // needs. Just the Android slot is filled.
        handler._iapCatalogItemInfoAndroid = std::move(item);
        handler._priceText = &label.GetSceneObject().AddComponent<Engine::UIText>();
        rect.GetSceneObject().SetActive(true);
        return handler;
    }
    Engine::UIText& MakeLabel() {
        Engine::RectTransform& rect = Engine::RectTransform::Create("Amount", &_canvas->GetTransform());
        return rect.GetSceneObject().AddComponent<Engine::UIText>();
    }

    // The condition is never true, so StepUntil runs through all `count` steps.
    static void Frames(int count) {
        StepUntil([] { return false; }, count);
    }
    // The task is dropped and the controller's state is watched instead, for at most 30 steps. A
    // store that does not get ready in that time is not reported here, so tests that depend on it
    // assert the state themselves.
    void StartStore() {
        std::vector<IAPCatalogItems::ItemPtr> items{Item(PACK5, 100000)};
        IapController::Instance().InitializeAsync(std::make_shared<const IAPCatalogItems>(items)).Forget();
        StepUntil([] { return IapController::Instance().IAPInitState() == IapInitState::Initialized; }, 30);
    }
    // The store is made unreachable before the connection drops, so an attempt to reconnect during
    // the three frames finds nothing to connect to. Those frames give the failure time to reach
    // the controller and the buttons.
    void LoseStore() {
        LocalStore::Instance().SetReachable(false);
        LocalStore::Instance().Disconnect("connection lost");
        Frames(3);
    }
    // Nothing here calls InitializeAsync again: the purchase layer has to come back by its own
    // retry once the store can be reached. The limit is 600 steps, against 30 for the first start,
    // to leave room for the wait between retries.
    void RegainStore() {
        LocalStore::Instance().SetReachable(true);
        StepUntil([] { return IapController::Instance().IAPInitState() == IapInitState::Initialized; }, 600);
    }

    // Reads the state of the UI button itself, which decides whether a tap counts.
    static bool Enabled(IAPButtonHandler& handler) { return handler.IAPButton()->Interactable(); }

    // Parent of the buttons and labels the tests make. It belongs to the scene and is made anew in
    // each SetUp.
    Engine::RectTransform* _canvas = nullptr;
};

// A whole replacement wallet for Manipulate, not an amount to add: CoinWallet(2500) turns
// "x100000" into "x2500".
IAPCatalogItemInfo::WalletItems CoinWallet(int coins) {
    return IAPCatalogItemInfo::WalletItems{
        IAPWalletItem(IAPWalletItemID::Coin, Kerbo::Purchase::Core::ProductType::Consumable, coins)};
}

// The button exists before the purchase layer starts, so it has to learn of the price from the
// store's later success.
TEST_F(IAPButtonHandlerTest, WaitsWithThePlaceholderUntilTheStoreIsReadyThenShowsThePrice) {
    IAPButtonHandler& button = MakeButton(Item(PACK5, 100000));
    std::vector<std::string> prices;
    button.OnPriceUpdated.Subscribe(
        [&](const Engine::Decimal&, const std::string& text) { prices.push_back(text); });
    EXPECT_FALSE(Enabled(button));
    EXPECT_EQ(button.LocalizedPriceString(), "---");

    StartStore();
    ASSERT_EQ(IapController::Instance().IAPInitState(), IapInitState::Initialized);
    EXPECT_TRUE(Enabled(button));
    EXPECT_EQ(button.LocalizedPriceString(), "1,234.50 USD");
    // The numeric price is compared as an exact decimal, apart from the text, so it does not
    // depend on the culture.
    EXPECT_EQ(button.LocalizedPrice(), *Engine::Decimal::Parse("1234.5"));
    // One entry means one event: getting ready must not announce the same price twice.
    EXPECT_EQ(prices, std::vector<std::string>{"1,234.50 USD"});
}

// No frame is stepped between making a button and reading it, so the price has to be filled in
// while the object is being activated.
TEST_F(IAPButtonHandlerTest, AButtonMadeWhileTheStoreIsReadyShowsItsPriceAtOnceInTheCurrentCulture) {
    StartStore();
    struct Case {
        const char* culture;
        const char* label;
    };
    for (const Case& c : {Case{"en-US", "1,234.50 USD"}, Case{"de-DE", "1.234,50 USD"}}) {
        SCOPED_TRACE(c.culture);
        // Set before the button is made, since the text is formatted during its setup. The same
        // 1234.5 gives "1,234.50" or "1.234,50", while the currency code stays behind the number
        // in both.
        Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::GetCulture(c.culture));
        IAPButtonHandler& button = MakeButton(Item(PACK5, 100000), std::string("Buy ") + c.culture);
        EXPECT_TRUE(Enabled(button));
        EXPECT_EQ(button.LocalizedPriceString(), c.label);
    }
}

TEST_F(IAPButtonHandlerTest, AStoreThatFailsAndComesBackBringsTheButtonBack) {
    StartStore();
    IAPButtonHandler& early = MakeButton(Item(PACK5, 100000), "Early");
    LoseStore();
    ASSERT_EQ(IapController::Instance().IAPInitState(), IapInitState::Failed);
    EXPECT_EQ(early.LocalizedPriceString(), "---");

    // One set up while the store is down, and one enabled again while it is down.
    IAPButtonHandler& late = MakeButton(Item(PACK5, 100000), "Late");
    EXPECT_FALSE(Enabled(late));
    // Switching off and on while the store is down repeats the button's setup in the failed state,
    // which must neither show the old price nor lose track of the store's return.
    early.GetSceneObject().SetActive(false);
    early.GetSceneObject().SetActive(true);
    EXPECT_FALSE(Enabled(early));
    EXPECT_EQ(early.LocalizedPriceString(), "---");

    int lateUpdates = 0;
    late.OnPriceUpdated.Subscribe([&](const Engine::Decimal&, const std::string&) { ++lateUpdates; });
    RegainStore();
    ASSERT_EQ(IapController::Instance().IAPInitState(), IapInitState::Initialized);
    for (IAPButtonHandler* button : {&early, &late}) {
        EXPECT_TRUE(Enabled(*button));
        EXPECT_EQ(button->LocalizedPriceString(), "1,234.50 USD");
    }
    EXPECT_EQ(lateUpdates, 1) << "heard once, however often it was set up while the store was down";
}

TEST_F(IAPButtonHandlerTest, ADestroyedButtonIsNeverCalledAgain) {
    IAPButtonHandler& gone = MakeButton(Item(PACK5, 100000), "Gone");
    int updates = 0;
    gone.OnPriceUpdated.Subscribe([&](const Engine::Decimal&, const std::string&) { ++updates; });
    // The frame after Destroy lets the removal finish before the store starts. The store then gets
    // ready, fails and gets ready again, so a subscription left behind on either kind of change
    // would be hit.
    Engine::Destroy(gone.GetSceneObject());
    Frames(1);
    StartStore();
    LoseStore();
    RegainStore();
    EXPECT_EQ(updates, 0);
}

TEST_F(IAPButtonHandlerTest, WithoutACatalogueItemItStaysDisabledAndATapBuysTheItemsProduct) {
    IAPButtonHandler& empty = MakeButton(nullptr, "Empty");
    StartStore();
    EXPECT_FALSE(Enabled(empty));
    EXPECT_EQ(empty.LocalizedPriceString(), "---");

    IAPButtonHandler& button = MakeButton(Item(PACK5, 100000));
    // The click goes through the UI button's own event, as a tap would. The store's record must
    // then hold exactly one purchase, for the product of the button's item.
    button.IAPButton()->onClick.Invoke();
    Frames(1);
    const std::vector<nlohmann::json> purchases = Plumwick::Testing::StoreCalls("purchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]["productId"], PACK5);
    EXPECT_TRUE(Enabled(button));
}

TEST_F(IAPButtonHandlerTest, AReplacedItemIsAnnouncedByTheRefreshAndByTheReplacement) {
    StartStore();
    IAPButtonHandler& button = MakeButton(Item(PACK5, 100000));
    std::vector<std::string> announced;
    button.OnCatalogItemInfoUpdated.Subscribe(
        [&](IAPCatalogItemInfo& item) { announced.push_back(item.ProductId()); });
    // One call raises the event twice, and both times with the new item: the first item's ID must
    // not appear. Listeners therefore have to bear being told twice. The price follows without a
    // frame in between, as the store is ready.
    button.UpdateCatalogItemInfo(Item("com.kerbostudio.plumwick.pack2", 2000));
    EXPECT_EQ(announced,
              (std::vector<std::string>{"com.kerbostudio.plumwick.pack2", "com.kerbostudio.plumwick.pack2"}));
    EXPECT_EQ(button.LocalizedPriceString(), "0.99 USD");
}

TEST_F(IAPButtonHandlerTest, TheSetterLabelsShowTheCatalogueAmountsAndFollowAReplacedItem) {
    IAPButtonHandler& button = MakeButton(Item(PACK5, 100000));
    // Switched off so that the setter's configs are filled before it wakes. The store is not
    // started in this test: the amounts come from the catalogue item alone.
    button.GetSceneObject().SetActive(false);
    Engine::UIText& amountText = MakeLabel();
    IAPButtonSetter& setter = button.GetSceneObject().AddComponent<IAPButtonSetter>();
    setter.configsList.push_back({IAPWalletItemID::Coin, &amountText, "x"});
    button.GetSceneObject().SetActive(true);
    EXPECT_EQ(amountText.Text(), "x100000");

    const std::shared_ptr<IAPCatalogItemInfo> offer = Item("com.kerbostudio.plumwick.pack2", 2000);
    button.UpdateCatalogItemInfo(offer);
    EXPECT_EQ(amountText.Text(), "x2000");
    // The first argument is left empty, so just the wallet is replaced. The label changes without
    // a new UpdateCatalogItemInfo, because the setter listens to the item itself.
    offer->Manipulate(std::nullopt,
                      IAPCatalogItemInfo::WalletItems{IAPWalletItem(
                          IAPWalletItemID::Coin, Kerbo::Purchase::Core::ProductType::Consumable, 2500)});
    EXPECT_EQ(amountText.Text(), "x2500");

    // Catalogue items outlive scenes: a destroyed setter is left out of their changes.
    Engine::Destroy(button.GetSceneObject());
    Frames(1);
    // The test still holds the item, so the item outlives the setter. No expectation follows: the
    // call has to return without reaching the destroyed setter or its label.
    offer->Manipulate(std::nullopt, std::nullopt);
}

// Shop cells are copies of a template cell that has set itself up.
TEST_F(IAPButtonHandlerTest, TheSetterOfACopiedCellFollowsOnItsOwnAndTheOriginalKeepsFollowing) {
    const std::shared_ptr<IAPCatalogItemInfo> item = Item(PACK5, 100000);
    IAPButtonHandler& button = MakeButton(item);
    button.GetSceneObject().SetActive(false);
    // The label is a child of the button, so copying the button copies it too, and the copy's
    // setter must write to its own label rather than to the original's.
    Engine::RectTransform& amount = Engine::RectTransform::Create("Amount", &button.GetTransform());
    IAPButtonSetter& setter = button.GetSceneObject().AddComponent<IAPButtonSetter>();
    setter.configsList.push_back(
        {IAPWalletItemID::Coin, &amount.GetSceneObject().AddComponent<Engine::UIText>(), "x"});
    button.GetSceneObject().SetActive(true);
    Engine::SceneObject& copy = Engine::Instantiate(button.GetSceneObject(), &_canvas->GetTransform());
    const Engine::UIText& copyAmount =
        *copy.GetTransform().Find("Amount")->GetSceneObject().GetComponent<Engine::UIText>();
    const Engine::UIText& originalAmount = *amount.GetSceneObject().GetComponent<Engine::UIText>();

    // Both cells share this item, so one change has to reach two setters.
    item->Manipulate(std::nullopt, CoinWallet(2500));
    EXPECT_EQ(originalAmount.Text(), "x2500");
    EXPECT_EQ(copyAmount.Text(), "x2500");

    Engine::Destroy(copy);
    Frames(1);
    item->Manipulate(std::nullopt, CoinWallet(3000));
    EXPECT_EQ(originalAmount.Text(), "x3000") << "the copy's end leaves the original's handler";
}

}  // namespace
