/*
 * Drives the daily gift service inside a booted game and checks what it answers, stores, pays and
 * reports. A typical test puts a cycle position in the record with Store, moves the clock with
 * SetNow, calls the service through the fixture's wrappers and lets started saves finish with
 * Settle before it reads the record. Other tests block a save file or restart the game between the
 * steps of a claim, to show that a day is paid once whatever was interrupted. The tests at the end
 * need no game and check the static arithmetic for amounts and timer delays.
 */
#include "game/dailygift/DailyGiftService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/DataFolder.h"
#include "game/common/UI/UIManager.h"
#include "game/dailygift/DailyGiftRewardConfig.h"
#include "game/economy/EconomyManager.h"
#include "game/shell/UI/Panels/DailyGiftPanelController.h"
#include "tests/game/dailygift/DailyGiftGame.h"

namespace {

using Plumwick::DailyGiftReward;
using Plumwick::DailyGiftRewardConfig;
using Plumwick::DailyGiftService;
using Plumwick::DailyGiftState;
using Plumwick::Testing::DailyGift::DAY;

// A ready time some way after the fixture's start, as seconds after it.
constexpr int64_t N = 5000;

// Each wrapper waits for the service's answer only. Work the call started may still be running, so
// a test that goes on to read the stored record calls Settle first.
class DailyGiftServiceTest : public Plumwick::Testing::DailyGift::DailyGiftGame {
protected:
    DailyGiftState State() { return Await(Gift().GetStateAsync()); }
    bool Claim(bool rewarded) { return Await(Gift().TryClaimAsync({}, rewarded)); }
    bool LevelStart(int32_t levelNo) { return Await(Gift().TryConsumeAutoOpenAtLevelStartAsync(levelNo)); }
};

TEST_F(DailyGiftServiceTest, TheStateFollowsTheCooldownAndTheExpiryEdges) {
    // The clock is given relative to the fixture's start, while the ready times are absolute, as
    // the record stores them. That is why only the latter go through Utc.
    struct Case {
        const char* name;
        int32_t index;
        int64_t nextReady;  // stored, UTC; 0 for ready with no expiry
        int64_t now;        // seconds after the start
        DailyGiftState state;
        int64_t storedNextReady;
    };
    const int64_t ready = Utc(N);
    // The expected state reads as reward index, ready or not, and seconds left. With the ready
    // time at second 5000, second 4999 still waits 1 second, 5000 is ready, 91399 is the last
    // second that keeps index 3, and 91400 (5000 + 86400) goes back to index 0 with a ready time
    // of 0.
    const std::vector<Case> cases = {
        {"a new record", 0, 0, N, {0, true, 0}, 0},
        {"a new record a week on waits without limit", 0, 0, N + 7 * DAY, {0, true, 0}, 0},
        {"a second before the cooldown ends", 3, ready, N - 1, {3, false, 1}, ready},
        {"the cooldown's end", 3, ready, N, {3, true, 0}, ready},
        {"the last second before the expiry", 3, ready, N + DAY - 1, {3, true, 0}, ready},
        {"the expiry starts again at day 1", 3, ready, N + DAY, {0, true, 0}, 0},
        {"several missed days count as one", 6, ready, N + 5 * DAY, {0, true, 0}, 0},
        {"a clock set back waits longer than a cooldown", 2, ready, N - 3 * DAY, {2, false, 3 * DAY}, ready},
        {"a stored index beyond day 7 reads day 7", 12, ready, N, {6, true, 0}, ready},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.index, c.nextReady);
        SetNow(c.now);
        // Asking for the state is also what carries out an expiry, so the record has to be read
        // after this call and after the Settle that follows it.
        EXPECT_EQ(State(), c.state);
        Settle();
        EXPECT_EQ(Stored().NextRewardReadyUnixTime, c.storedNextReady);
        // Only the expiry cases get here: they stored a ready time and expect it cleared. The gift
        // after a reset has ready time 0, so an announcement mark of 0 belongs to that gift.
        if (c.storedNextReady == 0 && c.nextReady != 0) {
            EXPECT_EQ(static_cast<int32_t>(Stored().CurrentRewardIndex), 0) << "the reset is saved";
            EXPECT_EQ(Stored().LastReadyEventUnixTime, 0) << "the reset day is announced afresh";
        }
    }
}

TEST_F(DailyGiftServiceTest, AClaimPaysTheDayAdvancesTheCycleAndReportsIt) {
    // The index counts from 0 and the day in the event from 1, so index 2 is reported as day=3.
    // The event carries both the table's amount and the amount paid after the multiplier.
    struct Case {
        const char* name;
        int32_t index;
        bool rewarded;
        const char* remoteText;  // none: the built-in table
        int32_t coins;
        const char* event;
        int32_t nextIndex;
    };
    // Index 2 with an advertisement pays 900 x 3 = 2700 and moves to index 3, while index 6 wraps
    // to 0. One bad value discards the whole remote text: with multiplier -2 the valid 20 for day
    // 2 is dropped too, and 400 x 3 = 1200 is paid. Extra rewards are harmless: index 4 of the
    // nine pays 5 x 2 = 10.
    const std::vector<Case> cases = {
        {"day 1", 0, false, nullptr, 400, "day=1 reward_amount=400 final_amount=400 claim_type=normal", 1},
        {"day 3 after an advertisement", 2, true, nullptr, 2700,
         "day=3 reward_amount=900 final_amount=2700 claim_type=rewarded", 3},
        {"day 7 wraps to day 1", 6, false, nullptr, 1200,
         "day=7 reward_amount=1200 final_amount=1200 claim_type=normal", 0},
        {"day 7 after an advertisement", 6, true, nullptr, 3600,
         "day=7 reward_amount=1200 final_amount=3600 claim_type=rewarded", 0},
        {"a remote table of nine days pays its first seven", 4, true,
         R"({"rewardedMultiplier":2,"rewards":[1,2,3,4,5,6,7,8,9]})", 10,
         "day=5 reward_amount=5 final_amount=10 claim_type=rewarded", 5},
        {"a negative remote reward falls back to the defaults", 1, false,
         R"({"rewardedMultiplier":2,"rewards":[10,-20,30,40,50,60,70]})", 400,
         "day=2 reward_amount=400 final_amount=400 claim_type=normal", 2},
        {"a negative remote multiplier falls back to the defaults", 1, true,
         R"({"rewardedMultiplier":-2,"rewards":[10,20,30,40,50,60,70]})", 1200,
         "day=2 reward_amount=400 final_amount=1200 claim_type=rewarded", 2},
        {"an amount of millions is paid in full", 0, true,
         R"({"rewardedMultiplier":3,"rewards":[5000000,1,1,1,1,1,1]})", 15000000,
         "day=1 reward_amount=5000000 final_amount=15000000 claim_type=rewarded", 1},
    };
    int64_t now = N;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case activates a table, so no case depends on the one that ran before it. Those
        // without a text of their own get the amounts written out here.
        ActivateGiftConfig(c.remoteText != nullptr
                               ? nlohmann::json::parse(c.remoteText)
                               : nlohmann::json::parse(
                                     R"({"rewardedMultiplier":3,"rewards":[400,400,900,600,600,600,1200]})"));
        now += 3 * DAY;
        SetNow(now);
        // The ready time is the current second, which is the earliest moment a claim is accepted
        // and far from the expiry.
        Store(c.index, Utc(now));
        // The wallet and the analytics log carry over from case to case, so both are compared with
        // their values just before the claim.
        const int32_t before = Coins();
        const size_t claims = Sent(DailyGiftService::DAILY_GIFT_CLAIM_EVENT).size();

        ASSERT_TRUE(Claim(c.rewarded));
        Settle();
        EXPECT_EQ(Coins() - before, c.coins);
        const std::vector<std::string> sent = Sent(DailyGiftService::DAILY_GIFT_CLAIM_EVENT);
        ASSERT_EQ(sent.size(), claims + 1);
        EXPECT_EQ(sent.back(), c.event);
        EXPECT_EQ(static_cast<int32_t>(Stored().CurrentRewardIndex), c.nextIndex);
        EXPECT_EQ(Stored().LastClaimUnixTime, Utc(now));
        EXPECT_EQ(Stored().NextRewardReadyUnixTime, Utc(now) + DAY);
        // The new cooldown runs from the claim, so the next day is a full 86400 seconds away when
        // the clock has not moved.
        EXPECT_EQ(State(), (DailyGiftState{c.nextIndex, false, DAY}));
    }
}

TEST_F(DailyGiftServiceTest, TheDesignersTableStandsInForAShortRemoteOne) {
    // Five rewards do not fill a cycle of seven, so this remote text is passed over and the asset
    // set below decides.
    ActivateGiftConfig(nlohmann::json::parse(R"({"rewards":[1,2,3,4,5]})"));
    SetNow(N);
    struct Case {
        const char* name;
        std::shared_ptr<const DailyGiftRewardConfig> asset;
        std::vector<int32_t> rewards;
        int32_t multiplier;
    };
    // An asset may be shorter than the cycle: an empty entry and the days past its end both pay 0,
    // which turns 100, none, 300 into 100, 0, 300, 0, 0, 0, 0. A negative amount discards the
    // asset together with its multiplier of 2, so the defaults' 3 applies.
    const std::vector<Case> cases = {
        {"no asset pays nothing", nullptr, {0, 0, 0, 0, 0, 0, 0}, 3},
        {"the asset's amounts, an empty day paying nothing",
         std::make_shared<DailyGiftRewardConfig>(
             2, std::vector<std::optional<DailyGiftReward>>{DailyGiftReward{{}, 100}, std::nullopt,
                                                            DailyGiftReward{{}, 300}}),
         {100, 0, 300, 0, 0, 0, 0},
         2},
        {"an asset with a negative amount gives the defaults",
         std::make_shared<DailyGiftRewardConfig>(
             2, std::vector<std::optional<DailyGiftReward>>(7, DailyGiftReward{{}, -1})),
         {400, 400, 900, 600, 600, 600, 1200},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Gift().rewardConfig = c.asset;
        const auto config = Gift().RewardConfig();
        ASSERT_TRUE(config.rewards);
        EXPECT_EQ(*config.rewards, c.rewards);
        EXPECT_EQ(config.rewardedMultiplier, c.multiplier);
    }
}

TEST_F(DailyGiftServiceTest, AClaimWhileWaitingPaysNothingAndWritesNothing) {
    SetNow(N);
    // Ten seconds of cooldown remain, so the advertisement flag passed to the claim must not make
    // a difference.
    Store(2, Utc(N + 10));
    const int32_t before = Coins();
    EXPECT_FALSE(Claim(true));
    Settle();
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(Sent(DailyGiftService::DAILY_GIFT_CLAIM_EVENT).empty());
    EXPECT_EQ(static_cast<int32_t>(Stored().CurrentRewardIndex), 2);
    EXPECT_EQ(Stored().NextRewardReadyUnixTime, Utc(N + 10));
}

TEST_F(DailyGiftServiceTest, AClaimWhoseSaveFailsPaysNothingAndTheDayStaysClaimable) {
    SetNow(N);
    Store(3, Utc(N));
    // Computing the state may save the record, as it does when it announces a ready gift. Doing
    // that here keeps such a write apart from the failing one that the test is about.
    State();
    Settle();
    const int32_t before = Coins();
    // A folder where the record's file goes makes every write of it fail.
    const std::filesystem::path file = Engine::DataFolder::Path() / "DailyGiftSaveData.sav";
    std::filesystem::remove(file);
    // The child directory keeps the folder from being empty, so a plain remove cannot clear it out
    // of the way. The test needs remove_all later for the same reason.
    std::filesystem::create_directories(file / "blocked");

    // The claim has to be saved before anything is paid. Paying first would leave coins in the
    // wallet for a day that is still claimable.
    EXPECT_FALSE(Claim(false));
    Settle();
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(Sent(DailyGiftService::DAILY_GIFT_CLAIM_EVENT).empty());
    // The index is 3 and not 4, so the failed save left no trace of the advance in memory either.
    EXPECT_EQ(State(), (DailyGiftState{3, true, 0})) << "the same day is still ready";
    EXPECT_TRUE(Logged("could not be saved, nothing was paid"));

    std::filesystem::remove_all(file);
    // The retry shows that the failure blocked nothing for good: index 3 pays its 600 once, and
    // the cycle then moves on.
    EXPECT_TRUE(Claim(false));
    Settle();
    EXPECT_EQ(Coins() - before, 600);
    EXPECT_EQ(State(), (DailyGiftState{4, false, DAY}));
}

// A claim stored as pending (a kill came before its coins were, or after them) is finished by the
// next state computation: paid iff the wallet does not hold it, and only once.
TEST_F(DailyGiftServiceTest, AClaimLeftPendingIsPaidOnceAtTheNextStart) {
    struct Case {
        const char* name;
        bool walletHoldsIt;
    };
    for (const Case c : {Case{"killed before the coins were stored", false},
                         Case{"killed after the coins were stored", true}}) {
        SCOPED_TRACE(c.name);
        SetNow(N);
        // Both cases run on the same wallet, which remembers the ids it has paid. With a shared id
        // the second case would not start from its own situation.
        const std::string grantId = std::string("gift:") + (c.walletHoldsIt ? "paid" : "unpaid");
        if (c.walletHoldsIt) {
            EXPECT_TRUE(Await(Services().EconomyManager()->AddCoinForGrantAsync(600, grantId)));
        }
        // Taking off the 600 that were paid in advance gives both cases the same expectation: in
        // the end the balance is 600 above this number.
        const int32_t before = Coins() - (c.walletHoldsIt ? 600 : 0);
        // This is the record as a claim of index 3 leaves it before its payment is confirmed: the
        // index and the cooldown have already moved on, and the id and amount say what is still
        // owed.
        Await(Record().SaveAsync([&](DailyGiftSaveDataContainer& data) {
            data.CurrentRewardIndex = 4;
            data.LastClaimUnixTime = Utc(N);
            data.NextRewardReadyUnixTime = Utc(N + DAY);
            data.PendingClaimGrantId = grantId;
            data.PendingClaimAmount = 600;
        }));
        Settle();

        RestartGame();
        SetNow(N + 10);
        // Finishing the old claim does not touch the cycle. The next gift is ready at N + DAY, and
        // 10 seconds of that wait have passed.
        EXPECT_EQ(State(), (DailyGiftState{4, false, DAY - 10}));
        Settle();
        EXPECT_EQ(Coins() - before, 600);
        EXPECT_TRUE(Stored().PendingClaimGrantId.empty());
        // A second restart reads the record from its file again, so a pending id cleared only in
        // memory would come back here.
        RestartGame();
        SetNow(N + 20);
        State();
        Settle();
        EXPECT_EQ(Coins() - before, 600) << "paid once";
    }
}

// The wallet's write fails after the claim was stored: the day is used, the coins wait in memory
// and are stored with the next write that succeeds, never paid a second time.
TEST_F(DailyGiftServiceTest, AClaimWhoseCoinsCannotBeStoredStaysPendingUntilTheyAre) {
    SetNow(N);
    Store(1, Utc(N));
    State();
    Settle();
    const int32_t before = Coins();
    // Only the wallet's file is blocked. The gift's own record can still be written, so the claim
    // goes through and stays marked as pending.
    const std::filesystem::path wallet = Engine::DataFolder::Path() / "WalletSaveData.sav";
    std::filesystem::remove(wallet);
    std::filesystem::create_directories(wallet / "blocked");

    EXPECT_TRUE(Claim(false));
    Settle();
    EXPECT_FALSE(Stored().PendingClaimGrantId.empty());
    EXPECT_TRUE(Logged("they are paid at the next chance"));
    // The next gift's cooldown is over by now, yet the claim is refused. The record has one
    // pending id and amount, and a new claim would overwrite the debt that is still open.
    SetNow(N + DAY);
    EXPECT_FALSE(Claim(false)) << "one pending claim at a time";

    std::filesystem::remove_all(wallet);
    // Computing the state takes up the pending claim again. The 400 coins were already in the
    // balance in memory, so this has to store them without adding another 400.
    State();
    Settle();
    EXPECT_TRUE(Stored().PendingClaimGrantId.empty());
    EXPECT_EQ(Coins() - before, 400);
    RestartGame();
    SetNow(N + DAY);
    EXPECT_EQ(Coins() - before, 400);
    // Index 2 is ready after the restart, which also shows that the refused claim did not move the
    // cycle.
    EXPECT_EQ(State(), (DailyGiftState{2, true, 0}));
}

TEST_F(DailyGiftServiceTest, ReadinessIsAnnouncedOncePerReadyTimeAcrossARestart) {
    SetNow(N);
    // Two calls in a row must lead to one event, because the ready time already announced is
    // remembered.
    State();
    State();
    Settle();
    EXPECT_EQ(Sent(DailyGiftService::DAILY_GIFT_READY_EVENT),
              (std::vector<std::string>{"day=1 ready_unix_time=0"}));
    // Here 0 is a real mark and not a missing one: it is the ready time of a gift that has not had
    // a claim before it.
    EXPECT_EQ(Stored().LastReadyEventUnixTime, 0);

    // The call log keeps its entries over the restart, so the lists below cover the whole test and
    // a repeated announcement would show up as an extra entry.
    RestartGame();
    SetNow(N);
    State();
    ASSERT_TRUE(Claim(false));
    Settle();
    SetNow(N + DAY - 1);
    State();
    EXPECT_EQ(Sent(DailyGiftService::DAILY_GIFT_READY_EVENT).size(), 1u) << "not ready yet";

    SetNow(N + DAY);
    State();
    Settle();
    RestartGame();
    // A minute later the gift still has the same ready time, so neither the restart nor the later
    // clock brings a third event.
    SetNow(N + DAY + 60);
    State();
    State();
    Settle();
    EXPECT_EQ(Sent(DailyGiftService::DAILY_GIFT_READY_EVENT),
              (std::vector<std::string>{"day=1 ready_unix_time=0",
                                        "day=2 ready_unix_time=" + std::to_string(Utc(N + DAY))}));
}

TEST_F(DailyGiftServiceTest, TheReadyTimerRaisesTheChangeOnceWhenTheGiftBecomesReady) {
    int changes = 0;
    const Engine::EventToken token = Gift().OnDailyGiftChanged.Subscribe([&changes] { ++changes; });
    SetNow(N);
    // The gift becomes ready in 2 seconds. The checks come after 1.5, 2.5 and 5.5 seconds: before
    // it, just after it, and late enough to catch a second timer or a repeating one.
    Store(1, Utc(N + 2));
    State();
    State();  // re-arms: still one timer
    _harness->RunFor(1.5);
    EXPECT_EQ(changes, 0);
    _harness->RunFor(1.0);
    EXPECT_EQ(changes, 1);
    _harness->RunFor(3.0);
    EXPECT_EQ(changes, 1);
    // The handler refers to a local counter, so it must be gone before that counter is.
    Gift().OnDailyGiftChanged.Unsubscribe(token);
}

TEST_F(DailyGiftServiceTest, TheLevelStartsOpenThePanelAtTheSecondStartOfEachReadyTime) {
    ActivateGiftConfig(
        nlohmann::json::parse(R"({"rewardedMultiplier":3,"rewards":[400,400,900,600,600,600,1200]})"));
    struct Case {
        const char* name;
        std::vector<int32_t> levels;
        std::vector<bool> opens;
    };
    // The first start at a ready time leaves a mark, the next one opens the panel, and later ones
    // do nothing until the ready time changes. Level 1 can leave the mark but does not open the
    // panel, so 1, 1, 2, 3 opens at 2.
    const std::vector<Case> cases = {
        {"level 1 then 2", {1, 2}, {false, true}},
        {"5, 6, then 7 for the same ready time", {5, 6, 7}, {false, true, false}},
        {"level 1 twice never opens", {1, 1}, {false, false}},
        {"level 1 marks, then 2 opens", {1, 1, 2, 3}, {false, false, true, false}},
    };
    int64_t now = N;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh ready time for each sequence: a claim, then its cooldown.
        now += 2 * DAY;
        SetNow(now);
        // Claiming at once gives a ready time one day later that no earlier sequence has used. The
        // clock then moves exactly to it, so the gift is ready and not expired.
        Store(0, Utc(now));
        ASSERT_TRUE(Claim(false));
        now += DAY;
        SetNow(now);
        for (size_t i = 0; i < c.levels.size(); ++i) {
            SCOPED_TRACE(c.levels[i]);
            EXPECT_EQ(LevelStart(c.levels[i]), c.opens[i]);
        }
    }

    SetNow(now + 10);
    Store(2, Utc(now + 20));
    EXPECT_FALSE(LevelStart(1)) << "a waiting gift marks nothing";
    EXPECT_FALSE(LevelStart(2));
    Settle();
    // The field may still hold a mark from the sequences above, so the check only rules out the
    // waiting gift's time.
    EXPECT_NE(Stored().PendingAutoOpenReadyUnixTime, Utc(now + 20));
}

TEST_F(DailyGiftServiceTest, AResetKeepsAPendingMarkOfTheFirstGift) {
    ActivateGiftConfig(nlohmann::json::parse(R"({"rewards":[400,400,900,600,600,600,1200]})"));
    SetNow(N);
    EXPECT_FALSE(LevelStart(1));
    Settle();
    ASSERT_EQ(Stored().PendingAutoOpenReadyUnixTime, 0);
    // Store changes just the index and the ready time, so the mark of 0 left by level 1 stays in
    // the record.
    Store(4, Utc(N));
    SetNow(N + DAY);  // expired: back to the first gift, ready time 0
    // After the expiry the ready time is 0 again and equals the old mark, so this counts as the
    // second start and opens the panel. The start after it finds the opening used up.
    EXPECT_TRUE(LevelStart(2));
    EXPECT_FALSE(LevelStart(3));
}

TEST_F(DailyGiftServiceTest, TheLevelFlowShowsThePanelAtTheSecondLevelStartOnceOptedIn) {
    // This text says nothing about automatic opening, and that is enough for the panel to open.
    ActivateGiftConfig(nlohmann::json::parse(R"({"rewards":[400,400,900,600,600,600,1200]})"));
    SetNow(N);
    const auto panelShown = [] {
        auto* panel = Services().UIManager()->GetUIIfInstantiated<Plumwick::DailyGiftPanelController>();
        // A panel that has not been created counts as hidden, so the check also works before the
        // first opening.
        return panel != nullptr && panel->IsVisible();
    };
    ASSERT_TRUE(Await(Levels().StartLevelAsync(1)));
    Settle();
    EXPECT_FALSE(panelShown()) << "the first start only marks the ready gift";
    ASSERT_TRUE(Await(Levels().StartLevelAsync(2)));
    _harness->RunFor(0.5);
    EXPECT_TRUE(panelShown());
}

// The boot's own level start may still mark the gift (the built-in configuration holds until the
// fixture's is ready); once it is ready, no start opens the panel by itself.
TEST_F(DailyGiftServiceTest, TheHarnessConfigurationKeepsTheAutomaticOpeningOff) {
    Activate(nlohmann::json::object());
    SetNow(N);
    // With automatic opening on, a second start such as level 2 after level 1 would open the
    // panel.
    for (const int32_t levelNo : {1, 2, 2, 3}) {
        SCOPED_TRACE(levelNo);
        EXPECT_FALSE(LevelStart(levelNo));
    }
    Settle();
    // The value -1 means that no opening was recorded. Zero would not do, as it is the ready time
    // of the first gift.
    EXPECT_EQ(Stored().LastAutoOpenReadyUnixTime, -1);
}

TEST(DailyGiftServiceAmounts, ThePaidAmountStaysWithinTheInt32RangeAndIsNeverNegative) {
    struct Case {
        int32_t amount;
        int32_t multiplier;
        bool rewarded;
        int32_t paid;
    };
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    // The edge lies between 715,827,882 x 3 = 2,147,483,646, which still fits, and 715,827,883 x 3
    // = 2,147,483,649, which is 2 too large and is cut to the maximum. Without an advertisement
    // the multiplier is ignored, and a negative amount or multiplier pays 0.
    for (const Case& c :
         {Case{900, 3, true, 2700}, Case{900, 3, false, 900}, Case{1'000'000, 3, true, 3'000'000},
          Case{715'827'882, 3, true, 2'147'483'646}, Case{715'827'883, 3, true, MAX}, Case{MAX, 3, true, MAX},
          Case{MAX, MAX, true, MAX}, Case{MAX, 3, false, MAX}, Case{-5, 3, true, 0}, Case{400, -3, true, 0},
          Case{0, 3, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.amount) + " x " + std::to_string(c.multiplier));
        EXPECT_EQ(DailyGiftService::PaidAmount(c.amount, c.multiplier, c.rewarded), c.paid);
    }
}

TEST(DailyGiftServiceAmounts, TheReadyTimerWaitsAtMostOneDelaysLongestWait) {
    struct Case {
        int64_t seconds;
        int milliseconds;
    };
    constexpr int LONGEST = std::numeric_limits<int>::max();
    // The delay is an int of milliseconds: 2,147,483 seconds give 2,147,483,000 and fit, while one
    // second more would exceed 2,147,483,647 and is cut to the longest delay. The largest int64
    // shows that the limit must apply before a multiplication by 1000 can overflow. Negative waits
    // become 0.
    for (const Case& c :
         {Case{0, 0}, Case{-4, 0}, Case{1, 1000}, Case{86400, 86'400'000}, Case{2'147'483, 2'147'483'000},
          Case{2'147'484, LONGEST}, Case{std::numeric_limits<int64_t>::max(), LONGEST}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DailyGiftService::ReadyTimerDelayMilliseconds(c.seconds), c.milliseconds);
    }
}

}  // namespace
