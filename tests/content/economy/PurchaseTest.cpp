/*
 * Drives purchases through the started game and checks coins, stored purchase data, raised events,
 * analytics and the store's open orders afterwards. Some tests buy through IapController and
 * LocalStore, which covers delivery and confirmation. Others hand a self-made order straight to
 * UpdateWalletGetter, which lets them pick the transaction id and read the answer that decides
 * confirmation. Boot must come before anything that uses the services, and Quit followed by Boot
 * stands for a restart on the same data folder. Much of the state is static, so Quit resets it
 * between runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/economy/IapCatalog.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/RemoteConfig/IapRemoteConfigResolver.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/IapRunner.h"
#include "game/economy/OfferAnalyticsService.h"
#include "game/levels/framework/LevelParametersCalculator.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/offers/FailOfferService.h"
#include "game/offers/Popups/FailOfferPopupController.h"
#include "game/purchase/IAPCatalogItems.h"
#include "game/purchase/IapController.h"
#include "game/purchase/LocalStore.h"
#include "tests/content/scenes/ContentStartUpFixture.h"
#include "tests/support/PlaceholderLevel.h"

namespace {

using Kerbo::Purchase::Controller::IapController;
using Kerbo::Purchase::Core::LocalStore;
using Kerbo::Purchase::Core::Order;
using Kerbo::Purchase::Core::Product;
using Plumwick::Economy::MonetizationSaveDataContainer;
using Plumwick::Offers::FailOfferService;
using Plumwick::Offers::FailOfferType;

// Product ids are this prefix plus a short name, so Id("pack2") is com.kerbostudio.plumwick.pack2.
// Analytics are expected to carry the short name alone, as in c_purchase_pack2.
constexpr const char* PREFIX = "com.kerbostudio.plumwick.";
// Balance of a fresh install; the first test asserts it before relying on it.
constexpr int INITIAL_COINS = 1800;

std::string Id(const std::string& shortName) {
    return PREFIX + shortName;
}

// A purchase end to end: the game's own start-up with the content catalogue, over the local store.
class PurchaseTest : public Plumwick::Testing::StartUp::ContentStartUpFixture {
protected:
    // Quit comes first because it stops the run before the base fixture is torn down. Tests that
    // end with their own Quit get a second one here, so its steps have to bear repeating.
    void TearDown() override {
        Quit();
        ContentStartUpFixture::TearDown();
        if (_placeholderLevels) {
            // The next test in this process registers its own scenes.
            Plumwick::Levels::LevelScenes::ResetForTests();
            Engine::SceneManager::ForgetScenes();
        }
    }

    // A failed ASSERT here returns from Boot and not from the test that called it, so a test that
    // breaks early can show follow-on failures after the real one.
    void Boot() {
        Start();
        ASSERT_TRUE(RunStartUp());
        // Analytics starts after consent; these tests read what it sends.
        if (!Plumwick::Analytics::FirebaseEventManager::IsStarted()) {
            Plumwick::Analytics::FirebaseEventManager::Start();
        }
        Settle();
    }

    // A quit: the purchase layer's run state goes with the process; the data folder stays.
    void Quit() {
        // The run is stopped before the statics are cleared, so nothing still stepping can fill
        // them again. A static left out here would carry over into the next Boot of the same test,
        // for instance a fail offer still marked as pending.
        Stop();
        IapController::ResetForTests();
        LocalStore::ResetForTests();
        Plumwick::Analytics::FirebaseEventManager::ResetForTests();
        Plumwick::Economy::OfferAnalyticsService::ClearCurrentOfferContext();
        Plumwick::Economy::IapRemoteConfigResolver::ResetForTests();
        FailOfferService::SetIsPurchasePending(false);
        Plumwick::Levels::LevelParametersCalculator::ResetForTests();
    }

    Plumwick::GameServices& Services() { return *Plumwick::GameServices::Instance(); }
    bool _placeholderLevels = false;
    int Coins() { return Services().DataManager()->CoinCount(); }
    // Returns a copy of the stored purchase part as it is at the time of the call. A test that
    // waits for a change has to call this again in its predicate instead of holding on to one
    // result.
    MonetizationSaveDataContainer::PurchaseData Purchase() {
        auto record = Services().SaveManagerService()->GetMonetizationSaveData();
        return Await(record->GetDataContainerAsync())->Purchase;
    }

    // Builds an order without the store. Two calls with the same transaction id stand for one
    // order delivered twice, while different ids stand for separate orders.
    static Order OrderOf(const std::string& productId, std::string transactionId) {
        Order order;
        order.transactionId = std::move(transactionId);
        // An empty product id leaves the cart empty, but the id list below still gets its one
        // empty entry. That is the "no product" case of the grant step.
        if (!productId.empty()) {
            order.cart.push_back(
                {Product{{productId, Kerbo::Purchase::Core::ProductType::Consumable}, {}}, 1});
        }
        order.purchasedProductIds.push_back(productId);
        return order;
    }

    // Analytics events sent so far, as "name" or "name key=value key=value".
    static std::vector<std::string> Events() {
        // Reads the log file from the start on each call, so the result holds what this install
        // has sent up to now, in sending order. With no file to open the loop does not run and the
        // list is empty.
        std::vector<std::string> events;
        std::ifstream in(Plumwick::Analytics::FirebaseEventManager::CallLog().FilePath());
        for (std::string line; std::getline(in, line);) {
            // Parsing with exceptions off turns a malformed line into a discarded value, which is
            // no object and is skipped by the next check.
            const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
            if (!record.is_object() || record.value("call", "") != "event") {
                continue;
            }
            std::string text = record["name"];
            // rfind with position 0 can match at the very start only, so this is a prefix test.
            // Other events of the run are dropped, which lets tests compare the whole list
            // exactly.
            if (text.rfind("c_purchase", 0) != 0 && text.rfind("c_offer", 0) != 0) {
                continue;
            }
            // Parameters are appended in logged order, so a test also pins their order:
            // package_id=pack2 and then level=home gives "c_purchase package_id=pack2 level=home".
            // Values have to be JSON strings; get throws on a number.
            for (const nlohmann::json& parameter : record["parameters"]) {
                text +=
                    " " + parameter["name"].get<std::string>() + "=" + parameter["value"].get<std::string>();
            }
            events.push_back(text);
        }
        return events;
    }
};

// Raises of the three purchase events, in order.
struct EventCounter {
    std::vector<std::string> raised;
    std::vector<Engine::EventToken> tokens;
    void Attach() {
        // The order of these subscriptions fixes the token indexes that the destructor uses: 0 is
        // the static confirmed event, 1 the controller's own one, 2 the product event.
        tokens.push_back(IapController::OnPurchaseConfirmedEvent().Subscribe(
            [this](const Order&) { raised.push_back("confirmed-event"); }));
        tokens.push_back(IapController::Instance().PurchaseConfirmed.Subscribe(
            [this](const Order&) { raised.push_back("confirmed"); }));
        tokens.push_back(IapController::OnProductPurchased().Subscribe(
            [this](const Product*) { raised.push_back("product"); }));
    }
    ~EventCounter() {
        // A counter that was never attached holds no tokens, and the size check keeps the indexing
        // below from reading past the end.
        if (tokens.size() == 3) {
            IapController::OnPurchaseConfirmedEvent().Unsubscribe(tokens[0]);
            IapController::OnProductPurchased().Unsubscribe(tokens[2]);
        }
    }
};

TEST_F(PurchaseTest, ACoinPackBoughtAtHomeRunsThroughTheStoreToCoinsAndRaisesTheEventsTwice) {
    Boot();
    ASSERT_EQ(IapController::Instance().IAPInitState(), Kerbo::Purchase::Core::IapInitState::Initialized);
    EXPECT_FALSE(log.Contains("[KerboIAPRunner] Platform catalogItems is null"));
    ASSERT_EQ(Coins(), INITIAL_COINS);
    EventCounter counter;
    counter.Attach();
    IapController::Instance().PurchaseProduct(Id("pack2"));
    // Three events, each raised twice, make six entries. The wait's own result is not checked; if
    // it runs out, the comparison of the raised list below fails and shows which entries are
    // absent.
    StepUntil([&] { return counter.raised.size() == 6; });
    EXPECT_EQ(Coins(), INITIAL_COINS + 2000);
    EXPECT_EQ(Purchase().ConfirmedPurchaseCount, 1);
    // The two rounds differ in order: the static event leads the first and the controller's own
    // event leads the second. Comparing the full sequence catches a swapped round that a plain
    // count of six would miss.
    EXPECT_EQ(counter.raised, (std::vector<std::string>{"confirmed-event", "confirmed", "product",
                                                        "confirmed", "confirmed-event", "product"}));
    // The doubled events must not double the analytics: one purchase sends one pair.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"c_purchase_pack2", "c_purchase package_id=pack2 level=home"}));
    // An empty list means the store got its confirmation, so the order will not be delivered again
    // at the next start.
    EXPECT_TRUE(LocalStore::Instance().UnconfirmedOrders().empty());
    EXPECT_EQ(IapController::Instance().GetProductPrice(Id("pack2")), *Engine::Decimal::Parse("0.99"));
    EXPECT_EQ(IapController::Instance().GetProductPriceString(Id("pack2")), "$0.99");
}

// The grant step's edge cases, each on a fresh install.
struct GrantCase {
    const char* name;
    std::function<void(PurchaseTest&)> arrange;  // may be empty
    std::string productId;
    bool answer;
    int coinsAdded;
    int count;
    std::vector<std::string> events;
};

TEST_F(PurchaseTest, TheGrantStepAnswersEachEdgeCase) {
    // Returns a function instead of changing the catalogue at once, because the catalogue is
    // reached through services that exist only after Boot. The goods are captured by value and so
    // outlive this call.
    const auto catalogueWith =
        [](std::vector<KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItem> goods) {
            return [goods](PurchaseTest&) {
                const auto catalog = Plumwick::GameServices::Instance()->IapRunner()->CatalogItems();
                // at throws when the product is not in the catalogue, so a renamed pack stops the
                // test here instead of leaving the arrangement without effect.
                const auto item = catalog->IAPCatalogItemInfoDict().at(Id("pack3"));
                item->Manipulate(std::nullopt, goods);
            };
        };
    using Kerbo::Purchase::Core::ProductType;
    using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItemID;
    // Refused orders answer false and leave coins, count and events untouched. In "two coin items"
    // each good carries the amount 1, yet 16000 coins are expected, so the payout does not come
    // from the goods' own amount there.
    const std::vector<GrantCase> cases = {
        {"no product", {}, "", false, 0, 0, {}},
        {"not in the catalogue", {}, "com.example.unknown", false, 0, 0, {}},
        {"coin table amount",
         {},
         Id("pack5"),
         true,
         100000,
         1,
         {"c_purchase_pack5", "c_purchase package_id=pack5 level=home"}},
        {"two coin items",
         catalogueWith({{IAPWalletItemID::Coin, ProductType::Consumable, 1},
                        {IAPWalletItemID::Coin, ProductType::Consumable, 1}}),
         Id("pack3"),
         true,
         16000,
         1,
         {"c_purchase_pack3", "c_purchase package_id=pack3 level=home"}},
        {"missing from the coin table",
         {},
         Id("removeadsbundle"),
         true,
         10000,
         1,
         {"c_purchase_removeadsbundle", "c_purchase package_id=removeadsbundle level=home"}},
    };
    // Each row is a complete install: start, arrange, grant, compare, quit, wipe. The wipe is what
    // allows T-1 in each row, since a stored mark for that id would make the next row look like a
    // repeated delivery.
    for (const GrantCase& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        if (c.arrange) {
            c.arrange(*this);
        }
        const int before = Coins();
        const bool answer = Await(IapController::Instance().UpdateWalletGetter(OrderOf(c.productId, "T-1")));
        Settle();
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(Coins() - before, c.coinsAdded);
        EXPECT_EQ(Purchase().ConfirmedPurchaseCount, c.count);
        EXPECT_EQ(Events(), c.events);
        // Quit has to come before the wipe, so that the stopped game cannot write into the folder
        // while it is removed. The folder is created again because the next Boot needs it.
        Quit();
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
    }
}

// Pack ids are reported without their dotted prefix; an id with no dot has nothing to cut off and
// must come through unchanged.
TEST_F(PurchaseTest, AnIdWithoutADotIsReportedWhole) {
    Boot();
    const auto catalog = Services().IapRunner()->CatalogItems();
    auto item = std::make_shared<Kerbo::Purchase::Core::IAPCatalogItemInfo>();
    item->_productCatalogItem.id = "plainpack";
    item->_walletItemsToAdd.emplace_back(KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItemID::Coin,
                                         Kerbo::Purchase::Core::ProductType::Consumable, 70);
    // The catalogue is content; this run's controller reads the runner's list.
    auto items = catalog->IAPCatalogItemInfos();
    items.push_back(item);
    // Boot has already initialised the controller with the normal catalogue. It is reset so that
    // InitializeAsync can take the longer list, and the storefront is set before that call.
    IapController::ResetForTests();
    LocalStore::Instance().SetStorefront(Plumwick::Content::IapCatalog::StorefrontFor("en-US"));
    Await(IapController::Instance().InitializeAsync(
        std::make_shared<const KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems>(items)));
    const int before = Coins();
    EXPECT_TRUE(Await(IapController::Instance().UpdateWalletGetter(OrderOf("plainpack", "T-9"))));
    // The 70 is the amount of the coin good added above, so for this id the good's own amount is
    // paid.
    EXPECT_EQ(Coins() - before, 70);
    EXPECT_EQ(Events(), (std::vector<std::string>{"c_purchase_plainpack",
                                                  "c_purchase package_id=plainpack level=home"}));
}

TEST_F(PurchaseTest, APackBoughtInsideLevel37ReportsTheLevelNumber) {
    // Without an order table the levels are played in their own order: number 37 opens id 37.
    Plumwick::Testing::RegisterPlaceholderLevel(37);
    // Tells TearDown to drop the scene registrations. It is set before Boot, so a failed start
    // still cleans them up.
    _placeholderLevels = true;
    Boot();
    Plumwick::Levels::LevelManager& levels = *Services().LevelManager();
    ASSERT_TRUE(Await(levels.StartLevelAsync(37)));
    // StartLevelAsync answering true is not taken as enough; the test waits until the level object
    // is in the scene.
    ASSERT_TRUE(
        StepUntil([] { return Engine::FindObjectOfType<Plumwick::Testing::PlaceholderLevel>() != nullptr; }));
    ASSERT_EQ(levels.CurrentLevelId(), 37);
    // Being inside a level is what turns the reported place from "home" into the level number,
    // padded to four digits: 37 becomes 0037.
    ASSERT_TRUE(Plumwick::Levels::LevelParametersCalculator::IsInsideLevel());
    EXPECT_TRUE(Await(IapController::Instance().UpdateWalletGetter(OrderOf(Id("pack2"), "T-37"))));
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"c_purchase_pack2", "c_purchase package_id=pack2 level=0037"}));
}

TEST_F(PurchaseTest, RemoveAdsIsGrantedOnceAndAMigratedBareIdCountsAsGranted) {
    Boot();
    EXPECT_TRUE(Await(IapController::Instance().UpdateWalletGetter(OrderOf(Id("removeads"), "T-1"))));
    EXPECT_TRUE(StepUntil([&] { return Purchase().AreAdsRemoved; }));
    EXPECT_FALSE(Plumwick::Ads::MyAdManager::ShouldShowBanner());
    EXPECT_EQ(Purchase().ConfirmedPurchaseCount, 1);
    // A grant stores the product id with "purchased_" in front. The migrated entry further down
    // has no such prefix, and both forms have to be recognised.
    EXPECT_EQ(Purchase().PurchasedProductIds, std::vector<std::string>{"purchased_" + Id("removeads")});
    // A second order of the product: stored and announced again, nothing counted or reported.
    EXPECT_TRUE(Await(IapController::Instance().UpdateWalletGetter(OrderOf(Id("removeads"), "T-2"))));
    Settle();
    EXPECT_EQ(Purchase().ConfirmedPurchaseCount, 1);
    EXPECT_EQ(Events().size(), 2u);

    // A legacy owner whose carry-over stored the bare id is not granted the bundle's coins again.
    auto record = Services().SaveManagerService()->GetMonetizationSaveData();
    Await(record->SaveAsync([](MonetizationSaveDataContainer& data) {
        // Puts the bare id in place as the carry-over would have. Without it the bundle would pay
        // 10000 coins, as the grant table above expects, so an unchanged balance shows that the
        // entry was recognised.
        data.Purchase.PurchasedProductIds.push_back(Id("removeadsbundle"));
    }));
    const int before = Coins();
    EXPECT_TRUE(Await(IapController::Instance().UpdateWalletGetter(OrderOf(Id("removeadsbundle"), "T-3"))));
    Settle();
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Purchase().ConfirmedPurchaseCount, 1);
}

TEST_F(PurchaseTest, APendingFailOfferIsRewardedOnceAndItsPopupHidden) {
    Boot();
    Plumwick::UIManager& ui = *Services().UIManager();
    Plumwick::FailOfferPopupController* popup = Await(ui.FailOfferPopupController());
    ASSERT_NE(popup, nullptr);
    // The popup is opened and checked first; otherwise finding it hidden at the end would prove
    // nothing.
    Await(popup->SetActivationStateAsync(true));
    ASSERT_TRUE(popup->IsVisible());
    FailOfferService::SetPendingOfferType(FailOfferType::FreeSkip);
    FailOfferService::SetIsPurchasePending(true);
    Plumwick::Economy::OfferAnalyticsService::SetCurrentOfferContext("fail_offer", "FreeSkip", "Popup");
    // Two orders at once: only one of them applies the reward.
    Engine::Task<bool> first = IapController::Instance().UpdateWalletGetter(OrderOf(Id("pack2"), "T-1"));
    Engine::Task<bool> second = IapController::Instance().UpdateWalletGetter(OrderOf(Id("pack3"), "T-2"));
    EXPECT_TRUE(Await(std::move(first)));
    EXPECT_TRUE(Await(std::move(second)));
    EXPECT_FALSE(FailOfferService::IsPurchasePending());
    EXPECT_FALSE(popup->IsVisible());
    ASSERT_TRUE(popup->LastCloseReason().has_value());
    EXPECT_EQ(*popup->LastCloseReason(), Plumwick::FailOfferCloseReason::System);
    const std::vector<std::string> events = Events();
    // Counts by prefix because either order may be the one that takes the offer. Both orders
    // remain purchases in their own right, hence the count of 2 below.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.rfind("c_offer_purchased", 0) == 0; }),
              1);
    EXPECT_EQ(Purchase().ConfirmedPurchaseCount, 2);
}

TEST_F(PurchaseTest, OfferEventsCarryTheLevelIdAndTheContextServesOnePurchase) {
    Boot();
    Plumwick::Levels::LevelManager& levels = *Services().LevelManager();
    // Sets the number without starting a level. The offer events therefore carry a level id while
    // the purchase events of the same order still say "home".
    levels.SetCurrentLevelNo(37);
    char expectedLevel[16];
    // The id behind number 37 comes from the level order, so the expected text is computed instead
    // of written as 0037. An int needs at most 11 characters, which fits the 16 bytes with the
    // terminator.
    std::snprintf(expectedLevel, sizeof expectedLevel, "%04d", std::stoi(levels.GetLevelID(37)));
    using Plumwick::Economy::OfferAnalyticsService;
    OfferAnalyticsService::SendOfferShown("flash_pack_offer", "flash_pack_2", "popup");
    OfferAnalyticsService::SetCurrentOfferContext("flash_pack_offer", "flash_pack_2", "popup");
    EXPECT_TRUE(Await(IapController::Instance().UpdateWalletGetter(OrderOf(Id("fpo2"), "T-1"))));
    // The grant clears the context. If it stayed, the pack2 purchase below would also be reported
    // as bought from the flash pack offer.
    EXPECT_FALSE(OfferAnalyticsService::HasCurrentOfferContext());
    // A later shop purchase is no offer's.
    EXPECT_TRUE(Await(IapController::Instance().UpdateWalletGetter(OrderOf(Id("pack2"), "T-2"))));
    const std::string level = expectedLevel;
    // The exact list pins the order as well: the offer's purchase event precedes the two purchase
    // events of its order, and pack2 adds no offer event.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{
                  "c_offer_shown offer_name=flash_pack_offer offer_type=flash_pack_2 placement=popup level=" +
                      level,
                  "c_offer_purchased offer_name=flash_pack_offer offer_type=flash_pack_2 product_id=" +
                      Id("fpo2") + " placement=popup level=" + level,
                  "c_purchase_fpo2", "c_purchase package_id=fpo2 level=home", "c_purchase_pack2",
                  "c_purchase package_id=pack2 level=home"}));
}

TEST_F(PurchaseTest, AStoreFailureClearsTheFailOfferFlag) {
    Boot();
    FailOfferService::SetIsPurchasePending(true);
    // Has to be set before the purchase, because it decides how the next one ends.
    LocalStore::Instance().SetNextPurchaseOutcome(LocalStore::PurchaseOutcome::Cancelled);
    IapController::Instance().PurchaseProduct(Id("pack2"));
    Settle();
    // A flag left set after a cancelled purchase would let a later, ordinary order collect the
    // offer's reward.
    EXPECT_FALSE(FailOfferService::IsPurchasePending());
    EXPECT_EQ(Coins(), INITIAL_COINS);
}

TEST_F(PurchaseTest, AThrowAfterTheGrantIsLoggedAndTheOrderStillConfirmed) {
    Boot();
    // A purchase-event subscriber that fails must not leave the order to be granted again.
    const Engine::EventToken token = IapController::OnPurchaseConfirmedEvent().Subscribe(
        [](const Order&) { throw std::runtime_error("subscriber broke"); });
    const int before = Coins();
    // The answer must be true although a subscriber threw: the coins are already paid, and a false
    // answer would leave the order open for another delivery.
    EXPECT_TRUE(Await(IapController::Instance().UpdateWalletGetter(OrderOf(Id("pack2"), "T-1"))));
    IapController::OnPurchaseConfirmedEvent().Unsubscribe(token);
    EXPECT_EQ(Coins() - before, 2000);
    EXPECT_EQ(Purchase().ConfirmedPurchaseCount, 1);
    EXPECT_TRUE(log.Contains("purchase events failed after the grant: subscriber broke"));
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"c_purchase_pack2", "c_purchase package_id=pack2 level=home"}))
        << "the analytics after the failed events still go out";
}

TEST_F(PurchaseTest, AnOrderDeliveredAgainIsConfirmedWithoutASecondGrant) {
    Boot();
    const int before = Coins();
    // T-7 arrives three times: twice before the first task is awaited and once after both are
    // done. That covers a repeat during the grant and one after it. Each answer is true, so the
    // store can close the order, but the coins rise by 2000 and not 6000.
    Engine::Task<bool> first = IapController::Instance().UpdateWalletGetter(OrderOf(Id("pack2"), "T-7"));
    Engine::Task<bool> again = IapController::Instance().UpdateWalletGetter(OrderOf(Id("pack2"), "T-7"));
    EXPECT_TRUE(Await(std::move(first)));
    EXPECT_TRUE(Await(std::move(again)));
    EXPECT_TRUE(Await(IapController::Instance().UpdateWalletGetter(OrderOf(Id("pack2"), "T-7"))));
    EXPECT_EQ(Coins() - before, 2000);
    EXPECT_EQ(Purchase().ConfirmedPurchaseCount, 1);
}

TEST_F(PurchaseTest, CoinsAndTheAdFreeStateOutliveARestartAndAnUnconfirmedOrderComesBackOnce) {
    Boot();
    IapController::Instance().PurchaseProduct(Id("removeads"));
    // The first order has to be confirmed before the controller is reset below; otherwise it would
    // remain open too and the check for exactly one unconfirmed order would fail.
    ASSERT_TRUE(StepUntil([] { return LocalStore::Instance().UnconfirmedOrders().empty(); }));
    ASSERT_TRUE(StepUntil([&] { return Purchase().AreAdsRemoved; }));
    // An order paid just before the quit: the grant never ran.
    IapController::ResetForTests();
    Settle();
    LocalStore::Instance().PurchaseProduct(Id("pack2"));
    Settle();
    ASSERT_EQ(LocalStore::Instance().UnconfirmedOrders().size(), 1u);
    // Read before Quit, while the services still run. The balance does not yet contain the 2000
    // coins of the open order.
    const int coins = Coins();
    Quit();

    Boot();
    EXPECT_TRUE(Purchase().AreAdsRemoved);
    EXPECT_FALSE(Plumwick::Ads::MyAdManager::ShouldShowBanner()) << "the banner goes at start-up";
    // Waits for both the coins and the confirmation, since quitting between the two would leave
    // the order open. The two expectations below report a wait that ran out.
    StepUntil([&] { return Coins() == coins + 2000 && LocalStore::Instance().UnconfirmedOrders().empty(); });
    EXPECT_EQ(Coins(), coins + 2000);
    EXPECT_TRUE(LocalStore::Instance().UnconfirmedOrders().empty());
    Quit();

    Boot();
    // Gives a wrong second delivery time to show up before the balance is compared. The count of 2
    // is the ad removal plus the one pack.
    Settle(20);
    EXPECT_EQ(Coins(), coins + 2000) << "granted once";
    EXPECT_EQ(Purchase().ConfirmedPurchaseCount, 2);
}

// An older version marked the order before its goods; the order sent again restores the ad-free
// flag it never stored.
TEST_F(PurchaseTest, AMarkedRemoveAdsOrderSentAgainRestoresTheAdFreeFlag) {
    Boot();
    auto record = Services().SaveManagerService()->GetMonetizationSaveData();
    // Builds the half-finished state by hand: transaction and product are both marked, the flag is
    // not set. A grant that trusts either mark and returns early would leave the ads on.
    Await(record->SaveAsync([](MonetizationSaveDataContainer& data) {
        data.Purchase.GrantedTransactionIds.push_back("T-5");
        data.Purchase.PurchasedProductIds.push_back("purchased_" + Id("removeads"));
        data.Purchase.AreAdsRemoved = false;
    }));
    EXPECT_TRUE(Await(IapController::Instance().UpdateWalletGetter(OrderOf(Id("removeads"), "T-5"))));
    // Read straight after the answer, with no Settle between, because the flag has to be stored by
    // the time the order may be confirmed. The count stays 0, as a repeated order is no new
    // purchase.
    EXPECT_TRUE(Purchase().AreAdsRemoved) << "stored before the order may be confirmed";
    EXPECT_FALSE(Plumwick::Ads::MyAdManager::ShouldShowBanner());
    EXPECT_EQ(Purchase().ConfirmedPurchaseCount, 0);
}

// The order is marked only in the save that follows its coins; a mark that cannot be stored leaves
// the order unconfirmed, and its next delivery stores the mark without paying again.
TEST_F(PurchaseTest, AnOrderWhoseMarkCannotBeStoredIsLeftUnconfirmedAndNotPaidTwice) {
    Boot();
    const int before = Coins();
    const std::filesystem::path sav = DataFile("MonetizationSaveData.sav");
    // Puts a directory where the save file belongs, so writing that file fails. The inner
    // "blocked" folder keeps the directory from being empty, so it cannot simply be removed or
    // replaced by a file.
    std::filesystem::remove(sav);
    std::filesystem::create_directories(sav / "blocked");
    // The coins are paid but the mark is not stored, so the answer is false and the store keeps
    // the order. Count and transaction list must also read as unchanged, not just fail to reach
    // the disk.
    EXPECT_FALSE(Await(IapController::Instance().UpdateWalletGetter(OrderOf(Id("pack2"), "T-8"))));
    EXPECT_EQ(Coins() - before, 2000);
    EXPECT_EQ(Purchase().ConfirmedPurchaseCount, 0);
    EXPECT_TRUE(Purchase().GrantedTransactionIds.empty());

    std::filesystem::remove_all(sav);
    // The same order again, now with a writable path. The balance stays at 2000 above the start
    // while the count moves from 0 to 1, so this delivery did no more than the missing
    // bookkeeping.
    EXPECT_TRUE(Await(IapController::Instance().UpdateWalletGetter(OrderOf(Id("pack2"), "T-8"))));
    EXPECT_EQ(Coins() - before, 2000);
    EXPECT_EQ(Purchase().ConfirmedPurchaseCount, 1);
    // The restart shows that coins and count were really written, and that starting again does not
    // pay the order once more.
    Quit();
    Boot();
    EXPECT_EQ(Coins() - before, 2000);
    EXPECT_EQ(Purchase().ConfirmedPurchaseCount, 1);
}

// A lost or damaged orders file once gave the next order the id of one granted before, so it was
// confirmed without its coins.
TEST_F(PurchaseTest, APurchaseAfterTheOrdersFileWasLostOrDamagedIsPaid) {
    // One pass deletes the orders file, the other overwrites it with JSON that breaks off after a
    // key. Each pass has its own install, because the folder is wiped at the end.
    for (const char* damage : {"", "{\"nextNumber\":"}) {
        SCOPED_TRACE(*damage == 0 ? "lost" : "damaged");
        Boot();
        const int before = Coins();
        IapController::Instance().PurchaseProduct(Id("pack2"));
        ASSERT_TRUE(StepUntil([&] { return Coins() == before + 2000; }));
        // Lets the first order finish its confirmation before the file is touched; a later write
        // by the store could otherwise undo the damage.
        Settle();
        const std::filesystem::path orders = DataFile(LocalStore::ORDERS_FILE_NAME);
        if (*damage == 0) {
            std::filesystem::remove(orders);
        } else {
            // The stream is a temporary and closes at the end of the statement, so the text is on
            // disk before the next purchase.
            std::ofstream(orders) << damage;
        }
        IapController::Instance().PurchaseProduct(Id("pack2"));
        // Two packs of 2000 coins each. If the second order reused the first one's id, it would
        // count as already granted and the balance would stop at 2000 above the start.
        EXPECT_TRUE(StepUntil([&] { return Coins() == before + 4000; }));
        Settle();
        EXPECT_EQ(Coins(), before + 4000);
        EXPECT_EQ(Purchase().ConfirmedPurchaseCount, 2);
        EXPECT_TRUE(LocalStore::Instance().UnconfirmedOrders().empty());
        Quit();
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
    }
}

// One entry that is not an order once stopped every delivery and the shop's product lookup.
TEST_F(PurchaseTest, AnOddEntryInTheOrdersFileDoesNotHoldUpThePaidOrderBesideIt) {
    Boot();
    const int before = Coins();
    Quit();
    // Written between two runs, so the next start has to read it. The list holds a bare number
    // followed by a paid order, which checks that reading goes on past the bad entry. nextNumber
    // is 3, beyond the 2 in the order's id.
    std::ofstream(DataFile(LocalStore::ORDERS_FILE_NAME))
        << R"({"nextNumber":3,"orders":[1,{"transactionId":"LOCAL.2","productId":")" << Id("pack2")
        << R"("}]})";
    Boot();
    EXPECT_TRUE(StepUntil([&] { return Coins() == before + 2000; }));
    Settle();
    EXPECT_EQ(Coins(), before + 2000);
    EXPECT_TRUE(LocalStore::Instance().UnconfirmedOrders().empty());
    // The shop must come up as well: the controller reaches its initialised state and the product
    // still has its price.
    EXPECT_EQ(IapController::Instance().IAPInitState(), Kerbo::Purchase::Core::IapInitState::Initialized);
    EXPECT_EQ(IapController::Instance().GetProductPriceString(Id("pack2")), "$0.99");
}

}  // namespace
