/*
 * Runs offer popups and the manager that shows them, with the game's side replaced by callbacks
 * that record into a Host. A popup picks an offer each time it is enabled, from its sequential
 * list first and then from its random lists, and hands the offer's catalogue item to its purchase
 * button. Tests of that choice and of the labels make popups directly and need just InitManager;
 * tests of the manager go through ShowOffer with a load function they control. InitManager has to
 * come before a popup is meant to show an offer, since the popup asks the manager's callbacks for
 * the ad-free state and the icons.
 */
#include "game/purchase/IAPOffers/IAPOffersManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/CultureInfo.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/purchase/IAPButtonHandler.h"
#include "game/purchase/IAPCatalogItemInfo.h"
#include "game/purchase/IAPCatalogItems.h"
#include "game/purchase/IAPOffers/IAPOfferBase.h"
#include "game/purchase/IAPOffers/IAPOfferFPOBase.h"
#include "game/purchase/IAPOffers/IAPOfferRewardedBase.h"
#include "game/purchase/IAPOffers/OfferClass.h"
#include "game/purchase/IapController.h"
#include "game/purchase/LocalStore.h"
#include "tests/game/shell/StartUp/StartUpFixture.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using Kerbo::Purchase::Controller::IapController;
using Kerbo::Purchase::Core::IAPCatalogItemInfo;
using Kerbo::Purchase::Core::IapInitState;
using Kerbo::Purchase::Core::LocalStore;
using Kerbo::Purchase::Core::ProductType;
using KerboStudio::KerboLibs::IAPOffers::IAPOfferBase;
using KerboStudio::KerboLibs::IAPOffers::IAPOfferFPOBase;
using KerboStudio::KerboLibs::IAPOffers::IAPOfferRewardedBase;
using KerboStudio::KerboLibs::IAPOffers::IAPOffersManager;
using KerboStudio::KerboLibs::IAPOffers::OfferClass;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPButtonHandler;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPCatalogItems;
using KerboStudio::KerboLibs::InAppPurchaseSystem::IAPWalletItemID;

// Priced at 3.75 in this test's storefront.
constexpr const char* OFFER_PRODUCT = "com.kerbostudio.plumwick.offer";
// The indices in both strings match the icon table that InitManager passes: 1 for coins, 0 for
// remove-ads.
constexpr const char* COIN_ICON = "<sprite=\"KerboIAPOfferIcons\" index=1>";
constexpr const char* REMOVE_ADS_ICON = "<sprite=\"KerboIAPOfferIcons\" index=0>";

// Adds nothing to the base but its class descriptor. The manager matches wishes and remembers
// shown offers by that descriptor, and its name also ends the preference key of the sequential
// index.
class PlainOffer final : public IAPOfferBase {
public:
    using OfferParent = IAPOfferBase;
    const OfferClass& Class() const override { return OfferClass::Of<PlainOffer>(); }
};

class DiscountOffer final : public IAPOfferFPOBase {
public:
    using OfferParent = IAPOfferFPOBase;
    const OfferClass& Class() const override { return OfferClass::Of<DiscountOffer>(); }
};

class RewardedOffer final : public IAPOfferRewardedBase {
public:
    using OfferParent = IAPOfferRewardedBase;
    const OfferClass& Class() const override { return OfferClass::Of<RewardedOffer>(); }
    // Becomes the end of the event name sent after a reward: "c_rewarded_starter".
    std::string FirebaseEventPostfix() const override { return "starter"; }
};

// Not an offer at all.
class NotAnOffer final : public Engine::Component {};

// The wallet holds two entries, 500 coins and then remove-ads without an amount, and the pack
// content text lists them in this order. A discount of 0 means that no old price is shown.
std::shared_ptr<IAPCatalogItemInfo> Item(const std::string& productId, int discount = 0) {
    auto item = std::make_shared<IAPCatalogItemInfo>();
    item->_productCatalogItem.id = productId;
    item->_discountPercentage = discount;
    item->_walletItemsToAdd.emplace_back(IAPWalletItemID::Coin, ProductType::Consumable, 500);
    item->_walletItemsToAdd.emplace_back(IAPWalletItemID::RemoveAds, ProductType::NonConsumable);
    return item;
}

// Product IDs such as "one" or "random" are not in the storefront. They serve as labels for
// telling offers apart and have no price.
IAPOfferBase::OfferConfigs Offer(const std::string& productId, int discount = 0) {
    IAPOfferBase::OfferConfigs offer;
    offer.iapCatalogItemInfoAndroid = Item(productId, discount);
    return offer;
}

// What the host was asked to do.
struct Host {
    // Event names in the order they were reported.
    std::vector<std::string> events;
    int clicks = 0;
    int closes = 0;
    // Popups whose reward was handed out, as plain pointers to compare with; the scene owns them.
    std::vector<IAPOfferRewardedBase*> gained;
    // The reward callback of the ad in progress. It is kept instead of run, so a test can look at
    // the state before the reward and then finish the ad by calling it.
    std::function<void()> pendingReward;
};

// Offer popups on a booted shell, over the purchase layer with a storefront of one offer product.
class IAPOffersTest : public Plumwick::Testing::StartUp::StartUpFixture {
protected:
    // The resets come after the boot, to drop what it set up, and the storefront goes in before
    // InitializeAsync, which needs it to find the product. The wait is asserted here, so a test
    // body can rely on a ready store, although a button may still need a few frames to get its
    // price.
    void SetUp() override {
        StartUpFixture::SetUp();
        Start();
        ASSERT_TRUE(RunStartUp());
        IAPOffersManager::ResetForTests();
        IapController::ResetForTests();
        LocalStore::ResetForTests();
        LocalStore::Storefront front{"en-US", "USD", "$", true, {}};
        front.listings = {{OFFER_PRODUCT, ProductType::Consumable, *Engine::Decimal::Parse("3.75")}};
        LocalStore::Instance().SetStorefront(front);
        std::vector<IAPCatalogItems::ItemPtr> items{Item(OFFER_PRODUCT)};
        IapController::Instance().InitializeAsync(std::make_shared<const IAPCatalogItems>(items)).Forget();
        ASSERT_TRUE(StepUntil(
            [] { return IapController::Instance().IAPInitState() == IapInitState::Initialized; }, 60));
        _canvas = &Engine::RectTransform::Create("TestCanvas");
        _canvas->GetSceneObject().AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        // The manager is static and its callbacks capture this fixture, so they have to go before
        // the fixture does.
        IAPOffersManager::ResetForTests();
        StartUpFixture::TearDown();
    }

    // The defaults give no candidates and no load function, which is enough for popups made
    // directly. Tests that call ShowOffer pass their own.
    void InitManager(IAPOffersManager::OfferConditions offers = {}, IAPOffersManager::LoadFunc load = {}) {
        IAPOffersManager::Init(
            {}, std::move(offers), std::move(load),
            [this](IAPOfferBase& popup) {
                // Closing hides the popup and completes at once. The object is kept, so a test can
                // still look at it afterwards.
                ++_host.closes;
                popup.GetSceneObject().SetActive(false);
                return Engine::Task<>::CompletedTask();
            },
            [this] { return _adsRemoved; }, [] { return true; },
            [this](std::function<void()> onRewarded) { _host.pendingReward = std::move(onRewarded); },
            [this](const std::string& name) { _host.events.push_back(name); }, [this] { ++_host.clicks; },
            [this](IAPOfferRewardedBase& offer) { _host.gained.push_back(&offer); },
            {{IAPWalletItemID::RemoveAds, 0}, {IAPWalletItemID::Coin, 1}});
    }

    // A popup built inactive with its purchase button, close button and labels; `fill` sets its
    // offer lists before it first wakes.
    template <class T>
    T& MakePopup(const std::function<void(T&)>& fill = {}) {
        // The child names matter: a test finds "Buy" and "Close" by them.
        Engine::RectTransform& rect = Engine::RectTransform::Create("Offer", &_canvas->GetTransform());
        Engine::SceneObject& root = rect.GetSceneObject();
        root.SetActive(false);
        T& popup = root.AddComponent<T>();
        Engine::RectTransform& buy = Engine::RectTransform::Create("Buy", &rect.GetTransform());
        buy.GetSceneObject().AddComponent<Engine::Image>();
        buy.GetSceneObject().AddComponent<Engine::Button>();
        // The handler gets no catalogue item here; it receives one from the popup when an offer is
        // set.
        buy.GetSceneObject().AddComponent<IAPButtonHandler>()._priceText = &Label(buy, "Price");
        Engine::RectTransform& close = Engine::RectTransform::Create("Close", &rect.GetTransform());
        close.GetSceneObject().AddComponent<Engine::Image>();
        popup.closeButton = &close.GetSceneObject().AddComponent<Engine::Button>();
        popup.packContentText = &Label(rect, "Content");
        popup.oldPriceText = &Label(rect, "OldPrice");
        // Without `fill` the popup has no offers at all, and it must still wake and close
        // properly.
        if (fill) {
            fill(popup);
        }
        root.SetActive(true);
        return popup;
    }
    // The parent may be the popup or the canvas; the popup reaches its labels by pointer, not by
    // their place in the tree.
    static Engine::UIText& Label(Engine::RectTransform& parent, const std::string& name) {
        return Engine::RectTransform::Create(name, &parent.GetTransform())
            .GetSceneObject()
            .AddComponent<Engine::UIText>();
    }
    // An empty string means that the popup has no offer yet, which keeps the comparisons free of
    // null checks.
    static std::string Shown(const IAPOfferBase& popup) {
        return popup.CurrentOfferConfigs() ? popup.CurrentOfferConfigs()->IAPCatalogItemInfo()->ProductId()
                                           : "";
    }
    // Each time the popup is enabled counts as a new showing, so this moves it on to its next
    // offer.
    static void Reenable(IAPOfferBase& popup) {
        popup.GetSceneObject().SetActive(false);
        popup.GetSceneObject().SetActive(true);
    }

    Host _host;
    // Read through the callback at the time of the question, so a test may change it after
    // InitManager.
    bool _adsRemoved = false;
    Engine::RectTransform* _canvas = nullptr;
};

// Five showings, two before the restart and three after it. The stored index is that of the next
// offer. Without looping it stops at 3, past the end of the three offers, and the random list
// takes over. With looping the showings run one, two, three, one, two and leave 2, so "three"
// would be next.
TEST_F(IAPOffersTest, SequentialOffersGoInOrderAcrossARestartThenLoopOrTurnRandom) {
    struct Case {
        bool loop;
        std::vector<std::string> shown;
        int storedIndex;
    };
    const Case cases[] = {
        {false, {"one", "two", "three", "random", "random"}, 3},
        {true, {"one", "two", "three", "one", "two"}, 2},
    };
    InitManager();
    const std::string key = std::string(IAPOfferBase::SEQUENTIAL_INDEX_PREFIX) + "PlainOffer";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop ? "looping" : "not looping");
        // Both cases use the same key, so the index left by the first would otherwise start the
        // second in the middle of its list.
        Engine::PlayerPrefs::DeleteKey(key);
        const auto fill = [&c](PlainOffer& popup) {
            popup.sequentialOfferConfigs = {Offer("one"), Offer("two"), Offer("three")};
            popup.offerConfigsWithRemoveAds = {Offer("random")};
            popup.loopSequentialOffers = c.loop;
        };
        std::vector<std::string> shown;
        PlainOffer* popup = &MakePopup<PlainOffer>(fill);
        shown.push_back(Shown(*popup));
        Reenable(*popup);
        shown.push_back(Shown(*popup));
        // A new run: the popup is made again and the preferences are read back from disk.
        Engine::Destroy(popup->GetSceneObject());
        StepUntil([] { return false; }, 1);
        ASSERT_TRUE(Engine::PlayerPrefs::Save());
        Engine::PlayerPrefs::Load();
        popup = &MakePopup<PlainOffer>(fill);
        for (int i = 0; i < 3; ++i) {
            // Making the popup already showed an offer, so the first pass records that one and the
            // later passes enable it again.
            if (i > 0) {
                Reenable(*popup);
            }
            shown.push_back(Shown(*popup));
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(key, -1), c.storedIndex);
        Engine::Destroy(popup->GetSceneObject());
        StepUntil([] { return false; }, 1);
    }
}

TEST_F(IAPOffersTest, TheRandomOfferFollowsTheAdFreeStateUnlessToldNotTo) {
    InitManager();
    struct Case {
        bool checkAdsRemoved;
        bool adsRemoved;
        std::vector<std::string> possible;
    };
    const Case cases[] = {
        {true, false, {"with"}},
        {true, true, {"without"}},
        {false, true, {"with", "without"}},
    };
    for (const Case& c : cases) {
        // Set before the popup is made, because the first offer is picked as it wakes.
        _adsRemoved = c.adsRemoved;
        std::vector<std::string> seen;
        PlainOffer& popup = MakePopup<PlainOffer>([&c](PlainOffer& p) {
            p.offerConfigsWithRemoveAds = {Offer("with")};
            p.offerConfigsWithoutRemoveAds = {Offer("without")};
            p.checkAdsRemoved = c.checkAdsRemoved;
        });
        // The choice is random, so the test gathers what turns up in 40 showings. With two equally
        // likely offers, the chance that one stays unseen is 2 times 1/2^40, about one in 550
        // billion. Where one list is ruled out, a single showing from it fails the comparison.
        for (int i = 0; i < 40; ++i) {
            if (std::find(seen.begin(), seen.end(), Shown(popup)) == seen.end()) {
                seen.push_back(Shown(popup));
            }
            Reenable(popup);
        }
        // The order of first appearance is random, so it is sorted to match the alphabetical
        // expectation.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, c.possible) << c.checkAdsRemoved << c.adsRemoved;
    }
}

TEST_F(IAPOffersTest, ShowsOneOfferAtATimeAndRecoversFromAFailedLoad) {
    PlainOffer& popup = MakePopup<PlainOffer>();
    // The popup woke before the manager was set up. It is hidden so that the load can hand it over
    // as a popup not yet on show.
    popup.GetSceneObject().SetActive(false);
    // One entry for each load the manager asks for. The test decides when and how each ends, and
    // the size tells whether an attempt got as far as loading.
    std::vector<Engine::TaskCompletionSource<IAPOfferBase*>> loads;
    InitManager({{&OfferClass::Of<RewardedOffer>(), {}}, {&OfferClass::Of<PlainOffer>(), {}}},
                [&loads](const OfferClass&) {
                    loads.emplace_back();
                    return loads.back().GetTask();
                });
    const std::vector<const OfferClass*> anyOffer{&OfferClass::Of<IAPOfferBase>()};

    // The first candidate that the wish matches is loaded; a second wish meanwhile is refused.
    Engine::Task<bool> first = IAPOffersManager::ShowOffer({&OfferClass::Of<PlainOffer>()});
    // The load is requested within the call, before any frame. RewardedOffer stands first in the
    // candidates but does not match the wish, so it is passed over.
    ASSERT_EQ(loads.size(), 1u);
    Engine::Task<bool> second = IAPOffersManager::ShowOffer(anyOffer);
    // The refusal is an ordinary false that is ready at once, not a fault and not a place in a
    // queue.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    loads[0].SetResult(&popup);
    StepUntil([&] { return first.IsCompleted(); }, 10);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(first.Result());
    // The offer is remembered by class once its popup has been shown; a candidate that was passed
    // over is not.
    EXPECT_TRUE(IAPOffersManager::IsShownBefore(OfferClass::Of<PlainOffer>()));
    EXPECT_FALSE(IAPOffersManager::IsShownBefore(OfferClass::Of<RewardedOffer>()));

    // A load that throws faults that attempt only.
    Engine::Task<bool> failing = IAPOffersManager::ShowOffer(anyOffer);
    // The first popup was not closed in between, so the refusal above covers an attempt still
    // loading, not the time a popup stays open.
    ASSERT_EQ(loads.size(), 2u);
    loads[1].SetException(std::make_exception_ptr(std::runtime_error("no such popup")));
    StepUntil([&] { return failing.IsCompleted(); }, 10);
    EXPECT_TRUE(failing.IsFaulted());
    Engine::Task<bool> again = IAPOffersManager::ShowOffer(anyOffer);
    ASSERT_EQ(loads.size(), 3u) << "the next attempt runs";
    loads[2].SetResult(&popup);
    StepUntil([&] { return again.IsCompleted(); }, 10);
    EXPECT_TRUE(again.Result());
}

// An attempt before Init and one with a failing condition both give a completed false, so callers
// need no special handling for either.
TEST_F(IAPOffersTest, RefusesUntilInitialisedAndSkipsOffersWhoseConditionFails) {
    Plumwick::Testing::CapturingLogSink log;
    Engine::Task<bool> early = IAPOffersManager::ShowOffer({&OfferClass::Of<PlainOffer>()});
    ASSERT_TRUE(early.IsCompleted());
    EXPECT_FALSE(early.Result());
    EXPECT_EQ(IAPOffersManager::GetIconRichText(IAPWalletItemID::Coin), "");
    // One message from ShowOffer and one from GetIconRichText, which returns an empty string
    // rather than fail.
    EXPECT_EQ(log.Count("IAPOffers --> not initialized yet!"), 2u);

    int loaded = 0;
    // The condition is checked before the load, so this function must not run; the counter would
    // show it.
    InitManager({{&OfferClass::Of<PlainOffer>(), [] { return false; }}}, [&loaded](const OfferClass&) {
        ++loaded;
        return Engine::Task<IAPOfferBase*>::FromResult(nullptr);
    });
    Engine::Task<bool> blocked = IAPOffersManager::ShowOffer({&OfferClass::Of<PlainOffer>()});
    ASSERT_TRUE(blocked.IsCompleted());
    EXPECT_FALSE(blocked.Result());
    EXPECT_EQ(loaded, 0);

    EXPECT_FALSE(IAPOffersManager::IsShownBefore(OfferClass::Of<NotAnOffer>()));
    EXPECT_TRUE(log.Contains("NotAnOffer must be subclass of IAPOfferBase"));
}

// The old price is the store's price divided by what the discount leaves: 3.75 / 0.75 = 5.00 and
// 3.75 / 0.50 = 7.50. At 0 it would equal the price itself, so the label is hidden.
TEST_F(IAPOffersTest, ShowsTheOldPriceFromTheDiscountAndThePackContentWithIcons) {
    InitManager();
    struct Case {
        int discount;
        const char* oldPrice;  // none: hidden
    };
    const Case cases[] = {{25, "5.00"}, {50, "7.50"}, {0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.discount);
        PlainOffer& popup = MakePopup<PlainOffer>(
            [&c](PlainOffer& p) { p.offerConfigsWithRemoveAds = {Offer(OFFER_PRODUCT, c.discount)}; });
        // A price above zero means that the store's answer has reached the button.
        StepUntil([&] { return popup.ButtonHandler()->LocalizedPrice() > Engine::Decimal(0); }, 10);
        // The price arrived after the offer was set; the next showing uses it.
        Reenable(popup);
        ASSERT_EQ(popup.ButtonHandler()->LocalizedPrice(), *Engine::Decimal::Parse("3.75"));
        EXPECT_EQ(popup.oldPriceText->GetSceneObject().ActiveSelf(), c.oldPrice != nullptr);
        if (c.oldPrice != nullptr) {
            EXPECT_EQ(popup.oldPriceText->Text(), c.oldPrice);
        }
        // An amount stands before its icon, and remove-ads, which has none, shows its icon alone:
        // 500 and the coin icon, then " + ", then the remove-ads icon.
        EXPECT_EQ(popup.packContentText->Text(), std::string("500") + COIN_ICON + " + " + REMOVE_ADS_ICON);
    }
}

TEST_F(IAPOffersTest, ALateOfferSetListenerHearsTheShownOfferAtOnce) {
    InitManager();
    PlainOffer& popup = MakePopup<PlainOffer>([](PlainOffer& p) {
        p.sequentialOfferConfigs = {Offer("one"), Offer("two")};
    });
    std::vector<std::string> heard;
    // The popup set "one" while it was being made, before this subscription. "one" is heard
    // because subscribing replays the current offer; a plain event would deliver just "two".
    const Engine::EventToken token =
        popup.SubscribeOnOfferSet([&heard](const IAPOfferBase::OfferConfigs& offer) {
            heard.push_back(offer.IAPCatalogItemInfo()->ProductId());
        });
    Reenable(popup);
    popup.UnsubscribeOnOfferSet(token);
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));

    Plumwick::Testing::CapturingLogSink log;
    // A null offer is logged and otherwise ignored, so the popup does not end up empty.
    popup.SetConfigs(nullptr);
    EXPECT_TRUE(log.Contains("OfferConfigs is null!"));
    EXPECT_EQ(Shown(popup), "two") << "it keeps what it showed";
}

TEST_F(IAPOffersTest, TheDiscountPopupWritesItsPercentAndCoins) {
    InitManager();
    // The labels are assigned in `fill`, before the popup wakes, because the texts are written
    // when the first offer is set. 25 becomes "25%", and the coin entry of the wallet gives "500".
    DiscountOffer& popup = MakePopup<DiscountOffer>([this](DiscountOffer& p) {
        p.offerConfigsWithRemoveAds = {Offer(OFFER_PRODUCT, 25)};
        p.discountText = &Label(*_canvas, "Discount");
        p.bulbAmountText = &Label(*_canvas, "Bulbs");
    });
    EXPECT_EQ(popup.discountText->Text(), "25%");
    EXPECT_EQ(popup.bulbAmountText->Text(), "500");
}

TEST_F(IAPOffersTest, TheRewardedPopupReportsGrantsAndClosesOnlyOnceRewarded) {
    InitManager();
    RewardedOffer& popup = MakePopup<RewardedOffer>([this](RewardedOffer& p) {
        p.offerConfigsWithRemoveAds = {Offer("rewarded")};
        Engine::RectTransform& watch = Engine::RectTransform::Create("Watch", &_canvas->GetTransform());
        watch.GetSceneObject().AddComponent<Engine::Image>();
        p.watchRewardedButton = &watch.GetSceneObject().AddComponent<Engine::Button>();
    });
    // The tap just starts the ad: the host receives the callback, and no event, reward or close
    // may happen until it runs.
    popup.watchRewardedButton->onClick.Invoke();
    ASSERT_TRUE(_host.pendingReward);
    EXPECT_TRUE(_host.events.empty()) << "nothing before the reward";
    EXPECT_EQ(_host.closes, 0);
    _host.pendingReward();
    // Gives the close that follows the reward time to run.
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(_host.events, std::vector<std::string>{"c_rewarded_starter"});
    EXPECT_EQ(_host.gained, std::vector<IAPOfferRewardedBase*>{&popup});
    EXPECT_EQ(_host.closes, 1);
    EXPECT_EQ(_host.clicks, 1) << "closing plays the click";
}

// The popups here have no offers, so their purchase buttons have no product. The tap on "Buy" has
// to close the popup by itself, without waiting for a purchase to succeed.
TEST_F(IAPOffersTest, ThePurchaseAndCloseButtonsCloseThePopup) {
    InitManager();
    for (const char* button : {"Close", "Buy"}) {
        PlainOffer& popup = MakePopup<PlainOffer>();
        popup.GetTransform().Find(button)->GetSceneObject().GetComponent<Engine::Button>()->onClick.Invoke();
        StepUntil([] { return false; }, 2);
        EXPECT_FALSE(popup.GetSceneObject().ActiveSelf()) << button;
    }
    // One close for each of the two popups, so a tap does not close its popup twice.
    EXPECT_EQ(_host.closes, 2);
}

}  // namespace
