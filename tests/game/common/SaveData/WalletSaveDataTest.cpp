/*
 * Checks how the wallet record loads, grants, claims and saves coins, with each scenario working
 * on real files in the fixture's data folder. A new record loaded through Start stands for a start
 * of the game, so values that must persist are read back through a second record, not the one that
 * wrote them. The preferences and the .sav and .bkp files are the state that passes from one start
 * to the next, and table rows delete what the previous row left there. The load result given to
 * Start tells whether that start is expected to find a stored record.
 */
#include "game/common/SaveData/WalletSaveData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/SafeValues/PreferenceExtensions.h"
#include "engine/content/PlayerPrefs.h"
#include "tests/game/common/SaveData/EconomyRecordFixture.h"

namespace {

namespace fs = std::filesystem;
using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using KerboStudio::KerboLibs::AntiCheat::Core::PreferenceExtensions;
using KerboStudio::KerboLibs::AntiCheat::Core::SafeInt;
using Plumwick::Economy::WalletSaveData;

// A logical key: the encrypted value sits under PreferenceExtensions::StoredKey(COIN_KEY), so
// direct PlayerPrefs calls have to convert it first. LEVEL_KEY is used with PlayerPrefs as it
// stands.
constexpr const char* COIN_KEY = "kerbo.plumwick.coinCount";
constexpr const char* LEVEL_KEY = "MainLevelSupplier_kerbo.plumwick.reachedLevelIndex";

class WalletSaveDataTest : public Plumwick::Testing::EconomyRecordFixture {
protected:
    // A start of the game: a new record, loaded.
    std::unique_ptr<WalletSaveData> Start(FileOperationResult expected) {
        auto wallet = NewRecord<WalletSaveData>();
        // A wrong load result is recorded as a failure but does not end the test; the record is
        // returned either way.
        EXPECT_EQ(Await(wallet->LoadAsync()), expected);
        return wallet;
    }

    static fs::path Sav() { return InDataFolder(WalletSaveData::FILE_NAME, ".sav"); }
    static fs::path Bkp() { return InDataFolder(WalletSaveData::FILE_NAME, ".bkp"); }
};

// One row of the carry-over table: the preferences present before the first load, then the state
// expected after it. An empty optional leaves the preference unset, which differs from a stored 0:
// zero coins still set InitialCoinApplied.
struct LegacyCase {
    const char* name;
    std::optional<int> legacyCoins;   // encrypted preference
    bool corruptCoins;                // the encrypted value cannot be read
    std::optional<int> reachedLevel;  // plain preference
    int balance;
    bool initialCoinApplied;
    int errorLines;
};

TEST_F(WalletSaveDataTest, FirstLoadCarriesOverLegacyPreferencesAndWritesTheFileAtOnce) {
    // Stored coins win over the reached level: 350 coins with level 3 give 350, while level 7
    // alone gives 20. An unreadable coin value still counts as present, so it yields balance 0,
    // the flag set and one error line.
    const LegacyCase cases[] = {
        {"fresh install", std::nullopt, false, std::nullopt, 0, false, 0},
        {"only the reached level", std::nullopt, false, 7, 20, true, 0},
        {"only the coins", 350, false, std::nullopt, 350, true, 0},
        {"coins and level", 350, false, 3, 350, true, 0},
        {"coins of zero", 0, false, std::nullopt, 0, true, 0},
        {"unreadable coins", std::nullopt, true, std::nullopt, 0, true, 1},
    };
    for (const LegacyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has to look like a first start. The backup must go too, because a .bkp on its
        // own is enough for a load to succeed with the previous row's record.
        Engine::PlayerPrefs::DeleteAll();
        fs::remove(Sav());
        fs::remove(Bkp());
        if (c.legacyCoins) {
            PreferenceExtensions::SetToPreferences(*c.legacyCoins, COIN_KEY);
        }
        if (c.corruptCoins) {
            // Written under the stored key without encryption, so the key exists but reading its
            // value fails.
            Engine::PlayerPrefs::SetString(PreferenceExtensions::StoredKey(COIN_KEY), "not a cipher text");
        }
        if (c.reachedLevel) {
            Engine::PlayerPrefs::SetInt(LEVEL_KEY, *c.reachedLevel);
        }
        // Drops the lines of earlier rows, so errorLines counts only what this row's load and
        // checks log.
        log.Clear();

        // The caller still sees NoData although the load has just written the file.
        auto wallet = Start(FileOperationResult::NoData);
        EXPECT_EQ(Await(wallet->GetCoinCountAsync()), c.balance);
        EXPECT_EQ(wallet->DataContainer().InitialCoinApplied, c.initialCoinApplied);
        EXPECT_TRUE(fs::exists(Sav()));
        EXPECT_EQ(static_cast<int>(log.Lines(Engine::LogSeverity::Error).size()), c.errorLines);

        // The legacy keys are read only.
        EXPECT_EQ(PreferenceExtensions::HasFromPreferences(COIN_KEY), c.legacyCoins || c.corruptCoins);
        EXPECT_EQ(Engine::PlayerPrefs::HasKey(LEVEL_KEY), c.reachedLevel.has_value());

        // The next start finds the carried-over record, not the preferences.
        Engine::PlayerPrefs::DeleteAll();
        auto next = Start(FileOperationResult::Succeed);
        EXPECT_EQ(Await(next->GetCoinCountAsync()), c.balance);
        EXPECT_EQ(next->DataContainer().InitialCoinApplied, c.initialCoinApplied);
    }
}

TEST_F(WalletSaveDataTest, InitialGrantHappensOncePerInstallAndReplacesTheBalance) {
    {
        auto wallet = Start(FileOperationResult::NoData);
        Await(wallet->ApplyInitialCoinIfNeededAsync());
        EXPECT_EQ(Await(wallet->GetCoinCountAsync()), 1800);
        EXPECT_TRUE(wallet->DataContainer().InitialCoinApplied);
        Await(wallet->SetCoinCountAsync(1200));
    }
    {
        auto wallet = Start(FileOperationResult::Succeed);
        Await(wallet->ApplyInitialCoinIfNeededAsync());
        // The stored flag blocks a second grant: the saved 1200 stays and does not go back to
        // 1800.
        EXPECT_EQ(Await(wallet->GetCoinCountAsync()), 1200);
        // A stored record with coins but without the flag ends with exactly the initial amount.
        wallet->DataContainer().InitialCoinApplied = false;
        // Saving the balance writes the whole container, so the flag cleared in memory reaches the
        // file together with the 500.
        Await(wallet->SetCoinCountAsync(500));
    }
    auto wallet = Start(FileOperationResult::Succeed);
    EXPECT_EQ(Await(wallet->GetCoinCountAsync()), 500);
    Await(wallet->ApplyInitialCoinIfNeededAsync());
    // The grant replaces the balance, so 500 becomes 1800 and not 2300. The load after it proves
    // that the grant was saved as well.
    EXPECT_EQ(Await(wallet->GetCoinCountAsync()), 1800);
    EXPECT_EQ(Await(Start(FileOperationResult::Succeed)->GetCoinCountAsync()), 1800);
}

TEST_F(WalletSaveDataTest, ReturningPlayerNeverReceivesTheInitialGrant) {
    // The reached level makes the first load carry over 20 coins and set the flag, which turns the
    // later grant call into a no-op.
    Engine::PlayerPrefs::SetInt(LEVEL_KEY, 12);
    auto wallet = Start(FileOperationResult::NoData);
    Await(wallet->ApplyInitialCoinIfNeededAsync());
    EXPECT_EQ(Await(wallet->GetCoinCountAsync()), 20);
}

TEST_F(WalletSaveDataTest, BackupIsRestoredWithoutCarryOver) {
    {
        auto wallet = Start(FileOperationResult::NoData);
        Await(wallet->SetCoinCountAsync(640));
        Await(wallet->SetCoinCountAsync(650));  // the backup now holds 640
    }
    ASSERT_TRUE(fs::exists(Bkp()));
    fs::remove(Sav());
    // A carry-over would show up as 999. Reading 640 proves that a restored backup counts as a
    // stored record and that the preference is ignored.
    PreferenceExtensions::SetToPreferences(999, COIN_KEY);
    auto wallet = Start(FileOperationResult::Succeed);
    EXPECT_EQ(Await(wallet->GetCoinCountAsync()), 640);
}

TEST_F(WalletSaveDataTest, MigrationRewardIsClaimedOnceFromAStoredPendingFlagAndClampedAtTheIntLimit) {
    struct ClaimCase {
        const char* name;
        bool pending;
        int balance;
        int reward;
        int claimed;
        int balanceAfter;
    };
    // The balance near the limit is 2147483000, which leaves room for 647 coins: a reward of 2000
    // is claimed as 647 and the balance stops at 2147483647.
    const ClaimCase cases[] = {
        {"pending", true, 100, 2000, 2000, 2100},
        {"pending near the limit", true, 2147483647 - 647, 2000, 647, 2147483647},
        {"not pending", false, 100, 2000, 0, 100},
    };
    for (const ClaimCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Sav());
        fs::remove(Bkp());
        {
            auto wallet = Start(FileOperationResult::NoData);
            // These container fields change in memory only; the SetCoinCountAsync call below
            // stores them.
            wallet->DataContainer().IsEconomyMigrationPopupPending = c.pending;
            wallet->DataContainer().EconomyMigrationVersion = 3;
            Await(wallet->SetCoinCountAsync(c.balance));
        }
        auto wallet = Start(FileOperationResult::Succeed);
        // With the file gone after the load, its return can only come from the claim's own save,
        // even when nothing was pending.
        fs::remove(Sav());
        EXPECT_EQ(Await(wallet->ClaimEconomyMigrationRewardAsync(c.reward)), c.claimed);
        EXPECT_TRUE(fs::exists(Sav())) << "saved in both cases";
        EXPECT_EQ(Await(wallet->GetCoinCountAsync()), c.balanceAfter);
        EXPECT_FALSE(wallet->DataContainer().IsEconomyMigrationPopupPending);
        EXPECT_EQ(wallet->DataContainer().EconomyMigrationVersion, 3);
        // A second claim adds nothing.
        EXPECT_EQ(Await(wallet->ClaimEconomyMigrationRewardAsync(c.reward)), 0);
        // Loading again shows that the cleared flag was stored along with the balance, so a
        // restart does not bring the reward back.
        auto next = Start(FileOperationResult::Succeed);
        EXPECT_EQ(Await(next->GetCoinCountAsync()), c.balanceAfter);
        EXPECT_FALSE(next->DataContainer().IsEconomyMigrationPopupPending);
    }
}

TEST_F(WalletSaveDataTest, EveryMemberRoundTripsUnderItsName) {
    {
        auto wallet = Start(FileOperationResult::NoData);
        auto& data = wallet->DataContainer();
        data.InitialCoinApplied = true;
        data.EconomyMigrationVersion = 4;
        data.IsEconomyMigrationPopupPending = true;
        data.EconomyMigrationRewardClaimed = true;
        // A negative balance is stored as it is, without being raised to zero.
        Await(wallet->SetCoinCountAsync(-25));
    }
    auto wallet = Start(FileOperationResult::Succeed);
    const auto& data = wallet->DataContainer();
    EXPECT_EQ(data.CoinAmount.Value(), -25);
    EXPECT_TRUE(data.InitialCoinApplied);
    EXPECT_EQ(data.EconomyMigrationVersion, 4);
    EXPECT_TRUE(data.IsEconomyMigrationPopupPending);
    EXPECT_TRUE(data.EconomyMigrationRewardClaimed);
    EXPECT_FALSE(data.AppVersion.empty());
    const std::string json = Adapter()->SerializeAsJson(data);
    // Looks for the quoted names in the JSON text itself, because a round trip alone would still
    // pass if a member were renamed.
    for (const char* member :
         {"\"AppVersion\"", "\"CoinAmount\"", "\"InitialCoinApplied\"", "\"EconomyMigrationVersion\"",
          "\"IsEconomyMigrationPopupPending\"", "\"EconomyMigrationRewardClaimed\"", "\"CheckSum\""}) {
        EXPECT_NE(json.find(member), std::string::npos) << member;
    }
}

TEST_F(WalletSaveDataTest, FailedWriteIsNotReportedToTheCallerButLoggedWithTheRecordsName) {
    auto wallet = Start(FileOperationResult::NoData);
    // A folder where the file must go makes every write fail.
    fs::remove(Sav());
    fs::create_directory(Sav());
    log.Clear();

    const Engine::Task<> set = wallet->SetCoinCountAsync(730);
    Await(set);
    // The task succeeds although the write failed: the new balance of 730 holds in memory, and the
    // failure shows only in the log.
    EXPECT_TRUE(set.IsCompletedSuccessfully());
    EXPECT_EQ(Await(wallet->GetCoinCountAsync()), 730);
    EXPECT_TRUE(log.Contains("WalletSaveData: the coin balance could not be written"));

    log.Clear();
    Await(wallet->ApplyInitialCoinIfNeededAsync());
    EXPECT_TRUE(log.Contains("WalletSaveData: the initial coin grant could not be written"));

    // The next successful save writes the values kept in memory.
    fs::remove(Sav());
    // Sets the balance to its current value, 1800 after the grant, just to trigger a save.
    Await(wallet->SetCoinCountAsync(Await(wallet->GetCoinCountAsync())));
    EXPECT_EQ(Await(Start(FileOperationResult::Succeed)->GetCoinCountAsync()), 1800);
}

TEST_F(WalletSaveDataTest, MigrationPopupQueriesAnswerFalseAndChangeNothing) {
    auto wallet = Start(FileOperationResult::NoData);
    // The flag is set so that a false answer cannot be explained by nothing being pending. Unlike
    // ClaimEconomyMigrationRewardAsync, these calls leave it set.
    wallet->DataContainer().IsEconomyMigrationPopupPending = true;
    EXPECT_FALSE(Await(wallet->ShouldShowEconomyMigrationPopupAsync()));
    EXPECT_FALSE(Await(wallet->ClaimEconomyMigrationRewardIfPendingAsync()));
    EXPECT_TRUE(wallet->DataContainer().IsEconomyMigrationPopupPending);
}

}  // namespace
