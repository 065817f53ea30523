/*
 * Follows save records through successive service starts: defaults, takeover of old preferences,
 * restart, recovery from backups, damaged files, failed restores and a serializer that cannot be
 * had. A shared table pairs a change to each record with a check that is run on a later service,
 * so saving and loading are tested against each other. A load uses the main file, then the backup,
 * and turns to the legacy preferences only when neither exists. Files, preferences, log, request
 * handlers and the write fault all live outside the service, so the order in which a test sets
 * them and starts a service matters.
 */
#include "game/common/SaveData/SaveManagerService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/SafeValues/SafeInt.h"
#include "core/SaveSystem/FileOperationResult.h"
#include "core/SaveSystem/LocalSaveDataProcessor.h"
#include "engine/content/AtomicFile.h"
#include "game/common/SaveData/AchievementSaveData.h"
#include "game/common/SaveData/DailyGiftSaveData.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/PermissionsSaveData.h"
#include "game/common/SaveData/ProgressionSaveData.h"
#include "game/common/SaveData/SettingsSaveData.h"
#include "game/common/SaveData/StatisticsSaveData.h"
#include "game/common/SaveData/WalletSaveData.h"
#include "tests/core/SaveSystem/RawSaveFormat.h"
#include "tests/game/common/SaveData/ShellSaveFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using KerboStudio::Core::Utilities::SaveSystem::FileOperationResult;
using KerboStudio::KerboLibs::AntiCheat::Core::SafeInt;
using Plumwick::SaveManagerService;
using Plumwick::Levels::LevelStatus;
using Plumwick::Testing::ReadBytes;
using Plumwick::Testing::WriteBytes;

// Records expected to have no file before their first save. The monetization, wallet and daily
// gift records are in RecordCases but not here, so the checks for absent files say nothing about
// them.
const std::vector<std::string> SHELL_FILES = {"SettingsSaveData", "PermissionsSaveData",
                                              "ProgressionSaveData", "StatisticsSaveData",
                                              "AchievementSaveData"};

// One record's change away from its defaults, and the check that a later start finds it.
struct RecordCase {
    // Base name without extension; the tests append ".sav" for the main file and ".bkp" for the
    // backup.
    const char* fileName;
    // Returns the task of the save, which the caller has to await for the result. It must be
    // repeatable: tests run it twice, and the backup left by the first run has to satisfy the same
    // check as the file from the second. Assign fixed values here, do not increment or append.
    std::function<Engine::Task<bool>(SaveManagerService&)> change;
    // Runs on a service started later, which may have loaded the main file or only the backup. It
    // may therefore look only at values that the change sets or that the defaults fix.
    std::function<void(SaveManagerService&)> expectChanged;
};

// The function-local static is built once, on the first call, and shared by the tests. One entry
// here gives a record its coverage for restart, recovery from the backup and failed restores.
const std::vector<RecordCase>& RecordCases() {
    static const std::vector<RecordCase> cases = {
        {"SettingsSaveData",
         [](SaveManagerService& s) {
             // Sound effects are left alone while the other switches move away from their
             // defaults, so the check also shows that an untouched neighbour survives the save.
             return s.GetSettingsSaveData()->SaveAsync([](auto& c) {
                 c.Audio.EnableMusic = false;
                 c.Haptics.Enabled = true;
                 c.Notifications.Enabled = false;
                 c.Localization.AppLanguageCode = "tr";
             });
         },
         [](SaveManagerService& s) {
             const auto& c = s.GetSettingsSaveData()->DataContainer();
             EXPECT_TRUE(c.Audio.EnableSoundFX);
             EXPECT_FALSE(c.Audio.EnableMusic);
             EXPECT_TRUE(c.Haptics.Enabled);
             EXPECT_FALSE(c.Notifications.Enabled);
             EXPECT_EQ(c.Localization.AppLanguageCode, "tr");
         }},
        {"MonetizationSaveData",
         [](SaveManagerService& s) {
             return s.GetMonetizationSaveData()->SaveAsync([](auto& c) {
                 c.Purchase.AreAdsRemoved = true;
                 // Assigned, not appended, so that the second run still leaves exactly one
                 // product.
                 c.Purchase.PurchasedProductIds = {"remove_ads"};
                 c.RateUs.IsGameRated = true;
             });
         },
         [](SaveManagerService& s) {
             const auto& c = s.GetMonetizationSaveData()->DataContainer();
             EXPECT_TRUE(c.Purchase.AreAdsRemoved);
             EXPECT_EQ(c.Purchase.PurchasedProductIds, std::vector<std::string>{"remove_ads"});
             EXPECT_TRUE(c.RateUs.IsGameRated);
         }},
        {"PermissionsSaveData",
         [](SaveManagerService& s) {
             return s.GetPermissionsSaveData()->SaveAsync([](auto& c) {
                 // Location is granted here but not asked, and camera is asked without microphone.
                 // Flags swapped between members or between the two groups would fail the check.
                 c.AskedPermissions.Camera = true;
                 c.AskedPermissions.Pedometer = true;
                 c.GrantedPermissions.Location = true;
             });
         },
         [](SaveManagerService& s) {
             const auto& c = s.GetPermissionsSaveData()->DataContainer();
             EXPECT_TRUE(c.AskedPermissions.Camera);
             EXPECT_FALSE(c.AskedPermissions.Microphone);
             EXPECT_FALSE(c.AskedPermissions.Location);
             EXPECT_TRUE(c.AskedPermissions.Pedometer);
             EXPECT_TRUE(c.GrantedPermissions.Location);
         }},
        {"ProgressionSaveData",
         [](SaveManagerService& s) {
             return s.GetProgressionSaveData()->SaveAsync([](auto& c) {
                 c.ReachedLevelNo = 7;
                 // Levels 2 and 12 leave a gap, so entries have to come back under their level
                 // number and not by position.
                 c.LevelInfos[2] = {LevelStatus::Skipped, 2, true};
                 c.LevelInfos[12] = {LevelStatus::Completed, 0, false};
                 c.HasFrozenLevelOrderEn = true;
                 c.FrozenLevelOrderEn = {3, 1, 2};
             });
         },
         [](SaveManagerService& s) {
             const auto& c = s.GetProgressionSaveData()->DataContainer();
             EXPECT_EQ(c.ReachedLevelNo, 7);
             // Must be an ASSERT, because at() throws on a missing key. It returns from this
             // lambda only; the calling test goes on with the next record.
             ASSERT_EQ(c.LevelInfos.count(2), 1u);
             EXPECT_EQ(c.LevelInfos.at(2).Status, LevelStatus::Skipped);
             EXPECT_EQ(c.LevelInfos.at(2).UnlockedHintIndex, 2);
             EXPECT_TRUE(c.LevelInfos.at(2).HasFreeSkip);
             ASSERT_EQ(c.LevelInfos.count(12), 1u);
             EXPECT_EQ(c.LevelInfos.at(12).Status, LevelStatus::Completed);
             EXPECT_TRUE(c.HasFrozenLevelOrderEn);
             EXPECT_EQ(c.FrozenLevelOrderEn, (std::vector<int32_t>{3, 1, 2}));
             EXPECT_FALSE(c.HasFrozenLevelOrderGlobal);
         }},
        {"StatisticsSaveData", [](SaveManagerService& s) { return s.GetStatisticsSaveData()->SaveAsync(); },
         [](SaveManagerService& s) {
             // The change for this record sets no field, so the version is not supplied by the
             // test; it has to equal the one the running application reports.
             EXPECT_EQ(s.GetStatisticsSaveData()->DataContainer().AppVersion,
                       KerboStudio::Core::Utilities::SaveSystem::LocalSaveFiles::ApplicationVersion());
         }},
        {"WalletSaveData",
         [](SaveManagerService& s) {
             return s.GetWalletSaveData()->SaveAsync([](auto& c) { c.CoinAmount = SafeInt(4321); });
         },
         [](SaveManagerService& s) {
             EXPECT_EQ(s.GetWalletSaveData()->DataContainer().CoinAmount.Value(), 4321);
         }},
        {"DailyGiftSaveData",
         [](SaveManagerService& s) {
             return s.GetDailyGiftSaveData()->SaveAsync([](auto& c) {
                 c.CurrentRewardIndex = SafeInt(4);
                 c.LastClaimUnixTime = 1'800'000'123;
             });
         },
         [](SaveManagerService& s) {
             const auto& c = s.GetDailyGiftSaveData()->DataContainer();
             EXPECT_EQ(c.CurrentRewardIndex.Value(), 4);
             EXPECT_EQ(c.LastClaimUnixTime, 1'800'000'123);
         }},
        {"AchievementSaveData",
         [](SaveManagerService& s) {
             return s.GetAchievementSaveData()->SaveAsync([](auto& c) {
                 c.CompletedLevelCount = 12;
                 c.TotalHintUseCount = 5;
                 c.LastLoginDate = "2026-12-27";
                 c.ThreeDayStreakUnlocked = true;
             });
         },
         [](SaveManagerService& s) {
             const auto& c = s.GetAchievementSaveData()->DataContainer();
             EXPECT_EQ(c.CompletedLevelCount, 12);
             EXPECT_EQ(c.TotalHintUseCount, 5);
             EXPECT_EQ(c.LastLoginDate, "2026-12-27");
             EXPECT_TRUE(c.ThreeDayStreakUnlocked);
             // Not touched by the change, so it has to stay off next to the streak flag that was
             // switched on.
             EXPECT_FALSE(c.QuillMarathonUnlocked);
         }},
    };
    return cases;
}

// Adds nothing to the shared fixture; TEST_F takes the suite name from the class, so this gives
// the tests a name of their own.
class SaveManagerServiceTest : public Plumwick::Testing::ShellSaveFixture {};

// Uses the table in three passes: each change is saved twice, then checked with both files
// present, then checked again after the main files are deleted.
TEST_F(SaveManagerServiceTest, EveryRecordKeepsItsChangesAcrossARestartAndFromItsBackupAlone) {
    {
        // Kept inside the block so that code after Restart cannot use a reference from the earlier
        // run by mistake.
        SaveManagerService& service = StartService();
        for (const RecordCase& record : RecordCases()) {
            SCOPED_TRACE(record.fileName);
            // The second save leaves the first one in the backup.
            EXPECT_TRUE(Await(record.change(service)));
            EXPECT_TRUE(Await(record.change(service)));
        }
    }
    for (const RecordCase& record : RecordCases()) {
        EXPECT_TRUE(fs::exists(File(std::string(record.fileName) + ".sav"))) << record.fileName;
        EXPECT_TRUE(fs::exists(File(std::string(record.fileName) + ".bkp"))) << record.fileName;
    }

    Restart();
    {
        SaveManagerService& service = StartService();
        for (const RecordCase& record : RecordCases()) {
            SCOPED_TRACE(record.fileName);
            record.expectChanged(service);
        }
    }

    // Only the backups left, with legacy keys that would say otherwise: restored, nothing migrated.
    for (const RecordCase& record : RecordCases()) {
        fs::remove(File(std::string(record.fileName) + ".sav"));
    }
    // Each value contradicts the saved one: music was saved off, the camera as asked and the
    // reached level as 7. Taking over any of the three would make expectChanged fail.
    Engine::PlayerPrefs::SetInt(Plumwick::SettingsSaveData::LEGACY_MUSIC_KEY, 1);
    Engine::PlayerPrefs::SetInt(PermissionsSaveData::LEGACY_ASKED_CAMERA_KEY, 0);
    Engine::PlayerPrefs::SetInt(ProgressionSaveData::LEGACY_REACHED_LEVEL_KEY, 40);
    Restart();
    SaveManagerService& service = StartService();
    for (const RecordCase& record : RecordCases()) {
        SCOPED_TRACE(record.fileName);
        record.expectChanged(service);
        // Loading from a backup also puts the main file back, so the next start finds both again.
        EXPECT_TRUE(fs::exists(File(std::string(record.fileName) + ".sav")));
    }
    EXPECT_TRUE(_log.Lines(Engine::LogSeverity::Error).empty());
}

// With no file, backup or preference, the load fills the containers with defaults and adds one
// entry per level of the scene set, four here. Writing is left to the first save.
TEST_F(SaveManagerServiceTest, FreshInstallHoldsTheDefaultsAndWritesNoShellFile) {
    SaveManagerService& service = StartService(4);

    const auto& settings = service.GetSettingsSaveData()->DataContainer();
    EXPECT_TRUE(settings.Audio.EnableSoundFX);
    EXPECT_TRUE(settings.Audio.EnableMusic);
    EXPECT_FALSE(settings.Haptics.Enabled);
    EXPECT_TRUE(settings.Notifications.Enabled);
    // The takeover assigns a language code even when its key is missing, so the optional holds a
    // value here. After a failed load it holds none, which the test with damaged records uses to
    // tell the two paths apart.
    EXPECT_EQ(settings.Localization.AppLanguageCode, std::optional<std::string>(""));

    const auto& permissions = service.GetPermissionsSaveData()->DataContainer();
    EXPECT_FALSE(permissions.AskedPermissions.Camera || permissions.AskedPermissions.Microphone ||
                 permissions.AskedPermissions.Location || permissions.AskedPermissions.Pedometer ||
                 permissions.GrantedPermissions.Location);

    const auto& progression = service.GetProgressionSaveData()->DataContainer();
    EXPECT_EQ(progression.ReachedLevelNo, 1);
    // The size together with the lookups below proves that the keys are exactly 1 to 4: a stray
    // entry would raise the size, and a gap would fail its lookup.
    ASSERT_EQ(progression.LevelInfos.size(), 4u);
    for (int levelNo = 1; levelNo <= 4; ++levelNo) {
        ASSERT_EQ(progression.LevelInfos.count(levelNo), 1u) << levelNo;
        EXPECT_EQ(progression.LevelInfos.at(levelNo).Status, LevelStatus::Locked);
        EXPECT_EQ(progression.LevelInfos.at(levelNo).UnlockedHintIndex, 0);
        EXPECT_FALSE(progression.LevelInfos.at(levelNo).HasFreeSkip);
    }
    EXPECT_FALSE(progression.HasFrozenLevelOrderEn || progression.HasFrozenLevelOrderGlobal);

    for (const std::string& name : SHELL_FILES) {
        EXPECT_FALSE(fs::exists(File(name + ".sav"))) << name;
        EXPECT_FALSE(fs::exists(File(name + ".bkp"))) << name;
    }
    EXPECT_TRUE(_log.Lines(Engine::LogSeverity::Error).empty());
}

// Preference values of the previous generation, and what a first load makes of them.
struct LegacyCase {
    const char* name;
    // Key and value pairs stored with SetInt. Flags and statuses are plain integers here too, so a
    // case can hold values such as -1 or 9 that no bool or enumerator covers.
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, std::string>> texts;
    // Runs on a service started with three levels, which decides how many level entries a case may
    // expect.
    std::function<void(SaveManagerService&)> expect;
};

// The cases spell the keys out, where other tests use the LEGACY constants. A constant changed by
// accident would still agree with itself there, but here the old preference would no longer be
// found.
TEST_F(SaveManagerServiceTest, FirstLoadTakesOverTheLegacyPreferences) {
    const std::vector<LegacyCase> cases = {
        {"settings flags count only above zero",
         {{"com.kerbo.soundStatus", 0},
          {"com.kerbo.musicStatus", 2},
          {"com.kerbo.hapticStatus", 1},
          {"com.kerbo.notificationStatus", -1}},
         {{"kerbo.qlLegacy.languageCode", "pt-BR"}},
         [](SaveManagerService& s) {
             // Sound with 0 and notifications with -1 come out off although both default to on,
             // which shows that the stored values were used. Music with 2 counts as on just like
             // 1.
             const auto& c = s.GetSettingsSaveData()->DataContainer();
             EXPECT_FALSE(c.Audio.EnableSoundFX);
             EXPECT_TRUE(c.Audio.EnableMusic);
             EXPECT_TRUE(c.Haptics.Enabled);
             EXPECT_FALSE(c.Notifications.Enabled);
             EXPECT_EQ(c.Localization.AppLanguageCode, "pt-BR");
         }},
        {"permissions",
         {{"perm_asked_Camera", 1},
          {"perm_asked_Microphone", 0},
          {"perm_asked_Location", 5},
          {"location_permission_granted", 1}},
         {},
         [](SaveManagerService& s) {
             // Location was stored as 5 and counts as asked. The pedometer has no key in this case
             // and keeps its default.
             const auto& c = s.GetPermissionsSaveData()->DataContainer();
             EXPECT_TRUE(c.AskedPermissions.Camera);
             EXPECT_FALSE(c.AskedPermissions.Microphone);
             EXPECT_TRUE(c.AskedPermissions.Location);
             EXPECT_FALSE(c.AskedPermissions.Pedometer);
             EXPECT_TRUE(c.GrantedPermissions.Location);
         }},
        {"level statuses, skips and hints",
         {{"MainLevelSupplier_kerbo.plumwick.reachedLevelIndex", 3},
          {"MainLevelSupplierLevelStatus_Level1", 0},
          {"MainLevelSupplierLevelStatus_Level2", 0},
          {"MainLevelSupplier_kerbo.plumwick.skippedLevel_2", 1},
          {"MainLevelSupplier_kerbo.plumwick.unlockedHint_Level2", 2},
          {"MainLevelSupplier_kerbo.plumwick.unlockedHint_Level3", 1},
          {"MainLevelSupplierLevelStatus_Level5", 0}},
         {},
         [](SaveManagerService& s) {
             // Level 2 has status 0, which is Completed, and a skip flag of 1, and ends as
             // Skipped. Level 3 has no status key; reading that as 0 would mark it Completed, so a
             // missing key has to give Locked, while its hint index of 1 is still taken. The
             // status key of level 5 lies beyond the three levels and creates no entry.
             const auto& c = s.GetProgressionSaveData()->DataContainer();
             EXPECT_EQ(c.ReachedLevelNo, 3);
             ASSERT_EQ(c.LevelInfos.size(), 3u) << "one entry per level of the scene set, none beyond";
             EXPECT_EQ(c.LevelInfos.at(1).Status, LevelStatus::Completed);
             EXPECT_EQ(c.LevelInfos.at(2).Status, LevelStatus::Skipped) << "the skip wins";
             EXPECT_EQ(c.LevelInfos.at(2).UnlockedHintIndex, 2);
             EXPECT_EQ(c.LevelInfos.at(3).Status, LevelStatus::Locked) << "no status key";
             EXPECT_EQ(c.LevelInfos.at(3).UnlockedHintIndex, 1);
         }},
        {"reached level of zero is taken unchanged",
         {{"MainLevelSupplier_kerbo.plumwick.reachedLevelIndex", 0}},
         {},
         [](SaveManagerService& s) {
             // The takeover copies the number as it is. Bounding happens on reading, where
             // GetReachedLevelNoAsync turns a stored 0 into 1, so code that uses the container
             // directly has to expect values below 1.
             EXPECT_EQ(s.GetProgressionSaveData()->DataContainer().ReachedLevelNo, 0);
         }},
        {"negative reached level and a status outside the enumeration are taken unchanged",
         {{"MainLevelSupplier_kerbo.plumwick.reachedLevelIndex", -4},
          {"MainLevelSupplierLevelStatus_Level1", 9}},
         {},
         [](SaveManagerService& s) {
             const auto& c = s.GetProgressionSaveData()->DataContainer();
             EXPECT_EQ(c.ReachedLevelNo, -4);
             // No enumerator has the number 9, so the comparison is made on integers.
             // GetLevelStatusAsync reads such a stored status as Locked.
             EXPECT_EQ(static_cast<int>(c.LevelInfos.at(1).Status), 9);
         }},
    };

    for (const LegacyCase& legacy : cases) {
        SCOPED_TRACE(legacy.name);
        // A file or backup left by an earlier case would win over the preferences, and a leftover
        // key would mix into this case's values, so both are cleared before the new keys are set.
        RemoveRecordFiles();
        Engine::PlayerPrefs::DeleteAll();
        for (const auto& [key, value] : legacy.ints) {
            Engine::PlayerPrefs::SetInt(key, value);
        }
        for (const auto& [key, value] : legacy.texts) {
            Engine::PlayerPrefs::SetString(key, value);
        }
        SaveManagerService& service = StartService(3);
        legacy.expect(service);
        for (const std::string& name : SHELL_FILES) {
            EXPECT_FALSE(fs::exists(File(name + ".sav"))) << name << ": a migration writes nothing";
        }
        for (const auto& [key, value] : legacy.ints) {
            // None of the cases stores -1000, so a key that had been deleted would return this
            // fallback and fail. A fallback of 0 would hide the loss of a key stored as 0.
            EXPECT_EQ(Engine::PlayerPrefs::GetInt(key, -1000), value) << key << " is only read";
        }
    }
}

TEST_F(SaveManagerServiceTest, MigratedValuesReachTheFileWithTheNextSaveAndAreNotTakenAgain) {
    Engine::PlayerPrefs::SetInt(Plumwick::SettingsSaveData::LEGACY_SOUND_KEY, 0);
    Engine::PlayerPrefs::SetString(Plumwick::SettingsSaveData::LEGACY_LANGUAGE_CODE_KEY, "de");
    Engine::PlayerPrefs::SetInt(ProgressionSaveData::LEGACY_REACHED_LEVEL_KEY, 2);

    // A run that ends before any save migrates again on the next start, with the same result.
    StartService();
    Restart();
    {
        SaveManagerService& service = StartService();
        EXPECT_FALSE(service.GetSettingsSaveData()->DataContainer().Audio.EnableSoundFX);
        EXPECT_EQ(service.GetSettingsSaveData()->DataContainer().Localization.AppLanguageCode, "de");
        // Saved without a change of its own: the values taken over at load are already in the
        // container and must be enough for the file to be written.
        EXPECT_TRUE(Await(service.GetSettingsSaveData()->SaveAsync()));
        EXPECT_TRUE(Await(service.GetProgressionSaveData()->SaveAsync()));
    }

    // Once the file exists the legacy keys are not read, whatever they say now.
    Engine::PlayerPrefs::SetInt(Plumwick::SettingsSaveData::LEGACY_SOUND_KEY, 1);
    Engine::PlayerPrefs::SetString(Plumwick::SettingsSaveData::LEGACY_LANGUAGE_CODE_KEY, "fr");
    Engine::PlayerPrefs::SetInt(ProgressionSaveData::LEGACY_REACHED_LEVEL_KEY, 30);
    Restart();
    SaveManagerService& service = StartService();
    // The files now hold sound off, "de" and level 2, and these have to win over the 1, "fr" and
    // 30 in the preferences.
    EXPECT_FALSE(service.GetSettingsSaveData()->DataContainer().Audio.EnableSoundFX);
    EXPECT_EQ(service.GetSettingsSaveData()->DataContainer().Localization.AppLanguageCode, "de");
    EXPECT_EQ(service.GetProgressionSaveData()->DataContainer().ReachedLevelNo, 2);
}

// Covers two kinds of damage: bytes that are not a save file at all, and an encoded file whose
// JSON has the wrong type for a member. Each costs its own record the data and leaves the others
// as they were.
TEST_F(SaveManagerServiceTest, DamagedRecordsLoadDefaultsWithAnErrorLineAndTheOthersStillLoad) {
    {
        SaveManagerService& service = StartService();
        EXPECT_TRUE(
            Await(service.GetAchievementSaveData()->SaveAsync([](auto& c) { c.PaidHintUseCount = 3; })));
        EXPECT_TRUE(Await(service.GetSettingsSaveData()->SaveAsync()));
    }
    WriteBytes(File("SettingsSaveData.sav"), "this is no save file");
    // Rules out recovery from a backup, which would hide the damage. fs::remove returns false for
    // a missing file instead of throwing, so this holds whether or not the single save above made
    // one.
    fs::remove(File("SettingsSaveData.bkp"));
    // This content is encoded with the test key, so the failure comes from the text "many" where
    // ReachedLevelNo needs a number. The record was not saved earlier in this test.
    WriteBytes(File("ProgressionSaveData.sav"),
               Plumwick::Testing::RawSaveFormat::EncodeAes(
                   "{\"ReachedLevelNo\":\"many\"}", Plumwick::Testing::TestAesKey(), std::string(16, 'i')));
    // A failed load is no missing file: these must not be taken over.
    Engine::PlayerPrefs::SetInt(Plumwick::SettingsSaveData::LEGACY_MUSIC_KEY, 0);
    Engine::PlayerPrefs::SetInt(ProgressionSaveData::LEGACY_REACHED_LEVEL_KEY, 9);
    Restart();

    SaveManagerService& service = StartService();
    const auto& settings = service.GetSettingsSaveData()->DataContainer();
    EXPECT_TRUE(settings.Audio.EnableMusic);
    // No value shows that the takeover did not run, since it would have assigned one.
    EXPECT_FALSE(settings.Localization.AppLanguageCode.has_value());
    const auto& progression = service.GetProgressionSaveData()->DataContainer();
    EXPECT_EQ(progression.ReachedLevelNo, 1);
    // The entry per level is created along with the takeover, so a failed load leaves the map
    // empty, unlike a fresh install. Code that looks up a level has to cope with a missing entry;
    // GetLevelStatusAsync answers Locked for one.
    EXPECT_TRUE(progression.LevelInfos.empty());
    EXPECT_EQ(service.GetAchievementSaveData()->DataContainer().PaidHintUseCount, 3);

    int loadErrors = 0;
    for (const std::string& line : _log.Lines(Engine::LogSeverity::Error)) {
        loadErrors += line.find("Unable to load data!") != std::string::npos ? 1 : 0;
    }
    // One line for each of the two damaged records; the intact achievement record adds none.
    EXPECT_EQ(loadErrors, 2);

    // The start goes on: a damaged record can be saved again, and the next start loads it.
    EXPECT_TRUE(
        Await(service.GetSettingsSaveData()->SaveAsync([](auto& c) { c.Audio.EnableMusic = false; })));
    Restart();
    EXPECT_FALSE(StartService().GetSettingsSaveData()->DataContainer().Audio.EnableMusic);
}

// A start whose backups cannot be put back (the disk is full, or the volume is read-only): each record
// says so in a line of its own and goes on from its backup, and the backups stay for the next start with
// room.
TEST_F(SaveManagerServiceTest, BackupsThatCannotBeRestoredAreLoadedAndKeptForTheNextStart) {
    {
        SaveManagerService& service = StartService();
        for (const RecordCase& record : RecordCases()) {
            EXPECT_TRUE(Await(record.change(service))) << record.fileName;
            EXPECT_TRUE(Await(record.change(service))) << record.fileName;
        }
    }
    std::map<std::string, std::string> backups;
    for (const RecordCase& record : RecordCases()) {
        // Keeps the bytes, not just the fact that the file exists, so that a backup altered or cut
        // short by a failed restore would be noticed.
        backups[record.fileName] = ReadBytes(File(std::string(record.fileName) + ".bkp"));
        fs::remove(File(std::string(record.fileName) + ".sav"));
    }

    struct Case {
        const char* name;
        // An errno constant; its system message is expected at the end of each record's error
        // line.
        int error;
        // Handed to the fault as its second field. The full disk is tried with 0 and with 100
        // bytes, the read-only volume with no count.
        std::optional<size_t> afterBytes;
    };
    const Case cases[] = {
        {"disk full", ENOSPC, 0},
        {"disk full part way", ENOSPC, 100},
        {"read-only volume", EROFS, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // The error lines are compared as a complete list below, so those of the previous case
        // have to be gone before this start.
        _log.Clear();
        // Set through a static call, the fault does not belong to a service and stays until it is
        // cleared. It is in force for the start alone; the records are checked right afterwards,
        // so StartService must have finished loading when it returns.
        Engine::AtomicFile::SetFault(Engine::AtomicWriteFault{c.error, c.afterBytes, {}});
        SaveManagerService& service = StartService();
        Engine::AtomicFile::SetFault(std::nullopt);
        for (const RecordCase& record : RecordCases()) {
            SCOPED_TRACE(record.fileName);
            record.expectChanged(service);
        }

        // Asked from the library instead of written out, because the wording of a system message
        // differs between platforms.
        const std::string reason = std::generic_category().message(c.error);
        std::vector<std::string> expected;
        for (const RecordCase& record : RecordCases()) {
            expected.push_back(
                "RestoreDataAsync --> Unable to restore local save data! --> std::runtime_error: Error "
                "writing file " +
                std::string(record.fileName) + ".sav: " + reason);
        }
        std::vector<std::string> errors = _log.Lines(Engine::LogSeverity::Error);
        // Both lists are sorted, so the test demands exactly one line per record without fixing
        // the order in which the records are restored.
        std::sort(errors.begin(), errors.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(errors, expected);
        for (const RecordCase& record : RecordCases()) {
            EXPECT_EQ(ReadBytes(File(std::string(record.fileName) + ".bkp")), backups[record.fileName])
                << record.fileName;
            EXPECT_FALSE(fs::exists(File(std::string(record.fileName) + ".sav"))) << record.fileName;
            // The temporary file has to be gone as well, including after the fault at 100 bytes,
            // where a partly written one could be left behind.
            EXPECT_FALSE(fs::exists(File(std::string(record.fileName) + ".sav.tmp"))) << record.fileName;
        }
    }

    Restart();
    _log.Clear();
    // No fault is set any more, so the backups that outlasted three failed starts are restored and
    // no error is logged.
    SaveManagerService& service = StartService();
    for (const RecordCase& record : RecordCases()) {
        SCOPED_TRACE(record.fileName);
        record.expectChanged(service);
    }
    EXPECT_TRUE(_log.Lines(Engine::LogSeverity::Error).empty());
}

// The handler's exception is logged with the service's own prefix and then leaves through the
// awaited task. It strikes before any record is created, which is why the getters return null.
TEST_F(SaveManagerServiceTest, SerializerThatCannotBeHadFailsTheStartWithOneErrorLineAndNoRecords) {
    // The handler already registered is removed first, so that the throwing one below is the one
    // that answers.
    RequestBus::Unregister<JsonSerializerAdapterRequest>();
    RequestBus::Register<JsonSerializerAdapterRequest, JsonSerializerAdapterRequest::Response>(
        [](JsonSerializerAdapterRequest) -> JsonSerializerAdapterRequest::Response {
            throw std::logic_error("encryption settings are not initialised");
        });
    // Created by hand instead of through StartService, because the test needs the initialisation
    // task itself to see its exception.
    SaveManagerService& service =
        Engine::SceneObject::Create("GameServices").AddComponent<SaveManagerService>();
    const Engine::Task<> init = service.InitAsync(SceneSet(3));
    EXPECT_THROW(Await(init), std::logic_error);
    EXPECT_EQ(service.GetSettingsSaveData(), nullptr);
    EXPECT_EQ(service.GetWalletSaveData(), nullptr);
    EXPECT_EQ(service.GetAchievementSaveData(), nullptr);

    bool found = false;
    for (const std::string& line : _log.Lines(Engine::LogSeverity::Error)) {
        // Both parts must be in the same line: the prefix says which step failed, and the rest is
        // the text of the exception thrown by the handler.
        found =
            found || (line.find("SaveManagerService --> InitAsync() --> Couldn't get JsonSerializerAdapter "
                                "reference! --> ") != std::string::npos &&
                      line.find("encryption settings are not initialised") != std::string::npos);
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(fs::is_empty(_folder.Path()) || !fs::exists(File("SettingsSaveData.sav")));
}

// Here the request is answered, but with an empty response. The service gets far enough to create
// the records, and the start then fails with invalid_argument, so a getter that is not null does
// not prove that its record can be used.
TEST_F(SaveManagerServiceTest, NoSerializerAtAllFailsEveryRecordsInitialisation) {
    RequestBus::Unregister<JsonSerializerAdapterRequest>();
    RequestBus::Register<JsonSerializerAdapterRequest, JsonSerializerAdapterRequest::Response>(
        [](JsonSerializerAdapterRequest) { return JsonSerializerAdapterRequest::Response{}; });
    SaveManagerService& service =
        Engine::SceneObject::Create("GameServices").AddComponent<SaveManagerService>();
    const Engine::Task<> init = service.InitAsync(SceneSet(3));
    EXPECT_THROW(Await(init), std::invalid_argument);
    // Must be an ASSERT, since the pointer is dereferenced below.
    ASSERT_NE(service.GetSettingsSaveData(), nullptr);
    // An uninitialised record refuses the load before any legacy value is taken over.
    Engine::PlayerPrefs::SetString(Plumwick::SettingsSaveData::LEGACY_LANGUAGE_CODE_KEY, "de");
    // The record reports the refusal as a result, where InitAsync throws. The language key set
    // just above would show up in the container if the takeover ran before this check.
    EXPECT_EQ(Await(service.GetSettingsSaveData()->LoadAsync()), FileOperationResult::NotInitialized);
    EXPECT_FALSE(service.GetSettingsSaveData()->DataContainer().Localization.AppLanguageCode.has_value());
}

}  // namespace
