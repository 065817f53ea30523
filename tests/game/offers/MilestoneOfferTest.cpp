/*
 * Drives the milestone offer's rules through a booted game on a virtual clock: which levels and
 * coin counts let it show, how long its window stays open, and what a configuration change or a
 * restart does to it. A test shows the offer at a chosen second, moves the clock, then asks for
 * the state again. Results are read from three places: the service's answers, the start time in
 * the save data, and a count of state change events. Nothing polls in between, so an expiry is
 * noticed when the test asks.
 */
#include "game/offers/MilestoneOfferService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "tests/game/offers/OfferGame.h"

namespace {

using Plumwick::Offers::MilestoneOfferService;
using Plumwick::Offers::MilestoneOfferUIType;
using Plumwick::Testing::Offers::START_UTC_SECONDS;

// The built-in configuration: every 25 levels, fewer than 100000000 coins, visible 2 hours.
constexpr int64_t VISIBLE = 2 * 3600;
// Seconds after START_UTC_SECONDS, the same scale SetNow takes. With VISIBLE at 7200, a window
// shown here ends at 7700.
constexpr int64_t SHOWN = 500;

class MilestoneOfferTest : public Plumwick::Testing::Offers::OfferGame {
protected:
    void SetUp() override {
        OfferGame::SetUp();
        // Subscribed after the base set-up has booted the game, so notices raised during boot are
        // not counted.
        _token = MilestoneOfferService::OnStateChanged().Subscribe([this] { ++changes; });
    }
    void TearDown() override {
        // The event is static and outlives the fixture, while the handler writes to this object,
        // so it has to be removed before the fixture goes.
        MilestoneOfferService::OnStateChanged().Unsubscribe(_token);
        OfferGame::TearDown();
    }

    // MarkShown hands back no task to await, so Settle runs ten frames to let the work it starts
    // finish before a test reads the results.
    void Show(int32_t levelNo, int64_t at) {
        SetNow(at);
        MilestoneOfferService::MarkShown(levelNo);
        Settle();
    }
    bool Active() { return Await(MilestoneOfferService::IsOfferActiveAsync()); }
    int64_t Remaining() { return Await(MilestoneOfferService::GetRemainingOfferTimeAsync()).count(); }
    static int64_t StoredStart() { return Monetization().MilestoneOffer.OfferStartUtc; }

    int changes = 0;

private:
    Engine::EventToken _token;
};

TEST_F(MilestoneOfferTest, EveryTwentyFifthLevelIsAMilestoneForAPlayerShortOfCoins) {
    struct Case {
        int32_t levelNo;
        int32_t coins;
        bool milestone;
        bool show;
    };
    // The coin limit is strict: 99999999 passes and 100000000 does not. IsMilestoneLevel looks at
    // the level alone, so level 25 stays a milestone for the rich player who is not shown the
    // offer.
    for (const Case& c :
         {Case{25, 99999999, true, true}, Case{50, 0, true, true}, Case{300, 0, true, true},
          Case{25, 100000000, true, false}, Case{24, 0, false, false}, Case{26, 0, false, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.levelNo << ", " << c.coins << " coins");
        SetCoins(c.coins);
        EXPECT_EQ(MilestoneOfferService::IsMilestoneLevel(c.levelNo), c.milestone);
        EXPECT_EQ(Await(MilestoneOfferService::CanShowAsync(c.levelNo)), c.show);
    }
    EXPECT_EQ(MilestoneOfferService::GetUIType(), MilestoneOfferUIType::CenterPopup);
}

TEST_F(MilestoneOfferTest, AnUnusableIntervalKeepsTheDefaultAndADisabledOfferHasNoMilestones) {
    SetCoins(0);
    // One bad member discards the whole text: interval 0 brings back interval 25, and the text's
    // uiType 1 is dropped with it.
    Activate(
        {{"milestone_offer_config_android",
          R"({"enabled":true,"interval":0,"coinThreshold":100000000,"uiType":1,"visibleDurationHours":2})"}});
    EXPECT_TRUE(MilestoneOfferService::IsMilestoneLevel(25));
    EXPECT_FALSE(MilestoneOfferService::IsMilestoneLevel(10));
    EXPECT_EQ(MilestoneOfferService::GetUIType(), MilestoneOfferUIType::CenterPopup)
        << "the default's layout";
    EXPECT_TRUE(_log.Contains("MilestoneOfferConfig is null or invalid. Falling back to default config."));

    // Being disabled does not make a text invalid, so its own layout applies this time although no
    // level is a milestone.
    Activate(
        {{"milestone_offer_config_android",
          R"({"enabled":false,"interval":25,"coinThreshold":100000000,"uiType":1,"visibleDurationHours":2})"}});
    for (const int32_t levelNo : {25, 50, 300}) {
        EXPECT_FALSE(MilestoneOfferService::IsMilestoneLevel(levelNo)) << levelNo;
        EXPECT_FALSE(Await(MilestoneOfferService::CanShowAsync(levelNo))) << levelNo;
    }
    EXPECT_EQ(MilestoneOfferService::GetUIType(), MilestoneOfferUIType::BottomLayout);
}

TEST_F(MilestoneOfferTest, AWindowIsOpenUntilItsLastSecondAndExpiresExactlyAtItsEnd) {
    Show(25, SHOWN);
    EXPECT_EQ(changes, 1) << "the show";
    EXPECT_EQ(StoredStart(), START_UTC_SECONDS + SHOWN);
    EXPECT_EQ(Monetization().MilestoneOffer.LastPopupShownOfferStartUtc, START_UTC_SECONDS + SHOWN);
    EXPECT_TRUE(_log.Contains("Milestone Offer shown for level: 25, startUtc=" +
                              std::to_string(START_UTC_SECONDS + SHOWN)));
    struct Case {
        int64_t now;
        bool active;
        int64_t remaining;
    };
    // With the end at 7700, the clock readings 500, 4100 and 7699 leave 7200, 3600 and 1 seconds.
    for (const Case& c :
         {Case{SHOWN, true, VISIBLE}, Case{SHOWN + 3600, true, 3600}, Case{SHOWN + VISIBLE - 1, true, 1}}) {
        SCOPED_TRACE(c.now);
        SetNow(c.now);
        EXPECT_EQ(Remaining(), c.remaining);
        EXPECT_EQ(Active(), c.active);
    }
    EXPECT_EQ(changes, 1) << "an open window raises nothing";

    // Order matters here: reading the remaining time leaves the record alone, while the activity
    // check clears the stored start and raises the event.
    SetNow(SHOWN + VISIBLE);
    EXPECT_EQ(Remaining(), 0);
    EXPECT_EQ(StoredStart(), START_UTC_SECONDS + SHOWN) << "expiry is found only by the window test";
    EXPECT_FALSE(Active());
    EXPECT_EQ(StoredStart(), 0);
    EXPECT_EQ(changes, 2) << "the expiry, once";
    EXPECT_FALSE(Active());
    EXPECT_EQ(changes, 2) << "a closed window raises nothing more";
}

TEST_F(MilestoneOfferTest, AReshowRestartsTheWindowAndTheRecheckTellsListenersAtOnce) {
    Show(25, SHOWN);
    Show(25, SHOWN + 3600);
    EXPECT_EQ(changes, 2);
    // Now is 7760, past the first window's end at 7700 but inside the second, which runs from 4100
    // to 11300.
    SetNow(SHOWN + VISIBLE + 60);
    EXPECT_TRUE(Active()) << "the replay's window runs from the replay";

    changes = 0;
    MilestoneOfferService::ReevaluateStateAndNotify();
    Settle();
    EXPECT_EQ(changes, 1) << "an open window: the re-check's own notice only";
    // This is 11300, the first second at which the second window is closed.
    SetNow(SHOWN + 3600 + VISIBLE);
    changes = 0;
    MilestoneOfferService::ReevaluateStateAndNotify();
    Settle();
    EXPECT_EQ(changes, 2) << "the re-check's notice and the expiry's";
    EXPECT_EQ(StoredStart(), 0);
}

TEST_F(MilestoneOfferTest, TurningTheOfferOffHidesTheWindowWithoutClearingIt) {
    Show(50, SHOWN);
    Activate(
        {{"milestone_offer_config_android",
          R"({"enabled":false,"interval":25,"coinThreshold":100000000,"uiType":0,"visibleDurationHours":2})"}});
    // The activity check answers false here without treating the window as expired, so the stored
    // start survives for the switch back on.
    SetNow(SHOWN + 60);
    EXPECT_FALSE(Active());
    EXPECT_EQ(StoredStart(), START_UTC_SECONDS + SHOWN);
    Activate(
        {{"milestone_offer_config_android",
          R"({"enabled":true,"interval":25,"coinThreshold":100000000,"uiType":0,"visibleDurationHours":2})"}});
    SetNow(SHOWN + 120);
    EXPECT_TRUE(Active()) << "a window not yet run out comes back";
}

TEST_F(MilestoneOfferTest, TheWindowSurvivesARestart) {
    Show(75, SHOWN);
    // Restart boots again with the original start time, so the clock is set once more before the
    // window is tested.
    Restart();
    EXPECT_EQ(StoredStart(), START_UTC_SECONDS + SHOWN);
    SetNow(SHOWN + VISIBLE - 1);
    EXPECT_TRUE(Active());
    EXPECT_EQ(Remaining(), 1);
}

}  // namespace
