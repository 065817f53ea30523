/*
 * Drives the offer popups end to end on a simulated game: each case opens a level or a popup,
 * presses its buttons or raises game events, lets game time pass through the harness and then
 * checks visibility, timers, saved state and analytics. The fail offer gets the most cases,
 * because its check loop, countdown, popup and reward service have to agree on one timer and one
 * pending claim per level. The level-end, milestone and flash pack offers follow with their own
 * rules for layout, scheduling and closing. Order matters throughout: the configuration and coins
 * are set before the step that reads them, and frames must run before a result shows.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/offers/OfferPopups.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/LevelStartedEvent.h"
#include "game/common/Events/LevelWinEvent.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/IAPCell.h"
#include "game/offers/FailOfferManager.h"
#include "game/offers/FailOfferRewardService.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/LevelEndOfferManager.h"
#include "game/offers/MilestoneOfferCountdownUI.h"
#include "game/offers/MilestoneOfferManager.h"
#include "game/offers/OfferCountdownLabel.h"
#include "game/offers/Popups/FailOfferCountdownPopupController.h"
#include "game/offers/Popups/FailOfferPopupController.h"
#include "game/offers/Popups/FailOfferView.h"
#include "game/offers/Popups/FlashPackOfferPopupController.h"
#include "game/offers/Popups/LevelEndOfferPopupController.h"
#include "game/offers/Popups/MilestoneOfferPopupController.h"
#include "game/offers/Popups/OfferViewBase.h"
#include "game/purchase/StoreTypes.h"
#include "game/shell/UI/Panels/IngameSettingsPanelController.h"
#include "tests/game/offers/OfferGame.h"

namespace {

using namespace Plumwick::Offers;
using Plumwick::FailOfferCountdownPopupController;
using Plumwick::FailOfferPopupController;
using Plumwick::FlashPackOfferPopupController;
using Plumwick::LevelEndOfferPopupController;
using Plumwick::MilestoneOfferPopupController;
using Plumwick::UIManager;
using Plumwick::Content::OfferPopups;
using Plumwick::GameEvents::GameplayEvents;

// From level 1 on; the hint level keeps the default average of 60 s, so the threshold is 75 s and
// the countdown starts at 70 s of play.
constexpr const char* FAIL_OFFER_FROM_LEVEL_1 =
    R"({"enabled":true,"startLevel":1,"endLevel":300,"coinThreshold":3000,"uiType":0,"defaultTimeSeconds":60,"durations":[50,100],"multipliers":[1.5,1.25,1.1]})";
// Equals 60 s times the middle multiplier, 1.25, of the configuration above. A change to that
// JSON's default time or multipliers needs this number changed with it.
constexpr float THRESHOLD = 75.0f;
constexpr float COUNTDOWN_START = THRESHOLD - 5.0f;
// A check runs about once a second (each check takes a few frames more); a countdown of five
// seconds and the screens' animations take a little over five.
constexpr float CHECK_LAG = 3.0f;
// The same five seconds are subtracted in COUNTDOWN_START, so the two have to change together.
constexpr float COUNTDOWN_LENGTH = 5.0f;
// Upper bound of 225 s of game time for a wait, so a screen that never comes fails its case
// instead of looping for ever. One full round takes about 75 s and fits easily.
constexpr double LONGEST_WAIT = 3.0 * THRESHOLD;

// Turns each logged c_offer_shown event into one line of name=value pairs, in the order the
// parameters were logged. Cases compare the whole vector, so a second show, a missing one or
// reordered parameters all fail.
std::vector<std::string> OfferShownEvents() {
    std::vector<std::string> events;
    for (const nlohmann::json& record : Plumwick::Analytics::FirebaseEventManager::CallLog().Records()) {
        // The defaults let records without a call or name key be skipped; a plain lookup has
        // nothing to return for them.
        if (record.value("call", "") != "event" || record.value("name", "") != "c_offer_shown") {
            continue;
        }
        std::string text;
        for (const nlohmann::json& parameter : record["parameters"]) {
            const std::string name = parameter["name"];
            // The level is left out so that the expected text does not depend on which level is
            // open.
            if (name != "level") {
                // Expects the value to be logged as a JSON string; get throws on a number. The
                // separator is empty for the first pair, which gives for example
                // "offer_name=fail_offer offer_type=FreeHint placement=Popup".
                text += (text.empty() ? "" : " ") + name + "=" + parameter["value"].get<std::string>();
            }
        }
        events.push_back(text);
    }
    return events;
}

// Adds to the offer game the lookups and waits that the cases share. Waiting is done in game time
// by running frames, so a case that covers minutes of play does not wait on the wall clock.
class OfferScreensTest : public Plumwick::Testing::Offers::OfferGame {
protected:
    UIManager& Ui() { return *Services().UIManager(); }
    // Null while the screen has not been created, so callers that dereference the result must
    // first have waited for the screen or fetched it through Popup.
    template <class T>
    T* Created() {
        return Ui().GetUIIfInstantiated<T>();
    }
    // A screen that was never created counts as not shown, which lets a case assert its absence
    // without bringing it into being.
    template <class T>
    bool Shown() {
        const T* controller = Created<T>();
        return controller != nullptr && controller->IsVisible();
    }
    // Fetches the popup through its asynchronous getter, so a case can change its providers or
    // texts before the first show.
    template <class T>
    T& Popup(Engine::Task<T*> getter) {
        T* popup = Await(std::move(getter));
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    // Opens level 1 again, so the fail offer's loop and timer start over.
    void StartFailOfferLevel() {
        // 100 coins lie well below the configured coinThreshold of 3000, so the player counts as
        // short of coins.
        SetCoins(100);
        Activate({{"fail_offer_config_android", FAIL_OFFER_FROM_LEVEL_1}});
        // A failed ASSERT leaves only this helper, not the case that called it. The configuration
        // is activated first so that the level starts with it.
        ASSERT_TRUE(Await(Levels().StartLevelAsync(1)));
        _harness->Frames(2);
    }
    // Frames until `done` holds or `seconds` of game time have passed; whether it holds.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = Engine::Time::RealtimeSinceStartupAsDouble() + seconds;
        // The condition is tested before a frame is run, so one that already holds costs no time.
        while (!done() && Engine::Time::RealtimeSinceStartupAsDouble() < end) {
            _harness->Frames(1);
        }
        // Asked once more, so a condition that turns true on the very last frame still counts. It
        // may therefore run twice without a frame between and must have no side effects.
        return done();
    }
    // The level's offer timer when `done` first holds; past the longest wait when it never does.
    float ElapsedWhen(const std::function<bool()>& done) {
        // An EXPECT rather than an ASSERT, since the function has to return a value. After a
        // timeout the caller's range checks report the timer as well.
        EXPECT_TRUE(RunUntil(done, LONGEST_WAIT));
        return FailOfferService::GetElapsedSeconds();
    }
    // Returned as a function so that RunUntil can ask again after every frame. It captures the
    // fixture and must not outlive the case.
    std::function<bool()> CountdownShown() {
        return [this] { return Shown<FailOfferCountdownPopupController>(); };
    }
    std::function<bool()> OfferOnScreen() {
        return [this] { return Shown<FailOfferPopupController>(); };
    }
    // Call it only once the fail offer is on screen: the controller has to exist and hold an
    // active view.
    Plumwick::FailOfferView& FailView() {
        Plumwick::FailOfferView* view = Created<FailOfferPopupController>()->ActiveView();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Finds the manager by its scene object's name, so renaming that object breaks the cases that
    // look at its loop.
    static FailOfferManager& Manager() {
        return *Engine::SceneObject::Find("FailOfferManager")->GetComponent<FailOfferManager>();
    }
};

// Traced with the constants: the countdown appears between 70 and 73 s, the offer 5 to 6 s later,
// the dismissal sets the timer back to about zero, and the next countdown again needs 70 to 73 s.
TEST_F(OfferScreensTest, TheCountdownLeadsTheOfferAndADismissalRestartsTheTimer) {
    StartFailOfferLevel();
    const float countdownAt = ElapsedWhen(CountdownShown());
    EXPECT_GE(countdownAt, COUNTDOWN_START);
    EXPECT_LT(countdownAt, COUNTDOWN_START + CHECK_LAG);
    const std::string count = Created<FailOfferCountdownPopupController>()->countdownText->Text();
    // rfind with position 0 tests for a prefix. The number after it is left open, as it depends on
    // the frame in which the countdown was first seen.
    EXPECT_EQ(count.rfind("Special offer in ", 0), 0u) << count;
    EXPECT_FALSE(Shown<FailOfferPopupController>());

    const float offerAt = ElapsedWhen(OfferOnScreen());
    EXPECT_GE(offerAt, countdownAt + COUNTDOWN_LENGTH);
    // One second is left for the screens' animations: a countdown seen at 71 s allows the offer
    // from 76 s to just under 77 s.
    EXPECT_LT(offerAt, countdownAt + COUNTDOWN_LENGTH + 1.0f);
    EXPECT_FALSE(Shown<FailOfferCountdownPopupController>());
    // The show is reported once its display animation has ended.
    _harness->RunFor(0.5);
    EXPECT_EQ(OfferShownEvents(),
              (std::vector<std::string>{"offer_name=fail_offer offer_type=FreeHint placement=Popup"}));

    // Two presses, one close.
    FailView().OnCloseClicked();
    FailView().OnCloseClicked();
    _harness->RunFor(1.0);
    EXPECT_FALSE(Shown<FailOfferPopupController>());
    EXPECT_EQ(Created<FailOfferPopupController>()->LastCloseReason(), FailOfferCloseReason::UserDismiss);
    EXPECT_TRUE(FailOfferService::HasShownThisLevel());
    // One second has run since the presses, so a restarted timer reads about 1 s, while one that
    // had kept going would be past 75 s.
    EXPECT_LT(FailOfferService::GetElapsedSeconds(), 2.0f) << "the dismissal restarted the timer";

    const float againAt = ElapsedWhen(CountdownShown());
    EXPECT_GE(againAt, COUNTDOWN_START) << "the offer comes again a full threshold on";
    EXPECT_LT(againAt, COUNTDOWN_START + CHECK_LAG);
}

// A localized count text the tables could not give shows the bare number.
TEST_F(OfferScreensTest, TheCountShowsItsLocalizedTextOrTheBareNumber) {
    struct Case {
        const char* localized;
        const char* shown;
    };
    FailOfferCountdownPopupController& countdown = Popup(Ui().FailOfferCountdownPopupController());
    // Only a text with a complete {0} is used as a template. An error text, an empty or blank one,
    // one without a placeholder and one with an unclosed brace all fall back to "4".
    for (const Case& c : {Case{"Special offer in {0}", "Special offer in 4"}, Case{"{0} s", "4 s"},
                          Case{"No translation found for 'Offer_FailCountdown'", "4"}, Case{"", "4"},
                          Case{"   ", "4"}, Case{"Special offer soon", "4"}, Case{"Offer in {0", "4"}}) {
        SCOPED_TRACE(c.localized);
        // The template has to be set before the number, because the text is read back right after
        // SetCountdownText without running a frame.
        countdown.OnCountdownLocalizedTextChanged(c.localized);
        countdown.SetCountdownText(4);
        EXPECT_EQ(countdown.countdownText->Text(), c.shown);
    }
}

TEST_F(OfferScreensTest, ABlockingPanelBreaksTheCountdownOffAndTheOfferWaitsUntilItCloses) {
    StartFailOfferLevel();
    ASSERT_TRUE(RunUntil(CountdownShown(), LONGEST_WAIT));
    Plumwick::IngameSettingsPanelController& settings = Popup(Ui().IngameSettingsPanelController());
    settings.Show();
    _harness->RunFor(0.5);
    EXPECT_FALSE(Shown<FailOfferCountdownPopupController>());
    // Twice the length of a countdown, so one that had merely been hidden and kept counting would
    // have brought up the offer by now.
    _harness->RunFor(10.0);
    EXPECT_FALSE(Shown<FailOfferCountdownPopupController>());
    EXPECT_FALSE(Shown<FailOfferPopupController>());

    Await(settings.SetActivationStateAsync(false));
    // The bound of 3 s also shows that the blocked countdown left the timer alone: had it gone
    // back to zero, the next countdown would be 70 s away.
    EXPECT_TRUE(RunUntil(CountdownShown(), CHECK_LAG)) << "the first check after the close starts over";
    EXPECT_TRUE(RunUntil(OfferOnScreen(), COUNTDOWN_LENGTH + CHECK_LAG));
}

TEST_F(OfferScreensTest, AClaimEndsTheChecksForTheLevelAndNamesItsProduct) {
    StartFailOfferLevel();
    ASSERT_TRUE(RunUntil(OfferOnScreen(), LONGEST_WAIT));
    Plumwick::FailOfferView& view = FailView();
    const std::string product = view.ProductId();
    // Without this check, an empty product and an empty pending product would compare equal below
    // and prove nothing.
    ASSERT_FALSE(product.empty());
    view.OnClaimClicked();
    // The second press must change nothing: the button is no longer interactable and the one
    // pending claim still names the same product.
    view.OnClaimClicked();
    _harness->RunFor(0.5);
    EXPECT_TRUE(Shown<FailOfferPopupController>()) << "the popup stays for the purchase";
    EXPECT_FALSE(view.claimButton->Interactable()) << "one press, one purchase";
    EXPECT_TRUE(FailOfferService::IsPurchasePending());
    EXPECT_EQ(FailOfferService::PendingProductId(), product);
    EXPECT_FALSE(Manager().IsCheckLoopRunning());

    // Closing the popup and dropping the claim are separate steps. A system close leaves the
    // purchase pending, so that a late answer from the store can still be matched.
    Await(Created<FailOfferPopupController>()->HideAsync(FailOfferCloseReason::System));
    EXPECT_EQ(Created<FailOfferPopupController>()->LastCloseReason(), FailOfferCloseReason::System);
    EXPECT_TRUE(FailOfferService::IsPurchasePending()) << "the store still answers for the named product";
    // 150 s of play is room for two more rounds, so a check loop that was still running would have
    // shown its countdown.
    _harness->RunFor(2.0 * THRESHOLD);
    EXPECT_FALSE(Shown<FailOfferCountdownPopupController>());
    EXPECT_FALSE(Shown<FailOfferPopupController>());
}

TEST_F(OfferScreensTest, ALevelEndClosesBothScreensAndTheOfferDoesNotCountAsShown) {
    struct Case {
        const char* when;
        std::function<bool()> shown;
    };
    // Each round opens the level afresh, so the flags checked at the end of the second round are
    // not left over from the first.
    for (const Case& c : {Case{"countdown", CountdownShown()}, Case{"offer", OfferOnScreen()}}) {
        SCOPED_TRACE(c.when);
        StartFailOfferLevel();
        ASSERT_TRUE(RunUntil(c.shown, LONGEST_WAIT));
        // Raised by hand, without solving the level, so the closing is due to the event alone.
        GameplayEvents::Raise(Plumwick::GameEvents::Gameplay::LevelWinEvent{});
        _harness->RunFor(1.0);
        EXPECT_FALSE(Shown<FailOfferCountdownPopupController>());
        EXPECT_FALSE(Shown<FailOfferPopupController>());
        // Unlike a dismissal by the player, which does set this flag, a close forced by the
        // level's end does not use up the show.
        EXPECT_FALSE(FailOfferService::HasShownThisLevel());
        EXPECT_FALSE(Manager().IsCheckLoopRunning());
        EXPECT_FALSE(Manager().IsFlowRunning());
    }
}

// Each popup's index table: offer type and layout to the template placed, in the content's order.
TEST_F(OfferScreensTest, EachOfferTypeAndLayoutPlacesItsOwnTemplate) {
    struct Case {
        // Keeps its own copy of the name, because activeInstance changes with the next show and
        // the comparison comes only after all popups are hidden.
        std::string placed;
        std::string expected;
    };
    std::vector<Case> cases;
    FailOfferPopupController& fail = Popup(Ui().FailOfferPopupController());
    // The type leads and the form follows: index = 2 * type + form, counting each in the order
    // listed. FreeSkip as a banner is 2 * 1 + 1 = 3.
    for (const auto& [type, form, index] :
         {std::tuple{FailOfferType::FreeHint, FailOfferUIType::Popup, 0},
          std::tuple{FailOfferType::FreeHint, FailOfferUIType::Banner, 1},
          std::tuple{FailOfferType::FreeSkip, FailOfferUIType::Popup, 2},
          std::tuple{FailOfferType::FreeSkip, FailOfferUIType::Banner, 3}}) {
        EXPECT_TRUE(Await(fail.ShowAsync(type, form)));
        cases.push_back({fail.offers.activeInstance->Name(), OfferPopups::FAIL_OFFER_KEYS[index]});
        // This object is active for the popup form only and stays off behind a banner.
        EXPECT_EQ(fail.diasbler->ActiveSelf(), form == FailOfferUIType::Popup);
    }
    Await(fail.HideAsync(FailOfferCloseReason::System));
    LevelEndOfferPopupController& levelEnd = Popup(Ui().LevelEndOfferPopupController());
    for (const auto& [type, layout, index] :
         {std::tuple{LevelEndOfferType::AdsPack, LevelEndOfferUIType::CenterPopup, 0},
          std::tuple{LevelEndOfferType::AdsPack, LevelEndOfferUIType::BottomLayout, 1},
          std::tuple{LevelEndOfferType::CoinPack, LevelEndOfferUIType::CenterPopup, 2},
          std::tuple{LevelEndOfferType::CoinPack, LevelEndOfferUIType::BottomLayout, 3}}) {
        EXPECT_TRUE(Await(levelEnd.ShowAsync(type, layout)));
        cases.push_back({levelEnd.offers.activeInstance->Name(), OfferPopups::LEVEL_END_KEYS[index]});
    }
    Await(levelEnd.HideAsync());
    MilestoneOfferPopupController& milestone = Popup(Ui().MilestoneOfferPopupController());
    // Here the layout leads instead: both centred templates come first, then both bottom ones.
    // AdsPack at the bottom is entry 2, whereas in the level-end table it is entry 1, so the two
    // tables are not interchangeable.
    for (const auto& [type, layout, index] :
         {std::tuple{MilestoneOfferType::AdsPack, MilestoneOfferUIType::CenterPopup, 0},
          std::tuple{MilestoneOfferType::CoinPack, MilestoneOfferUIType::CenterPopup, 1},
          std::tuple{MilestoneOfferType::AdsPack, MilestoneOfferUIType::BottomLayout, 2},
          std::tuple{MilestoneOfferType::CoinPack, MilestoneOfferUIType::BottomLayout, 3}}) {
        EXPECT_TRUE(Await(milestone.ShowAsync(type, layout)));
        cases.push_back({milestone.offers.activeInstance->Name(), OfferPopups::MILESTONE_KEYS[index]});
    }
    Await(milestone.HideAsync());
    for (const Case& c : cases) {
        EXPECT_EQ(c.placed, c.expected);
    }
    // Values outside the enums, as a type in the first call and as a layout in the second, give -1
    // and not the index of some other template.
    EXPECT_EQ(
        FailOfferPopupController::GetProviderIndex(static_cast<FailOfferType>(7), FailOfferUIType::Popup),
        -1);
    EXPECT_EQ(LevelEndOfferPopupController::GetProviderIndex(LevelEndOfferType::AdsPack,
                                                             static_cast<LevelEndOfferUIType>(7)),
              -1);
}

TEST_F(OfferScreensTest, AFailedFailOfferShowIsADismissalLoggedOnce) {
    StartFailOfferLevel();
    FailOfferPopupController& fail = Popup(Ui().FailOfferPopupController());
    // Leaves three providers, 0 to 2, so only a show that asks for entry 3 fails.
    fail.offers.providers.pop_back();
    // The hint level with every hint open offers the skip; the popup form's skip is entry 2, the
    // banner's entry 3 is gone.
    Activate(
        {{"fail_offer_config_android",
          R"({"enabled":true,"startLevel":1,"endLevel":300,"coinThreshold":3000,"uiType":1,"defaultTimeSeconds":60,"durations":[50,100],"multipliers":[1.5,1.25,1.1]})"}});
    // The offer's type depends on the hints already open: with all three unlocked a free hint has
    // nothing left to give, and the log line below names FreeSkip.
    for (int32_t hint = 1; hint <= 3; ++hint) {
        Await(Levels().CurrentLevelSupplier()->UnlockHintAsync(Levels().CurrentLevelId(), hint, false));
    }
    ASSERT_TRUE(RunUntil([this] { return _log.Contains("Invalid provider index"); }, LONGEST_WAIT));
    EXPECT_FALSE(Shown<FailOfferPopupController>());
    // A show that fails still settles the close, so code waiting for the popup is not left
    // hanging.
    EXPECT_EQ(Await(fail.WaitUntilClosedAsync()), FailOfferCloseReason::System);
    EXPECT_LT(FailOfferService::GetElapsedSeconds(), CHECK_LAG) << "treated as a dismissal";
    EXPECT_FALSE(FailOfferService::HasShownThisLevel());
    // 225 s gives the loop time to come round again at 75 s a round. The count of one below
    // therefore shows that the message is not repeated at each attempt.
    _harness->RunFor(3.0 * THRESHOLD);
    EXPECT_EQ(
        _log.Count(
            "Invalid provider index. offerType=FreeSkip, uiType=Banner, providerIndex=3, providerCount=3"),
        1u);
    EXPECT_TRUE(OfferShownEvents().empty());
}

TEST_F(OfferScreensTest, TheFirstCloseReasonOfAFrameWins) {
    struct Case {
        const char* first;
        FailOfferCloseReason expected;
    };
    FailOfferPopupController& fail = Popup(Ui().FailOfferPopupController());
    for (const Case& c :
         {Case{"claim", FailOfferCloseReason::Claim}, Case{"dismiss", FailOfferCloseReason::UserDismiss}}) {
        SCOPED_TRACE(c.first);
        ASSERT_TRUE(Await(fail.ShowAsync(FailOfferType::FreeHint, FailOfferUIType::Popup)));
        // Taken before the presses, so the waiter is already there when the first reason arrives.
        Engine::Task<FailOfferCloseReason> closed = fail.WaitUntilClosedAsync();
        // No frame runs between these calls, so all the reasons fall into one frame. A claim alone
        // keeps the popup open; the HideAsync calls are what take it off the screen, yet the
        // reason reported stays Claim.
        if (c.expected == FailOfferCloseReason::Claim) {
            fail.ActiveView()->OnClaimClicked();
            fail.HideAsync(FailOfferCloseReason::UserDismiss).Forget();
        } else {
            fail.HideAsync(FailOfferCloseReason::UserDismiss).Forget();
            fail.ActiveView()->OnClaimClicked();
        }
        // A third reason that has to lose in both rounds.
        fail.HideAsync(FailOfferCloseReason::System).Forget();
        EXPECT_EQ(Await(std::move(closed)), c.expected);
        _harness->RunFor(1.0);
        EXPECT_FALSE(fail.IsVisible());
        // Both rounds press claim, so the pending purchase is dropped here and cannot carry over
        // into the next one.
        FailOfferService::ClearPendingClaim();
    }
}

TEST_F(OfferScreensTest, AClaimedOfferIsGrantedByItsOwnProductOnly) {
    struct Case {
        const char* bought;
        int32_t hintsAfter;
        bool stillPending;
    };
    // The foreign product comes first: it opens no hint and leaves the claim pending. A null
    // stands for the product just claimed, which opens three hints and settles the claim.
    for (const Case& c : {Case{"com.kerbostudio.plumwick.pack6", 0, true}, Case{nullptr, 3, false}}) {
        SCOPED_TRACE(c.bought != nullptr ? c.bought : "the claimed product");
        FailOfferPopupController& fail = Popup(Ui().FailOfferPopupController());
        ASSERT_TRUE(Await(fail.ShowAsync(FailOfferType::FreeHint, FailOfferUIType::Popup)));
        const std::string claimed = fail.ActiveView()->ProductId();
        fail.ActiveView()->OnClaimClicked();
        Kerbo::Purchase::Core::Order order;
        // The two orders carry different transaction ids, so the second cannot be taken for a
        // repeat of the first.
        order.transactionId = c.bought != nullptr ? "T-other" : "T-claimed";
        const std::string product = c.bought != nullptr ? c.bought : claimed;
        order.cart.push_back(
            {Kerbo::Purchase::Core::Product{{product, Kerbo::Purchase::Core::ProductType::Consumable}, {}},
             1});
        order.purchasedProductIds.push_back(product);
        EXPECT_TRUE(Await(Kerbo::Purchase::Controller::IapController::Instance().UpdateWalletGetter(order)));
        Settle();
        EXPECT_EQ(Await(Levels().GetUnlockedHintCountAsync()), c.hintsAfter);
        EXPECT_EQ(FailOfferService::IsPurchasePending(), c.stillPending);
        // Longer than the 1.5 s that the popup stays after its goods, so the check does not fall
        // inside that delay.
        _harness->RunFor(2.0);
        EXPECT_EQ(fail.IsVisible(), c.stillPending) << "the granted offer closes 1.5 s after its goods";
    }
}

// The store confirms an order more than once, and the player may buy the same pack again later.
TEST_F(OfferScreensTest, AClaimedSkipIsGrantedOnceForItsProduct) {
    FailOfferPopupController& fail = Popup(Ui().FailOfferPopupController());
    ASSERT_TRUE(Await(fail.ShowAsync(FailOfferType::FreeSkip, FailOfferUIType::Popup)));
    const std::string claimed = fail.ActiveView()->ProductId();
    fail.ActiveView()->OnClaimClicked();
    const int32_t level = Levels().CurrentLevelId();
    struct Case {
        const char* transaction;
        bool skipGranted;
    };
    // The second T-1 is the store confirming the same order again; T-2 is a new purchase of the
    // same pack after the claim has been settled. Only the first order grants the skip.
    for (const Case& c : {Case{"T-1", true}, Case{"T-1", false}, Case{"T-2", false}}) {
        SCOPED_TRACE(c.transaction);
        Kerbo::Purchase::Core::Order order;
        order.transactionId = c.transaction;
        order.cart.push_back(
            {Kerbo::Purchase::Core::Product{{claimed, Kerbo::Purchase::Core::ProductType::Consumable}, {}},
             1});
        order.purchasedProductIds.push_back(claimed);
        Await(Kerbo::Purchase::Controller::IapController::Instance().UpdateWalletGetter(order));
        Settle();
        EXPECT_EQ(Await(FailOfferRewardService::HasFreeSkipForLevelAsync(level)), c.skipGranted);
        // Uses up the skip at the end of each round, so that a skip found in the next round could
        // only come from a new grant.
        Await(FailOfferRewardService::ConsumeFreeSkipForLevelAsync(level));
    }
}

TEST_F(OfferScreensTest, OneFlashPackPopupPerWindowStartAcrossARestart) {
    Activate(
        {{"flashpack_config_android",
          R"({"enabled":true,"variationIndex":1,"startLevel":1,"durationHours":10,"cooldownHours":72})"}});
    ASSERT_TRUE(Await(Levels().StartLevelAsync(1)));
    Settle();
    ASSERT_TRUE(Shown<FlashPackOfferPopupController>());
    // The paid pack's product row reads its coins.
    const Plumwick::IAPCell* cell = Created<FlashPackOfferPopupController>()->_activeIapCell.Get();
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(cell->configsList.empty());
    EXPECT_TRUE(cell->configsList.front().AmountText->GetSceneObject().ActiveInHierarchy());
    EXPECT_EQ(cell->configsList.front().AmountText->Text(), "5000");
    // Kept for the announcements after the restart, which have to name exactly this window.
    const int64_t start = Monetization().Flashpack.OfferStartUtc;
    EXPECT_NE(start, 0);
    // The popup is remembered by the start of its window, not by a plain flag, so a later window
    // can show it again.
    EXPECT_EQ(Monetization().Flashpack.LastPopupShownOfferStartUtc, start);
    EXPECT_TRUE(FlashPackOfferService::IsPopupOpen());
    // The popup reports itself shown once its show animation has ended.
    _harness->RunFor(1.0);
    EXPECT_EQ(
        OfferShownEvents(),
        (std::vector<std::string>{"offer_name=flash_pack_offer offer_type=flash_pack_2 placement=popup"}));
    // The card's close button is its product row's cancel button.
    ASSERT_NE(cell->CancelButton(), nullptr);
    // Pressed through the button's own event, which also checks that the cell's cancel button is
    // wired to close the popup.
    cell->CancelButton()->onClick.Invoke();
    _harness->RunFor(1.0);
    EXPECT_FALSE(Shown<FlashPackOfferPopupController>());
    EXPECT_FALSE(FlashPackOfferService::IsPopupOpen());

    Restart();
    FlashPackOfferService::OnOfferCycleStarted().Invoke(start);
    Settle();
    EXPECT_FALSE(Shown<FlashPackOfferPopupController>()) << "the same window, announced again";
    // A start that differs by one is enough to count as a new window.
    FlashPackOfferService::OnOfferCycleStarted().Invoke(start + 1);
    Settle();
    EXPECT_TRUE(Shown<FlashPackOfferPopupController>()) << "a new window";
}

TEST_F(OfferScreensTest, ALevelEndShowStepThatPlacesNothingSendsAndSchedulesNothing) {
    Activate(
        {{"level_end_offer_config_android",
          R"({"enabled":true,"startLevel":1,"endLevel":300,"coinThreshold":3000,"uiType":0,"interval":1})"}});
    SetCoins(100);
    // With the ads already removed the offer turns from AdsPack to CoinPack, whose bottom layout
    // is entry 3, the provider taken away below.
    SetAdsRemoved(true);
    LevelEndOfferPopupController& popup = Popup(Ui().LevelEndOfferPopupController());
    popup.offers.providers.pop_back();
    // Noted before the attempt, to show that a failed show does not move the next scheduled level.
    const int32_t scheduled = Monetization().LevelEndOffer.NextScheduledLevelNo;
    EXPECT_FALSE(Await(LevelEndOfferManager::TryShowAsync(1)));
    Settle();
    EXPECT_TRUE(_log.Contains(
        "Invalid provider index. offerType=CoinPack, uiType=BottomLayout, providerIndex=3, providerCount=3"));
    EXPECT_TRUE(OfferShownEvents().empty());
    EXPECT_EQ(Monetization().LevelEndOffer.NextScheduledLevelNo, scheduled);

    // With ads back, the offer is AdsPack at the bottom, entry 1, which is still there. The same
    // level can succeed now because the failed attempt scheduled nothing.
    SetAdsRemoved(false);
    EXPECT_TRUE(Await(LevelEndOfferManager::TryShowAsync(1)));
    Settle();
    EXPECT_TRUE(popup.IsVisible());
    EXPECT_EQ(
        OfferShownEvents(),
        (std::vector<std::string>{"offer_name=level_end_offer offer_type=AdsPack placement=BottomLayout"}));
    // The next level's start closes the offer that is still open.
    GameplayEvents::Raise(Plumwick::GameEvents::Gameplay::LevelStartedEvent{2});
    _harness->RunFor(1.0);
    EXPECT_FALSE(popup.IsVisible());
}

TEST_F(OfferScreensTest, AMilestoneClaimStaysOnScreenBeforeItHides) {
    MilestoneOfferPopupController& popup = Popup(Ui().MilestoneOfferPopupController());
    ASSERT_TRUE(Await(popup.ShowAsync(MilestoneOfferType::CoinPack, MilestoneOfferUIType::CenterPopup)));
    popup.ActiveView()->OnClaimClicked();
    // Pressed in the same frame as the claim, and it must not cut the claim short: the popup is
    // still up after 1.2 s and gone after 2.2 s.
    popup.ActiveView()->OnCloseClicked();
    _harness->RunFor(1.2);
    EXPECT_TRUE(popup.IsVisible());
    _harness->RunFor(1.0);
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_TRUE(_log.Contains("CoinPack")) << "the claim step ran, not the close";
}

// Hours do not wrap into days and are padded to two digits but never cut: 93784 s is 26 h, 3 min
// and 4 s, so "26:03:04", and 100 hours take three digits. A negative remainder is shown as zero.
TEST(OfferCountdownLabel, FormatsWholeHoursPastADayAndPastNinetyNine) {
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    struct Case {
        seconds remaining;
        const char* text;
    };
    for (const Case& c :
         {Case{seconds(59), "00:00:59"}, Case{hours(26) + minutes(3) + seconds(4), "26:03:04"},
          Case{hours(100), "100:00:00"}, Case{hours(99) + minutes(59) + seconds(59), "99:59:59"},
          Case{seconds(0), "00:00:00"}, Case{seconds(-5), "00:00:00"}}) {
        EXPECT_EQ(OfferCountdownLabel::FormatHMS(c.remaining), c.text);
    }
}

TEST_F(OfferScreensTest, TheMilestoneLabelCountsTheWindowDownThenEmpties) {
    MilestoneOfferService::MarkShown(25);
    Settle();
    Engine::SceneObject& label = Engine::SceneObject::Create("Label");
    // Kept inactive until timerText is assigned, so that the countdown component first becomes
    // active with its label in place.
    label.SetActive(false);
    Engine::UIText& text = label.AddComponent<Engine::UIText>();
    label.AddComponent<MilestoneOfferCountdownUI>().timerText = &text;
    label.SetActive(true);
    // About 1.5 s into the window the label reads close to 01:59:58. The prefix accepts 50 to 59
    // seconds, so the exact frame does not matter.
    _harness->RunFor(1.5);
    // The built-in window lasts two hours.
    EXPECT_EQ(text.Text().rfind("01:59:5", 0), 0u) << text.Text();
    // Three hours is past the two-hour window, so the label has to become empty and not stop at
    // 00:00:00. The frames after it give the label time to refresh.
    SetNow(3 * 3600);
    _harness->RunFor(1.2);
    EXPECT_EQ(text.Text(), "");
}

}  // namespace
