/*
 * Tests when the offer at a level's end is due, what it sells and what claiming it does, with the
 * milestone offer alongside where both behave alike. A saved level number drives the schedule:
 * while it is 0, multiples of the interval are due, and afterwards levels from that number on.
 * EndLevel stands in for the level flow: it starts the level in the fail offer service, then
 * either defers this offer or asks whether it may show and marks it. Showing moves the schedule
 * one interval ahead, deferring one level ahead.
 */
#include "game/offers/LevelEndOfferService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/offers/FailOfferService.h"
#include "game/offers/LevelEndOfferRewardService.h"
#include "game/offers/MilestoneOfferRewardService.h"
#include "game/offers/MilestoneOfferService.h"
#include "tests/game/offers/OfferGame.h"

namespace {

using namespace Plumwick::Offers;

class LevelEndOfferTest : public Plumwick::Testing::Offers::OfferGame {
protected:
    static int32_t Scheduled() { return Monetization().LevelEndOffer.NextScheduledLevelNo; }

    // One level end as the level flow and the show step run it.
    bool EndLevel(int32_t levelNo, bool failOfferShown, bool milestoneShown) {
        // Clears the shown mark of the previous level end; otherwise one fail offer would go on
        // holding this offer back in later rows.
        FailOfferService::ResetForLevel(levelNo);
        if (failOfferShown) {
            FailOfferService::MarkShown(FailOfferUIType::Popup);
        }
        bool shown = false;
        if (milestoneShown) {
            // The milestone offer takes this one's place, so CanShowAsync is not asked and the
            // schedule moves to the next level: 25 gives 26.
            LevelEndOfferService::DeferToNextEligibleLevel(levelNo);
        } else if (Await(LevelEndOfferService::CanShowAsync(levelNo))) {
            LevelEndOfferService::MarkShown(levelNo);
            shown = true;
        }
        Settle();
        return shown;
    }
};

TEST_F(LevelEndOfferTest, TheScheduleFollowsShowsDeferralsAndTheCoinBalance) {
    // The built-in remote text: levels 5 to 300, fewer than 3000 coins, every 3 levels.
    struct End {
        int32_t levelNo;
        int32_t coins;
        bool failOfferShown;
        bool milestoneShown;
        bool shown;
        int32_t scheduledAfter;
    };
    // The rows run in order, each from the schedule the one before left. A show counts 3 from the
    // level just ended, not from the one scheduled: shown at 15 while 13 was scheduled, it sets
    // 18, not 16. Level 12 is a multiple of 3, but once a schedule exists the interval no longer
    // decides. A fail offer defers only an offer that was due: 9 gives 10, while 11 changes
    // nothing.
    const std::vector<End> run = {
        {4, 0, false, false, false, 0},  // before the start level
        {3, 0, false, false, false, 0},  // a multiple below the start level
        {5, 0, false, false, false, 0},  // not a multiple of 3
        {6, 0, false, false, true, 9},   // the first multiple from level 5
        {7, 0, false, false, false, 9},
        {9, 0, true, false, false, 10},  // a fail offer was shown during level 9: deferred
        {10, 0, false, false, true, 13},
        {11, 0, true, false, false, 13},      // not due: a fail offer defers nothing
        {13, 3000, false, false, false, 13},  // at the threshold: nothing changes
        {14, 5000, true, false, false, 13},   // too rich: no deferral either
        {15, 2999, false, false, true, 18},   // still due past the scheduled level
        {12, 0, false, false, false, 18},     // a replayed earlier level is never due
        {24, 0, false, false, true, 27},
        {25, 0, false, true, false, 26},  // the milestone offer was shown: scheduled for the next level end
        {26, 0, false, false, true, 29},
        {301, 0, false, false, false, 29},  // past the last level, whatever the schedule
    };
    for (const End& end : run) {
        SCOPED_TRACE(testing::Message() << "level end " << end.levelNo);
        SetCoins(end.coins);
        EXPECT_EQ(EndLevel(end.levelNo, end.failOfferShown, end.milestoneShown), end.shown);
        EXPECT_EQ(Scheduled(), end.scheduledAfter);
    }
    EXPECT_TRUE(_log.Contains("Level End Offer shown for level: 26"));

    Restart();
    EXPECT_EQ(Scheduled(), 29) << "the schedule is kept in the monetization record";
    SetCoins(0);
    // Neither 28 nor 29 is a multiple of 3, so the two answers come from the saved 29 read back
    // after the restart.
    EXPECT_FALSE(Await(LevelEndOfferService::CanShowAsync(28)));
    EXPECT_TRUE(Await(LevelEndOfferService::CanShowAsync(29)));
}

TEST_F(LevelEndOfferTest, WithoutAScheduleOnlyMultiplesOfTheIntervalAreDue) {
    Activate(
        {{"level_end_offer_config_android",
          R"({"enabled":true,"startLevel":1,"endLevel":300,"coinThreshold":3000,"uiType":1,"interval":4})"}});
    SetCoins(0);
    struct Case {
        int32_t levelNo;
        bool due;
    };
    // Nothing is marked as shown in this loop, so the schedule stays 0 and the interval decides
    // each row: 4, 8 and 300 = 4 * 75 are due, 1 and 6 are not.
    for (const Case& c : {Case{1, false}, Case{4, true}, Case{6, false}, Case{8, true}, Case{300, true}}) {
        SCOPED_TRACE(c.levelNo);
        EXPECT_EQ(Await(LevelEndOfferService::CanShowAsync(c.levelNo)), c.due);
    }
    EXPECT_EQ(Scheduled(), 0) << "asking changes no schedule";
    EXPECT_EQ(LevelEndOfferService::GetUIType(), LevelEndOfferUIType::CenterPopup);
    EXPECT_TRUE(LevelEndOfferService::PassesInterval(8, 4));
    // An interval of 0 has no multiples and is answered with false rather than used as a divisor.
    EXPECT_FALSE(LevelEndOfferService::PassesInterval(8, 0));
}

TEST_F(LevelEndOfferTest, ADisabledOrUnusableConfigurationAppliesAsItShould) {
    SetCoins(0);
    Activate({{"level_end_offer_config_android",
               R"({"startLevel":1,"endLevel":300,"coinThreshold":3000,"interval":3})"}});
    EXPECT_FALSE(Await(LevelEndOfferService::CanShowAsync(6))) << "no \"enabled\": a disabled offer";
    // This has to be asked before the next Activate, whose text does cause the message.
    EXPECT_FALSE(_log.Contains("LevelEndOfferConfig is null or invalid"));

    // The code defaults: from level 1, fewer than 2000 coins, every 3 levels, the bottom layout.
    Activate({{"level_end_offer_config_android",
               R"({"enabled":true,"startLevel":1,"endLevel":300,"interval":0})"}});
    // Level 3 and the limit of 2000 coins tell the code defaults from the built-in remote text,
    // which starts at level 5 and would still admit 2000 coins.
    EXPECT_TRUE(Await(LevelEndOfferService::CanShowAsync(3)));
    SetCoins(2000);
    EXPECT_FALSE(Await(LevelEndOfferService::CanShowAsync(3)));
    EXPECT_EQ(LevelEndOfferService::GetUIType(), LevelEndOfferUIType::BottomLayout);
    EXPECT_TRUE(
        _log.Contains("LevelEndOfferConfigProvider --> GetConfig() --> LevelEndOfferConfig is null or "
                      "invalid. Falling back to default config."));
}

TEST_F(LevelEndOfferTest, BothOffersSellTheCoinPackOnceAdvertisementsAreRemoved) {
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed);
        SetAdsRemoved(removed);
        EXPECT_EQ(Await(LevelEndOfferService::GetOfferTypeAsync()),
                  removed ? LevelEndOfferType::CoinPack : LevelEndOfferType::AdsPack);
        EXPECT_EQ(Await(MilestoneOfferService::GetOfferTypeAsync()),
                  removed ? MilestoneOfferType::CoinPack : MilestoneOfferType::AdsPack);
    }
}

TEST_F(LevelEndOfferTest, TheClaimStepsGrantNothingAndSayWhatWasClaimed) {
    struct Case {
        int value;
        const char* levelEndLine;
        const char* milestoneLine;
    };
    for (const Case& c : {Case{0, "Level End Offer claimed: AdsPack", "Milestone Offer claimed: AdsPack"},
                          Case{1, "Level End Offer claimed: CoinPack", "Milestone Offer claimed: CoinPack"},
                          Case{7, "Unknown LevelEndOfferType: 7", "Unknown MilestoneOfferType: 7"}}) {
        SCOPED_TRACE(c.value);
        const int32_t coins = Await(Services().DataManager()->GetCoinCountAsync());
        // The task is checked without waiting, so the step has to be finished when the call
        // returns, even for 7, which names no type.
        EXPECT_TRUE(LevelEndOfferRewardService::ApplyRewardAsync(static_cast<LevelEndOfferType>(c.value))
                        .IsCompletedSuccessfully());
        EXPECT_TRUE(MilestoneOfferRewardService::ApplyRewardAsync(static_cast<MilestoneOfferType>(c.value))
                        .IsCompletedSuccessfully());
        // Each row expects its own wording, so a line logged by an earlier row cannot satisfy a
        // later one.
        EXPECT_TRUE(_log.Contains(c.levelEndLine));
        EXPECT_TRUE(_log.Contains(c.milestoneLine));
        EXPECT_EQ(Await(Services().DataManager()->GetCoinCountAsync()), coins);
    }
}

}  // namespace
