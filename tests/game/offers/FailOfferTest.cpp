/*
 * Tests the fail offer from the time limit that triggers it to the goods it hands over:
 * eligibility, the choice between hints and a skip, the reward, and the claim that ties a pending
 * purchase to a level. The service keeps its state in statics, so the fixture resets it before
 * each test and the tests start levels through ResetForLevel. Await finishes one call, Settle lets
 * follow-up work end before results are read, and Restart tells what was saved from what was only
 * held in memory.
 */
#include "game/offers/FailOfferService.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/EventBus/EventBus.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Events/HintUnlockedEvent.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/levels/framework/HintCell.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/LevelParametersCalculator.h"
#include "game/levels/framework/LevelSupplierBase.h"
#include "game/offers/FailOfferConfig.h"
#include "game/offers/FailOfferManager.h"
#include "game/offers/FailOfferRewardService.h"
#include "game/purchase/IapController.h"
#include "game/purchase/StoreTypes.h"
#include "tests/game/offers/OfferGame.h"

namespace {

using KerboStudio::Core::Messaging::EventBus;
using Plumwick::GameEvents::Gameplay::HintUnlockedEvent;
using namespace Plumwick::Offers;
using Kerbo::Purchase::Controller::IapController;
namespace Store = Kerbo::Purchase::Core;

constexpr const char* CLAIMED_PACK = "com.kerbostudio.plumwick.pack2";

// The product id goes into both the cart and the list of purchased ids, so code that reads either
// one finds the same product.
Store::Order OrderOf(const std::string& productId, std::string transactionId) {
    Store::Order order;
    order.transactionId = std::move(transactionId);
    order.cart.push_back({Store::Product{{productId, Store::ProductType::Consumable}, {}}, 1});
    order.purchasedProductIds.push_back(productId);
    return order;
}

// A bound belongs to the bucket above it: 49.9 takes 1.5 and gives 74.85, while 50 takes 1.25 and
// gives 62.5. There is one multiplier more than there are bounds, so from 100 on the last one,
// 1.1, applies.
TEST(FailOfferThreshold, EachAverageDurationTakesTheMultiplierOfItsBucket) {
    const FailOfferConfig defaults = FailOfferConfigProvider::GetDefaultConfig();
    // Each variant is a copy of the defaults in which only the bucket lists change. With one bound
    // at 30, 29.9 is doubled to 59.8 and 30 stays 30.
    FailOfferConfig oneBound = defaults;
    oneBound.Durations = {30};
    oneBound.Multipliers = {2, 1};
    FailOfferConfig noBounds = defaults;
    noBounds.Durations = {};
    noBounds.Multipliers = {3};
    FailOfferConfig noMultipliers = defaults;
    noMultipliers.Multipliers = {};
    struct Case {
        const FailOfferConfig* config;
        float average;
        float threshold;
    };
    // Averages of 0 and -5 give a flat 60, not 60 times its multiplier, which would be 75. An
    // empty multiplier list leaves the average as it is, so 10 stays 10.
    for (const Case& c : {
             Case{&defaults, 40, 60},
             Case{&defaults, 49.9f, 74.85f},
             Case{&defaults, 50, 62.5f},
             Case{&defaults, 80, 100},
             Case{&defaults, 99.9f, 124.875f},
             Case{&defaults, 100, 110},
             Case{&defaults, 150, 165},
             Case{&defaults, 0, 60},
             Case{&defaults, -5, 60},
             Case{&oneBound, 29.9f, 59.8f},
             Case{&oneBound, 30, 30},
             Case{&noBounds, 10, 30},
             Case{&noMultipliers, 10, 10},
         }) {
        SCOPED_TRACE(c.average);
        EXPECT_NEAR(FailOfferService::GetThresholdTime(c.average, c.config), c.threshold, 1e-3f);
    }
}

// There is no fixture here, so the test resets the static offer state itself: first so that no
// earlier configuration applies, and last so that nothing leaks into the next test.
TEST(FailOfferThreshold, AMissingConfigurationMeansTheOneInForce) {
    Plumwick::Testing::Offers::ResetOffers();
    // Before remote configuration is ready the built-in remote text applies; it has the same buckets.
    EXPECT_NEAR(FailOfferService::GetThresholdTime(50), 62.5f, 1e-4f);
    EXPECT_FLOAT_EQ(FailOfferService::GetMultiplierForAverageDuration(150), 1.1f);
    Plumwick::Testing::Offers::ResetOffers();
}

class FailOfferTest : public Plumwick::Testing::Offers::OfferGame {
protected:
    // The rules asked directly: the screens' manager, which starts the timer at the boot's level
    // start and checks it every second, is left out.
    void SetUp() override {
        // The base has to boot the game first, or the manager's object could not be found. The
        // reset comes last because the boot itself starts a level; after it, a test begins with no
        // level and no running timer.
        OfferGame::SetUp();
        Engine::SceneObject::Find("FailOfferManager")->GetComponent<FailOfferManager>()->SetEnabled(false);
        FailOfferService::ResetStateForTests();
    }

    // Hint numbers count from 1, so a count of 0 unlocks nothing.
    void Unlock(int32_t hints) {
        for (int32_t hintNo = 1; hintNo <= hints; ++hintNo) {
            Await(Levels().CurrentLevelSupplier()->UnlockHintAsync(Levels().CurrentLevelId(), hintNo, false));
        }
    }
    int32_t Unlocked() { return Await(Levels().GetUnlockedHintCountAsync()); }
};

// Levels 5 and 300 are both inside the range, while the coin threshold is outside: 2999 coins pass
// and 3000 do not. The last two rows differ from the admitted second row in one flag each, so
// their refusal comes from the milestone or the claim alone.
TEST_F(FailOfferTest, EligibilityCoversTheLevelRangeTheCoinThresholdMilestonesAndAClaim) {
    // The built-in remote text: levels 5 to 300, fewer than 3000 coins.
    struct Case {
        int32_t levelNo;
        int32_t coins;
        bool milestone;
        bool claimed;
        bool eligible;
    };
    for (const Case& c : {Case{4, 2999, false, false, false}, Case{5, 2999, false, false, true},
                          Case{300, 2999, false, false, true}, Case{301, 2999, false, false, false},
                          Case{5, 3000, false, false, false}, Case{5, 0, false, false, true},
                          Case{5, 2999, true, false, false}, Case{5, 2999, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.levelNo << ", " << c.coins << " coins");
        // Starting the level clears an earlier claim, so each row begins unclaimed; MarkClaimed
        // has to follow, or its mark would be lost.
        FailOfferService::ResetForLevel(c.levelNo);
        if (c.claimed) {
            FailOfferService::MarkClaimed();
        }
        SetCoins(c.coins);
        EXPECT_EQ(Await(FailOfferService::IsEligibleAsync(c.levelNo, c.milestone)), c.eligible);
    }
}

// Being shown does not end eligibility, being claimed does, and ResetForLevel clears both marks
// even when the level number is the same. A pending purchase is kept apart from this per-level
// state.
TEST_F(FailOfferTest, ADismissedOfferMayComeAgainButAClaimedOneNotUntilTheNextLevelStart) {
    SetCoins(100);
    FailOfferService::ResetForLevel(7);
    FailOfferService::MarkShown(FailOfferUIType::Popup);
    EXPECT_TRUE(FailOfferService::HasShownThisLevel());
    EXPECT_TRUE(Await(FailOfferService::IsEligibleAsync(7, false)));
    FailOfferService::MarkClaimed();
    EXPECT_FALSE(Await(FailOfferService::IsEligibleAsync(7, false)));

    FailOfferService::SetPendingOfferType(FailOfferType::FreeSkip);
    FailOfferService::SetIsPurchasePending(true);
    FailOfferService::ResetForLevel(7);
    EXPECT_FALSE(FailOfferService::HasShownThisLevel());
    EXPECT_TRUE(Await(FailOfferService::IsEligibleAsync(7, false)));
    EXPECT_TRUE(FailOfferService::IsPurchasePending()) << "goods still owed survive a level start";
    EXPECT_EQ(FailOfferService::PendingOfferType(), FailOfferType::FreeSkip);
}

// With a threshold of 0 even an empty purse is not below it. The second text has no "enabled"
// entry, which counts as disabled.
TEST_F(FailOfferTest, AThresholdOfZeroOrADisabledOfferNeverAdmits) {
    SetCoins(0);
    for (
        const char* text :
        {R"({"enabled":true,"startLevel":1,"endLevel":300,"coinThreshold":0,"defaultTimeSeconds":60,"multipliers":[1]})",
         R"({"startLevel":1,"endLevel":300,"coinThreshold":3000,"defaultTimeSeconds":60,"multipliers":[1]})"}) {
        SCOPED_TRACE(text);
        Activate({{"fail_offer_config_android", text}});
        FailOfferService::ResetForLevel(10);
        EXPECT_FALSE(Await(FailOfferService::IsEligibleAsync(10, false)));
    }
    // Neither text may be rejected as invalid: after a fallback, the refusals above would no
    // longer come from the values under test.
    EXPECT_FALSE(_log.Contains("FailOfferConfig is null or invalid"));
}

TEST_F(FailOfferTest, TheTimerCountsRealTimeFromTheLevelStartAndRestartsOnDemand) {
    EXPECT_FLOAT_EQ(FailOfferService::GetElapsedSeconds(), 0) << "no level started yet";
    FailOfferService::ResetForLevel(1);
    _harness->RunFor(3.0);
    EXPECT_NEAR(FailOfferService::GetElapsedSeconds(), 3.0f, 0.05f);
    // Only the timer goes back to 0; the level number stays.
    FailOfferService::ResetTimer();
    EXPECT_NEAR(FailOfferService::GetElapsedSeconds(), 0.0f, 0.05f);
    EXPECT_EQ(FailOfferService::CurrentLevelNo(), 1);
}

TEST_F(FailOfferTest, AHintLeftToUnlockOffersHintsAndOtherwiseASkip) {
    struct Case {
        int32_t unlocked;
        FailOfferType offered;
    };
    // Kept across the rows, so each row unlocks only what is still missing: the last goes from 2
    // to 3 and unlocks hint 3, after which no hint is left and a skip is offered.
    int32_t done = 0;
    for (const Case& c : {Case{0, FailOfferType::FreeHint}, Case{1, FailOfferType::FreeHint},
                          Case{2, FailOfferType::FreeHint}, Case{3, FailOfferType::FreeSkip}}) {
        SCOPED_TRACE(c.unlocked);
        for (; done < c.unlocked; ++done) {
            Await(
                Levels().CurrentLevelSupplier()->UnlockHintAsync(Levels().CurrentLevelId(), done + 1, false));
        }
        EXPECT_EQ(Await(FailOfferService::GetOfferTypeAsync()), c.offered);
    }

    ASSERT_TRUE(Await(Levels().StartLevelAsync(2)));
    _harness->Frames(120);
    // If the switch had not happened, the skip offered for the fully unlocked level 1 would let
    // the next check pass for the wrong reason.
    ASSERT_EQ(Levels().CurrentLevelId(), 2);
    EXPECT_EQ(Await(FailOfferService::GetOfferTypeAsync()), FailOfferType::FreeSkip)
        << "a level without hints";
}

TEST_F(FailOfferTest, TheThresholdTakesTheAverageDurationTheLevelRegistered) {
    using Plumwick::Levels::LevelScenes;
    // 60 s (the default average) falls in the middle bucket, 80 s too.
    EXPECT_FLOAT_EQ(
        Levels().GetCurrentLevelAverageDurationSeconds(LevelScenes::DEFAULT_AVERAGE_DURATION_SECONDS), 60.0f);
    EXPECT_FLOAT_EQ(FailOfferService::GetThresholdTime(60.0f), 75.0f);
    ASSERT_TRUE(Await(Levels().StartLevelAsync(2)));
    _harness->Frames(120);
    const float average =
        Levels().GetCurrentLevelAverageDurationSeconds(LevelScenes::DEFAULT_AVERAGE_DURATION_SECONDS);
    // Level 2 brings its own average, which wins over the default passed in: 80 * 1.25 gives the
    // limit of 100.
    EXPECT_FLOAT_EQ(average, Plumwick::Testing::Offers::NO_HINT_LEVEL_AVERAGE_SECONDS);
    EXPECT_FLOAT_EQ(FailOfferService::GetThresholdTime(average), 100.0f);
}

// Collects hint numbers in the order the events arrive, so a test can check order and duplicates
// as well as the count.
struct Unlocks {
    std::vector<int32_t> hints;
    void OnUnlocked(const HintUnlockedEvent& event) { hints.push_back(event.HintNo); }
};

TEST_F(FailOfferTest, BoughtHintsAreEveryHintStillLockedInOrder) {
    // Hint 1 is unlocked before the subscription, so it is missing from the list unless the reward
    // wrongly reports it again.
    Unlock(1);
    Unlocks heard;
    EventBus::Subscribe(&heard, &Unlocks::OnUnlocked);
    Await(FailOfferRewardService::ApplyRewardAsync(FailOfferType::FreeHint));
    Settle();
    // The bus was given the address of a local object, so the subscription has to end before that
    // object does; settling first lets late events still arrive.
    EventBus::Unsubscribe(&heard, &Unlocks::OnUnlocked);
    EXPECT_EQ(heard.hints, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(Unlocked(), 3);
    EXPECT_EQ(Await(FailOfferService::GetOfferTypeAsync()), FailOfferType::FreeSkip);
}

TEST_F(FailOfferTest, AnOpenHintPanelHoldsTheOfferBackAndShowsTheBoughtHints) {
    HintPanelController* panel = HintPanelController::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->IsHintPanelOpen());
    EXPECT_FALSE(FailOfferManager::IsFailOfferBlockedByOpenUI());

    _harness->Tap("HintButton");
    _harness->Frames(10);
    ASSERT_TRUE(panel->IsHintPanelOpen());
    EXPECT_TRUE(FailOfferManager::IsFailOfferBlockedByOpenUI());

    // The open panel holds back the offer, not the goods: a reward applied meanwhile still has to
    // reach the cells on screen.
    Await(FailOfferRewardService::ApplyRewardAsync(FailOfferType::FreeHint));
    Settle();
    std::vector<HintStatus> shown;
    // Cells can be empty references or inactive, so only active ones are collected; a cell still
    // locked, or a number other than three, fails the comparison.
    for (const Engine::Ref<HintCell>& cell : panel->hintCells) {
        if (cell.Get() != nullptr && cell->GetSceneObject().ActiveSelf()) {
            shown.push_back(cell->hintStatus);
        }
    }
    EXPECT_EQ(shown, (std::vector<HintStatus>(3, HintStatus::Unlocked))) << "the open panel is refreshed";
}

// After the restart the skip can only come from the save data. Consuming clears it for the given
// level, and for a level without a record, such as 5000, it must not add one.
TEST_F(FailOfferTest, ABoughtSkipIsGrantedReadAndConsumedAndSurvivesARestart) {
    const int32_t levelNo = Levels().CurrentLevelId();
    ASSERT_EQ(levelNo, 1);
    EXPECT_FALSE(Await(FailOfferRewardService::HasFreeSkipForLevelAsync(levelNo)));
    Await(FailOfferRewardService::ApplyRewardAsync(FailOfferType::FreeSkip));
    EXPECT_TRUE(Await(FailOfferRewardService::HasFreeSkipForLevelAsync(levelNo)));
    EXPECT_FALSE(Await(FailOfferRewardService::HasFreeSkipForLevelAsync(2))) << "only the level in play";

    Restart();
    EXPECT_TRUE(Await(FailOfferRewardService::HasFreeSkipForLevelAsync(levelNo)));
    Await(FailOfferRewardService::ConsumeFreeSkipForLevelAsync(levelNo));
    EXPECT_FALSE(Await(FailOfferRewardService::HasFreeSkipForLevelAsync(levelNo)));
    Await(FailOfferRewardService::ConsumeFreeSkipForLevelAsync(5000));
    EXPECT_EQ(
        Services().SaveManagerService()->GetProgressionSaveData()->DataContainer().LevelInfos.count(5000), 0u)
        << "consuming creates no entry";
}

TEST_F(FailOfferTest, AnUnknownOfferTypeGrantsNothingWithAWarning) {
    Await(FailOfferRewardService::ApplyRewardAsync(static_cast<FailOfferType>(5)));
    Settle();
    EXPECT_TRUE(_log.Contains("FailOfferRewardService -> Unknown offer type: 5"));
    EXPECT_EQ(Unlocked(), 0);
    EXPECT_FALSE(Await(FailOfferRewardService::HasFreeSkipForLevelAsync(1)));
}

// The first restart shows that the claim is loaded back together with the pending flag. The second
// shows that the failed purchase cleared the saved record too, since a claim dropped from memory
// alone would return here.
TEST_F(FailOfferTest, AKeptClaimComesBackAtTheNextStartAndAFailedPurchaseDropsIt) {
    const FailOfferClaim claim{FailOfferType::FreeSkip, CLAIMED_PACK, 2};
    EXPECT_TRUE(Await(FailOfferService::StoreClaimAsync(claim)));
    EXPECT_EQ(FailOfferService::PendingClaim(), claim);

    Restart();
    EXPECT_TRUE(FailOfferService::IsPurchasePending()) << "the claim outlives the process";
    EXPECT_EQ(FailOfferService::PendingOfferType(), FailOfferType::FreeSkip);
    EXPECT_EQ(FailOfferService::PendingClaim(), claim);

    IapController::Instance().OnPurchaseFailed(Store::FailedOrder{OrderOf(CLAIMED_PACK, "T-1"), "cancelled"});
    Settle();
    EXPECT_FALSE(FailOfferService::IsPurchasePending());
    Restart();
    EXPECT_FALSE(FailOfferService::IsPurchasePending()) << "a failed purchase owes nothing";
    EXPECT_FALSE(Monetization().FailOfferClaim.IsPurchasePending);
}

// With no level running, the level stored in the claim decides where the goods go. Row one puts a
// skip on level 2 and leaves level 1 with 0 hints. Row two unlocks the 3 hints of level 1; the
// skip of level 2 is still there from row one, so both rows expect it.
TEST_F(FailOfferTest, WithNoLevelInPlayTheGoodsGoToTheLevelOfTheClaimOnce) {
    struct Case {
        FailOfferType type;
        int32_t levelNo;
        int32_t hintsOfLevel1;
        bool skipOfLevel2;
    };
    int order = 0;
    for (const Case& c :
         {Case{FailOfferType::FreeSkip, 2, 0, true}, Case{FailOfferType::FreeHint, 1, 3, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // As at a start-up that gets the claimed order again: the home screen, no level played.
        Plumwick::Levels::LevelParametersCalculator::ResetForTests();
        EXPECT_TRUE(Await(FailOfferService::StoreClaimAsync({c.type, CLAIMED_PACK, c.levelNo})));
        // Each row needs its own id, T-1 and then T-2: with a repeated one, the second row's goods
        // would count as already handed over.
        const std::string transactionId = "T-" + std::to_string(++order);
        EXPECT_TRUE(
            Await(IapController::Instance().UpdateWalletGetter(OrderOf(CLAIMED_PACK, transactionId))));
        // Delivered again: marked, so nothing is handed over a second time.
        EXPECT_TRUE(
            Await(IapController::Instance().UpdateWalletGetter(OrderOf(CLAIMED_PACK, transactionId))));
        Settle();
        EXPECT_EQ(Unlocked(), c.hintsOfLevel1);
        EXPECT_TRUE(Await(FailOfferRewardService::HasFreeSkipForLevelAsync(2)) == c.skipOfLevel2);
        EXPECT_FALSE(Await(FailOfferRewardService::HasFreeSkipForLevelAsync(1)));
        // Delivery has to clear the claim in memory and in the saved record alike, so that a later
        // start finds nothing left to hand over.
        EXPECT_FALSE(FailOfferService::IsPurchasePending());
        EXPECT_FALSE(Monetization().FailOfferClaim.IsPurchasePending);
    }
}

}  // namespace
