/*
 * Tests the flash pack's repeating cycle: idle, a window in which the offer runs, a cooldown, then
 * idle again, until a purchase ends it for good. The cycle moves on when the offer is asked
 * whether it is active: the check compares the clock with two saved times, where 0 means unset,
 * and writes back the new ones. A typical test stores a cycle, sets the clock, calls Check, lets
 * the saves settle and only then reads the record and the events collected by the fixture.
 */
#include "game/offers/FlashPackOfferService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "game/common/RemoteConfig/FRCController.h"
#include "game/purchase/StoreTypes.h"
#include "tests/game/offers/OfferGame.h"

namespace {

using Plumwick::Offers::FlashPackOfferService;
using Plumwick::Testing::Offers::START_UTC_SECONDS;

// The built-in remote text: from level 6, windows of 10 hours, cooldowns of 72.
constexpr int64_t WINDOW = 10 * 3600;
constexpr int64_t COOLDOWN = 72 * 3600;
// A window's start, as seconds after the fixture's start.
constexpr int64_t S = 100;

// The tests set the clock in seconds after the fixture's start, but the record and the events hold
// absolute UTC seconds, so expected values go through here.
int64_t Utc(int64_t secondsAfterStart) {
    return START_UTC_SECONDS + secondsAfterStart;
}

class FlashPackOfferTest : public Plumwick::Testing::Offers::OfferGame {
protected:
    void SetUp() override {
        OfferGame::SetUp();
        // Subscribed after the base has started the game, so nothing raised during its set-up is
        // recorded. The handlers capture this object, which is why TearDown removes them first.
        _cycleToken = FlashPackOfferService::OnOfferCycleStarted().Subscribe(
            [this](int64_t start) { cycleStarts.push_back(start); });
        _stateToken = FlashPackOfferService::OnStateChanged().Subscribe([this] { ++stateChanges; });
    }
    void TearDown() override {
        FlashPackOfferService::OnOfferCycleStarted().Unsubscribe(_cycleToken);
        FlashPackOfferService::OnStateChanged().Unsubscribe(_stateToken);
        OfferGame::TearDown();
    }

    // The stored cycle, written as the record holds it; then the clock reads `now`.
    void Store(int64_t offerStartUtc, int64_t cooldownEndUtc) {
        Await(Services().SaveManagerService()->GetMonetizationSaveData()->SaveAsync(
            [=](Plumwick::Economy::MonetizationSaveDataContainer& data) {
                data.Flashpack.OfferStartUtc = offerStartUtc;
                data.Flashpack.CooldownEndUtc = cooldownEndUtc;
            }));
        // Whatever the save sets off has to finish before the recorders are emptied, so that a
        // test counts only what its own steps cause.
        Settle();
        cycleStarts.clear();
        stateChanges = 0;
    }
    bool Check(int32_t levelNo) { return Await(FlashPackOfferService::IsOfferActiveAsync(levelNo)); }
    int64_t Remaining() { return Await(FlashPackOfferService::GetRemainingOfferTimeAsync()).count(); }
    static const Plumwick::Economy::MonetizationSaveDataContainer::FlashpackData& Stored() {
        return Monetization().Flashpack;
    }

    std::vector<int64_t> cycleStarts;
    int stateChanges = 0;

private:
    Engine::EventToken _cycleToken;
    Engine::EventToken _stateToken;
};

TEST_F(FlashPackOfferTest, ChecksAtTheEdgesOfWindowAndCooldownMoveTheCycleOn) {
    struct Case {
        const char* name;
        int64_t start;     // stored window start, 0 none
        int64_t cooldown;  // stored cooldown end, 0 none
        int64_t now;
        int32_t levelNo;
        bool active;
        int64_t storedStart;
        int64_t storedCooldown;
        bool opened;  // a window was opened at `now`
    };
    // The cooldown counts from the window's end, not from the check that notices it. With S = 100
    // this is 100 + 36000 + 259200 = 295300 seconds after the fixture's start.
    const int64_t E = Utc(S + WINDOW + COOLDOWN);
    // An end time already belongs to the next phase: the window runs one second before it and is
    // over at it. Below level 6 no window opens, yet expired times are still cleared or turned
    // into a cooldown. With the clock an hour before the stored start, the window is kept.
    const std::vector<Case> cases = {
        {"idle opens a window", 0, 0, S, 6, true, Utc(S), 0, true},
        {"idle below the start level", 0, 0, S, 5, false, 0, 0, false},
        {"last second of a window", Utc(S), 0, S + WINDOW - 1, 6, true, Utc(S), 0, false},
        {"a window's end starts its cooldown", Utc(S), 0, S + WINDOW, 6, false, 0, E, false},
        {"below the start level still normalises", Utc(S), 0, S + WINDOW, 5, false, 0, E, false},
        {"a window run out past its cooldown opens anew", Utc(S), 0, S + WINDOW + COOLDOWN, 6, true,
         Utc(S + WINDOW + COOLDOWN), 0, true},
        {"... and below the start level only clears", Utc(S), 0, S + WINDOW + COOLDOWN, 5, false, 0, 0,
         false},
        {"last second of a cooldown", 0, E, S + WINDOW + COOLDOWN - 1, 6, false, 0, E, false},
        {"a cooldown's end opens anew", 0, E, S + WINDOW + COOLDOWN, 6, true, E, 0, true},
        {"a cooldown's end below the start level", 0, E, S + WINDOW + COOLDOWN, 5, false, 0, 0, false},
        {"a clock set back keeps the window running", Utc(S), 0, S - 3600, 6, true, Utc(S), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.start, c.cooldown);
        SetNow(c.now);
        EXPECT_EQ(Check(c.levelNo), c.active);
        Settle();
        EXPECT_EQ(Stored().OfferStartUtc, c.storedStart);
        EXPECT_EQ(Stored().CooldownEndUtc, c.storedCooldown);
        // A window that opens must raise exactly one event, with the time of the check as its
        // start.
        EXPECT_EQ(cycleStarts, c.opened ? std::vector<int64_t>{Utc(c.now)} : std::vector<int64_t>{});
    }
}

TEST_F(FlashPackOfferTest, TheRemainingTimeCountsDownToTheWindowsEnd) {
    SetNow(S);
    ASSERT_TRUE(Check(6));
    struct Case {
        int64_t now;
        int64_t remaining;
    };
    // The result is start + window - now: 36000 at the start, and 36060 a minute before it, so it
    // is not capped at the window's length. That last row comes after the one at the window's end
    // and still finds the window, so asking for the time does not move the cycle on.
    for (const Case& c :
         {Case{S, WINDOW}, Case{S + WINDOW - 1, 1}, Case{S + WINDOW, 0}, Case{S - 60, WINDOW + 60}}) {
        SCOPED_TRACE(c.now);
        SetNow(c.now);
        EXPECT_EQ(Remaining(), c.remaining);
    }
}

TEST_F(FlashPackOfferTest, APurchaseEndsTheFlashPackForGoodDuringOrAfterAWindow) {
    struct Case {
        const char* name;
        int64_t purchaseAt;
    };
    for (const Case& c : {Case{"during a window", S + 60}, Case{"in the cooldown", S + WINDOW + 60}}) {
        SCOPED_TRACE(c.name);
        // The first row leaves the purchase flag saved, which would keep the second row's window
        // from opening, so the flag is cleared along with the cycle.
        Store(0, 0);
        Await(Services().SaveManagerService()->GetMonetizationSaveData()->SaveAsync(
            [](Plumwick::Economy::MonetizationSaveDataContainer& data) {
                data.Flashpack.HasAnyPurchase = false;
            }));
        SetNow(S);
        ASSERT_TRUE(Check(6));
        SetNow(c.purchaseAt);
        EXPECT_EQ(Check(6), c.purchaseAt < S + WINDOW);
        // Changes raised by the checks above must not count. The 1 is expected before Settle, so
        // listeners are told during the call itself.
        stateChanges = 0;

        FlashPackOfferService::OnAnyPurchaseSucceeded();
        EXPECT_EQ(stateChanges, 1);
        Settle();
        EXPECT_TRUE(Stored().HasAnyPurchase);
        EXPECT_EQ(Stored().OfferStartUtc, 0);
        EXPECT_EQ(Stored().CooldownEndUtc, 0);
        EXPECT_FALSE(Check(6));
        EXPECT_EQ(Remaining(), 0);
        // Ten whole cycles later, and well above the start level, a cycle without a purchase would
        // open a window again.
        SetNow(S + 10 * (WINDOW + COOLDOWN));
        cycleStarts.clear();
        EXPECT_FALSE(Check(100));
        EXPECT_TRUE(cycleStarts.empty()) << "no window ever opens again";
        FlashPackOfferService::OnAnyPurchaseSucceeded();
        Settle();
        EXPECT_TRUE(Stored().HasAnyPurchase) << "a second report changes nothing";
        EXPECT_EQ(Stored().OfferStartUtc, 0);
    }
}

TEST_F(FlashPackOfferTest, EveryConfirmedOrderEndsItThroughOneSubscriptionMadeAtStartUp) {
    FlashPackOfferService::Initialize();  // the start-up already did; a second call adds nothing
    Kerbo::Purchase::Core::Order order;
    order.transactionId = "T-7";
    Kerbo::Purchase::Controller::IapController::OnPurchaseConfirmedEvent().Invoke(order);
    // A second subscription left by the repeated Initialize could show up here as a count of 2.
    EXPECT_EQ(stateChanges, 1);
    Settle();
    EXPECT_TRUE(Stored().HasAnyPurchase);
}

TEST_F(FlashPackOfferTest, ADisabledOfferIsNeverActiveAndLeavesTheCycleAlone) {
    Activate(
        {{"flashpack_config_android",
          R"({"enabled":false,"variationIndex":0,"startLevel":6,"durationHours":10,"cooldownHours":72})"}});
    Settle();
    // If the offer were enabled, a check at this time would open a window for the first value and
    // turn the second into a cooldown; disabled, it leaves both as stored.
    for (const int64_t start : {int64_t{0}, Utc(S)}) {
        SCOPED_TRACE(start);
        Store(start, 0);
        SetNow(S + WINDOW + 5);
        EXPECT_FALSE(Check(6));
        EXPECT_FALSE(Check(300));
        Settle();
        EXPECT_EQ(Stored().OfferStartUtc, start);
        EXPECT_EQ(Stored().CooldownEndUtc, 0);
        EXPECT_TRUE(cycleStarts.empty());
    }
}

TEST_F(FlashPackOfferTest, ANegativeDurationFallsBackToTheCodeDefaultsInsteadOfAWindowEveryCheck) {
    // Taken as it stands, -10 hours would put a window's end before its start. The refused text
    // says variationIndex 1 and the defaults 0, so the index tells which configuration is in
    // force.
    Activate(
        {{"flashpack_config_android",
          R"({"enabled":true,"variationIndex":1,"startLevel":6,"durationHours":-10,"cooldownHours":72})"}});
    Settle();
    EXPECT_TRUE(
        _log.Contains("FlashPackConfigProvider --> GetConfig() --> FlashPackConfig is null or invalid. "
                      "Falling back to default config."));
    EXPECT_EQ(Plumwick::Shell::FRCController::GetFlashPackConfig().variationIndex, 0);
    // Activation runs a check of its own, so the cycle is cleared to make the next check the one
    // that opens the window.
    Store(0, 0);
    SetNow(S);
    ASSERT_TRUE(Check(6));
    EXPECT_EQ(Remaining(), 24 * 3600) << "the code default's 24-hour window";
    SetNow(S + 60);
    EXPECT_TRUE(Check(6));
    EXPECT_EQ(cycleStarts, (std::vector<int64_t>{Utc(S)})) << "one window, not one per check";
}

// Zero hours is accepted, unlike a negative length. The window opened at S also ends at S, so the
// check that opens it answers false. The next one, a minute later, sets the cooldown's end to S +
// 0 + 259200, counted from the window's end and not from that check.
TEST_F(FlashPackOfferTest, AZeroHourWindowIsOverAsItOpensAndTheNextCheckStartsTheCooldown) {
    Activate(
        {{"flashpack_config_android",
          R"({"enabled":true,"variationIndex":1,"startLevel":6,"durationHours":0,"cooldownHours":72})"}});
    Settle();
    EXPECT_FALSE(_log.Contains("FlashPackConfig is null or invalid"));
    EXPECT_EQ(Plumwick::Shell::FRCController::GetFlashPackConfig().variationIndex, 1);
    Store(0, 0);
    SetNow(S);
    EXPECT_FALSE(Check(6)) << "the window opens and is over at once";
    EXPECT_EQ(Stored().OfferStartUtc, Utc(S));
    EXPECT_EQ(Stored().CooldownEndUtc, 0);
    EXPECT_EQ(cycleStarts, (std::vector<int64_t>{Utc(S)}));
    EXPECT_EQ(Remaining(), 0);

    // The popup that the new window opens may make that next check itself.
    Settle();
    SetNow(S + 60);
    EXPECT_FALSE(Check(6));
    Settle();
    EXPECT_EQ(Stored().OfferStartUtc, 0);
    EXPECT_EQ(Stored().CooldownEndUtc, Utc(S) + COOLDOWN);
    EXPECT_EQ(cycleStarts, (std::vector<int64_t>{Utc(S)})) << "no window during the cooldown";
}

TEST_F(FlashPackOfferTest, TheCycleSurvivesARestart) {
    SetNow(S);
    ASSERT_TRUE(Check(6));
    Settle();
    Restart();
    EXPECT_EQ(Stored().OfferStartUtc, Utc(S));
    // One second is left at S + 35999 only if the start saved before the restart was read back.
    SetNow(S + WINDOW - 1);
    EXPECT_TRUE(Check(6));
    EXPECT_EQ(Remaining(), 1);
    EXPECT_FALSE(FlashPackOfferService::IsPopupOpen()) << "the popup flag lives in memory only";
}

// Nothing here calls Check: the configuration becoming ready has to trigger it. The start level of
// 1 matters, since with the built-in 6 a new player would get no window.
TEST_F(FlashPackOfferTest, RemoteConfigurationBecomingReadyChecksTheReachedLevelAndTellsListeners) {
    SetNow(S);
    Activate(
        {{"flashpack_config_android",
          R"({"enabled":true,"variationIndex":0,"startLevel":1,"durationHours":10,"cooldownHours":72})"}});
    Settle();
    EXPECT_GE(stateChanges, 1);
    EXPECT_EQ(cycleStarts, (std::vector<int64_t>{Utc(S)})) << "a new player has reached level 1";
    EXPECT_EQ(Stored().OfferStartUtc, Utc(S));
}

}  // namespace
