/*
 * Checks the economy manager on top of a real wallet record and coin cache: what a spend, an
 * addition, a grant or the migration reward does to the balance, and what it announces. The
 * fixture wires the components by hand and gathers the announcements in one struct, which the
 * tests compare with the cached balance and with the balance read back from the file. Overlapping
 * calls, failing writes and a missing wallet are covered as well, and the tests at the end deal
 * with grants that carry an id and must be paid once.
 */
#include "game/economy/EconomyManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/common/Events/CoinCountChangedEvent.h"
#include "game/common/Events/CoinSpendEvent.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/SaveData/WalletSaveData.h"
#include "tests/game/common/SaveData/EconomyRecordFixture.h"

namespace {

using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using Plumwick::DataManager;
using Plumwick::Economy::EconomyManager;
using Plumwick::Economy::WalletSaveData;
using Plumwick::GameEvents::GameplayEvents;
using Plumwick::GameEvents::Gameplay::CoinCountChangedEvent;
using Plumwick::GameEvents::Gameplay::CoinSpendEvent;

// Everything the economy tells the rest of the game.
struct Announcements {
    std::vector<int> balances;  // OnCoinCountChanged
    std::vector<std::pair<int, int>> changed;
    std::vector<int> spent;
    std::vector<int> earned;  // achievement coin rule
    int shopOpened = 0;

    void OnChanged(const CoinCountChangedEvent& e) { changed.emplace_back(e.PreviousCount, e.CurrentCount); }
    void OnSpent(const CoinSpendEvent& e) { spent.push_back(e.SpendAmount); }
    void OnBalance(int32_t balance) { balances.push_back(balance); }
    // Shop openings are left out on purpose: a refused spend announces nothing but does open the
    // shop, and the tests check both.
    bool None() const { return balances.empty() && changed.empty() && spent.empty() && earned.empty(); }
};

class EconomyManagerTest : public Plumwick::Testing::EconomyRecordFixture {
protected:
    void SetUp() override {
        EconomyRecordFixture::SetUp();
        // The record is created and loaded before the components that reach it through the
        // provider.
        _wallet = NewRecord<WalletSaveData>();
        Await(_wallet->LoadAsync());
        auto& services = Engine::SceneObject::Create("Services");
        _data = &services.AddComponent<DataManager>();
        _data->SetWalletProvider([this] { return _wallet.get(); });
        _economy = &services.AddComponent<EconomyManager>();
        _economy->SetDataManager(_data);
        _economy->SetCoinEarnedHandler([this](int32_t amount) { _seen.earned.push_back(amount); });
        // The opener returns a finished task, so a refused spend has nothing to wait for here.
        _economy->SetShopOpener([this] {
            ++_seen.shopOpened;
            return Engine::Task<>::CompletedTask();
        });
        GameplayEvents::Subscribe(&_seen, &Announcements::OnChanged);
        GameplayEvents::Subscribe(&_seen, &Announcements::OnSpent);
        EconomyManager::OnCoinCountChanged().Subscribe(_seen, &Announcements::OnBalance);
    }

    // The bus and the balance event hold on to _seen, a member of this fixture, and outlive it.
    // The handlers therefore have to go before the fixture does. RemoveAllListeners clears the
    // static event completely, not just this listener.
    void TearDown() override {
        GameplayEvents::Unsubscribe(&_seen, &Announcements::OnChanged);
        GameplayEvents::Unsubscribe(&_seen, &Announcements::OnSpent);
        EconomyManager::OnCoinCountChanged().RemoveAllListeners();
        EconomyRecordFixture::TearDown();
    }

    // Setting the balance through the data manager keeps cache and record equal. The announcements
    // are cleared last, so a test sees only what its own calls cause.
    void SetBalance(int balance) {
        Await(_data->SetCoinCountAsync(balance));
        _seen = {};
    }

    // A second record object loads the file, so the result is what was written and not what the
    // first record holds in memory.
    int StoredBalance() {
        auto next = NewRecord<WalletSaveData>();
        EXPECT_EQ(Await(next->LoadAsync()), FileOperationResult::Succeed);
        return Await(next->GetCoinCountAsync());
    }

    std::unique_ptr<WalletSaveData> _wallet;
    DataManager* _data = nullptr;
    EconomyManager* _economy = nullptr;
    Announcements _seen;
};

TEST_F(EconomyManagerTest, SpendingPaysWhatTheBalanceCoversAndAnnouncesIt) {
    struct SpendCase {
        const char* name;
        int balance;
        int price;
        bool paid;
        int balanceAfter;
    };
    // The edge is inclusive: 2900 buys a price of 2900, while 899 does not cover 900. A price of 0
    // counts as an ordinary paid spend and is announced too.
    const SpendCase cases[] = {
        {"the whole balance", 2900, 2900, true, 0}, {"part of it", 1000, 250, true, 750},
        {"a price of 0", 50, 0, true, 50},          {"more than the balance", 100, 900, false, 100},
        {"one coin short", 899, 900, false, 899},
    };
    for (const SpendCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBalance(c.balance);
        EXPECT_EQ(Await(_economy->SubtractCoinAsync(c.price)), c.paid);
        EXPECT_EQ(_data->CoinCount(), c.balanceAfter);
        EXPECT_EQ(StoredBalance(), c.balanceAfter);
        if (c.paid) {
            EXPECT_EQ(_seen.balances, std::vector<int>{c.balanceAfter});
            EXPECT_EQ(_seen.changed, (std::vector<std::pair<int, int>>{{c.balanceAfter, c.balanceAfter}}));
            EXPECT_EQ(_seen.spent, std::vector<int>{c.price});
            EXPECT_EQ(_seen.shopOpened, 0);
        } else {
            EXPECT_TRUE(_seen.None());
            // A refusal leads the player to the shop in place of any announcement, and the balance
            // stays untouched.
            EXPECT_EQ(_seen.shopOpened, 1);
        }
        EXPECT_TRUE(_seen.earned.empty());
    }
}

TEST_F(EconomyManagerTest, AddingStoresTheSumAndTellsAchievementsViewsAndTheBus) {
    SetBalance(100);
    Await(_economy->AddCoinAsync(900));
    EXPECT_EQ(_data->CoinCount(), 1000);
    EXPECT_EQ(StoredBalance(), 1000);
    EXPECT_EQ(_seen.earned, std::vector<int>{900});
    EXPECT_EQ(_seen.balances, std::vector<int>{1000});
    EXPECT_EQ(_seen.changed, (std::vector<std::pair<int, int>>{{900, 1000}}));
    EXPECT_TRUE(_seen.spent.empty());
}

TEST_F(EconomyManagerTest, AddingWithoutAnAchievementControllerStillAnnounces) {
    // An empty handler stands for a missing achievement controller. The addition has to skip it
    // and still reach the views.
    _economy->SetCoinEarnedHandler({});
    SetBalance(5);
    Await(_economy->AddCoinAsync(10));
    EXPECT_EQ(_seen.balances, std::vector<int>{15});
}

TEST_F(EconomyManagerTest, AddingReadsTheRecordSoAStaleCacheIsCorrected) {
    SetBalance(100);
    // Writing to the wallet directly leaves the cache at 100. The addition must start from the
    // record, 400 + 50 = 450, since starting from the cache would give 150 and lose 300 coins.
    Await(_wallet->SetCoinCountAsync(400));  // behind the cache's back
    EXPECT_EQ(_data->CoinCount(), 100);
    Await(_economy->AddCoinAsync(50));
    EXPECT_EQ(_data->CoinCount(), 450);
    EXPECT_EQ(StoredBalance(), 450);
}

TEST_F(EconomyManagerTest, OverlappingAdditionsAndSpendsAreNeverLost) {
    struct OverlapCase {
        const char* name;
        bool spendFirst;
    };
    for (const OverlapCase& c : {OverlapCase{"add then spend", false}, OverlapCase{"spend then add", true}}) {
        SCOPED_TRACE(c.name);
        SetBalance(100);
        // Started in the same frame while a save of the record is running, so every read waits for
        // the record's lock.
        const Engine::Task<bool> save = _wallet->SaveAsync();
        Engine::Task<bool> spend;
        Engine::Task<> add;
        // The order in which the calls start decides the order in which they take effect, so each
        // case has its own series of balances.
        if (c.spendFirst) {
            spend = _economy->SubtractCoinAsync(80);
            add = _economy->AddCoinAsync(500);
        } else {
            add = _economy->AddCoinAsync(500);
            spend = _economy->SubtractCoinAsync(80);
        }
        Engine::Task<> second = _economy->AddCoinAsync(30);
        // Confirms that the operations really overlap. Had the addition finished at once, the test
        // would prove nothing about waiting.
        EXPECT_FALSE(add.IsCompleted());
        Await(save);
        Await(add);
        Await(second);
        EXPECT_TRUE(Await(spend));
        // Both orders end at 100 + 500 - 80 + 30 = 550. A call that worked from a balance read too
        // early would drop one of the others.
        EXPECT_EQ(_data->CoinCount(), 550);
        EXPECT_EQ(StoredBalance(), 550);
        // Each announcement carries its own operation's result, in order.
        const std::vector<int> expected =
            c.spendFirst ? std::vector<int>{20, 520, 550} : std::vector<int>{600, 520, 550};
        EXPECT_EQ(_seen.balances, expected);
    }
}

TEST_F(EconomyManagerTest, OverlappingSpendsNeverTakeTheBalanceBelowZero) {
    SetBalance(100);
    // Both spends start while the balance is 100, and each alone would be covered. The second must
    // be checked against the 20 that the first leaves, or the balance would end at -60.
    Engine::Task<bool> first = _economy->SubtractCoinAsync(80);
    Engine::Task<bool> second = _economy->SubtractCoinAsync(80);
    EXPECT_TRUE(Await(first));
    EXPECT_FALSE(Await(second));
    EXPECT_EQ(StoredBalance(), 20);
    EXPECT_EQ(_seen.spent, std::vector<int>{80});
    EXPECT_EQ(_seen.shopOpened, 1);
}

TEST_F(EconomyManagerTest, AdditionBeyondTheIntLimitStopsAtTheLimit) {
    SetBalance(2147483000);
    // The sum of 2147488000 is 4353 above the int limit. It is held at 2147483647, because
    // wrapping round would make the balance negative.
    Await(_economy->AddCoinAsync(5000));
    EXPECT_EQ(StoredBalance(), 2147483647);
    EXPECT_EQ(_seen.balances, std::vector<int>{2147483647});
}

TEST_F(EconomyManagerTest, ShopThatFailsToOpenIsLoggedAndTheSpendStillAnswersFalse) {
    // The opener throws on the call itself and does not return a failed task, so the spend has to
    // guard the call as well as the waiting.
    _economy->SetShopOpener([]() -> Engine::Task<> { throw std::runtime_error("panel prefab missing"); });
    SetBalance(10);
    // The log is emptied after the setup, so the exact list compared below can hold only this
    // failure.
    log.Clear();
    EXPECT_FALSE(Await(_economy->SubtractCoinAsync(20)));
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error), std::vector<std::string>{"panel prefab missing"});
    EXPECT_EQ(StoredBalance(), 10);
}

TEST_F(EconomyManagerTest, FailedWalletWriteIsInvisibleToTheEconomyButLogged) {
    SetBalance(300);
    const auto sav = InDataFolder(WalletSaveData::FILE_NAME, ".sav");
    std::filesystem::remove(sav);
    // A directory under the file's name makes the write fail while the balance in memory can still
    // change.
    std::filesystem::create_directory(sav);
    log.Clear();
    // An ordinary spend answers whether the balance covered the price, not whether the file was
    // written. The grants below differ in this.
    EXPECT_TRUE(Await(_economy->SubtractCoinAsync(100)));
    EXPECT_EQ(_data->CoinCount(), 200);
    EXPECT_EQ(_seen.spent, std::vector<int>{100});
    EXPECT_TRUE(log.Contains("WalletSaveData: the coin balance could not be written"));
}

TEST_F(EconomyManagerTest, MigrationClaimAnnouncesOnlyCoinsActuallyAdded) {
    SetBalance(100);
    Await(_wallet->SetCoinCountAsync(700));  // behind the cache's back
    // No reward is pending, so nothing is paid or announced. The call still reads the record,
    // which moves the cache from 100 to 700.
    EXPECT_FALSE(Await(_economy->ClaimEconomyMigrationUpdateRewardAsync()));
    EXPECT_EQ(_data->CoinCount(), 700) << "the cache is refreshed";
    EXPECT_TRUE(_seen.None());

    // With the flag set the reward of 2000 is added to the record's 700, and only now do the
    // announcements follow.
    _wallet->DataContainer().IsEconomyMigrationPopupPending = true;
    EXPECT_TRUE(Await(_economy->ClaimEconomyMigrationUpdateRewardAsync()));
    EXPECT_EQ(_data->CoinCount(), 2700);
    EXPECT_EQ(StoredBalance(), 2700);
    EXPECT_EQ(_seen.earned, std::vector<int>{2000});
    EXPECT_EQ(_seen.balances, std::vector<int>{2700});
    EXPECT_EQ(_seen.changed, (std::vector<std::pair<int, int>>{{2000, 2700}}));
}

TEST_F(EconomyManagerTest, FaultOfTheCoinCacheReachesTheCallerBeforeAnyEvent) {
    // With no wallet to read, the addition has to fail before it announces coins that were never
    // stored.
    _data->SetWalletProvider([] { return static_cast<WalletSaveData*>(nullptr); });
    const Engine::Task<> add = _economy->AddCoinAsync(10);
    // Stepping until the task is complete leaves the error inside it, so the test can look at the
    // faulted state first. Asking for the result then throws the stored exception.
    EXPECT_TRUE(StepUntil([&] { return add.IsCompleted(); }));
    EXPECT_TRUE(add.IsFaulted());
    EXPECT_THROW(add.Result(), std::logic_error);
    EXPECT_TRUE(_seen.None());
}

}  // namespace

TEST_F(EconomyManagerTest, AGrantIsPaidOnceAndItsIdStoredWithItsCoins) {
    SetBalance(100);
    // Started together, as two deliveries of one order can be.
    Engine::Task<bool> first = _economy->AddCoinForGrantAsync(900, "order:T-1#0");
    Engine::Task<bool> again = _economy->AddCoinForGrantAsync(900, "order:T-1#0");
    EXPECT_TRUE(Await(std::move(first)));
    // True says that the grant is stored, not that this call paid it. A caller can therefore
    // repeat a delivery and treat both answers as done: the balance is 100 + 900 + 50 = 1050, with
    // the 900 counted once.
    EXPECT_TRUE(Await(std::move(again))) << "paid before counts as stored";
    EXPECT_TRUE(Await(_economy->AddCoinForGrantAsync(50, "gift:a")));
    EXPECT_EQ(_data->CoinCount(), 1050);
    EXPECT_EQ(_seen.earned, (std::vector<int>{900, 50})) << "announced only when paid";
    EXPECT_EQ(_seen.changed, (std::vector<std::pair<int, int>>{{900, 1000}, {50, 1050}}));

    // Coins and ids are read from one freshly loaded record. Were they stored apart, an
    // interruption between the two could pay a grant twice or lose it.
    auto next = NewRecord<WalletSaveData>();
    ASSERT_EQ(Await(next->LoadAsync()), FileOperationResult::Succeed);
    EXPECT_EQ(Await(next->GetCoinCountAsync()), 1050);
    EXPECT_TRUE(next->HoldsGrant("order:T-1#0"));
    EXPECT_TRUE(next->HoldsGrant("gift:a"));
}

TEST_F(EconomyManagerTest, TheWalletKeepsOnlyTheLatestGrantIds) {
    SetBalance(0);
    // Five more grants than the wallet remembers push out the five oldest ids, 0 to 4, so gift:5
    // is the oldest one left.
    const int grants = static_cast<int>(WalletSaveData::MAX_GRANT_IDS) + 5;
    for (int i = 0; i < grants; ++i) {
        EXPECT_TRUE(Await(_economy->AddCoinForGrantAsync(1, "gift:" + std::to_string(i))));
    }
    EXPECT_EQ(_wallet->DataContainer().GrantIds.size(), WalletSaveData::MAX_GRANT_IDS);
    EXPECT_FALSE(_wallet->HoldsGrant("gift:4"));
    EXPECT_TRUE(_wallet->HoldsGrant("gift:5"));
    EXPECT_TRUE(_wallet->HoldsGrant("gift:" + std::to_string(grants - 1)));
    // Forgetting an id takes no coins back: every grant paid 1, so the balance equals their
    // number.
    EXPECT_EQ(StoredBalance(), grants);
}

TEST_F(EconomyManagerTest, AGrantWhoseWalletWriteFailsIsNotReportedStored) {
    SetBalance(300);
    const auto sav = InDataFolder(WalletSaveData::FILE_NAME, ".sav");
    std::filesystem::remove(sav);
    std::filesystem::create_directory(sav);
    // False tells the caller that the grant is not on disk yet and has to be tried again, although
    // its coins already count in memory.
    EXPECT_FALSE(Await(_economy->AddCoinForGrantAsync(100, "order:T-2#0")));
    EXPECT_EQ(_data->CoinCount(), 400) << "the coins wait in memory for the next write";
    std::filesystem::remove(sav);
    // The same id again must only bring the waiting coins to the file. Paying it anew would give
    // 500 instead of 400.
    EXPECT_TRUE(Await(_economy->AddCoinForGrantAsync(100, "order:T-2#0")));
    EXPECT_EQ(_data->CoinCount(), 400);
    EXPECT_EQ(StoredBalance(), 400);
}
